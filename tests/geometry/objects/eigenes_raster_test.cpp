// The canvas's own rasteriser against the painter: every shape it takes over (solid and
// dashed lines of every style and even width, solid polylines, circles and ellipses with
// a clear brush, rectangles with a solid pen), drawn both ways, and a sheet of every line and circle primitive with every
// style and width. Tolerance: outline noise only. A pixel may differ only where the
// painter's picture has a pixel of the other value right beside it (the outline moved by
// at most one pixel), and per shape at most one in six of the painter's outline pixels
// (plus four) may differ: the painter flattens round caps and circles into curves of its
// own and breaks ties on the outline its own way. Dashed circles and ellipses may differ in
// one in four: the painter measures their dashes along its flattened curve, so dash ends
// move by up to a pixel along the arc.
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/objects/leinwand.h"
#include "geometry/objects/spanraster.h"
#include "geometry/objects/zeichnen_anzeigen.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "kleine_zeichenflaeche.h"

namespace zirko {
namespace {

struct vergleich {
  int abweichend = 0;  // pixels that differ
  int weit = 0;        // of them, pixels with no painter pixel of the other value beside
  int tinte = 0;       // pixels the painter set
  int umriss = 0;      // of them, pixels beside one it did not set
};

vergleich vergleichen(const QImage& eigen, const QImage& maler) {
  vergleich v;
  const QRgb grund = maler.pixel(0, 0);
  for (int y = 0; y < maler.height(); ++y)
    for (int x = 0; x < maler.width(); ++x) {
      const QRgb m = maler.pixel(x, y), e = eigen.pixel(x, y);
      v.tinte += m != grund;
      if (m != grund) {
        bool rand = false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          rand = rand || (maler.valid(x + dx, y + dy) && maler.pixel(x + dx, y + dy) == grund);
        v.umriss += rand;
      }
      if (m == e) continue;
      ++v.abweichend;
      bool nah = false;
      for (int dy = -1; dy <= 1 && !nah; ++dy)
        for (int dx = -1; dx <= 1 && !nah; ++dx)
          nah = maler.valid(x + dx, y + dy) && maler.pixel(x + dx, y + dy) == e;
      v.weit += !nah;
    }
  return v;
}

// Draws with the own rasteriser and with the painter on two white images of the size.
std::array<QImage, 2> beide(int breite, int hoehe, const std::function<void(leinwand&)>& malen) {
  std::array<QImage, 2> bilder;
  for (int i = 0; i < 2; ++i) {
    bilder[i] = QImage(breite, hoehe, QImage::Format_RGB32);
    bilder[i].fill(Qt::white);
    leinwand l;
    l.eigenes_raster_setzen(i == 0);
    l.bitmap_setzen(&bilder[i]);
    malen(l);
    l.bitmap_setzen(nullptr);
  }
  return bilder;
}

// Band drawings so far and the most bands one had, of the canvases below that collect.
int band_zeichnungen = 0;
int baender_gesehen = 0;

// Hands the bands out in reverse order, as threads may take them.
void rueckwaerts_verteilen(int baender, leinwand::bandarbeit arbeit, void* daten) {
  ++band_zeichnungen;
  baender_gesehen = std::max(baender_gesehen, baender);
  for (int b = baender; b-- > 0;) arbeit(daten, b);
}

// Draws through `l` on `bild`, collected and drawn in bands or one drawing after the other.
void malen_auf(leinwand& l, QImage& bild, bool sammeln, const std::function<void(leinwand&)>& malen) {
  l.bitmap_setzen(&bild);
  if (sammeln) l.sammeln_beginnen(rueckwaerts_verteilen);
  malen(l);
  if (sammeln) l.sammeln_beenden();
  l.bitmap_setzen(nullptr);
}

struct form {
  const char* name;
  std::function<void(leinwand&)> malen;
  int teiler = 6;  // at most one in `teiler` outline pixels may differ (plus four)
};

TEST(EigenesRaster, GleichtDemMalerBisAufDenUmriss) {
  std::vector<form> formen;
  const std::array<std::array<double, 4>, 6> strecken = {{{20, 30, 570, 370},
                                                          {15.5, 200.25, 585, 199.75},
                                                          {300, 10, 300.4, 390},
                                                          {40, 380, 560, 20.5},
                                                          {100.3, 100.7, 130.9, 95.2},
                                                          {-400, -900, 900, 1200}}};
  for (const int breite : {2, 4, 8, 12, 16, 20, 40})
    for (const int stil : {stiftstil_durchgezogen, stiftstil_strich, stiftstil_punkt,
                           stiftstil_strichpunkt, stiftstil_strichpunktpunkt})
      for (const auto& s : strecken)
        formen.push_back({"linie",
                          [=](leinwand& l) {
                            l.stift_setzen(0x804000, breite, stil);
                            l.linie(s[0], s[1], s[2], s[3]);
                          }});
  for (const int breite : {2, 4, 8, 20}) {
    formen.push_back({"linienzug",
                      [=](leinwand& l) {
                        l.stift_setzen(0x0000C0, breite);
                        const std::array<QPointF, 6> zug = {
                            QPointF(30, 350), QPointF(200, 40.5), QPointF(260.3, 300),
                            QPointF(420, 60), QPointF(423, 62), QPointF(580, 390)};
                        l.linienzug(zug);
                      }});
    for (const int stil : {stiftstil_durchgezogen, stiftstil_strich, stiftstil_punkt,
                           stiftstil_strichpunkt, stiftstil_strichpunktpunkt})
      for (const double r : {0.5, 3.0, 37.25, 150.0, 1500.0})
        formen.push_back({"kreis",
                        [=](leinwand& l) {
                          l.pinsel_leeren();
                          l.stift_setzen(0x008000, breite, stil);
                          // Large circles cross the image with their top arc.
                          const double my = 200.6 + std::max(0.0, r - 150);
                          l.ellipse(300.3 - r, my - r, 300.3 + r, my + r);
                        },
                        stil == stiftstil_durchgezogen ? 6 : 4});
    for (const int stil : {stiftstil_durchgezogen, stiftstil_strich, stiftstil_strichpunkt})
      for (const auto& [a, b] : {std::pair{60.0, 25.5}, {20.25, 170.0}, {700.0, 190.0}})
        formen.push_back({"ellipse",
                          [=](leinwand& l) {
                            l.pinsel_leeren();
                            l.stift_setzen(0x008000, breite, stil);
                            l.ellipse(300.3 - a, 200.6 - b, 300.3 + a, 200.6 + b);
                          },
                          stil == stiftstil_durchgezogen ? 6 : 4});
  }
  for (const int breite : {2, 6, 10, 20})
    for (const bool voll : {false, true})
      for (const auto& r : {std::array{100, 80, 140, 120}, {300, 300, 200, 250},
                            {-10, 390, 20, 420}, {5, 5, 6, 300}})
        formen.push_back({"rechteck", [=](leinwand& l) {
                            l.stift_setzen(0x0000C0, breite);
                            if (voll)
                              l.pinsel_setzen(0x00C000);
                            else
                              l.pinsel_leeren();
                            l.rechteck(r[0], r[1], r[2], r[3]);
                          }});
  for (const auto& f : formen) {
    const auto bilder = beide(600, 400, f.malen);
    const vergleich v = vergleichen(bilder[0], bilder[1]);
    EXPECT_GT(v.tinte, 0) << f.name;
    EXPECT_EQ(v.weit, 0) << f.name;
    EXPECT_LE(v.abweichend, v.umriss / f.teiler + 4) << f.name << ": " << v.abweichend << " of "
                                              << v.umriss << " outline pixels differ";
  }
}

// A sheet of points of every shape and size, segments, rays, lines and circles of every
// style and width, with labels, drawn through the drawing primitives both ways.
TEST(EigenesRaster, BlattMitJederArtGleichtDemMaler) {
  std::array<QImage, 2> bilder;
  for (int i = 0; i < 2; ++i) {
    test::kleine_zeichenflaeche flaeche;
    flaeche.anlegen(800, 600, 8, 6);
    leinwand& l = zeichen_leinwand();
    l.eigenes_raster_setzen(i == 0);
    for (int k = 0; k < 30; ++k) {
      const double x = -7 + (k % 10) * 1.5, y = -5 + (k / 10) * 0.6;
      const int stil = (k % 10) + (k / 10) * 10 + (k % 2) * 100;
      punkt_zeichnen({.stil = stil,
                      .farbe = 0x0000C0,
                      .schriftgroesse = 8,
                      .beschriftung_sichtbar = k % 2 == 0},
                     x, y, false, k % 7 == 0);
    }
    for (int breite = 1; breite <= 5; ++breite)
      for (int stil = 1; stil <= 3; ++stil) {
        const double v = breite * 0.9 + stil * 0.25 - 4;
        strecke_zeichnen({.stil = stil,
                          .breite = breite,
                          .farbe = 0x804000,
                          .schriftgroesse = 8,
                          .beschriftung_sichtbar = true},
                         -7.5, v, -1.3, v + 1.7, 1);
        strahl_zeichnen({.stil = stil,
                         .breite = breite,
                         .farbe = 0x008080,
                         .schriftgroesse = 8,
                         .beschriftung_sichtbar = stil == 2},
                        0.2, v, 1.1, v - 0.4, -0.4, v);
        gerade_zeichnen({.stil = stil, .breite = breite, .farbe = 0x400080, .schriftgroesse = 8}, v,
                        -6, v + 0.7, 6, 12 / 0.7, 0);
      }
    for (int breite = 1; breite <= 5; ++breite)
      for (int stil = 1; stil <= 5; ++stil)
        kreis_zeichnen({.stil = stil,
                        .breite = breite,
                        .farbe = 0x008000,
                        .schriftgroesse = 8,
                        .beschriftung_sichtbar = stil == 1},
                       -6 + stil * 2.2, 3.5 - breite * 0.2, 0.3 + breite * 0.25);
    kreis_zeichnen({.stil = 2, .breite = 3, .farbe = 0x008000, .schriftgroesse = 8}, 0, 0, 7.5);
    flaeche.abbauen();
    l.eigenes_raster_setzen(true);
    bilder[i] = flaeche.bild;
  }
  const vergleich v = vergleichen(bilder[0], bilder[1]);
  EXPECT_GT(v.tinte, 10000);
  EXPECT_EQ(v.weit, 0);
  EXPECT_LE(v.abweichend, v.umriss / 6) << v.abweichend << " of " << v.umriss;
}

// Whatever the own rasteriser does not take stays the painter's, pixel for pixel.
TEST(EigenesRaster, AnderesBleibtBeimMaler) {
  const auto bilder = beide(300, 200, [](leinwand& l) {
    l.stift_setzen(0x804000, 5);  // odd width
    l.linie(10, 10, 290, 150);
    l.stift_setzen(0x804000, 8, stiftstil_durchgezogen, stiftmodus::nicht_xor);
    l.linie(10, 150, 290, 10);
    l.stift_setzen(0x0000C0, 8, stiftstil_strich);
    l.pinsel_leeren();
    l.ellipse(-100, 50, 200, 350);  // dashed circle beyond the bitmap's edge
    l.stift_setzen(0x0000C0, 8, stiftstil_punkt);
    l.ellipse(-20, 60, 120, 100);  // dashed ellipse beyond the bitmap's edge
    l.stift_setzen(0x0000C0, 8);
    l.pinsel_setzen(0x00C000);
    l.ellipse(200, 100, 260, 160);  // filled
    l.linie(50, 180, 50, 180);      // a single point
    l.pinsel_leeren();
    l.stift_setzen(0x0000C0, 20);
    l.ellipse(270, 20, 276, 26);  // radius below half the width: the painter leaves a hole
  });
  EXPECT_EQ(bilder[0], bilder[1]);
}

// Text is copied from cells drawn once; the picture is the painter's pixel for pixel, with
// an opaque and a clear brush, in every style, at the bitmap's edges and drawn again from
// the cells already made.
TEST(EigenesRaster, TextGleichDemMaler) {
  const auto bilder = beide(400, 300, [](leinwand& l) {
    l.stift_setzen(0x804000, 8);
    l.linie(0, 150, 400, 150);  // below the clear-brush texts
    for (int runde = 0; runde < 2; ++runde)
      for (int k = 0; k < 8; ++k) {
        l.schrift_setzen({k % 3 == 2 ? "Courier New" : "Arial", 10 + 7 * k,
                          0x0000C0 + static_cast<farbwert>(40 * k), k % 2 == 1, k % 4 >= 2,
                          k % 3 == 0});
        if (k % 2)
          l.pinsel_setzen(0xE0FFFF);
        else
          l.pinsel_leeren();
        const int x = -30 + 55 * k, y = k % 4 == 3 ? 280 : 20 + 30 * k + runde * 7;
        l.text_ausgeben(x, y, k % 2 ? "P01" : "g\xC4\xDF(2|-3)");
      }
  });
  EXPECT_EQ(bilder[0], bilder[1]);
}

// Labels stepped pixel by pixel out over each edge of the bitmap keep the painter's pixels
// to the last one that shows, and labels far beyond the top, bottom and right edges make
// no cell.
TEST(EigenesRaster, BeschriftungUeberDenRandGleichDemMaler) {
  constexpr int breite = 400, hoehe = 300;
  std::vector<std::uint64_t> zellen_fern;  // the own rasteriser's first
  const auto bilder = beide(breite, hoehe, [&](leinwand& l) {
    for (const bool kursiv : {false, true}) {
      l.schrift_setzen({"Arial", kursiv ? 40 : 14, 0x0000C0, false, kursiv, false});
      if (kursiv)
        l.pinsel_leeren();
      else
        l.pinsel_setzen(0xE0FFFF);
      for (int d = 0; d < 90; ++d) {
        l.text_ausgeben(4 * d, -d, "gjWy");            // out over the top
        l.text_ausgeben(4 * d, hoehe - 60 + d, "Tf");   // over the bottom
        l.text_ausgeben(breite - 60 + d, 3 * d, "W(");  // over the right
        l.text_ausgeben(-d, 3 * d + 8, "Ag)");          // over the left
      }
    }
    const std::uint64_t vorher = l.textzellen_gemacht();
    for (const auto& [x, y, text] : {std::tuple{50, -5000, "oben"}, {50, hoehe + 5000, "unten"},
                                     {breite + 5000, 50, "rechts"}})
      l.text_ausgeben(x, y, text);
    zellen_fern.push_back(l.textzellen_gemacht() - vorher);
  });
  EXPECT_EQ(vergleichen(bilder[0], bilder[1]).abweichend, 0);
  EXPECT_EQ(zellen_fern.front(), 0u);
}

// A new label is set from the images of its glyphs, made once per face and fraction of a
// pixel: the texts of the second round, in other colours and on a brush, make no glyph
// image, and every pixel is the painter's, at small sizes and on both sides of the one
// where the painter stops using its glyph cache, in several faces and styles, with kerning
// pairs, marks, slanted letters and glyphs cut at the bitmap's edges.
TEST(EigenesRaster, BeschriftungAusGlyphenGleichDemMaler) {
  std::uint64_t nach_erster = 0, nach_zweiter = 0, gesetzt = 0;
  bool eigenes = true;  // the first picture is the own rasteriser's
  const auto bilder = beide(1400, 900, [&](leinwand& l) {
    const std::array<const char*, 7> texte = {"P1", "P12", "AV", "B12", "fi", "W\xE4g", "T,o"};
    for (int runde = 0; runde < 2; ++runde) {
      int k = 0;
      for (const char* name : {"Arial", "Times New Roman", "Courier New"})
        for (const int groesse : {8, 12, 32, 48, 80, 160})
          for (int stil = 0; stil < 4; ++stil, ++k) {
            l.schrift_setzen({name, groesse, runde == 0 ? 0x000000u : 0xC00040u, stil % 2 == 1,
                              stil >= 2, false});
            if (runde == 1 && k % 2)
              l.pinsel_setzen(0xE0FFFF);
            else
              l.pinsel_leeren();
            const int x = -40 + (k * 97) % 1400, y = -30 + (k * 53) % 900 + runde * 11;
            l.text_ausgeben(x, y, texte[static_cast<std::size_t>(k) % texte.size()]);
          }
      if (eigenes) (runde == 0 ? nach_erster : nach_zweiter) = l.glyphbilder_gemacht();
    }
    if (eigenes) gesetzt = l.zellen_gesetzt();
    eigenes = false;
  });
  // Every label of the first two faces (a face whose glyphs the painter fills otherwise
  // together than alone keeps the painter: Courier New at the largest size does).
  EXPECT_GE(gesetzt, 2u * 2 * 6 * 4);
  EXPECT_GT(nach_erster, 0u);
  EXPECT_EQ(nach_zweiter, nach_erster);
  EXPECT_EQ(vergleichen(bilder[0], bilder[1]).abweichend, 0);
}

// A cell set from glyph images gives the pixels of the painter's cell read back, with
// glyphs that touch, overlap, lie within one another ("f\xEF" at the larger size) and reach
// beyond the brush's box, on a clear brush, a light one and one of the font's colour, drawn
// at once and collected in bands that cut the cells; it keeps its glyphs, not their runs,
// and so less than the painter's cell.
TEST(EigenesRaster, GesetzteZelleGibtDiePixelDerGemalten) {
  // Set from glyphs, painted, set from glyphs and collected in bands.
  std::array<QImage, 3> bilder;
  std::array<std::size_t, 3> bytes{};
  std::array<std::uint64_t, 3> gesetzt{};
  int beschriftungen = 0;
  baender_gesehen = 0;
  for (std::size_t i = 0; i < bilder.size(); ++i) {
    bilder[i] = QImage(1400, 900, QImage::Format_RGB32);
    bilder[i].fill(Qt::white);
    leinwand l;
    l.glyphsatz_setzen(i != 1);
    l.bandhoehe_setzen(12);
    malen_auf(l, bilder[i], i == 2, [&](leinwand& l) {
      beschriftungen = 0;
      // The large sizes first: after small ones of its face, one probe of Arial's largest
      // size came out otherwise from the painter than from the glyphs, and that font kept
      // the painter (with the same pixels).
      for (const char* name : {"Arial", "Times New Roman"})
        for (const int groesse : {80, 120, 8, 20})
          for (int stil = 0; stil < 4; ++stil)
            for (const char* text : {"ff", "f\xEFr", "/\\", "AVTo", "Wj"}) {
              const int k = beschriftungen++;
              l.schrift_setzen({name, groesse, 0x000080, stil % 2 == 1, stil >= 2, false});
              if (k % 3 == 0)
                l.pinsel_leeren();
              else
                l.pinsel_setzen(k % 3 == 1 ? 0xE0FFFF : 0x000080);
              l.text_ausgeben(-20 + (k * 131) % 1400, -20 + (k * 67) % 900, text);
            }
      gesetzt[i] = l.zellen_gesetzt();
      bytes[i] = l.textvorrat_bytes();
    });
  }
  EXPECT_EQ(gesetzt[0], static_cast<std::uint64_t>(beschriftungen));
  EXPECT_EQ(gesetzt[1], 0u);
  EXPECT_EQ(gesetzt[2], static_cast<std::uint64_t>(beschriftungen));
  EXPECT_LT(bytes[0], bytes[1]);
  EXPECT_GT(baender_gesehen, 1);
  EXPECT_EQ(vergleichen(bilder[0], bilder[1]).abweichend, 0);
  EXPECT_EQ(vergleichen(bilder[2], bilder[1]).abweichend, 0) << "collected in bands";
}

// A label's cell holds the painter's own text and its width, whether the painter draws the
// cell or it is set from glyph images, placed by the font's advances or by a layout:
// kerning pairs, ligatures, umlauts and marks, spaces at either end (the brush's box shows
// the width), digits and punctuation, names with primes and indices, values with units and
// signs, in every style and at sizes on both sides of the painter's glyph cache, in fonts
// whose advances check out and in one whose do not (Tahoma, which falls to DejaVu Sans), on
// a brush of its own colour and on none.
TEST(EigenesRaster, ZelleGleichDemMalerUndSeinerBreite) {
  const std::vector<std::string> texte = {
      "AVTo",     "LT yY Wa",  "fi fl ff ffi", "\xC4rger \xD6l \xDC" "bung \xDF",
      " P ",      "x  ",       "T.,;:!?",      "(12,5|-3)",
      "\xC5\xE9\xF1\xE7\xEA", "WAVE\x84g\x93", "r = 1,25 cm", "M",
      "P1", "A'", "B''", "g_1", "M_{12}", "\xE1 = 37,5\xB0", "r\xB2", "15 \xB5m", "Q\xB4"};
  // Set and placed by advances, set and laid out, drawn as cells, the painter alone.
  std::array<QImage, 4> bilder;
  std::uint64_t gesetzt = 0, vorgeschoben = 0;
  for (std::size_t i = 0; i < bilder.size(); ++i) {
    bilder[i] = QImage(1600, 1600, QImage::Format_RGB32);
    bilder[i].fill(Qt::white);
    leinwand l;
    l.text_vorrat_setzen(i != 3);
    l.glyphsatz_setzen(i <= 1);
    l.vorschubsatz_setzen(i == 0);
    l.bitmap_setzen(&bilder[i]);
    int k = 0;
    for (const char* name : {"Arial", "Times New Roman", "Tahoma"})
      for (const int groesse : {8, 12, 20})
        for (int stil = 0; stil < 4; ++stil)
          for (const std::string& text : texte) {
            l.schrift_setzen({name, groesse, 0x800000, stil % 2 == 1, stil >= 2, false});
            if (k % 2 == 0)
              l.pinsel_leeren();
            else
              l.pinsel_setzen(0xC0C0FF);
            l.text_ausgeben(5 + (k * 173) % 1450, 5 + (k * 37) % 1550, text);
            ++k;
          }
    if (i == 0) {
      gesetzt = l.zellen_gesetzt();
      vorgeschoben = l.zellen_vorgeschoben();
    }
    if (i == 1) {
      EXPECT_EQ(l.zellen_vorgeschoben(), 0u);
    }
    l.bitmap_setzen(nullptr);
  }
  EXPECT_GT(gesetzt, 0u);
  EXPECT_GT(vorgeschoben, gesetzt / 2);
  EXPECT_LT(vorgeschoben, gesetzt);
  EXPECT_EQ(vergleichen(bilder[0], bilder[3]).abweichend, 0) << "placed by advances";
  EXPECT_EQ(vergleichen(bilder[1], bilder[3]).abweichend, 0) << "laid out";
  EXPECT_EQ(vergleichen(bilder[2], bilder[3]).abweichend, 0) << "drawn as cells";
}

// A run sets exactly its pixels, whatever its length (short ones pixel by pixel, longer
// ones four or eight to a store, long ones with the widest stores at hand) and wherever it
// starts, by every filler.
TEST(EigenesRaster, LaufSetztGenauSeinePixel) {
  std::vector<std::uint32_t> zeile(400);
  std::vector<void (*)(std::uint32_t*, std::uint32_t*, std::uint32_t)> fueller = {
      &lauf_fuellen, &kurzen_lauf_fuellen};
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2()) fueller.push_back(&avx2_kurzen_lauf_fuellen);
#endif
  for (const auto fuellen : fueller)
    for (int anfang = 0; anfang < 9; ++anfang)
      for (int laenge = 0; laenge <= 300; ++laenge) {
        std::fill(zeile.begin(), zeile.end(), 0u);
        fuellen(zeile.data() + anfang, zeile.data() + anfang + laenge, 0xFF123456u);
        int falsch = 0;
        for (int i = 0; i < static_cast<int>(zeile.size()); ++i)
          falsch += zeile[static_cast<std::size_t>(i)] !=
                    (i >= anfang && i < anfang + laenge ? 0xFF123456u : 0u);
        ASSERT_EQ(falsch, 0) << "anfang " << anfang << ", laenge " << laenge;
      }
}

// A box sets exactly its pixels within the target's rows and columns, whatever its width
// (narrow ones pixel by pixel, wider ones with the widest stores and a last store that
// overlaps) and wherever it starts.
TEST(EigenesRaster, KastenSetztGenauSeinePixel) {
  constexpr int breite = 120, hoehe = 12;
  std::vector<std::uint32_t> bild(breite * hoehe);
  const spanziel ziel{bild.data(), breite, 100, 10, 2, 3};
  for (int links = -2; links < 12; ++links)
    for (int b = 0; b <= 90; ++b) {
      std::fill(bild.begin(), bild.end(), 0u);
      kasten_fuellen(ziel, links, 1, links + b, 9, 0xFF654321u);
      int falsch = 0;
      for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
          const bool drin = y >= 2 && y < 9 && x >= std::max(links, 3) && x < std::min(links + b, 100);
          falsch += bild[static_cast<std::size_t>(y * breite + x)] != (drin ? 0xFF654321u : 0u);
        }
      ASSERT_EQ(falsch, 0) << "links " << links << ", breite " << b;
    }
}

