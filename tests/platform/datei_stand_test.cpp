#include "platform/kern/datei_stand.h"

#include "platform/kern/datei_sicher.h"
#include "platform/kern/speicher_meldung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DateiStand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-stand-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    daten = datenordner_bestimmen();
    speicher_meldungen_zuruecksetzen();
  }
  void TearDown() override {
    ordner_wurzeln_setzen("", "");
    speicher_meldungen_zuruecksetzen();
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::string wurzel, daten;
};

// What another run may have done to a file between this run's read and its end, and
// whether the end sees it: only other bytes count, whatever the time says.
TEST_F(DateiStand, OnlyOtherBytesCountAsAChange) {
  const std::string pfad = daten + "/liste.txt";
  struct fall {
    const char* was;
    std::function<void()> anderer_lauf;
    bool unveraendert;
  };
  const fall faelle[] = {
      {"nichts", [] {}, true},
      {"dieselben Bytes neu geschrieben", [&] { datei_sicher_schreiben(pfad, "abc\r\n"); }, true},
      {"andere Bytes, gleiche Länge und Zeit",
       [&] {
         const auto zeit = fs::last_write_time(pfad);
         datei_sicher_schreiben(pfad, "xyz\r\n");
         fs::last_write_time(pfad, zeit);
       },
       false},
      {"an Ort und Stelle geändert, Zeit zurückgestellt",
       [&] {
         const auto zeit = fs::last_write_time(pfad);
         std::fstream(pfad, std::ios::in | std::ios::out | std::ios::binary) << "abd";
         fs::last_write_time(pfad, zeit);
       },
       false},
      {"länger", [&] { datei_sicher_schreiben(pfad, "abc\r\ndef\r\n"); }, false},
      {"entfernt", [&] { fs::remove(pfad); }, false},
  };
  for (const fall& f : faelle) {
    ASSERT_TRUE(datei_sicher_schreiben(pfad, "abc\r\n"));
    datei_stand stand;
    stand.merken(pfad);
    f.anderer_lauf();
    EXPECT_EQ(stand.unveraendert(pfad), f.unveraendert) << f.was;
    EXPECT_FALSE(stand.unveraendert(pfad + ".anders")) << f.was;
  }
  datei_stand nichts;
  EXPECT_FALSE(nichts.unveraendert(pfad));
}

// At the end the newest copy for the folder is read only when it is not the one this run
// last saw: another run's copy in the data folder or in a fallback folder, or a first
// copy where this run found none. A copy that was removed leaves nothing to keep.
TEST_F(DateiStand, TheOtherRunsCopyIsReadWhereverItLies) {
  const std::vector<datenordner_kandidat> lesen = leseordner("", false);
  const std::string eigene = daten + "/liste.txt";
  std::vector<std::string> gelesen;
  const auto leser = [&](const std::string& p) {
    gelesen.push_back(p);
    return true;
  };

  datei_stand stand;
  EXPECT_FALSE(stand.fremde_kopie_lesen(lesen, "liste.txt", leser));  // none anywhere
  ASSERT_TRUE(datei_sicher_schreiben(eigene, "eins\r\n"));
  EXPECT_TRUE(stand.fremde_kopie_lesen(lesen, "liste.txt", leser));  // a first copy came
  stand.merken(eigene);
  EXPECT_FALSE(stand.fremde_kopie_lesen(lesen, "liste.txt", leser));
  EXPECT_EQ(gelesen, std::vector<std::string>{eigene});

  // Another run fell back to temp-d with a newer copy.
  const datenordner_kandidat d = schreibordner("")[1];
  ASSERT_TRUE(ausweichordner_anlegen(d));
  ASSERT_TRUE(datei_sicher_schreiben(d.pfad + "/liste.txt", "zwei\r\n"));
  fs::last_write_time(eigene, fs::last_write_time(d.pfad + "/liste.txt") - std::chrono::hours(1));
  stand.merken(eigene);
  EXPECT_TRUE(stand.fremde_kopie_lesen(leseordner("", false), "liste.txt", leser));
  EXPECT_EQ(gelesen.back(), d.pfad + "/liste.txt");

  fs::remove(d.pfad + "/liste.txt");
  fs::remove(eigene);
  gelesen.clear();
  EXPECT_FALSE(stand.fremde_kopie_lesen(leseordner("", false), "liste.txt", leser));
  EXPECT_TRUE(gelesen.empty());
}

TEST(NeueEintraege, WhatThisRunAddedEachAsOftenAsItIsThereMore) {
  using liste = std::vector<std::string>;
  EXPECT_EQ(neue_eintraege({}, {"a", "b"}), (liste{"a", "b"}));
  EXPECT_EQ(neue_eintraege({"a", "b"}, {"b", "c", "a", "c"}), (liste{"c", "c"}));
  EXPECT_EQ(neue_eintraege({"a"}, {"a", "a"}), (liste{"a"}));
  EXPECT_EQ(neue_eintraege({"a", "b"}, {"a"}), liste{});
}

}  // namespace
