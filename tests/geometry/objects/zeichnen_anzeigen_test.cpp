// The annotation drawings on a small bitmap: world -4..4 by -3..3 on 800 x 600 pixels,
// 100 bitmap pixels (25 screen pixels) per world unit, the origin at (400, 300).
#include "geometry/objects/zeichnen_anzeigen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180; }

constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double unendlich = std::numeric_limits<double>::infinity();

// QImage pixels as 0xRRGGBB.
constexpr QRgb weiss = 0xFFFFFF;
constexpr QRgb rot = 0xFF0000;      // farbwert 0x0000FF
constexpr QRgb gelb = 0xFFFF00;     // farbwert 0x00FFFF
constexpr QRgb grau = 0x808080;
constexpr QRgb hellblau = 0xC0E0FF;  // the test picture's own colour
constexpr farbwert rot_wert = 0x0000FF;
constexpr farbwert gelb_wert = 0x00FFFF;

class AnzeigenZeichnen : public test::Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    e.bild_hintergrundfarbe = 0xFFFFFF;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
    bild = QImage(800, 600, QImage::Format_RGB32);
    leeren();
    zeichen_leinwand().bitmap_setzen(&bild);
  }
  void TearDown() override {
    zeichen_leinwand().bitmap_setzen(nullptr);
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }
  void leeren(QRgb farbe = weiss) { bild.fill(QColor::fromRgb(farbe)); }
  QRgb farbe(int x, int y) const { return bild.pixel(x, y) & 0xFFFFFF; }
  // Pixels of that colour in the rectangle [x1, x2) x [y1, y2).
  int anzahl(QRgb f, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if (bild.valid(x, y) && farbe(x, y) == f) ++n;
    return n;
  }
  int anders_als(QRgb f, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if (bild.valid(x, y) && farbe(x, y) != f) ++n;
    return n;
  }
  bool alles(QRgb f) const { return anders_als(f, 0, 0, 800, 600) == 0; }

  // A box with its corner at world (-2, 2) = bitmap (200, 100), 50 x 20 screen pixels =
  // bitmap (200, 100)-(400, 180); anchor and corner of the connecting line far away unless
  // given.
  void kasten(bool transparent, bool rahmenlinie, const TTextzeilen& text = {},
              std::int32_t hoehe = 20, bool beschriftung = false) {
    text_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = beschriftung},
                  {.hintergrundfarbe = gelb_wert,
                   .rahmenlinie_sichtbar = rahmenlinie,
                   .verbindungslinie_sichtbar = false,
                   .transparent = transparent},
                  50, hoehe, -2, 2, 3, -2, 3, -2, text);
  }

  QImage bild;
};

// --- Text boxes ------------------------------------------------------------------------

TEST_F(AnzeigenZeichnen, TransparenterKastenOhneRahmenlinieZeichnetNichts) {
  kasten(true, false);
  EXPECT_TRUE(alles(weiss));
}

TEST_F(AnzeigenZeichnen, TransparenterKastenMitRahmenlinie) {
  leeren(hellblau);
  kasten(true, true);
  EXPECT_EQ(farbe(200, 140), rot);  // left edge
  EXPECT_EQ(farbe(400, 140), rot);  // right edge
  EXPECT_EQ(farbe(300, 180), rot);  // bottom edge
  EXPECT_EQ(farbe(300, 140), hellblau);  // not filled
}

// Without its frame line an opaque box is outlined in white, not left unoutlined.
TEST_F(AnzeigenZeichnen, UndurchsichtigerKastenOhneRahmenlinieWeissUmrandet) {
  leeren(hellblau);
  kasten(false, false);
  EXPECT_EQ(farbe(200, 140), weiss);
  EXPECT_EQ(farbe(300, 100), weiss);
  EXPECT_EQ(farbe(300, 140), gelb);
  EXPECT_EQ(anzahl(rot, 0, 0, 800, 600), 0);
}

TEST_F(AnzeigenZeichnen, UndurchsichtigerKastenMitRoterRahmenlinie) {
  kasten(false, true);
  EXPECT_EQ(farbe(200, 140), rot);
  EXPECT_EQ(farbe(300, 140), gelb);
}

