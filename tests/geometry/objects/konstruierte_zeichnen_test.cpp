// The constructed objects recompute and draw themselves: world -4..4 by -3..3 on a 200 x 150
// bitmap, 25 pixels per world unit, the origin at (100, 75). Each kind leaves pixels in its
// own colour where it runs, none while it is undefined or hidden, and values as a scene
// file may hold them (a negative or unbounded radius, far points) never crash.
#include <gtest/gtest.h>

#include <QImage>

#include <limits>

#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/farben.h"
#include "tests/geometry/objects/kleine_zeichenflaeche.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"

namespace zirko {
namespace {

class KonstruierteZeichnen : public test::Konstruierte, public test::kleine_zeichenflaeche {
 protected:
  void SetUp() override {
    Konstruierte::SetUp();
    anlegen();

    // A segment along the x axis, a point above it and one on the y axis.
    punkt("P01", -2, 0);
    punkt("P02", 2, 0);
    punkt("P03", 1, 2);
    punkt("P04", 0, 2);
    linie("s01", "P01", "P02");
  }
  void TearDown() override {
    abbauen();
    Konstruierte::TearDown();
  }
};

// Each kind, defined and visible, in its colour where it runs.
TEST_F(KonstruierteZeichnen, JedeArtInIhrerFarbe) {
  TMittelpunkt& mp = mittelpunkt("M01", "P01", "P03");  // (-0.5, 1)
  mp.setze_sichtbar(true);
  mp.zeichnen();
  EXPECT_TRUE(farbe_bei(-0.5, 1, mp.farbe()));

  leeren();
  TKreis& k = kreis_durch("k01", "P02", "P03");  // around (2, 0), radius sqrt(5)
  k.zeichnen();
  EXPECT_TRUE(farbe_bei(2, std::sqrt(5.0), k.farbe()));
  EXPECT_FALSE(farbe_bei(2, 0, k.farbe()));

  leeren();
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");  // the y axis
  m.setze_sichtbar(true);
  m.zeichnen();
  EXPECT_TRUE(farbe_bei(0, 2.8, m.farbe()));
  EXPECT_TRUE(farbe_bei(0, -2.8, m.farbe()));

  leeren();
  TLotStrecke& l = lot_mit_fuss("l01", "L01", "P03", "s01", 1);  // (1, 2) down to (1, 0)
  l.setze_sichtbar(true);
  l.zeichnen();
  EXPECT_TRUE(farbe_bei(1, 1, l.farbe()));
  EXPECT_FALSE(farbe_bei(1, -2, l.farbe()));

  leeren();
  TLotfusspunkt& f = *konstruktion().lotfusspunkt_liste.back();
  f.zeichnen();
  EXPECT_TRUE(farbe_bei(1, 0, f.farbe()));

  leeren();
  TLotgerade& o = lot<TLotgerade>("o01", "P03", "s01", 3);
  o.setze_farbe(0x0000FF);
  o.setze_sichtbar(true);
  o.zeichnen();
  EXPECT_TRUE(farbe_bei(1, -2.8, o.farbe()));
  EXPECT_TRUE(farbe_bei(1, 2.8, o.farbe()));

  leeren();
  TSenkrechte& n = senkrechte("n01", "P04", "s01");  // the y axis, slope -4000000
  n.setze_sichtbar(true);
  n.zeichnen();
  EXPECT_TRUE(farbe_bei(0, -2.8, n.farbe()));
  EXPECT_TRUE(farbe_bei(0, 2.8, n.farbe()));

  leeren();
  TParallele& p = parallele("p01", "P03", "s01");  // y = 2
  p.setze_sichtbar(true);
  p.zeichnen();
  EXPECT_TRUE(farbe_bei(-3.8, 2, p.farbe()));
  EXPECT_TRUE(farbe_bei(3.8, 2, p.farbe()));
}

// Undefined (a parent missing) or hidden: nothing is drawn.
TEST_F(KonstruierteZeichnen, UndefiniertOderVerstecktNichts) {
  TMittelpunkt& mp = mittelpunkt("M01", "P01", "P99");
  TKreis& k = kreis_durch("k01", "P99", "P01");
  TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P99");
  TLotStrecke& l = lot_mit_fuss("l01", "L01", "P03", "s99", 3);
  TLotfusspunkt& f = *konstruktion().lotfusspunkt_liste.back();
  TLotgerade& o = lot<TLotgerade>("o01", "P99", "s01", 3);
  TSenkrechte& n = senkrechte("n01", "P03", "k01");
  TParallele& p = parallele("p01", "P99", "s01");
  mp.setze_sichtbar(true);
  m.setze_sichtbar(true);
  l.setze_sichtbar(true);
  o.setze_sichtbar(true);
  n.setze_sichtbar(true);
  p.setze_sichtbar(true);
  mp.zeichnen();
  k.zeichnen();
  m.zeichnen();
  l.zeichnen();
  f.zeichnen();
  o.zeichnen();
  n.zeichnen();
  p.zeichnen();
  EXPECT_FALSE(mp.definiert() || k.definiert() || m.definiert() || l.definiert() ||
               f.definiert() || o.definiert() || n.definiert() || p.definiert());
  EXPECT_TRUE(leer());

  // Defined but hidden.
  TKreis& sichtbar_nicht = kreis_durch("k02", "P01", "P02");
  sichtbar_nicht.setze_sichtbar(false);
  parallele("p02", "P03", "s01").zeichnen();
  sichtbar_nicht.zeichnen();
  EXPECT_TRUE(sichtbar_nicht.definiert());
  EXPECT_TRUE(leer());
}

// A negative radius read from a file draws the circle of radius |r|; huge, infinite and
// NaN radii and far points draw without crashing.
TEST_F(KonstruierteZeichnen, WerteAusDateienZeichnenSicher) {
  TKreis& k = kreis_durch("k01", "P02", "P03");
  k.setze_fester_radius(true);
  k.setze_radius(-1.5);
  k.zeichnen();
  EXPECT_TRUE(farbe_bei(0.5, 0, k.farbe()));
  EXPECT_TRUE(farbe_bei(2, 1.5, k.farbe()));

  for (double r : {1e300, -1e300, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 1e-300}) {
    k.setze_radius(r);
    k.zeichnen();
  }
  punkt("P05", 1e300, -1e300);
  TParallele& p = parallele("p01", "P05", "s01");
  p.setze_sichtbar(true);
  p.zeichnen();
  TLotgerade& o = lot<TLotgerade>("o01", "P05", "s01", 3);
  o.setze_sichtbar(true);
  o.zeichnen();
  TParallele& fern = parallele("p02", "P03", "s01");
  fern.setze_sichtbar(true);
  fern.setze_fester_abstand(true);
  for (double a : {1e300, -1e300, 1e-300}) {
    fern.setze_abstand(a);
    fern.zeichnen();
  }
  SUCCEED();
}

}  // namespace
}  // namespace zirko
