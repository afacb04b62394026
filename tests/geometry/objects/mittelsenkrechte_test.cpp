// Perpendicular bisectors: the values from the two points, the marker values of vertical
// and horizontal bisectors, coinciding points, the setters and the bound points.
#include "geometry/objects/mittelsenkrechte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;

using Mittelsenkrechte = test::Konstruierte;

struct Fall {
  const char* name;
  double ax, ay, bx, by;
  double x1, y1, x2, y2, richtung, steigung, achsenabschnitt;
  const char* gleichung;
};

class MittelsenkrechteMessen : public Mittelsenkrechte,
                               public ::testing::WithParamInterface<Fall> {};

TEST_P(MittelsenkrechteMessen, AusDenPunkten) {
  const Fall& f = GetParam();
  punkt("P01", f.ax, f.ay);
  punkt("P02", f.bx, f.by);
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");
  EXPECT_TRUE(m.definiert());
  EXPECT_DOUBLE_EQ(m.x1(), f.x1);
  EXPECT_DOUBLE_EQ(m.y1(), f.y1);
  EXPECT_NEAR(m.x2(), f.x2, 1e-12);
  EXPECT_NEAR(m.y2(), f.y2, 1e-12);
  EXPECT_NEAR(m.richtung(), f.richtung, 1e-12);
  EXPECT_DOUBLE_EQ(m.steigung(), f.steigung);
  EXPECT_DOUBLE_EQ(test::achsenabschnitt(m), f.achsenabschnitt);
  EXPECT_EQ(m.gleichung(), f.gleichung);
  for (double v : {m.x1(), m.y1(), m.x2(), m.y2(), m.richtung(), m.steigung()})
    EXPECT_TRUE(std::isfinite(v));
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, MittelsenkrechteMessen,
    ::testing::Values(
        // A horizontal segment: the bisector is vertical, slope and intercept the marker.
        Fall{"waagerecht", 0, 0, 2, 0, 1, 0, 1, 1, pi / 2, 1e25, 1e25, "x=1"},
        // A vertical segment: the bisector is horizontal through the midpoint.
        Fall{"senkrecht", 0, 0, 0, 2, 0, 1, -1, 1, pi, 0, 1, "y=1"},
        Fall{"schraeg", 0, 0, 2, 2, 1, 1, 1 - std::sqrt(0.5), 1 + std::sqrt(0.5), 3 * pi / 4,
             -1, 2, "y=-1*x+2"},
        // |dx| below 1e-10 counts as a vertical segment even though dx is not 0.
        Fall{"fast_senkrecht", 0, 0, 5e-11, 3, 2.5e-11, 1.5, 2.5e-11 - 1, 1.5, pi, 0, 1.5,
             "y=1.5"},
        // Both points at one place: read as a vertical segment (slope 0), while the
        // direction of two equal points (0) turned by pi/2 points up. Defined, all finite.
        Fall{"zusammenfallend", 1, 2, 1, 2, 1, 2, 1, 3, pi / 2, 0, 2, "x=1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mittelsenkrechte, SetzerUndNeuberechnung) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 0, 4);
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");
  m.setze_mittelpunkt("M01");
  EXPECT_EQ(m.mittelpunkt(), "M01");

  m.setze_punkt1("P03");
  EXPECT_EQ(m.x1(), 1);  // stale until the next recompute
  EXPECT_EQ(m.y1(), 0);
  m.setze_punkt2("P01");
  EXPECT_EQ(m.x1(), 0);
  EXPECT_EQ(m.y1(), 2);
  m.setze_punkte("P02", "P01");
  EXPECT_EQ(m.x1(), 1);
  EXPECT_DOUBLE_EQ(m.richtung(), 3 * pi / 2);  // turned left of the way from P02 to P01
}

// A missing parent: undefined, everything kept, bound points untouched, not usable as a
// line; defined again once a point of that name exists.
TEST_F(Mittelsenkrechte, FehlenderElternpunkt) {
  punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 2, 0);
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");
  TPunkt& g = gebundener_punkt("P03", "m01", 1, 3);
  ASSERT_EQ(g.x(), 1);

  b.setze_name("P09", "P09");
  m.berechnen();
  EXPECT_FALSE(m.definiert());
  EXPECT_EQ(m.x1(), 1);
  EXPECT_EQ(m.steigung(), 1e25);
  EXPECT_EQ(m.gleichung(), "x=1");
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, s = 0;
  EXPECT_FALSE(mittelsenkrechte_suchen("m01", x1, y1, x2, y2, s));

  punkt("P02", 4, 0);
  m.berechnen();
  EXPECT_TRUE(m.definiert());
  EXPECT_EQ(m.x1(), 2);
  EXPECT_EQ(g.x(), 2);  // the bound point followed
}

// A point bound to the bisector stays on it while a parent is dragged.
TEST_F(Mittelsenkrechte, GebundenerPunktBleibtAufDerLinie) {
  punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 2, 0);
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");
  TPunkt& g = gebundener_punkt("P03", "m01", 1, 2);
  for (auto [x, y] : {std::pair{2.0, 2.0}, {-3.0, 1.0}, {0.5, -4.0}}) {
    b.verschieben(x, y);
    m.berechnen();
    EXPECT_NEAR(test::Konstruierte::kreuz(m.x1(), m.y1(), m.x2(), m.y2(), g.x(), g.y()), 0,
                1e-12)
        << x << " " << y;
  }
}

}  // namespace
}  // namespace zirko
