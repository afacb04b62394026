#include "geometry/dialogs/raster_rechnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zirko {
namespace {

// Every span of at least 0.1 gets 10 to 50 lines; tiny, zero and negative spans 0.025.
TEST(RasterabstandRunden, Tabelle) {
  struct fall {
    long double spanne;
    double abstand;
  };
  const fall faelle[] = {{16.4L, 1},   {10, 1},      {5, 0.25},     {4.99L, 0.1},
                         {100, 10},    {1500, 100},  {0.3L, 0.01},  {0.07L, 0.025},
                         {0, 0.025},   {-1, 0.025},  {50, 2.5},     {0.1L, 0.01}};
  for (const fall& f : faelle) {
    EXPECT_DOUBLE_EQ(rasterabstand_runden(f.spanne), f.abstand) << static_cast<double>(f.spanne);
  }
}

TEST(RasterZahltext, DreiStellenGekuerztUndGetilgt) {
  EXPECT_EQ(raster_zahltext(-8.2), "-8.2");
  EXPECT_EQ(raster_zahltext(5), "5");
  EXPECT_EQ(raster_zahltext(0.0126), "0.013");  // three decimals only
  EXPECT_EQ(raster_zahltext(-1234.5678), "-1234.568");
  EXPECT_EQ(raster_zahl("2,5"), std::nullopt);  // fields hold points; commas are filtered
  EXPECT_EQ(raster_zahl(" 2.5"), 2.5);
}

// The spacings are multiplied by a whole number or divided by one.
TEST(Zoomfaktoren, Tabelle) {
  struct fall {
    int prozent;
    long double f, g;
  };
  const fall faelle[] = {{50, 2, 2},  {40, 2.5L, 2},         {150, 100.0L / 150, 1},
                         {300, 1.0L / 3, 1.0L / 3}, {100, 1, 1}, {5, 10, 10}};
  for (const fall& f : faelle) {
    const zoomfaktoren z = zoomfaktoren_berechnen(f.prozent);
    EXPECT_NEAR(static_cast<double>(z.f), static_cast<double>(f.f), 1e-15) << f.prozent;
    EXPECT_NEAR(static_cast<double>(z.g), static_cast<double>(f.g), 1e-15) << f.prozent;
  }
}

TEST(Zoomgrenzen, BeideRichtungen) {
  EXPECT_TRUE(vergroesserung_gesperrt(0, 0.015, 1));
  EXPECT_TRUE(vergroesserung_gesperrt(-1, 1, 0.005));
  EXPECT_FALSE(vergroesserung_gesperrt(0, 0.02, 0.01));
  EXPECT_TRUE(verkleinerung_gesperrt(-1000, 1000, 1));
  EXPECT_TRUE(verkleinerung_gesperrt(-1, 1, 3001));
  EXPECT_FALSE(verkleinerung_gesperrt(-750, 750, 3000));
}

class RasterPruefen : public ::testing::Test {
 protected:
  void SetUp() override {
    z.welt_xmin = -8.2;
    z.welt_xmax = 8.2;
    z.welt_ymin = -5;
    z.welt_ymax = 5;
    z.rasterabstand_x = z.rasterabstand_y = 1;
    z.achsenbeschriftung = 3;
    z.achsenbeschriftung_groesse = 2;
    z.rasterart = 5;
    e = {"-10", "10", "-5", "5", "1", "1", 3, 2, 5, true, true};
  }
  einstellungen_zustand z;
  raster_eingaben e;
};

TEST_F(RasterPruefen, GueltigeEingabenWerdenGespeichert) {
  e.achsen_ein = false;
  const raster_urteil u = eingaben_pruefen(e, z);
  EXPECT_TRUE(u.gueltig);
  EXPECT_FALSE(u.fehler);
  EXPECT_EQ(z.welt_xmin, -10);
  EXPECT_EQ(z.welt_xmax, 10);
  EXPECT_FALSE(z.achsen_sichtbar);
}

// A reversed range passes; only a pair too close together fails, and it is never stored.
TEST_F(RasterPruefen, SpanneUndReihenfolge) {
  e.xu = "3";
  e.xo = "-3";
  EXPECT_TRUE(eingaben_pruefen(e, z).gueltig);
  EXPECT_EQ(z.welt_xmin, 3);

  e.xu = "2";
  e.xo = "2.00005";
  const raster_urteil u = eingaben_pruefen(e, z);
  EXPECT_FALSE(u.gueltig);
  EXPECT_TRUE(u.fehler);
  EXPECT_EQ(z.welt_xmin, 3);  // the pair keeps its previous values
  EXPECT_EQ(z.welt_xmax, -3);
}

TEST_F(RasterPruefen, AbstandGrenzenUndDichte) {
  e.horraster = "0.005";
  e.xu = "-0.1";
  e.xo = "0.1";
  EXPECT_TRUE(eingaben_pruefen(e, z).gueltig);
  e.horraster = "0.004";
  EXPECT_FALSE(eingaben_pruefen(e, z).gueltig);
  EXPECT_EQ(z.rasterabstand_x, 0.005);

  // -10..10 at 0.3 would be 66.7 lines: too dense with the grid on, harmless with it off.
  e = {"-10", "10", "-5", "5", "0.3", "1", 3, 2, 5, true, true};
  raster_urteil u = eingaben_pruefen(e, z);
  EXPECT_FALSE(u.gueltig);
  EXPECT_FALSE(u.fehler);
  EXPECT_EQ(z.rasterabstand_x, 0.3);  // stored before the verdict, as each entry is
  e.raster_ein = false;
  EXPECT_TRUE(eingaben_pruefen(e, z).gueltig);
}

TEST_F(RasterPruefen, UngueltigeEinzelwerte) {
  struct fall {
    const char* was;
    void (*aendern)(raster_eingaben&);
  };
  const fall faelle[] = {
      {"bound text", [](raster_eingaben& e) { e.yu = "x"; }},
      {"bound range", [](raster_eingaben& e) { e.xo = "1500.5"; }},
      {"spacing text", [](raster_eingaben& e) { e.vertraster = ""; }},
      {"spacing range", [](raster_eingaben& e) { e.vertraster = "1501"; }},
      {"empty spin", [](raster_eingaben& e) { e.achsenart.reset(); }},
      {"spin range", [](raster_eingaben& e) { e.rasterform = 6; }},
  };
  for (const fall& f : faelle) {
    SetUp();
    f.aendern(e);
    const raster_urteil u = eingaben_pruefen(e, z);
    EXPECT_TRUE(u.fehler) << f.was;
    EXPECT_FALSE(u.gueltig) << f.was;
  }
  // The entries that passed are stored all the same.
  SetUp();
  e.rasterform = 6;
  e.achsenart = 1;
  eingaben_pruefen(e, z);
  EXPECT_EQ(z.achsenbeschriftung, 1);
  EXPECT_EQ(z.rasterart, 5);
}

TEST(AutomatischeAchse, YAusX) {
  einstellungen_zustand z;
  z.welt_ymin = -5;
  z.welt_ymax = 5;
  EXPECT_TRUE(y_achse_automatisch("-8.2", "8.2", "-5", 1.64, z));
  EXPECT_DOUBLE_EQ(z.welt_ymin, -5);
  EXPECT_DOUBLE_EQ(z.welt_ymax, 5);
  EXPECT_DOUBLE_EQ(z.rasterabstand_x, 1);
  EXPECT_DOUBLE_EQ(z.rasterabstand_y, 1);
}

TEST(AutomatischeAchse, XAusYBehaeltAnteilUnterNull) {
  einstellungen_zustand z;
  z.welt_xmin = -2;  // a quarter of the x window lies left of 0
  z.welt_xmax = 6;
  EXPECT_TRUE(x_achse_automatisch("0", "10", "-2", 2, z));
  EXPECT_DOUBLE_EQ(z.welt_xmin, -5);
  EXPECT_DOUBLE_EQ(z.welt_xmax, 15);
  EXPECT_DOUBLE_EQ(z.rasterabstand_x, 1);
  EXPECT_DOUBLE_EQ(z.rasterabstand_y, 1);
}

// No division by a window without width or height: the caller restores its backup.
TEST(AutomatischeAchse, EntarteteSpanneWirdVerweigert) {
  einstellungen_zustand z;
  z.welt_xmin = -8.2;
  z.welt_xmax = 8.2;
  EXPECT_FALSE(x_achse_automatisch("3", "3", "-8.2", 1.64, z));
  EXPECT_TRUE(std::isfinite(z.welt_xmin));
  EXPECT_TRUE(std::isfinite(z.welt_xmax));

  z.welt_ymin = z.welt_ymax = 2;  // the current y window, which the y routine divides by
  EXPECT_FALSE(y_achse_automatisch("-8.2", "8.2", "2", 1.64, z));
  EXPECT_FALSE(y_achse_automatisch("-8.2", "abc", "-5", 1.64, z));
}

}  // namespace
}  // namespace zirko