// Capsules against their definition, pixel by pixel: a pixel of the target's rows and
// columns is set exactly when its centre lies within the radius of the segment. Only
// centres within a hair of the outline are left to either side. Steep, flat, short and
// far-reaching segments, ends on pixel centres and edges, and bands starting and ending
// anywhere, some of them narrow rectangles that a slanted segment crosses in a few of its
// rows.
TEST(EigenesRaster, KapselGenauNachMass) {
  constexpr int breite = 300, hoehe = 200;
  std::vector<std::uint32_t> bild(static_cast<std::size_t>(breite) * hoehe);
  std::mt19937 zufall(7);
  std::uniform_real_distribution<double> ort(-60, 360), radius(0.4, 25), anteil(0, 1);
  int gesetzt = 0;
  for (int fall = 0; fall < 3000; ++fall) {
    double x1 = ort(zufall), y1 = ort(zufall) * 0.7, x2 = ort(zufall), y2 = ort(zufall) * 0.7;
    double r = radius(zufall);
    switch (fall % 6) {
      case 1: x2 = x1 + (anteil(zufall) - 0.5) * 1e-3; break;  // nearly upright
      case 2: y2 = y1 + (anteil(zufall) - 0.5) * 1e-3; break;  // nearly flat
      case 3: x1 = x1 * 1e4, y1 = y1 * 1e4; break;             // one end far outside
      case 4:  // on pixel centres and edges
        x1 = std::round(x1) + 0.5, y1 = std::round(y1), x2 = std::round(x2);
        y2 = std::round(y2) + 0.5, r = std::round(r);
        break;
      case 5: x2 = x1 + (anteil(zufall) - 0.5) * 4, y2 = y1 + (anteil(zufall) - 0.5) * 4; break;
      default: break;
    }
    std::fill(bild.begin(), bild.end(), 0u);
    spanziel ziel{bild.data(), breite, breite, hoehe, static_cast<int>(anteil(zufall) * hoehe)};
    if (fall % 2 == 1) {
      ziel.erste_spalte = static_cast<int>(anteil(zufall) * breite);
      ziel.breite = std::min(breite, ziel.erste_spalte + 1 + static_cast<int>(anteil(zufall) * 64));
    }
    if (fall % 3 == 1)  // a strip of a few rows, as a rectangle of a partial redraw
      ziel.hoehe = std::min(hoehe, ziel.erste_zeile + 1 + static_cast<int>(anteil(zufall) * 64));
    kapsel_fuellen(ziel, x1, y1, x2, y2, r, 1u);
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double t = l2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0;
        const double abstand = std::hypot(px - x1 - t * dx, py - y1 - t * dy);
        const bool pixel = bild[static_cast<std::size_t>(y) * breite + x] != 0;
        gesetzt += pixel;
        if (y < ziel.erste_zeile || y >= ziel.hoehe || x < ziel.erste_spalte ||
            x >= ziel.breite) {
          ASSERT_FALSE(pixel) << "case " << fall << ": pixel " << x << ", " << y
                              << " lies outside the target";
        } else if (std::abs(abstand - r) > 1e-6) {
          ASSERT_EQ(pixel, abstand < r) << "case " << fall << ": pixel " << x << ", " << y
                                        << " of " << x1 << " " << y1 << " " << x2 << " " << y2
                                        << " r " << r;
        }
      }
  }
  EXPECT_GT(gesetzt, 100000);
}

