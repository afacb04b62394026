#include "geometry/objects/kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/kern/schnelle_funktionen.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"

namespace zirko {

namespace {

using ld = long double;

constexpr ld pi = std::numbers::pi_v<long double>;
constexpr ld halb_pi = pi / 2;
constexpr ld zwei_pi = 2 * pi;
constexpr ld drei_halbe_pi = 3 * pi / 2;

ld quadrat(ld v) { return v * v; }

// Six decimals, then tidied: 0.5 stays "0.5", 2.0000001 becomes "2".
std::string zahl(ld v) { return zahltext_grob(fix(v, 1, 6)); }

}  // namespace

double steigung_berechnen(double x1, double y1, double x2, double y2) {
  const ld dx = static_cast<ld>(x1) - x2;
  if (std::fabs(dx) < 1e-10L) return senkrecht_marke;
  return static_cast<double>((static_cast<ld>(y1) - y2) / dx);
}

double achsenabschnitt_berechnen(double x1, double y1, double x2, double y2) {
  const ld dx = static_cast<ld>(x2) - x1;
  if (std::fabs(dx) < 1e-10L) return senkrecht_marke;
  const ld m = (static_cast<ld>(y2) - y1) / dx;
  if (std::fabs(m) <= 1e-8L) return y1;
  return static_cast<double>(y1 - m * x1);
}

std::string geradengleichung(double x1, double y1, double x2, double y2) {
  const ld dx = static_cast<ld>(x2) - x1;
  const ld m = std::fabs(dx) < 1e-10L ? static_cast<ld>(senkrecht_marke)
                                      : (static_cast<ld>(y2) - y1) / dx;
  if (m > senkrecht_schwelle) return "x=" + zahl(x1);
  if (std::fabs(m) <= 1e-8L) return "y=" + zahl(y1);
  const std::string steigung = zahl(m);
  const ld b = y1 - m * x1;
  if (b < 0) return "y=" + steigung + "*x-" + zahl(-b);
  if (b > 0) return "y=" + steigung + "*x+" + zahl(b);
  return "y=" + steigung + "*x";
}

double richtungswinkel(double x1, double y1, double x2, double y2) {
  const ld dx = static_cast<ld>(x2) - x1;
  const ld dy = static_cast<ld>(y2) - y1;
  const bool dx_null = std::fabs(dx) <= 1e-6L;
  const bool dy_null = std::fabs(dy) <= 1e-6L;
  if (dx > 0 && dy_null) return 0;
  if (dx_null && dy > 0) return static_cast<double>(halb_pi);
  if (dx < 0 && dy_null) return static_cast<double>(pi);
  if (dx_null && dy < 0) return static_cast<double>(drei_halbe_pi);
  // Past the rows above both differences are non-zero, unless both are exactly zero
  // (or NaN): two identical points have no direction and get 0.
  if (dx == 0 || dy == 0 || std::isnan(dx) || std::isnan(dy)) return 0;
  // The x87's own arctangent: the very instruction glibc's atanl runs, without the call
  // (the recompute sweep asks for it for every line).
  const ld t = std::fabs(arctan_schnell(dy / dx));
  if (dx > 0 && dy > 0) return static_cast<double>(t);
  if (dx < 0 && dy > 0) return static_cast<double>(pi - t);
  if (dx < 0 && dy < 0) return static_cast<double>(pi + t);
  return static_cast<double>(zwei_pi - t);
}

double arctan_begrenzt(double m) {
  // The NaN test stands for the floating-point fault of the evaluation.
  if (std::isnan(m) || m > senkrecht_schwelle) return static_cast<double>(halb_pi);
  return static_cast<double>(arctan_schnell(static_cast<ld>(m)));
}

double punktabstand(double x1, double y1, double x2, double y2) {
  return static_cast<double>(
      std::sqrt(quadrat(static_cast<ld>(x1) - x2) + quadrat(static_cast<ld>(y1) - y2)));
}

double winkeldifferenz(double a, double b) {
  ld bb = b;
  if (b > a) bb -= zwei_pi;
  return static_cast<double>(a - bb);
}

void polarpunkt(double x0, double y0, double r, double w, double& x, double& y) {
  const ld W = w;
  const ld R = r;
  auto nahe = [W](ld ziel) { return std::fabs(W - ziel) <= 1e-5L; };
  if (nahe(0) || nahe(zwei_pi)) {
    x = static_cast<double>(x0 + R);
    y = y0;
  } else if (nahe(halb_pi)) {
    x = x0;
    y = static_cast<double>(y0 + R);
  } else if (nahe(pi)) {
    x = static_cast<double>(x0 - R);
    y = y0;
  } else if (nahe(drei_halbe_pi)) {
    x = x0;
    y = static_cast<double>(y0 - R);
  } else if (W > 0 && W < zwei_pi) {
    // The quadrant fixes the signs; the offsets count as absolute values.
    const ld dx = std::fabs(R * std::cos(W));
    const ld dy = std::fabs(R * std::sin(W));
    if (W < halb_pi) {
      x = static_cast<double>(x0 + dx);
      y = static_cast<double>(y0 + dy);
    } else if (W < pi) {
      x = static_cast<double>(x0 - dx);
      y = static_cast<double>(y0 + dy);
    } else if (W < drei_halbe_pi) {
      x = static_cast<double>(x0 - dx);
      y = static_cast<double>(y0 - dy);
    } else {
      x = static_cast<double>(x0 + dx);
      y = static_cast<double>(y0 - dy);
    }
  }
  // Any other w (outside [-1e-5, 2 pi + 1e-5], or NaN): nothing is written.
}

bool geradenschnittpunkt(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double& x, double& y) {
  const ld dxa = static_cast<ld>(x2) - x1;
  const ld dxb = static_cast<ld>(x4) - x3;
  if (std::fabs(dxa) <= 1e-6L) {
    if (std::fabs(dxb) <= 1e-6L) {
      x = 0;
      y = 0;
      return false;
    }
    const ld mb = (static_cast<ld>(y4) - y3) / dxb;
    x = x1;
    y = static_cast<double>((static_cast<ld>(x1) - x3) * mb + y3);
    return true;
  }
  const ld ma = (static_cast<ld>(y2) - y1) / dxa;
  if (std::fabs(dxb) <= 1e-6L) {
    x = x3;
    y = static_cast<double>((static_cast<ld>(x3) - x1) * ma + y1);
    return true;
  }
  const ld mb = (static_cast<ld>(y4) - y3) / dxb;
  const ld d = ma - mb;
  if (std::fabs(d) < 1e-6L) {
    x = 0;
    y = 0;
    return false;
  }
  const ld sx = (ma * x1 - mb * x3 + y3 - y1) / d;
  x = static_cast<double>(sx);
  y = static_cast<double>((sx - x1) * ma + y1);
  return true;
}

void fusspunkt_berechnen(double px, double py, double x1, double y1, double x2, double y2,
                         double& x, double& y, double& steigung) {
  const ld a = static_cast<ld>(x2) - x1;
  const ld b = static_cast<ld>(y2) - y1;
  const bool a_null = std::fabs(a) <= 1e-6L;
  const bool b_null = std::fabs(b) <= 1e-6L;
  if (b_null && !a_null) {
    x = px;
    y = y1;
    steigung = 1000000;  // the perpendicular of a horizontal line is vertical
  } else if (a_null && !b_null) {
    x = x1;
    y = py;
    steigung = 0;
  } else if (!a_null && !b_null) {
    const ld m = -a / b;
    const ld ml = b / a;
    const ld fx = (m * px - ml * x1 + y1 - py) / (m - ml);
    x = static_cast<double>(fx);
    y = static_cast<double>((fx - px) * m + py);
    steigung = static_cast<double>(m);
  } else {
    // P1 and P2 coincide (or a difference is NaN): the foot is P1 and the line has no
    // direction, so the slope output is 0.
    x = x1;
    y = y1;
    steigung = 0;
  }
}

int schnitt_gerade_kreis(double x1, double y1, double x2, double y2, double mx, double my,
                         double kx, double ky, double r, bool mit_radius, double& s1x,
                         double& s1y, double& s2x, double& s2y) {
  const ld R = mit_radius ? static_cast<ld>(r)
                          : std::sqrt(quadrat(static_cast<ld>(kx) - mx) +
                                      quadrat(static_cast<ld>(ky) - my));
  const ld phi = richtungswinkel(x1, y1, x2, y2);

  if (std::fabs(static_cast<ld>(x2) - x1) < 1e-6L) {
    // Vertical line x = x1.
    const ld d = R * R - quadrat(static_cast<ld>(x1) - mx);
    if (d < 0) return -1;
    const ld w = std::sqrt(d);
    s1x = x1;
    s1y = static_cast<double>(my + w);
    s2x = x1;
    s2y = static_cast<double>(my - w);
    if (std::fabs(phi - drei_halbe_pi) <= 1e-6L) std::swap(s1y, s2y);
    return 2;
  }

  const ld m = (static_cast<ld>(y2) - y1) / (static_cast<ld>(x2) - x1);
  const ld a = m * m + 1;
  const ld h = static_cast<ld>(y1) - my;
  const ld p = (-2 * static_cast<ld>(mx) - 2 * m * m * x1 + 2 * m * h) / a;
  const ld q = (quadrat(mx) - 2 * m * x1 * h + m * m * quadrat(x1) + h * h - R * R) / a;
  const ld D = (p * p - 4 * q) / 4;
  if (std::fabs(D) <= 1e-6L) {
    const ld sx = -p / 2;
    s1x = static_cast<double>(sx);
    s1y = static_cast<double>((sx - x1) * m + y1);
    return 1;
  }
  if (D < 0) return -1;
  const ld w = std::sqrt(D);
  const ld xa = w - p / 2;
  const ld xb = -w - p / 2;
  s1x = static_cast<double>(xa);
  s1y = static_cast<double>((xa - x1) * m + y1);
  s2x = static_cast<double>(xb);
  s2y = static_cast<double>((xb - x1) * m + y1);
  // S1 is the intersection further along P1 -> P2.
  if (phi > halb_pi && phi < drei_halbe_pi) {
    std::swap(s1x, s2x);
    std::swap(s1y, s2y);
  }
  return 2;
}

int schnitt_gerade_kreis_radius(double x1, double y1, double x2, double y2, double mx,
                                double my, double r, double& s1x, double& s1y, double& s2x,
                                double& s2y) {
  return schnitt_gerade_kreis(x1, y1, x2, y2, mx, my, 0, 0, r, true, s1x, s1y, s2x, s2y);
}

bool auf_beiden_kreisen(double x, double y, double a1, double b1, double r1, double a2,
                        double b2, double r2) {
  const ld d1 = quadrat(r1) - quadrat(static_cast<ld>(x) - a1) - quadrat(static_cast<ld>(y) - b1);
  if (!(std::fabs(d1) <= 1e-6L)) return false;
  const ld d2 = quadrat(r2) - quadrat(static_cast<ld>(x) - a2) - quadrat(static_cast<ld>(y) - b2);
  return std::fabs(d2) <= 1e-6L;
}

int schnitt_kreis_kreis(double a1, double b1, double p1x, double p1y, double r1,
                        bool mit_radius1, double a2, double b2, double p2x, double p2y,
                        double r2, bool mit_radius2, double& s1x, double& s1y, double& s2x,
                        double& s2y) {
  const double R1 = mit_radius1 ? r1 : punktabstand(a1, b1, p1x, p1y);
  const double R2 = mit_radius2 ? r2 : punktabstand(a2, b2, p2x, p2y);

  // x of the intersections solves A x^2 + V x + G = 0 (y eliminated between the two
  // circle equations); each y then comes from the second circle.
  const ld dx = static_cast<ld>(a2) - a1;
  const ld dy = static_cast<ld>(b2) - b1;
  const ld k = quadrat(R1) - quadrat(R2) - dy * dy;
  const ld e = k + quadrat(a2) - quadrat(a1);
  const ld A = 4 * (dx * dx + dy * dy);
  const ld V = -8 * dy * dy * a2 - 4 * dx * e;
  const ld G = 4 * dy * dy * (quadrat(a2) - quadrat(R2)) + e * e;

  // A root term just below zero is rounding noise of a touching pair (two circles whose
  // data are not exactly representable): it counts as zero, so tangents are found.
  const ld rauschen = 1e-12L * std::max(quadrat(R1), quadrat(R2));
  auto wurzelterm = [&](ld x) {
    const ld M = quadrat(R2) - quadrat(x - a2);
    return (M < 0 && M >= -rauschen) ? ld{0} : M;
  };
  auto auf_beiden = [&](ld x, ld y) {
    return auf_beiden_kreisen(static_cast<double>(x), static_cast<double>(y), a1, b1, R1, a2,
                              b2, R2);
  };

  ld x_einzeln = 0;
  if (std::fabs(A) <= 1e-6L) {
    // The centres coincide.
    if (std::fabs(V) <= 1e-6L) return 0;
    x_einzeln = -G / V;
  } else {
    const ld delta = V * V - 4 * A * G;
    if (std::fabs(delta) <= 1e-6L) {
      x_einzeln = -V / (2 * A);
    } else if (delta < -1e-6L) {
      return -1;
    } else if (!(delta > 0)) {
      return 0;  // NaN: nothing to find
    } else {
      const ld w = std::sqrt(delta);
      const ld xa = (w - V) / (2 * A);
      const ld xb = (-w - V) / (2 * A);
      const ld Ma = wurzelterm(xa);
      const ld Mb = wurzelterm(xb);
      if (Ma < 0 || Mb < 0) return 0;
      const ld wa = std::sqrt(Ma);
      const ld wb = std::sqrt(Mb);
      const std::array<std::pair<ld, ld>, 8> kandidaten = {{
          {xa, b2 + wa}, {xa, b2 - wa}, {xa, b2 + wb}, {xa, b2 - wb},
          {xb, b2 + wa}, {xb, b2 - wa}, {xb, b2 + wb}, {xb, b2 - wb},
      }};
      std::size_t erster = kandidaten.size();
      for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        if (auf_beiden(kandidaten[i].first, kandidaten[i].second)) {
          erster = i;
          break;
        }
      }
      if (erster == kandidaten.size()) return 0;
      const ld sy = kandidaten[erster].second;
      s1x = static_cast<double>(kandidaten[erster].first);
      s1y = static_cast<double>(sy);
      if (std::fabs(Ma - Mb) <= 1e-6L) {
        // Equal root terms: xb mirrors xa in the second centre's x, and the second
        // intersection is taken at the height of the first. When the two points are
        // mirrored through the second centre instead, that height lies off the first
        // circle; the other root of xb is the intersection then.
        ld y2 = sy;
        const ld gespiegelt = sy >= b2 ? b2 - wb : b2 + wb;
        const auto auf_erstem = [&](ld y) {
          const ld d = quadrat(R1) - quadrat(xb - a1) - quadrat(y - b1);
          return std::fabs(d) <= 1e-6L;
        };
        if (!auf_erstem(y2) && auf_erstem(gespiegelt)) y2 = gespiegelt;
        s2x = static_cast<double>(xb);
        s2y = static_cast<double>(y2);
        return 2;
      }
      for (std::size_t i = erster + 1; i < kandidaten.size(); ++i) {
        if (auf_beiden(kandidaten[i].first, kandidaten[i].second)) {
          s2x = static_cast<double>(kandidaten[i].first);
          s2y = static_cast<double>(kandidaten[i].second);
          return 2;
        }
      }
      return 1;
    }
  }

  // One x value.
  const ld M = wurzelterm(x_einzeln);
  if (!(M >= 0)) return 0;
  const ld w = std::sqrt(M);
  const ld oben = b2 + w;
  const ld unten = b2 - w;
  if (auf_beiden(x_einzeln, oben)) {
    s1x = static_cast<double>(x_einzeln);
    s1y = static_cast<double>(oben);
    if (auf_beiden(x_einzeln, unten)) {
      s2x = static_cast<double>(x_einzeln);
      s2y = static_cast<double>(unten);
      return 2;
    }
    return 1;
  }
  if (auf_beiden(x_einzeln, unten)) {
    s1x = static_cast<double>(x_einzeln);
    s1y = static_cast<double>(unten);
    return 1;
  }
  return 0;
}

}  // namespace zirko
