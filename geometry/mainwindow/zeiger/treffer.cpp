/*
 * Shared parts of the hit tests: the cursor a hit asks for depends on whether a tool that is on
 * takes that kind of object, and that cursor is kept in one file-level slot that the move handler
 * resets and reads. Paint-box positions become bitmap positions, which are widened to 64 bits and
 * clamped. The nearness rules compare, in double, bitmap-pixel distances against fixed margins.
 */
#include "geometry/mainwindow/zeiger/treffer.h"

#include <algorithm>
#include <cmath>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {

namespace {

// The margins are in bitmap pixels, not paint-box pixels.
constexpr double punkt_abstand = 32;
constexpr double box_zugabe = 10;
// An axis that does not cross the circle gets this distance, so it never wins the minimum.
constexpr double kein_abstand = 1000000;

std::int32_t zeiger_speicher = -1;

}  // namespace

namespace treffer {

std::int32_t zeiger_wenn(bool nehmbar) { return nehmbar ? zeiger_nehmbar : zeiger_nicht_nehmbar; }

bool nimmt_linien() {
  return schritte::werkzeug_nimmt(schritte::nimmt_linie) || einstellungen().binden_modus;
}

std::int32_t punkt_zeiger() { return zeiger_wenn(schritte::werkzeug_nimmt(schritte::nimmt_punkt)); }
std::int32_t linien_zeiger() { return zeiger_wenn(nimmt_linien()); }
std::int32_t linien_oder_senkrechte_zeiger() {
  return zeiger_wenn(nimmt_linien() || schritte::werkzeug_nimmt(schritte::nimmt_linie_durch_punkt));
}
std::int32_t zieh_zeiger() { return zeiger_ziehbar; }

}  // namespace treffer

std::int32_t& treffer_zeiger() { return zeiger_speicher; }

std::int32_t treffer_a(std::int32_t x) {
  // The product is formed in 64 bits and clamped, so a large scroll offset saturates instead of
  // wrapping.
  const std::int64_t v = std::int64_t{ueberabtastung} * (std::int64_t{x} + ansicht().scroll_x);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

std::int32_t treffer_b(std::int32_t y) {
  const ansicht_zustand& an = ansicht();
  const std::int64_t v =
      std::int64_t{ueberabtastung} * (std::int64_t{y} + an.bild_hoehe - an.scroll_y);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

bool schritte::werkzeug_nimmt(unsigned was) {
  einstellungen_zustand& e = einstellungen();
  for (const werkzeugzeile& w : werkzeugzeilen())
    if ((w.nimmt & was) != 0 && w.flag(e)) return true;
  return false;
}

std::int32_t unter_maus(std::size_t listennummer, std::int32_t x, std::int32_t y) {
  return schritte::zeigerart_von(listennummer).unter_maus(x, y);
}

// --- Rules ---------------------------------------------------------------------------------

bool punkt_nahe(double a, double b, double c, double d) {
  return std::hypot(a - c, b - d) <= punkt_abstand;
}

bool linie_nahe(double a, double b, double g, double h, double l, double m) {
  double dx = l - g, dy = m - h;
  // Zero differences are nudged so neither division below divides by zero; a vertical line is then
  // caught by the horizontal distance.
  if (dx == 0) dx = 1e-6;
  if (dy == 0) dy = 1e-6;
  // For the line (0,0)-(100,100) and the pointer (50,80), this is |50+0-80| = 30, within 32, so it
  // counts as a hit.
  const double senkrecht = std::fabs((a - g) * dy / dx + h - b);
  const double waagrecht = std::fabs((b - h) * dx / dy + g - a);
  return senkrecht <= punkt_abstand || waagrecht <= punkt_abstand;
}

bool in_streckenbox(double a, double b, double g, double h, double l, double m) {
  // This is the overshoot past half the box width; for ends at x 0 and 100 and a = 105,
  // |105-50|-50 = 5, within 10.
  return std::fabs(a - (g + l) / 2) - std::fabs(l - g) / 2 <= box_zugabe &&
         std::fabs(b - (h + m) / 2) - std::fabs(m - h) / 2 <= box_zugabe;
}

// When g == l, only a <= g counts.
bool auf_strahlseite(double a, double g, double l) { return g < l ? a >= g : a <= g; }

bool kreis_nahe(double a, double b, double cx, double cy, double r) {
  double oben = kein_abstand, unten = kein_abstand, rechts = kein_abstand, links = kein_abstand;
  // e >= 0 when the pointer's column meets the circle; the check then compares the upper and lower
  // crossings.
  const double e = r * r - (a - cx) * (a - cx);
  if (e >= 0) {
    oben = std::fabs(cy + std::sqrt(e) - b);
    unten = std::fabs(cy - std::sqrt(e) - b);
  }
  const double f = r * r - (b - cy) * (b - cy);
  if (f >= 0) {
    rechts = std::fabs(cx + std::sqrt(f) - a);
    links = std::fabs(cx - std::sqrt(f) - a);
  }
  return std::min({oben, unten, rechts, links}) <= punkt_abstand;
}

bool in_box(double a, double b, double x, double y, double w, double h) {
  const double p = bild_x(x), q = bild_y(y);
  return p <= a && a <= p + w && q <= b && b <= q + h;
}

}  // namespace zirko
