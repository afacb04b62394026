/*
 * Checks the full edition's settings. A nineteen-line text is read into kfx::TTrainervorgaben with
 * one rule per line and written back byte for byte, and settings are loaded or saved through an
 * ordered list of folders from trainer::ordnerfolge. MitOrdner gives each test a private temporary
 * folder; Ordnerfolge adds redirected documents and cache roots, recorded sounds and helpers that
 * create fallback folders and build marked files. Injected file errors drive the failure paths.
 * The later tests run both editions through the shared fallback, /INI, save-notice and
 * damaged-file rules, resetting the global notice target and its state afterwards.
 */
#include "trainer/kern/vorgaben_kfx.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "trainer/kern/ordnerfolge.h"
#include "trainer/kern/vorgaben_minis.h"

namespace fs = std::filesystem;

namespace {

using kfx::TTrainervorgaben;

// Reads the whole file in binary so CRLF bytes compare exactly; a file that cannot be opened gives
// an empty string.
std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Binary write with no newline translation, flushed and closed at the end of the statement.
void schreiben(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// A fresh folder of the test's own, removed afterwards.
class MitOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-vorgaben-XXXXXX").string();
    // mkdtemp fills in the six X and creates the folder; SetUp stops when that fails.
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
  }
  void TearDown() override {
    // Injected file errors are global, so clearing them here keeps one test's failure mode out of
    // the next.
    datei_fehler_einspielen(datei_fehler::keiner);
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::string wurzel;
};

// A settings file whose every line is valid and differs from the defaults.
std::vector<std::string> volle_zeilen() {
  return {"Berta", "Carl", "Dora", "Emil", "8",   "EIN", "AUS", "EIN", "AUS", "EIN",
          "AUS",   "EIN", "AUS", "EIN", "EIN", "9",   "7*7", "EIN", "25"};
}

// The break follows every line, the last included; "\n" gives LF-only text.
std::string zusammen(const std::vector<std::string>& zeilen, const char* umbruch = "\r\n") {
  std::string text;
  for (const std::string& z : zeilen) text += z + umbruch;
  return text;
}

TTrainervorgaben aus_text(const std::string& text, bool* erfolg = nullptr) {
  std::istringstream ein(text);
  // Starting from vorgaben_start shows that a read resets each field, since the empty-file case
  // ends equal to a default-constructed value.
  TTrainervorgaben v = kfx::vorgaben_start();
  const bool ok = kfx::vorgaben_lesen(ein, v);
  if (erfolg) *erfolg = ok;
  return v;
}

// ---------------------------------------------------------------------------------------
// The settings file

TEST(VorgabenKfx, StartValuesAndDefaults) {
  // vorgaben_start differs from the defaults in the first player's name; a default-constructed
  // value has sportplatz 2, difficulty 5, 10 rounds, empty names and every toggle off.
  const TTrainervorgaben start = kfx::vorgaben_start();
  EXPECT_EQ(start.spielernamen[0], kfx::standard_vorname);
  EXPECT_EQ(start.spielernamen[1], "");
  EXPECT_FALSE(start.training);
  EXPECT_EQ(start.runden, 10);
  EXPECT_EQ(start.rechner_term, "(1/4)\xB2");

  const TTrainervorgaben standard;
  EXPECT_EQ(standard.sportplatz, 2);
  EXPECT_EQ(standard.schwierigkeit, 5);
  EXPECT_EQ(standard.runden, 10);
  EXPECT_EQ(standard.spielernamen[0], "");
  for (bool s : standard.schalter) EXPECT_FALSE(s);

  const kfx::kfx_einheit einheit;
  EXPECT_EQ(einheit.rechner_speicher, "0,0");
  // The unit begins with vorgaben_start, not with the defaults.
  EXPECT_EQ(einheit.vorgaben, start);
  EXPECT_EQ(kfx::lobtexte[3].zeile_2, std::string("       Rechenk\xFCnstler."));
  EXPECT_EQ(kfx::tadeltexte[4], std::string("Dein Ergebnis stimmt leider nicht."));
  // Each praise line must fit in 40 bytes.
  for (const auto& paar : kfx::lobtexte) {
    EXPECT_LE(std::string(paar.zeile_1).size(), 40u);
    EXPECT_LE(std::string(paar.zeile_2).size(), 40u);
  }
}

TEST(VorgabenKfx, FullFileReadsEveryLine) {
  bool ok = false;
  const TTrainervorgaben v = aus_text(zusammen(volle_zeilen()), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v.spielernamen, (std::array<std::string, 4>{"Berta", "Carl", "Dora", "Emil"}));
  EXPECT_EQ(v.sportplatz, 8);
  EXPECT_TRUE(v.training);
  EXPECT_EQ(v.schwierigkeit, 9);
  EXPECT_EQ(v.rechner_term, "7*7");
  EXPECT_EQ(v.runden, 25);
  // Lines 6-14 alternate from EIN, line 18 is EIN.
  const std::array<bool, 10> schalter = {true, false, true,  false, true,
                                         false, true, false, true,  true};
  EXPECT_EQ(v.schalter, schalter);
}

TEST(VorgabenKfx, TogglesFollowTheSettingsOrder) {
  // Line 6 + i holds toggle i for i < 9, line 18 toggle 9; the toggle order maps them to
  // kinds: line 12 is flaechen, line 13 kuerzen, line 18 lingleich.
  const std::pair<int, int> zeile_und_art[] = {
      {6, trainer::sportart::plus},     {11, trainer::sportart::einheit},
      {12, trainer::sportart::flaechen}, {13, trainer::sportart::kuerzen},
      {14, trainer::sportart::klammer},  {18, trainer::sportart::lingleich},
  };
  for (auto [zeile, art] : zeile_und_art) {
    SCOPED_TRACE(zeile);
    std::vector<std::string> zeilen(19, "AUS");
    zeilen[zeile - 1] = "EIN";
    const TTrainervorgaben v = aus_text(zusammen(zeilen));
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(v.schalter[i], trainer::schalter_zu_sportart(i) == art) << i;
    EXPECT_FALSE(v.training);
  }
}

TEST(VorgabenKfx, LineTable) {
  struct fall {
    int zeile;
    std::string text;
    bool (*erwartet)(const TTrainervorgaben&);
    const char* warum;
  };
  const std::string lang_term = std::string(150, 'x');
  // Cases traced: sportplatz must be a whole number in 1..8, else 2, with a leading blank and a
  // trailing point accepted but a trailing blank or ".5" refused. Rounds read at most two
  // characters, so "100" gives 10 and "150" gives 15, and values below 5 give 10. Difficulty must
  // be in 1..10, else 5. A toggle needs "EIN" as its first three bytes. A 150-byte term is kept
  // whole, and names are cut to 20 bytes.
  const fall faelle[] = {
      {5, "9", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, "out of range"},
      {5, "x", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, "not a number"},
      {5, "8", [](const TTrainervorgaben& v) { return v.sportplatz == 8; }, ""},
      {5, "0", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, ""},
      {5, "-1", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, ""},
      {5, " 3", [](const TTrainervorgaben& v) { return v.sportplatz == 3; }, "leading blank allowed"},
      {5, "3 ", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, "trailing blank is no number"},
      {5, "3.", [](const TTrainervorgaben& v) { return v.sportplatz == 3; }, "a whole value"},
      {5, ".5", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, "not whole"},
      {5, "", [](const TTrainervorgaben& v) { return v.sportplatz == 2; }, ""},
      {19, "4", [](const TTrainervorgaben& v) { return v.runden == 10; }, "below 5"},
      {19, "100", [](const TTrainervorgaben& v) { return v.runden == 10; }, "only \"10\" is read"},
      {19, "99", [](const TTrainervorgaben& v) { return v.runden == 99; }, ""},
      {19, "150", [](const TTrainervorgaben& v) { return v.runden == 15; }, "only \"15\" is read"},
      {16, "10", [](const TTrainervorgaben& v) { return v.schwierigkeit == 10; }, ""},
      {16, "11", [](const TTrainervorgaben& v) { return v.schwierigkeit == 5; }, ""},
      {16, "1x", [](const TTrainervorgaben& v) { return v.schwierigkeit == 5; }, ""},
      {6, "EINS", [](const TTrainervorgaben& v) { return v.schalter[0]; }, "only the first three count"},
      {6, "ein", [](const TTrainervorgaben& v) { return !v.schalter[0]; }, "case matters"},
      {6, " EIN", [](const TTrainervorgaben& v) { return !v.schalter[0]; }, ""},
      {15, "EI", [](const TTrainervorgaben& v) { return !v.training; }, ""},
      {17, "", [](const TTrainervorgaben& v) { return v.rechner_term == "(1/4)\xB2"; }, "empty gives the default"},
      {17, " ", [](const TTrainervorgaben& v) { return v.rechner_term == " "; }, "a blank is not empty"},
      {17, lang_term, [](const TTrainervorgaben& v) { return v.rechner_term == std::string(150, 'x'); }, "kept whole"},
      {1, std::string(30, 'n'), [](const TTrainervorgaben& v) { return v.spielernamen[0] == std::string(20, 'n'); },
       ""},
      {4, "Zo\xEB", [](const TTrainervorgaben& v) { return v.spielernamen[3] == "Zo\xEB"; }, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "line " << f.zeile << " \"" << f.text.substr(0, 12)
                                    << "\" " << f.warum);
    std::vector<std::string> zeilen = volle_zeilen();
    // Base values that differ from the defaults the cases expect.
    zeilen[4] = "5";
    zeilen[18] = "30";
    zeilen[15] = "3";
    zeilen[f.zeile - 1] = f.text;
    bool ok = false;
    const TTrainervorgaben v = aus_text(zusammen(zeilen), &ok);
    // A bad line falls back to its own default; the read still succeeds.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.erwartet(v));
  }
}

TEST(VorgabenKfx, ShortOddAndHugeInputsReadWithDefaults) {
  struct fall {
    const char* name;
    std::string text;
    bool (*erwartet)(const TTrainervorgaben&);
  };
  const std::string riesig(5 * 1024 * 1024, 'A');
  const std::vector<std::string> voll = volle_zeilen();
  const std::vector<std::string> ohne_erste(voll.begin() + 1, voll.end());
  const fall faelle[] = {
      {"empty file", "", [](const TTrainervorgaben& v) { return v == TTrainervorgaben{}; }},
      {"two lines", "Max\r\nMoritz\r\n",
       [](const TTrainervorgaben& v) {
         TTrainervorgaben e;
         e.spielernamen[0] = "Max";
         e.spielernamen[1] = "Moritz";
         return v == e;
       }},
      {"LF only, no final break", zusammen(volle_zeilen(), "\n").substr(0, 80),
       [](const TTrainervorgaben& v) { return v.sportplatz == 8 && v.spielernamen[3] == "Emil"; }},
      {"binary", std::string("\0\xFF\x01\r\r\n\x80\0EIN", 11),
       [](const TTrainervorgaben& v) { return v.sportplatz == 2 && v.runden == 10; }},
      {"a line of megabytes, then the rest",
       riesig + "\r\n" + zusammen(ohne_erste),
       [](const TTrainervorgaben& v) {
         return v.spielernamen[0] == std::string(20, 'A') && v.sportplatz == 8 &&
                v.runden == 25;
       }},
      {"megabyte term line", zusammen({"", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                       "", ""}) + riesig + "\r\nEIN\r\n12\r\n",
       [](const TTrainervorgaben& v) {
         return v.rechner_term == std::string(200, 'A') && v.schalter[9] && v.runden == 12;
       }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bool ok = false;
    const TTrainervorgaben v = aus_text(f.text, &ok);
    EXPECT_TRUE(ok);  // a short or odd file is still a read
    EXPECT_TRUE(f.erwartet(v));
  }
}

TEST_F(MitOrdner, MissingOrUnreadableFileGivesDefaultsAndFalse) {
  for (const std::string& pfad : {wurzel + "/fehlt.ini", wurzel}) {  // a folder opens, not reads
    SCOPED_TRACE(pfad);
    TTrainervorgaben v = aus_text(zusammen(volle_zeilen()));
    // Both the missing file and the folder must return false.
    EXPECT_FALSE(kfx::vorgaben_lesen(pfad, v));
    // A failed read still resets the value to the defaults, though it held a full file's values
    // before.
    EXPECT_EQ(v, TTrainervorgaben{});
  }
}

TEST_F(MitOrdner, RoundTripIsByteIdentical) {
  TTrainervorgaben v = kfx::vorgaben_start();
  v.spielernamen = {"J\xFCrgen", "", "G\xF6khan", "Z\xEB"};
  v.rechner_term = "x\xB2 + \xBD";
  v.sportplatz = 7;
  v.schwierigkeit = 10;
  v.runden = 99;
  v.training = true;
  v.schalter[2] = v.schalter[9] = true;

  const std::string pfad = wurzel + "/kfx.ini";
  ASSERT_TRUE(kfx::vorgaben_schreiben(pfad, v));
  const std::string erst = lesen(pfad);
  EXPECT_EQ(erst,
            "J\xFCrgen\r\n\r\nG\xF6khan\r\nZ\xEB\r\n7\r\nAUS\r\nAUS\r\nEIN\r\nAUS\r\nAUS\r\n"
            "AUS\r\nAUS\r\nAUS\r\nAUS\r\nEIN\r\n10\r\nx\xB2 + \xBD\r\nEIN\r\n99\r\n");

  TTrainervorgaben gelesen;
  ASSERT_TRUE(kfx::vorgaben_lesen(pfad, gelesen));
  EXPECT_EQ(gelesen, v);
  // Rewriting what was read must give the same bytes.
  ASSERT_TRUE(kfx::vorgaben_schreiben(pfad, gelesen));
  EXPECT_EQ(lesen(pfad), erst);
}

TEST_F(MitOrdner, LineBreaksInAValueCannotShiftLaterLines) {
  TTrainervorgaben v;
  v.spielernamen[0] = "Max\r\n8";
  v.rechner_term = "1+\n2";
  v.runden = 33;
  const std::string pfad = wurzel + "/kfx.ini";
  ASSERT_TRUE(kfx::vorgaben_schreiben(pfad, v));
  TTrainervorgaben gelesen;
  ASSERT_TRUE(kfx::vorgaben_lesen(pfad, gelesen));
  EXPECT_EQ(gelesen.spielernamen[0], "Max8");
  EXPECT_EQ(gelesen.spielernamen[1], "");
  EXPECT_EQ(gelesen.rechner_term, "1+2");
  EXPECT_EQ(gelesen.runden, 33);
}

TEST_F(MitOrdner, FailedWriteKeepsTheOldFile) {
  const std::string pfad = wurzel + "/kfx.ini";
  schreiben(pfad, "alt\r\n");
  // Each injected stage (writing, closing, renaming) makes the save return false while the old
  // bytes stay.
  for (datei_fehler f : {datei_fehler::schreiben, datei_fehler::schliessen,
                         datei_fehler::umbenennen}) {
    datei_fehler_einspielen(f);
    EXPECT_FALSE(kfx::vorgaben_schreiben(pfad, TTrainervorgaben{}));
    EXPECT_EQ(lesen(pfad), "alt\r\n");
  }
  // A parent folder that does not exist is not created, and the save fails.
  EXPECT_FALSE(kfx::vorgaben_schreiben(wurzel + "/fehlt/kfx.ini", TTrainervorgaben{}));
}

TEST(VorgabenKfx, DifficultySetsTickAndPenalty) {
  struct fall {
    int s, gespeichert, takt, strafzeit;
  };
  // Difficulty is clamped to 1..10 and picks tick and penalty: 5 gives 165 and 140, 0 is stored as
  // 1 with 273 and 60, and 11 as 10 with 30 and 240. A higher level shortens the tick and
  // lengthens the penalty.
  const fall faelle[] = {
      {1, 1, 273, 60},   {5, 5, 165, 140}, {8, 8, 84, 200}, {10, 10, 30, 240},
      {0, 1, 273, 60},   // outside the track bar's range: the nearest end
      {11, 10, 30, 240},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.s);
    kfx::kfx_einheit e;
    EXPECT_EQ(e.tempo, (trainer::lauf_tempo{100, 1500}));  // until the first take-over
    kfx::schwierigkeit_uebernehmen(e, f.s);
    EXPECT_EQ(e.vorgaben.schwierigkeit, f.gespeichert);
    EXPECT_EQ(e.tempo, (trainer::lauf_tempo{f.takt, f.strafzeit}));
  }
}

// ---------------------------------------------------------------------------------------
// The folder order, on folders of the test's own

class Ordnerfolge : public MitOrdner {
 protected:
  void SetUp() override {
    // The base SetUp runs first so the temporary root exists before the roots point into it.
    MitOrdner::SetUp();
    dokumente = wurzel + "/Dokumente";
    cache = wurzel + "/cache";
    // Documents and cache roots go under the temporary root, and the data folder lies under the
    // documents root.
    ordner_wurzeln_setzen(dokumente, cache);
    daten = dokumente + "/Zanvo";
    // The data folder's fallback copies: its subfolders of temp-d and temp-c.
    temp_d = ausweichordner_pfad(laufwerk_d, datenordner_herkunft);
    temp_c = ausweichordner_pfad(laufwerk_c, datenordner_herkunft);
    klang::senke_setzen(&ton);
  }
  void TearDown() override {
    // Undone in reverse: the sound sink, then the roots, then the base clears injected errors and
    // removes the tree.
    klang::senke_setzen(nullptr);
    ordner_wurzeln_setzen("", "");
    MitOrdner::TearDown();
  }
  int pieptoene() const { return static_cast<int>(ton.protokoll.size()); }
  // The fallback subfolders of `ini` (or of the data folder), with their notes.
  static void ausweich_anlegen(const std::string& ini = "") {
    for (const datenordner_kandidat& k : schreibordner(ini)) {
      // Only candidates with a nonzero drive code are created.
      if (k.laufwerk_code != 0) {
        ASSERT_TRUE(ausweichordner_anlegen(k));
      }
    }
  }
  static std::string mit_name(const std::string& name) {
    std::vector<std::string> z = volle_zeilen();
    // The first line is replaced so each copy can be told apart by the name read.
    z[0] = name;
    return zusammen(z);
  }

