// Grid, axes, ticks and the pointer readout: the pure rules first, then what lands on the
// drawing bitmap (1024 x 768 pixels for a 256 x 192 screen bitmap).
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"

namespace zirko {
namespace {

// --- Tick table ----------------------------------------------------------------------------

struct teilungsfall {
  double breite;
  achsenteilung x;
  achsenteilung y;
};

// Bounds are inclusive; the x and y columns differ in most rows.
TEST(Achsenteilung, Tabelle) {
  const teilungsfall faelle[] = {
      {0.1, {0.01, 2}, {0.02, 2}},
      {0.2, {0.01, 2}, {0.02, 2}},  // exactly the first bound: still the first row
      {0.5, {0.025, 3}, {0.05, 2}},
      {0.75, {0.05, 2}, {0.1, 1}},
      {2, {0.1, 1}, {0.2, 1}},
      {5, {0.25, 2}, {0.5, 1}},
      {10, {0.5, 1}, {1, 0}},
      // The default window: the table row "up to 20" gives 1 with no decimals; kept over
      // the older note that expected 0.5 here.
      {16.4, {1, 0}, {1, 0}},
      {20, {1, 0}, {1, 0}},
      {30, {2.5, 1}, {5, 0}},
      {100, {5, 0}, {10, 0}},
      {200, {20, 0}, {20, 0}},  // 20, not 10, in both columns
      {500, {25, 0}, {25, 0}},
      {1000, {50, 0}, {50, 0}},
      {1000.01, {100, 0}, {100, 0}},
      {1e12, {100, 0}, {100, 0}},
  };
  for (const teilungsfall& f : faelle) {
    EXPECT_EQ(x_teilung(f.breite), f.x) << f.breite;
    EXPECT_EQ(y_teilung(f.breite), f.y) << f.breite;
  }
}

TEST(Achsenteilung, BeschriftungsgroesseUnbekannteWerteWieEins) {
  EXPECT_EQ(achsenbeschriftung_mass(1), (beschriftungsmass{5, 82, 16}));
  EXPECT_EQ(achsenbeschriftung_mass(2), (beschriftungsmass{6, 88, 20}));
  EXPECT_EQ(achsenbeschriftung_mass(3), (beschriftungsmass{7, 94, 24}));
  EXPECT_EQ(achsenbeschriftung_mass(0), achsenbeschriftung_mass(1));
  EXPECT_EQ(achsenbeschriftung_mass(4), achsenbeschriftung_mass(1));
}

// --- Label and readout texts ---------------------------------------------------------------

struct textfall {
  double wert;
  int stellen;
  const char* erwartet;
};

// x labels: right-aligned in 6, cut to 10.
TEST(Achsentexte, XBeschriftung) {
  const textfall faelle[] = {
      {0.5, 1, "   0.5"},
      {-3, 0, "    -3"},
      {-0.0, 1, "   0.0"},  // negative zero written as zero
      {0.025, 3, " 0.025"},
      {123456.5, 1, "123456.5"},        // wider than 6: no padding
      {1234567890.5, 1, "1234567890"},  // cut to 10
  };
  for (const textfall& f : faelle) EXPECT_EQ(x_achsentext(f.wert, f.stellen), f.erwartet) << f.wert;
}

// y labels: no leading blanks, cut to 5, padded on the left to 5.
TEST(Achsentexte, YBeschriftung) {
  const textfall faelle[] = {
      {1, 0, "    1"},
      {-12.75, 2, "-12.7"},  // only the first five characters: kept on purpose
      {0.05, 2, " 0.05"},
      {-0.25, 2, "-0.25"},
      {-100000, 0, "-1000"},  // a long label loses its tail, not its head
      {-0.0, 1, "  0.0"},
  };
  for (const textfall& f : faelle) EXPECT_EQ(y_achsentext(f.wert, f.stellen), f.erwartet) << f.wert;
}

TEST(Achsentexte, MauskoordinatenText) {
  EXPECT_EQ(mauskoordinaten_text(1.5, -2), "    x=1.500   y=-2.000");
  EXPECT_EQ(mauskoordinaten_text(-0.0001, 0.0004), "    x=0.000   y=0.000");
  EXPECT_EQ(mauskoordinaten_text(-8.2, 1234.5678), "    x=-8.200   y=1234.568");
  // Huge values: the text is cut to 60 characters.
  const std::string lang = mauskoordinaten_text(1e30, 1e30);
  EXPECT_EQ(lang.size(), 60u);
  EXPECT_EQ(lang.substr(0, 7), "    x=1");
}

// --- Which indices can touch the bitmap ----------------------------------------------------

struct bereichsfall {
  double ursprung;
  int richtung;
  double abstand;
  double massstab;
  std::int64_t k_max;
  double unten;
  double oben;
};

// The narrowed range against the plain loop that tests every index.
TEST(SichtbarerBereich, GleichDerSchleifeUeberAlleIndizes) {
  const bereichsfall faelle[] = {
      {512, -1, 1, 62.4, 8, -4, 1028},  // default: all inside
      {512, +1, 1, 62.4, 8, -4, 1028},
      {-63744, +1, 1, 64, 1016, -4, 1028},   // window 1000..1016: only the last lines
      {-63744, -1, 1, 64, 1000, -4, 1028},   // ... and none on the other side
      {66000, -1, 1, 64, 1100, -4, 1028},    // origin far right, lines coming back in
      {300, +1, 0.01, 0.5, 3000, -4, 1028},  // many lines closer than a pixel
      {300, -1, 0.3, 7.77, 0, -4, 1028},     // only k = 0
      {-5000, +1, 1, 10, 100, -4, 1028},     // all left of the band
      {1027.9, +1, 0.5, 0.2, 50, -4, 1028},  // positions cut toward zero at the edge
      {-4.5, -1, 1, 1, 20, -4, 1028},        // negative positions cut toward zero
  };
  for (const bereichsfall& f : faelle) {
    std::int64_t von = -1, bis = -2;
    for (std::int64_t k = 0; k <= f.k_max; ++k) {
      const double v = std::trunc(rasterposition(f.ursprung, f.richtung, f.abstand, k, f.massstab));
      if (v >= f.unten && v <= f.oben) {
        if (von < 0) von = k;
        bis = k;
      }
    }
    const indexbereich b =
        sichtbarer_bereich(f.ursprung, f.richtung, f.abstand, f.massstab, f.k_max, f.unten, f.oben);
    if (von < 0) {
      EXPECT_EQ(b.anzahl(), 0) << f.ursprung;
    } else {
      EXPECT_EQ(b.von, von) << f.ursprung;
      EXPECT_EQ(b.bis, bis) << f.ursprung;
    }
  }
}

// A window panned far from the origin: the index range runs to 2^40 and only a handful of
// lines touch the bitmap; they are found without visiting the others.
TEST(SichtbarerBereich, FernerUrsprung) {
  const double ursprung = -64.0 * 1e12;  // world x 1e12 at column 0, 64 pixels per unit
  const indexbereich b = sichtbarer_bereich(ursprung, +1, 1, 64, std::int64_t{1} << 40, -4, 1028);
  EXPECT_EQ(b.anzahl(), 17);
  EXPECT_EQ(b.von, 1000000000000);
  EXPECT_EQ(b.bis, 1000000000016);
}

// --- On the drawing bitmap -------------------------------------------------------------------

constexpr farbwert weiss = 0xFFFFFF;
constexpr farbwert schwarz = 0x000000;
constexpr farbwert gruen = 0x00FF00;

class Koordinatensystem : public test::Zeichenflaeche {
 protected:
  void SetUp() override {
    Zeichenflaeche::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.rasterfarbe = gruen;
    e.bild_hintergrundfarbe = weiss;
    e.raster_sichtbar = false;
    e.achsen_sichtbar = true;
    e.achsenbeschriftung = 3;
  }
  static int ux() { return ansicht().ursprung_x(); }
  static int uy() { return ansicht().ursprung_y(); }
  static bool schwarz_bei(int x, int y) { return farbe_bei(gross(), x, y) == schwarz; }
  static bool gruen_bei(int x, int y) { return farbe_bei(gross(), x, y) == gruen; }
  // Black pixels in column x, rows 8 .. height - 8.
  static int schwarz_in_spalte(int x) {
    int n = 0;
    for (int y = 8; y < gross().height() - 8; ++y) n += schwarz_bei(x, y);
    return n;
  }
};

TEST_F(Koordinatensystem, LeeresBlattMitAchsenUndRahmen) {
  koordinaten_zeichnen(0, false);
  const QImage& b = gross();
  // Background, black frame all round.
  EXPECT_EQ(farbe_bei(b, 100, 100), weiss);
  EXPECT_TRUE(schwarz_bei(0, 300));
  EXPECT_TRUE(schwarz_bei(b.width() - 1, 300));
  EXPECT_TRUE(schwarz_bei(300, 0));
  EXPECT_TRUE(schwarz_bei(300, b.height() - 1));
  // Both axes through the origin of the default window, y arrow at the top, x arrow at
  // the right.
  EXPECT_EQ(ux(), 512);
  EXPECT_EQ(uy(), 384);
  EXPECT_TRUE(schwarz_bei(ux(), 200));
  EXPECT_TRUE(schwarz_bei(200, uy()));
  EXPECT_TRUE(schwarz_bei(ux() - 6, 20));  // on the arrow's left stroke
  EXPECT_TRUE(schwarz_bei(b.width() - 18, uy() - 6));
  // The y axis turns the window background white.
  EXPECT_EQ(fenster.weiss, 1);
}

// The axis letters are as tall as the axis numbers beside them (the screen shows a quarter
// of the bitmap): the ink of "y" right of the arrow and of "x" below its tip.
TEST_F(Koordinatensystem, AchsenbuchstabenSoGrossWieDieZahlen) {
  koordinaten_zeichnen(0, false);
  const auto tintenhoehe = [](const QRect& r) {
    int oben = -1, unten = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (schwarz_bei(x, y)) {
          if (oben < 0) oben = y;
          unten = y;
        }
    return oben < 0 ? 0 : unten - oben + 1;
  };
  const einstellungen_zustand& e = einstellungen();
  const int zahl_pixel = leinwand::pixelgroesse(achsenbeschriftung_mass(e.achsenbeschriftung_groesse).faktor *
                                                e.beschriftung_schriftgroesse);
  const int y_hoehe = tintenhoehe(QRect(ux() + 20, 2, 120, 140));
  const int x_hoehe = tintenhoehe(QRect(ansicht().bild_rechts - 44, uy() + 16, 44, 140));
  EXPECT_GE(y_hoehe, zahl_pixel / 2);
  EXPECT_GE(x_hoehe, zahl_pixel / 3);  // a small letter: half the height of a "y"
}

// Window x 2..10: the origin lies left of the bitmap, so there is no y axis; the x axis,
// its arrow and its ticks are drawn.
TEST_F(Koordinatensystem, FensterOhneUrsprungZeichnetKeineYAchse) {
  fenster_setzen(2, 10, -5, 5);
  koordinaten_zeichnen(0, false);
  EXPECT_LT(ux(), 0);
  for (int x = 8; x < gross().width() - 8; ++x)
    ASSERT_LT(schwarz_in_spalte(x), gross().height() / 4) << "a vertical black line at " << x;
  EXPECT_EQ(fenster.weiss, 0);

  EXPECT_TRUE(schwarz_bei(300, uy()));
  EXPECT_TRUE(schwarz_bei(gross().width() - 18, uy() - 6));
  for (const double s : {3.0, 5.0, 9.0}) EXPECT_TRUE(schwarz_bei(bild_x(s), uy() + 10)) << s;
  // The labels below the ticks (black on the background).
  int tinte = 0;
  for (int y = uy() + 28; y < uy() + 120; ++y)
    for (int x = 0; x < gross().width(); ++x) tinte += schwarz_bei(x, y);
  EXPECT_GT(tinte, 100);
}

// Tick modes: 1 none, 2 one tick per existing half-axis, 3 all; the axes and arrows always.
TEST_F(Koordinatensystem, Achsenbeschriftungsarten) {
  struct fall {
    std::int32_t modus;
    bool eins;  // ticks at +-1
    bool zwei;  // ticks at +-2
  };
  for (const fall f : {fall{1, false, false}, fall{2, true, false}, fall{3, true, true}}) {
    SCOPED_TRACE(f.modus);
    einstellungen().achsenbeschriftung = f.modus;
    koordinaten_zeichnen(0, false);
    EXPECT_TRUE(schwarz_bei(ux(), 200));
    EXPECT_TRUE(schwarz_bei(200, uy()));
    EXPECT_TRUE(schwarz_bei(ux() - 6, 20));
    for (const double s : {-1.0, 1.0}) {
      EXPECT_EQ(schwarz_bei(bild_x(s), uy() + 10), f.eins) << s;
      EXPECT_EQ(schwarz_bei(ux() - 10, bild_y(s)), f.eins) << s;
    }
    for (const double s : {-2.0, 2.0}) {
      EXPECT_EQ(schwarz_bei(bild_x(s), uy() + 10), f.zwei) << s;
      EXPECT_EQ(schwarz_bei(ux() - 10, bild_y(s)), f.zwei) << s;
    }
  }
}

// Hidden axes: no axes, ticks or letters, and the window background is left alone.
TEST_F(Koordinatensystem, OhneAchsenNurHintergrundRasterUndRahmen) {
  einstellungen().achsen_sichtbar = false;
  koordinaten_zeichnen(0, false);
  EXPECT_LT(schwarz_in_spalte(ux()), 10);
  EXPECT_EQ(farbe_bei(gross(), 200, uy()), weiss);
  EXPECT_TRUE(schwarz_bei(0, 300));
  EXPECT_EQ(fenster.weiss, 0);
}

// Crosses leave out the grid points on the axes only while the axes are shown.
TEST_F(Koordinatensystem, MarkenAufDenAchsenNurOhneAchsen) {
  einstellungen_zustand& e = einstellungen();
  e.raster_sichtbar = true;
  e.rasterabstand_x = 1;
  e.rasterabstand_y = 1;
  e.rasterart = 4;
  for (const bool achsen : {true, false}) {
    SCOPED_TRACE(achsen);
    e.achsen_sichtbar = achsen;
    koordinaten_zeichnen(0, false);
    const int x1 = bild_x(1), y1 = bild_y(1);
    // The upright stroke of the cross at (1, 0), clear of the x axis's pen.
    EXPECT_EQ(gruen_bei(x1, uy() - 6), !achsen);
    EXPECT_EQ(gruen_bei(ux() + 6, y1), !achsen);  // the cross at (0, 1)
    EXPECT_TRUE(gruen_bei(x1, y1 - 6));           // off the axes: always
    EXPECT_TRUE(gruen_bei(x1 + 6, y1));
  }
  // Dots: the five pixels of the origin's mark with the axes hidden.
  e.rasterart = 5;
  koordinaten_zeichnen(0, false);
  EXPECT_TRUE(gruen_bei(ux(), uy()));
  EXPECT_TRUE(gruen_bei(ux() + 1, uy()));
  EXPECT_TRUE(gruen_bei(ux(), uy() - 1));
  EXPECT_FALSE(gruen_bei(ux() + 2, uy()));
}

// The plain grid loop over every index, written from the rules: the narrowed drawing has
// to put exactly these pixels on the bitmap.
void raster_referenz(double sx, double sy) {
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  leinwand& l = zeichen_leinwand();
  sx = std::max(sx, 0.01);
  sy = std::max(sy, 0.01);
  const farbwert f = e.rasterfarbe;
  l.stift_farbe_setzen(f);
  l.stift_breite_setzen(4);
  if (e.rasterart == 2)
    l.stift_stil_setzen(stiftstil_strich);
  else if (e.rasterart == 3)
    l.stift_stil_setzen(stiftstil_punkt);
  else
    l.stift_stil_setzen(stiftstil_durchgezogen);
  const double ux = static_cast<double>(a.ursprung_x_voll);
  const double uy = static_cast<double>(a.ursprung_y_voll);
  const double mx = a.massstab_x, my = a.massstab_y;
  const auto n = [](double v) { return static_cast<std::int64_t>(std::fabs(v)); };
  const std::int64_t nl = n(e.welt_xmin / sx), nr = n(e.welt_xmax / sx);
  const std::int64_t nu = n(e.welt_ymin / sy), no = n(e.welt_ymax / sy);
  const auto pos = [](double v) { return bildpunkt_runden(v); };
  if (e.rasterart >= 1 && e.rasterart <= 3) {
    for (std::int64_t k = 0; k <= nl; ++k) {
      const int x = pos(ux - sx * static_cast<double>(k) * mx);
      l.linie(x, 4, x, a.bild_hoehe - 4);
      l.pixel_setzen(x, a.bild_hoehe - 4, f);
    }
    for (std::int64_t k = 0; k <= nr; ++k) {
      const int x = pos(ux + sx * static_cast<double>(k) * mx);
      l.linie(x, 4, x, a.bild_hoehe - 4);
      l.pixel_setzen(x, a.bild_hoehe - 4, f);
    }
    for (std::int64_t k = 0; k <= nu; ++k) {
      const int y = pos(uy + sy * static_cast<double>(k) * my);
      l.linie(4, y, a.bild_breite - 4, y);
      l.pixel_setzen(a.bild_breite - 4, y, f);
    }
    for (std::int64_t k = 0; k <= no; ++k) {
      const int y = pos(uy - sy * static_cast<double>(k) * my);
      l.linie(4, y, a.bild_breite - 4, y);
      l.pixel_setzen(a.bild_breite - 4, y, f);
    }
    return;
  }
  const std::int64_t k0 = e.achsen_sichtbar ? 1 : 0;
  const auto marke = [&](int x, int y) {
    if (e.rasterart == 4) {
      l.linie(x - 8, y, x + 8, y);
      l.pixel_setzen(x + 8, y, f);
      l.linie(x, y - 8, x, y + 8);
      l.pixel_setzen(x, y + 8, f);
    } else {
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, 1}})
        l.pixel_setzen(x + dx, y + dy, f);
    }
  };
  const auto quadrant = [&](int rx, std::int64_t nk, int ry, std::int64_t nm) {
    for (std::int64_t k = k0; k <= nk; ++k)
      for (std::int64_t m = k0; m <= nm; ++m)
        marke(pos(ux + rx * (sx * static_cast<double>(k) * mx)),
              pos(uy + ry * (sy * static_cast<double>(m) * my)));
  };
  quadrant(+1, nr, -1, no);
  quadrant(-1, nl, -1, no);
  quadrant(+1, nr, +1, nu);
  quadrant(-1, nl, +1, nu);
}

