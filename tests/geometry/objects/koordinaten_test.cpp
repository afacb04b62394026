// World, bitmap and paint-box coordinates: the view transform, the clamps, the 64-bit
// origin and the round trip paint box -> world -> bitmap.
#include "geometry/objects/koordinaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {
namespace {

class Koordinaten : public ::testing::Test {
 protected:
  void SetUp() override {
    ansicht() = ansicht_zustand{};
    fenster(-8.2, 8.2, -5, 5);
    bitmap(4000, 2400);
  }
  void TearDown() override {
    ansicht() = ansicht_zustand{};
    einstellungen() = einstellungen_zustand{};
  }
  static void fenster(double xmin, double xmax, double ymin, double ymax) {
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = xmin;
    e.welt_xmax = xmax;
    e.welt_ymin = ymin;
    e.welt_ymax = ymax;
  }
  static void bitmap(int breite, int hoehe) {
    ansicht().zeichen_bitmap_breite = breite;
    ansicht().zeichen_bitmap_hoehe = hoehe;
    transformation_berechnen();
  }
};

TEST_F(Koordinaten, StandardfensterAufViertausendMalZweitausendvierhundert) {
  const ansicht_zustand& a = ansicht();
  EXPECT_DOUBLE_EQ(a.welt_breite, 16.4);
  EXPECT_DOUBLE_EQ(a.welt_hoehe, 10);
  EXPECT_EQ(a.bild_breite, 4000);
  EXPECT_EQ(a.bild_hoehe, 2400);
  EXPECT_EQ(a.bild_rechts, 4000);
  EXPECT_EQ(a.bild_unten, 2400);
  EXPECT_DOUBLE_EQ(a.massstab_x, 4000 / 16.4);
  EXPECT_DOUBLE_EQ(a.massstab_y, 240);
  EXPECT_EQ(a.ursprung_x(), 2000);
  EXPECT_EQ(a.ursprung_y(), 1200);
  EXPECT_EQ(bild_x(0), 2000);
  EXPECT_EQ(bild_y(0), 1200);
  EXPECT_EQ(bild_y(5), 0);
  EXPECT_EQ(bild_y(-5), 2400);
  EXPECT_LT(bild_x(-9), 0);      // left of the window: negative column
  EXPECT_GT(bild_x(100), 4000);  // far right: beyond the bitmap
}

// A paint-box pixel maps to the top-left sample of its 4x4 block: back on the bitmap it
// lies less than 4 pixels from 4 (sx + scroll_x).
TEST_F(Koordinaten, RueckwegUeberDieWeltBleibtImViererblock) {
  for (const int scroll : {0, 37, 250}) {
    ansicht().scroll_x = scroll;
    ansicht().scroll_y = ansicht().bild_hoehe - scroll;
    for (int sx = -20; sx <= 1100; sx += 7) {
      const int b = bild_x(welt_x(sx));
      EXPECT_LE(std::abs(b - 4 * (sx + scroll)), 3) << "sx " << sx << " scroll " << scroll;
    }
  }
  ansicht().scroll_x = 0;
  ansicht().scroll_y = ansicht().bild_hoehe;
  EXPECT_DOUBLE_EQ(welt_x(2000 / 4), 0);  // origin a multiple of 4
  EXPECT_DOUBLE_EQ(welt_y(1200 / 4), 0);
  EXPECT_DOUBLE_EQ(welt_y(0), 5);
  EXPECT_DOUBLE_EQ(welt_dx(0, 61), 61 * 4 / (4000 / 16.4));
  EXPECT_DOUBLE_EQ(welt_dy(10, 40), 0.5);
}

TEST_F(Koordinaten, SchirmpositionZiehtScrollwerteAb) {
  ansicht().scroll_x = 100;
  ansicht().scroll_y = 300;
  EXPECT_EQ(schirm_x(0), 2000 - 100);
  EXPECT_EQ(schirm_y(0), 1200 - 2400 + 300);
}

// The rounding and the div of the origin cut toward zero, also for negative origins.
TEST_F(Koordinaten, NegativerUrsprungWirdZurNullHinGeschnitten) {
  fenster(2, 10, -3, 3);
  bitmap(4000, 2400);
  EXPECT_EQ(ansicht().ursprung_x(), -999);  // trunc(-1000 + 0.5)
  // (-999) div 4 = -249, not -250.
  EXPECT_DOUBLE_EQ(welt_x(0), 4 * 249 / 500.0);
}

TEST_F(Koordinaten, FerneUndUngueltigeWerteGebenFesteGanzzahlen) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(bild_x(1e300), 1 << 30);
  EXPECT_EQ(bild_x(-1e300), -(1 << 30));
  EXPECT_EQ(bild_x(nan), 0);
  EXPECT_EQ(bild_x(inf), 1 << 30);
  EXPECT_EQ(bild_y(1e300), -(1 << 30));  // rows grow downwards
  EXPECT_EQ(bild_y(nan), 0);
  EXPECT_EQ(bild_y(-inf), 1 << 30);
  // The line ends keep their exact place, except NaN and infinity.
  EXPECT_DOUBLE_EQ(bild_x_genau(1e10), std::trunc(1e10 * (4000 / 16.4) + 2000));
  EXPECT_TRUE(std::isnan(bild_x_genau(nan)));
  EXPECT_EQ(bild_y_genau(-inf), 1 << 30);
}