// The rows of a capsule's body taken as a linear run give the pixels of computing every row
// on its own, bit for bit: thin and wide pens, lines across a large bitmap at every slope,
// ends and bounds on pixel centres and edges (where the rounding is closest), and targets
// of a band or a rectangle of columns; and so do its form worked out once and drawn band by
// band, and the capsule drawn in a small buffer that stands for a window of the bitmap
// (where each run is filled as it is found).
TEST(EigenesRaster, KapselKoerperGleichZeilenweise) {
  constexpr int breite = 2000, hoehe = 1500;
  std::vector<std::uint32_t> schnell(static_cast<std::size_t>(breite) * hoehe);
  std::vector<std::uint32_t> zeilenweise(schnell.size()), in_baendern(schnell.size());
  std::mt19937 zufall(11);
  std::uniform_real_distribution<double> ort(-300, 2300), anteil(0, 1);
  const std::array<double, 6> radien = {1, 2, 2.5, 3, 7.5, 20};
  long verschieden = 0, verschieden_gebaendert = 0, verschieden_im_fenster = 0, gesetzt = 0;
  constexpr int fenster_breite = 1024, fenster_hoehe = 32;
  std::vector<std::uint32_t> fenster(static_cast<std::size_t>(fenster_breite) * fenster_hoehe);
  for (int fall = 0; fall < 600; ++fall) {
    double x1 = ort(zufall), y1 = ort(zufall) * 0.7, x2 = ort(zufall), y2 = ort(zufall) * 0.7;
    if (fall % 3 == 1) {
      // Whole and half pixels: the bounds fall on rounding steps in many rows.
      x1 = std::round(x1) + 0.5 * (fall % 2), y1 = std::round(y1), x2 = std::round(x2);
      y2 = std::round(y2) + 0.5;
    }
    if (fall % 7 == 2) x2 = x1 + std::round(anteil(zufall) * 8) * (y2 - y1) / 8;  // simple slopes
    const double r = radien[static_cast<std::size_t>(fall) % radien.size()];
    spanziel ziel{schnell.data(), breite, breite, hoehe, 0};
    if (fall % 4 == 3) {
      ziel.erste_zeile = static_cast<int>(anteil(zufall) * hoehe);
      ziel.erste_spalte = static_cast<int>(anteil(zufall) * breite);
      ziel.breite = std::min(breite, ziel.erste_spalte + 64 + static_cast<int>(anteil(zufall) * 500));
      ziel.hoehe = std::min(hoehe, ziel.erste_zeile + 64 + static_cast<int>(anteil(zufall) * 500));
    }
    std::fill(schnell.begin(), schnell.end(), 0u);
    std::fill(zeilenweise.begin(), zeilenweise.end(), 0u);
    std::fill(in_baendern.begin(), in_baendern.end(), 0u);
    kapsel_fuellen(ziel, x1, y1, x2, y2, r, 1u);
    // Its form worked out once and drawn band by band, as a collection draws it.
    const kapselform form = kapsel_vorbereiten(x1, y1, x2, y2, r);
    spanziel band = ziel;
    band.pixel = in_baendern.data();
    for (int oben = ziel.erste_zeile; oben < ziel.hoehe; oben += 16) {
      band.erste_zeile = oben;
      band.hoehe = std::min(oben + 16, ziel.hoehe);
      kapsel_fuellen(band, form, 1u);
    }
    // A window of the target around the segment's middle, in a buffer of its own.
    const int f_oben = std::clamp(static_cast<int>((y1 + y2) / 2) - fenster_hoehe / 2, 0,
                                  hoehe - fenster_hoehe);
    const int f_links = std::clamp(static_cast<int>((x1 + x2) / 2) - fenster_breite / 2, 0,
                                   breite - fenster_breite);
    std::fill(fenster.begin(), fenster.end(), 0u);
    spanziel im_fenster{puffer_als_bitmap(fenster.data(), f_oben, f_links, fenster_breite),
                        fenster_breite,
                        std::min(ziel.breite, f_links + fenster_breite),
                        std::min(ziel.hoehe, f_oben + fenster_hoehe),
                        std::max(ziel.erste_zeile, f_oben),
                        std::max(ziel.erste_spalte, f_links)};
    kapsel_fuellen(im_fenster, x1, y1, x2, y2, r, 1u);
    for (int y = 0; y < fenster_hoehe; ++y)
      for (int x = 0; x < fenster_breite; ++x) {
        const int by = f_oben + y, bx = f_links + x;
        const bool drin = by >= im_fenster.erste_zeile && by < im_fenster.hoehe &&
                          bx >= im_fenster.erste_spalte && bx < im_fenster.breite;
        verschieden_im_fenster +=
            fenster[static_cast<std::size_t>(y) * fenster_breite + x] !=
            (drin ? schnell[static_cast<std::size_t>(by) * breite + bx] : 0u);
      }
    ziel.pixel = zeilenweise.data();
    detail::kapsel_ohne_schnellweg = true;
    kapsel_fuellen(ziel, x1, y1, x2, y2, r, 1u);
    detail::kapsel_ohne_schnellweg = false;
    for (std::size_t i = 0; i < schnell.size(); ++i) {
      verschieden += schnell[i] != zeilenweise[i];
      verschieden_gebaendert += schnell[i] != in_baendern[i];
      gesetzt += schnell[i] != 0;
    }
    ASSERT_EQ(verschieden, 0) << "case " << fall << ": " << x1 << " " << y1 << " " << x2 << " "
                              << y2 << " r " << r;
    ASSERT_EQ(verschieden_gebaendert, 0) << "case " << fall << " in bands";
    ASSERT_EQ(verschieden_im_fenster, 0) << "case " << fall << " in a window's buffer";
  }
  EXPECT_GT(gesetzt, 1000000);
}

