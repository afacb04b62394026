// The constructions on two parents draw themselves: world -4..4 by -3..3 on a 200 x 150
// bitmap. Each kind leaves pixels in its colour where it runs, none while undefined.
#include <gtest/gtest.h>

#include <QImage>

#include <numbers>

#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/farben.h"
#include "tests/geometry/objects/kleine_zeichenflaeche.h"
#include "tests/geometry/objects/schnitt_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;

// The construction base is set up before the drawing surface is created and torn down after it, so
// the surface always lives inside one construction.
class SchnittZeichnen : public test::SchnittKonstruktion, public test::kleine_zeichenflaeche {
 protected:
  void SetUp() override {
    SchnittKonstruktion::SetUp();
    anlegen();
    // s01 along the x axis, s02 the vertical through x = 1.
    punkt("P01", -2, 0);
    punkt("P02", 2, 0);
    punkt("P03", 1, 2);
    punkt("P05", 1, -2);
    linie("s01", "P01", "P02");
    linie("s02", "P03", "P05");
  }
  void TearDown() override {
    abbauen();
    SchnittKonstruktion::TearDown();
  }
};

TEST_F(SchnittZeichnen, JedeArtInIhrerFarbe) {
  // s01 runs from (-2, 0) to (2, 0) and s02 from (1, 2) to (1, -2), so code 11 accepts their
  // crossing at (1, 0), inside both segments.
  TSchnittpunkt& s = schnittpunkt("S01", "s01", "s02", 11);
  s.zeichnen();
  EXPECT_TRUE(farbe_bei(1, 0, s.farbe()));

  // Clearing the bitmap between steps means each check sees only the object drawn last.
  leeren();
  TWinkelhalbierende1& v = halbierende("v01", "s01", "s02", 33);  // from (1, 0) at 135 deg
  v.zeichnen();
  EXPECT_TRUE(farbe_bei(0, 1, v.farbe()));
  // The first kind of bisector runs only one way from its vertex, so (2, -1), on the same line at
  // 315 degrees, stays free; the second kind covers both directions.
  EXPECT_FALSE(farbe_bei(2, -1, v.farbe()));
  leeren();
  TWinkelhalbierende2& w = halbierende<TWinkelhalbierende2>("w01", "s01", "s02", 33);
  w.zeichnen();
  EXPECT_TRUE(farbe_bei(0, 1, w.farbe()));
  EXPECT_TRUE(farbe_bei(2, -1, w.farbe()));

  leeren();
  TSpiegelpunkt& q = spiegelpunkt("Q01", "P03", "s01");  // (1, -2)
  q.setze_farbe(0x0000FF);
  q.zeichnen();
  EXPECT_TRUE(farbe_bei(1, -2, q.farbe()));

  leeren();
  TWinkelstrahl& e = winkelstrahl("e01", "P01", "s01", pi / 2);  // up from (-2, 0)
  e.setze_sichtbar(true);
  e.zeichnen();
  // The ray goes up from (-2, 0) and leaves nothing below its start; the TWinkelgerade at the same
  // angle reaches both sides.
  EXPECT_TRUE(farbe_bei(-2, 2.5, e.farbe()));
  EXPECT_FALSE(farbe_bei(-2, -2.5, e.farbe()));
  leeren();
  TWinkelgerade& f = winkelstrahl<TWinkelgerade>("f01", "P01", "s01", pi / 2);
  f.setze_sichtbar(true);
  f.zeichnen();
  EXPECT_TRUE(farbe_bei(-2, 2.5, f.farbe()));
  EXPECT_TRUE(farbe_bei(-2, -2.5, f.farbe()));
}

// Each construction gets a parent it cannot use: an unknown line, the same line twice, an unknown
// mirror centre, an unknown point and an unknown line; none of them may leave a pixel.
TEST_F(SchnittZeichnen, UndefiniertZeichnetNichts) {
  schnittpunkt("S01", "s01", "s09", 11).zeichnen();
  halbierende("v01", "s01", "s01", 33).zeichnen();
  spiegelpunkt("Q01", "P03", "P09").zeichnen();
  TWinkelstrahl& e = winkelstrahl("e01", "X01", "s01", pi / 2);
  e.setze_sichtbar(true);
  e.zeichnen();
  TWinkelgerade& f = winkelstrahl<TWinkelgerade>("f01", "P01", "k01", pi / 2);
  f.setze_sichtbar(true);
  f.zeichnen();
  EXPECT_TRUE(leer());
}

}  // namespace
}  // namespace zirko
