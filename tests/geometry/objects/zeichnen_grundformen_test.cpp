// The drawing primitives on a small bitmap: world -4..4 by -3..3 on 800 x 600 pixels,
// so one world unit is 100 pixels and the origin lies at (400, 300).
#include "geometry/objects/zeichnen_grundformen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"

namespace zirko {
namespace {

constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb rot = 0xFFFF0000;
constexpr QRgb blau = 0xFF0000FF;
constexpr QRgb grau = 0xFF808080;
constexpr farbwert rot_wert = 0x0000FF;
constexpr farbwert blau_wert = 0xFF0000;
constexpr farbwert hintergrund_wert = 0xC0FFC0;  // light green
constexpr QRgb hintergrund = 0xFFC0FFC0;

class Grundformen : public ::testing::Test {
 protected:
  void SetUp() override {
    einstellungen_zustand& e = einstellungen();
    e = einstellungen_zustand{};
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    e.bild_hintergrundfarbe = hintergrund_wert;
    e.beschriftung_schriftname = "Arial";
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
    bild = neues_bild();
    zeichen_leinwand().bitmap_setzen(&bild);
    blinkpunkt().phase = false;
    blinkpunkt().timer_starten = [this] { ++timerstarts; };
  }
  void TearDown() override {
    if (const char* ziel = std::getenv("ZIRKO_TESTBILD"); ziel && *ziel) bild.save(ziel);
    zeichen_leinwand().bitmap_setzen(nullptr);
    blinkpunkt().timer_starten = nullptr;
    ansicht() = ansicht_zustand{};
    einstellungen() = einstellungen_zustand{};
  }
  static QImage neues_bild() {
    QImage b(800, 600, QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
  }
  bool tinte(int x, int y) const { return bild.pixel(x, y) != weiss; }
  bool tinte_nahe(int x, int y, int umkreis) const {
    for (int dy = -umkreis; dy <= umkreis; ++dy)
      for (int dx = -umkreis; dx <= umkreis; ++dx)
        if (bild.valid(x + dx, y + dy) && tinte(x + dx, y + dy)) return true;
    return false;
  }
  int laeufe_mit_tinte(int y, int von, int bis) const {
    int n = 0;
    bool vorher = false;
    for (int x = von; x < bis; ++x) {
      const bool jetzt = tinte(x, y);
      n += jetzt && !vorher;
      vorher = jetzt;
    }
    return n;
  }

  QImage bild;
  int timerstarts = 0;
};

void punkt(std::int32_t stil, farbwert farbe, double x, double y, bool hilfslinien = false,
           bool beschriftung = false, const std::string& text = "") {
  punkt_zeichnen({.stil = stil,
                  .farbe = farbe,
                  .schriftgroesse = 8,
                  .beschriftung_sichtbar = beschriftung,
                  .beschriftung = text},
                 x, y, false, hilfslinien);
}

TEST_F(Grundformen, PunktsymbolGefuelltUndWeiss) {
  punkt(115, rot_wert, 1, 1);  // filled medium square, h 18, at (500, 200)
  EXPECT_EQ(bild.pixel(500, 200), rot);
  EXPECT_EQ(bild.pixel(500 + 17, 200), rot);
  EXPECT_EQ(bild.pixel(500 + 30, 200), weiss);
  punkt(15, rot_wert, -1, 1);  // white inside, red outline
  EXPECT_EQ(bild.pixel(300, 200), weiss);
  EXPECT_EQ(bild.pixel(300 + 18, 200), rot);
  punkt(28, blau_wert, 0, -2);  // white apex-down triangle, h 24, at (400, 500)
  EXPECT_EQ(bild.pixel(400, 500 + 24 + 4), blau);  // apex below
  EXPECT_EQ(bild.pixel(400, 500 - 28), blau);       // top edge
  EXPECT_EQ(bild.pixel(400, 500), weiss);
}

// Projection lines: before the symbol, 24 pixels past the axis, and from exactly the axis
// for a point on it.
TEST_F(Grundformen, Hilfslinien) {
  punkt(115, rot_wert, 1, 1, true);
  EXPECT_EQ(bild.pixel(500, 200), rot);  // symbol over the lines
  EXPECT_EQ(bild.pixel(450, 200), grau);
  EXPECT_EQ(bild.pixel(380, 200), grau);  // past the y axis (x 400)
  EXPECT_EQ(bild.pixel(372, 200), weiss);
  EXPECT_EQ(bild.pixel(500, 320), grau);  // past the x axis (y 300)
  EXPECT_EQ(bild.pixel(500, 328), weiss);

  bild.fill(Qt::white);
  punkt(101, rot_wert, 1, 0, true);  // on the x axis: no vertical overshoot
  EXPECT_EQ(bild.pixel(380, 300), grau);
  EXPECT_FALSE(tinte(500, 306));
  bild.fill(Qt::white);
  punkt(101, rot_wert, -1, -1, true);  // offsets point away from the point
  EXPECT_EQ(bild.pixel(420, 400), grau);
  EXPECT_EQ(bild.pixel(428, 400), weiss);
  EXPECT_EQ(bild.pixel(300, 280), grau);
  EXPECT_EQ(bild.pixel(300, 272), weiss);
}

TEST_F(Grundformen, BlinkpunktOhneSymbolMitBeschriftung) {
  punkt(0, rot_wert, 1.5, -0.5, false, true, "A");
  EXPECT_EQ(timerstarts, 1);
  EXPECT_EQ(blinkpunkt().x, 1.5);
  EXPECT_EQ(blinkpunkt().y, -0.5);
  EXPECT_TRUE(blinkpunkt().phase);
  EXPECT_FALSE(tinte_nahe(550, 350, 8));  // no symbol
  bool beschriftet = false;
  for (int y = 250; y < 350; ++y)
    for (int x = 500; x < 600; ++x) beschriftet = beschriftet || bild.pixel(x, y) == hintergrund;
  EXPECT_TRUE(beschriftet);
}

TEST_F(Grundformen, OhneBitmapNurDerBlinkzustand) {
  zeichen_leinwand().bitmap_setzen(nullptr);
  punkt(100, rot_wert, 2, 2, true, true, "B");
  EXPECT_EQ(timerstarts, 1);
  EXPECT_EQ(blinkpunkt().x, 2);
  EXPECT_EQ(blinkpunkt().y, 2);
  strecke_zeichnen({.stil = 2, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 0, 0, 1, 1, 1);
  gerade_zeichnen({.schriftgroesse = 8, .beschriftung_sichtbar = true}, 0, 0, 1, 1, 1, 0);
  kreis_zeichnen({.stil = 3, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 0, 0, 1e9);
  EXPECT_EQ(bild, neues_bild());
}

// "P01" lands at its computed corner: point (0, 0) at (400, 300), style 115 (d 36),
// size 8: corner (393, 202).
TEST_F(Grundformen, PunktbeschriftungAnIhrerEcke) {
  punkt(101, rot_wert, 0, 0, false, true, "");
  const bildpunkt ecke = punkt_beschriftungsort({400, 300}, 3, 8, 28, 800);
  EXPECT_EQ(bild.pixel(ecke.x, ecke.y), hintergrund);
  EXPECT_NE(bild.pixel(ecke.x - 1, ecke.y), hintergrund);
  EXPECT_NE(bild.pixel(ecke.x, ecke.y - 1), hintergrund);
  EXPECT_EQ(zeichen_leinwand().schrift().name, "Arial");
  EXPECT_EQ(zeichen_leinwand().schrift().groesse, 32);
}

// Line labels keep the face the canvas has; point labels set the settings' face.
TEST_F(Grundformen, LinienbeschriftungBehaeltDieSchriftart) {
  zeichen_leinwand().schrift_name_setzen("DejaVu Sans");
  strecke_zeichnen({.schriftgroesse = 10, .fett = true, .beschriftung_sichtbar = true}, -1, 0, 1, 0,
                   0);
  EXPECT_EQ(zeichen_leinwand().schrift().name, "DejaVu Sans");
  EXPECT_EQ(zeichen_leinwand().schrift().groesse, 40);
  EXPECT_TRUE(zeichen_leinwand().schrift().fett);
  EXPECT_EQ(zeichen_leinwand().pinsel_farbe(), hintergrund_wert);
  // Slope 0: the label sits 40 below the midpoint (400, 300).
  EXPECT_EQ(bild.pixel(400, 340), hintergrund);
  punkt(115, 0, 1, 1);
  EXPECT_EQ(zeichen_leinwand().schrift().name, "Arial");
}

TEST_F(Grundformen, GestrichelteStreckenZaehlenIhreStuecke) {
  struct fall {
    std::int32_t stil;
    int gezeichnet;  // pieces 1, 3, ..., n
  };
  // 600 pixels long: style 2 has 39 pieces, style 3 has 69.
  const fall faelle[] = {{1, 1}, {2, 20}, {3, 35}};
  for (const fall& f : faelle) {
    bild.fill(Qt::white);
    strecke_zeichnen({.stil = f.stil, .schriftgroesse = 8}, -3, 0, 3, 0, 0);
    EXPECT_EQ(laeufe_mit_tinte(300, 0, 800), f.gezeichnet) << f.stil;
  }
  // Style 0 and unknown styles: no line, the label still drawn.
  for (const std::int32_t stil : {0, 4, -1}) {
    bild.fill(Qt::white);
    strecke_zeichnen({.stil = stil, .schriftgroesse = 8, .beschriftung_sichtbar = true}, -3, 0, 3,
                     0, 0);
    EXPECT_EQ(laeufe_mit_tinte(300, 0, 800), 0) << stil;
    EXPECT_EQ(bild.pixel(400, 340), hintergrund) << stil;
  }
}

// A ray's label sits by the midpoint of its defining points, not by its end.
TEST_F(Grundformen, StrahlUndGerade) {
  strahl_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 0, 0, 1,
                  1, 1, 0);
  EXPECT_EQ(bild.pixel(450 + 16, 250 + 16), hintergrund);  // M (450, 250), slope > 0
  EXPECT_TRUE(tinte_nahe(700, 0, 2));     // ends at the top edge, (3, 3)
  EXPECT_FALSE(tinte_nahe(300, 400, 3));  // nothing behind the start

  bild.fill(Qt::white);
  gerade_zeichnen({.farbe = rot_wert, .schriftgroesse = 8}, 1, 0, 1, 1, 1e25, 1e25);
  EXPECT_TRUE(tinte(500, 1));
  EXPECT_TRUE(tinte(500, 598));

  bild.fill(Qt::white);
  mittelsenkrechte_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = true},
                            0, 1, 1, 1, 0, 1);
  EXPECT_TRUE(tinte(2, 200));
  EXPECT_TRUE(tinte(797, 200));
  EXPECT_EQ(bild.pixel(450, 240), hintergrund);  // slope 0: 40 below M (450, 200)
}

// Pieces are counted on the drawn length: a line across the window is long.
TEST_F(Grundformen, GestrichelteGeradeMisstIhreGezeichneteLaenge) {
  gerade_zeichnen({.stil = 2, .schriftgroesse = 8}, -0.1, 0, 0.1, 0, 0, 0);
  EXPECT_EQ(laeufe_mit_tinte(300, 0, 800), 20);  // 800 pixels: 39 pieces, not 1 piece
}

TEST_F(Grundformen, FerneStreckeBehaeltIhreRichtung) {
  strecke_zeichnen({.schriftgroesse = 8}, 0, 0, 1e12, 5e11, 0.5);
  // From (400, 300) with 1/2 rise: leaves the right edge at row 300 - 399 / 2.
  EXPECT_TRUE(tinte_nahe(799, 100, 2));
  EXPECT_TRUE(tinte_nahe(600, 200, 2));
}

TEST_F(Grundformen, SpiegelpunktLinieUeberDemSymbol) {
  spiegelpunkt_zeichnen({.stil = 115, .farbe = rot_wert, .schriftgroesse = 8}, 1, 0, false, false,
                        -1, 0, true, 1, 1, blau_wert);
  EXPECT_EQ(bild.pixel(500, 300), blau);
  EXPECT_EQ(bild.pixel(500, 300 - 10), rot);
  EXPECT_EQ(bild.pixel(400, 300), blau);
}

TEST_F(Grundformen, Kreis) {
  kreis_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 0, 0, 1);
  EXPECT_EQ(bild.pixel(500, 300), rot);
  EXPECT_EQ(bild.pixel(400, 200), rot);
  EXPECT_EQ(bild.pixel(400, 300), weiss);  // not filled
  EXPECT_EQ(bild.pixel(540, 300), hintergrund);  // label at (bild_x(x + r) + 40, bild_y(y))
  const QImage positiv = bild;

