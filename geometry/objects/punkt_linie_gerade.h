#pragma once
// The kinds built from a point and a line object (the perpendicular segment and line, the
// perpendicular, the parallel, the ray and the line at an angle): what every one of them
// has alike, written once. A kind derives from
// `punkt_linie_art<K, &einstellungen_zustand::<its record>>`, or, when it is another such
// kind drawn otherwise, from `punkt_linie_art<K, <its record>, <that kind>>`; it writes only
// what is its own: its `vorgaben`, its computation (`berechnen`), its drawing, its fields
// with their setters, and its finder. Registration under its first code, the constructor
// from the names of its point and line, the line's setter and the start from its settings
// record come from here. The unbounded lines among them that draw nothing but the line
// derive from `punkt_linie_gerade`, which adds that drawing.
//
// Plain CRTP: nothing virtual; K's `berechnen` is called directly.
#include <concepts>
#include <memory>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

template <class K, auto satz, class Basis = punkt_linie_basis>
class punkt_linie_art : public Basis {
 public:
  static bool eintragen(std::unique_ptr<K>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<K>::erste_art);
  }
  // A new object as tools and dialogs start it (through `neues_objekt`): placeholder
  // parents and the look of the kind's settings record.
  static std::unique_ptr<K> neu_nach_vorgaben() {
    return mit_linienattributen(std::make_unique<K>("P00", K::linie_platzhalter),
                                einstellungen().*satz);
  }

  punkt_linie_art(std::string_view punkt, std::string_view linie)
    requires std::same_as<Basis, punkt_linie_basis>
      : Basis(K::vorgaben, punkt, linie) {}
  // Drawn otherwise, the other kind's object is the same.
  punkt_linie_art(std::string_view punkt, std::string_view linie)
    requires(!std::same_as<Basis, punkt_linie_basis>)
      : Basis(punkt, linie) {}

  // --- Setters with an effect ---
  void setze_linie(std::string_view name) {  // then recomputes
    this->linie_ = text_kuerzen(name, name_laenge);
    static_cast<K&>(*this).berechnen();
  }
};

// An unbounded line through the two stored points, drawn as nothing but that line.
template <class K, TLinienVorgaben einstellungen_zustand::*satz>
class punkt_linie_gerade : public punkt_linie_art<K, satz> {
 public:
  punkt_linie_gerade(std::string_view punkt, std::string_view linie)
      : punkt_linie_art<K, satz>(punkt, linie) {}

  // Recomputes, then draws the unbounded line through the two stored points when defined
  // and visible.
  void zeichnen() {
    static_cast<K&>(*this).berechnen();
    if (!this->definiert_ || !this->sichtbar_) return;
    gerade_zeichnen(this->aussehen_, this->x1_, this->y1_, this->x2_, this->y2_,
                    this->steigung_, this->achsenabschnitt_);
  }
};

}  // namespace zirko
