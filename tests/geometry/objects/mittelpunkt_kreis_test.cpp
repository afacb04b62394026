// Midpoints and circles: the recompute from the named points, what stays while a parent is
// missing, the fixed radius, the trace of a midpoint and the points bound to a circle.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/objects/kern.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"
#include "tests/support/anforderungen_zaehlen.h"

namespace zirko {
namespace {

using Mittelpunkt = test::Konstruierte;
using Kreis = test::Konstruierte;

// --- Midpoint --------------------------------------------------------------------------------

// A midpoint may be the parent of another one: the midpoint list is searched second.
TEST_F(Mittelpunkt, MitteZweierPunkteUndEinesMittelpunkts) {
  punkt("P01", 1, 2);
  punkt("P02", 5, -4);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  EXPECT_TRUE(m.definiert());
  EXPECT_EQ(m.x(), 3);
  EXPECT_EQ(m.y(), -1);

  TMittelpunkt& mm = mittelpunkt("M02", "M01", "P01");
  EXPECT_TRUE(mm.definiert());
  EXPECT_EQ(mm.x(), 2);
  EXPECT_EQ(mm.y(), 0.5);
}

TEST_F(Mittelpunkt, NurSetzePunkt2RechnetNeu) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 4, 4);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  ASSERT_EQ(m.x(), 1);

  m.setze_punkt1("P03");
  EXPECT_EQ(m.x(), 1);  // stale until the next recompute
  EXPECT_EQ(m.y(), 0);
  m.setze_punkt2("P03");
  EXPECT_EQ(m.x(), 4);
  EXPECT_EQ(m.y(), 4);
}

// Undefined while a parent is missing or unusable; the position stays, the finders skip
// it, and it comes back with the parent.
TEST_F(Mittelpunkt, UnbrauchbarerElternpunkt) {
  TPunkt& a = punkt("P01", 0, 0);
  punkt("P02", 2, 2);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  a.setze_aktiv(false);
  m.berechnen();
  EXPECT_FALSE(m.definiert());
  EXPECT_EQ(m.x(), 1);
  EXPECT_EQ(m.y(), 1);
  double x = 0, y = 0;
  EXPECT_FALSE(punkt_aufloesen("M01", x, y));

  a.setze_aktiv(true);
  a.verschieben(4, 0);
  m.berechnen();
  EXPECT_TRUE(m.definiert());
  EXPECT_EQ(m.x(), 3);

  m.setze_punkt2("P99");
  EXPECT_FALSE(m.definiert());
  EXPECT_EQ(m.x(), 3);
}

TEST_F(Mittelpunkt, InaktivVerstecktUndWirdNichtGefunden) {
  punkt("P01", 0, 0);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P01");
  m.setze_sichtbar(true);
  m.setze_aktiv(false);
  EXPECT_FALSE(m.aktiv());
  EXPECT_FALSE(m.sichtbar());
  double x = 0, y = 0;
  EXPECT_FALSE(mittelpunkt_suchen("M01", x, y));
  m.setze_aktiv(true);
  EXPECT_FALSE(m.sichtbar());  // switching on again leaves it hidden
}

// The trace step runs with every recompute, also while undefined (at the kept position);
// with tracing off nothing is recorded and the last vertex is kept.
TEST_F(Mittelpunkt, SpurAuchWennUndefiniert) {
  TPunkt& a = punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  TKurve& k = spurkurve("K01", "M01");
  m.setze_spurkurve("K01");

  a.verschieben(-2, 0);
  m.berechnen();  // tracing off
  EXPECT_EQ(k.anzahl(), 1);

  m.setze_spur(true);
  a.setze_aktiv(false);
  m.berechnen();  // undefined at (0, 0): the first vertex, far from -1000000
  EXPECT_FALSE(m.definiert());
  ASSERT_EQ(k.anzahl(), 2);
  EXPECT_EQ(k.punkte().nr(2), (TKurvenpunkt{0, 0}));
  m.berechnen();  // the same place again: below the trace step
  EXPECT_EQ(k.anzahl(), 2);

  a.setze_aktiv(true);
  a.verschieben(0, 0);
  m.berechnen();
  ASSERT_EQ(k.anzahl(), 3);
  EXPECT_EQ(k.punkte().nr(3), (TKurvenpunkt{1, 0}));
}

// --- Circle ----------------------------------------------------------------------------------

TEST_F(Kreis, RadiusAusDemPunktAufDemKreis) {
  punkt("P01", 1, 1);
  punkt("P02", 4, 5);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  EXPECT_TRUE(k.definiert());
  EXPECT_EQ(k.radius(), 5);
  EXPECT_EQ(k.x1(), 1);
  EXPECT_EQ(k.y2(), 5);

  // Centre and point at one place: radius 0, still a circle.
  TKreis& null = kreis_durch("k02", "P01", "P01");
  EXPECT_TRUE(null.definiert());
  EXPECT_EQ(null.radius(), 0);
}

