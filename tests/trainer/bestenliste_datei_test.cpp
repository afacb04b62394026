// The best list's file: read from the newest copy for its folder, written along the
// folder and its fallback copies, and never written over another run's newer list.
#include "trainer/gui/bestenliste_sanduhr.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"

namespace fs = std::filesystem;

namespace {

trainer::TBestenliste liste_aus(const std::vector<std::string>& zeilen) {
  trainer::TBestenliste l;
  for (const std::string& z : zeilen) l.eintraege[static_cast<std::size_t>(l.bestenzahl++)] = z;
  return l;
}

std::vector<std::string> zeilen_von(const trainer::TBestenliste& l) {
  return {l.eintraege.begin(), l.eintraege.begin() + l.bestenzahl};
}

class BestenDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-besten-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    daten = datenordner_bestimmen();
    speicher_meldungen_zuruecksetzen();
    speicher_meldung_ziel_setzen([this](const speicher_meldung_text& t) { meldungen.push_back(t); });
  }
  void TearDown() override {
    datei_fehler_einspielen(datei_fehler::keiner);
    speicher_meldung_ziel_setzen({});
    speicher_meldungen_zuruecksetzen();
    ordner_wurzeln_setzen("", "");
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::string wurzel, daten;
  std::vector<speicher_meldung_text> meldungen;
};

const std::string alt = "Alt (P=2/S=5/A=10): 02:00,0";
const std::string neu = "Neu (P=1/S=5/A=10): 01:00,0";

TEST_F(BestenDatei, ReadsAndWritesAndPutsTheCursorBack) {
  trainer::TBestenliste l = liste_aus({alt});
  trainer::besten_datei datei(daten, "besten.dat");
  EXPECT_TRUE(datei.schreiben(l));
  trainer::TBestenliste zurueck;
  EXPECT_EQ(trainer::besten_datei(daten, "besten.dat").lesen(zurueck), 1);
  EXPECT_EQ(zeilen_von(zurueck), std::vector<std::string>{alt});
  EXPECT_EQ(trainer::besten_datei(daten, "fehlt.dat").lesen(zurueck), -1);
  EXPECT_EQ(zurueck.bestenzahl, 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(meldungen.empty());
}

// The data folder read-only at the end of a competition: the list goes to the fallback
// folder with the notice, is back at the next start, and once the data folder takes the
// list again the fallback copy is gone.
TEST_F(BestenDatei, FallsBackAndComesBack) {
  trainer::TBestenliste l = liste_aus({alt});
  ASSERT_TRUE(trainer::besten_datei(daten, "besten.dat").schreiben(l));
  fs::last_write_time(daten + "/besten.dat", fs::file_time_type::clock::now() - std::chrono::hours(1));

  trainer::besten_datei erster(daten, "besten.dat");
  ASSERT_EQ(erster.lesen(l), 1);
  trainer::bestenzeile_eintragen(l, neu);
  datei_fehler_einspielen(datei_fehler::umbenennen, -1, daten);
  ASSERT_TRUE(erster.schreiben(l));
  datei_fehler_einspielen(datei_fehler::keiner);
  const std::string ausweich = schreibordner(daten)[1].pfad;
  EXPECT_TRUE(fs::exists(ausweich + "/besten.dat"));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, ausweich);

  trainer::besten_datei zweiter(daten, "besten.dat");
  trainer::TBestenliste wieder;
  ASSERT_EQ(zweiter.lesen(wieder), 2);
  EXPECT_EQ(zeilen_von(wieder), (std::vector<std::string>{alt, neu}));
  ASSERT_TRUE(zweiter.schreiben(wieder));
  EXPECT_FALSE(fs::exists(ausweich + "/besten.dat"));
  EXPECT_EQ(trainer::besten_datei(daten, "besten.dat").lesen(wieder), 2);
}

// Two runs of the trainer on one folder: the one that ends last keeps the other's entry.
TEST_F(BestenDatei, AnotherRunsNewerListIsNeverWrittenOver) {
  trainer::TBestenliste basis = liste_aus({alt});
  ASSERT_TRUE(trainer::besten_datei(daten, "besten.dat").schreiben(basis));
  fs::last_write_time(daten + "/besten.dat", fs::file_time_type::clock::now() - std::chrono::hours(1));

  trainer::besten_datei a(daten, "besten.dat"), b(daten, "besten.dat");
  trainer::TBestenliste la, lb;
  ASSERT_EQ(a.lesen(la), 1);
  ASSERT_EQ(b.lesen(lb), 1);
  const std::string von_b = "Bea (P=1/S=5/A=10): 00:50,0";
  trainer::bestenzeile_eintragen(lb, von_b);
  ASSERT_TRUE(b.schreiben(lb));
  trainer::bestenzeile_eintragen(la, neu);
  ASSERT_TRUE(a.schreiben(la));
  EXPECT_EQ(zeilen_von(la), (std::vector<std::string>{alt, neu, von_b}));
  trainer::TBestenliste am_ende;
  ASSERT_EQ(trainer::besten_datei(daten, "besten.dat").lesen(am_ende), 3);
  EXPECT_EQ(zeilen_von(am_ende), zeilen_von(la));

  // Its own earlier write is no other run's: written again as it is.
  ASSERT_TRUE(a.schreiben(la));
  EXPECT_EQ(zeilen_von(la), zeilen_von(am_ende));
}

