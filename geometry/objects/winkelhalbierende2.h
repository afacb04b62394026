#pragma once
// TWinkelhalbierende2: the angle bisector of TWinkelhalbierende1 drawn as an unbounded
// line. Same fields and computation; its own list, kind code and drawing.
//
// Kind code 21, letter "w", `winkelhalbierende2_liste`.
#include <cstdint>
#include <memory>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/winkelhalbierende1.h"

namespace zirko {

class TWinkelhalbierende2 : public TWinkelhalbierende1, public eintragbar<TWinkelhalbierende2> {
 public:
  using TWinkelhalbierende1::TWinkelhalbierende1;

  using eintragbar<TWinkelhalbierende2>::eintragen;

  // Recomputes (TWinkelhalbierende1::berechnen), then draws the unbounded line when
  // defined and visible.
  void zeichnen();

 protected:
  std::int32_t feld_ungenutzt_ = 0;  // kept with the class; nothing reads it
};

}  // namespace zirko
