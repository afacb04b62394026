/*
 * Checks the sound side of the two feedback windows: the WAV files each one offers, the volume
 * factor per file, which file a show plays and at what volume, and that hiding stops it. The
 * fixture routes klang output into a klang::aufnahme sink, so each play or stop becomes a protocol
 * entry. It also scripts the zufall draw so a test chooses the file, and TearDown undoes both.
 * Other tests cover the praise and reproach texts, the rounding and clipping in lautstaerke_wert,
 * and the headers of the sound files in the program folder.
 */
#include "trainer/kern/rueckmeldung_ton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "common/kern/zufall.h"
#include "platform/kern/klang.h"

namespace {

using art = klang::aufnahme::art;

// laut_faktor for the command line's volume step: step x 6553.
constexpr int laut(int stufe) { return stufe * 6553; }

class RueckmeldungTon : public ::testing::Test {
 protected:
  void SetUp() override { klang::senke_setzen(&ton); }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    // Ending the script hands draws back to the real generator, so an unused scripted draw cannot
    // steer a later test such as RealDrawsStayWithinTheFilesInUse.
    zufall::skript_beenden();
  }

  // Shows the window with the file number `nr` drawn and returns the volume step played.
  int gespielt(const kfxminis::rueckmeldung_ton& t, int laut_faktor, int nr,
               const std::string& datei) {
    ton.protokoll.clear();
    // The draw yields the zero-based index nr - 1, and zeigen is expected to report the one-based
    // number nr.
    zufall::skript_setzen({nr - 1});
    EXPECT_EQ(t.zeigen(laut_faktor), nr);
    EXPECT_EQ(ton.protokoll.size(), 1u);
    if (ton.protokoll.size() != 1u) return -1;
    EXPECT_EQ(ton.protokoll[0].was, art::abspielen);
    EXPECT_EQ(ton.protokoll[0].name, datei);
    // Scaling the recorded volume by 65535 and rounding gives the 0..65535 value back, e.g. 13106
    // x 1.8 = 23590.8 becomes 23591.
    return static_cast<int>(std::lround(ton.protokoll[0].lautstaerke * 65535));
  }

  klang::aufnahme ton;
};

TEST_F(RueckmeldungTon, FilesAndFactorsOfBothWindows) {
  const kfxminis::rueckmeldung_ton falsch = kfxminis::ton_falsch();
  EXPECT_EQ(falsch.tondatei_anzahl, 2);
  EXPECT_EQ(falsch.tondatei[0], "leiderfalsch01.wav");
  EXPECT_EQ(falsch.tondatei[1], "leiderfalsch02.wav");
  EXPECT_EQ(falsch.lautfaktor[1], 1.8);

  const kfxminis::rueckmeldung_ton richtig = kfxminis::ton_richtig();
  EXPECT_EQ(richtig.tondatei_anzahl, 15);
  EXPECT_EQ(richtig.tondatei[0], "fanfare01.wav");
  EXPECT_EQ(richtig.tondatei[14], "fanfare15.wav");
  for (int i = 0; i < kfxminis::tondateien_max; ++i) {
    SCOPED_TRACE(i);
    // Only fanfare11 (index 10) and fanfare13 (index 12) of the right-answer window, and
    // leiderfalsch02 (index 1) of the wrong-answer window, carry a factor other than 1.0.
    EXPECT_EQ(richtig.lautfaktor[i], i == 10 ? 1.2 : i == 12 ? 1.4 : 1.0);
    EXPECT_EQ(falsch.lautfaktor[i], i == 1 ? 1.8 : 1.0);
    if (i >= 15) {
      EXPECT_EQ(richtig.tondatei[i], "");
    }
  }
}

