#pragma once
// The kinds built from a point and a line object (the perpendicular segment and line, the
// perpendicular, the parallel, the ray and the line at an angle), or from a point and a
// circle: what every one of them has alike, written once. A kind derives from
// `punkt_linie_art<K, &einstellungen_zustand::<its record>>`, a kind whose second parent
// is a circle from `punkt_linie_art<K, <its record>, punkt_kreis_basis>` (its slot is then
// `kreis_`, `kreis()`, `setze_kreis`), or, when it is another such kind drawn otherwise,
// from `punkt_linie_art<K, <its record>, <that kind>>`; it writes only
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
  // Its own slots (`punkt_linie_basis`, `punkt_kreis_basis`), or another kind's object.
  static constexpr bool eigene_plaetze =
      std::same_as<Basis, punkt_linie_basis> || std::same_as<Basis, punkt_kreis_basis>;

 public:
  static bool eintragen(std::unique_ptr<K>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<K>::erste_art);
  }
  // A new object as tools and dialogs start it (through `neues_objekt`): placeholder
  // parents and the look of the kind's settings record.
  static std::unique_ptr<K> neu_nach_vorgaben() {
    return mit_linienattributen(std::make_unique<K>("P00", platzhalter()),
                                einstellungen().*satz);
  }

  punkt_linie_art(std::string_view punkt, std::string_view zweites)
    requires eigene_plaetze
      : Basis(K::vorgaben, punkt, zweites) {}
  // Drawn otherwise, the other kind's object is the same.
  punkt_linie_art(std::string_view punkt, std::string_view zweites)
    requires(!eigene_plaetze)
      : Basis(punkt, zweites) {}

  // --- Setters with an effect ---
  void setze_linie(std::string_view name)  // then recomputes
    requires std::derived_from<Basis, linien_platz>
  {
    this->linie_ = text_kuerzen(name, name_laenge);
    static_cast<K&>(*this).berechnen();
  }
  void setze_kreis(std::string_view name)  // then recomputes
    requires std::derived_from<Basis, kreis_platz>
  {
    this->kreis_ = text_kuerzen(name, name_laenge);
    static_cast<K&>(*this).berechnen();
  }

 private:
  static constexpr const char* platzhalter() {
    if constexpr (std::derived_from<Basis, kreis_platz>)
      return K::kreis_platzhalter;
    else
      return K::linie_platzhalter;
  }
};

// An unbounded line through the two stored points, drawn as nothing but that line.
template <class K, TLinienVorgaben einstellungen_zustand::*satz,
          class Basis = punkt_linie_basis>
class punkt_linie_gerade : public punkt_linie_art<K, satz, Basis> {
 public:
  punkt_linie_gerade(std::string_view punkt, std::string_view zweites)
      : punkt_linie_art<K, satz, Basis>(punkt, zweites) {}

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
