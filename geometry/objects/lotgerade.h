#pragma once
// TLotgerade: the perpendicular of TLotStrecke drawn as an unbounded line.
//
// Kind code 18, letter "o", `lotgeraden_liste`.
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_basis.h"

namespace zirko {

class TLotgerade : public als_gerade<TLotStrecke, TLotgerade> {
 public:
  using als_gerade::als_gerade;

  // Recomputes (the perpendicular's own recompute), then draws the unbounded line through
  // the point and its foot when defined and visible.
  void zeichnen();
};

}  // namespace zirko
