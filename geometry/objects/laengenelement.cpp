/*
 * Places and measures the length display: berechnen looks up both named points, stores them,
 * measures their distance and puts the frame at a foot point on the segment offset to its left.
 * laengenmarke_verschieben goes the other way, deriving anteil and abstand from a moved frame with
 * the points stored by the last berechnen, so that must have run first. Both finish in
 * marken_anschliessen.
 */
#include "geometry/objects/laengenelement.h"

#include <cmath>
#include <numbers>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_anzeigen.h"

namespace zirko {

namespace {

// A coordinate difference is never 0: within 1e-6 of it, it becomes +-1e-6 (the sign of
// the difference, 0 counting as positive).
double differenz_geschuetzt(double d) {
  // Example: 0 becomes 1e-6 and -5e-7 becomes -1e-6, so a later division by dx or dy never divides
  // by zero.
  if (d >= -1e-6 && d < 0) return -1e-6;
  if (d >= 0 && d <= 1e-6) return 1e-6;
  return d;
}

}  // namespace

bool TLaengenelement::namen_brauchbar() const {
  return !punkt1_.empty() && !punkt2_.empty() && punkt1_ != punkt2_;
}

void TLaengenelement::berechnen() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!namen_brauchbar() || !punkt_nach_kennbuchstabe(punkt1_, x1, y1) ||
      !punkt_nach_kennbuchstabe(punkt2_, x2, y2)) {
    // The stored points, position and length keep their previous values.
    definiert_ = false;
    return;
  }
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const double dx = differenz_geschuetzt(x2 - x1);
  const double dy = differenz_geschuetzt(y2 - y1);
  // Both differences are guarded, so coincident points give about 1.41e-6, not 0.
  laenge_ = std::sqrt(dx * dx + dy * dy);

  const double fx = x1 + anteil_ * dx;
  const double fy = y1 + anteil_ * dy;
  // The frame lies on the left of the direction from the first to the second point.
  double d = richtungswinkel(x1, y1, x2, y2) + std::numbers::pi / 2;
  // Adding a quarter turn can pass 2π, so one turn is taken off again.
  if (d >= 2 * std::numbers::pi) d -= 2 * std::numbers::pi;
  double cx = fx, cy = fy;
  polarpunkt(fx, fy, abstand_, d, cx, cy);
  // The stored position is the frame's corner: the centre shifted by the radius, which is in
  // pixels and is converted to world units here.
  x_ = cx - welt_dx(0, rahmenradius_);
  y_ = cy + welt_dy(0, rahmenradius_);
  marken_anschliessen();
  definiert_ = true;
}

void TLaengenelement::marken_anschliessen() {
  lage1_ = lage_bestimmen(x_, y_, x1_, y1_);
  marke_ausrichten(lage1_, rahmenradius_, x_, y_, anschluss1_x_, anschluss1_y_);
  lage2_ = lage_bestimmen(x_, y_, x2_, y2_);
  marke_ausrichten(lage2_, rahmenradius_, x_, y_, anschluss2_x_, anschluss2_y_);
}

void TLaengenelement::laengenmarke_verschieben() {
  if (!namen_brauchbar()) {
    definiert_ = false;
    return;
  }
  // Recovers the frame's centre from its corner, undoing the shift made in berechnen.
  const double cx = x_ + welt_dx(0, rahmenradius_);
  const double cy = y_ - welt_dy(0, rahmenradius_);
  const double dx = differenz_geschuetzt(x2_ - x1_);
  const double dy = differenz_geschuetzt(y2_ - y1_);
  double fx = 0, fy = 0, steigung = 0;
  fusspunkt_berechnen(cx, cy, x1_, y1_, x2_, y2_, fx, fy, steigung);
  // Example: dx 4 and a foot 1 along x from the first point give anteil 0.25. When the points are
  // almost vertical, y is used instead.
  anteil_ = std::fabs(dx) > 1e-5 ? (fx - x1_) / dx : (fy - y1_) / dy;
  abstand_ = punktabstand(cx, cy, fx, fy);
  marken_anschliessen();
}

void TLaengenelement::verschieben(double x, double y) {
  objekt_wird_geaendert(*this);
  x_ = x;
  y_ = y;
  laengenmarke_verschieben();
}

void TLaengenelement::zeichnen() {
  if (!definiert_ || !sichtbar_) return;
  laengenanzeige_zeichnen(aussehen_, rahmen_, rahmenradius_, x_, y_, x1_, y1_, x2_, y2_,
                          anschluss1_x_, anschluss1_y_, anschluss2_x_, anschluss2_y_, laenge_);
}

void TLaengenelement::setze_punkt2(std::string_view name) {
  punkt2_ = text_kuerzen(name, name_laenge);
  berechnen();
}

std::unique_ptr<TLaengenelement> TLaengenelement::neu_nach_vorgaben() {
  return mit_anzeigeattributen(std::make_unique<TLaengenelement>(),
                               einstellungen().laengenanzeige_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TLaengenelement);

}  // namespace zirko