// Narrowing the index ranges changes no pixel: every style, several windows (default,
// off-centre, far from the origin, origin outside), axes shown and hidden.
TEST_F(Koordinatensystem, RasterGleichDerVollenSchleife) {
  struct fenster_fall {
    double xmin, xmax, ymin, ymax, sx, sy;
  };
  const fenster_fall faelle[] = {
      {-8.2, 8.2, -5, 5, 1, 1},
      {-3.3, 7.1, -2.2, 4.4, 0.5, 0.25},
      {1000, 1016, -5, 5, 1, 1},
      {-20, -4, 3, 11, 1.5, 0.7},
  };
  einstellungen_zustand& e = einstellungen();
  QImage referenz(gross().size(), QImage::Format_RGB32);
  for (const fenster_fall& f : faelle) {
    fenster_setzen(f.xmin, f.xmax, f.ymin, f.ymax);
    for (std::int32_t art = 1; art <= 5; ++art) {
      for (const bool achsen : {true, false}) {
        SCOPED_TRACE(::testing::Message() << f.xmin << " art " << art << " achsen " << achsen);
        e.rasterart = art;
        e.achsen_sichtbar = achsen;
        zeichenflaeche().zeichen_bitmap.fill(Qt::white);
        ASSERT_TRUE(raster_zeichnen(0, true, f.sx, f.sy));

        zeichen_leinwand().bitmap_setzen(&referenz);
        referenz.fill(Qt::white);
        raster_referenz(f.sx, f.sy);
        zeichen_leinwand().bitmap_setzen(&zeichenflaeche().zeichen_bitmap);
        ASSERT_TRUE(gross() == referenz);
      }
    }
  }
}

