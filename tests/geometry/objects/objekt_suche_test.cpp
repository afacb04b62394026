// Lookup by name: cut names, exact bytes, the first usable namesake, the outputs of a
// failed search, and the carrier lookup by first letter.
#include "geometry/objects/objekt_suche.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/textelement.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"
#include "tests/support/anforderungen_zaehlen.h"

namespace zirko {
namespace {

using Suche = test::Konstruktion;

// Names are cut to five characters on both sides, then compared whole.
TEST_F(Suche, PunktsucheNachNamen) {
  punkt("P01xyz", 1, 2);
  double x = 9, y = 9;
  EXPECT_TRUE(punkt_suchen("P01xyzzy", x, y));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  x = y = 9;
  EXPECT_FALSE(punkt_suchen("P01", x, y));
  EXPECT_EQ(x, 9);

  punkt("P01", 3, 3);
  EXPECT_TRUE(punkt_suchen("P01", x, y));
  EXPECT_FALSE(punkt_suchen("P01 ", x, y));

  punkt("S01", 3, 4);
  x = y = 9;
  EXPECT_FALSE(punkt_suchen("s01", x, y));  // names differ in case
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 9);
}

// An unusable namesake does not hide a usable one; with none usable the caller holds the
// last namesake met; without a namesake its own values.
TEST_F(Suche, ErsterBrauchbarerNamensvetterGewinnt) {
  punkt("P01", 1, 1).setze_aktiv(false);
  punkt("P01", 2, 2);
  double x = 9, y = 9;
  EXPECT_TRUE(punkt_suchen("P01", x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);

  punkt("P02", 1, 1).setze_aktiv(false);
  punkt("P02", 3, 4).setze_definiert(false);
  EXPECT_FALSE(punkt_suchen("P02", x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);

  x = y = 9;
  EXPECT_FALSE(punkt_suchen("P03", x, y));
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 9);
  EXPECT_FALSE(punkt_aufloesen("P03", x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

// The point lists are searched in the order points, midpoints, foot points, intersection
// points, mirror points; an unusable point does not stop the search in the next list.
TEST_F(Suche, PunktAufloesenDurchsuchtDieFuenfListenDerReiheNach) {
  auto fuss = std::make_unique<TLotfusspunkt>();
  fuss->setze_name("X01", "X01");
  fuss->setze_x(5);
  fuss->setze_y(6);
  eintragen(std::move(fuss));
  auto schnitt = std::make_unique<TSchnittpunkt>();
  schnitt->setze_name("X01", "X01");
  schnitt->setze_x(7);
  eintragen(std::move(schnitt));
  double x = 9, y = 9;
  EXPECT_TRUE(punkt_aufloesen("X01", x, y));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);

  punkt("X01", 1, 1).setze_aktiv(false);
  EXPECT_TRUE(punkt_aufloesen("X01", x, y));
  EXPECT_EQ(x, 5);

  punkt("X01", 2, 3);
  EXPECT_TRUE(punkt_aufloesen("X01", x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 3);

  EXPECT_TRUE(schnittpunkt_suchen("X01", x, y));
  EXPECT_EQ(x, 7);
}

TEST_F(Suche, LinienLoesenIhrePunkteAuf) {
  punkt("P01", 1, 2);
  punkt("P02", 3, 4);
  linie("s01", "P01", "P02");
  double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
  EXPECT_TRUE(strecke_suchen("s01", x1, y1, x2, y2));
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{1.0, 2.0, 3.0, 4.0}));

  // The segment itself stays usable; its second point does not resolve.
  konstruktion().punkt_liste[1]->setze_aktiv(false);
  x1 = y1 = x2 = y2 = 9;
  EXPECT_FALSE(strecke_suchen("s01", x1, y1, x2, y2));
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0.0, 0.0, 0.0, 0.0}));

  x1 = y1 = x2 = y2 = 9;
  EXPECT_FALSE(gerade_suchen("s01", x1, y1, x2, y2));  // another list
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0.0, 0.0, 0.0, 0.0}));
}

// A perpendicular is a line through its point and its foot point, both by name.
TEST_F(Suche, LotstreckeGehtDurchPunktUndFusspunkt) {
  punkt("P01", 1, 5);
  auto fuss = std::make_unique<TLotfusspunkt>();
  fuss->setze_name("L01", "L01");
  fuss->setze_x(1);
  eintragen(std::move(fuss));
  auto lot = std::make_unique<TLotStrecke>("P01", "s01");
  lot->setze_name("l01");
  lot->setze_fusspunkt("L01");
  eintragen(std::move(lot));

  double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
  EXPECT_TRUE(lotstrecke_suchen("l01", x1, y1, x2, y2));
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{1.0, 5.0, 1.0, 0.0}));
}