// Shapes collected and drawn in bands (handed out here in reverse order, as threads may
// take them) give the picture of drawing them one by one, bit for bit, also where painter
// drawings in between (not-xor over them, text, single pixels) depend on what lies below.
TEST(EigenesRaster, InBaendernGesammeltBitgleich) {
  const auto malen = [](leinwand& l) {
    for (int k = 0; k < 40; ++k) {
      const double x = 13.7 * k, y = 23.3 * k;
      l.stift_setzen(0x804000 + static_cast<farbwert>(k), 2 * (1 + k % 6), 1 + k % 5);
      l.linie(-50 + x, 1100 - y, 650 - x, -60 + y);  // crosses every band, beyond the edges
      l.linie(x, y, x + 40, y + 300.5);
      // Ends far outside: clipped before filling, the same pixels in every band.
      l.linie(-1e9, 3e8 + y, 1e9, -3e8 + 2 * y);
      // A flat capsule across a band edge (rows 128 and 256 begin the next band).
      l.linie(20 + x, 128 + 128 * (k % 2) - 0.5 * (k % 3), 300 + x, 128 + 128 * (k % 2));
      // A filled box (a point's square) across a band edge.
      l.pinsel_setzen(0x00C000 + static_cast<farbwert>(k));
      l.rechteck(static_cast<int>(x), 120 + 128 * (k % 3), static_cast<int>(x) + 24, 144 + k);
      l.pinsel_leeren();
      l.ellipse(300 - 2 * x, 500 - y, 300 + 2 * x, 500 + y);
      if (k % 7 == 3) {
        l.stift_setzen(0x0000C0, 8, stiftstil_durchgezogen, stiftmodus::nicht_xor);
        l.linie(0, 0, 600, 1000 - 20 * k);
        l.pinsel_setzen(0xFFFFFF);
        l.text_ausgeben(static_cast<int>(x), static_cast<int>(y), "Beschriftung");
        l.pixel_setzen(static_cast<int>(x) + 1, static_cast<int>(y) + 1, 0x00FF00);
      }
    }
  };
  QImage einzeln(600, 1000, QImage::Format_RGB32);
  einzeln.fill(Qt::white);
  QImage gesammelt = einzeln.copy();
  leinwand l1, l2;
  malen_auf(l1, einzeln, false, malen);
  baender_gesehen = 0;
  malen_auf(l2, gesammelt, true, malen);
  EXPECT_GT(baender_gesehen, 1);
  EXPECT_TRUE(gesammelt == einzeln);
}

