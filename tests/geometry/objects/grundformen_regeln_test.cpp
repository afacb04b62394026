// The pixel-free rules of the drawing primitives: style codes, dash pieces, ray ends at
// the world window, label texts and label positions.
#include "geometry/objects/grundformen_regeln.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {
namespace {

TEST(Grundformen, PunktstilZerlegen) {
  struct fall {
    std::int32_t stil;
    bool gefuellt;
    int h, stift, d;
    punktsymbol form;
    const char* was;
  };
  using enum punktsymbol;
  const fall faelle[] = {
      {0, false, 6, 2, 36, blinkpunkt, "blinking point"},
      {1, false, 12, 6, 28, keins, "label only"},
      {5, false, 12, 6, 28, quadrat, "square"},
      {9, false, 12, 6, 28, quadrat, "9 is a square too"},
      {99, false, 6, 2, 36, quadrat, "tiny square (size class other)"},
      {114, true, 18, 10, 36, kreis, "filled medium circle"},
      {128, true, 24, 15, 44, dreieck_unten, "filled large apex-down triangle"},
      {-3, false, 6, 2, 36, quadrat, "negative remainder: white tiny square"},
      {4, false, 12, 6, 28, kreis, "small white circle"},
      {22, false, 24, 15, 44, plus, "plus"},
      {13, false, 18, 10, 36, kreuz, "cross"},
      {116, true, 18, 10, 36, raute, "diamond"},
      {17, false, 18, 10, 36, dreieck_oben, "apex up"},
      {230, false, 6, 2, 36, blinkpunkt, "hundreds 2: white; units 0 blinks"},
      {-110, false, 6, 2, 36, blinkpunkt, "-110: remainder -10 is size class other, units 0"},
  };
  for (const fall& f : faelle) {
    const punktstil_angaben p = punktstil_zerlegen(f.stil);
    EXPECT_EQ(p.gefuellt, f.gefuellt) << f.was;
    EXPECT_EQ(p.halbe_groesse, f.h) << f.was;
    EXPECT_EQ(p.stiftbreite, f.stift) << f.was;
    EXPECT_EQ(p.abstand, f.d) << f.was;
    EXPECT_EQ(p.form, f.form) << f.was;
  }
}

TEST(Grundformen, Stueckzahl) {
  struct fall {
    std::int32_t stil;
    double laenge;
    int n;
  };
  const fall faelle[] = {
      {2, 0, 39},    {2, 1199, 39},  {2, 1200, 59},  {2, 1599, 59},  {2, 1600, 79},
      {2, 2000, 99}, {2, 1e12, 99},  {3, 799, 69},   {3, 800, 119},  {3, 1200, 179},
      {3, 1600, 249}, {3, 2000, 319}, {1, 5000, 0},  {0, 5000, 0},   {7, 5000, 0},
  };
  for (const fall& f : faelle) EXPECT_EQ(stueckzahl(f.stil, f.laenge), f.n) << f.stil << " " << f.laenge;
  // The drawn length, rounded, in double: clamped ends 2^31 apart do not overflow.
  EXPECT_EQ(gezeichnete_laenge(0, 0, 3, 4), 5);
  EXPECT_EQ(gezeichnete_laenge(0, 0, 1199.4, 0), 1199);
  EXPECT_EQ(gezeichnete_laenge(0, 0, 1199.5, 0), 1200);
  // The expected 2^31 is one more than the largest int32, so the result is compared as a double.
  EXPECT_EQ(gezeichnete_laenge(-1073741824.0, 0, 1073741824.0, 0), 2147483648.0);
  double x = 0, y = 0;
  // The expected (2, 1) lies one quarter of the way from (1, 2) to (5, -2).
  teilpunkt(1, 2, 5, -2, 1, 4, x, y);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 1);
}

// Sets the shared world window to x in [-8.2, 8.2] and y in [-5, 5]; TearDown restores a default
// einstellungen_zustand so later tests do not see this window.
class Fensterrand : public ::testing::Test {
 protected:
  void SetUp() override {
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -8.2;
    e.welt_xmax = 8.2;
    e.welt_ymin = -5;
    e.welt_ymax = 5;
  }
  void TearDown() override { einstellungen() = einstellungen_zustand{}; }
};

TEST_F(Fensterrand, AufFensterBegrenzen) {
  struct fall {
    double x1, y1, x2, y2, m, b, x, y;
    const char* was;
  };
  // For |m| <= 1 the end goes to the left or right edge even when y leaves the window. In the last
  // case x = 8.2 gives y = 0.9 * 8.2 + 4 = 11.38, which is beyond 5 and is not cut back. For |m| >
  // 1, y = -5 with m = 2 gives x = -2.5.
  const fall faelle[] = {
      {0, 1, 1, 1, 0, 1, 8.2, 1, "horizontal, to the right"},
      {0, 1, -1, 1, 0, 1, -8.2, 1, "horizontal, to the left"},
      {2, 0, 2, -1, 1e25, 1e25, 2, -5, "vertical marker, downwards"},
      {1, 0, 1, 1, 1e6, 0, 1, 5, "steep slope with x2 = x1"},
      {0, 0, 1, 0.5, 0.5, 0, 8.2, 4.1, "|m| <= 1: the left/right edge line"},
      {0, 0, -1, -2, 2, 0, -2.5, -5, "|m| > 1: the top/bottom edge line"},
      {0, 4, 1, 4.9, 0.9, 4, 8.2, 11.38, "beyond the window in the main direction"},
  };
  for (const fall& f : faelle) {
    double x = 0, y = 0;
    auf_fenster_begrenzen(f.x1, f.y1, f.x2, f.y2, f.m, f.b, x, y);
    EXPECT_NEAR(x, f.x, 1e-12) << f.was;
    EXPECT_NEAR(y, f.y, 1e-12) << f.was;
  }
}

