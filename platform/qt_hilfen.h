#pragma once
// Small gaps between what the forms expect of their controls and what Qt does.
#include <QPoint>

#include <optional>

class QLineEdit;
class QProgressBar;

// The pointer's position on the screen (QCursor::pos). Dialogs opened from a command are
// placed near it.
QPoint zeiger_position();
// Test seam: every later call answers this position; std::nullopt brings back the pointer.
void zeiger_position_setzen(std::optional<QPoint> position);

// Sets the bar to `wert` clamped to its range. (QProgressBar::setValue ignores a value
// outside the range and keeps the old one.)
void fortschritt_setzen(QProgressBar& balken, int wert);

// Keeps a one-line field free of line breaks: CR and LF that get in (pasted text) are
// removed at once, and the cursor keeps its place in the remaining text. Fields whose
// texts end up as lines of a file need this; QLineEdit takes pasted line breaks as text.
// It is the field's validator (a field has only one).
void zeilenumbrueche_abweisen(QLineEdit* feld);

// Turns the wheel's angle deltas (120 per notch, smaller ones from fine wheels and touch
// pads) into whole steps; what is left over is kept for the next delta.
class rad_schritte {
 public:
  // Adds the delta and returns the whole steps now complete (negative for the other
  // direction); the rest stays, with the sign of the sum.
  int hinzu(int delta);
  void zuruecksetzen() { rest_ = 0; }
  int rest() const { return rest_; }

 private:
  int rest_ = 0;
};
