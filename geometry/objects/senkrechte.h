#pragma once
// TSenkrechte: the unbounded line through a named point at right angles to a named line
// object. No foot point, no range test. Other objects use it as a line through its two
// stored points; points can be bound to it. Created hidden; the tool switches it visible.
//
// Kind code 23, letter "n", `senkrechten_liste`.
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"

namespace zirko {

class TSenkrechte
    : public punkt_linie_gerade<TSenkrechte, &einstellungen_zustand::senkrechten_vorgaben> {
 public:
  using punkt_linie_gerade::punkt_linie_gerade;

  // Teal; hidden until the tool switches it visible.
  static constexpr art_vorgaben vorgaben{.name = "n00", .farbe = 0x808000, .sichtbar = false};

  // Looks the point and the line up and recomputes the second point one unit along the
  // perpendicular, slope, direction, intercept and equation; then re-places the points
  // bound to it. A missing or unusable parent leaves everything as it was, undefined.
  void berechnen();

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
