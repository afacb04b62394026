/*
 * Computes and draws the perpendicular bisector of two named points. `berechnen` resolves both
 * points with `punkt_aufloesen` and stores their midpoint as the first point. It stores a point
 * one unit along the bisector as the second, derives slope, intercept, direction and equation, and
 * then re-places the bound points. The setters for the second point or for both points recompute
 * immediately.
 */
#include "geometry/objects/mittelsenkrechte.h"

#include <cmath>
#include <numbers>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {
using ld = long double;
constexpr double zwei_pi = 2 * std::numbers::pi;
}  // namespace

void TMittelsenkrechte::berechnen() {
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!punkt_aufloesen(punkt1_, ax, ay) || !punkt_aufloesen(punkt2_, bx, by)) {
    definiert_ = false;
    return;
  }
  definiert_ = true;
  const ld dx = static_cast<ld>(bx) - ax;
  const ld dy = static_cast<ld>(by) - ay;
  x1_ = static_cast<double>((static_cast<ld>(ax) + bx) / 2);
  y1_ = static_cast<double>((static_cast<ld>(ay) + by) / 2);

  // The slope of the segment, read as vertical below |dx| 1e-10 (also for two parents at
  // one place, whose bisector is then horizontal through them).
  const ld m = std::fabs(dx) < 1e-10L ? static_cast<ld>(senkrecht_marke) : dy / dx;
  // A segment whose slope exceeds `senkrecht_schwelle` gives a horizontal bisector through the
  // midpoint: slope 0 and intercept `y1_`.
  if (m > senkrecht_schwelle) {
    steigung_ = 0;
    achsenabschnitt_ = y1_;
  } else if (std::fabs(m) <= 1e-8L) {
    steigung_ = senkrecht_marke;
    achsenabschnitt_ = senkrecht_marke;
  } else {
    // Example: A (0, 0) and B (2, 2) give m = 1, s = -1 and midpoint (1, 1), so the intercept is 1
    // - (-1)(1) = 2.
    const ld s = -1 / m;
    steigung_ = static_cast<double>(s);
    achsenabschnitt_ = static_cast<double>(y1_ - s * x1_);
  }

  // The bisector points to the left of the way from punkt1 to punkt2; lines built on it
  // see this as its direction.
  double c = richtungswinkel(ax, ay, bx, by) + std::numbers::pi / 2;
  // Adding pi/2 can carry the angle past 2 pi, and one subtraction wraps it back.
  if (c >= zwei_pi) c -= zwei_pi;
  polarpunkt(x1_, y1_, 1, c, x2_, y2_);
  // The direction is taken from the two stored points, so it matches what the equation sees.
  richtung_ = richtungswinkel(x1_, y1_, x2_, y2_);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  // Bound points are re-placed only after every stored value is new.
  gebundene_punkte_nachfuehren(name_);
}

void TMittelsenkrechte::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  mittelsenkrechte_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

void TMittelsenkrechte::setze_punkt2(std::string_view name) {
  punkt2_ = text_kuerzen(name, name_laenge);
  berechnen();
}

void TMittelsenkrechte::setze_punkte(std::string_view punkt1, std::string_view punkt2) {
  punkt1_ = text_kuerzen(punkt1, name_laenge);
  punkt2_ = text_kuerzen(punkt2, name_laenge);
  berechnen();
}

bool mittelsenkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double& steigung) {
  const TMittelsenkrechte* m = suche::erster_brauchbarer<TMittelsenkrechte>(name);
  if (!m) {
    suche::nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = m->x1();
  y1 = m->y1();
  x2 = m->x2();
  y2 = m->y2();
  steigung = m->steigung();
  return true;
}

std::unique_ptr<TMittelsenkrechte> TMittelsenkrechte::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TMittelsenkrechte>("P00", "P00"),
                              einstellungen().mittelsenkrechten_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TMittelsenkrechte);

}  // namespace zirko
