#pragma once
// TWinkelhalbierende2: the angle bisector of TWinkelhalbierende1 drawn as an unbounded
// line.
//
// Kind code 21, letter "w", `winkelhalbierende2_liste`.
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/winkelhalbierende1.h"

namespace zirko {

class TWinkelhalbierende2 : public TWinkelhalbierende1 {
 public:
  using TWinkelhalbierende1::TWinkelhalbierende1;
  static bool eintragen(std::unique_ptr<TWinkelhalbierende2>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TWinkelhalbierende2>::erste_art);
  }

  // Recomputes (TWinkelhalbierende1::berechnen), then draws the unbounded line when
  // defined and visible.
  void zeichnen();
};

}  // namespace zirko
