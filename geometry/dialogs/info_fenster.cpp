// The information window and its two picture windows.
#include "geometry/dialogs/info_fenster.h"

#include <algorithm>

#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/klick_label.h"
#include "platform/kern/text_1252.h"
#include "platform/gui/qt_hilfen.h"

#include <QFrame>
#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

static void zirko_infobilder_laden() { Q_INIT_RESOURCE(zirko_info); }

namespace zirko {
namespace {

const QColor navy(0, 0, 128);
const QColor grau(128, 128, 128);

QString q(const std::string& text) { return aus_1252(text); }

QFont tahoma(int pixel, bool kursiv = false) {
  return schrift_in_pixeln(QStringLiteral("Tahoma"), pixel, kursiv);
}

// Inside the frame: the two centred title lines, then the author line and the four
// contact lines, one line each, 16 pixels apart.
constexpr int rahmen_x = 4;
constexpr int rahmen_y = 4;
constexpr int rahmen_breite = TForm9::klientbreite - 2 * rahmen_x;
constexpr int rahmen_hoehe = 128;
constexpr int zeile_x = 8;
constexpr int zeile_breite = TForm9::klientbreite - 2 * zeile_x;
constexpr int zeile_hoehe = 16;
constexpr int autor_y = 50;

// Every label consumes the mouse: a click on a text is no click on the window.
klick_label* zeile(QWidget* eltern, int y, int hoehe = zeile_hoehe) {
  auto* l = new klick_label(q("wird gesetzt"), eltern);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(zeile_x, y, zeile_breite, hoehe);
  return l;
}

}  // namespace

// --- The picture windows ------------------------------------------------------------------

// A click on the window or the picture and every key close them.
TForm87::TForm87(QWidget* hauptfenster)
    : bild_fenster(hauptfenster, Qt::Dialog | Qt::FramelessWindowHint,
                   (zirko_infobilder_laden(), QStringLiteral(":/zirko/autor.png"))) {
  setObjectName("TForm87");
  setWindowTitle(q("Autor"));
  setToolTip(q("Informationen zum Programmautor"));
  Image1 = bild_label();
  Image1->setObjectName("Image1");
  resize(bildbreite, bildhoehe);
}

TForm84::TForm84(QWidget* hauptfenster)
    : bild_fenster(hauptfenster, Qt::Tool,
                   (zirko_infobilder_laden(), QStringLiteral(":/zirko/widmung.png"))) {
  setObjectName("TForm84");
  setWindowTitle(q(info_widmung));
  setToolTip(q("Informationen zum Programmautor"));
  bild = bild_label();
  bild->setObjectName("bild");
  resize(breite, 398);
}

void TForm84::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) FormShow();
  bild_fenster::showEvent(e);
}

void TForm84::FormShow() {
  // The whole picture, also where it is wider than the window was designed.
  resize(std::max(width(), bild->width()), bild->height());
  bild->setToolTip(q(info_widmung));
}

// --- The information window ------------------------------------------------------------------

TForm9::TForm9(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint) {
  zirko_infobilder_laden();
  setObjectName("TForm9");
  setWindowTitle(q("Info"));
  setToolTip(q("Programminformationen"));
  setFont(tahoma(11));
  setFixedSize(klientbreite, klienthoehe);

  rahmen = new QFrame(this);
  rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);
  rahmen->setGeometry(rahmen_x, rahmen_y, rahmen_breite, rahmen_hoehe);

  z11 = zeile(this, 10, 22);
  z11->setFont(tahoma(16, true));
  z11->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  palettenfarbe_setzen(z11, navy);
  z12 = zeile(this, 32);
  z12->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  palettenfarbe_setzen(z12, grau);
  z13 = zeile(this, autor_y);
  z14 = zeile(this, autor_y + zeile_hoehe);
  z15 = zeile(this, autor_y + 2 * zeile_hoehe);
  z16 = zeile(this, autor_y + 3 * zeile_hoehe);
  z17 = zeile(this, autor_y + 4 * zeile_hoehe);
  for (QLabel* l : {static_cast<QLabel*>(z13), z14, z15, z16, z17}) palettenfarbe_setzen(l, Qt::black);
  z13->bei_rechtsdruck = [this] { z13MouseDown(Qt::RightButton); };

  ende_knopf = new QPushButton(this);
  ende_knopf->setObjectName("ende_knopf");
  ende_knopf->setAutoDefault(false);
  ende_knopf->setIcon(QIcon(QStringLiteral(":/zirko/fenster_zu.png")));
  ende_knopf->setIconSize(QSize(20, 20));
  ende_knopf->setToolTip(q("Fenster schlie\xDF" "en"));
  ende_knopf->setGeometry((klientbreite - 50) / 2, rahmen_y + rahmen_hoehe + 4, 50, 28);
  connect(ende_knopf, &QPushButton::clicked, this, [this] { ende(); });

  // Any key closes the window, before a control could take it.
  new tasten_vorschau(this, [this](QKeyEvent&) {
    ende();
    return true;
  });
}

void TForm9::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

void TForm9::FormShow() {
  // The author line reacts to the mouse; its cursor says so.
  z13->setCursor(cursor_tabelle::cursor(autor_cursor));
  z11->setText(q(info_programmname));
  z12->setText(q(info_version));
  z13->setText(q(std::string(autor_einzug, ' ') + "Autor: " + info_autor));
  QLabel* kontakt[4] = {z14, z15, z16, z17};
  for (int i = 0; i < 4; ++i)
    kontakt[i]->setText(q(std::string(kontakt_einzug, ' ') + info_kontakt[i]));
  z13->setToolTip(q(info_autor_hinweis));
}

void TForm9::zeigen(QDialog* bild) {
  if (!bild || bild->isVisible()) return;
  if (modal_zeigen)
    modal_zeigen(*bild);
  else
    modal_davor(*bild, this);
}

void TForm9::FormClick() { zeigen(autorbild); }

void TForm9::z13MouseDown(Qt::MouseButton knopf) {
  if (knopf == Qt::RightButton) zeigen(widmungsbild);
}

void TForm9::ende() { done(0); }

// Only the free area and the frame get here: the labels keep their clicks.
void TForm9::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    FormClick();
    return;
  }
  QDialog::mouseReleaseEvent(e);
}

}  // namespace zirko
