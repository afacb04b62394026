#pragma once
// TWinkelgerade: the construction of TWinkelstrahl drawn as an unbounded line, with its
// own default name and angle.
//
// Kind code 34, letter "f", `winkelgeraden_liste`.
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

class TWinkelgerade
    : public punkt_linie_art<TWinkelgerade, &einstellungen_zustand::winkelgeraden_vorgaben,
                             TWinkelstrahl> {
 public:
  TWinkelgerade(std::string_view punkt, std::string_view linie) : punkt_linie_art(punkt, linie) {
    name_ = "f00";
    aussehen_.beschriftung = "f00";
    winkel_ = einstellungen().winkelgeraden_winkel;
  }

  // Recomputes (TWinkelstrahl::berechnen), then draws the unbounded line with its angle
  // arc when defined and visible.
  void zeichnen();
};

// The stored two points of the first usable line at an angle of that name; four zeros and
// false when there is none.
bool winkelgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_winkelgeradenname() {
  return neuer_name(objektart_angaben<TWinkelgerade>::nummer);
}

}  // namespace zirko
