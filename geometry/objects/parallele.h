#pragma once
// TParallele: the unbounded line parallel to a named line object, through a named point,
// or, with `fester_abstand`, at the distance `abstand` from the line (the point is then not
// used). Other objects use it as a line through its two stored points; points can be bound
// to it. Created hidden; the tool switches it visible.
//
// Kind code 24, letter "p", `parallelen_liste`.
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"

namespace zirko {

class TParallele
    : public punkt_linie_gerade<TParallele, &einstellungen_zustand::parallelen_vorgaben> {
 public:
  using punkt_linie_gerade::punkt_linie_gerade;

  // Green; hidden until the tool switches it visible. The start name is "n00" although
  // the letter is "p": the tool gives the real name.
  static constexpr art_vorgaben vorgaben{.name = "n00", .farbe = 0x008000, .sichtbar = false};

  // Looks the line up (and, unless `fester_abstand`, the point) and recomputes the two
  // defining points, direction, slope, intercept and equation; in the normal mode also
  // `abstand`, signed by the side of the point. Then re-places the points bound to it. A
  // missing or unusable parent leaves everything as it was, undefined.
  void berechnen();

  // --- Setters with an effect ---
  void setze_abstand(double wert);  // then recomputes

  // --- Plain setters ---
  void setze_fester_abstand(bool an) { fester_abstand_ = an; }  // no recompute

  double abstand() const { return abstand_; }
  bool fester_abstand() const { return fester_abstand_; }

  // Stored as read, without the recompute.
  void setze_abstand_gelesen(double v, szenen_schluessel) { abstand_ = v; }

 protected:
  // `x1`, `y1` the point, or the point at `abstand` from the parent's midpoint; `x2`,
  // `y2` one unit from the first point in the parent's direction; `steigung` and
  // `richtung` those of the parent line.
  //
  // Distance from the parent line: positive on the left of its direction A -> B, negative
  // on the right, 0 on the line.
  double abstand_ = 1.0;
  bool fester_abstand_ = false;
};

// Found by name with the shared `suche::gespeicherte_linie` (objekt_suche.h), as its table
// row says.

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_parallelenname() {
  return neuer_name(objektart_angaben<TParallele>::nummer);
}

}  // namespace zirko
