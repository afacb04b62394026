#pragma once
// The arithmetic of one animation channel, apart from its window: the step of the moving
// coordinate and the reading and checking of the channel's fields.
#include <string>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

// Bounds of `von` and `bis`, and of the step.
inline constexpr double animation_grenze = 1500;
inline constexpr double animation_schritt_min = 1e-5;
inline constexpr double animation_schritt_max = 10;

// One step of the coordinate `c` between `von` and `bis`. Going up it grows by
// `schrittweite` while it stays at or below `bis`; going down it shrinks while it stays at
// or above `von`. Where it cannot go on, the direction turns and `c` stays: a turn costs
// one step without movement. A coordinate outside the interval walks towards it one step
// at a time.
double animations_schritt(double c, bool& aufwaerts, double von, double bis,
                          double schrittweite);

// The timer interval of a speed 0 to 100, in milliseconds: 101 - tempo.
int animations_intervall(int tempo);

// The texts and states of one channel's controls (texts Windows-1252).
struct kanal_felder {
  std::string punkt;
  std::string von;
  std::string bis;
  std::string schrittweite;
  int tempo = 0;
  bool in_x_richtung = true;
};

// Reads channel `n` (1 to 3) into `kanal`. Every value that does not read as a plain
// number (decimal point, no terms) or lies out of range is replaced: `von` by 0, `bis` by
// `von` + 4 (also when it is below the new `von`), `schrittweite` by 0.1. The answer is
// the code of the last failed check (3n - 2 von, 3n - 1 bis, 3n schrittweite), 0 when all
// passed. The point name is cut to 5 characters.
int kanal_lesen(int n, const kanal_felder& felder, TAnimationskanal& kanal);

}  // namespace zirko