// A window of width or height 0 (or not finite) keeps the previous transform; the
// drawing area still follows the bitmap.
TEST_F(Koordinaten, UnbrauchbaresFensterBehaeltDieTransformation) {
  const ansicht_zustand vorher = ansicht();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [xmin, xmax, ymin, ymax] :
       {std::tuple{1.0, 1.0, -5.0, 5.0}, std::tuple{-8.0, 8.0, 2.0, 2.0},
        std::tuple{nan, 8.0, -5.0, 5.0}, std::tuple{-1e308, 1e308, -5.0, 5.0}}) {
    fenster(xmin, xmax, ymin, ymax);
    bitmap(4000, 2400);
    EXPECT_EQ(ansicht().massstab_x, vorher.massstab_x);
    EXPECT_EQ(ansicht().massstab_y, vorher.massstab_y);
    EXPECT_EQ(ansicht().ursprung_x_voll, vorher.ursprung_x_voll);
    EXPECT_EQ(ansicht().ursprung_y_voll, vorher.ursprung_y_voll);
    EXPECT_EQ(ansicht().welt_breite, vorher.welt_breite);
  }
  bitmap(800, 600);
  EXPECT_EQ(ansicht().bild_breite, 800);
  EXPECT_EQ(ansicht().massstab_x, vorher.massstab_x);
}

TEST(KoordinatenStart, MassstabEinsUrsprungNull) {
  const ansicht_zustand a;
  EXPECT_EQ(a.massstab_x, 1);
  EXPECT_EQ(a.massstab_y, 1);
  EXPECT_EQ(a.ursprung_x(), 0);
  EXPECT_EQ(a.ursprung_y(), 0);
  EXPECT_EQ(a.scroll_x, 0);
  EXPECT_EQ(a.scroll_y, 0);
}

// Zoomed in far from the world origin: the origin lies beyond 32 bits, but the window
// still maps onto the bitmap.
TEST_F(Koordinaten, WeitVergroessertFernVomUrsprung) {
  fenster(1499.998, 1499.999, -0.0005, 0.0005);
  bitmap(7456, 3832);
  EXPECT_LT(ansicht().ursprung_x_voll, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ansicht().ursprung_x(), -(1 << 30));  // saturated for 32-bit readers
  for (int i = 1; i < 100; ++i) {
    const double x = 1499.998 + i * 0.00001;
    const int b = bild_x(x);
    EXPECT_GE(b, 0) << x;
    EXPECT_LT(b, 7456) << x;
  }
  EXPECT_NEAR(bild_x(1499.9985), 3728, 2);
  // And the paint box maps back into the window.
  ansicht().scroll_y = ansicht().bild_hoehe;
  EXPECT_NEAR(welt_x(0), 1499.998, 1e-6);
  EXPECT_NEAR(welt_x(1864), 1499.999, 1e-6);
}

}  // namespace
}  // namespace zirko
