#pragma once
// Small gaps between what the forms expect of their controls and what Qt does.
#include <QPoint>

#include <optional>

class QProgressBar;

// The pointer's position on the screen (QCursor::pos). Dialogs opened from a command are
// placed near it.
QPoint zeiger_position();
// Test seam: every later call answers this position; std::nullopt brings back the pointer.
void zeiger_position_setzen(std::optional<QPoint> position);

// Sets the bar to `wert` clamped to its range. (QProgressBar::setValue ignores a value
// outside the range and keeps the old one.)
void fortschritt_setzen(QProgressBar& balken, int wert);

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
