// Segments, rays and lines: the recompute from the points, undefined parents, fixed
// lengths and the shared setters.
#include "geometry/objects/strecke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/objects/kern.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/mittelpunkt.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

using Strecke = test::Konstruktion;

// A segment outside the lists with a view of the intercept, which has no getter.
struct StreckeEinblick : TStrecke {
  using TStrecke::TStrecke;
  double achsenabschnitt() const { return achsenabschnitt_; }
};

struct Messung {
  const char* fall;
  double x1, y1, x2, y2;
  double laenge, steigung, achsenabschnitt, neigung;
  const char* gleichung;
};

class StreckeMessen : public Strecke, public ::testing::WithParamInterface<Messung> {};

TEST_P(StreckeMessen, AusDenPunkten) {
  const Messung& f = GetParam();
  punkt("P01", f.x1, f.y1);
  punkt("P02", f.x2, f.y2);
  StreckeEinblick s("P01", "P02");
  s.berechnen();
  EXPECT_TRUE(s.definiert());
  EXPECT_DOUBLE_EQ(s.x1(), f.x1);
  EXPECT_DOUBLE_EQ(s.y2(), f.y2);
  EXPECT_DOUBLE_EQ(s.laenge(), f.laenge);
  EXPECT_DOUBLE_EQ(s.steigung(), f.steigung);
  EXPECT_DOUBLE_EQ(s.achsenabschnitt(), f.achsenabschnitt);
  EXPECT_DOUBLE_EQ(s.neigung(), f.neigung);
  EXPECT_EQ(s.gleichung(), f.gleichung);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, StreckeMessen,
    ::testing::Values(
        Messung{"schraeg", 0, 0, 2, 1, std::sqrt(5.0), 0.5, 0, std::atan(0.5), "y=0.5*x"},
        Messung{"waagerecht", 1, 3, 4, 3, 3, 0, 3, 0, "y=3"},
        Messung{"senkrecht", 2, 1, 2, 5, 4, 1e25, 1e25, std::numbers::pi / 2, "x=2"},
        // Two parents at one place: no length, read as vertical through them.
        Messung{"zusammenfallend", 1.5, 2, 1.5, 2, 0, 1e25, 1e25, std::numbers::pi / 2,
                "x=1.5"}),
    [](const auto& info) { return std::string(info.param.fall); });

// The equation text follows every move of a parent, and back again (the text is only
// formatted again when a point moved).
TEST_F(Strecke, GleichungFolgtJederBewegung) {
  TPunkt& a = punkt("P01", 0, 0);
  punkt("P02", 2, 2);
  TStrecke& s = linie("s01", "P01", "P02");
  EXPECT_EQ(s.gleichung(), "y=1*x");
  s.berechnen();
  EXPECT_EQ(s.gleichung(), "y=1*x");
  a.verschieben(0, 1);
  s.berechnen();
  EXPECT_EQ(s.gleichung(), "y=0.5*x+1");
  a.verschieben(0, 0);
  s.berechnen();
  EXPECT_EQ(s.gleichung(), "y=1*x");
}

// A missing or unusable parent: undefined, the old geometry stays; defined again once the
// parent is back. A midpoint serves as a parent.
TEST_F(Strecke, UnbrauchbarerElternpunktMachtUndefiniert) {
  TPunkt& a = punkt("P01", 0, 0);
  eintragen(std::make_unique<TMittelpunkt>("P01", "P01", 3, 0, false, false, "M01"))
      .setze_x(2);
  TStrecke& s = linie("s01", "P01", "M01");
  ASSERT_TRUE(s.definiert());
  EXPECT_EQ(s.laenge(), 2);

  a.setze_aktiv(false);
  s.berechnen();
  EXPECT_FALSE(s.definiert());
  EXPECT_EQ(s.laenge(), 2);
  EXPECT_EQ(s.x2(), 2);
  EXPECT_EQ(s.gleichung(), "y=0");

  a.setze_aktiv(true);
  a.verschieben(0, 2);
  s.berechnen();
  EXPECT_TRUE(s.definiert());
  EXPECT_DOUBLE_EQ(s.laenge(), std::sqrt(8.0));

  s.setze_punkt2("P09");  // recomputes: undefined at once
  EXPECT_FALSE(s.definiert());
  s.setze_punkt2("M01");
  EXPECT_TRUE(s.definiert());
}

