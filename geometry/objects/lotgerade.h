#pragma once
// TLotgerade: the perpendicular of TLotStrecke drawn as an unbounded line.
//
// Kind code 18, letter "o", `lotgeraden_liste`.
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_basis.h"

namespace zirko {

class TLotgerade : public TLotStrecke {
 public:
  using TLotStrecke::TLotStrecke;
  static bool eintragen(std::unique_ptr<TLotgerade>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TLotgerade>::erste_art);
  }

  // Recomputes (the perpendicular's own recompute), then draws the unbounded line through
  // the point and its foot when defined and visible.
  void zeichnen();
};

}  // namespace zirko