  // A negative radius draws radius |r|; only its label moves to the left side.
  bild.fill(Qt::white);
  kreis_zeichnen({.farbe = rot_wert, .schriftgroesse = 8}, 0, 0, -1);
  QImage ohne_beschriftung = neues_bild();
  zeichen_leinwand().bitmap_setzen(&ohne_beschriftung);
  kreis_zeichnen({.farbe = rot_wert, .schriftgroesse = 8}, 0, 0, 1);
  zeichen_leinwand().bitmap_setzen(&bild);
  EXPECT_EQ(bild, ohne_beschriftung);

  // A circle of radius 0 has nothing to label: its label would stand beside nothing.
  bild.fill(Qt::white);
  kreis_zeichnen({.farbe = rot_wert,
                  .schriftgroesse = 8,
                  .beschriftung_sichtbar = true,
                  .beschriftung = "k03"},
                 0, 0, 0);
  QImage ohne = neues_bild();
  zeichen_leinwand().bitmap_setzen(&ohne);
  kreis_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung = "k03"}, 0, 0, 0);
  zeichen_leinwand().bitmap_setzen(&bild);
  EXPECT_EQ(bild, ohne);

  // Style 3 is dotted (about half of the circle inked), 0 and 1 are solid.
  const auto anteil_mit_tinte = [this] {
    int n = 0;
    for (int i = 0; i < 720; ++i) {
      const double w = i * std::numbers::pi / 360;
      n += tinte(static_cast<int>(std::lround(400 + 200 * std::cos(w))),
                 static_cast<int>(std::lround(300 + 200 * std::sin(w))));
    }
    return n / 720.0;
  };
  bild.fill(Qt::white);
  kreis_zeichnen({.stil = 3, .farbe = rot_wert, .schriftgroesse = 8}, 0, 0, 2);
  EXPECT_GT(anteil_mit_tinte(), 0.35);
  EXPECT_LT(anteil_mit_tinte(), 0.65);
  for (const std::int32_t stil : {0, 1, 6}) {
    bild.fill(Qt::white);
    kreis_zeichnen({.stil = stil, .farbe = rot_wert, .schriftgroesse = 8}, 0, 0, 2);
    EXPECT_EQ(anteil_mit_tinte(), 1.0) << stil;
  }
}

