#pragma once
// TSenkrechte: the unbounded line through a named point at right angles to a named line
// object. No foot point, no range test. Other objects use it as a line through its two
// stored points; points can be bound to it. Created hidden; the tool switches it visible.
//
// Kind code 23, letter "n", `senkrechten_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TSenkrechte : public punkt_linie_basis {
 public:
  static bool eintragen(std::unique_ptr<TSenkrechte>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TSenkrechte>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TSenkrechte> neu_nach_vorgaben();
  TSenkrechte(std::string_view punkt, std::string_view linie)
      : punkt_linie_basis(vorgaben, punkt, linie) {}

  // Teal; hidden until the tool switches it visible.
  static constexpr art_vorgaben vorgaben{.name = "n00", .farbe = 0x808000, .sichtbar = false};

  // Looks the point and the line up and recomputes the second point one unit along the
  // perpendicular, slope, direction, intercept and equation; then re-places the points
  // bound to it. A missing or unusable parent leaves everything as it was, undefined.
  void berechnen();
  // Recomputes, then draws the unbounded line when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_linie(std::string_view name);  // then recomputes

  // `x1`, `y1` are the point, `x2`, `y2` one unit from it along the perpendicular.
};

// The stored two points of the first usable perpendicular of that name; four zeros and
// false when there is none.
bool senkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_senkrechtenname() {
  return neuer_name(objektart_angaben<TSenkrechte>::nummer);
}

}  // namespace zirko
