// Rays and lines at an angle: direction for reversed references and angles beyond a turn,
// lookup by first letter only, bound points, and the line kind computing alike.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/schnitt_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
// Multiplies degrees into radians.
constexpr double grad = pi / 180;

// P01 at the origin, s01 along +x, s02 along +y.
class Winkelstrahl : public test::SchnittKonstruktion {
 protected:
  void SetUp() override {
    SchnittKonstruktion::SetUp();
    punkt("P01", 0, 0);
    punkt("P02", 1, 0);
    punkt("P03", 0, 1);
    linie("s01", "P01", "P02");
    linie("s02", "P01", "P03");
  }
};

TEST_F(Winkelstrahl, RichtungUndUmkehr) {
  // The ray is already defined at pi/4 right after creation, with no berechnen call, and its end
  // is one unit along that direction.
  TWinkelstrahl& e = winkelstrahl("e01", "P01", "s01", pi / 4);
  EXPECT_TRUE(e.definiert());
  EXPECT_NEAR(e.richtung(), pi / 4, 1e-12);
  EXPECT_NEAR(e.x2(), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(e.y2(), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(e.steigung(), 1, 1e-9);
  e.setze_richtungsumkehr(true);
  EXPECT_NEAR(e.richtung(), pi / 4, 1e-12);  // no recompute yet
  e.berechnen();
  // After berechnen the reversal adds pi: pi/4 + pi = 5pi/4, the end at x = -sqrt(0.5).
  EXPECT_NEAR(e.richtung(), 5 * pi / 4, 1e-12);
  EXPECT_NEAR(e.x2(), -std::sqrt(0.5), 1e-12);
}

TEST_F(Winkelstrahl, RichtungWirdGanzReduziert) {
  struct Fall {
    const char* linie;
    double winkel, richtung;
  };
  // The direction is the reference direction plus the angle, reduced into [0, 2pi). s02 points at
  // pi/2, and pi/2 + 3pi/2 = 2pi gives 0. -pi/4 gives 7pi/4. 1000 degrees = 2 * 360 + 280 and
  // -1000 = -3 * 360 + 80.
  for (const Fall f : {Fall{"s02", 3 * pi / 2, 0}, Fall{"s01", -pi / 4, 7 * pi / 4},
                       Fall{"s01", 1000 * grad, 280 * grad},
                       Fall{"s01", -1000 * grad, 80 * grad}}) {
    // Emptied so each case builds a fresh e01.
    konstruktion().winkelstrahl_liste.clear();
    TWinkelstrahl& e = winkelstrahl("e01", "P01", f.linie, f.winkel);
    SCOPED_TRACE(f.winkel);
    EXPECT_TRUE(e.definiert());
    EXPECT_NEAR(e.richtung(), f.richtung, 1e-12);
    EXPECT_GE(e.richtung(), 0);
    EXPECT_LT(e.richtung(), 2 * pi);
    EXPECT_EQ(e.winkel(), f.winkel);  // kept as typed
    EXPECT_NEAR(e.x2(), std::cos(f.richtung), 1e-9);
    EXPECT_NEAR(e.y2(), std::sin(f.richtung), 1e-9);
  }
}

TEST_F(Winkelstrahl, NurDerAnfangsbuchstabeZaehlt) {
  punkt("P04", 3, 0);
  kreis_durch("k01", "P01", "P04");
  linie<TGerade>("g01", "P01", "P02");
  TWinkelstrahl& gut = winkelstrahl("e01", "P01", "g01", pi / 2);
  EXPECT_TRUE(gut.definiert());
  struct Fall {
    const char* punkt;
    const char* linie;
  };
  // Failing references: a point name with another first letter, an empty or unknown point, a
  // circle, an empty line name, and line names whose first letter is unknown or differs only in
  // case.
  for (const Fall f : {Fall{"X01", "s01"}, Fall{"", "s01"}, Fall{"P09", "s01"},
                       Fall{"P01", "k01"}, Fall{"P01", ""}, Fall{"P01", "x01"},
                       Fall{"P01", "S01"}}) {
    konstruktion().winkelstrahl_liste.clear();
    TWinkelstrahl& e = winkelstrahl("e01", f.punkt, f.linie, pi / 4);
    EXPECT_FALSE(e.definiert()) << f.punkt << " " << f.linie;
    EXPECT_EQ(e.x2(), 1);  // start values kept
    EXPECT_EQ(e.y2(), 1);
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The lookup fails while e01 is undefined.
  EXPECT_FALSE(winkelstrahl_suchen("e01", x1, y1, x2, y2));
}

TEST_F(Winkelstrahl, GeradeRechnetWieDerStrahl) {
  punkt("P05", 2, -1);
  TWinkelstrahl& e = winkelstrahl("e01", "P05", "s02", 1.1);
  TWinkelgerade& f = winkelstrahl<TWinkelgerade>("f01", "P05", "s02", 1.1);
  f.berechnen();
  EXPECT_EQ(f.name(), "f01");
  // Exact equality: with the same vertex, reference and angle 1.1, the line kind yields the very
  // same ends and equation as the ray.
  EXPECT_EQ(f.x1(), e.x1());
  EXPECT_EQ(f.y1(), e.y1());
  EXPECT_EQ(f.x2(), e.x2());
  EXPECT_EQ(f.y2(), e.y2());
  EXPECT_EQ(f.gleichung(), e.gleichung());
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_TRUE(winkelgerade_suchen("f01", x1, y1, x2, y2));
  EXPECT_EQ(x2, e.x2());
}

TEST_F(Winkelstrahl, GebundenePunkteFolgen) {
  TWinkelstrahl& e = winkelstrahl("e01", "P01", "s01", pi / 4);
  TPunkt& p = gebundener_punkt("P09", "e01", 1, 1);
  EXPECT_NEAR(p.x(), p.y(), 1e-9);
  // Unlike the reversal switch, setting the angle moves the bound point at once, onto y = -x on
  // the negative x side.
  e.setze_winkel(3 * pi / 4);
  EXPECT_NEAR(p.x(), -p.y(), 1e-9);
  EXPECT_LT(p.x(), 0);
}

TEST(WinkelgeradeStart, EigenerNameUndWinkel) {
  // The settings give the start angles of each kind; the start names are f00 and e00.
  einstellungen().winkelstrahl_winkel = 0.3;
  einstellungen().winkelgeraden_winkel = 0.7;
  const TWinkelgerade f("P01", "s01");
  const TWinkelstrahl e("P01", "s01");
  EXPECT_EQ(f.name(), "f00");
  EXPECT_EQ(f.beschriftung(), "f00");
  EXPECT_EQ(f.winkel(), 0.7);
  EXPECT_EQ(e.name(), "e00");
  EXPECT_EQ(e.winkel(), 0.3);
  // Restores default settings so later tests are not affected.
  einstellungen() = einstellungen_zustand{};
}

}  // namespace
}  // namespace zirko
