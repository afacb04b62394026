// Perpendiculars and their foot points: the foot and slope from the kernel, the range
// checks on segments and rays with their tolerance, bisectors and degenerate lines as the
// base, unusable parents, the foot point's lookup and the bound points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;

using Lot = test::Konstruierte;

// The position a point had before its last move or re-placement (no getter).
struct PunktEinblick : TPunkt {
  static double alt_x(const TPunkt& p) { return p.*(&PunktEinblick::alt_x_); }
};

struct Fall {
  const char* name;
  double ax, ay, bx, by, px, py;
  double fx, fy, steigung, laenge, richtung, achsenabschnitt;
};

class LotFaelle : public Lot, public ::testing::WithParamInterface<Fall> {};

// Unbounded base lines of each direction; a TLotgerade computes the same values.
TEST_P(LotFaelle, FusspunktUndWerte) {
  const Fall& f = GetParam();
  punkt("P01", f.ax, f.ay);
  punkt("P02", f.bx, f.by);
  punkt("P03", f.px, f.py);
  linie<TGerade>("g01", "P01", "P02");
  TLotStrecke& l = lot("l01", "P03", "g01", 3);
  TLotgerade& o = lot<TLotgerade>("o01", "P03", "g01", 3);
  const TLotStrecke* beide[] = {&l, &o};
  for (const TLotStrecke* x : beide) {
    EXPECT_TRUE(x->definiert());
    EXPECT_EQ(x->x1(), f.px);
    EXPECT_EQ(x->y1(), f.py);
    EXPECT_NEAR(x->x2(), f.fx, 1e-12);
    EXPECT_NEAR(x->y2(), f.fy, 1e-12);
    EXPECT_DOUBLE_EQ(x->steigung(), f.steigung);
    EXPECT_NEAR(x->laenge(), f.laenge, 1e-12);
    EXPECT_NEAR(x->richtung(), f.richtung, 1e-12);
    EXPECT_NEAR(test::achsenabschnitt(*x), f.achsenabschnitt, 1e-12);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, LotFaelle,
    ::testing::Values(
        // The perpendicular onto a horizontal line is vertical: x2 == x1, the kernel's
        // slope 1000000 (not the 1e25 marker), the intercept marker 1e25.
        Fall{"waagerecht", 0, 0, 4, 0, 1, 3, 1, 0, 1000000, 3, 3 * pi / 2, 1e25},
        Fall{"senkrecht", 2, 0, 2, 4, 5, 1, 2, 1, 0, 3, pi, 1},
        Fall{"schraeg", 0, 0, 2, 2, 0, 2, 1, 1, -1, std::sqrt(2.0), 7 * pi / 4, 2},
        // A point on the line: the foot is the point itself (so no direction, and the
        // intercept of two equal points is the vertical marker).
        Fall{"auf_der_linie", 0, 0, 4, 2, 2, 1, 2, 1, -2, 0, 0, 1e25},
        // A base whose two points coincide: the foot is its first point, slope 0.
        Fall{"entartet", 1, 1, 1, 1, 3, 4, 1, 1, 0, std::sqrt(13.0), pi + std::atan(1.5),
             -0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// A foot at a segment's end stays defined although rounding puts it a few units in the
// last place outside; 1e-6 beyond the end it is outside, and its foot point with it. The
// computed values stay.
TEST_F(Lot, FussAmStreckenendeBleibtDefiniert) {
  punkt("P01", 0.1, 0.2);
  punkt("P02", 0.7, 0.3);
  TPunkt& p = punkt("P03", 0.6, 0.9);  // straight above the end P02
  linie("s01", "P01", "P02");
  TLotStrecke& l = lot_mit_fuss("l01", "L01", "P03", "s01", 1);
  TLotfusspunkt& f = *konstruktion().lotfusspunkt_liste.back();
  EXPECT_TRUE(l.definiert());
  EXPECT_NEAR(l.x2(), 0.7, 1e-15);
  EXPECT_NEAR(l.y2(), 0.3, 1e-15);

  // The same point moved 1e-6 along the segment's direction, beyond its end.
  const double e = 1e-6 / std::hypot(0.6, 0.1);
  p.verschieben(0.6 + 0.6 * e, 0.9 + 0.1 * e);
  l.berechnen();
  f.berechnen();
  EXPECT_FALSE(l.definiert());
  EXPECT_FALSE(f.definiert());
  EXPECT_GT(l.x2(), 0.7);  // computed, kept although undefined
  EXPECT_EQ(f.x(), l.x2());

  // The other end, and inside.
  p.verschieben(0.0, 0.8);  // straight above P01
  l.berechnen();
  EXPECT_TRUE(l.definiert());
  p.verschieben(0.4, 0);
  l.berechnen();
  EXPECT_TRUE(l.definiert());
}

// On a ray only x is compared: a vertical ray passes on both sides of its start.
TEST_F(Lot, StrahlPrueftDieSeiteDesAnfangs) {
  punkt("P01", 0, 0);
  punkt("P02", 0, 3);
  punkt("P03", 3, 0);
  TPunkt& p = punkt("P04", 2, -5);
  linie<TStrahl>("h01", "P01", "P02");  // vertical, upwards
  linie<TStrahl>("h02", "P01", "P03");  // to the right
  linie<TStrahl>("h03", "P03", "P01");  // to the left from (3, 0)
  struct Zeile {
    const char* linie;
    double px, py;
    bool definiert;
  };
  const Zeile zeilen[] = {
      {"h01", 2, -5, true},  {"h01", 2, 5, true},  {"h02", -1, 2, false},
      {"h02", 1, 2, true},   {"h02", 0, 2, true},  {"h03", 4, 1, false},
      {"h03", 2, 1, true},   {"h03", 3, -1, true},
  };
  TLotStrecke& l = lot("l01", "P04", "h01", 2);
  for (const Zeile& z : zeilen) {
    p.verschieben(z.px, z.py);
    l.setze_linie(z.linie);
    EXPECT_EQ(l.definiert(), z.definiert) << z.linie << " " << z.px << " " << z.py;
  }
}

// A bisector as the base is taken through its midpoint with its stored slope: the foot on
// a vertical bisector (slope 1e25) lies on its vertical within 1e-9.
TEST_F(Lot, MittelsenkrechteAlsBasis) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 0, 2);
  punkt("P04", 2, 2);
  punkt("P05", 5, 7);
  mittelsenkrechte("m01", "P01", "P02");  // x = 1
  mittelsenkrechte("m02", "P01", "P03");  // y = 1
  mittelsenkrechte("m03", "P01", "P04");  // y = -x + 2
  struct Zeile {
    const char* linie;
    double fx, fy;
  };
  for (const Zeile& z : {Zeile{"m01", 1, 7}, Zeile{"m02", 5, 1}, Zeile{"m03", 0, 2}}) {
    TLotStrecke& l = lot("l01", "P05", z.linie, 3);
    EXPECT_TRUE(l.definiert()) << z.linie;
    EXPECT_NEAR(l.x2(), z.fx, 1e-9) << z.linie;
    EXPECT_NEAR(l.y2(), z.fy, 1e-9) << z.linie;
  }
}

// A point or line that is missing, unusable or of another kind: undefined, values kept,
// bound points untouched.
TEST_F(Lot, UnbrauchbareEltern) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 1, 3);
  TStrecke& s = linie("s01", "P01", "P02");
  kreis_durch("k01", "P01", "P02");
  TLotStrecke& l = lot("l01", "P03", "s01", 1);
  TPunkt& g = gebundener_punkt("P04", "l01", 5, 5);
  g.setze_alt_x(-7);

  p.setze_aktiv(false);
  l.berechnen();
  EXPECT_FALSE(l.definiert());
  p.setze_aktiv(true);
  s.setze_aktiv(false);
  l.berechnen();
  EXPECT_FALSE(l.definiert());
  s.setze_aktiv(true);
  l.setze_linie("k01");  // a circle is no line parent
  EXPECT_FALSE(l.definiert());
  l.setze_linie("s99");
  EXPECT_FALSE(l.definiert());

  EXPECT_EQ(l.x2(), 1);
  EXPECT_EQ(l.laenge(), 3);
  EXPECT_EQ(PunktEinblick::alt_x(g), -7);  // never re-placed
}

