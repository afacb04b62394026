/*
 * Checks the children's edition of the settings. A sixteen-line text is read into TTrainervorgaben
 * with one rule per line and written back byte for byte with CRLF breaks. Settings are loaded and
 * saved through the data folder, with a beep when no file is found or nothing can be written, and
 * the best-list line format is checked too. MinisOrdner gives each test a private temporary tree,
 * points the documents and cache roots into it and records sounds; TearDown undoes all of that so
 * no global state reaches the next test. Most cases start from a full valid file and replace one
 * line.
 */
#include "trainer/kern/vorgaben_minis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"
#include "trainer/kern/bestenliste.h"

namespace fs = std::filesystem;

namespace {

using kfxminis::TTrainervorgaben;

// Reads the whole file in binary mode so CRLF pairs and high bytes compare exactly; a file that
// cannot be opened yields an empty string.
std::string datei_lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Binary mode keeps the bytes untranslated; the temporary stream is flushed and closed at the end
// of the statement, before the caller reads the file again.
void datei_schreiben(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Puts the break after every line, the last one included, so {"A", "B"} becomes "A\r\nB\r\n";
// passing "\n" gives the LF-only form.
std::string zusammen(const std::vector<std::string>& zeilen, const char* umbruch = "\r\n") {
  std::string text;
  for (const std::string& z : zeilen) text += z + umbruch;
  return text;
}

// Folders of the test's own: the documents folder (the default worksheet folder), the
// data folder under it and the cache folder of the fallback places. Sounds are recorded.
class MinisOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-minis-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer with a unique suffix and creates the folder; the
    // assertion ends SetUp when that fails.
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    fs::create_directories(dokumente);
    // Redirects the documents and cache roots so the default worksheet folder and the data folder
    // resolve under the temporary tree; the data folder itself is not created here, which leaves
    // each test to create it or not.
    ordner_wurzeln_setzen(dokumente, wurzel + "/cache");
    daten = dokumente + "/Zanvo";
    // From here on every sound goes to `ton`, and pieptoene counts its entries.
    klang::senke_setzen(&ton);
  }
  void TearDown() override {
    // Undoes SetUp's global settings and clears any injected file error; the tree is removed with
    // an error_code so a failing removal cannot throw out of TearDown.
    klang::senke_setzen(nullptr);
    datei_fehler_einspielen(datei_fehler::keiner);
    ordner_wurzeln_setzen("", "");
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  int pieptoene() const { return static_cast<int>(ton.protokoll.size()); }

  // A file whose every line is valid and differs from the defaults.
  std::vector<std::string> volle_zeilen() const {
    return {"BERTA", "CARL", "DORA", "EMIL", "7",  "EIN", "AUS",      "EIN",
            "AUS",   "EIN",  "7*7",  "25",   "EIN", "KLASSE 2B", "FRAU LEHMANN", wurzel};
  }
  TTrainervorgaben aus_text(const std::string& text, bool* erfolg = nullptr) const {
    std::istringstream ein(text);
    // Starting from vorgaben_start rather than the defaults lets the empty-file case show that
    // reading sets every field, not only those whose line is present.
    TTrainervorgaben v = kfxminis::vorgaben_start();
    const bool ok = kfxminis::vorgaben_lesen(ein, v);
    if (erfolg) *erfolg = ok;
    return v;
  }

  klang::aufnahme ton;
  std::string wurzel, dokumente, daten;
};

// ---------------------------------------------------------------------------------------
// Reading

TEST_F(MinisOrdner, FullFileReadsEveryLine) {
  bool ok = false;
  const TTrainervorgaben v = aus_text(zusammen(volle_zeilen()), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v.spielernamen, (std::array<std::string, 4>{"BERTA", "CARL", "DORA", "EMIL"}));
  EXPECT_EQ(v.sportplatz, 7);
  EXPECT_TRUE(v.plus);
  EXPECT_FALSE(v.minus);
  EXPECT_TRUE(v.mal);
  EXPECT_FALSE(v.div);
  EXPECT_TRUE(v.training);
  EXPECT_EQ(v.rechner_term, "7*7");
  EXPECT_EQ(v.runden, 25);
  EXPECT_TRUE(v.sprache);
  EXPECT_EQ(v.hinweis_1, "KLASSE 2B");
  EXPECT_EQ(v.hinweis_2, "FRAU LEHMANN");
  // Taken from the file only because the temporary root exists; the next test covers the values
  // that are refused.
  EXPECT_EQ(v.blatt_ordner, wurzel);
}

TEST_F(MinisOrdner, LineTable) {
  struct fall {
    int zeile;
    std::string text;
    bool (*erwartet)(const TTrainervorgaben&);
    const char* warum;
  };
  // Rules traced by the cases: sportplatz must be a number in 1..8, else 1; runden reads at most
  // two characters, so "150" gives 15 and the top is 99, while values below 5 give 10; a toggle is
  // on only when its first three bytes are exactly "EIN"; names are cut to 20 bytes, the first
  // hint to 40 and the term to 100; an empty term gives the default term.
  const fall faelle[] = {
      {5, "12", [](const TTrainervorgaben& v) { return v.sportplatz == 1; }, "outside 1..8"},
      {5, "7x", [](const TTrainervorgaben& v) { return v.sportplatz == 1; }, "not a number"},
      {5, "8", [](const TTrainervorgaben& v) { return v.sportplatz == 8; }, ""},
      {5, "0", [](const TTrainervorgaben& v) { return v.sportplatz == 1; }, ""},
      {5, "", [](const TTrainervorgaben& v) { return v.sportplatz == 1; }, ""},
      {12, "4", [](const TTrainervorgaben& v) { return v.runden == 10; }, "below 5"},
      {12, "150", [](const TTrainervorgaben& v) { return v.runden == 15; }, "only \"15\" is read"},
      {12, "99", [](const TTrainervorgaben& v) { return v.runden == 99; }, ""},
      {12, "5", [](const TTrainervorgaben& v) { return v.runden == 5; }, ""},
      {6, "EINS", [](const TTrainervorgaben& v) { return v.plus; }, "only the first three count"},
      {6, "ein", [](const TTrainervorgaben& v) { return !v.plus; }, "case matters"},
      {6, "JA", [](const TTrainervorgaben& v) { return !v.plus; }, ""},
      {9, "EIN", [](const TTrainervorgaben& v) { return v.div; }, ""},
      {13, "AUS", [](const TTrainervorgaben& v) { return !v.sprache; }, ""},
      {13, "", [](const TTrainervorgaben& v) { return !v.sprache; }, "speech is off by default in the file"},
      {11, "", [](const TTrainervorgaben& v) { return v.rechner_term == "(1/4)\xB2"; }, "empty gives the default"},
      {11, std::string(150, 'x'), [](const TTrainervorgaben& v) { return v.rechner_term == std::string(100, 'x'); }, ""},
      {1, std::string(30, 'N'), [](const TTrainervorgaben& v) { return v.spielernamen[0] == std::string(20, 'N'); }, ""},
      {4, "ZO\xCB", [](const TTrainervorgaben& v) { return v.spielernamen[3] == "ZO\xCB"; }, ""},
      {14, std::string(50, 'h'), [](const TTrainervorgaben& v) { return v.hinweis_1 == std::string(40, 'h'); }, ""},
      {15, "", [](const TTrainervorgaben& v) { return v.hinweis_2.empty(); }, ""},
  };
  for (const fall& f : faelle) {
    // The text is shortened to 12 characters so the long cases stay readable in a failure message.
    SCOPED_TRACE(testing::Message() << "line " << f.zeile << " \"" << f.text.substr(0, 12)
                                    << "\" " << f.warum);
    std::vector<std::string> zeilen = volle_zeilen();
    zeilen[4] = "3";    // base values that differ from the defaults the cases expect
    zeilen[11] = "30";
    zeilen[f.zeile - 1] = f.text;
    bool ok = false;
    const TTrainervorgaben v = aus_text(zusammen(zeilen), &ok);
    // A rejected line falls back to its own default; it never makes the whole read fail.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.erwartet(v));
  }
}

TEST_F(MinisOrdner, WorksheetFolderIsTakenOnlyWhenItExists) {
  const std::string nicht_da = wurzel + "/gibt-es-nicht";
  const std::string datei = wurzel + "/eine-datei";
  datei_schreiben(datei, "x");
  struct fall {
    std::string zeile;
    std::string erwartet;
    const char* warum;
  };
  const fall faelle[] = {
      {wurzel, wurzel, "an existing folder"},
      {"", dokumente, "empty: the documents folder"},
      {"c:\\temp", dokumente, "an old file's Windows folder"},
      {nicht_da, dokumente, "missing: the default, and nothing is created"},
      {datei, dokumente, "a file is no folder"},
      {".", dokumente, "a relative name would depend on the working directory"},
      {wurzel + std::string("\0/x", 3), dokumente, "a NUL byte would cut the path short"},
      {std::string(5000, '/'), dokumente, "a path far beyond what the system takes"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    std::vector<std::string> zeilen = volle_zeilen();
    zeilen[15] = f.zeile;
    bool ok = false;
    EXPECT_EQ(aus_text(zusammen(zeilen), &ok).blatt_ordner, f.erwartet);
    EXPECT_TRUE(ok);
  }
  // Refusing the missing folder must not have created it along the way.
  EXPECT_FALSE(fs::exists(nicht_da));
}

TEST_F(MinisOrdner, ShortOddAndHugeInputsReadWithDefaults) {
  // Five mebibytes in one line, to show an oversized line does not fail the read.
  const std::string riesig(5 * 1024 * 1024, 'A');
  struct fall {
    const char* name;
    std::string text;
    bool (*erwartet)(const TTrainervorgaben&, const std::string& dokumente);
  };
  const fall faelle[] = {
      {"empty file", "",
       [](const TTrainervorgaben& v, const std::string&) {
         return v == kfxminis::vorgaben_standard();
       }},
      {"LF only, cut after line 6", zusammen(volle_zeilen(), "\n").substr(0, 30),
       [](const TTrainervorgaben& v, const std::string&) {
         return v.sportplatz == 7 && v.plus && v.runden == 10 && !v.sprache;
       }},
      {"binary", std::string("\0\xFF\x01\r\r\n\x80\0EIN", 11),
       [](const TTrainervorgaben& v, const std::string& d) {
         return v.sportplatz == 1 && v.runden == 10 && v.blatt_ordner == d;
       }},
      {"a folder line of megabytes",
       zusammen({"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}) + riesig,
       [](const TTrainervorgaben& v, const std::string& d) { return v.blatt_ordner == d; }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bool ok = false;
    const TTrainervorgaben v = aus_text(f.text, &ok);
    EXPECT_TRUE(ok);  // a short or odd file is still a read
    EXPECT_TRUE(f.erwartet(v, dokumente));
  }
}

TEST_F(MinisOrdner, StartValuesAndDefaults) {
  const TTrainervorgaben standard = kfxminis::vorgaben_standard();
  EXPECT_EQ(standard.spielernamen, (std::array<std::string, 4>{}));
  EXPECT_EQ(standard.sportplatz, 1);
  EXPECT_FALSE(standard.plus || standard.minus || standard.mal || standard.div);
  EXPECT_FALSE(standard.training);
  EXPECT_FALSE(standard.sprache);
  EXPECT_EQ(standard.runden, 10);
  EXPECT_EQ(standard.rechner_term, "(1/4)\xB2");
  // With no file read, the worksheet folder defaults to the documents root set in SetUp.
  EXPECT_EQ(standard.blatt_ordner, dokumente);

  // The unit's start: speech on and a first name; the lock set until the settings
  // window clears it.
  const kfxminis::kfxminis_einheit einheit;
  EXPECT_TRUE(einheit.vorgaben.sprache);
  EXPECT_EQ(einheit.vorgaben.spielernamen[0], kfxminis::standard_vorname);
  EXPECT_FALSE(einheit.vorgaben.training);
  EXPECT_EQ(einheit.vorgaben.runden, 10);
  EXPECT_EQ(einheit.vorgaben.rechner_term, "(1/4)\xB2");
  EXPECT_EQ(einheit.rechner_speicher, "0,0");
  EXPECT_TRUE(einheit.sprachsperre);
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 0);
}

// No fixture, since the difficulty rules touch no folders. The stored difficulty and tempo are
// replaced by level 1 with tick 273 and penalty 60, the same pair the full edition gives for
// difficulty 1, and a default-constructed value already carries it.
TEST(VorgabenMinis, DifficultyIsAlwaysOne) {
  TTrainervorgaben v;
  v.schwierigkeit = 7;
  v.tempo = {100, 1500};
  kfxminis::schwierigkeit_uebernehmen(v);
  EXPECT_EQ(v.schwierigkeit, 1);
  EXPECT_EQ(v.tempo, (trainer::lauf_tempo{273, 60}));
  EXPECT_EQ(TTrainervorgaben{}.tempo, (trainer::lauf_tempo{273, 60}));
}

TEST(VorgabenMinis, KindToggles) {
  TTrainervorgaben v;
  // Each pass switches on one more kind, so after pass 3 kinds 1 to 3 report on and kind 4 off;
  // the checks below show kinds 1 to 4 are plus, minus, mal and div.
  for (int art = 1; art <= 4; ++art) {
    SCOPED_TRACE(art);
    kfxminis::sportart_setzen(v, art, true);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(kfxminis::sportart_an(v, k), k <= art);
  }
  kfxminis::sportart_setzen(v, 5, false);  // no such kind: nothing changes
  EXPECT_TRUE(v.plus && v.minus && v.mal && v.div);
  // Numbers 0 and 5 lie outside 1..4 and report off.
  EXPECT_FALSE(kfxminis::sportart_an(v, 0));
  EXPECT_FALSE(kfxminis::sportart_an(v, 5));
  // Kind 2 switches minus alone.
  kfxminis::sportart_setzen(v, 2, false);
  EXPECT_FALSE(v.minus);
}

// ---------------------------------------------------------------------------------------
// Writing and the folders

TEST_F(MinisOrdner, RoundTripIsByteIdentical) {
  // Starting from vorgaben_start means fields not set below keep start values, and those must
  // round-trip as well.
  TTrainervorgaben v = kfxminis::vorgaben_start();
  v.spielernamen = {"J\xDCRGEN", "", "G\xD6KHAN", "Z\xCB"};
  v.sportplatz = 6;
  v.minus = v.div = true;
  v.rechner_term = "x\xB2 + \xBD";
  v.runden = 99;
  v.hinweis_1 = "KLASSE 1A";
  v.blatt_ordner = wurzel;

  const std::string pfad = wurzel + "/kfxminis.ini";
  ASSERT_TRUE(kfxminis::vorgaben_schreiben(pfad, v));
  const std::string erst = datei_lesen(pfad);
  // One line per field in file order: four names, sportplatz, four toggles, training, term,
  // runden, speech, two hints and the folder. Empty values still take their own line, which keeps
  // every later field at its fixed position.
  EXPECT_EQ(erst, "J\xDCRGEN\r\n\r\nG\xD6KHAN\r\nZ\xCB\r\n6\r\nAUS\r\nEIN\r\nAUS\r\nEIN\r\n"
                  "AUS\r\nx\xB2 + \xBD\r\n99\r\nEIN\r\nKLASSE 1A\r\n\r\n" + wurzel + "\r\n");

  TTrainervorgaben gelesen;
  ASSERT_TRUE(kfxminis::vorgaben_lesen(pfad, gelesen));
  EXPECT_EQ(gelesen, v);
  // Writing what was read gives the same bytes, so reading and writing undo each other for this
  // value.
  ASSERT_TRUE(kfxminis::vorgaben_schreiben(pfad, gelesen));
  EXPECT_EQ(datei_lesen(pfad), erst);

  // A folder that is gone by the next start gives way to the documents folder.
  v.blatt_ordner = wurzel + "/weg";
  ASSERT_TRUE(kfxminis::vorgaben_schreiben(pfad, v));
  ASSERT_TRUE(kfxminis::vorgaben_lesen(pfad, gelesen));
  // The write accepts a folder that does not exist; only the read replaces it with the documents
  // folder.
  EXPECT_EQ(gelesen.blatt_ordner, dokumente);
}

TEST_F(MinisOrdner, LineBreaksInNamesAndLinesCannotShiftLaterLines) {
  TTrainervorgaben v = kfxminis::vorgaben_standard();
  v.spielernamen[0] = "MAX\r\n8";
  v.hinweis_1 = "A\nEIN";
  v.hinweis_2 = "B\r";
  v.runden = 33;
  const std::string pfad = wurzel + "/kfxminis.ini";
  ASSERT_TRUE(kfxminis::vorgaben_schreiben(pfad, v));
  TTrainervorgaben gelesen;
  ASSERT_TRUE(kfxminis::vorgaben_lesen(pfad, gelesen));
  EXPECT_EQ(gelesen.spielernamen[0], "MAX8");
  EXPECT_EQ(gelesen.spielernamen[1], "");
  EXPECT_EQ(gelesen.hinweis_1, "AEIN");
  EXPECT_EQ(gelesen.hinweis_2, "B");
  EXPECT_EQ(gelesen.runden, 33);
  EXPECT_EQ(gelesen.blatt_ordner, dokumente);
}

TEST_F(MinisOrdner, FirstStartWithoutAnyFileGivesDefaultsAndOneBeep) {
  TTrainervorgaben v = kfxminis::vorgaben_start();
  // With an empty /INI argument the default places are tried; finding none returns false, leaves
  // the defaults with the documents folder and beeps once.
  EXPECT_FALSE(kfxminis::vorgaben_laden("", v));
  EXPECT_EQ(v, kfxminis::vorgaben_standard());
  EXPECT_EQ(v.blatt_ordner, dokumente);
  EXPECT_EQ(pieptoene(), 1);

  // With /INI a missing file is no reason to beep.
  v = kfxminis::vorgaben_start();
  EXPECT_FALSE(kfxminis::vorgaben_laden(wurzel + "/ini", v));
  EXPECT_EQ(v, kfxminis::vorgaben_standard());
  // Still one beep in total, because the /INI call added none.
  EXPECT_EQ(pieptoene(), 1);
}

TEST_F(MinisOrdner, SavedFileIsFoundAtTheNextStart) {
  TTrainervorgaben v = kfxminis::vorgaben_standard();
  v.spielernamen[0] = "TINA";
  v.sprache = true;
  // The data folder does not exist yet, so the save creates it; the program folder gets no file.
  ASSERT_TRUE(kfxminis::vorgaben_sichern("", v));
  EXPECT_TRUE(fs::exists(daten + "/kfxminis.ini"));
  EXPECT_FALSE(fs::exists(programm_ordner() + "/kfxminis.ini"));

  TTrainervorgaben gelesen = kfxminis::vorgaben_start();
  // The next load finds the data folder's copy and restores every field.
  EXPECT_TRUE(kfxminis::vorgaben_laden("", gelesen));
  EXPECT_EQ(gelesen, v);

  const std::string ini = wurzel + "/ini";
  fs::create_directories(ini);
  ASSERT_TRUE(kfxminis::vorgaben_sichern(ini, v));
  // With /INI the file holds exactly vorgaben_text, so that function defines the file's bytes.
  EXPECT_EQ(datei_lesen(ini + "/kfxminis.ini"), kfxminis::vorgaben_text(v));
  // Successful saves and loads stay quiet.
  EXPECT_EQ(pieptoene(), 0);
}

TEST_F(MinisOrdner, NothingWritableBeepsAndKeepsTheOldFile) {
  fs::create_directories(daten);
  datei_schreiben(daten + "/kfxminis.ini", "alt\r\n");
  // The injected rename failure leaves no place that can take the new file.
  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  EXPECT_FALSE(kfxminis::vorgaben_sichern("", kfxminis::vorgaben_standard()));
  EXPECT_EQ(pieptoene(), 1);
  // The old bytes survive, so the new text was never written over the file in place.
  EXPECT_EQ(datei_lesen(daten + "/kfxminis.ini"), "alt\r\n");
}

// ---------------------------------------------------------------------------------------
// The best list

trainer::besten_sportler sportler(const char* name, int zehntel) {
  // Splits tenths of a second into minutes, seconds and tenths: 834 gives m = 1, s = 83 % 60 = 23
  // and z = 4, hence "01:23,4".
  const int m = zehntel / 600, s = zehntel / 10 % 60, z = zehntel % 10;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d,%d", m, s, z);
  return {name, zehntel, text};
}

TEST(BestenlisteMinis, LineHasNoDifficulty) {
  TTrainervorgaben v;
  v.sportplatz = 3;
  v.runden = 10;
  trainer::TBestenliste liste;
  int aufgerufen = 0;
  // The callback runs once for this call; the line carries sportplatz as P and rounds as A, with
  // no difficulty.
  kfxminis::bestenliste_eintragen(liste, {sportler("ANNA", 834)}, v, [&] { ++aufgerufen; });
  ASSERT_EQ(liste.bestenzahl, 1);
  EXPECT_EQ(liste.eintraege[0], "ANNA (P=3/A=10): 01:23,4");
  EXPECT_EQ(aufgerufen, 1);

  // A tie names the earlier player; an empty name never wins.
  kfxminis::bestenliste_eintragen(
      liste, {sportler("ANNA", 900), sportler("BEN", 900), sportler("", 10)}, v);
  // With the slowest line first, index 0 holds the 900-tenths line, named after the earlier of the
  // two tied players.
  EXPECT_EQ(liste.eintraege[0], "ANNA (P=3/A=10): 01:30,0");
}

TEST(BestenlisteMinis, TwentyFirstEntryReplacesTheSlowestEvenWhenSlower) {
  TTrainervorgaben v;
  v.sportplatz = 1;
  v.runden = 5;
  trainer::TBestenliste liste;
  // Times of 100 to 290 tenths fill the list's 20 places.
  for (int i = 0; i < 20; ++i)
    kfxminis::bestenliste_eintragen(liste, {sportler("KIND", 100 + i * 10)}, v);
  ASSERT_EQ(liste.bestenzahl, 20);
  EXPECT_EQ(liste.eintraege[0], "KIND (P=1/A=5): 00:29,0");  // slowest first

  // Slower than every entry, yet it takes the slowest one's place and no other.
  kfxminis::bestenliste_eintragen(liste, {sportler("LANGSAM", 6000)}, v);
  EXPECT_EQ(liste.bestenzahl, 20);
  // The 21st entry drops the slowest line (00:29,0) and takes index 0, ahead of the rest in their
  // old order, so the count stays at 20.
  EXPECT_EQ(liste.eintraege[0], "LANGSAM (P=1/A=5): 10:00,0");
  EXPECT_EQ(liste.eintraege[1], "KIND (P=1/A=5): 00:28,0");
  EXPECT_EQ(liste.eintraege[19], "KIND (P=1/A=5): 00:10,0");
}

TEST_F(MinisOrdner, BestListFile) {
  trainer::TBestenliste liste;
  // A default-constructed settings value gives P=1 and A=10.
  kfxminis::bestenliste_eintragen(liste, {sportler("ANNA", 834)}, TTrainervorgaben{});
  fs::create_directories(daten);
  ASSERT_TRUE(trainer::bestenliste_schreiben(liste, daten, kfxminis::bestenliste_datei));
  // Each entry is written with a CRLF break into bestenminis.dat in the given folder.
  EXPECT_EQ(datei_lesen(daten + "/bestenminis.dat"), "ANNA (P=1/A=10): 01:23,4\r\n");
}

}  // namespace
