#pragma once
// TSchnittpunkt: the intersection of two named line objects or circles, a TPunkt whose
// position is computed from its parents. A line and a circle, or two circles, get two
// intersection points with the same parents, side by side in the list. `schnittart` is
// 10 x k1 + k2 of the parents' line classes (1 segment, 2 ray, 3 line, 4 circle).
//
// Kind code 19, letter "S", `schnittpunkt_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"

namespace zirko {

class TSchnittpunkt : public TPunkt {
 public:
  // A new point that becomes a grey filled medium circle named "S00" with its label shown.
  TSchnittpunkt() : TPunkt(115, 0, 0, 0, false, false, "P00") {
    aussehen_.stil = 114;
    aussehen_.farbe = 0x808080;
    name_ = "S00";
    aussehen_.beschriftung = "S00";
    aussehen_.beschriftung_sichtbar = true;
  }

  static bool eintragen(std::unique_ptr<TSchnittpunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TSchnittpunkt>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TSchnittpunkt> neu_nach_vorgaben();

  // Resolves both parents (lines first, then circles) and computes the position; undefined
  // when a parent is not usable, the lines are parallel (position (0, 0)), there is no
  // common point, or the point lies off a bounded parent. With two solutions the partner
  // next to it in the list gets the second one.
  void berechnen();
  // Recomputes, then draws the point when defined and visible.
  void zeichnen();

  // The name index files intersection points by their first parent.
  void setze_linie1(std::string_view name) {
    linie1_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
  }
  void setze_linie2(std::string_view name) { linie2_ = text_kuerzen(name, name_laenge); }
  void setze_schnittart(std::int32_t v) { schnittart_ = v; }
  const std::string& linie1() const { return linie1_; }
  const std::string& linie2() const { return linie2_; }
  std::int32_t schnittart() const { return schnittart_; }

 protected:
  // Hands the second solution (sx, sy) to the partner: from the first entry with this
  // object's parent names and exactly its position, the entry after it (else the one
  // before it) with the same names in either order. The partner is moved there, shown
  // and defined; codes 41 and 42 then test it against `zweite` (parent 2's points).
  // Returns the partner, or nullptr.
  TSchnittpunkt* zweiten_schnittpunkt_setzen(double sx, double sy, double zweite_x1,
                                             double zweite_y1, double zweite_x2,
                                             double zweite_y2);

  std::string linie1_ = "s0";
  std::string linie2_ = "s0";
  std::int32_t schnittart_ = 11;
};

// The first usable intersection point of that name (objekt_suche.h); it writes every namesake
// it meets.
bool schnittpunkt_suchen(std::string_view name, double& x, double& y);

// The automatic name and first label of a new one (objektnamen.h).
inline void neuer_schnittpunktname(std::string& name, std::string& beschriftung) {
  neuer_name_mit_beschriftung(objektart_angaben<TSchnittpunkt>::nummer, name, beschriftung);
}

}  // namespace zirko
