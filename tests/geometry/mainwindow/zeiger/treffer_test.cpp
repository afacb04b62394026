// The hit tests against a view of one bitmap pixel per world unit, the origin at bitmap
// (0, 1000): world (x, y) lies at bitmap column x, row 1000 - y.
#include "geometry/mainwindow/zeiger/treffer.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/objects/koordinaten.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

double wy(double zeile) { return 1000 - zeile; }

class Treffer : public test::Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    ansicht() = ansicht_zustand{};
    ansicht().massstab_x = 1;
    ansicht().massstab_y = 1;
    ansicht().ursprung_y_voll = 1000;
    treffer_zeiger() = -1;
  }
  void TearDown() override {
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }
  // A point at bitmap (c, d).
  static TPunkt& bpunkt(std::string_view name, double c, double d) { return punkt(name, c, wy(d)); }
};

TEST_F(Treffer, StreckeInDerBoxGeradeImBand) {
  bpunkt("P01", 100, 100);
  bpunkt("P02", 200, 100);
  linie("s01", "P01", "P02");
  struct fall {
    int a, b;
    bool strecke;
  } faelle[] = {{150, 110, true}, {150, 111, false}, {210, 100, true}, {211, 100, false}};
  for (const fall& f : faelle)
    EXPECT_EQ(unter_maus(listennummer_strecken_liste, f.a, f.b) == 0, f.strecke)
        << f.a << "," << f.b;

  linie<TGerade>("g01", "P01", "P02");
  EXPECT_EQ(unter_maus(listennummer_geraden_liste, 150, 132), 0);
  EXPECT_EQ(unter_maus(listennummer_geraden_liste, 150, 133), -1);
  // Beyond the ends, far out: the line still, the segment not.
  EXPECT_EQ(unter_maus(listennummer_geraden_liste, 5000, 100), 0);
  EXPECT_EQ(unter_maus(listennummer_strecken_liste, 5000, 100), -1);
}

TEST_F(Treffer, StrahlNurAufSeinerSeiteSenkrechteAuchNachOben) {
  bpunkt("P01", 100, 100);
  bpunkt("P02", 200, 100);
  linie<TStrahl>("h01", "P01", "P02");
  linie<TGerade>("g01", "P01", "P02");
  EXPECT_EQ(unter_maus(listennummer_strahl_liste, 90, 100), -1);
  EXPECT_EQ(unter_maus(listennummer_geraden_liste, 90, 100), 0);
  EXPECT_EQ(unter_maus(listennummer_strahl_liste, 300, 100), 0);
  // A vertical ray: judged by x alone, so it is hit at its column on either side.
  bpunkt("P03", 400, 100);
  bpunkt("P04", 400, 300);
  linie<TStrahl>("h02", "P03", "P04");
  EXPECT_EQ(unter_maus(listennummer_strahl_liste, 400, 0), 1);
  EXPECT_EQ(unter_maus(listennummer_strahl_liste, 400, 600), 1);
}

TEST_F(Treffer, PunkteErsterGewinntFlagsUndRand) {
  bpunkt("P01", 100, 100).setze_aktiv(false);
  bpunkt("P02", 110, 100).setze_sichtbar(false);
  bpunkt("P03", 120, 100);
  EXPECT_EQ(unter_maus(listennummer_punkt_liste, 100, 100),
            1);  // inactive P01 skipped, hidden P02 hit first
  EXPECT_EQ(unter_maus(listennummer_punkt_liste, 142, 100), 1);  // 32 from P02
  EXPECT_EQ(unter_maus(listennummer_punkt_liste, 143, 100), 2);  // 33 from P02, 23 from P03
  EXPECT_EQ(unter_maus(listennummer_punkt_liste, 153, 100), -1);

  // Left of the bitmap: a free point cannot be hit there, a midpoint can.
  punkt("P04", -10, wy(500));
  auto m = std::make_unique<TMittelpunkt>("P04", "P04", 3, 0, false, false, "M01");
  m->berechnen();
  eintragen(std::move(m));
  EXPECT_EQ(unter_maus(listennummer_punkt_liste, 0, 500), -1);
  EXPECT_EQ(unter_maus(listennummer_mittelpunkt_liste, 0, 500), 0);
}

