#include "geometry/objects/kreis.h"

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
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
  gebundene_punkte_nachfuehren(name_);
}

void TKreis::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  kreis_zeichnen(aussehen_, x1_, y1_, radius_);
}

}  // namespace zirko