// Spacing 0.01 over a window of +-15 would draw 3000 lines per axis: the grid is left out
// of this redraw and the rest is drawn as usual.
TEST_F(Koordinatensystem, ZuDichtesRasterEntfaellt) {
  einstellungen_zustand& e = einstellungen();
  fenster_setzen(-15, 15, -15, 15);
  e.raster_sichtbar = true;
  e.rasterabstand_x = 0.01;
  e.rasterabstand_y = 0.01;
  for (const std::int32_t art : {1, 4, 5}) {
    SCOPED_TRACE(art);
    e.rasterart = art;
    EXPECT_FALSE(raster_zeichnen(0, true, 0.01, 0.01));
    koordinaten_zeichnen(0, false);
    EXPECT_EQ(farbe_bei(gross(), 301, 203), weiss);
    EXPECT_TRUE(schwarz_bei(ux(), 200));
    EXPECT_TRUE(schwarz_bei(200, uy()));
  }
  // Below the floor the spacing is drawn as 0.01: the same answer.
  EXPECT_FALSE(raster_zeichnen(0, true, 0.0001, 0));
  // One axis dense is enough to leave it out.
  EXPECT_FALSE(raster_zeichnen(0, true, 1, 0.01));
  EXPECT_TRUE(raster_zeichnen(0, true, 1, 1));
}

