// The pure rules: range tests by kind-pair code, the foot vertex of a curve mirror with its
// refinement, and the full reduction of directions.
#include "geometry/objects/schnitt_regeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/objects/kurvenpunkte.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;

struct BereichFall {
  std::int32_t schnittart;
  double sx, sy;
  bool erfuellt;
};

// Parent 1: segment/ray (0,0)-(2,0) towards +x; parent 2: (3,-1)-(3,1), vertical.
class Bereich : public ::testing::TestWithParam<BereichFall> {};

TEST_P(Bereich, NachSchnittart) {
  const BereichFall& f = GetParam();
  const bereich_linie l1{0, 0, 2, 0};
  const bereich_linie l2{3, -1, 3, 1};
  EXPECT_EQ(schnittart_erfuellt(f.schnittart, l1, 0, l2, 0, f.sx, f.sy), f.erfuellt);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bereich,
    ::testing::Values(BereichFall{11, 3, 0, false}, BereichFall{13, 3, 0, false},
                      BereichFall{31, 3, 0, true}, BereichFall{33, 3, 0, true},
                      BereichFall{12, 3, 0, false}, BereichFall{21, 3, 0, true},
                      BereichFall{21, 3, 2, false},  // off the second segment's box
                      BereichFall{22, 3, 5, true},   // the vertical ray accepts either side
                      BereichFall{23, -1, 0, false}, BereichFall{32, 3, -7, true},
                      BereichFall{44, 99, 99, true}, BereichFall{0, 99, 99, true}));

TEST(BereichToleranz, EndeEinesSegmentsMitToleranz) {
  const bereich_linie s{0, 0, 2, 0};
  EXPECT_TRUE(im_segment(s, 2.01, 0, 0.02));
  EXPECT_FALSE(im_segment(s, 2.03, 0, 0.02));
  EXPECT_TRUE(auf_strahl(s, -0.01, 0, 0.02));
  EXPECT_FALSE(auf_strahl(s, -0.03, 0, 0.02));
  const bereich_linie links{0, 0, -2, 0};  // a ray towards -x
  EXPECT_TRUE(auf_strahl(links, 0.01, 0, 0.02));
  EXPECT_FALSE(auf_strahl(links, 0.03, 0, 0.02));
  // The relative tolerance of intersections scales with the parent.
  EXPECT_DOUBLE_EQ(schnitt_toleranz({0, 0, 3, 4}), 5e-9);
  EXPECT_TRUE(im_segment({0, 0, 3, 4}, 3 + 4e-9, 4, schnitt_toleranz({0, 0, 3, 4})));
  EXPECT_FALSE(im_segment({0, 0, 3, 4}, 3 + 1e-8, 4, schnitt_toleranz({0, 0, 3, 4})));
}

// A hand-made curve seen from Q = (0, 0): vertex 1 is the first within 2 degrees of a
// right angle (91.72), vertex 3 meets at exactly 90, the others are far off (63 and 0).
class Fussecke : public ::testing::Test {
 protected:
  void SetUp() override {
    setze(1, 0.03, 1);
    setze(2, -0.5, 1);
    setze(3, -1, 1);
    setze(4, -2, 0);  // the chord from vertex 3 runs at 225 degrees: 90 to the way
    setze(5, -3, 0);
    setze(6, -4, 0);
    setze(7, -5, 0);
    anzahl = 7;
  }
  void setze(std::int32_t k, double x, double y, bool g = true) {
    punkte.nr(k) = {x, y};
    gueltig.nr(k) = g;
  }
  double winkel(std::int32_t k) const {
    return sehnenwinkel(0, 0, punkte.nr(k).x, punkte.nr(k).y, punkte.nr(k + 1).x,
                        punkte.nr(k + 1).y);
  }
  TKurvenpunkte punkte;
  TKurvengueltig gueltig;
  std::int32_t anzahl = 0;
};

TEST_F(Fussecke, DieNaehereEckeDerNaechstenFuenfGewinnt) {
  EXPECT_NEAR(winkel(1), 91.718, 1e-3);
  EXPECT_NEAR(winkel(2), 63.435, 1e-3);
  EXPECT_NEAR(winkel(3), 90, 1e-9);
  EXPECT_NEAR(winkel(4), 0, 1e-9);
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, anzahl), 3);
  // The refinement does not look at the flags.
  gueltig.nr(3) = false;
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, anzahl), 3);
}

TEST_F(Fussecke, DieLetzteBessereEckeGewinntNichtDieBeste) {
  // Vertex 5 now meets at 91 degrees: better than vertex 1, worse than vertex 3, but
  // later; each is compared with vertex 1 only.
  const double w = (180.0 + 91.0) * pi / 180;
  setze(6, -3 + std::cos(w), std::sin(w));
  setze(7, 2 * punkte.nr(6).x, 2 * punkte.nr(6).y);  // radially outwards: 0 degrees
  anzahl = 8;
  setze(8, 3 * punkte.nr(6).x, 3 * punkte.nr(6).y);
  EXPECT_NEAR(winkel(5), 91, 1e-9);
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, anzahl), 5);
}

TEST_F(Fussecke, UngueltigeEckenZuWenigeEckenKeineSenkrechte) {
  gueltig.nr(1) = false;  // the search skips it; vertex 3 is then the first
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, anzahl), 3);
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, 1), 0);
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, 0), 0);
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, 2), 0);  // vertex 1 skipped
  // Counts beyond the capacity stay inside the arrays.
  gueltig.nr(1) = true;
  EXPECT_EQ(fussecke_waehlen(0, 0, punkte, gueltig, 100000), 3);
  // A chord of zero length gives finite angles.
  setze(2, 0.03, 1);
  EXPECT_TRUE(std::isfinite(winkel(1)));
}

TEST(Richtung, WirdGanzReduziert) {
  EXPECT_DOUBLE_EQ(richtung_reduzieren(pi / 4), pi / 4);
  EXPECT_NEAR(richtung_reduzieren(-pi / 4), 7 * pi / 4, 1e-15);
  EXPECT_NEAR(richtung_reduzieren(1000 * pi / 180), 280 * pi / 180, 1e-12);
  EXPECT_NEAR(richtung_reduzieren(-1000 * pi / 180), 80 * pi / 180, 1e-12);
  EXPECT_EQ(richtung_reduzieren(2 * pi), 0);
  EXPECT_LT(richtung_reduzieren(-1e-300), 2 * pi);
  EXPECT_EQ(richtung_reduzieren(-1e-300), 0);
  EXPECT_EQ(richtung_reduzieren(NAN), 0);
  EXPECT_EQ(richtung_reduzieren(INFINITY), 0);
}

}  // namespace
}  // namespace zirko