// Lines 1 and 3 filled: line 3 stays in the third row (pitch 51, margin 16 at size 8);
// the text is not backed in a transparent box; the font is given back.
TEST_F(AnzeigenZeichnen, TextzeilenBehaltenIhreReihe) {
  leeren(hellblau);
  zeichen_leinwand().schrift_farbe_setzen(0x00FF00);
  zeichen_leinwand().schrift_groesse_setzen(12);
  zeichen_leinwand().schrift_stil_setzen(false, true, false);
  const leinwand::schrift_angaben vorher = zeichen_leinwand().schrift();

  text_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .fett = true},
                {.hintergrundfarbe = gelb_wert,
                 .rahmenlinie_sichtbar = false,
                 .verbindungslinie_sichtbar = false,
                 .transparent = true},
                50, 45, -2, 2, 3, -2, 3, -2, {"HHH", "", "HHH", ""});
  const int schwarz = 0x000000;
  EXPECT_GT(anzahl(schwarz, 216, 116, 400, 166), 50);  // row 1 from y 116
  EXPECT_EQ(anzahl(schwarz, 200, 168, 400, 216), 0);   // row 2 empty
  EXPECT_GT(anzahl(schwarz, 216, 218, 400, 268), 50);  // row 3 from y 218
  EXPECT_EQ(anzahl(gelb, 0, 0, 800, 600), 0);          // no background behind the text
  EXPECT_EQ(zeichen_leinwand().schrift(), vorher);
}

// The label: above the box, on the drawing's background, font colour and size given back.
TEST_F(AnzeigenZeichnen, KastenBeschriftung) {
  leeren(hellblau);
  const leinwand::schrift_angaben vorher = zeichen_leinwand().schrift();
  kasten(true, false, {}, 20, true);
  // "T01" at (200 + 80, 100 - 100): its cell is backed in white.
  EXPECT_GT(anzahl(weiss, 280, 0, 360, 40), 100);
  EXPECT_GT(anzahl(0x000000, 280, 0, 360, 45), 20);
  EXPECT_EQ(zeichen_leinwand().schrift(), vorher);
}

TEST_F(AnzeigenZeichnen, Verbindungslinie) {
  // From the anchor (0, -1) = (400, 400) to the corner (0, 1) = (400, 200).
  text_zeichnen({.farbe = rot_wert, .schriftgroesse = 8},
                {.hintergrundfarbe = gelb_wert, .rahmenlinie_sichtbar = false, .transparent = true},
                50, 20, -3, 2, 0, -1, 0, 1, {});
  EXPECT_EQ(farbe(400, 300), rot);
  EXPECT_EQ(farbe(400, 410), weiss);
}

// --- Curves ------------------------------------------------------------------------------

class KurveZeichnen : public AnzeigenZeichnen {
 protected:
  void SetUp() override {
    AnzeigenZeichnen::SetUp();
    for (int k = 1; k <= 4; ++k) {
      punkte.nr(k) = {k - 2.0, 0};  // (-1, 0) ... (2, 0)
      gueltig.nr(k) = true;
    }
  }
  void kurve(std::int32_t anzahl, std::int32_t art, bool beschriftung = false) {
    kurvenzug_zeichnen(
        {.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = beschriftung}, punkte,
        gueltig, 1, anzahl, art);
  }
  // Ink on the chord between vertices k and k+1, at its middle.
  bool sehne(int k) const {
    const TKurvenpunkt& a = punkte.nr(k);
    const TKurvenpunkt& b = punkte.nr(k + 1);
    return farbe(bild_x((a.x + b.x) / 2), bild_y((a.y + b.y) / 2)) == rot;
  }

  TKurvenpunkte punkte;
  TKurvengueltig gueltig;
};

TEST_F(KurveZeichnen, SehnenNachFilter) {
  punkte.nr(3).y = 3.0001;  // just above the window: both its chords go
  gueltig.nr(1) = false;    // the first chord goes too
  kurve(4, objektart_spurkurve);
  EXPECT_FALSE(sehne(1));
  EXPECT_FALSE(sehne(2));
  EXPECT_FALSE(sehne(3));

  leeren();
  punkte.nr(3).y = 3;  // on the window's edge: drawn
  gueltig.nr(1) = true;
  punkte.nr(4).x = 1e6;  // x is not tested
  kurve(4, objektart_spurkurve);
  EXPECT_TRUE(sehne(1));
  EXPECT_TRUE(sehne(2));
  // The chord to (1e6, 0) runs along the top edge to the right.
  EXPECT_GT(anzahl(rot, 600, 0, 800, 3), 100);
}