  klang::aufnahme ton;
  std::string dokumente, cache, daten, temp_d, temp_c;
};

TEST_F(Ordnerfolge, OrderOfTheFolders) {
  ausweich_anlegen();
  // With the fallback folders in place, reading tries four places in this order; writing leaves
  // out the program folder.
  const auto lesen_folge = trainer::ordnerfolge("", trainer::ordner_zweck::lesen);
  ASSERT_EQ(lesen_folge.size(), 4u);
  EXPECT_EQ(lesen_folge[0].pfad, daten);
  EXPECT_EQ(lesen_folge[1].pfad, programm_ordner());
  EXPECT_EQ(lesen_folge[2].pfad, temp_d);
  EXPECT_EQ(lesen_folge[3].pfad, temp_c);

  // The program folder is read only: never written.
  const auto schreib_folge = trainer::ordnerfolge("", trainer::ordner_zweck::schreiben);
  ASSERT_EQ(schreib_folge.size(), 3u);
  EXPECT_EQ(schreib_folge[0].pfad, daten);
  EXPECT_EQ(schreib_folge[1].pfad, temp_d);
  EXPECT_EQ(schreib_folge[2].pfad, temp_c);

  // A "/INI" folder is read alone with its own fallback copies, never the data folder's;
  // a write that fails there falls back to them.
  EXPECT_EQ(trainer::ordnerfolge(wurzel + "/ini", trainer::ordner_zweck::lesen),
            (std::vector<datenordner_kandidat>{{wurzel + "/ini"}}));
  const auto ini_schreiben = trainer::ordnerfolge(wurzel + "/ini", trainer::ordner_zweck::schreiben);
  ASSERT_EQ(ini_schreiben.size(), 3u);
  EXPECT_EQ(ini_schreiben[0].pfad, wurzel + "/ini");
  // The /INI run's own fallback folder sits under the cache root and differs from the data
  // folder's temp_d, so the two runs never share a copy.
  EXPECT_EQ(fs::path(ini_schreiben[1].pfad).parent_path(), cache + "/Zanvo/temp-d");
  EXPECT_NE(ini_schreiben[1].pfad, temp_d);
}

TEST_F(Ordnerfolge, FirstFileThatReadsWins) {
  ausweich_anlegen();
  // Both fallback copies hold valid files; temp_d comes first in the read order, so its name is
  // read.
  schreiben(temp_c + "/kfx.ini", mit_name("Cora"));
  schreiben(temp_d + "/kfx.ini", mit_name("Dirk"));
  fs::create_directories(daten + "/kfx.ini");  // there, but a folder: does not read

  TTrainervorgaben v;
  EXPECT_TRUE(kfx::vorgaben_laden("", v));
  EXPECT_EQ(v.spielernamen[0], "Dirk");

  fs::remove(daten + "/kfx.ini");
  schreiben(daten + "/kfx.ini", "Dana\r\n");  // short, yet a read
  // Once the data folder holds a readable file, it wins over both fallback copies.
  EXPECT_TRUE(kfx::vorgaben_laden("", v));
  EXPECT_EQ(v.spielernamen[0], "Dana");
  EXPECT_EQ(v.sportplatz, 2);  // nothing kept from the earlier read
  // Finding a file, in any place, gives no beep.
  EXPECT_EQ(pieptoene(), 0);
}

// Both trainers: a save that had to fall back is read at the next start, not the older
// copy in the data folder; the user is told once where the file went.
TEST_F(Ordnerfolge, FallbackSaveIsReadAtTheNextStart) {
  struct programm {
    const char* datei;
    std::function<bool(const std::string&)> sichern;   // name of the first player
    std::function<std::string()> laden;                 // name read, "" when none
  };
  const std::vector<programm> programme = {
      {"kfx.ini",
       [](const std::string& name) {
         TTrainervorgaben v = kfx::vorgaben_start();
         v.spielernamen[0] = name;
         return kfx::vorgaben_sichern("", v);
       },
       [] {
         TTrainervorgaben v;
         return kfx::vorgaben_laden("", v) ? v.spielernamen[0] : std::string();
       }},
      {"kfxminis.ini",
       [](const std::string& name) {
         kfxminis::TTrainervorgaben v = kfxminis::vorgaben_start();
         v.spielernamen[0] = name;
         return kfxminis::vorgaben_sichern("", v);
       },
       [] {
         kfxminis::TTrainervorgaben v;
         return kfxminis::vorgaben_laden("", v) ? v.spielernamen[0] : std::string();
       }},
  };
  std::vector<speicher_meldung_text> meldungen;
  // The notice target and its state are global, so the test installs its own target and clears the
  // state first, and resets both at the end.
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();
  for (const programm& p : programme) {
    SCOPED_TRACE(p.datei);
    ASSERT_TRUE(p.sichern("Alt"));
    // Back-dated two hours so the fallback copy written next is clearly the newer file.
    fs::last_write_time(daten + "/" + p.datei,
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    datei_fehler_einspielen(datei_fehler::umbenennen, 1, daten);  // the data folder refuses
    // The data folder's rename fails, so the save lands in temp_d and still returns true.
    EXPECT_TRUE(p.sichern("Neu"));
    EXPECT_TRUE(fs::exists(temp_d + "/" + p.datei));
    // The next load gives the fallback's newer text, though the data folder, earlier in the read
    // order, still holds the older copy.
    EXPECT_EQ(p.laden(), "Neu");
  }
  // Told once in the session, naming the folder.
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, temp_d);
  EXPECT_EQ(pieptoene(), 0);
  // Removing the target and resetting the notice state keeps later tests from seeing this
  // session's notice.
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// Both trainers: a run with "/INI=" naming a folder that does not exist saves to the
// fallback folders; a normal run then reads its own data folder's settings, and the
// "/INI" run its own again.
TEST_F(Ordnerfolge, AnIniRunNeverLendsItsSettingsToTheDataFolder) {
  struct programm {
    const char* datei;
    std::function<bool(const std::string&, const std::string&)> sichern;  // folder, name
    std::function<std::string(const std::string&)> laden;                 // folder
  };
  const std::vector<programm> programme = {
      {"kfx.ini",
       [](const std::string& ini, const std::string& name) {
         TTrainervorgaben v = kfx::vorgaben_start();
         v.spielernamen[0] = name;
         return kfx::vorgaben_sichern(ini, v);
       },
       [](const std::string& ini) {
         TTrainervorgaben v;
         kfx::vorgaben_laden(ini, v);
         return v.spielernamen[0];
       }},
      {"kfxminis.ini",
       [](const std::string& ini, const std::string& name) {
         kfxminis::TTrainervorgaben v = kfxminis::vorgaben_start();
         v.spielernamen[0] = name;
         return kfxminis::vorgaben_sichern(ini, v);
       },
       [](const std::string& ini) {
         kfxminis::TTrainervorgaben v;
         kfxminis::vorgaben_laden(ini, v);
         return v.spielernamen[0];
       }},
  };
  const std::string fehlt = wurzel + "/fehlt";
  for (const programm& p : programme) {
    SCOPED_TRACE(p.datei);
    // The normal save comes first; it is back-dated one hour and its bytes are kept for the last
    // check.
    ASSERT_TRUE(p.sichern("", "Echt"));
    fs::last_write_time(daten + "/" + p.datei,
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string vorher = lesen(daten + "/" + p.datei);
    // An /INI folder that does not exist still takes a save in that run's fallback copy, and the
    // folder itself is not created.
    ASSERT_TRUE(p.sichern(fehlt, "IniLauf"));
    EXPECT_FALSE(fs::exists(fehlt));
    // The normal run keeps reading its data folder, because the /INI run's fallback copy lies
    // outside its read order.
    EXPECT_EQ(p.laden(""), "Echt");
    EXPECT_EQ(p.laden(fehlt), "IniLauf");
    ASSERT_TRUE(p.sichern("", p.laden("")));
    // Saving the normal run's own settings again leaves the data folder's bytes unchanged.
    EXPECT_EQ(lesen(daten + "/" + p.datei), vorher);
  }
  // Fallback saves may have set the notice state, so it is reset for later tests.
  speicher_meldungen_zuruecksetzen();
}

TEST_F(Ordnerfolge, NoFileBeepsOnceAndLeavesTheDefaults) {
  TTrainervorgaben v = kfx::vorgaben_start();
  // 50 rounds let the check show that the failed load resets the value rather than leaving it.
  v.runden = 50;
  EXPECT_FALSE(kfx::vorgaben_laden("", v));
  EXPECT_EQ(v, TTrainervorgaben{});
  // Exactly one entry is recorded, a beep.
  EXPECT_EQ(ton.protokoll, (std::vector<klang::aufnahme::eintrag>{{klang::aufnahme::art::piep, {}, 0}}));
}

TEST_F(Ordnerfolge, IniFolderIsTheOnlyPlaceRead) {
  const std::string ini = wurzel + "/ini";
  fs::create_directories(ini);
  fs::create_directories(daten);
  schreiben(daten + "/kfx.ini", mit_name("Dana"));

  TTrainervorgaben v;
  // With /INI only that folder is read: the data folder's valid file is ignored, and the load
  // fails with a beep.
  EXPECT_FALSE(kfx::vorgaben_laden(ini, v));
  EXPECT_EQ(v.spielernamen[0], "");
  EXPECT_EQ(pieptoene(), 1);  // this trainer beeps also with /INI

  // The children's edition keeps quiet with /INI, not without it.
  std::vector<std::string> versucht;
  // Both callbacks record each path tried and report failure, so the result shows which places
  // were tried.
  const auto merken = [&](const std::string& p) {
    versucht.push_back(p);
    return false;
  };
  const auto ergebnis = trainer::ordnerfolge_lesen(ini, "kfxminis.ini", merken, merken, false);
  EXPECT_FALSE(ergebnis.erfolg);
  EXPECT_EQ(ergebnis.ordner, ini);
  // Only the /INI file is tried, and no beep follows.
  EXPECT_EQ(versucht, std::vector<std::string>{ini + "/kfxminis.ini"});
  EXPECT_EQ(pieptoene(), 1);
  trainer::ordnerfolge_lesen("", "kfxminis.ini", merken, merken, false);
  // Without /INI the same failure beeps once more.
  EXPECT_EQ(pieptoene(), 2);
  EXPECT_EQ(versucht.size(), 3u);  // the data folder and the program folder

  schreiben(ini + "/kfx.ini", mit_name("Ines"));
  // A file in the /INI folder is read normally.
  EXPECT_TRUE(kfx::vorgaben_laden(ini, v));
  EXPECT_EQ(v.spielernamen[0], "Ines");
}

TEST_F(Ordnerfolge, WriteFallsThroughToTheFirstWritableFolder) {
  // The documents root is a file: neither it nor a data folder under it takes a file.
  schreiben(dokumente, "kein Ordner");
  TTrainervorgaben v;
  v.spielernamen[0] = "Tina";
  // The save still succeeds without a beep by falling through to a fallback place.
  EXPECT_TRUE(kfx::vorgaben_sichern("", v));
  EXPECT_EQ(pieptoene(), 0);
  // The fallback place was made for the write, privately; it stands in for the folder
  // the program took as its data folder, the documents root.
  const std::vector<datenordner_kandidat> ordner = schreibordner("");
  EXPECT_EQ(ordner[0].pfad, dokumente);
  // owner_all gives read, write and search to the owner and nothing to others.
  EXPECT_EQ(fs::status(ordner[1].pfad).permissions(), fs::perms::owner_all);
  TTrainervorgaben gelesen;
  ASSERT_TRUE(kfx::vorgaben_lesen(ordner[1].pfad + "/kfx.ini", gelesen));
  EXPECT_EQ(gelesen.spielernamen[0], "Tina");
  // The third candidate is never made, since the second took the file.
  EXPECT_FALSE(fs::exists(ordner[2].pfad));
  EXPECT_FALSE(fs::exists(programm_ordner() + "/kfx.ini"));

  // The ordinary case: the data folder.
  ordner_wurzeln_setzen(wurzel + "/Dokumente2", cache);
  v.spielernamen[0] = "Tom";
  // The new roots have no data folder yet; the save creates it under Dokumente2.
  EXPECT_TRUE(kfx::vorgaben_sichern("", v));
  EXPECT_TRUE(fs::exists(wurzel + "/Dokumente2/Zanvo/kfx.ini"));
}

TEST_F(Ordnerfolge, NothingWritableBeepsAndKeepsEveryOldFile) {
  fs::create_directories(daten);
  ausweich_anlegen();
  const std::vector<std::string> dateien = {daten + "/kfx.ini", temp_d + "/kfx.ini",
                                            temp_c + "/kfx.ini"};
  // Each copy holds text naming its own path, so any overwrite would show.
  for (const std::string& d : dateien) schreiben(d, "alt " + d);

  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  // With renames failing everywhere, the save returns false, beeps once, and each of the three
  // copies keeps its text.
  EXPECT_FALSE(kfx::vorgaben_sichern("", TTrainervorgaben{}));
  EXPECT_EQ(pieptoene(), 1);
  for (const std::string& d : dateien) EXPECT_EQ(lesen(d), "alt " + d);

  // With /INI that folder first, then the fallback folders.
  const std::string ini = wurzel + "/ini";
  fs::create_directories(ini);
  datei_fehler_einspielen(datei_fehler::keiner);
  std::vector<std::string> versucht;
  // The first callback records each path and fails, and the second returns true for any path. The
  // tries go to the /INI file first, then to its two fallback places in schreibordner order, and
  // one more beep follows.
  trainer::ordnerfolge_schreiben(
      ini, "kfx.ini",
      [&](const std::string& p) {
        versucht.push_back(p);
        return false;
      },
      [](const std::string&) { return true; });
  EXPECT_EQ(versucht, (std::vector<std::string>{ini + "/kfx.ini",
                                                 schreibordner(ini)[1].pfad + "/kfx.ini",
                                                 schreibordner(ini)[2].pfad + "/kfx.ini"}));
  EXPECT_EQ(pieptoene(), 2);
  // With errors cleared, a real save into the /INI folder writes exactly vorgaben_text.
  EXPECT_TRUE(kfx::vorgaben_sichern(ini, TTrainervorgaben{}));
  EXPECT_EQ(lesen(ini + "/kfx.ini"), kfx::vorgaben_text(TTrainervorgaben{}));
}

}  // namespace

namespace {

// A settings file with lines that could not be taken (junk, a block of zeros, a line cut
// short) gives the good lines; written unchanged it is not written at all, and before the
// first write of a change it is kept aside as it was, with the notice. Settings of a run
// that changed nothing, without any file, leave none either.
TEST_F(Ordnerfolge, DamagedSettingsAreKeptAsideBeforeTheyAreWrittenOver) {
  std::vector<std::string> basis = volle_zeilen();
  struct fall {
    const char* was;
    std::string bytes;
  };
  std::vector<std::string> unsinn = basis;
  unsinn[5] = "\x8f\x03zq\xfe";
  std::vector<std::string> null = basis;
  null[1] = std::string(30, '\0');
  const std::string ganz = zusammen(basis);
  const fall faelle[] = {
      {"Unsinn", zusammen(unsinn)},
      {"Nullblock", zusammen(null)},
      {"abgeschnitten", ganz.substr(0, ganz.find("7*7") + 2)},
  };
  std::vector<speicher_meldung_text> meldungen;
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Forgetting earlier aside copies and resetting the notice state lets each case start as a
    // fresh session.
    unlesbare_kopien_vergessen();
    speicher_meldungen_zuruecksetzen();
    speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
    meldungen.clear();
    // A fresh data folder also removes the previous case's aside copy, so the count below can be
    // exactly one.
    fs::remove_all(daten);
    fs::create_directories(daten);
    schreiben(daten + "/kfx.ini", f.bytes);

    TTrainervorgaben v;
    // The damaged file still loads and gives its good lines.
    ASSERT_TRUE(kfx::vorgaben_laden("", v));
    EXPECT_EQ(v.spielernamen[0], "Berta");
    EXPECT_EQ(v.sportplatz, 8);
    ASSERT_TRUE(kfx::vorgaben_sichern("", v));
    // Saving unchanged settings writes nothing: the damaged bytes stay and no notice comes.
    EXPECT_EQ(lesen(daten + "/kfx.ini"), f.bytes);
    EXPECT_TRUE(meldungen.empty());

    v.spielernamen[3] = "Neu";
    // The first save of a change keeps the old bytes aside under a name beginning
    // "kfx.ini.unlesbar-", gives one notice and writes the new text.
    ASSERT_TRUE(kfx::vorgaben_sichern("", v));
    std::vector<fs::path> beiseite;
    for (const auto& e : fs::directory_iterator(daten))
      if (e.path().filename().string().rfind("kfx.ini.unlesbar-", 0) == 0)
        beiseite.push_back(e.path());
    ASSERT_EQ(beiseite.size(), 1u);
    EXPECT_EQ(lesen(beiseite[0].string()), f.bytes);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].zeile_1, "kfx.ini war nicht lesbar und liegt jetzt hier:");
    EXPECT_EQ(lesen(daten + "/kfx.ini"), kfx::vorgaben_text(v));
  }
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();

  // No file and no change: nothing is written, in either edition.
  fs::remove_all(daten);
  TTrainervorgaben v;
  // With no file anywhere, the load fails.
  EXPECT_FALSE(kfx::vorgaben_laden("", v));
  v = kfx::vorgaben_start();
  // Saving start values that were never changed reports success but writes no file; the children's
  // edition does the same with the value its failed load left.
  EXPECT_TRUE(kfx::vorgaben_sichern("", v));
  kfxminis::TTrainervorgaben m;
  EXPECT_FALSE(kfxminis::vorgaben_laden("", m));
  EXPECT_TRUE(kfxminis::vorgaben_sichern("", m));
  EXPECT_FALSE(fs::exists(daten + "/kfx.ini"));
  EXPECT_FALSE(fs::exists(daten + "/kfxminis.ini"));
}

}  // namespace
