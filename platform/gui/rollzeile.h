#pragma once
// One line of text in a fixed field, as the result panels show it: placed by the
// field's alignment while it fits; a wider text starts at its first character, and the
// mouse wheel moves it sideways until its last character shows. It is never cut at both
// ends, so a long result can always be read in full.
#include <QRect>
#include <QString>
#include <Qt>

#include "platform/gui/qt_hilfen.h"

class QFontMetrics;
class QPainter;
class QWheelEvent;

class rollzeile {
 public:
  // Draws `text` with the painter's font and pen, clipped to `feld`.
  void zeichnen(QPainter& p, const QRect& feld, const QString& text,
                Qt::Alignment ausrichtung = Qt::AlignCenter);
  // A wheel turn over the field; true when the text moved (the widget repaints).
  bool rad(const QWheelEvent& e, const QRect& feld, const QString& text,
           const QFontMetrics& fm);
  // Pixels the text is moved to the left; 0 for a new text.
  int versatz() const { return versatz_; }

 private:
  void text_merken(const QString& text);

  QString text_;
  int versatz_ = 0;
  rad_schritte schritte_;
};
