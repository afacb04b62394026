#pragma once
// TWinkelhalbierende2: the angle bisector of TWinkelhalbierende1 drawn as an unbounded
// line.
//
// Kind code 21, letter "w", `winkelhalbierende2_liste`.
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/winkelhalbierende1.h"

namespace zirko {

class TWinkelhalbierende2 : public als_gerade<TWinkelhalbierende1, TWinkelhalbierende2> {
 public:
  using als_gerade::als_gerade;

  // Recomputes (TWinkelhalbierende1::berechnen), then draws the unbounded line when
  // defined and visible.
  void zeichnen();
};

}  // namespace zirko
