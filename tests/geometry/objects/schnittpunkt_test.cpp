// Intersection points: lines by kind-pair code, polygon corners, parallels, the two
// partners on circles in either recompute order, tangents, fixed radii, hidden and
// vanishing partners, the codes 41 and 42, and unusable parents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/schnittpunkt.h"
#include "tests/geometry/objects/schnitt_hilfen.h"

namespace zirko {
namespace {

using Schnitt = test::SchnittKonstruktion;
// Where the line y = 1 meets the circle of radius 2 around the origin: x squared is 4 - 1 = 3.
const double wurzel3 = std::sqrt(3.0);

// The segments cross at (1, 0), inside both, so code 11 accepts it.
TEST_F(Schnitt, ZweiStreckenKreuzenSich) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 1, -1);
  punkt("P04", 1, 1);
  linie("s01", "P01", "P02");
  linie("s02", "P03", "P04");
  TSchnittpunkt& s = schnittpunkt("S01", "s01", "s02", 11);
  s.berechnen();
  EXPECT_TRUE(s.definiert());
  EXPECT_NEAR(s.x(), 1, 1e-12);
  EXPECT_NEAR(s.y(), 0, 1e-12);
}

// One row pairs a code with the definedness it must give for the fixed pair of segments below.
struct CodeFall {
  std::int32_t schnittart;
  bool definiert;
};
class SchnittCodes : public Schnitt, public ::testing::WithParamInterface<CodeFall> {};

// The crossing (3, 0) lies on s02 but beyond s01's end at x = 2, so the codes starting with 1
// reject it and those starting with 3 accept it.
TEST_P(SchnittCodes, AusserhalbDerZweitenStrecke) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 3, -1);
  punkt("P04", 3, 1);
  linie("s01", "P01", "P02");
  linie("s02", "P03", "P04");
  TSchnittpunkt& s = schnittpunkt("S01", "s01", "s02", GetParam().schnittart);
  s.berechnen();
  EXPECT_EQ(s.definiert(), GetParam().definiert);
  EXPECT_NEAR(s.x(), 3, 1e-12);  // the position is the intersection either way
  EXPECT_NEAR(s.y(), 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SchnittCodes,
                         ::testing::Values(CodeFall{11, false}, CodeFall{13, false},
                                           CodeFall{31, true}, CodeFall{33, true}));

// h01 starts at (0, 0) and runs towards +x; the vertical line x = -1 meets it at (-1, 0), behind
// the start, so code 23 rejects it while still storing that position.
TEST_F(Schnitt, StrahlPrueftNurSeineSeiteInX) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  punkt("P03", -1, -1);
  punkt("P04", -1, 1);
  linie<TStrahl>("h01", "P01", "P02");
  linie<TGerade>("g01", "P03", "P04");
  TSchnittpunkt& hinten = schnittpunkt("S01", "h01", "g01", 23);
  hinten.berechnen();
  EXPECT_FALSE(hinten.definiert());
  EXPECT_NEAR(hinten.x(), -1, 1e-12);
  EXPECT_NEAR(hinten.y(), 0, 1e-12);

  // A vertical ray: both sides of its start count.
  punkt("P05", 0, 1);
  punkt("P06", -1, 3);
  punkt("P07", 1, 3);
  punkt("P08", -1, -3);
  punkt("P09", 1, -3);
  linie<TStrahl>("h02", "P01", "P05");
  linie<TGerade>("g02", "P06", "P07");
  linie<TGerade>("g03", "P08", "P09");
  TSchnittpunkt& oben = schnittpunkt("S02", "h02", "g02", 23);
  TSchnittpunkt& unten = schnittpunkt("S03", "h02", "g03", 23);
  oben.berechnen();
  unten.berechnen();
  EXPECT_TRUE(oben.definiert());
  EXPECT_TRUE(unten.definiert());
  // (0, -3) lies behind the upward ray's start, yet it counts as defined, just as (0, 3) does.
  EXPECT_NEAR(unten.y(), -3, 1e-12);
}

// The segments share their end P02, so the crossing is that corner; it must pass the segment tests
// in either order of the parents.
TEST_F(Schnitt, PolygonEckeBleibtDefiniert) {
  punkt("P01", 0.1, 0.2);
  punkt("P02", 0.7, 0.3);
  punkt("P03", 0.2, 0.9);
  linie("s01", "P01", "P02");
  linie("s02", "P02", "P03");
  TSchnittpunkt& a = schnittpunkt("S01", "s01", "s02", 11);
  TSchnittpunkt& b = schnittpunkt("S02", "s02", "s01", 11);
  a.berechnen();
  b.berechnen();
  for (const TSchnittpunkt* s : {&a, &b}) {
    EXPECT_TRUE(s->definiert()) << s->name();
    EXPECT_NEAR(s->x(), 0.7, 1e-12);
    EXPECT_NEAR(s->y(), 0.3, 1e-12);
  }
}

