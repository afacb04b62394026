#pragma once
// TLotgerade: the perpendicular of TLotStrecke drawn as an unbounded line.
//
// Kind code 18, letter "o", `lotgeraden_liste`.
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"

namespace zirko {

class TLotgerade : public punkt_linie_art<TLotgerade, &einstellungen_zustand::lotgeraden_vorgaben,
                                          TLotStrecke> {
 public:
  using punkt_linie_art::punkt_linie_art;

  // Recomputes (the perpendicular's own recompute), then draws the unbounded line through
  // the point and its foot when defined and visible.
  void zeichnen();
};

// The first usable perpendicular line of that name, as `lotstrecke_suchen`.
bool lotgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_lotgeradenname() {
  return neuer_name(objektart_angaben<TLotgerade>::nummer);
}

}  // namespace zirko
