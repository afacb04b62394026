#pragma once
// TWinkelhalbierende2: the angle bisector of TWinkelhalbierende1 drawn as an unbounded
// line.
//
// Kind code 21, letter "w", `winkelhalbierende2_liste`.
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/winkelhalbierende1.h"

namespace zirko {

class TWinkelhalbierende2 : public TWinkelhalbierende1 {
 public:
  using TWinkelhalbierende1::TWinkelhalbierende1;
  static bool eintragen(std::unique_ptr<TWinkelhalbierende2>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TWinkelhalbierende2>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TWinkelhalbierende2> neu_nach_vorgaben();

  // Recomputes (TWinkelhalbierende1::berechnen), then draws the unbounded line when
  // defined and visible.
  void zeichnen();
};

// Found by name with the shared `suche::gespeicherte_linie` (objekt_suche.h), as its table
// row says.

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_winkelhalbierende2name() {
  return neuer_name(objektart_angaben<TWinkelhalbierende2>::nummer);
}

}  // namespace zirko
