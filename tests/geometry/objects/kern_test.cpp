// The geometry kernel: marker values, tolerances, intersection counts and the order of
// the intersection points.
#include "geometry/objects/kern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "common/kern/schnelle_funktionen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// --- Slope, intercept, equation -------------------------------------------------------

TEST(Kern, SteigungUndAchsenabschnitt) {
  EXPECT_EQ(steigung_berechnen(0, 0, 1e-11, 5), 1e25);  // |dx| < 1e-10: vertical
  EXPECT_EQ(steigung_berechnen(0, 0, 2, 1), 0.5);
  EXPECT_EQ(steigung_berechnen(0, 0, 1e-9, 5), 5e9);   // just above the tolerance
  EXPECT_EQ(achsenabschnitt_berechnen(1, 3, 4, 3), 3);  // horizontal: y1
  EXPECT_EQ(achsenabschnitt_berechnen(0, 1, 2, 2), 1);
  EXPECT_EQ(achsenabschnitt_berechnen(2, 0, 2, 7), 1e25);
  EXPECT_EQ(achsenabschnitt_berechnen(1, 1, 3, 5), -1);
}

TEST(Kern, Geradengleichung) {
  struct fall {
    double x1, y1, x2, y2;
    const char* text;
  };
  const fall faelle[] = {
      {0, 1, 2, 0, "y=-0.5*x+1"},
      {2, 1, 2, 5, "x=2"},
      {1, 3, 4, 3, "y=3"},
      {0, -1, 1, 1, "y=2*x-1"},
      {0, 0, 1, 2, "y=2*x"},           // b exactly 0
      {0, 0.25, 3, 1.25, "y=0.333333*x+0.25"},  // six decimals, then tidied
      {-1.5, 0, -1.5, 1, "x=-1.5"},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(geradengleichung(f.x1, f.y1, f.x2, f.y2), f.text) << f.text;
}

// --- Angles and distances -------------------------------------------------------------

TEST(Kern, Richtungswinkel) {
  struct fall {
    double x1, y1, x2, y2, winkel;
  };
  const fall faelle[] = {
      {0, 0, 1, 1, pi / 4},
      {0, 0, -1, 1, 3 * pi / 4},
      {0, 0, -1, -1, 5 * pi / 4},
      {0, 0, 1, -1, 7 * pi / 4},
      {0, 0, 0, -2, 3 * pi / 2},
      {0, 0, 0, 2, pi / 2},
      {0, 0, 5, 1e-7, 0},        // |dy| <= 1e-6 snaps to the axis
      {0, 0, -5, 1e-7, pi},
      {0, 0, 1e-7, -3, 3 * pi / 2},
      {1, 1, 1, 1, 0},           // identical points have no direction: 0
  };
  for (const fall& f : faelle)
    EXPECT_NEAR(richtungswinkel(f.x1, f.y1, f.x2, f.y2), f.winkel, 1e-15)
        << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
  EXPECT_EQ(richtungswinkel(0, 0, nan, 1), 0);
}

TEST(Kern, ArctanBegrenztUndWinkeldifferenz) {
  EXPECT_DOUBLE_EQ(arctan_begrenzt(1e25), pi / 2);
  EXPECT_DOUBLE_EQ(arctan_begrenzt(2e20), pi / 2);
  EXPECT_DOUBLE_EQ(arctan_begrenzt(nan), pi / 2);  // the "fault" case
  EXPECT_DOUBLE_EQ(arctan_begrenzt(1), pi / 4);
  EXPECT_DOUBLE_EQ(arctan_begrenzt(-1), -pi / 4);
  EXPECT_DOUBLE_EQ(punktabstand(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(winkeldifferenz(1.0, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(winkeldifferenz(0.5, 1.0), 2 * pi - 0.5);  // counter-clockwise from b
  EXPECT_DOUBLE_EQ(winkeldifferenz(2, 2), 0);
}

// Directions and angles come from the x87's arctangent, not glibc's: the saved scenes and
// pictures depend on every bit, so the two must agree exactly (any finite quotient, the
// infinities, zero and the subnormals glibc handles).
TEST(Kern, ArctanGleichGlibc) {
  const double werte[] = {1,     -1,     0.5,    1e-300, -3e-310, 1e300, 7.25e12,
                          -2e-7, 0.3333, 1e19,   -1e21,  0.0,     -0.0,  1e-12};
  for (double dy : werte) {
    for (double dx : {1.0, -3.0, 0.7, 1e-5, 1e200}) {
      const long double q = static_cast<long double>(dy) / dx;
      const long double a = std::atan(q), b = arctan_schnell(q);
      EXPECT_EQ(std::memcmp(&a, &b, 10), 0) << dy << "/" << dx;
    }
  }
  for (long double q : {static_cast<long double>(INFINITY), -static_cast<long double>(INFINITY),
                        1e-4940L, -1e-4940L, 1e4000L}) {
    const long double a = std::atan(q), b = arctan_schnell(q);
    EXPECT_EQ(std::memcmp(&a, &b, 10), 0) << static_cast<double>(q);
  }
}

TEST(Kern, Polarpunkt) {
  struct fall {
    double r, w, x, y;
  };
  const double s = std::sqrt(2.0);
  const fall faelle[] = {
      {2, pi / 2 + 1e-6, 0, 2},  // within 1e-5 of pi/2: the exact axis point
      {2, -5e-6, 2, 0},
      {2, 2 * pi + 5e-6, 2, 0},
      {2, pi, -2, 0},
      {2, 3 * pi / 2, 0, -2},
      {2, pi / 4, s, s},
      {2, 3 * pi / 4, -s, s},
      {2, 5 * pi / 4, -s, -s},
      {2, 7 * pi / 4, s, -s},
      {-2, 3 * pi / 4, -s, s},  // quadrant rows take the offsets as absolute values
      {-2, 0, -2, 0},           // the axis rows do not
  };
  for (const fall& f : faelle) {
    double x = 99, y = 99;
    polarpunkt(0, 0, f.r, f.w, x, y);
    EXPECT_NEAR(x, f.x, 1e-15) << f.r << " " << f.w;
    EXPECT_NEAR(y, f.y, 1e-15) << f.r << " " << f.w;
  }
  // Outside [-1e-5, 2 pi + 1e-5] nothing is written.
  for (const double w : {-2e-5, 2 * pi + 2e-5, 7.0, nan}) {
    double x = 99, y = 98;
    polarpunkt(0, 0, 2, w, x, y);
    EXPECT_EQ(x, 99) << w;
    EXPECT_EQ(y, 98) << w;
  }
}

// --- Line intersections and feet -------------------------------------------------------

TEST(Kern, Geradenschnittpunkt) {
  double x = 7, y = 7;
  EXPECT_TRUE(geradenschnittpunkt(0, 0, 1, 1, 0, 2, 1, 1, x, y));  // y = x, y = -x + 2
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_FALSE(geradenschnittpunkt(0, 0, 1, 1, 0, 1, 1, 2, x, y));  // parallel
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  x = y = 7;
  EXPECT_FALSE(geradenschnittpunkt(1, 0, 1, 1, 3, 0, 3, 5, x, y));  // two verticals
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(geradenschnittpunkt(1, 0, 1, 5, 0, 0, 2, 2, x, y));  // first vertical
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_TRUE(geradenschnittpunkt(0, 1, 2, 3, 3, -4, 3, 9, x, y));  // second vertical
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
}

TEST(Kern, Fusspunkt) {
  struct fall {
    double px, py, x1, y1, x2, y2, fx, fy, m;
  };
  const fall faelle[] = {
      {3, 4, 0, 0, 1, 0, 3, 0, 1000000},  // horizontal line: vertical perpendicular
      {3, 4, 1, 0, 1, 1, 1, 4, 0},        // vertical line
      {0, 2, 0, 0, 1, 1, 1, 1, -1},       // y = x
      {3, 4, 1, 1, 1, 1, 1, 1, 0},        // coincident line points: foot P1, slope 0
  };
  for (const fall& f : faelle) {
    double x = 9, y = 9, m = 9;
    fusspunkt_berechnen(f.px, f.py, f.x1, f.y1, f.x2, f.y2, x, y, m);
    EXPECT_NEAR(x, f.fx, 1e-15);
    EXPECT_NEAR(y, f.fy, 1e-15);
    EXPECT_EQ(m, f.m);
  }
}

// --- Line and circle -------------------------------------------------------------------

TEST(Kern, SchnittGeradeKreis) {
  double s1x = 9, s1y = 9, s2x = 9, s2y = 9;
  EXPECT_EQ(schnitt_gerade_kreis_radius(0, 0, 1, 0, 0, 0, 2, s1x, s1y, s2x, s2y), 2);
  EXPECT_DOUBLE_EQ(s1x, 2);
  EXPECT_DOUBLE_EQ(s1y, 0);
  EXPECT_DOUBLE_EQ(s2x, -2);
  EXPECT_DOUBLE_EQ(s2y, 0);
  // S1 is the point further along the direction.
  EXPECT_EQ(schnitt_gerade_kreis_radius(0, 0, -1, 0, 0, 0, 2, s1x, s1y, s2x, s2y), 2);
  EXPECT_DOUBLE_EQ(s1x, -2);
  EXPECT_DOUBLE_EQ(s2x, 2);

  // Tangent y = 2: one point, S2 untouched.
  s2x = 9, s2y = 9;
  EXPECT_EQ(schnitt_gerade_kreis_radius(0, 2, 1, 2, 0, 0, 2, s1x, s1y, s2x, s2y), 1);
  EXPECT_NEAR(s1x, 0, 1e-12);
  EXPECT_DOUBLE_EQ(s1y, 2);
  EXPECT_EQ(s2x, 9);
  EXPECT_EQ(s2y, 9);
  // A miss is -1, never 0.
  EXPECT_EQ(schnitt_gerade_kreis_radius(0, 3, 1, 3, 0, 0, 2, s1x, s1y, s2x, s2y), -1);
  EXPECT_EQ(schnitt_gerade_kreis_radius(3, 0, 3, 1, 0, 0, 2, s1x, s1y, s2x, s2y), -1);

  // Vertical lines: upwards S1 on top, downwards at the bottom.
  EXPECT_EQ(schnitt_gerade_kreis_radius(1, 0, 1, 1, 0, 0, 2, s1x, s1y, s2x, s2y), 2);
  EXPECT_DOUBLE_EQ(s1y, std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(s2y, -std::sqrt(3.0));
  EXPECT_EQ(schnitt_gerade_kreis_radius(1, 0, 1, -1, 0, 0, 2, s1x, s1y, s2x, s2y), 2);
  EXPECT_DOUBLE_EQ(s1y, -std::sqrt(3.0));

  // Radius from a point on the circle; the centre-to-position call picks the circle point
  // towards the position.
  EXPECT_EQ(schnitt_gerade_kreis(1, 1, 4, 5, 1, 1, 1, 3, 0, false, s1x, s1y, s2x, s2y), 2);
  EXPECT_NEAR(s1x, 1 + 2 * 0.6, 1e-12);
  EXPECT_NEAR(s1y, 1 + 2 * 0.8, 1e-12);
  EXPECT_NEAR(s2x, 1 - 2 * 0.6, 1e-12);
  EXPECT_NEAR(s2y, 1 - 2 * 0.8, 1e-12);
}

// --- Circle and circle ------------------------------------------------------------------

struct kreise {
  double a1, b1, r1, a2, b2, r2;
};

int schneiden(const kreise& k, double& s1x, double& s1y, double& s2x, double& s2y) {
  return schnitt_kreis_kreis(k.a1, k.b1, 0, 0, k.r1, true, k.a2, k.b2, 0, 0, k.r2, true, s1x,
                             s1y, s2x, s2y);
}

TEST(Kern, SchnittKreisKreisAnzahlen) {
  double s1x = 9, s1y = 9, s2x = 9, s2y = 9;
  // Single x (centres on a horizontal): S1 with the larger y.
  EXPECT_EQ(schneiden({0, 0, 5, 8, 0, 5}, s1x, s1y, s2x, s2y), 2);
  EXPECT_DOUBLE_EQ(s1x, 4);
  EXPECT_DOUBLE_EQ(s1y, 3);
  EXPECT_DOUBLE_EQ(s2x, 4);
  EXPECT_DOUBLE_EQ(s2y, -3);

  struct fall {
    kreise k;
    int anzahl;
    const char* warum;
  };
  const fall faelle[] = {
      {{0, 0, 1, 0, 0, 1}, 0, "identical circles"},
      {{0, 0, 1, 0, 0, 2}, 0, "concentric circles"},
      {{0, 0, 1, 5, 5, 1}, -1, "apart on a diagonal: no real root"},
      {{0, 0, 1, 5, 0, 1}, 0, "apart on a horizontal: single x, negative root term"},
  };
  for (const fall& f : faelle) {
    s1x = s1y = s2x = s2y = 9;
    EXPECT_EQ(schneiden(f.k, s1x, s1y, s2x, s2y), f.anzahl) << f.warum;
    EXPECT_EQ(s1x, 9) << f.warum;  // outputs untouched
    EXPECT_EQ(s2y, 9) << f.warum;
  }

  // Radii given by points on the circles.
  EXPECT_EQ(schnitt_kreis_kreis(0, 0, 3, 4, 0, false, 8, 0, 8, 5, 0, false, s1x, s1y, s2x, s2y),
            2);
  EXPECT_DOUBLE_EQ(s1x, 4);
  EXPECT_DOUBLE_EQ(s1y, 3);
}

// Every point returned lies on both circles: generic crossings, the equal-root-term
// shortcut in its intended use, and the pair whose crossings are mirrored through the
// second centre, where the shortcut's height would be off the first circle.
TEST(Kern, SchnittKreisKreisPunkteLiegenAufBeiden) {
  struct fall {
    kreise k;
    const char* warum;
  };
  const fall faelle[] = {
      {{0, 0, 2, 2, 1, 2}, "generic tilted pair"},
      {{-1.3, 0.4, 1.7, 0.9, -0.8, 2.1}, "non-round data"},
      {{0, 0, 5, 0, 8, 5}, "centres on a vertical: shortcut keeps the height"},
      {{-1, 1, std::sqrt(3.0), 0, 0, 1}, "crossings mirrored through the second centre"},
      {{2, -2, std::sqrt(17.0), 0, 0, 3}, "the same shape, other radii"},
  };
  for (const fall& f : faelle) {
    double s1x = 9, s1y = 9, s2x = 9, s2y = 9;
    ASSERT_EQ(schneiden(f.k, s1x, s1y, s2x, s2y), 2) << f.warum;
    for (const auto& [x, y] : {std::pair{s1x, s1y}, std::pair{s2x, s2y}}) {
      EXPECT_NEAR(punktabstand(x, y, f.k.a1, f.k.b1), f.k.r1, 1e-9) << f.warum;
      EXPECT_NEAR(punktabstand(x, y, f.k.a2, f.k.b2), f.k.r2, 1e-9) << f.warum;
    }
    EXPECT_GT(punktabstand(s1x, s1y, s2x, s2y), 0.1) << f.warum;
  }
}

// Touching circles whose data are not exactly representable: the root term comes out a
// hair below zero and must still count as zero.
TEST(Kern, SchnittKreisKreisBeruehrung) {
  struct fall {
    kreise k;
    double tx, ty;  // touching point
  };
  const double w2 = std::sqrt(2.0);
  const fall faelle[] = {
      {{0.1, 0.3, 0.7, 1.5, 0.3, 0.7}, 0.8, 0.3},
      {{0.1, 0.3, 0.6, 1.1, 1.3, w2 - 0.6}, 0.1 + 0.6 / w2, 0.3 + 0.6 / w2},
      {{-0.35, 0.7, 0.45, 0.85, -0.2, 1.05}, 0.01, 0.43},
      {{0.2, 0.1, 1.3, 0.5, 0.5, 0.8}, 0.98, 1.14},  // touching from inside
      {{0.3, 0.7, 0.9, 0.3, 2.1, 0.5}, 0.3, 1.6},    // centres on a vertical
  };
  for (const fall& f : faelle) {
    double s1x = 9, s1y = 9, s2x = 9, s2y = 9;
    const int n = schneiden(f.k, s1x, s1y, s2x, s2y);
    ASSERT_GE(n, 1) << f.tx << "," << f.ty;
    EXPECT_NEAR(s1x, f.tx, 1e-6);
    EXPECT_NEAR(s1y, f.ty, 1e-6);
    if (n == 2) {
      EXPECT_NEAR(s2x, f.tx, 1e-6);
      EXPECT_NEAR(s2y, f.ty, 1e-6);
    }
  }
}

TEST(Kern, AufBeidenKreisen) {
  EXPECT_TRUE(auf_beiden_kreisen(4, 3, 0, 0, 5, 8, 0, 5));
  EXPECT_TRUE(auf_beiden_kreisen(4, 3 + 1e-8, 0, 0, 5, 8, 0, 5));  // absolute 1e-6 on squares
  EXPECT_FALSE(auf_beiden_kreisen(4, 3.001, 0, 0, 5, 8, 0, 5));
  EXPECT_FALSE(auf_beiden_kreisen(4, 3, 0, 0, 5, 9, 0, 5));
  EXPECT_FALSE(auf_beiden_kreisen(nan, 3, 0, 0, 5, 8, 0, 5));
}

}  // namespace
}  // namespace zirko
