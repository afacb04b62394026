// The pixel-free rules of the annotations: placement codes, attachment points, box growth,
// value texts, text layout, chord filter and the arc of angle rays. World -4..4 by -3..3
// on a bitmap of 800 x 600: 100 bitmap pixels or 25 screen pixels per world unit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180; }
double grad(double rad) { return rad * 180 / pi; }

class AnzeigenRegeln : public ::testing::Test {
 protected:
  void SetUp() override {
    einstellungen_zustand& e = einstellungen();
    e = einstellungen_zustand{};
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
  }
  void TearDown() override {
    ansicht() = ansicht_zustand{};
    einstellungen() = einstellungen_zustand{};
  }
};

// --- Placement codes -------------------------------------------------------------------

// The sector bounds belong to the lower sector; 338.5 wraps round to "right" again.
TEST_F(AnzeigenRegeln, SektorenDerLage) {
  const struct {
    double grad;
    std::int32_t lage;
  } faelle[] = {{0, 2},     {23, 2},    {23.5, 3},  {68, 3},   {68.5, 4}, {90, 4},
                {113, 4},   {135, 5},   {180, 6},   {225, 7},  {270, 8},  {293, 8},
                {293.5, 1}, {338, 1},   {338.5, 2}, {359.9, 2},
                // Outside [0, 360): a scene file's direction can be anything.
                {-1, 1},    {360, 1},   {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& f : faelle) EXPECT_EQ(lage_aus_richtung(f.grad), f.lage) << f.grad;
}

TEST_F(AnzeigenRegeln, LageVomAnkerAusGesehen) {
  EXPECT_EQ(lage_bestimmen(3, 1, 1, 1), 2);   // right of the anchor
  EXPECT_EQ(lage_bestimmen(1, 3, 1, 1), 4);   // above
  EXPECT_EQ(lage_bestimmen(-1, 1, 1, 1), 6);  // left
  EXPECT_EQ(lage_bestimmen(1, -1, 1, 1), 8);  // below
  EXPECT_EQ(lage_bestimmen(2, 0, 1, 1), 1);   // lower right
}

// Box 50 x 20 screen pixels = 2 x 0.8 world units, top-left corner (1, 1).
TEST_F(AnzeigenRegeln, RahmenpunktJeLage) {
  const struct {
    std::int32_t lage;
    double x, y;
  } faelle[] = {
      {1, 1, 1},   {2, 1, 0.6},   {3, 1, 0.2}, {4, 2, 0.2},
      {5, 3, 0.2}, {6, 3, 0.6},   {7, 3, 1},   {8, 2, 1},
  };
  for (const auto& f : faelle) {
    double ex = -9, ey = -9;
    rahmen_ausrichten(f.lage, 50, 20, 1, 1, ex, ey);
    EXPECT_NEAR(ex, f.x, 1e-12) << f.lage;
    EXPECT_NEAR(ey, f.y, 1e-12) << f.lage;
  }
  // Half sizes are cut toward zero: 21 pixels high gives 10 for the middle.
  double ex = 0, ey = 0;
  rahmen_ausrichten(2, 50, 21, 1, 1, ex, ey);
  EXPECT_NEAR(ey, 0.6, 1e-12);
}

// Codes outside 1..8 come from scene files: they must neither index anything nor move
// the point.
TEST_F(AnzeigenRegeln, UnbekannteLageLaesstPunktStehen) {
  for (const std::int32_t lage : {0, 9, -1, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()}) {
    double ex = 7, ey = 8;
    rahmen_ausrichten(lage, 50, 20, 1, 1, ex, ey);
    EXPECT_EQ(ex, 7);
    EXPECT_EQ(ey, 8);
    marke_ausrichten(lage, 25, 1, 1, ex, ey);
    EXPECT_EQ(ex, 7);
    EXPECT_EQ(ey, 8);
  }
}

// Radius 25 screen pixels = 1 world unit: the circle's centre is (x + 1, y - 1).
TEST_F(AnzeigenRegeln, AnschlussAmRahmenkreis) {
  const struct {
    std::int32_t lage;
    double x, y;
  } faelle[] = {
      {1, 0.293, -0.293}, {2, 0, -1},     {3, 0.293, -1.707}, {4, 1, -2},
      {5, 1.707, -1.707}, {6, 2, -1},     {7, 1.707, -0.293}, {8, 1, 0},
  };
  for (const auto& f : faelle) {
    double ax = -9, ay = -9;
    marke_ausrichten(f.lage, 25, 0, 0, ax, ay);
    EXPECT_NEAR(ax, f.x, 1e-12) << f.lage;
    EXPECT_NEAR(ay, f.y, 1e-12) << f.lage;
  }
}

TEST_F(AnzeigenRegeln, AnkerImVerhaeltnis) {
  const struct {
    double t, x, y;
  } faelle[] = {{1, 2, 1}, {3, 3, 1.5}, {0, 0, 0}};  // midpoint, three quarters, P1
  for (const auto& f : faelle) {
    double x = 0, y = 0;
    verhaeltnispunkt(0, 0, 4, 2, f.t, x, y);
    EXPECT_DOUBLE_EQ(x, f.x) << f.t;
    EXPECT_DOUBLE_EQ(y, f.y) << f.t;
  }
}

// --- Text boxes ------------------------------------------------------------------------

TEST_F(AnzeigenRegeln, RahmenWaechstMitDemText) {
  const std::string zehn = "0123456789";
  // Size 8: 6 pixels a character, 15 a line, one line 23 high.
  EXPECT_EQ(rahmen_fuer_text({zehn, "", "", ""}, 8, 10, 10), (rahmenmass{60, 23}));
  // Lines 1 and 3: three rows.
  EXPECT_EQ(rahmen_fuer_text({zehn, "", "x", ""}, 8, 10, 10), (rahmenmass{60, 45}));
  // All empty counts as one line.
  EXPECT_EQ(rahmen_fuer_text({"", "", "", ""}, 8, 0, 0), (rahmenmass{0, 23}));
  // Never smaller than it was.
  EXPECT_EQ(rahmen_fuer_text({"ab", "", "", ""}, 8, 200, 100), (rahmenmass{200, 100}));
}

// Font sizes from a scene file are not checked: the products must not overflow, and
// the box saturates at the largest 32-bit size.
TEST_F(AnzeigenRegeln, RahmenBeiAbsurderSchriftgroesse) {
  constexpr std::int32_t gross = std::numeric_limits<std::int32_t>::max();
  const rahmenmass m = rahmen_fuer_text({std::string(60, 'x'), "", "", "y"}, gross, 60, 20);
  EXPECT_EQ(m.breite, gross);
  EXPECT_EQ(m.hoehe, gross);
  const rahmenmass n =
      rahmen_fuer_text({"x", "", "", ""}, std::numeric_limits<std::int32_t>::min(), 60, 20);
  EXPECT_EQ(n, (rahmenmass{60, 20}));
}

TEST_F(AnzeigenRegeln, ZeilenabstandUndRand) {
  EXPECT_EQ(zeilenabstand(8), 51);  // trunc(51.2 + 0.5)
  EXPECT_EQ(textrand(8), 16);
  EXPECT_EQ(zeilenabstand(10), 64);
  EXPECT_EQ(textrand(10), 20);
  EXPECT_EQ(zeilenabstand(std::numeric_limits<std::int32_t>::max()), 13743895341LL);
  // An empty line keeps its row: line 3 sits two pitches below line 1.
  const bildpunkt b{100, 200};
  EXPECT_EQ(textzeile_ort(b, 1, 8), (bildpunkt{116, 216}));
  EXPECT_EQ(textzeile_ort(b, 3, 8), (bildpunkt{116, 318}));
  // Far rows are clamped like bitmap positions.
  EXPECT_EQ(textzeile_ort(b, 4, std::numeric_limits<std::int32_t>::max()).y, bildpunkt_grenze);
}

TEST_F(AnzeigenRegeln, Beschriftungsorte) {
  // World (0, 0) is bitmap (400, 300).
  EXPECT_EQ(textelement_beschriftungsort(0, 0, 50), (bildpunkt{480, 200}));
  EXPECT_EQ(anzeige_beschriftungsort(0, 0), (bildpunkt{400, 250}));
  EXPECT_EQ(kurven_beschriftungsort(0, 0), (bildpunkt{320, 180}));
  // A curve beginning at an edge keeps its label inside the drawing, as a point does: at
  // the left edge right of the vertex, at the top below it, beyond the right edge 20
  // pixels inside (world x from -4 to 4 and y from -3 to 3 on 800 x 600 pixels).
  EXPECT_EQ(kurven_beschriftungsort(-4, 0), (bildpunkt{10, 180}));
  EXPECT_EQ(kurven_beschriftungsort(0, 3), (bildpunkt{320, 10}));
  EXPECT_EQ(kurven_beschriftungsort(5.5, 0), (bildpunkt{780, 180}));
  EXPECT_EQ(winkelstrahl_textort(0, 0), (bildpunkt{440, 236}));
  EXPECT_EQ(anzeige_wertort({100, 100}, 20, 8), (bildpunkt{116, 157}));  // 25 + 32
  // Absurd box widths stay in the bitmap range.
  EXPECT_EQ(textelement_beschriftungsort(0, 0, std::numeric_limits<std::int32_t>::max()).x,
            bildpunkt_grenze);
}

// --- Display values --------------------------------------------------------------------

TEST_F(AnzeigenRegeln, AngezeigterWinkel) {
  const double w = rad(300);
  EXPECT_NEAR(grad(anzeigewinkel(w, false, false)), 300, 1e-9);
  EXPECT_NEAR(grad(anzeigewinkel(w, true, false)), 60, 1e-9);
  EXPECT_NEAR(grad(anzeigewinkel(w, true, true)), 120, 1e-9);
  // Kept as it is: the supplement of a reflex angle is negative.
  EXPECT_NEAR(grad(anzeigewinkel(w, false, true)), -120, 1e-9);
}

// Decimal point, trailing zeros dropped, centred in 9: one blank more on the right.
TEST_F(AnzeigenRegeln, Anzeigetexte) {
  EXPECT_EQ(winkelanzeige_text(0.5), " 28.65\xB0  ");
  EXPECT_EQ(winkelanzeige_text(rad(60)), "   60\xB0   ");
  EXPECT_EQ(winkelanzeige_text(rad(-120)), "  -120\xB0  ");
  EXPECT_EQ(winkelanzeige_text(rad(331.26)), " 331.26\xB0 ");
  EXPECT_EQ(laengenanzeige_text(3), "    3    ");
  EXPECT_EQ(laengenanzeige_text(5), "    5    ");
  EXPECT_EQ(laengenanzeige_text(1234.5), " 1234.5  ");
  EXPECT_EQ(laengenanzeige_text(std::sqrt(2.0)), "  1.41   ");
  // Too long for the frame: cut to 9.
  EXPECT_EQ(laengenanzeige_text(123456789012.0).size(), 9u);
}

TEST_F(AnzeigenRegeln, WinkelstrahlText) {
  EXPECT_EQ(winkelstrahl_text(rad(30)), "30.0\xB0");
  EXPECT_EQ(winkelstrahl_text(rad(-45.26)), "-45.3\xB0");
  EXPECT_EQ(winkelstrahl_text(rad(90)), "90.0\xB0");  // not a number text: keeps ".0"
  EXPECT_EQ(winkelstrahl_text(rad(1e9)), "1000000000");  // ten digits leave no room
}

// --- Curves ----------------------------------------------------------------------------

TEST_F(AnzeigenRegeln, SehnenFilter) {
  EXPECT_TRUE(sehne_zeichnen(0, 1, true, true));
  EXPECT_TRUE(sehne_zeichnen(-3, 3, true, true));  // bounds included
  EXPECT_FALSE(sehne_zeichnen(0, 3.0000001, true, true));
  EXPECT_FALSE(sehne_zeichnen(-3.0000001, 0, true, true));
  EXPECT_FALSE(sehne_zeichnen(0, 1, false, true));
  EXPECT_FALSE(sehne_zeichnen(0, 1, true, false));
  EXPECT_FALSE(sehne_zeichnen(std::numeric_limits<double>::quiet_NaN(), 0, true, true));
}

// --- Angle arcs ------------------------------------------------------------------------

// The radials as direction angles (degrees) from the vertex.
struct radialen {
  double anfang, ende;
};
radialen radialen_von(double x1, double y1, const winkelbogen& b) {
  return {grad(richtungswinkel(x1, y1, b.anfang_x, b.anfang_y)),
          grad(richtungswinkel(x1, y1, b.ende_x, b.ende_y))};
}

// Reference line (0, 0)-(4, 0), midpoint (2, 0).
TEST_F(AnzeigenRegeln, WinkelbogenRadialen) {
  const struct {
    const char* fall;
    double x1, y1, richtung, winkel;
    double anfang, ende;
  } faelle[] = {
      // The midpoint lies ahead of the ray's start: from the line to the ray.
      {"60 at (0,0)", 0, 0, 60, 60, 0, 60},
      // d equals the angle: from the ray to the midpoint, a 120-degree arc.
      {"60 at (4,0)", 4, 0, 60, 60, 60, 180},
      // A negative angle exchanges start and end.
      {"-60 at (0,0)", 0, 0, -60, -60, 300, 0},
      // d + w = 360: the start is the midpoint mirrored in the vertex.
      {"-60 at (4,0) measured 60", 4, 0, -60, 60, 0, 300},
  };
  for (const auto& f : faelle) {
    const double x2 = f.x1 + std::cos(rad(f.richtung));
    const double y2 = f.y1 + std::sin(rad(f.richtung));
    const radialen r = radialen_von(f.x1, f.y1, winkelbogen_waehlen(f.x1, f.y1, x2, y2, 2, 0,
                                                                    rad(f.winkel)));
    EXPECT_NEAR(r.anfang, f.anfang, 1e-9) << f.fall;
    EXPECT_NEAR(r.ende, f.ende, 1e-9) << f.fall;
  }
}

}  // namespace
}  // namespace zirko
