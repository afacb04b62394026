/*
 * Tests the plain functions behind the animation dialog. animations_schritt advances a value by
 * one step within [von, bis] and flips the direction flag it gets by reference at a bound.
 * animations_intervall turns a speed percentage into a timer interval. kanal_lesen parses a
 * channel's text fields into a TAnimationskanal, replaces invalid values and returns the code of
 * the last failed check.
 */
#include "geometry/dialogs/animation_rechnung.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirko {
namespace {

// Applies animations_schritt anzahl times from c and records each result; the direction flag is a
// local copy that each call may flip.
std::vector<double> schritte(double c, bool aufwaerts, double von, double bis, double s,
                             int anzahl) {
  std::vector<double> folge;
  for (int i = 0; i < anzahl; ++i) {
    c = animations_schritt(c, aufwaerts, von, bis, s);
    folge.push_back(c);
  }
  return folge;
}

TEST(AnimationsSchritt, PendeltZwischenDenGrenzenUndWendetMitEinemStillstand) {
  // At 3 the direction turns and the value repeats once; at 1 it turns again. Either bound is held
  // for two ticks.
  EXPECT_EQ(schritte(1, true, 1, 3, 0.5, 11),
            (std::vector<double>{1.5, 2, 2.5, 3, 3, 2.5, 2, 1.5, 1, 1, 1.5}));
}

TEST(AnimationsSchritt, GleicheGrenzenWendenBeiJedemSchrittOhneBewegung) {
  bool aufwaerts = true;
  for (int i = 0; i < 4; ++i) {
    const bool vorher = aufwaerts;
    // With von equal to bis there is nowhere to move, so every call only flips the direction and
    // returns 2.
    EXPECT_EQ(animations_schritt(2, aufwaerts, 2, 2, 0.1), 2);
    EXPECT_NE(aufwaerts, vorher);
  }
}

TEST(AnimationsSchritt, PunktAusserhalbGehtSchrittweiseZumIntervall) {
  // After a start (direction up) the first tick is the turn.
  EXPECT_EQ(schritte(10, true, 1, 3, 1, 5), (std::vector<double>{10, 9, 8, 7, 6}));
  EXPECT_EQ(schritte(-4, false, 1, 3, 1, 4), (std::vector<double>{-4, -3, -2, -1}));
}

TEST(AnimationsSchritt, IntervallAusDemTempo) {
  // interval = 101 − tempo: 100 gives 1, 40 gives 61, 0 gives 101.
  EXPECT_EQ(animations_intervall(100), 1);
  EXPECT_EQ(animations_intervall(40), 61);
  EXPECT_EQ(animations_intervall(0), 101);
}

// One parameter row: channel number n, the three texts typed, the expected code and the expected
// stored von, bis and step.
struct lese_fall {
  const char* warum;
  int n;
  const char *von, *bis, *sw;
  int code;
  double e_von, e_bis, e_sw;
};

class KanalLesen : public ::testing::TestWithParam<lese_fall> {};

TEST_P(KanalLesen, ErsetztUngueltigeWerteUndMeldetDieLetztePruefung) {
  const lese_fall& f = GetParam();
  // Point, tempo 55 and direction false must come through unchanged, whatever happens to the
  // numbers.
  kanal_felder felder{"P01", f.von, f.bis, f.sw, 55, false};
  TAnimationskanal k;
  EXPECT_EQ(kanal_lesen(f.n, felder, k), f.code) << f.warum;
  EXPECT_EQ(k.von, f.e_von) << f.warum;
  EXPECT_EQ(k.bis, f.e_bis) << f.warum;
  EXPECT_EQ(k.schrittweite, f.e_sw) << f.warum;
  EXPECT_EQ(k.tempo, 55);
  EXPECT_FALSE(k.in_x_richtung);
  EXPECT_EQ(k.punkt, "P01");
}

// A failed von becomes 0. A failed bis, or one below von, becomes von + 4. A failed step becomes
// 0.1. The limits are ±1500 for the bounds and a step up to 10. For "x", "-1", "0": von becomes 0,
// −1 lies below 0 so bis becomes 4, and the step becomes 0.1; the code is the step's.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KanalLesen,
    ::testing::Values(
        lese_fall{"all valid", 1, "-2.5", "3", "0.25", 0, -2.5, 3, 0.25},
        lese_fall{"bounds and step at their limits", 1, "-1500", "1500", "1e-5", 0, -1500,
                  1500, 1e-5},
        lese_fall{"bis equal to von passes", 2, "2", "2", "10", 0, 2, 2, 10},
        lese_fall{"von out of range: 0, then bis is checked against it", 1, "1500.5", "3",
                  "0.1", 1, 0, 3, 0.1},
        lese_fall{"a comma is no decimal point", 2, "1,5", "3", "0.1", 4, 0, 3, 0.1},
        lese_fall{"empty von", 3, "", "3", "0.1", 7, 0, 3, 0.1},
        lese_fall{"bis below von: von + 4", 1, "1", "0.5", "0.1", 2, 1, 5, 0.1},
        lese_fall{"bis beyond 1500", 2, "1", "1501", "0.1", 5, 1, 5, 0.1},
        lese_fall{"no terms", 1, "1", "2*2", "0.1", 2, 1, 5, 0.1},
        lese_fall{"step 0: 0.1", 2, "1", "3", "0", 6, 1, 3, 0.1},
        lese_fall{"step above 10", 3, "1", "3", "10.01", 9, 1, 3, 0.1},
        lese_fall{"several failures: the last one counts", 1, "x", "-1", "0", 3, 0, 4, 0.1},
        lese_fall{"von fails, bis below the new von 0 fails too", 2, "x", "-1", "0.1", 5, 0,
                  4, 0.1}));

TEST(KanalLesen, PunktnameAufFuenfZeichenGekuerzt) {
  TAnimationskanal k;
  // "P0123456" keeps its first five characters; direction true passes through.
  kanal_lesen(1, {"P0123456", "1", "2", "0.1", 0, true}, k);
  EXPECT_EQ(k.punkt, "P0123");
  EXPECT_TRUE(k.in_x_richtung);
}

}  // namespace
}  // namespace zirko
