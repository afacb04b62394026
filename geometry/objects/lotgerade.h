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

// Found by name as the perpendicular segment is, with the shared `suche::lot_durch_punkte`
// (objekt_suche.h), as its table row says.

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_lotgeradenname() {
  return neuer_name(objektart_angaben<TLotgerade>::nummer);
}

}  // namespace zirko
