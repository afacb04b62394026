#include "platform/qt_hilfen.h"

#include <QCursor>
#include <QProgressBar>

#include <algorithm>

namespace {

std::optional<QPoint> vorgegebene_position;

constexpr int rad_raste = 120;

}  // namespace

QPoint zeiger_position() {
  if (vorgegebene_position) return *vorgegebene_position;
  return QCursor::pos();
}

void zeiger_position_setzen(std::optional<QPoint> position) { vorgegebene_position = position; }

void fortschritt_setzen(QProgressBar& balken, int wert) {
  balken.setValue(std::clamp(wert, balken.minimum(), balken.maximum()));
}

int rad_schritte::hinzu(int delta) {
  // Summed in 64 bits: the rest stays below one notch, so no delta can overflow.
  const long long summe = static_cast<long long>(rest_) + delta;
  const long long schritte = summe / rad_raste;  // toward zero
  rest_ = static_cast<int>(summe - schritte * rad_raste);
  return static_cast<int>(schritte);
}
