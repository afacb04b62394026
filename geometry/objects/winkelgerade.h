#pragma once
// TWinkelgerade: the construction of TWinkelstrahl drawn as an unbounded line. Its own
// default name and angle; same fields and computation.
//
// Kind code 34, letter "f", `winkelgeraden_liste`.
#include <cstdint>
#include <memory>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

class TWinkelgerade : public TWinkelstrahl, public eintragbar<TWinkelgerade> {
 public:
  TWinkelgerade(std::string_view punkt, std::string_view linie) : TWinkelstrahl(punkt, linie) {
    name_ = "f00";
    beschriftung_ = "f00";
    winkel_ = einstellungen().winkelgeraden_winkel;
  }

  using eintragbar<TWinkelgerade>::eintragen;

  // Recomputes (TWinkelstrahl::berechnen), then draws the unbounded line with its angle
  // arc when defined and visible.
  void zeichnen();

 protected:
  std::int32_t feld_ungenutzt_ = 0;  // kept with the class; nothing reads it
};

}  // namespace zirko
