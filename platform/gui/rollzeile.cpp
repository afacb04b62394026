#include "platform/gui/rollzeile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

void rollzeile::text_merken(const QString& text) {
  if (text == text_) return;
  text_ = text;
  versatz_ = 0;
  schritte_.zuruecksetzen();
}

void rollzeile::zeichnen(QPainter& p, const QRect& feld, const QString& text,
                         Qt::Alignment ausrichtung) {
  text_merken(text);
  const int breite = p.fontMetrics().horizontalAdvance(text);
  if (breite <= feld.width()) {
    p.drawText(feld, static_cast<int>(ausrichtung), text);
    return;
  }
  // The field may have shrunk since the last turn of the wheel.
  versatz_ = std::clamp(versatz_, 0, breite - feld.width());
  p.save();
  p.setClipRect(feld);
  const Qt::Alignment senkrecht = ausrichtung & Qt::AlignVertical_Mask;
  if (versatz_ == breite - feld.width()) {
    // Scrolled to the end: the last character sits at the right edge, whatever the
    // fractions of the glyph widths add up to.
    p.drawText(feld, static_cast<int>(Qt::AlignRight | senkrecht), text);
  } else {
    p.drawText(QRect(feld.left() - versatz_, feld.top(), breite, feld.height()),
               static_cast<int>(Qt::AlignLeft | senkrecht), text);
  }
  p.restore();
}

bool rollzeile::rad(const QWheelEvent& e, const QRect& feld, const QString& text,
                    const QFontMetrics& fm) {
  text_merken(text);
  const int ueberstand = fm.horizontalAdvance(text) - feld.width();
  if (ueberstand <= 0) return false;
  // A sideways wheel counts as it turns; an upright one moves toward the start when
  // turned away from the user, as a text field's scroll bar would.
  const QPoint winkel = e.angleDelta();
  const int delta = winkel.x() != 0 ? -winkel.x() : -winkel.y();
  const int schritte = schritte_.hinzu(delta);
  const int neu = std::clamp(versatz_ + schritte * 3 * fm.averageCharWidth(), 0, ueberstand);
  if (neu == versatz_) return false;
  versatz_ = neu;
  return true;
}