TEST_F(RueckmeldungTon, VolumePerFileAtDefaultStep) {
  // Every file plays at laut_faktor x its own factor: fanfare11 and fanfare13 are louder
  // than the other fanfares.
  const kfxminis::rueckmeldung_ton falsch = kfxminis::ton_falsch();
  EXPECT_EQ(gespielt(falsch, laut(2), 1, "leiderfalsch01.wav"), 13106);
  EXPECT_EQ(gespielt(falsch, laut(2), 2, "leiderfalsch02.wav"), 23591);

  const kfxminis::rueckmeldung_ton richtig = kfxminis::ton_richtig();
  for (int nr = 1; nr <= 15; ++nr) {
    SCOPED_TRACE(nr);
    char name[32];
    std::snprintf(name, sizeof name, "fanfare%02d.wav", nr);
    // 13106 x 1.2 = 15727.2 rounds to 15727, and 13106 x 1.4 = 18348.4 rounds to 18348.
    const int erwartet = nr == 11 ? 15727 : nr == 13 ? 18348 : 13106;
    EXPECT_EQ(gespielt(richtig, laut(2), nr, name), erwartet);
  }
}

TEST_F(RueckmeldungTon, LoudestAndSilentSteps) {
  const kfxminis::rueckmeldung_ton falsch = kfxminis::ton_falsch();
  EXPECT_EQ(gespielt(falsch, laut(10), 2, "leiderfalsch02.wav"), 65535);  // 117954 cut
  EXPECT_EQ(gespielt(falsch, laut(10), 1, "leiderfalsch01.wav"), 65530);
  EXPECT_EQ(gespielt(falsch, laut(0), 2, "leiderfalsch02.wav"), 0);  // plays, silently
}

TEST_F(RueckmeldungTon, HidingStopsTheSound) {
  const kfxminis::rueckmeldung_ton richtig = kfxminis::ton_richtig();
  // Draw index 4 picks fanfare05, the fifth file.
  zufall::skript_setzen({4});
  richtig.zeigen(laut(2));
  richtig.verbergen();
  // Hiding adds a second entry, a stop, after the single play.
  ASSERT_EQ(ton.protokoll.size(), 2u);
  EXPECT_EQ(ton.protokoll[0].name, "fanfare05.wav");
  EXPECT_EQ(ton.protokoll[1].was, art::stoppen);
}

TEST_F(RueckmeldungTon, RealDrawsStayWithinTheFilesInUse) {
  const kfxminis::rueckmeldung_ton falsch = kfxminis::ton_falsch();
  // Indexed by the one-based file number, so slot 0 stays unused.
  std::vector<int> gezogen(3, 0);
  for (int i = 0; i < 200; ++i) {
    const int nr = falsch.zeigen(laut(2));
    ASSERT_TRUE(nr == 1 || nr == 2) << nr;
    ++gezogen[nr];
  }
  EXPECT_GT(gezogen[1], 0);
  EXPECT_GT(gezogen[2], 0);
  for (const auto& e : ton.protokoll) EXPECT_NE(e.name.find("leiderfalsch0"), std::string::npos);

  // A window without files plays nothing.
  ton.protokoll.clear();
  EXPECT_EQ(kfxminis::rueckmeldung_ton{}.zeigen(laut(2)), 0);
  EXPECT_TRUE(ton.protokoll.empty());
}

TEST(Lautstaerke, ValueTable) {
  struct fall {
    int laut_faktor;
    double faktor;
    int erwartet;
  };
  // Products are rounded to the nearest integer and clipped to 0..65535. So 1 x 0.5 becomes 1
  // while 1 x 0.4 becomes 0, a negative step gives 0, NaN gives 0 and infinity gives the ceiling.
  const fall faelle[] = {
      {13106, 1.0, 13106}, {13106, 1.8, 23591}, {13106, 1.2, 15727}, {13106, 1.4, 18348},
      {65530, 1.8, 65535}, {65530, 1.0, 65530}, {0, 1.8, 0},         {1, 0.5, 1},
      {1, 0.4, 0},         {-6553, 1.0, 0},
      {13106, std::numeric_limits<double>::quiet_NaN(), 0},
      {13106, std::numeric_limits<double>::infinity(), 65535},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.laut_faktor << " x " << f.faktor);
    EXPECT_EQ(kfxminis::lautstaerke_wert(f.laut_faktor, f.faktor), f.erwartet);
  }
}

