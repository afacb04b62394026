/*
 * Paints a QPushButton by hand from optional colours, each falling back to the palette while
 * unset. The setters store a colour and schedule a repaint, and the getters resolve the fallback
 * on every call. aktuelle_flaeche and aktuelle_schrift choose the face and caption colour by state
 * for paintEvent. Enter and leave events keep hot_ current, and a change of enabled state
 * repaints. The aussehen_ functions apply fixed colour sets to one button or to all buttons of one
 * window.
 */
#include "platform/gui/modern_knopf.h"

#include "platform/gui/farben.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace {

// Room between the edge and the caption, and between an icon and the caption.
constexpr int innenabstand = 2;
constexpr int bild_abstand = 4;

// findChildren searches the whole subtree, so buttons of separate windows parented under fenster
// are found too; the window() comparison skips them, and only the buttons acted on are counted.
template <class Aktion>
int fuer_alle_knoepfe(QWidget& fenster, Aktion aktion) {
  const QWidget* eigenes_fenster = fenster.window();
  int anzahl = 0;
  for (modern_knopf* k : fenster.findChildren<modern_knopf*>()) {
    if (k->window() != eigenes_fenster) continue;
    aktion(*k);
    ++anzahl;
  }
  return anzahl;
}

}  // namespace

modern_knopf::modern_knopf(QWidget* parent) : QPushButton(parent) {}