// End circles at vertex 1 and vertex `anzahl` for implicit curves only, whatever the
// flags; filled with the background, so the vertex itself shows white.
TEST_F(KurveZeichnen, EndmarkenNurBeiImpliziterKurve) {
  gueltig.nr(1) = false;
  kurve(3, objektart_implizite_kurve);
  EXPECT_EQ(farbe(bild_x(-1), bild_y(0) + 4), rot);  // ring around vertex 1
  EXPECT_EQ(farbe(bild_x(1), bild_y(0) + 4), rot);   // around vertex 3
  EXPECT_EQ(farbe(bild_x(1), bild_y(0)), weiss);
  EXPECT_EQ(farbe(bild_x(0), bild_y(0) + 4), weiss);  // vertex 2 has none

  leeren();
  kurve(3, objektart_spurkurve);
  EXPECT_EQ(farbe(bild_x(-1), bild_y(0) + 4), weiss);
  EXPECT_EQ(farbe(bild_x(1), bild_y(0)), rot);
}

// No vertices: no chords, no marks and no label (it has no vertex to sit by).
TEST_F(KurveZeichnen, OhnePunkteNichts) {
  kurve(0, objektart_implizite_kurve);
  EXPECT_TRUE(alles(weiss));
  kurve(0, objektart_implizite_kurve, true);
  EXPECT_TRUE(alles(weiss));
}

// --- Displays ----------------------------------------------------------------------------

// A frame of radius 25 screen pixels at (-2, 2): the square (200, 100)-(400, 300).
TEST_F(AnzeigenZeichnen, WinkelanzeigeRahmenUndWert) {
  leeren(hellblau);
  const leinwand::schrift_angaben vorher = zeichen_leinwand().schrift();
  winkelanzeige_zeichnen({.farbe = rot_wert, .schriftgroesse = 8, .beschriftung_sichtbar = true},
                         {.hintergrundfarbe = gelb_wert}, 25, -2, 2, 1, -1, -2, 1, rad(60));
  EXPECT_EQ(farbe(201, 200), rot);  // leftmost point of the circle
  EXPECT_EQ(farbe(300, 140), gelb);  // filled
  EXPECT_EQ(farbe(210, 110), hellblau);  // outside the circle, inside the square
  // The connecting line from (-2, 1) = (200, 200) to the vertex (1, -1) = (500, 400).
  EXPECT_EQ(farbe(bild_x(-0.5), bild_y(0)), rot);
  // The value below the middle: (216, 100 + 31 + 32), black on the fill.
  EXPECT_GT(anzahl(0x000000, 216, 163, 400, 210), 50);
  // The label "W01" 50 pixels above the corner, backed in the drawing's background.
  EXPECT_GT(anzahl(weiss, 200, 50, 260, 95), 100);
  EXPECT_EQ(zeichen_leinwand().schrift(), vorher);
}

TEST_F(AnzeigenZeichnen, AnzeigeRahmenDurchsichtigUndOhneLinien) {
  leeren(hellblau);
  laengenanzeige_zeichnen({.farbe = rot_wert, .schriftgroesse = 8},
                          {.hintergrundfarbe = gelb_wert,
                           .rahmenlinie_sichtbar = false,
                           .verbindungslinie_sichtbar = false,
                           .transparent = true},
                          25, -2, 2, 0, -2, 2, -2, -2, 1, -1, 1, 3);
  EXPECT_EQ(anzahl(rot, 0, 0, 800, 600), 0);
  EXPECT_EQ(anzahl(gelb, 0, 0, 800, 600), 0);
  EXPECT_GT(anders_als(hellblau, 216, 163, 400, 210), 20);  // the value alone

  // Opaque without the frame line: outlined in white; two connecting lines.
  leeren(hellblau);
  laengenanzeige_zeichnen({.farbe = rot_wert, .schriftgroesse = 8},
                          {.hintergrundfarbe = gelb_wert, .rahmenlinie_sichtbar = false}, 25, -2, 2,
                          -3, -2, 1, -2, -2, 1, -1, 1, 3);
  EXPECT_EQ(farbe(300, 101), weiss);  // the top of the circle
  EXPECT_EQ(farbe(bild_x(-2.5), bild_y(-0.5)), rot);  // (-2, 1) to (-3, -2)
  EXPECT_EQ(farbe(bild_x(0), bild_y(-0.5)), rot);     // (-1, 1) to (1, -2)
}

