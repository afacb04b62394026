#pragma once
// TLotgerade: the perpendicular of TLotStrecke drawn as an unbounded line. Same fields and
// computation; its own list, kind code and drawing.
//
// Kind code 18, letter "o", `lotgeraden_liste`.
#include <cstdint>
#include <memory>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/lotstrecke.h"

namespace zirko {

class TLotgerade : public TLotStrecke, public eintragbar<TLotgerade> {
 public:
  using TLotStrecke::TLotStrecke;

  using eintragbar<TLotgerade>::eintragen;

  // Recomputes (the perpendicular's own recompute), then draws the unbounded line through
  // the point and its foot when defined and visible.
  void zeichnen();

 protected:
  std::int32_t feld_ungenutzt_ = 0;  // kept with the class; nothing reads it
};

}  // namespace zirko
