/*
 * Tests the spoken announcements of a kfxminis unit by sending speech into a recorder that each
 * fixture test installs and removes. alle_ansagen calls one announcement of each kind, and the
 * recorded texts show which of them the speech setting and the speech lock let through. Further
 * tests cover a missing speech sink and the fixed and generated texts, including the range and
 * sport codes outside their tables.
 */
#include "trainer/kern/ansagen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kern/sprache.h"
#include "trainer/kern/aufgaben_kfx.h"

namespace {

using kfxminis::kfxminis_einheit;
using texte = std::vector<std::string>;

// Speech goes into a recorder for the test's lifetime.
class Ansagen : public ::testing::Test {
 protected:
  void SetUp() override { sprache::sprecher_setzen(&aufnahme); }
  // The sink is reset to null so that nothing speaks into this test's recorder after it is
  // destroyed.
  void TearDown() override { sprache::sprecher_setzen(nullptr); }

  // Every kind of announcement once, in a fixed order.
  static void alle_ansagen(const kfxminis_einheit& e) {
    kfxminis::ansagen(e, kfxminis::ansage::training_beginnt);
    kfxminis::bereit_ansagen(e, "ANNA");
    kfxminis::sportart_ansagen(e, trainer::sportart::plus, true);
    kfxminis::runden_ansagen(e, 12);
    kfxminis::sportplatz_ansagen(e, 5);
  }

  sprache::aufnahme aufnahme;
};

TEST_F(Ansagen, SpeechOffSaysNothing) {
  kfxminis_einheit e;
  e.vorgaben.sprache = false;
  // Both lock states are tried, so silence comes from the speech setting alone.
  for (bool sperre : {true, false}) {
    e.sprachsperre = sperre;
    alle_ansagen(e);
  }
  EXPECT_TRUE(aufnahme.protokoll.empty());
}

TEST_F(Ansagen, LockSilencesOnlyRoundsAndRange) {
  kfxminis_einheit e;  // as at start: speech on, lock set
  ASSERT_TRUE(e.vorgaben.sprache && e.sprachsperre);
  // With the lock set, the first three announcements are spoken and the rounds and range
  // announcements are silent.
  alle_ansagen(e);
  EXPECT_EQ(aufnahme.texte(), (texte{"das Training beginnt", "mach dich bereit ANNA",
                                     "Addition durchf\xFChren"}));

  aufnahme.protokoll.clear();
  e.sprachsperre = false;  // the settings window's timer has run
  alle_ansagen(e);
  EXPECT_EQ(aufnahme.texte(),
            (texte{"das Training beginnt", "mach dich bereit ANNA", "Addition durchf\xFChren",
                   "es werden 12 Runden gelaufen", "Zahlen zwischen minus zehn und zehn"}));
}

TEST_F(Ansagen, WithoutASinkNothingIsSpokenAndNothingFails) {
  // The fixture's recorder is removed, so the empty log shows that every announcement ran without
  // a sink and without failing.
  sprache::sprecher_setzen(nullptr);
  kfxminis_einheit e;
  e.sprachsperre = false;
  alle_ansagen(e);
  EXPECT_TRUE(aufnahme.protokoll.empty());
}

TEST(AnsageTexte, FixedTextsVerbatim) {
  namespace a = kfxminis::ansage;
  EXPECT_STREQ(a::training_beginnt, "das Training beginnt");
  EXPECT_STREQ(a::wettkampf_beginnt, "der Wettkampf beginnt");
  EXPECT_STREQ(a::abbruch, "abbruch");
  EXPECT_STREQ(a::stop, "stop");
  EXPECT_STREQ(a::training, "Training");
  EXPECT_STREQ(a::wettkampf, "wettkampf");
  EXPECT_STREQ(a::kalkulo_rufen, "Kalkulo rufen");
  EXPECT_STREQ(a::programm_beenden, "Programm beenden");
  EXPECT_EQ(a::bereit("MAX"), "mach dich bereit MAX");
  EXPECT_EQ(a::runden(5), "es werden 5 Runden gelaufen");
  EXPECT_EQ(a::runden(99), "es werden 99 Runden gelaufen");

  const texte bereiche = {"Zahlen zwischen null und zehn",
                          "Zahlen zwischen null und zwanzig",
                          "Zahlen zwischen null und f\xFCnfzig",
                          "Zahlen zwischen null und hundert",
                          "Zahlen zwischen minus zehn und zehn",
                          "Zahlen zwischen minus zwanzig und zwanzig",
                          "Zahlen zwischen minus f\xFCnfzig und f\xFCnfzig",
                          "Zahlen zwischen minus hundert und hundert"};
  // Codes 1 to 8 map onto bereiche[code - 1], and the codes 0 and 9 just outside give an empty
  // text.
  for (int code = 1; code <= 8; ++code) EXPECT_EQ(a::sportplatz(code), bereiche[code - 1]);
  EXPECT_EQ(a::sportplatz(0), "");
  EXPECT_EQ(a::sportplatz(9), "");

  const texte arten = {"Addition", "Subtraktion", "Multiplikation", "Division"};
  for (int code = 1; code <= 4; ++code) {
    EXPECT_EQ(a::sportart(code, true), arten[code - 1] + " durchf\xFChren");
    // With `false`, the same text gets "keine " in front, and the unknown code 5 gives an empty
    // text.
    EXPECT_EQ(a::sportart(code, false), "keine " + arten[code - 1] + " durchf\xFChren");
  }
  EXPECT_EQ(a::sportart(5, true), "");
}

}  // namespace