// Given the length 5, the end whose name begins with "P" moves; two computed ends stay.
TEST_F(Strecke, FesteLaengeBewegtDasEndeMitP) {
  punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", -3, 0);
  TStrecke& s = feste_strecke("s01", "P01", "P02");
  s.setze_laenge(5);
  EXPECT_DOUBLE_EQ(b.x(), -5);
  EXPECT_DOUBLE_EQ(b.y(), 0);
  EXPECT_EQ(s.laenge(), 5);

  // The first end is a point, the second a midpoint: the first one moves.
  auto m = std::make_unique<TMittelpunkt>("P01", "P01", 3, 0, false, false, "M01");
  m->setze_x(1);
  eintragen(std::move(m));
  TPunkt& c = punkt("P03", 1, 2);
  feste_strecke("s02", "P03", "M01").setze_laenge(4);
  EXPECT_DOUBLE_EQ(c.x(), 1);
  EXPECT_DOUBLE_EQ(c.y(), 4);

  auto fuss = std::make_unique<TLotfusspunkt>();
  fuss->setze_name("L01", "L01");
  fuss->setze_x(3);
  eintragen(std::move(fuss));
  TStrecke& t = feste_strecke("s03", "M01", "L01");
  t.setze_laenge(7);
  EXPECT_EQ(konstruktion().mittelpunkt_liste[0]->x(), 1);
  EXPECT_EQ(konstruktion().lotfusspunkt_liste[0]->x(), 3);
  EXPECT_TRUE(t.definiert());
}

// Every TPunkt of the end's name moves, also an inactive one; without `feste_laenge`
// nothing moves.
TEST_F(Strecke, FesteLaengeBewegtAlleNamensvetter) {
  punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  TPunkt& c = punkt("P02", 3, 1);
  c.setze_aktiv(false);
  TStrecke& s = linie("s01", "P01", "P02");
  s.setze_laenge(6);
  EXPECT_EQ(b.x(), 3);
  s.setze_feste_laenge(true);
  s.setze_laenge(6);
  EXPECT_DOUBLE_EQ(b.x(), 6);
  EXPECT_DOUBLE_EQ(c.x(), 6);
  EXPECT_DOUBLE_EQ(c.y(), 0);
}

TEST_F(Strecke, FesteLaengeMitFehlendemPunktMachtUndefiniert) {
  punkt("P01", 0, 0);
  TStrecke& s = linie("s01", "P01", "P09");
  s.setze_feste_laenge(true);
  s.setze_laenge(2);
  EXPECT_FALSE(s.definiert());
  EXPECT_EQ(konstruktion().punkt_liste[0]->x(), 0);
}

// Rays and lines share the fields and the recompute; only list, codes and drawing differ.
TEST_F(Strecke, StrahlUndGeradeTeilenDieBerechnung) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 1);
  TStrahl& h = linie<TStrahl>("h01", "P01", "P02");
  TGerade& g = linie<TGerade>("g01", "P02", "P01");
  EXPECT_DOUBLE_EQ(h.steigung(), 0.5);
  EXPECT_DOUBLE_EQ(g.laenge(), std::sqrt(5.0));
  EXPECT_EQ(konstruktion().strahl_liste.size(), 1u);
  EXPECT_EQ(konstruktion().geraden_liste.size(), 1u);
  EXPECT_TRUE(konstruktion().strecken_liste.empty());

  auto r = std::make_unique<TStrahl>("P01", "P02");
  EXPECT_FALSE(TStrahl::eintragen(r, objektart_strecke));
  EXPECT_TRUE(TStrahl::eintragen(r, objektart_strahl_ohne_neue_punkte));
}

TEST_F(Strecke, AktivLaesstSichtbarkeitStehen) {
  TStrecke s("P01", "P02");
  s.setze_aktiv(false);
  EXPECT_TRUE(s.sichtbar());
  s.setze_attribute(2, 3, 0xFF, true);
  EXPECT_EQ(s.stil(), 2);
  EXPECT_EQ(s.breite(), 3);
  EXPECT_EQ(s.farbe(), 0xFFu);
  EXPECT_TRUE(s.beschriftung_sichtbar());
}

}  // namespace
}  // namespace zirko