TEST(RueckmeldungTexte, CapitalsAndTheirCounts) {
  const char* lob[] = {"PRIMA!",   "TOLL!",  "SUPER!",    "KLASSE!", "SEHR GUT!", "RICHTIG!",
                       "STARK!",   "RICHTIG!", "SEHR GUT!", "SUPER!",  "TOLL!",     "PRIMA!"};
  // The twelve praise entries repeat some words, and each has an empty second line.
  ASSERT_EQ(kfxminis::lobtexte.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_STREQ(kfxminis::lobtexte[i].zeile_1, lob[i]);
    EXPECT_STREQ(kfxminis::lobtexte[i].zeile_2, "");
  }
  ASSERT_EQ(kfxminis::tadeltexte.size(), 5u);
  EXPECT_STREQ(kfxminis::tadeltexte[0], "DEIN ERGEBNIS IST LEIDER FALSCH.");
  EXPECT_STREQ(kfxminis::tadeltexte[3], "DU HAST DICH WOHL IM ERGEBNIS GEIRRT.");
  EXPECT_STREQ(kfxminis::tadeltexte[4], "DEIN ERGEBNIS STIMMT LEIDER NICHT.");
  EXPECT_STREQ(kfxminis::richtiges_ergebnis_text, "DAS RICHTIGE ERGEBNIS F\xDCR");
}

// The build puts every sound beside the programs: 16-bit PCM, mono, 22050 Hz, 1 to 2 s.
TEST(RueckmeldungTonDateien, EverySoundLiesInTheProgramFolder) {
  std::vector<std::string> namen;
  for (const auto& t : {kfxminis::ton_falsch(), kfxminis::ton_richtig()})
    for (int i = 0; i < t.tondatei_anzahl; ++i) namen.push_back(t.tondatei[i]);
  // Two wrong-answer files plus fifteen fanfares.
  ASSERT_EQ(namen.size(), 17u);
  for (const std::string& name : namen) {
    SCOPED_TRACE(name);
    std::ifstream f(std::string(ZANVO_PROGRAMMORDNER) + "/" + name, std::ios::binary);
    ASSERT_TRUE(f.good());
    // Reads the fixed 44-byte header of a WAV file whose fmt chunk is followed directly by the
    // data chunk; the offsets below hold only for that layout.
    unsigned char kopf[44] = {};
    f.read(reinterpret_cast<char*>(kopf), sizeof kopf);
    ASSERT_EQ(f.gcount(), 44);
    // Little-endian 16-bit field at byte i; doppelwort joins two of them into a 32-bit field.
    auto wort = [&](int i) { return kopf[i] | kopf[i + 1] << 8; };
    auto doppelwort = [&](int i) {
      return static_cast<std::uint32_t>(wort(i)) | static_cast<std::uint32_t>(wort(i + 2)) << 16;
    };
    EXPECT_EQ(std::string(reinterpret_cast<char*>(kopf), 4), "RIFF");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(kopf) + 8, 8), "WAVEfmt ");
    EXPECT_EQ(wort(20), 1);  // PCM
    EXPECT_EQ(wort(22), 1);  // mono
    EXPECT_EQ(doppelwort(24), 22050u);
    EXPECT_EQ(wort(34), 16);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(kopf) + 36, 4), "data");
    // Data bytes divided by 2 bytes per 16-bit mono sample and by 22050 samples per second; 44100
    // bytes, for instance, make 1.0 s.
    const double sekunden = doppelwort(40) / 2.0 / 22050.0;
    EXPECT_GE(sekunden, 1.0);
    EXPECT_LE(sekunden, 2.0);
  }
}

}  // namespace
