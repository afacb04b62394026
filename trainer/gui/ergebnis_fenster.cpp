#include "trainer/gui/ergebnis_fenster.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QShowEvent>

#include <algorithm>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/text_1252.h"

namespace trainer {
namespace {

constexpr int zeile_breit = 800;  // a row is filled this wide, whatever the list's width
constexpr int text_einzug = 2;
constexpr int rand = 4;
constexpr QRect bevel_ort{4, 4, 180, 121};  // at least this wide; wider for long names
constexpr QSize knopf_groesse{82, 25};
constexpr int knopf_abstand = 4;  // from the right and the bottom edge
constexpr int namen_links = 8;
constexpr int namen_oben = 10;
constexpr int namen_schritt = 27;
constexpr int druckzeit_ms = 200;

}  // namespace

ergebnis_ausgabe ergebnis_ausgabe_kfx() { return {}; }

ergebnis_ausgabe ergebnis_ausgabe_kfxminis() {
  ergebnis_ausgabe a;
  a.caption = "WETTKAMPF-ERGEBNISSE";
  a.liste_hinweis = "Bestenliste (P=Sportplatz, A=Aufgabenanzahl)";
  a.auswahlfarbe = QColor(249, 123, 70);
  a.client = {500, 180};
  return a;
}

// --- the list ---------------------------------------------------------------------------

ergebnis_liste::ergebnis_liste(QWidget* eltern, QColor auswahlfarbe)
    : QListWidget(eltern), auswahlfarbe_(auswahlfarbe) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new ergebnis_zeile(this));
}

void ergebnis_liste::paintEvent(QPaintEvent* ereignis) {
  {
    QPainter p(viewport());
    const int h = ergebnis_zeilenhoehe;
    int zeile = 0;
    int y = 0;
    const QModelIndex oben = indexAt(QPoint(0, 0));
    if (oben.isValid()) {
      zeile = oben.row();
      y = visualRect(oben).top();
    }
    // Rows partly above the top edge (a pixel-wise scroll) keep their parity.
    while (y > 0) {
      y -= h;
      --zeile;
    }
    for (; y < viewport()->height(); y += h, ++zeile)
      p.fillRect(QRect(0, y, viewport()->width(), h), zeilenfarbe(std::abs(zeile)));
  }
  QListWidget::paintEvent(ereignis);
}

ergebnis_zeile::ergebnis_zeile(ergebnis_liste* liste)
    : QStyledItemDelegate(liste), liste_(liste) {}

void ergebnis_zeile::paint(QPainter* maler, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QRect r = option.rect;
  r.setWidth(std::max(r.width(), zeile_breit));
  const bool gewaehlt = option.state & QStyle::State_Selected;
  maler->save();
  maler->fillRect(r, gewaehlt ? liste_->auswahlfarbe()
                              : ergebnis_liste::zeilenfarbe(index.row()));
  maler->setPen(Qt::black);
  maler->setFont(option.font);
  maler->drawText(option.rect.adjusted(text_einzug, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  index.data(Qt::DisplayRole).toString());
  maler->restore();
}

QSize ergebnis_zeile::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), ergebnis_zeilenhoehe};
}

// --- the window -------------------------------------------------------------------------

ergebnis_fenster::ergebnis_fenster(QWidget* hauptfenster, ergebnis_ausgabe ausgabe,
                                   ergebnis_wirt wirt)
    : QWidget(hauptfenster, Qt::Window | Qt::WindowStaysOnTopHint),
      ausgabe_(std::move(ausgabe)),
      wirt_(std::move(wirt)) {
  setObjectName("TForm2");
  setWindowTitle(aus_1252(ausgabe_.caption));
  setToolTip(aus_1252(ausgabe_.hinweis));
  setFont(QFont("Tahoma", 8));

  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(bevel_ort);
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(aus_1252("Sportler_" + std::to_string(i + 1) + ":"), this);
    l->setObjectName(QString("name_%1").arg(i + 1));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(bevel_ort.left() + namen_links, bevel_ort.top() + namen_oben + i * namen_schritt,
                   bevel_ort.width() - 2 * namen_links, 16);
    namen[i] = l;
  }

  bevel_breite_ = bevel_ort.width();
  liste = new ergebnis_liste(this, ausgabe_.auswahlfarbe);
  liste->setObjectName("liste");
  liste->setToolTip(aus_1252(ausgabe_.liste_hinweis));

  ende_knopf = new modern_knopf(aus_1252("schli&e\xDF" "en"), this);
  ende_knopf->setObjectName("ende_knopf");
  ende_knopf->setToolTip(aus_1252("Fenster schlie\xDF" "en"));
  ende_knopf->resize(knopf_groesse);
  // Esc presses it; a Space meant for the list must not.
  ende_knopf->setFocusPolicy(Qt::NoFocus);
  connect(ende_knopf, &QPushButton::clicked, this, &ergebnis_fenster::beenden);

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyDown(taste); });
  resize(ausgabe_.client);
}

