#pragma once
// TWinkelstrahl: the ray from a named point at the angle `winkel` (radians, counter-
// clockwise) to the direction of a named line object; `richtungsumkehr` measures from the
// reversed direction. Drawn with a small arc and the angle. It looks each parent up only
// in the list its first letter names. TWinkelgerade (winkelgerade.h) draws the same as a
// line. Created hidden; the tool switches it visible.
//
// Kind code 33, letter "e", `winkelstrahl_liste`.
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt_linie_gerade.h"

namespace zirko {

class TWinkelstrahl
    : public punkt_linie_art<TWinkelstrahl, &einstellungen_zustand::winkelstrahl_vorgaben> {
 public:
  TWinkelstrahl(std::string_view punkt, std::string_view linie)
      : punkt_linie_art(punkt, linie), winkel_(einstellungen().winkelstrahl_winkel) {
    x2_ = 1;
    y2_ = 1;
  }

  // Green; hidden until the tool switches it visible.
  static constexpr art_vorgaben vorgaben{.name = "e00", .farbe = 0x008000, .sichtbar = false};

  // Looks the point and the line up, each only in the list its first letter names, and
  // computes the start, the point one unit along the ray, the direction (reduced fully into
  // [0, 2 pi), `winkel` kept as typed), slope, intercept and equation; undefined with
  // everything kept when a parent is not usable. Then re-places the points bound to it.
  void berechnen();
  // Recomputes, then draws the ray with its angle arc when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_winkel(double wert);  // radians; then recomputes

  void setze_richtungsumkehr(bool an) { richtungsumkehr_ = an; }
  void setze_merker(bool an) { merker_ = an; }
  // With the angle arc, which the other line kinds do not have.
  void setze_attribute(std::int32_t stil, std::int32_t breite, farbwert farbe,
                       bool beschriftung_sichtbar, bool winkel_sichtbar) {
    zweipunkt_basis::setze_attribute(stil, breite, farbe, beschriftung_sichtbar);
    winkel_sichtbar_ = winkel_sichtbar;
  }
  void setze_winkel_sichtbar(bool an) { winkel_sichtbar_ = an; }

  // `merker`, `linienmitte_x` and `linienmitte_y` have no public getters.
  double winkel() const { return winkel_; }
  bool richtungsumkehr() const { return richtungsumkehr_; }
  bool winkel_sichtbar() const { return winkel_sichtbar_; }

  // Stored as read, without the recompute.
  void setze_winkel_gelesen(double v, szenen_schluessel) { winkel_ = v; }
  bool merker(szenen_schluessel) const { return merker_; }

 protected:
  // `x1`, `y1` the start point, `x2`, `y2` one unit from it in the ray's direction.
  double linienmitte_x_ = 1;  // midpoint of the reference line's two points (angle arc)
  double linienmitte_y_ = 0;
  double winkel_ = 0;
  bool richtungsumkehr_ = false;
  bool merker_ = false;  // kept with the object and its record; changes nothing
  bool winkel_sichtbar_ = false;  // arc and angle text
};

// The stored two points of the first usable ray at an angle of that name; four zeros and
// false when there is none.
bool winkelstrahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_winkelstrahlname() {
  return neuer_name(objektart_angaben<TWinkelstrahl>::nummer);
}

}  // namespace zirko