// A scene with every primitive; TearDown saves it when ZIRKO_TESTBILD names a file.
TEST_F(Grundformen, Szene) {
  einstellungen().bild_hintergrundfarbe = 0xFFFFFF;
  for (int i = 0; i < 10; ++i) {
    const std::int32_t stile[] = {2, 3, 4, 5, 6, 7, 8, 9, 114, 126};
    punkt_zeichnen(
        {.stil = stile[i], .farbe = 0x0000C0, .schriftgroesse = 8, .beschriftung_sichtbar = true},
        -3.5 + i * 0.75, 2.2, i % 3 == 0, i == 4);
  }
  strecke_zeichnen({.breite = 2,
                    .farbe = 0x800000,
                    .schriftgroesse = 10,
                    .beschriftung_sichtbar = true,
                    .beschriftung = "AB"},
                   -3.5, -2.5, -1, -0.5, 0.8);
  strecke_zeichnen({.stil = 2,
                    .farbe = 0x008000,
                    .schriftgroesse = 8,
                    .kursiv = true,
                    .beschriftung_sichtbar = true},
                   -3.5, -2.8, -0.5, -1.5, 0.4);
  strecke_zeichnen({.stil = 3, .farbe = 0x008080, .schriftgroesse = 8}, -3.5, -1.8, -1.5, 0.3,
                   1.05);
  strahl_zeichnen(
      {.breite = 3, .farbe = 0x800080, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 0.5,
      -2.5, 1.5, -1.5, 1, -3);
  gerade_zeichnen({.stil = 2,
                   .farbe = 0xC00000,
                   .schriftgroesse = 8,
                   .fett = true,
                   .beschriftung_sichtbar = true,
                   .beschriftung = "g"},
                  -4, 1.5, 4, 0.5, -0.125, 1);
  kreis_zeichnen(
      {.breite = 2, .farbe = 0x0000FF, .schriftgroesse = 8, .beschriftung_sichtbar = true}, 1.5, 0,
      1);
  kreis_zeichnen({.stil = 2, .farbe = 0x00A000, .schriftgroesse = 8}, 1.5, 0, 1.3);
  kreis_zeichnen({.stil = 3, .farbe = 0xA00000, .schriftgroesse = 8}, 1.5, 0, 1.6);
  kreis_zeichnen({.stil = 4, .breite = 2, .farbe = 0x808000, .schriftgroesse = 8}, 1.5, 0, 1.9);
  spiegelpunkt_zeichnen({.stil = 104,
                         .farbe = 0x0000FF,
                         .schriftgroesse = 8,
                         .beschriftung_sichtbar = true,
                         .beschriftung = "S"},
                        3, -2, true, true, 1.5, -1, true, 2, 1, 0x808080);
  EXPECT_NE(bild, neues_bild());
}

}  // namespace
}  // namespace zirko