ergebnis_fenster::~ergebnis_fenster() = default;

void ergebnis_fenster::resizeEvent(QResizeEvent* ereignis) {
  anordnen();
  QWidget::resizeEvent(ereignis);
}

void ergebnis_fenster::anordnen() {
  // The list follows all four edges, the button the right and the bottom one.
  const int w = width();
  const int h = height();
  const int knopf_oben = h - knopf_abstand - knopf_groesse.height();
  const int liste_links = bevel_ort.left() + bevel_breite_ + rand;
  liste->setGeometry(liste_links, rand, std::max(0, w - liste_links - rand),
                     std::max(0, knopf_oben - rand - rand));
  ende_knopf->move(w - knopf_abstand - knopf_groesse.width(), knopf_oben);
}

void ergebnis_fenster::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  if (wirt_.verschoben) wirt_.verschoben();
}

void ergebnis_fenster::showEvent(QShowEvent* ereignis) {
  // Only Qt's own show, not the window system's notice that the window got mapped.
  if (!ereignis->spontaneous()) FormShow();
  QWidget::showEvent(ereignis);
}

void ergebnis_fenster::FormShow() {
  aussehen_kfxminis(*this);
  if (wirt_.rueckmeldungen_schliessen) wirt_.rueckmeldungen_schliessen();
  std::array<besten_sportler, 4> sportler{};
  if (wirt_.sportler) sportler = wirt_.sportler();
  for (std::size_t i = 0; i < namen.size(); ++i) {
    const besten_sportler& s = sportler[i];
    namen[i]->setText(i == 0 || !s.name.empty()
                          ? aus_1252(s.name + ":  " + s.gesamtzeit_text)
                          : QString());
  }
  liste_fuellen();
  platz_fuer_texte();
}

void ergebnis_fenster::platz_fuer_texte() {
  // The frame takes the longest total (a name may have 20 characters), the list the
  // longest entry beside its scroll bar. The window only grows, and to the left, so that
  // it keeps its distance to the main window on its right.
  int namen_breite = 0;
  for (const QLabel* l : namen) namen_breite = std::max(namen_breite, textbreite(*l));
  bevel_breite_ = std::max<int>(bevel_ort.width(), namen_breite + 2 * namen_links);
  Bevel1->setGeometry(bevel_ort.left(), bevel_ort.top(), bevel_breite_, bevel_ort.height());
  for (QLabel* l : namen)
    l->setGeometry(bevel_ort.left() + namen_links, l->y(), bevel_breite_ - 2 * namen_links,
                   l->height());

  int zeilen_breite = 0;
  const QFontMetrics fm(liste->font());
  for (int i = 0; i < liste->count(); ++i)
    zeilen_breite = std::max(zeilen_breite, fm.horizontalAdvance(liste->item(i)->text()));
  // Room for the scroll bar is kept whether it shows or not: the list may grow. Beside the
  // indent on the left, the last digit keeps a little air before the scroll bar.
  const int liste_noetig = zeilen_breite + 3 * text_einzug + 2 * liste->frameWidth() +
                           liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
  const int noetig = bevel_ort.left() + bevel_breite_ + rand + liste_noetig + rand;
  if (noetig > width()) {
    const QPoint ort = pos();
    const int mehr = noetig - width();
    setMaximumWidth(std::max(maximumWidth(), noetig));
    resize(noetig, height());
    move(std::max(0, ort.x() - mehr), ort.y());
  }
  anordnen();
}

void ergebnis_fenster::liste_fuellen() {
  liste->clear();
  const TBestenliste* bestenliste = wirt_.bestenliste ? wirt_.bestenliste() : nullptr;
  if (!bestenliste) return;
  const int anzahl = std::clamp(bestenliste->bestenzahl, 0, besten_hoechstzahl);
  for (int i = 0; i < anzahl; ++i) liste->addItem(aus_1252(bestenliste->eintraege[i]));
}

void ergebnis_fenster::bestenliste_auffrischen() {
  if (!isVisible()) return;
  liste_fuellen();
  platz_fuer_texte();
  liste->viewport()->repaint();
}

bool ergebnis_fenster::FormKeyDown(QKeyEvent& taste) {
  if (taste.key() != Qt::Key_Escape) return false;
  knopf_druecken(ende_knopf, druckzeit_ms);
  return true;
}

void ergebnis_fenster::beenden() { close(); }

}  // namespace trainer