// The bound points are re-placed also when the range check has just failed (not after a
// failed lookup, above), and follow the perpendicular over the redraw's sweeps.
TEST_F(Lot, GebundenePunkte) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 2, 3);
  linie("s01", "P01", "P02");
  TLotStrecke& l = lot_mit_fuss("l01", "L01", "P03", "s01", 1);
  TLotfusspunkt& f = *konstruktion().lotfusspunkt_liste.back();
  TPunkt& g = gebundener_punkt("P04", "l01", 2, 1);
  ASSERT_EQ(g.x(), 2);
  ASSERT_EQ(g.y(), 1);

  p.verschieben(3, 6);
  l.berechnen();
  f.berechnen();
  l.berechnen();
  EXPECT_EQ(g.x(), 3);
  EXPECT_NEAR(g.y(), 2, 1e-12);  // the same ratio along from the point to its foot

  g.setze_alt_x(-7);
  p.verschieben(6, 6);  // the foot leaves the segment
  l.berechnen();
  EXPECT_FALSE(l.definiert());
  EXPECT_EQ(PunktEinblick::alt_x(g), g.x());  // re-placed (at its place: no carrier)
}

TEST_F(Lot, SetzerRechnenNurBeiDerLinieNeu) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  punkt("P03", 1, 3);
  punkt("P04", 0, 4);
  punkt("P05", 8, 8);
  linie("s01", "P01", "P02");
  linie("s02", "P01", "P04");
  TLotStrecke& l = lot("l01", "P03", "s01", 1);
  l.setze_punkt("P05");
  l.setze_basisart(3);
  EXPECT_EQ(l.x1(), 1);
  EXPECT_TRUE(l.definiert());
  l.setze_linie("s02");
  EXPECT_EQ(l.x1(), 8);
  EXPECT_EQ(l.x2(), 0);
  EXPECT_EQ(l.y2(), 8);
  EXPECT_TRUE(l.definiert());  // outside s02, but unbounded now
}

