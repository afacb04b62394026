/*
 * Resolves a circle's centre and, unless the radius is fixed, its point on the circle, then
 * derives the radius and draws it. Drawing always recomputes first, so the circle follows its
 * points' current positions. Lookups by name return the first usable circle, either as raw values
 * or as a carrier.
 */
#include "geometry/objects/kreis.h"

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

void TKreis::berechnen() {
  double mx = 0, my = 0;
  if (!punkt_aufloesen(punkt1_, mx, my)) {
    definiert_ = false;
    return;
  }
  x1_ = mx;
  y1_ = my;
  // With a fixed radius, `x2_` and `y2_` are left untouched, so they keep their last stored
  // position.
  if (!fester_radius_) {
    double px = 0, py = 0;
    if (!punkt_aufloesen(punkt2_, px, py)) {
      definiert_ = false;
      return;
    }
    x2_ = px;
    y2_ = py;
  }
  definiert_ = true;
  // With a fixed radius the last measured or typed one stays: switching to the fixed mode
  // keeps the circle's size.
  if (!fester_radius_) radius_ = punktabstand(x1_, y1_, x2_, y2_);
  // Runs only after `definiert_` is set and the radius is current, so bound points are placed on
  // the new circle.
  gebundene_punkte_nachfuehren(name_);
}

void TKreis::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  kreis_zeichnen(aussehen_, x1_, y1_, radius_);
}

bool kreis_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                  double& radius, bool& fester_radius) {
  const TKreis* k = suche::erster_brauchbarer<TKreis>(name);
  if (!k) {
    // On a miss every output is zeroed, so callers never read stale values.
    suche::nullen(x1, y1, x2, y2);
    radius = 0;
    fester_radius = false;
    return false;
  }
  x1 = k->x1();
  y1 = k->y1();
  x2 = k->x2();
  y2 = k->y2();
  radius = k->radius();
  fester_radius = k->fester_radius();
  return true;
}

std::int32_t kreis_als_traeger(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2, double& radius) {
  // The carrier row has no slot for the mode, so it is dropped here.
  bool fester_radius = false;  // not passed on
  return kreis_suchen(name, x1, y1, x2, y2, radius, fester_radius) ? objektart_kreis : -1;
}

std::unique_ptr<TKreis> TKreis::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TKreis>("P00", "P00"),
                              einstellungen().kreis_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TKreis);

}  // namespace zirko