// The objects hand their own fields to these routines.
TEST_F(AnzeigenZeichnen, ObjekteZeichnenSich) {
  punkt("P01", -1, -1);
  punkt("P02", 1, -1);
  einstellungen().laengenanzeige_vorgaben.rahmenradius = 25;
  einstellungen().laengenanzeige_vorgaben.rahmenlinie_sichtbar = true;
  auto d = std::make_unique<TLaengenelement>();
  d->setze_punkt1("P01");
  d->setze_rahmenfarbe(rot_wert);
  d->setze_rahmenstrichbreite(1);
  d->setze_anteil(0.5);
  TLaengenelement& laenge = eintragen(std::move(d));
  laenge.setze_punkt2("P02");
  laenge.setze_sichtbar(true);
  laenge.zeichnen();
  // Centre at (0, -1 + abstand), radius 1: its leftmost point.
  EXPECT_EQ(farbe(bild_x(-1) + 1, bild_y(-1 + laenge.abstand())), rot);

  leeren();
  laenge.setze_sichtbar(false);
  laenge.zeichnen();
  EXPECT_TRUE(alles(weiss));
}

// --- Angle rays and lines ---------------------------------------------------------------

class WinkelbogenZeichnen : public AnzeigenZeichnen {
 protected:
  // Grey on the circle of radius 160 around the origin (400, 300) at `grad` degrees.
  bool bogen_bei(double grad) const {
    const int x = 400 + static_cast<int>(std::lround(160 * std::cos(rad(grad))));
    const int y = 300 - static_cast<int>(std::lround(160 * std::sin(rad(grad))));
    return anzahl(grau, x - 2, y - 2, x + 3, y + 3) > 0;
  }
  void strahl(double richtung, double winkel, double mitte_x, bool winkel_sichtbar = true) {
    winkelstrahl_zeichnen({.farbe = 0x008000, .schriftgroesse = 8}, false, false, 0, 0,
                          std::cos(rad(richtung)), std::sin(rad(richtung)), mitte_x, 0,
                          std::tan(rad(richtung)), 0, rad(winkel), winkel_sichtbar);
  }
};

TEST_F(WinkelbogenZeichnen, VomBezugZumStrahl) {
  strahl(60, 60, 2);  // reference midpoint ahead of the vertex: 0 to 60 degrees
  EXPECT_TRUE(bogen_bei(10));
  EXPECT_TRUE(bogen_bei(50));
  EXPECT_FALSE(bogen_bei(-30));
  EXPECT_FALSE(bogen_bei(120));
  // The value "60.0" and the degree sign at (440, 236), grey on white.
  EXPECT_GT(anzahl(grau, 440, 236, 540, 280), 50);
}

TEST_F(WinkelbogenZeichnen, VomStrahlZumBezug) {
  strahl(60, 60, -2);  // midpoint behind the vertex: 60 to 180 degrees
  EXPECT_TRUE(bogen_bei(120));
  EXPECT_TRUE(bogen_bei(170));
  EXPECT_FALSE(bogen_bei(30));
  EXPECT_FALSE(bogen_bei(-90));
}

TEST_F(WinkelbogenZeichnen, NegativerWinkelTauschtAnfangUndEnde) {
  strahl(-60, -60, 2);  // from 300 to 0 degrees
  EXPECT_TRUE(bogen_bei(-30));
  EXPECT_FALSE(bogen_bei(30));
  EXPECT_FALSE(bogen_bei(180));
}

TEST_F(WinkelbogenZeichnen, OhneWinkelNurDerStrahl) {
  strahl(60, 60, 2, false);
  EXPECT_EQ(anzahl(grau, 0, 0, 800, 600), 0);
  EXPECT_EQ(farbe(bild_x(std::cos(rad(60))), bild_y(std::sin(rad(60)))), 0x008000u);
}