// The foot point reads the first perpendicular of its name, active or not, from the
// segment list before the line list; it never recomputes it.
TEST_F(Lot, FusspunktFolgtSeinemLot) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 1, 3);
  punkt("P04", 3, 3);
  linie("s01", "P01", "P02");
  TLotgerade& o = lot<TLotgerade>("l01", "P04", "s01", 1);  // a namesake in the line list
  TLotStrecke& l = lot("l01", "P03", "s01", 1);
  TLotfusspunkt& f = fusspunkt("L01", "l01");
  EXPECT_TRUE(f.definiert());
  EXPECT_EQ(f.x(), 1);
  EXPECT_EQ(f.y(), 0);

  l.setze_aktiv(false);  // inactive: its stored foot still counts
  p.verschieben(2, 3);
  f.berechnen();
  EXPECT_EQ(f.x(), 1);  // not recomputed by the foot point
  l.berechnen();
  f.berechnen();
  EXPECT_TRUE(f.definiert());
  EXPECT_EQ(f.x(), 2);

  l.setze_name("l02");  // now only the TLotgerade has the name
  f.berechnen();
  EXPECT_EQ(f.x(), 3);

  o.setze_name("l03");  // none has it: undefined, position kept
  f.berechnen();
  EXPECT_FALSE(f.definiert());
  EXPECT_EQ(f.x(), 3);
}

// The foot point traces like the midpoint: only while tracing is on.
TEST_F(Lot, FusspunktSpur) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 1, 3);
  linie("s01", "P01", "P02");
  TLotStrecke& l = lot_mit_fuss("l01", "L01", "P03", "s01", 1);
  TLotfusspunkt& f = *konstruktion().lotfusspunkt_liste.back();
  TKurve& k = spurkurve("K01", "L01");
  f.setze_spurkurve("K01");
  f.berechnen();
  EXPECT_EQ(k.anzahl(), 1);
  f.setze_spur(true);
  f.berechnen();
  ASSERT_EQ(k.anzahl(), 2);
  EXPECT_EQ(k.punkte().nr(2), (TKurvenpunkt{1, 0}));
  p.verschieben(3, 1);
  l.berechnen();
  f.berechnen();
  ASSERT_EQ(k.anzahl(), 3);
  EXPECT_EQ(k.punkte().nr(3), (TKurvenpunkt{3, 0}));
}

}  // namespace
}  // namespace zirko