// A picture whose background waits (`loeschen_aufschieben`) and that ends in band buffers:
// the rows of every buffered band, copied into an image of their own. Where the collection
// had to lay the background on the bitmap first, the bitmap's picture instead.
struct gepuffertes_bild {
  QImage bild;
  bool gepuffert = false;
};

gepuffertes_bild im_puffer_malen(int breite, int hoehe, std::uint32_t grund,
                                 const std::function<void(leinwand&)>& malen) {
  gepuffertes_bild aus;
  QImage bitmap(breite, hoehe, QImage::Format_RGB32);
  bitmap.fill(0xFF123456u);  // neither the background nor a colour drawn below
  aus.bild = QImage(breite, hoehe, QImage::Format_RGB32);
  aus.bild.fill(0xFF654321u);
  struct loeschen {
    QImage* bitmap;
    std::uint32_t grund;
  } l_daten{&bitmap, grund};
  leinwand l;
  l.bitmap_setzen(&bitmap);
  l.sammeln_beginnen(rueckwaerts_verteilen);
  l.loeschen_aufschieben(
      grund,
      [](void* d) {
        const auto& a = *static_cast<loeschen*>(d);
        a.bitmap->fill(a.grund);
      },
      &l_daten);
  malen(l);
  aus.gepuffert = l.gepuffert_beenden(
      [](void* d, const spanziel& band) {
        QImage& ziel = *static_cast<QImage*>(d);
        for (int y = band.erste_zeile; y < band.hoehe; ++y)
          std::copy_n(band.pixel + y * band.zeilenlaenge, band.breite,
                      reinterpret_cast<std::uint32_t*>(ziel.scanLine(y)));
      },
      &aus.bild);
  if (!aus.gepuffert) {
    l.sammeln_beenden();
    aus.bild = bitmap.copy();
  }
  l.bitmap_setzen(nullptr);
  return aus;
}

