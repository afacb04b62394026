/*
 * Computes the angle bisector shared by the ray and line variants. berechnen intersects the two
 * resolved parents and halves the angle between their directions. It then applies the quarter and
 * half turns and fills the inherited two-point fields, slope, intercept and equation. The two
 * zeichnen methods differ only in drawing a ray or an unbounded line.
 */
#include <numbers>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/schnitt_regeln.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {

using ld = long double;
constexpr ld pi = std::numbers::pi_v<long double>;
constexpr ld zwei_pi = 2 * pi;
// The vertex may lie this far (world units) off a bounded parent.
constexpr double bereich_toleranz = 0.02;

// Brings an angle back into [0, 2 pi) by at most one whole turn; for example, 2 pi + 0.1 becomes
// 0.1.
ld normiert(ld w) {
  if (w >= zwei_pi) w -= zwei_pi;
  if (w < 0) w += zwei_pi;
  return w;
}

}  // namespace

void TWinkelhalbierende1::berechnen() {
  const linie_fund l1 = linie_aufloesen(linie1_);
  const linie_fund l2 = linie_aufloesen(linie2_);
  if (!l1.gefunden || !l2.gefunden) {
    definiert_ = false;
    return;
  }
  double sx = 0, sy = 0;
  if (!geradenschnittpunkt(l1.ax, l1.ay, l1.bx, l1.by, l2.ax, l2.ay, l2.bx, l2.by, sx, sy)) {
    definiert_ = false;
    return;
  }
  definiert_ = true;
  x1_ = sx;
  y1_ = sy;
  const ld a2 = richtungswinkel(l2.ax, l2.ay, l2.bx, l2.by);
  ld a1 = richtungswinkel(l1.ax, l1.ay, l1.bx, l1.by);
  // This puts a1 at or below a2, so the midpoint lies on the sweep of rising angle from a1 to a2.
  // For example, with a1 = 7 pi/4 and a2 = pi/4, a1 becomes -pi/4 and the bisector is 0, not pi.
  if (a1 > a2) a1 -= zwei_pi;
  ld w = normiert(a1 + (a2 - a1) / 2);
  // The turns are applied in this order, so with both flags set a bisector at 0 ends at 3 pi/2.
  if (nebenwinkel_) w = normiert(w + pi / 2);
  if (richtungsumkehr_) w = normiert(w + pi);
  neigung_ = static_cast<double>(w);
  // The second point lies one world unit from the vertex along the bisector; slope, intercept and
  // equation all come from these two points.
  polarpunkt(sx, sy, 1, neigung_, x2_, y2_);
  steigung_ = steigung_berechnen(sx, sy, x2_, y2_);
  gleichung_.setzen(sx, sy, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(sx, sy, x2_, y2_);
  const bereich_linie b1{l1.ax, l1.ay, l1.bx, l1.by};
  const bereich_linie b2{l2.ax, l2.ay, l2.bx, l2.by};
  // Each parent is tested as the segment between its two found points, with the same tolerance,
  // after the geometry is already stored.
  if (!schnittart_erfuellt(schnittart_, b1, bereich_toleranz, b2, bereich_toleranz, sx, sy))
    definiert_ = false;
  // Bound points follow even when the vertex lies off a bounded parent.
  zirko::gebundene_punkte_nachfuehren(name_);
}

void TWinkelhalbierende1::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  strahl_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

void TWinkelhalbierende2::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  gerade_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

bool winkelhalbierende1_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2) {
  return suche::gespeicherte_linie<TWinkelhalbierende1>(name, x1, y1, x2, y2);
}

std::unique_ptr<TWinkelhalbierende1> TWinkelhalbierende1::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TWinkelhalbierende1>("s00", "s00"),
                              einstellungen().winkelhalbierende1_vorgaben);
}

std::unique_ptr<TWinkelhalbierende2> TWinkelhalbierende2::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TWinkelhalbierende2>("s00", "s00"),
                              einstellungen().winkelhalbierende2_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TWinkelhalbierende1);
ZIRKO_OBJEKTART_TEILE(TWinkelhalbierende2);

}  // namespace zirko
