/*
 * Holds the pure range and angle rules that the intersection and mirror constructions use. A
 * parent's two points give either a tolerance box or a one-sided x test, and a kind-pair code
 * combines the tests of both parents. Chord angles between a way and a curve's chords select a
 * foot vertex, and directions are folded into one turn. Differences are taken in long double so
 * that large coordinates keep their low digits.
 */
#include "geometry/objects/schnitt_regeln.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/objects/kern.h"

namespace zirko {
namespace {

using ld = long double;
constexpr ld zwei_pi = 2 * std::numbers::pi_v<long double>;
constexpr double grad_je_bogen = 57.29577951308232;

}  // namespace

bool im_segment(const bereich_linie& l, double sx, double sy, double toleranz) {
  // This is how far sx lies beyond the box's half-width from its centre: x1 0, x2 10 and sx 11
  // give |11 - 5| - 5 = 1, which passes only for a tolerance of at least 1.
  const ld dx = std::fabs(sx - (static_cast<ld>(l.x1) + l.x2) / 2) -
                std::fabs(static_cast<ld>(l.x2) - l.x1) / 2;
  const ld dy = std::fabs(sy - (static_cast<ld>(l.y1) + l.y2) / 2) -
                std::fabs(static_cast<ld>(l.y2) - l.y1) / 2;
  return dx <= toleranz && dy <= toleranz;
}

bool auf_strahl(const bereich_linie& l, double sx, double /*sy*/, double toleranz) {
  if (l.x1 < l.x2) return static_cast<ld>(sx) >= static_cast<ld>(l.x1) - toleranz;
  return static_cast<ld>(sx) <= static_cast<ld>(l.x1) + toleranz;
}

bool schnittart_erfuellt(std::int32_t schnittart, const bereich_linie& l1, double toleranz1,
                         const bereich_linie& l2, double toleranz2, double sx, double sy) {
  const auto seg1 = [&] { return im_segment(l1, sx, sy, toleranz1); };
  const auto seg2 = [&] { return im_segment(l2, sx, sy, toleranz2); };
  const auto ray1 = [&] { return auf_strahl(l1, sx, sy, toleranz1); };
  const auto ray2 = [&] { return auf_strahl(l2, sx, sy, toleranz2); };
  switch (schnittart) {
    case 11: return seg1() && seg2();
    case 12: return seg1() && ray2();
    case 13: return seg1();
    case 21: return ray1() && seg2();
    case 22: return ray1() && ray2();
    case 23: return ray1();
    case 31: return seg2();
    case 32: return ray2();
    default: return true;
  }
}

double schnitt_toleranz(const bereich_linie& l) {
  const double d = punktabstand(l.x1, l.y1, l.x2, l.y2);
  // An infinite or NaN length gives a zero tolerance, so the tolerance itself is never infinite or
  // NaN.
  return std::isfinite(d) ? 1e-9 * d : 0;
}

double sehnenwinkel(double qx, double qy, double px, double py, double nx, double ny) {
  ld a = richtungswinkel(qx, qy, px, py);
  const ld b = richtungswinkel(px, py, nx, ny);
  // Moving a below b keeps c nonnegative: a at 350 and b at 10 degrees become a at -10, so c is 20
  // degrees.
  if (a > b) a -= zwei_pi;
  ld c = b - a;
  if (c >= zwei_pi) c -= zwei_pi;
  if (c < 0) c += zwei_pi;
  return static_cast<double>(c * grad_je_bogen);
}

std::int32_t fussecke_waehlen(double qx, double qy, const TKurvenpunkte& punkte,
                              const TKurvengueltig& gueltig, std::int32_t anzahl) {
  // winkel(k) reads vertex k + 1, so both loops stop at n - 1.
  const std::int32_t n = std::min(anzahl, kurvenpunkte_max);
  const auto winkel = [&](std::int32_t k) {
    const TKurvenpunkt& p = punkte.nr(k);
    const TKurvenpunkt& q = punkte.nr(k + 1);
    return sehnenwinkel(qx, qy, p.x, p.y, q.x, q.y);
  };
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (!gueltig.nr(i)) continue;
    const double ci = winkel(i);
    if (!(std::fabs(ci - 90) <= 2 || std::fabs(ci - 270) <= 2)) continue;
    std::int32_t f = i;
    // Each later vertex is compared with vertex i, not with the best so far, so the last
    // better one wins.
    for (std::int32_t k = i + 1; k <= i + 5 && k <= n - 1; ++k) {
      const double ck = winkel(k);
      if (std::fabs(ck - 90) < std::fabs(ci - 90) || std::fabs(ck - 270) < std::fabs(ci - 270))
        f = k;
    }
    return f;
  }
  return 0;
}

double richtung_reduzieren(double r) {
  if (!std::isfinite(r)) return 0;
  ld w = std::fmod(static_cast<ld>(r), zwei_pi);
  if (w < 0) w += zwei_pi;
  const double d = static_cast<double>(w);
  // Adding 2 pi to a tiny negative remainder can round to exactly 2 pi in double.
  return d >= static_cast<double>(zwei_pi) ? 0 : d;
}

}  // namespace zirko