// Both lines have slope 1 with different offsets, so they never meet.
TEST_F(Schnitt, ParalleleLinienSetzenAufNull) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 1);
  punkt("P03", 0, 1);
  punkt("P04", 1, 2);
  linie<TGerade>("g01", "P01", "P02");
  linie<TGerade>("g02", "P03", "P04");
  TSchnittpunkt& s = schnittpunkt("S01", "g01", "g02", 33);
  // Moving the point away from the origin first makes the reset to (0, 0) visible.
  s.verschieben(5, 5);
  TKurve& k = spurkurve("K01", "S01");
  s.setze_spurkurve("K01");
  s.setze_spur(true);
  s.berechnen();
  EXPECT_FALSE(s.definiert());
  EXPECT_EQ(s.x(), 0);
  EXPECT_EQ(s.y(), 0);
  // The trace curve starts with one point, so a count of 1 means parallel lines add no trace
  // point.
  EXPECT_EQ(k.anzahl(), 1);  // no trace
  // The same line twice is parallel too.
  TSchnittpunkt& gleich = schnittpunkt("S02", "g01", "g01", 33);
  gleich.berechnen();
  EXPECT_FALSE(gleich.definiert());
}

// Circles of radius 5 around (0, 0) and (8, 0): they meet in (4, 3) and (4, -3).
class Partner : public Schnitt {
 protected:
  void SetUp() override {
    Schnitt::SetUp();
    punkt("P01", 0, 0);
    punkt("P02", 5, 0);
    punkt("P03", 8, 0);
    punkt("P04", 3, 0);
    kreis_durch("k01", "P01", "P02");
    kreis_durch("k02", "P03", "P04");
  }
};

// Two points on the same pair of circles with code 44: the earlier registered one must end at (4,
// 3) and the later at (4, -3), whichever recomputes first.
TEST_F(Partner, FruehererAufS1SpaetererAufS2InBeidenReihenfolgen) {
  for (const bool erster_zuerst : {true, false}) {
    // Emptying the list lets the second pass register fresh points under the same names.
    konstruktion().schnittpunkt_liste.clear();
    TSchnittpunkt& a = schnittpunkt("S01", "k01", "k02", 44);
    TSchnittpunkt& b = schnittpunkt("S02", "k01", "k02", 44);
    if (erster_zuerst) {
      a.berechnen();
      b.berechnen();
    } else {
      b.berechnen();
      a.berechnen();
    }
    SCOPED_TRACE(erster_zuerst);
    EXPECT_TRUE(a.definiert());
    EXPECT_TRUE(b.definiert());
    EXPECT_NEAR(a.x(), 4, 1e-9);
    EXPECT_NEAR(a.y(), 3, 1e-9);
    EXPECT_NEAR(b.x(), 4, 1e-9);
    EXPECT_NEAR(b.y(), -3, 1e-9);
    // Recomputing again changes nothing.
    b.berechnen();
    a.berechnen();
    EXPECT_NEAR(a.y(), 3, 1e-9);
    EXPECT_NEAR(b.y(), -3, 1e-9);
  }
}

// S02, on other parents, is registered between S01 and S03; with these two not next to each other
// in the list, both end at the upper solution (4, 3).
TEST_F(Partner, NichtBenachbartePartnerBleibenBeideAufS1) {
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "k02", 44);
  schnittpunkt("S02", "k01", "k01", 44);
  TSchnittpunkt& b = schnittpunkt("S03", "k01", "k02", 44);
  b.berechnen();
  a.berechnen();
  EXPECT_NEAR(a.y(), 3, 1e-9);
  EXPECT_NEAR(b.y(), 3, 1e-9);
}