modern_knopf::modern_knopf(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

// Each optional colour setter ends here, so one change costs one scheduled repaint.
void modern_knopf::setzen(std::optional<QColor>& feld, const QColor& c) {
  feld = c;
  update();
}

void modern_knopf::farbe_setzen(const QColor& c) { setzen(farbe_, c); }
void modern_knopf::farbe_setzen(std::uint32_t w) { setzen(farbe_, farbe_als_qcolor(w)); }
QColor modern_knopf::farbe() const {
  // An unset colour is read from the palette at each call, so it follows later palette changes.
  return farbe_ ? *farbe_ : palette().color(QPalette::Button);
}

void modern_knopf::farbe_gedrueckt_setzen(const QColor& c) { setzen(gedrueckt_, c); }
void modern_knopf::farbe_gedrueckt_setzen(std::uint32_t w) {
  setzen(gedrueckt_, farbe_als_qcolor(w));
}
QColor modern_knopf::farbe_gedrueckt() const {
  // darker(120) divides the HSV value by 1.2: a face of value 240 becomes 200.
  return gedrueckt_ ? *gedrueckt_ : farbe().darker(120);
}

void modern_knopf::schattenfarbe_setzen(const QColor& c) { setzen(schatten_, c); }
void modern_knopf::schattenfarbe_setzen(std::uint32_t w) {
  setzen(schatten_, farbe_als_qcolor(w));
}
QColor modern_knopf::schattenfarbe() const {
  return schatten_ ? *schatten_ : palette().color(QPalette::Dark);
}

void modern_knopf::lichtfarbe_setzen(const QColor& c) { setzen(licht_, c); }
void modern_knopf::lichtfarbe_setzen(std::uint32_t w) { setzen(licht_, farbe_als_qcolor(w)); }
QColor modern_knopf::lichtfarbe() const {
  return licht_ ? *licht_ : palette().color(QPalette::Light);
}

void modern_knopf::hotfarbe_setzen(const QColor& c) { setzen(hot_farbe_, c); }
void modern_knopf::hotfarbe_setzen(std::uint32_t w) { setzen(hot_farbe_, farbe_als_qcolor(w)); }
QColor modern_knopf::hotfarbe() const { return hot_farbe_ ? *hot_farbe_ : farbe(); }

void modern_knopf::schriftfarbe_setzen(const QColor& c) { setzen(schrift_, c); }
void modern_knopf::schriftfarbe_setzen(std::uint32_t w) { setzen(schrift_, farbe_als_qcolor(w)); }
QColor modern_knopf::schriftfarbe() const {
  return schrift_ ? *schrift_ : palette().color(QPalette::ButtonText);
}

void modern_knopf::hotschriftfarbe_setzen(const QColor& c) {
  hotschrift_farbe_ = c;
  hotschrift_ = true;
  update();
}
void modern_knopf::hotschriftfarbe_setzen(std::uint32_t w) {
  hotschriftfarbe_setzen(farbe_als_qcolor(w));
}
QColor modern_knopf::hotschriftfarbe() const { return hotschrift_farbe_; }

void modern_knopf::hotschrift_setzen(bool an) {
  hotschrift_ = an;
  update();
}

QColor modern_knopf::aktuelle_flaeche() const {
  // A disabled toggle still shows whether it is on.
  if (!isEnabled()) return isChecked() ? farbe_gedrueckt() : farbe();
  // isDown is true while the mouse or the space key holds the button.
  if (isDown() || isChecked()) return farbe_gedrueckt();
  if (ist_hot()) return hotfarbe();
  return farbe();
}

QColor modern_knopf::aktuelle_schrift() const {
  if (!isEnabled()) return schattenfarbe();
  if (ist_hot() && hotschrift_) return hotschrift_farbe_;
  return schriftfarbe();
}

void modern_knopf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Checked means down in every state; isDown counts only while the button is enabled.
  const bool unten = isChecked() || (isEnabled() && isDown());
  QRect innen = rect();

  // The default button (Enter presses it) carries a dark line around its edge.
  if (isDefault() && isEnabled()) {
    p.setPen(palette().color(QPalette::Shadow));
    // drawRect with a one-pixel pen covers width plus one, hence the -1 to stay inside rect();
    // innen then shrinks so the fill leaves the line visible.
    p.drawRect(innen.adjusted(0, 0, -1, -1));
    innen.adjust(1, 1, -1, -1);
  }
  p.fillRect(innen, aktuelle_flaeche());

  if (!isFlat() || unten || ist_hot()) {
    const QColor oben_links = unten ? schattenfarbe() : lichtfarbe();
    const QColor unten_rechts = unten ? lichtfarbe() : schattenfarbe();
    const int l = innen.left(), t = innen.top(), r = innen.right(), b = innen.bottom();
    p.setPen(oben_links);
    // Top and left stop one pixel short, so the bottom-right colour owns the top-right and
    // bottom-left corners.
    p.drawLine(l, t, r - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(unten_rechts);
    p.drawLine(l, b, r, b);
    p.drawLine(r, t, r, b);
  }

  QRect inhalt = innen.adjusted(innenabstand, innenabstand, -innenabstand, -innenabstand);
  if (unten) inhalt.translate(1, 1);

  const QString beschriftung = text();
  const QFontMetrics fm(font());
  const int text_flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
  // Measured with TextShowMnemonic, so the ampersand is not counted: "&OK" measures as "OK".
  const int text_breite =
      beschriftung.isEmpty() ? 0 : fm.size(text_flags, beschriftung).width();

  QPixmap bild;
  if (!icon().isNull()) {
    bild = icon().pixmap(iconSize(), devicePixelRatioF(),
                         isEnabled() ? QIcon::Normal : QIcon::Disabled,
                         isChecked() ? QIcon::On : QIcon::Off);
  }
  // A 16x16 icon on a screen with ratio 2 gives a 32x32 pixmap; the logical 16x16 is what the
  // layout uses.
  const QSize bild_groesse = bild.isNull() ? QSize() : bild.deviceIndependentSize().toSize();

  // Icon and caption side by side, centred together.
  const int breite = bild_groesse.width() +
                     (bild.isNull() || beschriftung.isEmpty() ? 0 : bild_abstand) + text_breite;
  // Example: inhalt 71 wide, icon 16, gap 4 and caption 30 give breite 50 and x = left + 10;
  // content wider than inhalt starts left of it and stays centred.
  int x = inhalt.left() + (inhalt.width() - breite) / 2;
  if (!bild.isNull()) {
    const int y = inhalt.top() + (inhalt.height() - bild_groesse.height()) / 2;
    p.drawPixmap(QRect(QPoint(x, y), bild_groesse), bild);
    x += bild_groesse.width() + bild_abstand;
  }
  if (!beschriftung.isEmpty()) {
    // The field is exactly as wide as the caption, so AlignCenter in effect centres it vertically
    // only.
    const QRect text_feld(x, inhalt.top(), text_breite, inhalt.height());
    p.setFont(font());
    if (!isEnabled()) {
      // Engraved, as disabled captions are: a white copy one pixel lower right under the
      // grey one. So a disabled button differs from an enabled one whose caption is grey.
      p.setPen(QColor(Qt::white));
      p.drawText(text_feld.translated(1, 1), Qt::AlignCenter | text_flags, beschriftung);
    }
    // For a disabled button this is the shadow colour, drawn over the white copy.
    p.setPen(aktuelle_schrift());
    p.drawText(text_feld, Qt::AlignCenter | text_flags, beschriftung);
  }

  if (hasFocus()) {
    QPen punkte(aktuelle_schrift(), 1);
    punkte.setDashPattern({1, 1});
    p.setPen(punkte);
    p.setBrush(Qt::NoBrush);
    // Three pixels in on the top and left; -4 on the far sides because of drawRect's extra pixel.
    p.drawRect(innen.adjusted(3, 3, -4, -4));
  }
}

void modern_knopf::enterEvent(QEnterEvent* e) {
  // hot_ follows the pointer even over a disabled button; ist_hot adds the enabled check, so a
  // button enabled under the pointer shows the hot look at once.
  hot_ = true;
  update();
  QPushButton::enterEvent(e);
}

void modern_knopf::leaveEvent(QEvent* e) {
  hot_ = false;
  update();
  QPushButton::leaveEvent(e);
}

void modern_knopf::changeEvent(QEvent* e) {
  // Each colour choice depends on isEnabled, so a change of it must repaint.
  if (e->type() == QEvent::EnabledChange) update();
  QPushButton::changeEvent(e);
}

void aussehen_kfx(modern_knopf& k) {
  k.hotfarbe_setzen(std::uint32_t{0xC0C0C0});
  k.farbe_gedrueckt_setzen(std::uint32_t{0x9B9B9B});
  k.hotschriftfarbe_setzen(QColor(Qt::black));
}

void aussehen_kfxminis(modern_knopf& k) {
  k.farbe_setzen(QColor(230, 230, 230));
  k.farbe_gedrueckt_setzen(QColor(149, 149, 149));
  k.schattenfarbe_setzen(QColor(128, 128, 128));
  k.lichtfarbe_setzen(QColor(230, 230, 230));
  k.hotfarbe_setzen(QColor(186, 207, 220));
  k.hotschriftfarbe_setzen(QColor(Qt::black));
}

int aussehen_kfx(QWidget& fenster) {
  return fuer_alle_knoepfe(fenster, [](modern_knopf& k) { aussehen_kfx(k); });
}

int aussehen_kfxminis(QWidget& fenster) {
  return fuer_alle_knoepfe(fenster, [](modern_knopf& k) { aussehen_kfxminis(k); });
}