// Calls the painter draws, among the own rasteriser's shapes, in a picture that ends in band
// buffers of 16 rows: each is drawn into every band it reaches through a painter on that
// band, and the bands hold the pixels of the same calls drawn one after the other on a
// bitmap of the background. The shapes cross band edges, reach beyond the bitmap and
// read what lies below them (not-xor).
TEST(EigenesRaster, MalerAufrufeImPufferBitgleich) {
  struct szene {
    const char* name;
    std::function<void(leinwand&)> malen;
    bool im_puffer = true;  // stays in the band buffers
  };
  const auto umgebung = [](leinwand& l, int k) {
    l.stift_setzen(0x804000 + static_cast<farbwert>(k), 8);
    l.linie(-30, 410 - 13 * k, 630, 20 + 7 * k);
    l.pinsel_setzen(0xC0C0FF);
    l.rechteck(40 + 11 * k, 100, 90 + 11 * k, 129);
  };
  const std::vector<szene> szenen = {
      {"filled square, odd pen",
       [&](leinwand& l) {
         for (int k = 0; k < 6; ++k) {
           umgebung(l, k);
           l.stift_setzen(0x008000, 15);
           l.pinsel_setzen(0x00C000);
           l.rechteck(100 + 60 * k, 37 + 5 * k, 148 + 60 * k, 85 + 5 * k);
           l.pinsel_leeren();
           l.stift_setzen(0x000080, 3 + 2 * k);
           l.rechteck(90 + 60 * k, 200 - 3 * k, 141 + 60 * k, 231);
         }
       }},
      {"odd widths: patterned lines, solid polylines",
       [&](leinwand& l) {
         int k = 0;
         for (const int breite : {3, 5, 7, 15})
           for (const int stil : {stiftstil_durchgezogen, stiftstil_strich, stiftstil_punkt,
                                  stiftstil_strichpunkt, stiftstil_strichpunktpunkt}) {
             umgebung(l, k % 9);
             l.stift_setzen(0x0000C0 + static_cast<farbwert>(k), breite, stil);
             const double v = 7.3 * k;
             l.linie(-50 + v, -20.5, 650 - 2 * v, 420.25);  // beyond the bitmap at both ends
             l.linie(10, 15.5 + v, 590, 14 + 1.5 * v);       // nearly flat, across band edges
             l.stift_stil_setzen(stiftstil_durchgezogen);
             const std::array<QPointF, 4> zug = {QPointF(20 + v, 380), QPointF(200, 30.5 + v),
                                                 QPointF(210.5, 31 + v), QPointF(580 - v, 300)};
             l.linienzug(zug);
             ++k;
           }
       }},
      // The one-pixel pen and the dashes of a path: the painter walks them from where they
      // enter the clip, so a band's edge would move their pixels. They stay on the bitmap.
      {"a one-pixel line",
       [&](leinwand& l) {
         umgebung(l, 0);
         l.stift_setzen(0x0000C0, 1);
         l.linie(-50, -20.5, 650, 420.25);
         umgebung(l, 1);
       },
       false},
      {"a patterned polyline",
       [&](leinwand& l) {
         umgebung(l, 0);
         l.stift_setzen(0x0000C0, 5, stiftstil_punkt);
         const std::array<QPointF, 4> zug = {QPointF(20, 380), QPointF(200, 30.5),
                                             QPointF(210.5, 31), QPointF(580, 300)};
         l.linienzug(zug);
         umgebung(l, 1);
       },
       false},
      {"not-xor pens",
       [&](leinwand& l) {
         for (int k = 0; k < 4; ++k) {
           umgebung(l, k);
           l.stift_setzen(0x00FF00, 4 + k, stiftstil_durchgezogen, stiftmodus::nicht_xor);
           l.linie(0, 400 - 30 * k, 600, 30 * k);
           l.pinsel_setzen(0xFF00FF);
           l.rechteck_fuellen(30 + 100 * k, 20, 110 + 100 * k, 380);
           l.pinsel_leeren();
           l.ellipse(100 + 20 * k, 50, 400 - 20 * k, 350);
           l.stift_modus_setzen(stiftmodus::kopieren);
         }
       }},
      {"ellipses, polygons and arcs",
       [&](leinwand& l) {
         for (int k = 0; k < 5; ++k) {
           umgebung(l, k);
           l.stift_setzen(0x008080, 3 + 2 * k + k / 4 * 6);  // odd, 3 .. 17
           l.pinsel_setzen(0xFFFF00);
           l.ellipse(20.5 + 40 * k, 10.25, 300.5 + 50 * k, 390.75);  // filled: the painter's
           l.pinsel_leeren();
           l.ellipse(-100, 50, 200 + 30 * k, 350);  // beyond the edge
           const std::array<QPoint, 5> ecken = {QPoint(300 + 10 * k, 5), QPoint(590, 100),
                                                QPoint(450, 395), QPoint(320, 250),
                                                QPoint(310, 249)};
           l.pinsel_setzen(0x80FF80);
           l.vieleck(ecken);
           l.bogen(100, 100 + 10 * k, 500, 300, 500, 150, 120, 290);
         }
       }},
      {"text the cells cannot set",
       [&](leinwand& l) {
         for (int k = 0; k < 4; ++k) {
           umgebung(l, k);
           l.schrift_name_setzen("Arial");
           l.schrift_groesse_setzen(30 + 7 * k);
           l.schrift_stil_setzen(k % 2 == 1, k > 1, k == 2);
           l.schrift_farbe_setzen(0x0000FF);
           l.pinsel_setzen(0xE0FFE0);
           // Not-xor: never a cell.
           l.stift_modus_setzen(stiftmodus::nicht_xor);
           l.text_ausgeben(20 + 30 * k, 7 + 90 * k, "Wolke gyq");
           l.stift_modus_setzen(stiftmodus::kopieren);
           // The store turned off.
           l.text_vorrat_setzen(false);
           l.pinsel_leeren();
           l.text_ausgeben(300 - 20 * k, 20 + 95 * k, "\xC4pfel \xFF");
           l.text_vorrat_setzen(true);
         }
       }},
      {"the whole sheet by the painter",
       [&](leinwand& l) {
         l.eigenes_raster_setzen(false);
         for (int k = 0; k < 5; ++k) {
           umgebung(l, k);
           l.stift_setzen(0x400040, 4, stiftstil_strich);
           l.linie(50 + 30 * k, 40, 350, 300);
           l.stift_stil_setzen(stiftstil_durchgezogen);
           l.ellipse(50 + 30 * k, 40, 350, 300);
           l.text_ausgeben(5 + 100 * k, 14 * k + 3, "P" + std::to_string(k));
         }
       }},
      {"a huge ellipse",
       [&](leinwand& l) {
         umgebung(l, 1);
         l.stift_setzen(0x000000, 4);
         l.pinsel_setzen(0x00FFFF);
         l.ellipse(-1e7, 100, 1e7, 9e6);
         umgebung(l, 2);
       },
       false},
  };
  constexpr std::uint32_t grund = 0xFFFFFFF0u;
  for (const szene& s : szenen) {
    SCOPED_TRACE(s.name);
    QImage einzeln(600, 400, QImage::Format_RGB32);
    einzeln.fill(grund);
    leinwand l;
    malen_auf(l, einzeln, false, s.malen);
    const gepuffertes_bild gepuffert = im_puffer_malen(600, 400, grund, s.malen);
    EXPECT_EQ(gepuffert.gepuffert, s.im_puffer);
    EXPECT_EQ(test::pixel_verschieden(gepuffert.bild, einzeln), 0);
  }
}

// A redraw of a quarter of a million shapes with no painter drawing between them is drawn
// in parts while it is collected (the collection does not hold them all at once), in bands
// although most of them lie below the drawing, with the picture of drawing them one by one.
TEST(EigenesRaster, VieleFormenInTeilenGezeichnet) {
  int vor_dem_ende = 0;
  const auto malen = [&](leinwand& l) {
    const int vorher = band_zeichnungen;
    l.stift_setzen(0x804000, 4);
    l.pinsel_setzen(0x00C000);
    for (int k = 0; k < 50000; ++k) {
      const int x = (k * 37) % 590, y = (k * 101) % 990;
      l.rechteck(x, y, x + 8, y + 8);
      l.linie(x, y, x + 3 + k % 11, y + 5 + k % 7);
      for (int unten = 1; unten <= 3; ++unten) l.rechteck(x, y + 2000 * unten, x + 8, y + 2000 * unten + 8);
    }
    vor_dem_ende = band_zeichnungen - vorher;
  };
  QImage einzeln(600, 1000, QImage::Format_RGB32);
  einzeln.fill(Qt::white);
  QImage gesammelt = einzeln.copy();
  leinwand l1, l2;
  malen_auf(l1, einzeln, false, malen);
  malen_auf(l2, gesammelt, true, malen);
  EXPECT_GE(vor_dem_ende, 2);
  EXPECT_TRUE(gesammelt == einzeln);
}

// A redraw of many distinct labels, each beside shapes still waiting in the collection:
// the text store keeps its bound during the redraw (it may exceed it by the one cell
// being added), and the picture is still the painter's one-by-one picture, pixel for
// pixel, as cells leave the store while the redraw runs.
TEST(EigenesRaster, TextvorratHaeltSeineGrenzeWaehrendDesSammelns) {
  constexpr int beschriftungen = 400;
  const auto malen = [](leinwand& l, const std::function<void()>& nach_text) {
    for (int k = 0; k < beschriftungen; ++k) {
      const int x = 7 + 37 * (k % 16), y = 5 + 2 * k;
      l.stift_setzen(0x804000 + static_cast<farbwert>(k), 4);
      l.pinsel_setzen(0x00C000);
      l.rechteck(x - 6, y - 6, x + 6, y + 6);
      l.linie(x, y, 600 - x, 1000 - y);
      l.schrift_setzen({"Arial", 12 + 4 * (k % 3), 0x0000C0, k % 2 == 1, k % 5 == 2, false});
      if (k % 4 == 0) l.pinsel_leeren();
      l.text_ausgeben(x + 8, y, "P" + std::to_string(k));
      nach_text();
    }
  };
  QImage einzeln(600, 1000, QImage::Format_RGB32);
  einzeln.fill(Qt::white);
  QImage gesammelt = einzeln.copy();
  // Every cell's bytes, as an unbounded store grows by them.
  std::size_t groesste_zelle = 0;
  {
    leinwand l;
    l.text_vorrat_setzen(false);
    malen_auf(l, einzeln, false, [&](leinwand& m) { malen(m, [] {}); });
    QImage ungenutzt = einzeln.copy();
    leinwand u;
    std::size_t vorher = 0;
    malen_auf(u, ungenutzt, false, [&](leinwand& m) {
      malen(m, [&] {
        groesste_zelle = std::max(groesste_zelle, m.textvorrat_bytes() - vorher);
        vorher = m.textvorrat_bytes();
      });
    });
    ASSERT_EQ(u.textvorrat_zellen(), std::size_t{beschriftungen});
  }
  const std::size_t grenze = 12 * groesste_zelle;
  leinwand l;
  l.vorrat_grenze_setzen(grenze);
  std::size_t hoechstens = 0;
  malen_auf(l, gesammelt, true, [&](leinwand& m) {
    malen(m, [&] { hoechstens = std::max(hoechstens, m.textvorrat_bytes()); });
  });
  EXPECT_LE(hoechstens, grenze + groesste_zelle);
  EXPECT_EQ(l.textzellen_gemacht(), std::uint64_t{beschriftungen});
  EXPECT_TRUE(gesammelt == einzeln);
}