TEST_F(Partner, GetrennteUndKonzentrischeKreiseSindUndefiniert) {
  TSchnittpunkt& s = schnittpunkt("S01", "k01", "k02", 44);
  s.berechnen();
  // Index 2 is P03, the third point registered; with P04 at (21, 0), k02 has radius 1 around (20,
  // 0), 20 away from k01's centre, more than 5 + 1, so the circles no longer meet.
  konstruktion().punkt_liste[2]->verschieben(20, 0);  // P03: the circles part
  konstruktion().punkt_liste[3]->verschieben(21, 0);
  // The makers do not recompute, so the circle is brought up to date by hand before the
  // intersection reads it.
  konstruktion().kreis_liste[1]->berechnen();
  s.berechnen();
  EXPECT_FALSE(s.definiert());
  EXPECT_NEAR(s.x(), 4, 1e-9);  // the last position stays
  // A circle with itself has no single intersection; the point must stay undefined without getting
  // NaN coordinates.
  TSchnittpunkt& gleich = schnittpunkt("S02", "k01", "k01", 44);
  gleich.berechnen();
  EXPECT_FALSE(gleich.definiert());
  EXPECT_TRUE(std::isfinite(gleich.x()) && std::isfinite(gleich.y()));
}

// Circle of radius 2 around the origin with lines y = c through (-1, c) and (1, c).
class GeradeKreis : public Schnitt {
 protected:
  void SetUp() override {
    Schnitt::SetUp();
    punkt("P01", 0, 0);
    punkt("P02", 2, 0);
    kreis_durch("k01", "P01", "P02");
  }
  static void gerade_auf(double c) {
    punkt("P03", -1, c);
    punkt("P04", 1, c);
    linie<TGerade>("g01", "P03", "P04");
  }
  // Sets the positions of the existing P03 and P04 by name rather than registering new points;
  // nothing is recomputed here.
  static void gerade_verschieben(double c) {
    for (const auto& p : konstruktion().punkt_liste) {
      if (p->name() == "P03") p->verschieben(-1, c);
      if (p->name() == "P04") p->verschieben(1, c);
    }
  }
};

// The line y = 2 touches the circle of radius 2 at (0, 2), so both partners must land on that one
// point.
TEST_F(GeradeKreis, TangenteSetztBeideAufDenBeruehrpunkt) {
  gerade_auf(2);
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "g01", 43);
  TSchnittpunkt& b = schnittpunkt("S02", "k01", "g01", 43);
  a.berechnen();
  b.berechnen();
  for (const TSchnittpunkt* s : {&a, &b}) {
    EXPECT_TRUE(s->definiert());
    EXPECT_NEAR(s->x(), 0, 1e-6);
    EXPECT_NEAR(s->y(), 2, 1e-9);
  }
}

TEST_F(GeradeKreis, VerborgenerPartnerWirdWiederSichtbarUndDefiniert) {
  gerade_auf(1);
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "g01", 43);
  TSchnittpunkt& b = schnittpunkt("S02", "k01", "g01", 43);
  a.berechnen();
  b.berechnen();
  // Hiding the partner and recomputing the other point must make the partner visible again.
  b.setze_sichtbar(false);
  a.berechnen();
  EXPECT_TRUE(b.sichtbar());

  // At y = 5 the line misses the circle, so both partners become undefined; moving it back to y =
  // 1 must define both again.
  gerade_verschieben(5);  // off the circle
  a.berechnen();
  b.berechnen();
  EXPECT_FALSE(a.definiert());
  EXPECT_FALSE(b.definiert());

  gerade_verschieben(1);
  a.berechnen();
  b.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_TRUE(b.definiert());
  // S1 lies further along the line's direction (+x).
  EXPECT_NEAR(a.x(), wurzel3, 1e-9);
  EXPECT_NEAR(b.x(), -wurzel3, 1e-9);
  EXPECT_NEAR(a.y(), 1, 1e-9);
  EXPECT_NEAR(b.y(), 1, 1e-9);
}

// With the line y = 0 as first parent, the fixed radius 1 is used instead of the distance 2, so
// the partners land at x = 1 and x = -1, the first one further along +x.
TEST_F(GeradeKreis, FesterRadiusUndGeradeAlsErsterElternteil) {
  gerade_auf(0);
  auto& kreise = konstruktion().kreis_liste;
  kreise[0]->setze_radius(1);  // stored radius 1, while its point lies at distance 2
  kreise[0]->setze_fester_radius(true);
  kreise[0]->berechnen();
  TSchnittpunkt& a = schnittpunkt("S01", "g01", "k01", 34);
  TSchnittpunkt& b = schnittpunkt("S02", "g01", "k01", 34);
  a.berechnen();
  b.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_NEAR(a.x(), 1, 1e-9);
  EXPECT_NEAR(b.x(), -1, 1e-9);
  EXPECT_NEAR(a.y(), 0, 1e-9);
}