TEST_F(WinkelbogenZeichnen, WinkelgeradeMitBogen) {
  winkelgerade_zeichnen({.farbe = 0x008000, .schriftgroesse = 8}, 0, 0, 1, 1, 2, 0, 1, 0, rad(45),
                        true);
  EXPECT_EQ(farbe(bild_x(-2), bild_y(-2)), 0x008000u);  // the line runs both ways
  EXPECT_TRUE(bogen_bei(20));
  EXPECT_FALSE(bogen_bei(70));
}

// --- Absurd values from scene files -----------------------------------------------------

// Sizes, styles and positions nobody checked: everything draws clamped or not at all,
// never overflows or hands a non-finite coordinate to the painter.
TEST_F(AnzeigenZeichnen, AbsurdeWerteAusDerSzene) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 1);
  auto t = std::make_unique<TTextelement>("P01");
  t->setze_schriftgroesse(int_max);
  t->setze_rahmenbreite(-5);
  t->setze_rahmenhoehe(int_min);
  t->setze_rahmenstil(-77);
  t->setze_rahmenstrichbreite(int_max);
  t->setze_lage(1234);
  t->setze_beschriftung_sichtbar(true);
  t->setze_sichtbar(true);
  TTextelement& text = eintragen(std::move(t));
  text.setze_text({std::string(60, 'W'), "x", "", "y"});
  EXPECT_EQ(text.rahmenbreite(), int_max);
  text.verschieben(1, 1);
  text.zeichnen();
  text.setze_schriftgroesse(int_min);
  text.zeichnen();

  for (const std::int32_t wert : {int_max, int_min, 0, -5}) {
    winkelanzeige_zeichnen({.stil = wert,
                            .breite = wert,
                            .schriftgroesse = wert,
                            .fett = true,
                            .kursiv = true,
                            .unterstrichen = true,
                            .beschriftung_sichtbar = true},
                           {}, wert, 0, 0, 1, 1, 2, 2, rad(30));
    laengenanzeige_zeichnen(
        {.stil = wert, .breite = wert, .schriftgroesse = wert, .beschriftung_sichtbar = true}, {},
        wert, 1e300, -1e300, nan, 0, unendlich, 0, 0, 0, 0, 0, nan);
    text_zeichnen(
        {.stil = wert, .breite = wert, .schriftgroesse = wert, .beschriftung_sichtbar = true}, {},
        wert, wert, -1e300, 1e300, nan, nan, unendlich, -unendlich, {"a", "b", "c", "d"});
  }
  // Non-finite corners are not drawn at all.
  leeren();
  text_zeichnen({.schriftgroesse = 8, .beschriftung_sichtbar = true}, {}, 50, 20, nan, 0, 0, 0, 0,
                0, {"a", "", "", ""});
  winkelanzeige_zeichnen({.schriftgroesse = 8, .beschriftung_sichtbar = true}, {}, 25, unendlich, 0,
                         0, 0, 0, 0, 1);
  EXPECT_TRUE(alles(weiss));

  TKurvenpunkte punkte;
  TKurvengueltig gueltig;
  punkte.nr(1) = {nan, 0};
  punkte.nr(2) = {unendlich, 1};
  punkte.nr(3) = {-1e6, 1e6};
  for (int k = 1; k <= 3; ++k) gueltig.nr(k) = true;
  for (const std::int32_t n : {3, int_max, int_min, 600})
    kurvenzug_zeichnen({.stil = int_max,
                        .breite = int_max,
                        .schriftgroesse = int_max,
                        .fett = true,
                        .kursiv = true,
                        .unterstrichen = true,
                        .beschriftung_sichtbar = true},
                       punkte, gueltig, int_min, n, objektart_implizite_kurve);
  winkelstrahl_zeichnen({.schriftgroesse = 8}, false, false, 0, 0, nan, 1, 2, 0, 1, 0, rad(30),
                        true);
  winkelstrahl_zeichnen(
      {.breite = int_max, .schriftgroesse = int_max, .beschriftung_sichtbar = true}, false, false,
      0, 0, 1, 1, 1e300, -1e300, 1, 0, 1e300, true);
}

}  // namespace
}  // namespace zirko