// Labels on opaque boxes piled many deep, as in a dense scene of labelled points, with
// lines, filled boxes, labels without a box and underlined ones (which the painter draws)
// between them: drawn in bands, the labels under later boxes are left out where they are
// hidden, and the picture is still the one drawn shape by shape, also with bands that cut
// the cells at rows other than multiples of 8, and on a bitmap wide enough that a row's
// cover takes more than one word.
TEST(EigenesRaster, VerdeckteBeschriftungenGleichDenEinzelnGezeichneten) {
  for (const auto& [breite, hoehe, anzahl] :
       {std::tuple{600, 1000, 1200}, std::tuple{4600, 240, 4000}}) {
    const auto malen = [&](leinwand& l) {
      for (int k = 0; k < anzahl; ++k) {
        // Some beyond the edges.
        const int x = (k * 373) % (breite + 80) - 60, y = (k * 53) % (hoehe + 60) - 40;
        l.stift_setzen(0x804000 + static_cast<farbwert>(k), 2 + 2 * (k % 3));
        if (k % 9 == 0) l.linie(x, y, breite - x, hoehe - y);
        l.pinsel_setzen(0x00C000);
        if (k % 5 == 1) l.rechteck(x - 4, y - 4, x + 4, y + 4);
        l.schrift_setzen({"Arial", 12 + 8 * (k % 4), 0x0000C0 + static_cast<farbwert>(k % 7),
                          k % 3 == 1, k % 11 == 2, k % 13 == 5});
        if (k % 6 == 0)
          l.pinsel_leeren();
        else
          l.pinsel_setzen(k % 2 ? 0xFFFFFF : 0xE0E0FF);
        l.text_ausgeben(x + 8, y, "P" + std::to_string(k));
      }
    };
    QImage einzeln(breite, hoehe, QImage::Format_RGB32);
    einzeln.fill(Qt::white);
    leinwand maler;
    malen_auf(maler, einzeln, false, malen);
    for (const int band : {128, 12}) {
      QImage gesammelt(breite, hoehe, QImage::Format_RGB32);
      gesammelt.fill(Qt::white);
      leinwand l;
      l.bandhoehe_setzen(band);
      malen_auf(l, gesammelt, true, malen);
      EXPECT_GT(l.verdeckte_zellen(), 0u) << breite << " wide, bands of " << band;
      EXPECT_GT(l.zellen_gesetzt(), 0u);
      EXPECT_EQ(vergleichen(gesammelt, einzeln).abweichend, 0)
          << breite << " wide, bands of " << band;
    }
  }
}

// Cells set from glyph images refer to them: where the images outgrow their bound and are
// made anew, the cells go with them, and those still waiting in the collection are copied
// first. Labels that repeat, at sizes and styles that change, collected beside shapes, give
// the painter's one-by-one picture.
TEST(EigenesRaster, GlyphbilderGehenMitIhrenZellen) {
  const auto malen = [](leinwand& l) {
    for (int k = 0; k < 300; ++k) {
      const int x = 7 + 37 * (k % 14), y = 5 + 3 * k;
      l.stift_setzen(0x804000, 4);
      l.linie(x, y, 600 - x, 1000 - y);
      l.schrift_setzen({"Arial", 12 + 8 * (k % 4), 0x0000C0, k % 3 == 1, k % 5 == 2, false});
      if (k % 4 == 0)
        l.pinsel_leeren();
      else
        l.pinsel_setzen(0xE0E0FF);
      l.text_ausgeben(x + 8, y, "Q" + std::to_string(k % 23) + "g");
    }
  };
  QImage einzeln(600, 1000, QImage::Format_RGB32);
  einzeln.fill(Qt::white);
  QImage gesammelt = einzeln.copy(), unbegrenzt = einzeln.copy();
  leinwand maler, knapp, weit;
  maler.text_vorrat_setzen(false);
  malen_auf(maler, einzeln, false, malen);
  knapp.glyphvorrat_grenze_setzen(16 << 10);
  malen_auf(knapp, gesammelt, true, malen);
  malen_auf(weit, unbegrenzt, true, malen);
  EXPECT_GT(knapp.glyphbilder_gemacht(), weit.glyphbilder_gemacht());
  EXPECT_GT(knapp.textzellen_gemacht(), weit.textzellen_gemacht());
  EXPECT_GT(knapp.zellen_gesetzt(), 0u);
  EXPECT_EQ(vergleichen(gesammelt, einzeln).abweichend, 0);
  EXPECT_EQ(vergleichen(unbegrenzt, einzeln).abweichend, 0);
}

// One text in one font, in other colours and on other brushes, one after the other and
// back: each look has a cell of its own, and the picture is the painter's.
TEST(EigenesRaster, EinTextJeFarbeUndPinselEineZelle) {
  const auto malen = [](leinwand& l) {
    l.schrift_setzen({"Arial", 20, 0, false, false, false});
    int k = 0;
    for (const farbwert pinsel : {0xFFFFFFFFu, 0xE0E0FFu, 0xFFE0E0u})
      for (const farbwert farbe : {0x0000C0u, 0x008000u, 0x0000C0u}) {
        l.schrift_farbe_setzen(farbe);
        if (pinsel == 0xFFFFFFFFu)
          l.pinsel_leeren();
        else
          l.pinsel_setzen(pinsel);
        l.text_ausgeben(10 + 90 * (k % 3), 10 + 30 * (k / 3), "Pg");
        ++k;
      }
  };
  QImage maler(300, 110, QImage::Format_RGB32);
  maler.fill(Qt::white);
  QImage zellen = maler.copy();
  leinwand m, l;
  m.text_vorrat_setzen(false);
  malen_auf(m, maler, false, malen);
  malen_auf(l, zellen, true, malen);
  EXPECT_EQ(l.textzellen_gemacht(), 6u);
  EXPECT_EQ(vergleichen(zellen, maler).abweichend, 0);
}

