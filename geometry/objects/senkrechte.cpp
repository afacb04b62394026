#include "geometry/objects/senkrechte.h"

#include <numbers>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"

namespace zirko {
namespace {
using ld = long double;
constexpr double zwei_pi = 2 * std::numbers::pi;
}  // namespace

void TSenkrechte::berechnen() {
  const punkt_und_linie eltern = punkt_und_linie_aufloesen(punkt_, linie_);
  definiert_ = eltern.gefunden;
  if (!definiert_) return;
  const double px = eltern.px, py = eltern.py;
  const linie_fund& l = eltern.l;
  const ld dx = static_cast<ld>(l.bx) - l.ax;
  ld dy = static_cast<ld>(l.by) - l.ay;
  // dy is kept away from 0, so the slope of a perpendicular to a horizontal line is large
  // but finite (-2000000 for dx 2), never the vertical marker. The drawing finds it
  // vertical from its two points, which share their x exactly (see below).
  if (dy >= -1e-6L && dy < 0)
    dy = -1e-6L;
  else if (dy >= 0 && dy <= 1e-6L)
    dy = 1e-6L;
  steigung_ = static_cast<double>(-dx / dy);
  x1_ = px;
  y1_ = py;
  // Turned left of the parent's way A -> B. polarpunkt puts a direction on an axis exactly
  // on that axis, which gives the vertical perpendicular x2 == x1.
  double w = richtungswinkel(l.ax, l.ay, l.bx, l.by) + std::numbers::pi / 2;
  if (w >= zwei_pi) w -= zwei_pi;
  polarpunkt(x1_, y1_, 1, w, x2_, y2_);
  richtung_ = richtungswinkel(x1_, y1_, x2_, y2_);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  gebundene_punkte_nachfuehren(name_);
}

bool senkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::gespeicherte_linie<TSenkrechte>(name, x1, y1, x2, y2);
}

ZIRKO_OBJEKTART_TEILE(TSenkrechte);

}  // namespace zirko