TEST_F(Suche, GescheiterteSucheNachGespeichertenLinienUndKreisen) {
  auto m = std::make_unique<TMittelsenkrechte>("P01", "P02");
  m->setze_name("m01");
  m->setze_aktiv(false);
  eintragen(std::move(m));
  double x1 = 9, y1 = 9, x2 = 9, y2 = 9, steigung = 7;
  EXPECT_FALSE(mittelsenkrechte_suchen("m01", x1, y1, x2, y2, steigung));
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(steigung, 7);  // left as it was

  kreis("k01", 2).setze_aktiv(false);
  double r = 9;
  bool fest = true;
  x1 = 9;
  EXPECT_FALSE(kreis_suchen("k01", x1, y1, x2, y2, r, fest));
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(fest);

  kreis("k02", 2);
  EXPECT_TRUE(kreis_suchen("k02", x1, y1, x2, y2, r, fest));
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(fest);
}

// Curves, like points, hand out the last unusable namesake they met.
TEST_F(Suche, KurvensucheSchreibtSofort) {
  TKurve& a = spurkurve("K01", "P01");
  a.setze_kurvenpunkt(1, 4, 5, true);
  a.setze_aktiv(false);
  TKurvenpunkte punkte;
  TKurvensteigungen steigungen;
  TKurvengueltig gueltig;
  std::int32_t anzahl = 0;
  EXPECT_FALSE(kurve_suchen("K01", punkte, steigungen, gueltig, anzahl));
  EXPECT_EQ(punkte.nr(1), (TKurvenpunkt{4, 5}));
  EXPECT_TRUE(gueltig.nr(1));
  EXPECT_EQ(anzahl, 1);
}

// --- Carriers ------------------------------------------------------------------------------

TEST_F(Suche, TraegerNachErstemBuchstaben) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  eintragen(std::make_unique<TTextelement>("P01")).setze_name("T01");
  auto strahl = std::make_unique<TStrahl>("P01", "P02");
  strahl->setze_name("h01");
  eintragen(std::move(strahl), objektart_strahl_neuer_punkt2);  // code 7
  auto gerade = std::make_unique<TGerade>("P02", "P01");
  gerade->setze_name("g01");
  eintragen(std::move(gerade), objektart_gerade_neuer_punkt2);  // code 11
  linie("s01", "P01", "P02");
  kreis("k01", 3);
  TKurve& kurve = spurkurve("K01", "P01");
  kurve.setze_kurvenpunkt(2, 1.5, 2.5, true);
  kurve.setze_anzahl(2);

  struct fall {
    const char* name;
    std::int32_t art;
  };
  for (const fall& f : {fall{"T01", -1}, fall{"P01", -1}, fall{"", -1}, fall{"x01", -1},
                        fall{"s02", -1}, fall{"s01", 2}, fall{"h01", 6}, fall{"g01", 10},
                        fall{"k01", 25}, fall{"K01", 30}}) {
    double x1 = 9, y1 = 9, x2 = 9, y2 = 9, r = 9;
    EXPECT_EQ(traeger_suchen(f.name, x1, y1, x2, y2, r), f.art) << f.name;
  }

  double x1 = 9, y1 = 9, x2 = 9, y2 = 9, r = 9;
  ASSERT_EQ(traeger_suchen("g01", x1, y1, x2, y2, r), 10);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{2.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(r, 9);  // written for circles only
  ASSERT_EQ(traeger_suchen("k01", x1, y1, x2, y2, r), 25);
  EXPECT_EQ(r, 3);
  x1 = 9;
  ASSERT_EQ(traeger_suchen("K01", x1, y1, x2, y2, r), 30);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(konstruktion().traeger_kurve.anzahl, 2);
  EXPECT_EQ(konstruktion().traeger_kurve.punkte.nr(2), (TKurvenpunkt{1.5, 2.5}));
}

// Every recompute of every object looks its parents up: the scans allocate nothing.
TEST_F(Suche, SuchenBrauchtKeinenSpeicher) {
  for (int i = 0; i < 40; ++i) punkt("P" + std::to_string(10 + i), i, i);
  punkt("P4999", 1, 1);
  linie("s01", "P10", "P49");
  kreis("k01", 1);
  spurkurve("K01", "P10");
  const std::string lang = "P4999 und noch viel mehr Text, der nicht in den Namen passt";

  const long vorher = anforderungen_bisher();
  double x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  bool gefunden = punkt_suchen(lang, x, y);
  gefunden &= punkt_aufloesen("P30", x, y);
  gefunden &= strecke_suchen("s01", x1, y1, x2, y2);
  gefunden &= traeger_suchen("k01", x1, y1, x2, y2, r) == 25;
  gefunden &= traeger_suchen("K01", x1, y1, x2, y2, r) == 30;
  gefunden &= !punkt_aufloesen("P99", x, y);
  EXPECT_EQ(anforderungen_bisher(), vorher);
  EXPECT_TRUE(gefunden);
}

}  // namespace
}  // namespace zirko