// A centre found before the point on the circle fails is stored all the same; a missing
// centre changes nothing.
TEST_F(Kreis, FehlenderPunktNachGefundenemMittelpunkt) {
  TPunkt& m = punkt("P01", 1, 1);
  TPunkt& p = punkt("P02", 4, 5);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  m.verschieben(2, 2);
  p.setze_aktiv(false);
  k.berechnen();
  EXPECT_FALSE(k.definiert());
  EXPECT_EQ(k.x1(), 2);
  EXPECT_EQ(k.y1(), 2);
  EXPECT_EQ(k.x2(), 4);
  EXPECT_EQ(k.radius(), 5);

  m.setze_aktiv(false);
  p.setze_aktiv(true);
  k.berechnen();
  EXPECT_FALSE(k.definiert());
  EXPECT_EQ(k.x1(), 2);
  EXPECT_EQ(k.radius(), 5);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  bool fest = true;
  EXPECT_FALSE(kreis_suchen("k01", x1, y1, x2, y2, r, fest));
}

// The fixed mode keeps the radius of the last recompute and no longer needs the second
// point, whose last position stays in x2, y2.
TEST_F(Kreis, FesterRadiusBehaeltGroesseOhnePunkt) {
  TPunkt& m = punkt("P01", 1, 1);
  punkt("P02", 4, 5);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  k.setze_fester_radius(true);
  punkt_loeschen("P02");
  m.verschieben(0, 0);
  k.berechnen();
  EXPECT_TRUE(k.definiert());
  EXPECT_EQ(k.radius(), 5);
  EXPECT_EQ(k.x1(), 0);
  EXPECT_EQ(k.x2(), 4);
  EXPECT_EQ(k.y2(), 5);

  k.setze_radius(2.5);
  k.berechnen();
  EXPECT_EQ(k.radius(), 2.5);
}

// None of the circle's setters recomputes; without the fixed mode the next recompute
// takes the radius from the point again.
TEST_F(Kreis, SetzerRechnenNichtNeu) {
  punkt("P01", 1, 1);
  punkt("P02", 4, 5);
  punkt("P03", 1, 2);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  k.setze_radius(3);
  k.setze_punkt2("P03");
  k.setze_punkte("P03", "P01");
  k.setze_fester_radius(false);
  EXPECT_EQ(k.radius(), 3);
  EXPECT_EQ(k.x1(), 1);
  EXPECT_EQ(k.y1(), 1);

  k.berechnen();
  EXPECT_EQ(k.radius(), 1);
  EXPECT_EQ(k.y1(), 2);
}

// A circle is created visible; the constructed lines and the midpoint are created hidden.
TEST_F(Kreis, SichtbarkeitBeimErzeugen) {
  EXPECT_TRUE(TKreis("P01", "P02").sichtbar());
  EXPECT_FALSE(TMittelpunkt("P01", "P02", 3, 0, false, false, "M01").sichtbar());
  EXPECT_FALSE(TMittelsenkrechte("P01", "P02").sichtbar());
  EXPECT_FALSE(TLotStrecke("P01", "s01").sichtbar());
  EXPECT_FALSE(TLotgerade("P01", "s01").sichtbar());
  EXPECT_FALSE(TSenkrechte("P01", "s01").sichtbar());
  EXPECT_FALSE(TParallele("P01", "s01").sichtbar());
}

// A point bound to the circle stays on it when the centre moves; while the circle is
// undefined it is left alone.
TEST_F(Kreis, GebundenerPunktBleibtAufDemKreis) {
  TPunkt& m = punkt("P01", 0, 0);
  TPunkt& p = punkt("P02", 2, 0);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  TPunkt& g = gebundener_punkt("P03", "k01", 0, 5);
  ASSERT_NEAR(punktabstand(g.x(), g.y(), 0, 0), 2, 1e-12);

  m.verschieben(1, 1);
  p.verschieben(4, 5);
  k.berechnen();
  EXPECT_NEAR(punktabstand(g.x(), g.y(), 1, 1), 5, 1e-9);

  const double gx = g.x(), gy = g.y();
  p.setze_aktiv(false);
  m.verschieben(-3, 0);
  k.berechnen();
  EXPECT_EQ(g.x(), gx);
  EXPECT_EQ(g.y(), gy);
}

// Both recomputes run in every sweep of every redraw: no allocation.
TEST_F(Kreis, NeuberechnungOhneAnforderung) {
  punkt("P01", 1, 1);
  punkt("P02", 4, 5);
  TKreis& k = kreis_durch("k01", "P01", "P02");
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  const long vorher = anforderungen_bisher();
  k.berechnen();
  m.berechnen();
  EXPECT_EQ(anforderungen_bisher(), vorher);
  EXPECT_TRUE(k.definiert() && m.definiert());
}

}  // namespace
}  // namespace zirko
