#include "geometry/drucken/druck_rechnung.h"

#include <gtest/gtest.h>

#include <limits>

namespace zirko {
namespace {

// A4 at 1200 dpi with a printable area of 210 x 297 mm: 9921 x 14031 device pixels,
// px = 47.2428..., py = 47.2424...
druck_flaeche a4() {
  druck_flaeche f;
  f.breite = 9921;
  f.hoehe = 14031;
  f.px = pixel_pro_mm(9921, 210);
  f.py = pixel_pro_mm(14031, 297);
  return f;
}

druck_vorgaben prozent(std::int32_t p, double faktor = 1.0, std::int32_t links = 15) {
  druck_vorgaben v;
  v.modus = 1;
  v.prozent = p;
  v.rand_links = links;
  v.rand_oben = 20;
  v.hoehenfaktor = faktor;
  return v;
}

druck_vorgaben laengen(double bild, double papier) {
  druck_vorgaben v;
  v.modus = 2;
  v.laenge_bild = bild;
  v.laenge_papier = papier;
  v.rand_links = 15;
  v.rand_oben = 20;
  // Neither applies in the length mode.
  v.hoehenfaktor = 1.5;
  v.rand_rechts = 80;
  return v;
}

struct fall {
  const char* name;
  druck_vorgaben vorgaben;
  std::int32_t bild_breite, bild_hoehe;
  double welt_breite, welt_hoehe;
  druck_rechteck_werte erwartet;
};

// left = 709 (15 mm), top = 945 (20 mm), right margin 236 (5 mm): usable width 8976.
const fall faelle[] = {
    {"volle nutzbare Breite", prozent(100), 4000, 2000, 20, 10, {709, 945, 8976, 4488}},
    // sqrt(0.25): half the usable width.
    {"25 Prozent", prozent(25), 4000, 2000, 20, 10, {709, 945, 4488, 2244}},
    // Left 16 mm = 756, usable 8929. The height is rounded before the factor: 4464.5 ->
    // 4465, x 1.5 = 6697.5 -> 6698 (one rounding of 8929 / 2 * 1.5 would give 6697).
    {"Hoehenfaktor nach der Rundung", prozent(100, 1.5, 16), 4000, 2000, 20, 10,
     {756, 945, 8929, 6698}},
    {"Bitmap bestimmt die Hoehe", prozent(100), 7456, 3832, 20, 10, {709, 945, 8976, 4613}},
    // 1 unit = 1 cm: 200 x 100 mm.
    {"Laengen 1 zu 1", laengen(1, 1), 4000, 2000, 20, 10, {709, 945, 9449, 4724}},
    {"Laengen 2 zu 1", laengen(2, 1), 4000, 2000, 20, 10, {709, 945, 4724, 2362}},
    // A picture larger than the page runs off it.
    {"Laengen groesser als die Seite", laengen(0.1, 10), 4000, 2000, 20, 10,
     {709, 945, 944857, 472424}},
};

class druck_rechteck_tabelle : public testing::TestWithParam<fall> {};

TEST_P(druck_rechteck_tabelle, rechteck) {
  const fall& f = GetParam();
  EXPECT_EQ(druck_rechteck(f.vorgaben, a4(), f.bild_breite, f.bild_hoehe, f.welt_breite,
                           f.welt_hoehe),
            f.erwartet)
      << f.name;
}

INSTANTIATE_TEST_SUITE_P(druck, druck_rechteck_tabelle, testing::ValuesIn(faelle));

TEST(druck_rechteck, rechter_rand_ist_ein_parameter) {
  druck_vorgaben v = prozent(100);
  v.rand_rechts = 0;
  EXPECT_EQ(druck_rechteck(v, a4(), 4000, 2000, 20, 10).breite, 9921 - 709);
  v.rand_rechts = 10;
  EXPECT_EQ(druck_rechteck(v, a4(), 4000, 2000, 20, 10).breite, 9921 - 709 - 472);
}

TEST(druck_rechteck, ausgeartete_werte_geben_leere_groessen) {
  // Margins wider than a small page: nothing left to print, not a mirrored picture.
  druck_flaeche klein{1000, 1000, 10, 10};
  druck_vorgaben v = prozent(100);
  v.rand_links = 100;
  EXPECT_EQ(druck_rechteck(v, klein, 4000, 2000, 20, 10), (druck_rechteck_werte{1000, 200, 0, 0}));
  // No bitmap width: no height, no division by zero.
  EXPECT_EQ(druck_rechteck(prozent(100), klein, 0, 2000, 20, 10).hoehe, 0);
  // A printer without a page (px = py = 0) places nothing.
  EXPECT_EQ(druck_rechteck(laengen(1, 1), druck_flaeche{}, 4000, 2000, 20, 10),
            (druck_rechteck_werte{}));
  // Sizes beyond any page saturate instead of overflowing.
  const auto r = druck_rechteck(laengen(0.1, 10), a4(), 4000, 2000, 1e12, 1e12);
  EXPECT_EQ(r.breite, 1 << 30);
  EXPECT_EQ(r.hoehe, 1 << 30);
}

TEST(pixel_pro_mm, teilt_und_schuetzt_vor_null) {
  EXPECT_DOUBLE_EQ(pixel_pro_mm(9921, 210), 9921.0 / 210);
  EXPECT_EQ(pixel_pro_mm(9921, 0), 0);
  EXPECT_EQ(pixel_pro_mm(0, 210), 0);
  EXPECT_EQ(pixel_pro_mm(9921, -1), 0);
  EXPECT_EQ(pixel_pro_mm(9921, std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace zirko
