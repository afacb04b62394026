#include "trainer/gui/rueckmeldung_fenster.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/bildspeicher.h"

namespace trainer {
namespace {

constexpr int symbol_links = 10;
constexpr int zeilen_links = 50;  // right of the icon
constexpr int zeilen_rand = 8;    // right edge
constexpr int zeilen_abstand = 3;

}  // namespace

rueckmeldung_ausgabe rueckmeldung_falsch_kfx() {
  rueckmeldung_ausgabe a;
  a.caption = "falsch";
  a.symbol = ":/trainer/falsch.png";
  a.symbol_schliesst = true;
  a.zeilen = 4;
  a.client = {321, 85};
  return a;
}

rueckmeldung_ausgabe rueckmeldung_richtig_kfx() {
  rueckmeldung_ausgabe a;
  a.caption = "richtig";
  a.symbol = ":/trainer/richtig.png";
  a.symbol_schliesst = false;
  a.zeilen = 2;
  a.client = {332, 68};
  return a;
}

rueckmeldung_fenster::rueckmeldung_fenster(const rueckmeldung_ausgabe& ausgabe, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ausgabe_(ausgabe) {
  bilder_einbinden();
  setWindowTitle(aus_1252(ausgabe_.caption));
  setToolTip(aus_1252(ausgabe_.hinweis));
  // No title bar: the client area is the whole window.
  setFixedSize(ausgabe_.client);

  panel1 = new QFrame(this);
  panel1->setObjectName("panel1");
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setGeometry(rect());

  QFont schrift(ausgabe_.schrift);
  schrift.setPointSize(ausgabe_.punkte);
  schrift.setBold(ausgabe_.fett);

  Image1 = new QLabel(panel1);
  Image1->setObjectName("Image1");
  Image1->setPixmap(QPixmap(ausgabe_.symbol));
  Image1->adjustSize();
  Image1->move(symbol_links, (height() - Image1->height()) / 2);
  if (!ausgabe_.symbol_schliesst) Image1->installEventFilter(this);

  const int n = std::max(0, ausgabe_.zeilen);
  const int zeilenhoehe = QFontMetrics(schrift).height() + zeilen_abstand;
  const int oben = std::max(0, (height() - n * zeilenhoehe) / 2);
  for (int i = 0; i < n; ++i) {
    auto* z = new QLabel(panel1);
    z->setObjectName(QString("meldung_%1").arg(i + 1));
    z->setTextFormat(Qt::PlainText);
    z->setFont(schrift);
    z->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    z->setGeometry(zeilen_links, oben + i * zeilenhoehe, width() - zeilen_links - zeilen_rand,
                   zeilenhoehe);
    QPalette p = z->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    z->setPalette(p);
    meldung.push_back(z);
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  connect(Timer1, &QTimer::timeout, this, &rueckmeldung_fenster::schliessen);

  new tasten_vorschau(this, [this](QKeyEvent&) {
    schliessen();
    return true;
  });
}

rueckmeldung_fenster::~rueckmeldung_fenster() = default;

void rueckmeldung_fenster::zeile_setzen(int nummer, const std::string& text) {
  if (nummer < 1 || nummer > static_cast<int>(meldung.size())) return;
  meldung[nummer - 1]->setText(aus_1252(text));
  // A line wider than the design holds widens the window about its centre; the lines
  // stay centred between the icon and the right edge.
  int noetig = ausgabe_.client.width();
  for (const QLabel* z : meldung)
    noetig = std::max(noetig, zeilen_links + textbreite(*z) + zeilen_rand);
  breite_um_mitte_setzen(*this, noetig);
  panel1->resize(size());
  for (QLabel* z : meldung) z->resize(width() - zeilen_links - zeilen_rand, z->height());
}

std::string rueckmeldung_fenster::zeile(int nummer) const {
  if (nummer < 1 || nummer > static_cast<int>(meldung.size())) return {};
  return nach_1252(meldung[nummer - 1]->text());
}

void rueckmeldung_fenster::zeigen(int intervall_ms) {
  // On a window that is open already this starts the time again, as a new message
  // should.
  Timer1->setInterval(std::max(0, intervall_ms));
  // Widened by its lines, or placed for a larger screen: on the screen whole.
  auf_bildschirm_einpassen(*this);
  show();
  if (isVisible() && !Timer1->isActive()) Timer1->start();
}

void rueckmeldung_fenster::schliessen() { close(); }

void rueckmeldung_fenster::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ereignis->spontaneous()) return;
  Timer1->start();
  beim_zeigen();
}

void rueckmeldung_fenster::hideEvent(QHideEvent* ereignis) {
  QWidget::hideEvent(ereignis);
  if (ereignis->spontaneous()) return;
  Timer1->stop();
  beim_verstecken();
}

void rueckmeldung_fenster::mousePressEvent(QMouseEvent*) {
  // The panel and the lines pass their presses on to the window.
  schliessen();
}

bool rueckmeldung_fenster::eventFilter(QObject* ziel, QEvent* ereignis) {
  // The icon of the right-answer window keeps its presses to itself.
  if (ziel == Image1 && (ereignis->type() == QEvent::MouseButtonPress ||
                         ereignis->type() == QEvent::MouseButtonDblClick)) {
    ereignis->accept();
    return true;
  }
  return QWidget::eventFilter(ziel, ereignis);
}

}  // namespace trainer
