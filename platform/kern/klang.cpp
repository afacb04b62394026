/*
 * Keeps the installed sink in one file-scope pointer that every call forwards to; while none is
 * set, every call does nothing.
 */
#include "platform/kern/klang.h"

#include <algorithm>
#include <cmath>

namespace klang {
namespace {

senke* aktuelle = nullptr;

}  // namespace

void senke_setzen(senke* s) { aktuelle = s; }
senke* aktuelle_senke() { return aktuelle; }

void meldungston() {
  if (aktuelle) aktuelle->piepen();
}

void abspielen(const std::string& name, double lautstaerke) {
  if (!aktuelle) return;
  // The NaN test comes first: std::clamp compares only, so it would hand NaN through.
  const double v = std::isnan(lautstaerke) ? 0.0 : std::clamp(lautstaerke, 0.0, 1.0);
  aktuelle->abspielen(name, v);
}

void abspielen_stufe(const std::string& name, int stufe) {
  // Step 32768 gives about 0.5; step -5 clamps to 0, silent.
  abspielen(name, static_cast<double>(std::clamp(stufe, 0, lautstaerke_stufen)) /
                      lautstaerke_stufen);
}

void stoppen() {
  if (aktuelle) aktuelle->stoppen();
}

}  // namespace klang