// A journal drawn again takes each label's cell as its entry found it, unless cells left
// the store since. Through a store that keeps only the newest cell, every label's cell goes
// before the journal is drawn again, and its memory holds a later label's cell by then: the
// labels drawn again are still the painter's, each in its own font, brush and text, made
// anew. Through a store that keeps them, none is made again.
TEST(EigenesRaster, NachgezeichneteBeschriftungNimmtIhreEigeneZelle) {
  constexpr int anzahl = 4;
  const auto beschriften = [](leinwand& l) {
    for (int k = 0; k < anzahl; ++k) {
      l.schrift_setzen({"Arial", 16 + 4 * k, 0x0000C0, k % 2 == 1, false, false});
      if (k % 2)
        l.pinsel_leeren();
      else
        l.pinsel_setzen(0xE0E0FF);
      l.text_ausgeben(10 + 70 * k, 20 + 40 * k, "P" + std::to_string(k) + (k % 2 ? "g" : "W"));
    }
  };
  QImage maler(320, 220, QImage::Format_RGB32);
  maler.fill(Qt::white);
  leinwand m;
  m.text_vorrat_setzen(false);
  malen_auf(m, maler, false, beschriften);
  for (const std::size_t grenze : {std::size_t{32} << 20, std::size_t{1}}) {
    SCOPED_TRACE(grenze);
    QImage bild(maler.width(), maler.height(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    leinwand l;
    l.vorrat_grenze_setzen(grenze);
    leinwand::protokoll p;
    l.bitmap_setzen(&bild);
    l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
    beschriften(l);
    l.protokoll_beenden();
    const std::uint64_t gemacht = l.textzellen_gemacht();
    ASSERT_EQ(gemacht, std::uint64_t{anzahl});
    ASSERT_EQ(p.eintraege.size(), std::size_t{anzahl});
    for (std::uint32_t i = 0; i < p.eintraege.size(); ++i) l.nachzeichnen(p, i);
    l.bitmap_setzen(nullptr);
    EXPECT_EQ(vergleichen(bild, maler).abweichend, 0);
    EXPECT_EQ(l.textzellen_gemacht() - gemacht, grenze == 1 ? std::uint64_t{anzahl} : 0u);
  }
}

// Every kind of label at the user sizes 8, 12, 20 and 40 (on the bitmap 32 to 160
// points, on both sides of the size where the painter stops using its glyph cache), in
// every style, at the bitmap's edges, drawn as a redraw draws them: collected and copied
// in bands, through a store too small to keep any but the newest cell (cells go while
// their copies wait), and through one that keeps a redraw's cells, in two redraws of which
// the second finds every cell made and a third with other texts, whose cells push the
// earlier ones out. The picture is the painter's, pixel for pixel.
TEST(EigenesRaster, BeschriftungenJederArtUndGroesseGleichDemMaler) {
  test::kleine_zeichenflaeche f;
  f.anlegen(1200, 800, 12, 8);
  const auto szene = [](int runde) {
    const std::string nr = runde < 2 ? "" : "x";
    int k = 0;
    for (const int groesse : {8, 12, 20, 40}) {
      for (const bool fett : {false, true}) {
        ++k;
        aussehen a{.stil = 115, .farbe = 0x0000C0, .schriftgroesse = groesse,
                   .schriftfarbe = 0x008000 * static_cast<farbwert>(k % 2), .fett = fett,
                   .kursiv = k % 3 == 1, .unterstrichen = k % 4 == 2,
                   .beschriftung_sichtbar = true, .beschriftung = "P" + std::to_string(k) + nr};
        const double x = -13 + 3.1 * k, y = 7.5 - 1.9 * k;  // the first beyond the left edge
        punkt_zeichnen(a, x, y, k % 2 == 0, false);
        a.beschriftung = "s" + std::to_string(k) + nr;
        strecke_zeichnen(a, x, y - 1, x + 2, y + 0.5, 0.75);
        a.beschriftung = "g" + nr;
        gerade_zeichnen(a, x - 1, y, x + 1, y + 1, 0.5, y + 0.5 - 0.5 * x);
        a.beschriftung = "k" + std::to_string(k % 3) + nr;
        kreis_zeichnen(a, x + 1, y - 2, 0.8);
        const TTextzeilen zeilen = {"Zeile " + std::to_string(k) + nr, "\xC4\xD6\xDC\xDF", "", ""};
        text_zeichnen(a, {.hintergrundfarbe = 0xE0FFFF, .transparent = k % 2 == 1}, 120, 60,
                      x + 0.5, y - 3, x, y, x + 0.5, y - 3, zeilen);
        winkelanzeige_zeichnen(a, {.hintergrundfarbe = 0xFFE0E0}, 25, x - 2, -y, x, -y + 1, x - 1,
                               -y, 0.7 + k);
        laengenanzeige_zeichnen(a, {.hintergrundfarbe = 0xFFE0E0, .transparent = k % 2 == 0}, 25,
                                x + 2, -y - 2, x, y, x + 3, y, x + 1, -y, x + 2, -y, 1.5 * k);
      }
    }
    // Beyond the right and bottom edges.
    const aussehen rand{.stil = 115, .schriftgroesse = 40, .beschriftung_sichtbar = true,
                        .beschriftung = "Rand" + nr};
    punkt_zeichnen(rand, 11.7, -7.6, false, false);
  };
  baender_gesehen = 0;
  const auto bild_malen = [&](bool vorrat, const std::function<std::size_t()>& grenze,
                              std::vector<std::uint64_t>& gemacht,
                              std::vector<std::size_t>& zellen) {
    leinwand& l = zeichen_leinwand();
    l.text_vorrat_setzen(vorrat);
    std::vector<QImage> bilder;
    for (int runde = 0; runde < 3; ++runde) {
      l.vorrat_grenze_setzen(grenze());
      f.leeren();
      l.sammeln_beginnen(rueckwaerts_verteilen);
      szene(runde);
      l.sammeln_beenden();
      gemacht.push_back(l.textzellen_gemacht());
      zellen.push_back(l.textvorrat_zellen());
      bilder.push_back(f.bild.copy());
    }
    return bilder;
  };
  constexpr std::size_t weit = std::size_t{32} << 20;
  std::vector<std::uint64_t> gemacht, unbenutzt, eng_gemacht;
  std::vector<std::size_t> zellen, leer, eng_zellen;
  const std::vector<QImage> maler = bild_malen(false, [] { return weit; }, unbenutzt, leer);
  const std::vector<QImage> eng = bild_malen(true, [] { return 1; }, eng_gemacht, eng_zellen);
  // Unbounded for the first redraw, then bounded to what its cells take.
  bool erste = true;
  const std::vector<QImage> kopiert = bild_malen(
      true,
      [&] { return std::exchange(erste, false) ? weit : zeichen_leinwand().textvorrat_bytes(); },
      gemacht, zellen);
  zeichen_leinwand().text_vorrat_setzen(true);
  zeichen_leinwand().vorrat_grenze_setzen(weit);
  f.abbauen();
  EXPECT_GT(baender_gesehen, 1);
  for (std::size_t i = 0; i < maler.size(); ++i) {
    for (const auto* bilder : {&eng, &kopiert}) {
      EXPECT_EQ(vergleichen((*bilder)[i], maler[i]).abweichend, 0) << "redraw " << i << (bilder == &eng ? ", narrow store" : "");
    }
    EXPECT_EQ(eng_zellen[i], 1u);
  }
  // The second redraw made no cell; the third made its own and pushed the others out.
  EXPECT_EQ(gemacht[1], gemacht[0]);
  EXPECT_GT(gemacht[2], gemacht[1]);
  EXPECT_LT(zellen[2], zellen[1] + (gemacht[2] - gemacht[1]));
}

// Filled circles and ellipses on whole pixels (the points' symbols) are copied from cells the
// painter drew once per look: in pen widths 1 to 12, sizes from a pixel to a large circle,
// filled in the pen's colour and on a white brush, wholly on the bitmap and cut by each of
// its edges and corners, one after the other and collected in bands, every pixel is the
// painter's, and a second round of the same looks elsewhere makes no cell.
TEST(EigenesRaster, SymboleGleichDemMaler) {
  constexpr int breite = 300, hoehe = 200;
  const std::array<std::pair<int, int>, 12> groessen = {
      {{1, 1}, {2, 2}, {4, 4}, {7, 7}, {12, 12}, {16, 16}, {24, 24}, {40, 40}, {9, 14}, {30, 11},
       {64, 64}, {120, 120}}};
  const std::array<farbwert, 3> farben = {0x0000C0, 0x008000, 0xFF00FF};
  const auto malen = [&](leinwand& l) {
    int k = 0;
    for (int runde = 0; runde < 2; ++runde)
      for (int stift = 1; stift <= 12; ++stift)
        for (const auto& [b, h] : groessen)
          for (const bool gefuellt : {false, true}) {
            const farbwert f = farben[static_cast<std::size_t>(stift + b) % 3];
            l.stift_setzen(f, stift);
            l.pinsel_setzen(gefuellt ? f : 0xFFFFFF);
            ++k;
            int x = (k * 37 + runde * 11) % breite - b / 2, y = (k * 53 + runde * 7) % hoehe - h / 2;
            switch (k % 9) {
              case 4: x = -b / 2 - 1; break;           // cut by the left edge
              case 5: x = breite - b / 2; break;       // the right edge
              case 6: y = -h / 2 - 2; break;           // the top edge
              case 7: y = hoehe - h / 2 + 1; break;    // the bottom edge
              case 8:                                  // a corner
                x = k % 2 ? -b / 2 : breite - b / 2 - 1;
                y = k % 4 < 2 ? -h / 2 + 1 : hoehe - h / 2;
                break;
              default: break;
            }
            l.ellipse(x, y, x + b, y + h);
          }
  };
  const auto bilder = beide(breite, hoehe, malen);
  QImage gesammelt(breite, hoehe, QImage::Format_RGB32);
  gesammelt.fill(Qt::white);
  leinwand l;
  l.bandhoehe_setzen(32);
  baender_gesehen = 0;
  malen_auf(l, gesammelt, true, malen);
  EXPECT_GT(baender_gesehen, 1);
  for (const QImage* bild : std::array<const QImage*, 2>{&bilder[0], &gesammelt}) {
    EXPECT_EQ(vergleichen(*bild, bilder[1]).abweichend, 0) << (bild == &gesammelt ? "collected" : "one after the other");
  }
  // Each look and size made its cell once, in the first round.
  EXPECT_EQ(l.symbolzellen_gemacht(), 12u * groessen.size() * 2);
}

}  // namespace
}  // namespace zirko
