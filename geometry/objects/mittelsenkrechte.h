#pragma once
// TMittelsenkrechte: the perpendicular bisector of two named points, the unbounded line
// through their midpoint at right angles to the segment between them. It keeps the name
// of the midpoint the tool makes with it. Other objects use it as a line through its two
// stored points; points can be bound to it. Created hidden; the tool switches it visible.
//
// Kind code 14, letter "m", `mittelsenkrechten_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TMittelsenkrechte : public geraden_basis {
 public:
  TMittelsenkrechte(std::string_view punkt1, std::string_view punkt2)
      : geraden_basis(vorgaben),
        punkt1_(text_kuerzen(punkt1, name_laenge)),
        punkt2_(text_kuerzen(punkt2, name_laenge)) {}
  static bool eintragen(std::unique_ptr<TMittelsenkrechte>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TMittelsenkrechte>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TMittelsenkrechte> neu_nach_vorgaben();

  // Navy; hidden until the tool switches it visible.
  static constexpr art_vorgaben vorgaben{.name = "m00", .farbe = 0x800000, .sichtbar = false};


  // Looks both points up and recomputes the midpoint, the second point one unit along the
  // bisector, slope, intercept, direction and equation; then re-places the points bound
  // to it. A missing or unusable point leaves everything as it was, undefined.
  void berechnen();
  // Recomputes, then draws the unbounded line when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_punkt2(std::string_view name);                              // then recomputes
  void setze_punkte(std::string_view punkt1, std::string_view punkt2);  // then recomputes

  // --- Plain setters ---
  void setze_punkt1(std::string_view name) {  // no recompute
    punkt1_ = text_kuerzen(name, name_laenge);
  }
  void setze_mittelpunkt(std::string_view name) { mittelpunkt_ = text_kuerzen(name, name_laenge); }

  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  const std::string& mittelpunkt() const { return mittelpunkt_; }
  double richtung() const { return richtung_; }

  void setze_richtung_gelesen(double v, szenen_schluessel) { richtung_ = v; }  // stored as read

 protected:
  // `x1`, `y1` the midpoint of the parents, `x2`, `y2` one unit from it along the bisector.
  std::string punkt1_;
  std::string punkt2_;
  std::string mittelpunkt_;  // the midpoint made with it; not used by the computation
  double richtung_ = 0;      // direction angle in [0, 2 pi)
};

// The stored two points and slope of the first usable perpendicular bisector of that name;
// four zeros and false when there is none (`steigung` is then left as it was).
bool mittelsenkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double& steigung);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_mittelsenkrechtenname() {
  return neuer_name(objektart_angaben<TMittelsenkrechte>::nummer);
}

}  // namespace zirko