TEST_F(GeradeKreis, Code41PrueftJedenPartnerAnDerStrecke) {
  // Segment (0,1)-(3,1): S1 = (sqrt 3, 1) on it, S2 = (-sqrt 3, 1) off it.
  punkt("P05", 0, 1);
  punkt("P06", 3, 1);
  linie("s01", "P05", "P06");
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "s01", 41);
  TSchnittpunkt& b = schnittpunkt("S02", "k01", "s01", 41);
  a.berechnen();
  b.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_FALSE(b.definiert());
  EXPECT_NEAR(b.x(), -wurzel3, 1e-9);
  // Each partner recomputing again: still each by its own solution.
  b.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_FALSE(b.definiert());
  a.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_FALSE(b.definiert());
}

TEST_F(GeradeKreis, Code41MitDerZweitenLoesungAufDerStrecke) {
  // Segment (-3,1)-(0,1): S1 off it, S2 on it. The later partner that finds itself as the
  // partner of the earlier one is tested where it ends up, on S2.
  punkt("P05", -3, 1);
  punkt("P06", 0, 1);
  linie("s01", "P05", "P06");
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "s01", 41);
  TSchnittpunkt& b = schnittpunkt("S02", "k01", "s01", 41);
  a.berechnen();
  b.berechnen();
  b.berechnen();
  EXPECT_FALSE(a.definiert());
  EXPECT_TRUE(b.definiert());
  EXPECT_NEAR(b.x(), -wurzel3, 1e-9);
}

// The ray starts at (0, 1) towards +x, so S1 at (sqrt 3, 1) lies ahead of it and S2 at (-sqrt 3,
// 1) behind it.
TEST_F(GeradeKreis, Code42PrueftDieSeiteDesStrahls) {
  punkt("P05", 0, 1);
  punkt("P06", 1, 1);
  linie<TStrahl>("h01", "P05", "P06");
  TSchnittpunkt& a = schnittpunkt("S01", "k01", "h01", 42);
  TSchnittpunkt& b = schnittpunkt("S02", "k01", "h01", 42);
  a.berechnen();
  b.berechnen();
  EXPECT_TRUE(a.definiert());
  EXPECT_FALSE(b.definiert());
}

// The names tried are unknown, empty, overlong, the trace curve's own name, and a stray byte; each
// must leave the point undefined at its old position (7, 7) and add nothing to the trace.
TEST_F(Schnitt, UnbrauchbareElternOhneSpur) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 1, -1);
  punkt("P04", 1, 1);
  TStrecke& s1 = linie("s01", "P01", "P02");
  linie("s02", "P03", "P04");
  TKurve& k = spurkurve("K01", "S01");
  for (const char* name : {"s09", "", "s01xxxxxxxx", "K01", "\xDC"}) {
    // Emptying the list gives each name a freshly registered S01.
    konstruktion().schnittpunkt_liste.clear();
    TSchnittpunkt& s = schnittpunkt("S01", name, "s02", 33);
    s.verschieben(7, 7);
    s.setze_spurkurve("K01");
    s.setze_spur(true);
    s.berechnen();
    EXPECT_FALSE(s.definiert()) << name;
    EXPECT_EQ(s.x(), 7);
    EXPECT_EQ(k.anzahl(), 1);
  }
  // An inactive parent also leaves the point undefined, and the finder then reports it as not
  // found.
  s1.setze_aktiv(false);
  TSchnittpunkt& s = schnittpunkt("S02", "s01", "s02", 33);
  s.berechnen();
  EXPECT_FALSE(s.definiert());
  double x = 0, y = 0;
  EXPECT_FALSE(schnittpunkt_suchen("S02", x, y));
}

// Unlike parallel parents, a failed range test still adds the computed position (3, 0) to the
// trace curve as its second point.
TEST_F(Schnitt, SpurAuchNachFehlgeschlagenemBereichstest) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 3, -1);
  punkt("P04", 3, 1);
  linie("s01", "P01", "P02");
  linie("s02", "P03", "P04");
  TSchnittpunkt& s = schnittpunkt("S01", "s01", "s02", 11);
  TKurve& k = spurkurve("K01", "S01");
  s.setze_spurkurve("K01");
  s.setze_spur(true);
  s.berechnen();
  EXPECT_FALSE(s.definiert());
  ASSERT_EQ(k.anzahl(), 2);
  EXPECT_EQ(k.punkte().nr(2), (TKurvenpunkt{3, 0}));
}

}  // namespace
}  // namespace zirko
