#pragma once
// The unbounded straight kinds built from a point and a line object (the perpendicular,
// the parallel): what every one of them has alike. A kind derives from
// `punkt_linie_gerade<K, &einstellungen_zustand::<its record>>` and writes only what is
// its own: its `vorgaben`, its computation (`berechnen`), its fields with their setters,
// and its finder. Registration under its first code, the constructor from the names of
// its point and line, the line's setter, the drawing and the start from its settings
// record come from here, written once.
//
// Plain CRTP: nothing virtual; K's `berechnen` is called directly.
#include <memory>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

template <class K, TLinienVorgaben einstellungen_zustand::*satz>
class punkt_linie_gerade : public punkt_linie_basis {
 public:
  static bool eintragen(std::unique_ptr<K>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<K>::erste_art);
  }
  // A new object as tools and dialogs start it (through `neues_objekt`): placeholder
  // parents and the look of the kind's settings record.
  static std::unique_ptr<K> neu_nach_vorgaben() {
    return mit_linienattributen(std::make_unique<K>("P00", "s00"), einstellungen().*satz);
  }

  punkt_linie_gerade(std::string_view punkt, std::string_view linie)
      : punkt_linie_basis(K::vorgaben, punkt, linie) {}

  // Recomputes, then draws the unbounded line through the two stored points when defined
  // and visible.
  void zeichnen() {
    static_cast<K&>(*this).berechnen();
    if (!definiert_ || !sichtbar_) return;
    gerade_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
  }

  // --- Setters with an effect ---
  void setze_linie(std::string_view name) {  // then recomputes
    linie_ = text_kuerzen(name, name_laenge);
    static_cast<K&>(*this).berechnen();
  }
};

}  // namespace zirko