// A window far from the origin keeps its grid: only the lines near the bitmap count.
TEST_F(Koordinatensystem, FernesFensterBehaeltSeinRaster) {
  einstellungen_zustand& e = einstellungen();
  e.raster_sichtbar = true;
  e.rasterart = 1;
  for (const double links : {1000.0, 1e12, -1e12 - 16}) {
    SCOPED_TRACE(links);
    fenster_setzen(links, links + 16, -5, 5);
    e.rasterabstand_x = 1;
    e.rasterabstand_y = 1;
    zeichenflaeche().zeichen_bitmap.fill(Qt::white);
    EXPECT_TRUE(raster_zeichnen(0, true, 1, 1));
    const int x = bild_x(links + 5);
    EXPECT_GT(x, 100);
    EXPECT_TRUE(gruen_bei(x, 300));
    EXPECT_FALSE(gruen_bei(x + 30, 300));
  }
}

// Ticks of a window far out: the loop would run 10^10 times from the origin; only the
// ticks near the bitmap are visited, and they sit where the plain loop puts them.
TEST_F(Koordinatensystem, TeilstricheFernVomUrsprung) {
  for (const double links : {1e12, -1e12 - 1000}) {
    SCOPED_TRACE(links);
    fenster_setzen(links, links + 1000, -5, 5);
    koordinaten_zeichnen(0, false);
    const double s = links + 300;  // a multiple of the step 100
    EXPECT_TRUE(schwarz_bei(bild_x(s), uy() + 10));
    EXPECT_FALSE(schwarz_bei(bild_x(s + 50), uy() + 10));
  }
}