TEST(Grundformen, Beschriftungstexte) {
  // The first flag adds the coordinates and the second adds the name; with both flags off the text
  // is empty.
  EXPECT_EQ(punkt_beschriftungstext(false, false, "A", 1, 2), "");
  EXPECT_EQ(punkt_beschriftungstext(true, false, "A", 1.5, -2), "1.5/-2");
  EXPECT_EQ(punkt_beschriftungstext(false, true, "A", 1.5, -2), "A");
  // An empty name falls back to "P01".
  EXPECT_EQ(punkt_beschriftungstext(false, true, "", 1.5, -2), "P01");
  // Coordinates are rounded to two decimals: 1/3 gives 0.33 and 2.256 gives 2.26.
  EXPECT_EQ(punkt_beschriftungstext(true, true, "A", 1.0 / 3, 2.256), "A (0.33/2.26)");
  EXPECT_EQ(punkt_beschriftungstext(true, false, "", -0.001, 0), "0/0");  // no "-0"
  const std::string lang(40, 'Q');
  // A 40-character name is cut to 25.
  EXPECT_EQ(punkt_beschriftungstext(false, true, lang, 0, 0), std::string(25, 'Q'));
  // The whole text is cut to 60 characters.
  const std::string text = punkt_beschriftungstext(true, true, lang, 1.2345678901234567e17, -9.87654321e17);
  EXPECT_EQ(text.size(), 60u);
  // The 25 name characters plus " (" make 27, and the large coordinates fill the rest up to the
  // 60-character cut.
  EXPECT_EQ(text.substr(0, 27), std::string(25, 'Q') + " (");

  // An empty label takes the standard text given as the second argument.
  EXPECT_EQ(beschriftung_oder("", standard_strecke), "s01");
  EXPECT_EQ(beschriftung_oder("", standard_mittelsenkrechte), "ms01");
  EXPECT_EQ(beschriftung_oder("g\xE4", standard_gerade), "g\xE4");
  // A given label is kept as is, except that it is also cut to 25 characters.
  EXPECT_EQ(beschriftung_oder(std::string(30, 'k'), standard_kreis), std::string(25, 'k'));
}

TEST(Grundformen, PunktBeschriftungsort) {
  // Style 115 supplies abstand 36. ASSERT stops the test if that value changes, because the
  // expected positions below are computed with d.
  const int d = punktstil_zerlegen(115).abstand;
  ASSERT_EQ(d, 36);
  EXPECT_EQ(punkt_beschriftungsort({1000, 1000}, 3, 8, d, 4000), (bildpunkt{993, 902}));
  // Reaching above the top: 10 below the point's row, then the offset is taken off.
  EXPECT_EQ(punkt_beschriftungsort({1000, 40}, 3, 8, d, 4000).y, 14);
  // Starting right of the bitmap: 20 left of its edge.
  EXPECT_EQ(punkt_beschriftungsort({5000, 1000}, 3, 8, d, 4000).x, 4000 - 20 + d);
  // A corrupt font size gives a defined position.
  const bildpunkt p = punkt_beschriftungsort({1000, 1000}, 3, 2147483647, d, 4000);
  // A font size of INT32_MAX still gives x = -(2^30).
  EXPECT_EQ(p.x, -(1 << 30));
}

TEST(Grundformen, LinienBeschriftungsort) {
  // Relative to (100, 200): slope 0.5 and 1e25 both move by (+16, +16), -0.5 moves by (+40, -60),
  // and 0 moves by (0, +40).
  EXPECT_EQ(linien_beschriftungsort({100, 200}, 0.5), (bildpunkt{116, 216}));
  EXPECT_EQ(linien_beschriftungsort({100, 200}, -0.5), (bildpunkt{140, 140}));
  // From row 60 the -0.5 case would reach row 0, but y stays at 60.
  EXPECT_EQ(linien_beschriftungsort({100, 60}, -0.5), (bildpunkt{140, 60}));  // not above 0
  EXPECT_EQ(linien_beschriftungsort({100, 200}, 0), (bildpunkt{100, 240}));
  EXPECT_EQ(linien_beschriftungsort({100, 200}, 1e25), (bildpunkt{116, 216}));
}

TEST_F(Fensterrand, KreisBeschriftungsort) {
  // ansicht is shared state, so it is reset before and after. transformation_berechnen must run
  // after the bitmap is set to 4000 x 2400, so that bild_x maps with these sizes.
  ansicht() = ansicht_zustand{};
  ansicht().zeichen_bitmap_breite = 4000;
  ansicht().zeichen_bitmap_hoehe = 2400;
  transformation_berechnen();
  // The expected y of 1200 is half the bitmap height, and x is 40 right of the pixel for world x =
  // 1.
  EXPECT_EQ(kreis_beschriftungsort(0, 0, 1), (bildpunkt{bild_x(1) + 40, 1200}));
  ansicht() = ansicht_zustand{};
}

}  // namespace
}  // namespace zirko
