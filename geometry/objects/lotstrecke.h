#pragma once
// TLotStrecke: the perpendicular from a named point onto a named line object, drawn as the
// segment from the point to its foot. It keeps the name of the foot point the tool makes
// with it; other objects use it as a line through its point and that foot point. Created
// hidden; the tool switches it visible. TLotgerade (lotgerade.h) is the same computation
// drawn as an unbounded line.
//
// Kind code 16, letter "l", `lotstrecken_liste`.
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"

namespace zirko {

class TLotStrecke
    : public punkt_linie_art<TLotStrecke, &einstellungen_zustand::lotstrecken_vorgaben> {
 public:
  using punkt_linie_art::punkt_linie_art;

  // Navy; hidden until the tool switches it visible.
  static constexpr art_vorgaben vorgaben{.name = "l00", .farbe = 0x800000, .sichtbar = false};
  static constexpr const char* linie_platzhalter = "l00";

  // Looks the point and the line up and drops the perpendicular: foot, slope, length,
  // direction, intercept and equation. A missing or unusable parent leaves everything as
  // it was, undefined, and touches no bound point. Otherwise the points bound to it are
  // re-placed, even when the foot lies outside a segment (`basisart` 1) or behind a ray's
  // start (`basisart` 2), which makes it undefined with the computed values kept. Shared
  // by TLotgerade.
  void berechnen();
  // Recomputes, then draws the segment from the point to its foot when defined and
  // visible.
  void zeichnen();

  // --- Plain setters ---
  void setze_fusspunkt(std::string_view name) { fusspunkt_ = text_kuerzen(name, name_laenge); }
  void setze_basisart(std::int32_t v) { basisart_ = v; }  // no recompute

  const std::string& fusspunkt() const { return fusspunkt_; }
  double laenge() const { return laenge_; }
  std::int32_t basisart() const { return basisart_; }

 protected:
  // `x1`, `y1` the point, `x2`, `y2` the foot; `steigung` 1000000 on a horizontal line,
  // 0 on a vertical one; `richtung` from the point to the foot.
  std::string fusspunkt_;  // the foot point made with it
  double laenge_ = 0;
  std::int32_t basisart_ = 1;  // the parent line: 1 segment, 2 ray, otherwise unbounded
};

// The first usable perpendicular segment of that name with its `punkt` and `fusspunkt`
// resolved (`punkt_aufloesen`); four zeros and false when there is none or a point does not
// resolve.
bool lotstrecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_lotstreckenname() {
  return neuer_name(objektart_angaben<TLotStrecke>::nummer);
}

}  // namespace zirko
