#pragma once
// TWinkelhalbierende1: the bisector of the angle between two named line objects, drawn as
// a ray from their intersection (the vertex). `nebenwinkel` turns it by pi/2 to the
// adjacent angle, `richtungsumkehr` by pi. `schnittart` is 10 x k1 + k2 of the parents'
// line classes. TWinkelhalbierende2 (winkelhalbierende2.h) draws the same as a line.
//
// It reuses the fields of TStrecke: `x1`, `y1` the vertex, `x2`, `y2` one unit along the
// bisector, `neigung` the bisector's direction angle in [0, 2 pi) (not an inclination).
// `punkt1`, `punkt2` ("P00"), `laenge` and `feste_laenge` are not used.
//
// Kind code 20, letter "v", `winkelhalbierende1_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/strecke.h"

namespace zirko {

class TWinkelhalbierende1 : public TStrahl {
 public:
  TWinkelhalbierende1(std::string_view linie1, std::string_view linie2)
      : TStrahl("P00", "P00"),
        linie1_(text_kuerzen(linie1, name_laenge)),
        linie2_(text_kuerzen(linie2, name_laenge)) {
    aussehen_.farbe = 0xFF0000;  // blue
    name_ = "w00";
    aussehen_.beschriftung = "w00";
  }

  static bool eintragen(std::unique_ptr<TWinkelhalbierende1>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TWinkelhalbierende1>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TWinkelhalbierende1> neu_nach_vorgaben();

  // Resolves both parent lines, puts the vertex at their intersection and the second point
  // one unit along the bisector; undefined when a parent is not usable or the lines are
  // parallel (geometry kept), or when the vertex lies more than 0.02 off a bounded parent
  // (geometry updated). Then re-places the points bound to it, unless a parent failed.
  void berechnen();
  // Recomputes, then draws the ray from the vertex when defined and visible.
  void zeichnen();

  void setze_linie1(std::string_view name) { linie1_ = text_kuerzen(name, name_laenge); }
  void setze_linie2(std::string_view name) { linie2_ = text_kuerzen(name, name_laenge); }
  void setze_schnittart(std::int32_t v) { schnittart_ = v; }
  void schalte_richtungsumkehr() { richtungsumkehr_ = !richtungsumkehr_; }
  void schalte_nebenwinkel() { nebenwinkel_ = !nebenwinkel_; }

  const std::string& linie1() const { return linie1_; }
  const std::string& linie2() const { return linie2_; }
  std::int32_t schnittart() const { return schnittart_; }
  bool richtungsumkehr() const { return richtungsumkehr_; }
  bool nebenwinkel() const { return nebenwinkel_; }

  // Stored as read.
  void setze_richtungsumkehr_gelesen(bool an, szenen_schluessel) { richtungsumkehr_ = an; }
  void setze_nebenwinkel_gelesen(bool an, szenen_schluessel) { nebenwinkel_ = an; }

 protected:
  std::string linie1_;
  std::string linie2_;
  bool richtungsumkehr_ = false;  // turned by pi
  bool nebenwinkel_ = false;      // turned by pi/2
  std::int32_t schnittart_ = 0;
};

// The stored two points of the first usable bisector of that name; four zeros and false
// when there is none.
bool winkelhalbierende1_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_winkelhalbierende1name() {
  return neuer_name(objektart_angaben<TWinkelhalbierende1>::nummer);
}

}  // namespace zirko