// A list with lines that are no entries (junk, a block of zeros after a crash, a line
// cut short) gives its entries; before the first write over it the file is kept aside as
// it was, and the user is told where it is.
TEST_F(BestenDatei, DamagedListIsReadForItsEntriesAndKeptAsideBeforeItIsWrittenOver) {
  const std::string gut_1 = "Moritz (P=3/S=5/A=10): 02:41,7";
  const std::string gut_2 = "Lena (P=2/A=10): 01:23,4";
  struct fall {
    const char* was;
    std::string bytes;
  };
  const std::vector<fall> faelle = {
      {"Unsinn", gut_1 + "\r\n\x8f\x03zq\xfe\x01~~\r\nPeter (P=x/S=5/A=10): 01:00,0\r\n" + gut_2 +
                     "\r\nohne Zeit (P=1/S=5/A=10): \r\n"},
      {"Nullblock", gut_1 + "\r\n" + std::string(700, '\0') + "\r\n" + gut_2 + "\r\n"},
      {"abgeschnitten", gut_1 + "\r\n" + gut_2 + "\r\nMORITZ (P="},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    unlesbare_kopien_vergessen();
    speicher_meldungen_zuruecksetzen();
    speicher_meldung_ziel_setzen([this](const speicher_meldung_text& t) { meldungen.push_back(t); });
    meldungen.clear();
    for (const auto& e : fs::directory_iterator(daten)) fs::remove(e.path());
    std::ofstream(daten + "/besten.dat", std::ios::binary) << f.bytes;

    trainer::besten_datei datei(daten, "besten.dat");
    trainer::TBestenliste l;
    ASSERT_EQ(datei.lesen(l), 2);
    EXPECT_EQ(zeilen_von(l), (std::vector<std::string>{gut_1, gut_2}));
    EXPECT_TRUE(meldungen.empty());

    trainer::bestenzeile_eintragen(l, neu);
    ASSERT_TRUE(datei.schreiben(l));
    std::vector<fs::path> beiseite;
    for (const auto& e : fs::directory_iterator(daten))
      if (e.path().filename().string().rfind("besten.dat.unlesbar-", 0) == 0)
        beiseite.push_back(e.path());
    ASSERT_EQ(beiseite.size(), 1u);
    std::ifstream kopie(beiseite[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopie), {}), f.bytes);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].zeile_1, "besten.dat war nicht lesbar und liegt jetzt hier:");
    EXPECT_EQ(meldungen[0].zeile_2, beiseite[0].string());
    trainer::TBestenliste danach;
    ASSERT_EQ(trainer::besten_datei(daten, "besten.dat").lesen(danach), 3);
    EXPECT_EQ(zeilen_von(danach), (std::vector<std::string>{gut_1, gut_2, neu}));
  }
}

// A list saved beside the file because the folder's lock could not be had is taken in by
// the next read: its entries that the list lacks are entered by the list's order, the
// file is written with them and the one beside is gone.
TEST_F(BestenDatei, AListSavedBesideComesHomeAtTheNextRead) {
  const std::string von_b = "Bea (P=1/S=5/A=10): 00:50,0";
  std::ofstream(daten + "/besten.dat", std::ios::binary) << alt << "\r\n";
  std::ofstream(daten + "/besten-2026-12-13-221503.dat", std::ios::binary)
      << alt << "\r\n" << neu << "\r\n";
  std::ofstream(daten + "/besten-2026-12-13-221503-2.dat", std::ios::binary)
      << alt << "\r\n" << von_b << "\r\n";
  // A file of the user's with a name like it, but not made by a save beside.
  std::ofstream(daten + "/besten-alt.dat", std::ios::binary) << von_b << "\r\n";

  trainer::besten_datei datei(daten, "besten.dat");
  trainer::TBestenliste l;
  ASSERT_EQ(datei.lesen(l), 3);
  EXPECT_EQ(zeilen_von(l), (std::vector<std::string>{alt, neu, von_b}));
  EXPECT_FALSE(fs::exists(daten + "/besten-2026-12-13-221503.dat"));
  EXPECT_FALSE(fs::exists(daten + "/besten-2026-12-13-221503-2.dat"));
  EXPECT_TRUE(fs::exists(daten + "/besten-alt.dat"));
  trainer::TBestenliste wieder;
  ASSERT_EQ(trainer::besten_datei(daten, "besten.dat").lesen(wieder), 3);
  EXPECT_EQ(zeilen_von(wieder), zeilen_von(l));
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace
