// TKurve: sampling when the term is set, the notices of a bad term or range, the angle
// mode, and trace curves.
#include "geometry/objects/kurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

class Kurve : public test::Konstruktion {
 protected:
  void SetUp() override {
    test::Konstruktion::SetUp();
    einstellungen().welt_ymin = -5;
    einstellungen().welt_ymax = 5;
  }
  void TearDown() override {
    bogenmass = true;
    test::Konstruktion::TearDown();
  }

  // A curve as the implicit-curve dialog makes it, sampled with `term`.
  static TKurve& implizit(const std::string& term) {
    auto k = std::make_unique<TKurve>();
    k->setze_name("K01");
    k->setze_von(-10);
    k->setze_bis(10);
    k->setze_schrittweite(20.0 / 601);
    k->setze_kurvenart(objektart_implizite_kurve);
    TKurve& r = eintragen(std::move(k), objektart_implizite_kurve);
    r.setze_term(term);
    return r;
  }

  hinweis_aufnahme hinweise;
};

TEST_F(Kurve, SetzeTermTastetAb) {
  TKurve& k = implizit("x-y");
  EXPECT_GT(k.anzahl(), 250);
  for (std::int32_t i = 1; i <= k.anzahl(); ++i)
    EXPECT_NEAR(k.punkte().nr(i).y, k.punkte().nr(i).x, 0.001);
  EXPECT_EQ(k.steigungen().nr(1).x, k.punkte().nr(1).x);
  EXPECT_NEAR(k.steigungen().nr(1).steigung, 1, 0.01);
  EXPECT_TRUE(k.definiert());
  EXPECT_TRUE(hinweise.protokoll.empty());

  // Only the term is stored when it is long; a term set without sampling leaves the
  // vertices until berechnen.
  const std::int32_t vorher = k.anzahl();
  k.setze_term_ohne_abtastung("x-2");
  EXPECT_EQ(k.term(), "x-2");
  EXPECT_EQ(k.anzahl(), vorher);
  k.berechnen();
  EXPECT_EQ(k.anzahl(), 600);
  k.setze_term_ohne_abtastung(std::string(200, '1'));
  EXPECT_EQ(k.term().size(), 150u);
}

TEST_F(Kurve, SyntaxfehlerZeigtPositionUndBehaeltDieKurve) {
  TKurve& k = implizit("x-y");
  const TKurvenpunkte punkte = k.punkte();
  const std::int32_t anzahl = k.anzahl();
  k.setze_term("x+");
  ASSERT_EQ(hinweise.protokoll.size(), 1u);
  const hinweis_anfrage& h = hinweise.protokoll[0];
  // The position counts in the term as typed, not in the text with x pasted in.
  EXPECT_EQ(h.zeile_1, "Fehler im Funktionsterm an Position 3");
  EXPECT_EQ(h.caption, "Auswertefehler");
  EXPECT_EQ(h.symbol_art, 4);
  EXPECT_EQ(h.knopf_art, 1);
  EXPECT_EQ(k.punkte(), punkte);
  EXPECT_EQ(k.anzahl(), anzahl);
  EXPECT_TRUE(k.definiert());
  EXPECT_EQ(k.term(), "x+");
}

TEST_F(Kurve, AbgelehnterBereichMachtUndefiniertBisZumNaechstenErfolg) {
  TKurve& k = implizit("x-y");
  const TKurvenpunkte punkte = k.punkte();
  const std::int32_t anzahl = k.anzahl();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double schritte[] = {0, -0.1, nan, 0.001};
  for (double schritt : schritte) {
    hinweise.protokoll.clear();
    k.setze_schrittweite(schritt);
    k.berechnen();
    EXPECT_FALSE(k.definiert()) << schritt;
    EXPECT_EQ(k.punkte(), punkte);
    EXPECT_EQ(k.anzahl(), anzahl);
    ASSERT_EQ(hinweise.protokoll.size(), 1u) << schritt;
    EXPECT_EQ(hinweise.protokoll[0].zeile_1, "Die Kurve kann nicht berechnet werden:");
    EXPECT_EQ(hinweise.protokoll[0].zeile_2,
              "ung\xFCltiger x-Bereich oder ung\xFCltige Schrittweite.");
    EXPECT_EQ(hinweise.protokoll[0].caption, "Auswertefehler");
  }
  k.setze_schrittweite(0.1);
  k.setze_von(3);
  k.setze_bis(3);
  k.berechnen();
  EXPECT_FALSE(k.definiert());

  k.setze_von(-1);
  k.berechnen();
  EXPECT_TRUE(k.definiert());
  EXPECT_EQ(k.anzahl(), 41);
}

TEST_F(Kurve, WinkelmodusBleibtDerDesBenutzers) {
  bogenmass = false;
  TKurve& k = implizit("sin(x)-y");
  EXPECT_FALSE(bogenmass);
  ASSERT_GT(k.anzahl(), 500);
  for (std::int32_t i = 1; i <= k.anzahl(); ++i)
    EXPECT_NEAR(k.punkte().nr(i).y, std::sin(k.punkte().nr(i).x), 0.002);
  k.setze_term("sin(x");
  EXPECT_FALSE(bogenmass);
  k.setze_schrittweite(0);
  k.berechnen();
  EXPECT_FALSE(bogenmass);
  bogenmass = true;
  k.berechnen();
  EXPECT_TRUE(bogenmass);
}

TEST_F(Kurve, SpurkurveWirdNichtAbgetastet) {
  TKurve& k = spurkurve("K01", "P01");
  k.setze_term("x-y");  // kind 29: the term is kept, nothing sampled
  k.berechnen();
  EXPECT_EQ(k.anzahl(), 1);
  EXPECT_EQ(k.punkte(), TKurvenpunkte{});
  EXPECT_TRUE(hinweise.protokoll.empty());

  // An implicit curve with an empty term is left alone too.
  TKurve& leer = implizit("x-y");
  const std::int32_t anzahl = leer.anzahl();
  leer.setze_term("");
  leer.setze_schrittweite(0);
  leer.berechnen();
  EXPECT_EQ(leer.anzahl(), anzahl);
  EXPECT_TRUE(leer.definiert());
  EXPECT_TRUE(hinweise.protokoll.empty());
}

}  // namespace
}  // namespace zirko
