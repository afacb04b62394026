#pragma once
// TLotgerade: the perpendicular of TLotStrecke drawn as an unbounded line.
//
// Kind code 18, letter "o", `lotgeraden_liste`.
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TLotgerade : public TLotStrecke {
 public:
  using TLotStrecke::TLotStrecke;
  static bool eintragen(std::unique_ptr<TLotgerade>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TLotgerade>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TLotgerade> neu_nach_vorgaben();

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
