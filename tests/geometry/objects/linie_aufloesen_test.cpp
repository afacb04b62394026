// The one lookup of line parents: every line kind is found with its two defining points
// and its kind, the lists are asked in their order and only while the name is not yet
// found usable, circles and curves are no lines, and nothing is allocated.
#include "geometry/objects/linie_aufloesen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/geometry/objects/konstruierte_hilfen.h"
#include "tests/support/anforderungen_zaehlen.h"

namespace zirko {
namespace {

using LinieAufloesen = test::Konstruierte;

struct Erwartung {
  const char* name;
  std::int32_t art;
  double ax, ay, bx, by;
};

TEST_F(LinieAufloesen, JedeLinienartMitIhrenPunkten) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 1, 3);
  linie("s01", "P01", "P02");
  linie<TStrahl>("h01", "P02", "P01");
  linie<TGerade>("g01", "P01", "P03");
  mittelsenkrechte("m01", "P01", "P02");
  lot_mit_fuss("l01", "L01", "P03", "s01", 1);
  lot<TLotgerade>("o01", "P03", "s01", 1).setze_fusspunkt("L01");
  senkrechte("n01", "P03", "s01");
  parallele("p01", "P03", "s01");

  const Erwartung erwartet[] = {
      {"s01", objektart_strecke, 0, 0, 2, 0},
      {"h01", objektart_strahl, 2, 0, 0, 0},
      {"g01", objektart_gerade, 0, 0, 1, 3},
      {"m01", objektart_mittelsenkrechte, 1, 0, 1, 1},
      {"l01", objektart_lotstrecke, 1, 3, 1, 0},
      {"o01", objektart_lotgerade, 1, 3, 1, 0},
      {"n01", objektart_senkrechte, 1, 3, 1, 4},
      {"p01", objektart_parallele, 1, 3, 2, 3},
  };
  for (const Erwartung& e : erwartet) {
    const linie_fund f = linie_aufloesen(e.name);
    EXPECT_TRUE(f.gefunden) << e.name;
    EXPECT_EQ(f.gefunden_von, e.art) << e.name;
    EXPECT_NEAR(f.ax, e.ax, 1e-12) << e.name;
    EXPECT_NEAR(f.ay, e.ay, 1e-12) << e.name;
    EXPECT_NEAR(f.bx, e.bx, 1e-12) << e.name;
    EXPECT_NEAR(f.by, e.by, 1e-12) << e.name;
    EXPECT_EQ(f.steigung_mittelsenkrechte, e.art == objektart_mittelsenkrechte ? 1e25 : 0)
        << e.name;
  }
}

// The first list with a usable object of the name wins; an unusable one earlier does not
// hide it. Circles, curves and unknown names are not lines.
TEST_F(LinieAufloesen, ReihenfolgeUndKeineLinien) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 1, 3);
  linie("x01", "P01", "P02").setze_aktiv(false);
  linie<TGerade>("x01", "P01", "P03");
  senkrechte("x01", "P03", "x01");
  linie<TStrahl>("x02", "P02", "P03");
  parallele("x02", "P03", "x02");
  kreis_durch("k01", "P01", "P02");
  spurkurve("K01", "P01");

  linie_fund f = linie_aufloesen("x01");
  EXPECT_EQ(f.gefunden_von, objektart_gerade);
  EXPECT_EQ(f.bx, 1);
  f = linie_aufloesen("x02");
  EXPECT_EQ(f.gefunden_von, objektart_strahl);

  for (const char* name : {"k01", "K01", "P01", "s99", ""}) {
    f = linie_aufloesen(name);
    EXPECT_FALSE(f.gefunden) << name;
    EXPECT_EQ(f.gefunden_von, 0) << name;
    EXPECT_EQ(f.ax, 0) << name;
    EXPECT_EQ(f.bx, 0) << name;
  }
}

TEST_F(LinieAufloesen, OhneAnforderung) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  mittelsenkrechte("m0123", "P01", "P02");
  const std::string lang = "m0123 und ein langer Rest, der nicht zum Namen gehoert";
  const long vorher = anforderungen_bisher();
  const bool gefunden = linie_aufloesen(lang).gefunden && !linie_aufloesen("w01").gefunden;
  EXPECT_EQ(anforderungen_bisher(), vorher);
  EXPECT_TRUE(gefunden);
}

}  // namespace
}  // namespace zirko
