// Angle bisectors: the direction for both parent orders and the two switches, the 0.02
// range test, parallel and unusable parents, bound points, and both classes alike.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/schnitt_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
using Halbierende = test::SchnittKonstruktion;

// g01 along +x, g02 along +y, both through the origin.
class Achsen : public Halbierende {
 protected:
  void SetUp() override {
    Halbierende::SetUp();
    punkt("P01", 0, 0);
    punkt("P02", 1, 0);
    punkt("P03", 0, 1);
    linie<TGerade>("g01", "P01", "P02");
    linie<TGerade>("g02", "P01", "P03");
  }
};

TEST_F(Achsen, RichtungNachReihenfolgeDerEltern) {
  TWinkelhalbierende1& v = halbierende("v01", "g01", "g02", 33);
  // With g01 first the bisector runs from the vertex between +x and +y, so its inclination is pi/4
  // and its second end lies one unit out at (sqrt(0.5), sqrt(0.5)), which gives slope 1.
  v.berechnen();
  EXPECT_TRUE(v.definiert());
  EXPECT_NEAR(v.neigung(), pi / 4, 1e-12);
  EXPECT_NEAR(v.x1(), 0, 1e-12);
  EXPECT_NEAR(v.x2(), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(v.y2(), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(v.steigung(), 1, 1e-9);

  // Swapping the parents turns the bisector by pi: inclination pi/4 + pi = 5pi/4 and the second
  // end at x = -sqrt(0.5).
  TWinkelhalbierende1& umgekehrt = halbierende("v02", "g02", "g01", 33);
  umgekehrt.berechnen();
  EXPECT_NEAR(umgekehrt.neigung(), 5 * pi / 4, 1e-12);
  EXPECT_NEAR(umgekehrt.x2(), -std::sqrt(0.5), 1e-12);
}

TEST_F(Achsen, NebenwinkelUndRichtungsumkehr) {
  struct Fall {
    int nebenwinkel, umkehr;
    double neigung;
  };
  // From pi/4, one side-angle switch gives 3pi/4 and one reversal adds pi for 5pi/4. Both together
  // give 7pi/4, and two reversals cancel back to pi/4.
  for (const Fall f : {Fall{1, 0, 3 * pi / 4}, Fall{0, 1, 5 * pi / 4}, Fall{1, 1, 7 * pi / 4},
                       Fall{0, 2, pi / 4}}) {
    TWinkelhalbierende2& w = halbierende<TWinkelhalbierende2>("w01", "g01", "g02", 33);
    for (int i = 0; i < f.nebenwinkel; ++i) w.schalte_nebenwinkel();
    for (int i = 0; i < f.umkehr; ++i) w.schalte_richtungsumkehr();
    // The tolerance 0 makes this an exact check that the inclination still holds its start value 0
    // before berechnen.
    EXPECT_NEAR(w.neigung(), 0, 0);  // the switches alone do not recompute
    w.berechnen();
    EXPECT_NEAR(w.neigung(), f.neigung, 1e-12) << f.nebenwinkel << f.umkehr;
    // The list is emptied so the next case builds a fresh w01 with both switches off; `w` must not
    // be used after this line.
    konstruktion().winkelhalbierende2_liste.clear();
  }
}

TEST_F(Achsen, ParalleleUndGleicheElternSindUndefiniert) {
  TWinkelhalbierende1& v = halbierende("v01", "g01", "g02", 33);
  v.berechnen();
  punkt("P04", 0, 3);
  punkt("P05", 1, 3);
  linie<TGerade>("g03", "P04", "P05");
  // The second parent is in turn parallel to g01, g01 itself, an unknown name, an empty name and a
  // circle name that was never entered.
  for (const char* zweite : {"g03", "g01", "g09", "", "k01"}) {
    v.setze_linie2(zweite);
    v.berechnen();
    EXPECT_FALSE(v.definiert()) << zweite;
    EXPECT_NEAR(v.neigung(), pi / 4, 1e-12);  // the last geometry stays
    EXPECT_NEAR(v.x2(), std::sqrt(0.5), 1e-12);
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The lookup reports failure for a bisector that is undefined.
  EXPECT_FALSE(winkelhalbierende1_suchen("v01", x1, y1, x2, y2));
}

// Segment s01 (0,0)-(2,0) and a vertical segment s02 at x = c.
class Bereich : public Halbierende {
 protected:
  // s02 crosses y = 0 at x = c, so the lines through both segments meet at (c, 0), which is c - 2
  // beyond the end of s01 when c > 2.
  static void aufbauen(double c) {
    punkt("P01", 0, 0);
    punkt("P02", 2, 0);
    punkt("P03", c, -1);
    punkt("P04", c, 1);
    linie("s01", "P01", "P02");
    linie("s02", "P03", "P04");
  }
};

TEST_F(Bereich, ToleranzVonZweiHundertstel) {
  struct Fall {
    double c;
    std::int32_t schnittart;
    bool definiert;
  };
  // The meeting point (2.01, 0) lies 0.01 past s01 and stays defined with 11. At 2.03 it is 0.03
  // past: undefined with 11 and 13, but defined with 31, and with 0 even c = 9 is defined.
  for (const Fall f : {Fall{2.01, 11, true}, Fall{2.03, 11, false}, Fall{2.03, 13, false},
                       Fall{2.03, 31, true}, Fall{9, 0, true}}) {
    // The construction is reset so that aufbauen can enter the same names again.
    konstruktion().zuruecksetzen();
    aufbauen(f.c);
    TWinkelhalbierende1& v = halbierende("v01", "s01", "s02", f.schnittart);
    v.berechnen();
    EXPECT_EQ(v.definiert(), f.definiert) << f.c << " " << f.schnittart;
    // Vertex (c, 0) and the parents along +x and +y give inclination pi/4, whether defined or not.
    EXPECT_NEAR(v.x1(), f.c, 1e-12);  // the geometry is updated either way
    EXPECT_NEAR(v.neigung(), pi / 4, 1e-12);
  }
}

TEST_F(Bereich, GebundenePunkteFolgen) {
  aufbauen(1);
  TWinkelhalbierende1& v = halbierende("v01", "s01", "s02", 11);
  v.berechnen();
  // P09 is bound to v01 near (2, 1). The bisector through (1, 0) at pi/4 is y = x - 1.
  TPunkt& p = gebundener_punkt("P09", "v01", 2, 1);
  const double x_vorher = p.x();
  EXPECT_NEAR(p.x() - 1, p.y(), 1e-9);  // on the bisector
  // Moving P03 and P04 to x = 1.5 shifts the vertex to (1.5, 0). After the recompute the bound
  // point has moved 0.5 in x and lies on y = x - 1.5.
  for (const auto& q : konstruktion().punkt_liste) {
    if (q->name() == "P03") q->verschieben(1.5, -1);
    if (q->name() == "P04") q->verschieben(1.5, 1);
  }
  v.berechnen();
  EXPECT_NEAR(p.x() - x_vorher, 0.5, 1e-9);
  EXPECT_NEAR(p.x() - 1.5, p.y(), 1e-9);
}

}  // namespace
}  // namespace zirko
