#include "geometry/objects/parallele.h"

#include <numbers>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"

namespace zirko {
namespace {

using ld = long double;
constexpr double pi = std::numbers::pi;
constexpr double zwei_pi = 2 * pi;

double reduziert(double w) { return w >= zwei_pi ? w - zwei_pi : w; }

}  // namespace

void TParallele::berechnen() {
  // The fixed distance needs no point.
  const punkt_und_linie eltern = punkt_und_linie_aufloesen(punkt_, linie_, fester_abstand_);
  definiert_ = eltern.gefunden;
  if (!definiert_) return;
  const double px = eltern.px, py = eltern.py;
  const linie_fund& l = eltern.l;
  richtung_ = richtungswinkel(l.ax, l.ay, l.bx, l.by);
  if (fester_abstand_) {
    const double mx = static_cast<double>((static_cast<ld>(l.ax) + l.bx) / 2);
    const double my = static_cast<double>((static_cast<ld>(l.ay) + l.by) / 2);
    // Positive distances lie to the left of the parent's direction, negative ones to the
    // right. polarpunkt takes only the size of a distance off the axes, so the side goes
    // into the direction instead.
    double w = reduziert(richtung_ + pi / 2);
    double r = abstand_;
    if (r < 0) {
      w = reduziert(w + pi);
      r = -r;
    }
    polarpunkt(mx, my, r, w, x1_, y1_);
    polarpunkt(x1_, y1_, 1, richtung_, x2_, y2_);
  } else {
    x1_ = px;
    y1_ = py;
    polarpunkt(px, py, 1, richtung_, x2_, y2_);
    double fx = px, fy = py, lotsteigung = 0;
    fusspunkt_berechnen(px, py, l.ax, l.ay, l.bx, l.by, fx, fy, lotsteigung);
    const double d = punktabstand(fx, fy, px, py);
    // The side of the point as the sign, the same rule the fixed mode places by, so that
    // switching to the fixed mode keeps the parallel where it is.
    const ld kreuz = (static_cast<ld>(l.bx) - l.ax) * (static_cast<ld>(py) - l.ay) -
                     (static_cast<ld>(l.by) - l.ay) * (static_cast<ld>(px) - l.ax);
    abstand_ = kreuz > 0 ? d : kreuz < 0 ? -d : 0;
  }
  steigung_ = steigung_berechnen(l.ax, l.ay, l.bx, l.by);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  gebundene_punkte_nachfuehren(name_);
}

void TParallele::setze_abstand(double wert) {
  abstand_ = wert;
  berechnen();
}

ZIRKO_OBJEKTART_TEILE(TParallele);

}  // namespace zirko