// Zoomed out so far that the ticks of one half-axis lie thousands to a pixel: they are
// left out like an over-dense grid; axes and arrows stay.
TEST_F(Koordinatensystem, UeberdichteTeilstricheEntfallen) {
  fenster_setzen(-1e9, 1e9, -1e9, 1e9);
  koordinaten_zeichnen(0, false);
  EXPECT_TRUE(schwarz_bei(ux(), 200));
  EXPECT_TRUE(schwarz_bei(200, uy()));
  EXPECT_FALSE(schwarz_bei(200, uy() + 10));
  EXPECT_FALSE(schwarz_bei(ux() - 10, 200));
}

// The readout goes to panel 2 of the window.
TEST_F(Koordinatensystem, MauskoordinatenInFeldZwei) {
  koordinaten_zeichnen(0, true);  // presents: scroll offsets as without scroll bars
  mauskoordinaten_anzeigen(128, 96);
  EXPECT_EQ(fenster.felder[2], mauskoordinaten_text(welt_x(128), welt_y(96)));
  EXPECT_EQ(fenster.felder[2], "    x=0.000   y=0.000");
  mauskoordinaten_anzeigen(0, 0);
  EXPECT_EQ(fenster.felder[2], "    x=-8.200   y=5.000");
}

// Presenting at the end only when asked to and the axes are shown.
TEST_F(Koordinatensystem, PraesentiertNurMitAchsen) {
  koordinaten_zeichnen(0, false);
  EXPECT_EQ(fenster.darstellungen, 0);
  koordinaten_zeichnen(0, true);
  EXPECT_EQ(fenster.darstellungen, 1);
  einstellungen().achsen_sichtbar = false;
  koordinaten_zeichnen(0, true);
  EXPECT_EQ(fenster.darstellungen, 1);  // kept as it always was
}

}  // namespace
}  // namespace zirko
