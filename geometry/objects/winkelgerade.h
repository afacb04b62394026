#pragma once
// TWinkelgerade: the construction of TWinkelstrahl drawn as an unbounded line, with its
// own default name and angle.
//
// Kind code 34, letter "f", `winkelgeraden_liste`.
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

class TWinkelgerade : public TWinkelstrahl {
 public:
  TWinkelgerade(std::string_view punkt, std::string_view linie) : TWinkelstrahl(punkt, linie) {
    name_ = "f00";
    aussehen_.beschriftung = "f00";
    winkel_ = einstellungen().winkelgeraden_winkel;
  }

  static bool eintragen(std::unique_ptr<TWinkelgerade>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TWinkelgerade>::erste_art);
  }
  // Recomputes (TWinkelstrahl::berechnen), then draws the unbounded line with its angle
  // arc when defined and visible.
  void zeichnen();
};

}  // namespace zirko