TEST_F(Treffer, KreisMitFestemRadiusKurveNurAnIhrenStuetzstellen) {
  // Centre at world (0, 0) = bitmap (0, 1000); typed radius 300 although the stored second
  // point says otherwise.
  TKreis& k = kreis("k01", 300);
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 300, 1000), 0);
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 0, 700), 0);
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 150, 1000), -1);
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 340, 1000), -1);
  k.setze_fester_radius(false);  // now the two stored points: both at the centre
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 300, 1000), -1);
  EXPECT_EQ(unter_maus(listennummer_kreis_liste, 20, 1000), 0);

  TKurve& c = spurkurve("K01", "P01");
  for (int k = 1; k <= 25; ++k) c.setze_kurvenpunkt(k, 10.0 * k, wy(100), true);
  c.setze_anzahl(25);
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 10, 100), 0);   // vertex 1
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 110, 148), 0);  // vertex 11, 48 away
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 110, 149), -1);
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 160, 100),
            -1);  // between vertices 11 and 21, 50 from each
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 250, 100), 0);  // the last vertex (25)
  c.setze_anzahl(0);
  EXPECT_EQ(unter_maus(listennummer_kurven_liste, 10, 100), -1);
}

TEST_F(Treffer, KastenDerTexteUndAnzeigenRaenderEingeschlossen) {
  punkt("P01", 0, 0);
  auto t = std::make_unique<TTextelement>("P01");
  t->berechnen();
  t->verschieben(400, wy(400));
  t->setze_rahmenbreite(60);
  t->setze_rahmenhoehe(30);
  TTextelement& text = eintragen(std::move(t));
  EXPECT_EQ(unter_maus(listennummer_textelement_liste, 640, 520), -1);  // still hidden
  text.setze_sichtbar(true);
  EXPECT_EQ(unter_maus(listennummer_textelement_liste, 640, 520), 0);
  EXPECT_EQ(unter_maus(listennummer_textelement_liste, 641, 520), -1);
  EXPECT_EQ(unter_maus(listennummer_textelement_liste, 400, 400), 0);
  EXPECT_EQ(unter_maus(listennummer_textelement_liste, 400, 521), -1);
  EXPECT_EQ(treffer_zeiger(), zeiger_ziehbar);
}

TEST_F(Treffer, ZeigerNachWerkzeug) {
  bpunkt("P01", 100, 100);
  bpunkt("P02", 200, 100);
  linie("s01", "P01", "P02");
  einstellungen_zustand& e = einstellungen();
  struct fall {
    bool* flag;
    std::int32_t punkt, strecke;
  } faelle[] = {
      {nullptr, zeiger_ziehbar, zeiger_nicht_nehmbar},
      {&e.strecken_vorgaben.werkzeug_aktiv, zeiger_nehmbar, zeiger_nicht_nehmbar},
      {&e.schnittpunkt_vorgaben.werkzeug_aktiv, zeiger_nicht_nehmbar, zeiger_nehmbar},
      {&e.winkelhalbierende1_vorgaben.werkzeug_aktiv, zeiger_nicht_nehmbar, zeiger_nehmbar},
      {&e.parallelen_vorgaben.werkzeug_aktiv, zeiger_nehmbar, zeiger_nehmbar},
      {&e.senkrechten_vorgaben.werkzeug_aktiv, zeiger_nicht_nehmbar, zeiger_nicht_nehmbar},
      {&e.binden_modus, zeiger_ziehbar, zeiger_nehmbar},
  };
  for (const fall& f : faelle) {
    if (f.flag) *f.flag = true;
    ASSERT_EQ(unter_maus(listennummer_punkt_liste, 100, 100), 0);
    EXPECT_EQ(treffer_zeiger(), f.punkt);
    ASSERT_EQ(unter_maus(listennummer_strecken_liste, 150, 100), 0);
    EXPECT_EQ(treffer_zeiger(), f.strecke);
    if (f.flag) *f.flag = false;
  }
  // A miss leaves the cursor alone.
  treffer_zeiger() = -1;
  EXPECT_EQ(unter_maus(listennummer_strecken_liste, 150, 300), -1);
  EXPECT_EQ(treffer_zeiger(), -1);
}

TEST_F(Treffer, RegelnOhneUeberlaufWeitDraussen) {
  // Far-away geometry stays finite in double.
  EXPECT_FALSE(punkt_nahe(0, 0, 1e9, 1e9));
  EXPECT_TRUE(linie_nahe(0, 0, -1e9, 0, 1e9, 0));
  EXPECT_TRUE(kreis_nahe(1e9, 0, 0, 0, 1e9));
  // A degenerate line (both ends equal) is judged with tiny replacement differences.
  EXPECT_TRUE(linie_nahe(100, 100, 100, 100, 100, 100));
}

}  // namespace
}  // namespace zirko
