// The calculator's folders, its settings file and its term-history files.
#include "calculator/kalkulixo_zustand.h"

#include "common/kern/term.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"
#include "platform/kern/zeilen_datei.h"
#include "tests/support/fremde_sperre.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kalkulixo {
namespace {

std::string lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void schreiben(const std::string& pfad, const std::string& inhalt) {
  fs::create_directories(fs::path(pfad).parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// 14 lines, LF only; `aendern` replaces single lines (index 0 is line 1).
std::string ini(std::vector<std::pair<int, std::string>> aendern = {}) {
  std::vector<std::string> z = {"1+1", "0.0", "2*3", "1.234,5", "sin(x)", "0.0", "4", "0.0",
                                "EIN", "600", "250", "10", "20", "/irgendwo/terme.hke"};
  for (auto& [i, t] : aendern) z[static_cast<std::size_t>(i)] = t;
  std::string s;
  for (auto& t : z) s += t + "\n";
  return s;
}

// Documents and cache folders of the test's own, a recording sound sink, a fresh state.
class KalkulixoDateien : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "kalkulixo-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    cache = wurzel + "/cache";
    ordner_wurzeln_setzen(dokumente, cache);
    klang::senke_setzen(&ton);
    zustand() = programmzustand{};
    bogenmass_vorher = bogenmass;
    daten = dokumente + "/Zanvo";
    // The data folder's fallback copies: its subfolders of temp-d and temp-c.
    temp_d = ausweichordner_pfad(laufwerk_d, datenordner_herkunft);
    temp_c = ausweichordner_pfad(laufwerk_c, datenordner_herkunft);
  }
  void TearDown() override {
    datei_fehler_einspielen(datei_fehler::keiner);
    klang::senke_setzen(nullptr);
    ordner_wurzeln_setzen("", "");
    bogenmass = bogenmass_vorher;
    zustand() = programmzustand{};
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::size_t pieptoene() const { return ton.protokoll.size(); }
  // The fallback subfolders of the data folder, with their notes, as a save makes them.
  static void ausweich_anlegen() {
    for (const datenordner_kandidat& k : schreibordner("")) {
      if (k.laufwerk_code != 0) {
        ASSERT_TRUE(ausweichordner_anlegen(k));
      }
    }
  }
  static void alt_machen(const std::string& pfad, int stunden) {
    fs::last_write_time(pfad, fs::file_time_type::clock::now() - std::chrono::hours(stunden));
  }

  std::string wurzel, dokumente, cache, daten, temp_d, temp_c;
  klang::aufnahme ton;
  bool bogenmass_vorher = true;
  const bildschirm_mass schirm{1024, 768};
};

TEST_F(KalkulixoDateien, SettingsLinesAreRead) {
  const std::string pfad = wurzel + "/k.ini";
  schreiben(pfad, ini());
  bogenmass = false;
  EXPECT_TRUE(einstellungen_laden(pfad, schirm));
  const programmzustand& z = zustand();
  EXPECT_EQ(z.termtext[0], "1+1");
  EXPECT_EQ(z.speichertext[1], "1.234,5");
  EXPECT_EQ(z.termtext[2], "sin(x)");
  EXPECT_EQ(z.termtext[3], "4");
  EXPECT_TRUE(bogenmass);
  EXPECT_EQ(z.fenster_breite, 600);
  EXPECT_EQ(z.fenster_hoehe, 250);
  EXPECT_EQ(z.fenster_links, 10);
  EXPECT_EQ(z.fenster_oben, 20);
  EXPECT_EQ(z.history_dateiname, "/irgendwo/terme.hke");
}

// Each bad line takes its own fallback; the lines around it still count.
TEST_F(KalkulixoDateien, SettingsLinesFallBackOneByOne) {
  const std::string pfad = wurzel + "/k.ini";
  struct fall {
    int zeile;
    std::string text;
    bool bogen;
    int breite, hoehe, links, oben;
  };
  const fall faelle[] = {
      {8, "AUS", false, 600, 250, 10, 20},
      {8, "AUSGABE", false, 600, 250, 10, 20},  // only the first three characters count
      {8, "ein", true, 600, 250, 10, 20},       // lower case is no "EIN": the fallback
      {8, "AU", true, 600, 250, 10, 20},
      {9, "400", true, 484, 250, 10, 20},
      {9, "401", true, 401, 250, 10, 20},
      {9, "983", true, 983, 250, 10, 20},  // below screen width - 40
      {9, "984", true, 484, 250, 10, 20},
      {9, "600.0", true, 484, 250, 10, 20},
      {9, "600 ", true, 484, 250, 10, 20},
      {9, " 600", true, 600, 250, 10, 20},
      {9, "6e2", true, 484, 250, 10, 20},
      {9, "99999999999", true, 484, 250, 10, 20},
      {10, "200", true, 600, 213, 10, 20},
      {10, "299", true, 600, 299, 10, 20},
      {10, "300", true, 600, 213, 10, 20},
      // A place is taken when the whole client area lies on the screen, else centred:
      // (1024 - 600) / 2 and (768 - 250) / 2.
      {11, "-1", true, 600, 250, 212, 20},
      {11, "0", true, 600, 250, 0, 20},
      {11, "-600", true, 600, 250, 212, 20},
      {11, "424", true, 600, 250, 424, 20},
      {11, "425", true, 600, 250, 212, 20},
      {11, "1024", true, 600, 250, 212, 20},
      {11, "-2147483648", true, 600, 250, 212, 20},
      {12, "0", true, 600, 250, 10, 0},
      {12, "518", true, 600, 250, 10, 518},
      {12, "519", true, 600, 250, 10, 259},
      {12, "-1", true, 600, 250, 10, 259},
      {12, "x", true, 600, 250, 10, 259},
  };
  for (const fall& f : faelle) {
    schreiben(pfad, ini({{f.zeile, f.text}}));
    EXPECT_TRUE(einstellungen_laden(pfad, schirm)) << f.text;
    const programmzustand& z = zustand();
    EXPECT_EQ(bogenmass, f.bogen) << f.text;
    EXPECT_EQ(z.fenster_breite, f.breite) << f.text;
    EXPECT_EQ(z.fenster_hoehe, f.hoehe) << f.text;
    EXPECT_EQ(z.fenster_links, f.links) << f.text;
    EXPECT_EQ(z.fenster_oben, f.oben) << f.text;
  }

  // The place is checked against the size just taken, not the one before.
  schreiben(pfad, ini({{9, "401"}, {11, "623"}, {10, "201"}, {12, "567"}}));
  einstellungen_laden(pfad, schirm);
  EXPECT_EQ(zustand().fenster_links, 623);
  EXPECT_EQ(zustand().fenster_oben, 567);
  schreiben(pfad, ini({{9, "401"}, {11, "624"}}));
  einstellungen_laden(pfad, schirm);
  EXPECT_EQ(zustand().fenster_links, 311);  // (1024 - 401) / 2, toward zero
}

// A term longer than a row takes is refused whole (a cut term would be another term) and
// counted, so that the window can say so; one of 80 characters is taken.
TEST_F(KalkulixoDateien, SettingsTextsAreNeverCutAndEmptyOnesFallBack) {
  const std::string pfad = wurzel + "/k.ini";
  const std::string lang(100, 'a');
  schreiben(pfad, ini({{0, lang}, {1, ""}, {2, std::string(80, 'c')}, {13, ""}}));
  EXPECT_TRUE(einstellungen_laden(pfad, schirm));
  EXPECT_EQ(zustand().termtext[0], "0.0");
  EXPECT_EQ(zustand().termtext[1], std::string(80, 'c'));
  EXPECT_EQ(zustand().zu_lange_terme, 1);
  EXPECT_EQ(zustand().speichertext[0], "0.0");
  EXPECT_EQ(zustand().history_dateiname, dokumente + "/terme01.hke");

  // A line of any length is skipped past its first 64 KiB; the next line stays line 2.
  schreiben(pfad, std::string(200000, 'b') + "\r\n5\r\n");
  EXPECT_TRUE(einstellungen_laden(pfad, schirm));
  EXPECT_EQ(zustand().termtext[0], "0.0");
  EXPECT_EQ(zustand().zu_lange_terme, 1);
  EXPECT_EQ(zustand().speichertext[0], "5");
  EXPECT_EQ(zustand().termtext[1], "0.0");  // the short file still counts as read
}

TEST_F(KalkulixoDateien, MissingSettingsFileSetsEveryFallback) {
  const std::string pfad = wurzel + "/k.ini";
  schreiben(pfad, ini({{8, "AUS"}}));
  einstellungen_laden(pfad, schirm);
  ASSERT_FALSE(bogenmass);

  EXPECT_FALSE(einstellungen_laden(wurzel + "/fehlt.ini", schirm));
  const programmzustand& z = zustand();
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(z.termtext[static_cast<std::size_t>(r)], "0.0");
    EXPECT_EQ(z.speichertext[static_cast<std::size_t>(r)], "0.0");
  }
  EXPECT_TRUE(bogenmass);
  EXPECT_EQ(z.fenster_breite, 484);
  EXPECT_EQ(z.fenster_hoehe, 213);
  EXPECT_EQ(z.fenster_links, 270);
  EXPECT_EQ(z.fenster_oben, 277);
  EXPECT_EQ(z.history_dateiname, dokumente + "/terme01.hke");

  // A folder is no settings file; an empty file is one (every line missing).
  fs::create_directories(wurzel + "/ordner.ini");
  EXPECT_FALSE(einstellungen_laden(wurzel + "/ordner.ini", schirm));
  schreiben(pfad, "");
  EXPECT_TRUE(einstellungen_laden(pfad, schirm));
  EXPECT_EQ(zustand().termtext[0], "0.0");
}

TEST_F(KalkulixoDateien, SettingsRoundTripIsByteExact) {
  programmzustand& z = zustand();
  z.termtext = {"\xE4 + 1", "2", "3*\x80", "4"};
  z.speichertext = {"1.234,5", "0.0", "\x80", " 1,0E+0040"};
  z.fenster_breite = 500;
  z.fenster_hoehe = 213;
  z.fenster_links = 0;
  z.fenster_oben = 7;
  z.history_dateiname = "/home/x/terme\xC3\xA4.hke";  // a path stays UTF-8
  bogenmass = false;
  const std::string pfad = wurzel + "/kalkulixo.ini";
  ASSERT_TRUE(einstellungen_speichern(pfad));
  const std::string erwartet =
      "\xE4 + 1\r\n1.234,5\r\n2\r\n0.0\r\n3*\x80\r\n\x80\r\n4\r\n 1,0E+0040\r\n"
      "AUS\r\n500\r\n213\r\n0\r\n7\r\n/home/x/terme\xC3\xA4.hke\r\n";
  EXPECT_EQ(lesen(pfad), erwartet);

  const programmzustand vorher = z;
  z = programmzustand{};
  bogenmass = true;
  ASSERT_TRUE(einstellungen_laden(pfad, schirm));
  EXPECT_EQ(z.termtext, vorher.termtext);
  EXPECT_EQ(z.speichertext, vorher.speichertext);
  EXPECT_FALSE(bogenmass);
  ASSERT_TRUE(einstellungen_speichern(pfad));
  EXPECT_EQ(lesen(pfad), erwartet);

  // A line break in a term would shift every later line: it is left out.
  z.termtext[0] = "1+\r\n2";
  ASSERT_TRUE(einstellungen_speichern(pfad));
  ASSERT_TRUE(einstellungen_laden(pfad, schirm));
  EXPECT_EQ(z.termtext[0], "1+2");
  EXPECT_EQ(z.speichertext[0], "1.234,5");
}

TEST_F(KalkulixoDateien, IniParameterPicksTheOnlyFolder) {
  const std::string x1 = wurzel + "/x1";
  const std::string x2 = wurzel + "/x2";
  init({"/ini=" + x1 + "/", "datei.txt", "/INI=" + x2 + "/"});
  EXPECT_TRUE(zustand().ini_ordner_modus);
  EXPECT_EQ(zustand().ini_ordner, x2);
  EXPECT_EQ(zustand().arbeitsordner, x2);
  EXPECT_EQ(zustand().datenordner, daten);

  // Settings in the data folder and in x1 are never looked at.
  schreiben(daten + "/kalkulixo.ini", ini({{0, "daten"}}));
  schreiben(x1 + "/kalkulixo.ini", ini({{0, "x1"}}));
  schreiben(x2 + "/kalkulixo.ini", ini({{0, "x2"}}));
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "x2");
  EXPECT_EQ(pieptoene(), 1u);  // only for the missing history file

  // Writing goes there too, and nowhere else.
  zustand().listen[0] = {"7*7"};
  dateien_schreiben();
  EXPECT_TRUE(fs::exists(x2 + "/kalkulixo.pti"));
  EXPECT_FALSE(fs::exists(daten + "/kalkulixo.pti"));
  EXPECT_FALSE(fs::exists(x1 + "/kalkulixo.pti"));
  EXPECT_FALSE(fs::exists(temp_d));
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini"), ini({{0, "daten"}}));

  // An "/INI" folder that cannot be read leaves every fallback, without a beep of its own.
  init({"/INI=" + wurzel + "/fehlt"});
  zustand().termtext[0] = "alt";
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "0.0");
  EXPECT_EQ(pieptoene(), 2u);  // again only the history file
}

TEST_F(KalkulixoDateien, BareIniParameterIsIgnored) {
  init({"/INI", "/ini", "/INI="});
  EXPECT_FALSE(zustand().ini_ordner_modus);
  EXPECT_EQ(zustand().ini_ordner, daten);
  EXPECT_EQ(zustand().arbeitsordner, daten);
  EXPECT_FALSE(zustand().programmordner.empty());
}

TEST_F(KalkulixoDateien, FirstStartBeepsTwiceAndTakesFallbacks) {
  init({});
  zustand().termtext[0] = "alt";
  start_laden(schirm);
  EXPECT_EQ(pieptoene(), 2u);
  EXPECT_EQ(zustand().termtext[0], "0.0");
  EXPECT_EQ(zustand().fenster_breite, 484);
  EXPECT_EQ(zustand().arbeitsordner, zustand().programmordner);  // the last folder tried
  EXPECT_TRUE(listen_leer());
}

TEST_F(KalkulixoDateien, StartReadsTheNewestCopyThatReads) {
  init({});
  ausweich_anlegen();
  schreiben(temp_c + "/kalkulixo.ini", ini({{0, "aus c"}}));
  alt_machen(temp_c + "/kalkulixo.ini", 1);
  schreiben(temp_d + "/kalkulixo.ini", ini({{0, "aus d"}}));
  schreiben(temp_d + "/kalkulixo.pti", "KALKULIXO_XL\r\n[term_2]\r\nd-term\r\n");
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "aus d");
  EXPECT_EQ(zustand().arbeitsordner, temp_d);
  EXPECT_EQ(zustand().listen[1], termliste{"d-term"});
  EXPECT_EQ(pieptoene(), 0u);

  // A newer copy in the data folder wins; the history file is found by its own newest
  // copy, not only beside the settings that were read.
  zustand() = programmzustand{};
  init({});
  alt_machen(temp_d + "/kalkulixo.ini", 1);
  schreiben(daten + "/kalkulixo.ini", ini({{0, "aus daten"}}));
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "aus daten");
  EXPECT_EQ(zustand().listen[1], termliste{"d-term"});
  EXPECT_EQ(pieptoene(), 0u);
}

TEST_F(KalkulixoDateien, FallbackSaveIsToldOnceAndReadAtTheNextStart) {
  init({});
  schreiben(daten + "/kalkulixo.ini", ini({{0, "alt"}}));
  alt_machen(daten + "/kalkulixo.ini", 2);
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();

  zustand().termtext[0] = "neu";
  term_in_liste("neu", zustand().listen[0]);
  for (int mal = 0; mal < 2; ++mal) {
    datei_fehler_einspielen(datei_fehler::umbenennen, -1, daten);  // the data folder refuses
    dateien_schreiben();
  }
  datei_fehler_einspielen(datei_fehler::keiner);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, temp_d);

  zustand() = programmzustand{};
  init({});
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "neu");

  // Nothing writable: a beep, then both files named in one message; the old files stay.
  meldungen.clear();
  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  dateien_schreiben();
  datei_fehler_einspielen(datei_fehler::keiner);
  EXPECT_EQ(pieptoene(), 1u);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht gespeichert: kalkulixo.ini, kalkulixo.pti");
  EXPECT_EQ(meldungen[0].zeile_2, daten);
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini"), ini({{0, "alt"}}));

  // A "/INI" folder that does not exist is not made; the files go to the fallback.
  speicher_meldungen_zuruecksetzen();
  meldungen.clear();
  zustand() = programmzustand{};
  init({"/INI=" + wurzel + "/fehlt"});
  term_in_liste("ini", zustand().listen[0]);
  dateien_schreiben();
  const std::string ini_temp_d = schreibordner(wurzel + "/fehlt")[1].pfad;
  EXPECT_FALSE(fs::exists(wurzel + "/fehlt"));
  EXPECT_TRUE(fs::exists(ini_temp_d + "/kalkulixo.ini"));
  EXPECT_TRUE(fs::exists(ini_temp_d + "/kalkulixo.pti"));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, ini_temp_d);
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// A run with "/INI=" naming a folder that does not exist saves to the fallback folders;
// the next normal run shows its own data and leaves the data folder's files as they were.
TEST_F(KalkulixoDateien, AnIniRunNeverLendsItsFilesToTheDataFolder) {
  init({});
  start_laden(schirm);
  zustand().termtext[0] = "12*12";
  zustand().speichertext[0] = "144";
  zustand().fenster_links = 10;
  zustand().fenster_oben = 20;
  zustand().listen[0] = {"1+2", "3*4"};
  dateien_schreiben();
  alt_machen(daten + "/kalkulixo.ini", 1);
  alt_machen(daten + "/kalkulixo.pti", 1);
  const std::string ini_vorher = lesen(daten + "/kalkulixo.ini");
  const std::string pti_vorher = lesen(daten + "/kalkulixo.pti");

  zustand() = programmzustand{};
  init({"/INI=" + wurzel + "/fehlt"});
  start_laden(schirm);
  zustand().termtext[0] = "7+7";
  dateien_schreiben();

  zustand() = programmzustand{};
  init({});
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "12*12");
  EXPECT_EQ(zustand().speichertext[0], "144");
  EXPECT_EQ(zustand().listen[0], (termliste{"1+2", "3*4"}));
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini"), ini_vorher);
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), pti_vorher);
}

// The history file is its own file: without a settings file beside it, it is still read
// and kept.
TEST_F(KalkulixoDateien, AHistoryWithoutSettingsIsKept) {
  init({});
  const std::string fuenf = "KALKULIXO_XL\r\n[term_1]\r\n1\r\n2\r\n3\r\n[term_4]\r\n4\r\n5\r\n";
  schreiben(daten + "/kalkulixo.pti", fuenf);
  start_laden(schirm);
  EXPECT_EQ(zustand().listen[0], (termliste{"1", "2", "3"}));
  EXPECT_EQ(zustand().listen[3], (termliste{"4", "5"}));
  // Unchanged, it is not written: it stays as it is.
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), fuenf);
  term_in_liste("6", zustand().listen[1]);
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"),
            "KALKULIXO_XL\r\n[term_1]\r\n1\r\n2\r\n3\r\n[term_2]\r\n6\r\n[term_3]\r\n[term_4]\r\n4\r\n5\r\n");
}

// A settings term too long for its row is refused, and nothing is lost: it goes into the
// row's history after what the history file holds, and the end writes it there, also over
// another window's newer history. A line the reader had to cut is damage, not a term.
TEST_F(KalkulixoDateien, ARefusedSettingsTermIsKeptInItsRowsHistory) {
  const std::string lang = "sqrt(2)*" + std::string(80, '3');
  const std::string kopf = "KALKULIXO_XL\r\n[term_1]\r\n1\r\n[term_2]\r\n[term_3]\r\n";
  schreiben(daten + "/kalkulixo.pti", kopf + lang + "\r\n[term_4]\r\n");
  schreiben(daten + "/kalkulixo.ini", ini({{2, lang}, {6, std::string(zeile_standardlaenge, 'b')}}));
  init({});
  start_laden(schirm);
  EXPECT_EQ(zustand().zu_lange_terme, 2);
  EXPECT_EQ(zustand().termtext[1], "0.0");
  EXPECT_EQ(zustand().listen[0], termliste{"1"});
  EXPECT_EQ(zustand().listen[1], termliste{lang});
  EXPECT_EQ(zustand().listen[2], termliste{lang}) << "once, after what the file holds";
  EXPECT_TRUE(zustand().listen[3].empty()) << "a cut line";
  // Another window ends first, with a history without it.
  schreiben(daten + "/kalkulixo.pti", kopf + "[term_4]\r\n");
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"),
            "KALKULIXO_XL\r\n[term_1]\r\n1\r\n[term_2]\r\n" + lang + "\r\n[term_3]\r\n[term_4]\r\n");
}

// Two windows of the calculator: the one that ends last keeps the other one's new history
// entries, its lists first, as if this run had started after the other one ended; its
// settings are simply the last ones.
TEST_F(KalkulixoDateien, TwoWindowsKeepBothWindowsHistoryEntries) {
  const std::string kopf = "KALKULIXO_XL\r\n[term_1]\r\nalt\r\n";
  schreiben(daten + "/kalkulixo.pti", kopf);
  init({});
  start_laden(schirm);
  ASSERT_EQ(zustand().listen[0], termliste{"alt"});
  term_in_liste("von_b", zustand().listen[0]);
  term_in_liste("7*7", zustand().listen[1]);
  zustand().termtext[0] = "b";
  // The other window ends first.
  schreiben(daten + "/kalkulixo.pti", kopf + "von_a\r\n[term_2]\r\n7*7\r\n");
  schreiben(daten + "/kalkulixo.ini", "a\r\n");
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"),
            kopf + "von_a\r\nvon_b\r\n[term_2]\r\n7*7\r\n[term_3]\r\n[term_4]\r\n");
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini").substr(0, 3), "b\r\n");
  EXPECT_EQ(zustand().listen[0], (termliste{"alt", "von_a", "von_b"}));

  // Written again without another end in between: the same file.
  const std::string einmal = lesen(daten + "/kalkulixo.pti");
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), einmal);
}

// Another run holds the folder's save lock and does not let go (hung in its save): the
// end waits no longer than it may, writes the settings as usual (the last ending run's),
// and never writes over the history: the new term goes beside it, and the user is told
// where. A run that added nothing leaves nothing beside.
TEST_F(KalkulixoDateien, WithoutTheLockTheHistoryGoesBesideAndIsTold) {
  const std::string alt = "KALKULIXO_XL\r\n[term_1]\r\nalt\r\n";
  schreiben(daten + "/kalkulixo.pti", alt);
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();
  speicher_sperre_frist_setzen(std::chrono::milliseconds(0));
  fs::create_directories(daten);
  const fremde_sperre anderer(daten);
  ASSERT_TRUE(anderer.gehalten());

  for (const bool neuer_term : {false, true}) {
    SCOPED_TRACE(neuer_term ? "with a new term" : "nothing new");
    init({});
    start_laden(schirm);
    if (neuer_term) term_in_liste("neu", zustand().listen[0]);
    zustand().termtext[0] = neuer_term ? "mit" : "ohne";
    meldungen.clear();
    dateien_schreiben();
    EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), alt);
    EXPECT_EQ(lesen(daten + "/kalkulixo.ini").substr(0, 5), neuer_term ? "mit\r\n" : "ohne\r");
    std::vector<std::string> daneben;
    for (const auto& e : fs::directory_iterator(daten))
      if (e.path().filename().string().rfind("kalkulixo-", 0) == 0) daneben.push_back(e.path());
    if (!neuer_term) {
      EXPECT_TRUE(daneben.empty());
      EXPECT_TRUE(meldungen.empty());
      continue;
    }
    ASSERT_EQ(daneben.size(), 1u);
    EXPECT_NE(lesen(daneben[0]).find("\r\nneu\r\n"), std::string::npos);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].zeile_1, "kalkulixo.pti war gesperrt, diese Daten liegen jetzt hier:");
    EXPECT_EQ(meldungen[0].zeile_2, daneben[0]);
    EXPECT_EQ(meldungen[0].zeile_3, "Der n\xE4" "chste Start nimmt sie in die Datei auf.");
  }
  speicher_sperre_frist_setzen(std::chrono::milliseconds(5000));
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// Histories saved beside the file for want of the lock come home at the next start: each
// term into its row's list once, the file written with them, the files beside removed.
// Then a window that does nothing more writes nothing at its end, also no settings.
TEST_F(KalkulixoDateien, AHistorySavedBesideComesHomeAtTheNextStart) {
  schreiben(daten + "/kalkulixo.pti", "KALKULIXO_XL\r\n[term_1]\r\nalt\r\n");
  schreiben(daten + "/kalkulixo-2026-12-13-221503.pti",
            "KALKULIXO_XL\r\n[term_1]\r\nalt\r\nneu1\r\n[term_3]\r\nneu3\r\n");
  ausweich_anlegen();
  schreiben(temp_d + "/kalkulixo-2026-12-13-221504.pti",
            "KALKULIXO_XL\r\n[term_1]\r\nneu1\r\n[term_2]\r\nneu2\r\n");
  init({});
  start_laden(schirm);
  EXPECT_EQ(zustand().listen[0], (termliste{"alt", "neu1"}));
  EXPECT_EQ(zustand().listen[1], termliste{"neu2"});
  EXPECT_EQ(zustand().listen[2], termliste{"neu3"});
  EXPECT_FALSE(fs::exists(daten + "/kalkulixo-2026-12-13-221503.pti"));
  EXPECT_FALSE(fs::exists(temp_d + "/kalkulixo-2026-12-13-221504.pti"));
  const std::string heim =
      "KALKULIXO_XL\r\n[term_1]\r\nalt\r\nneu1\r\n[term_2]\r\nneu2\r\n[term_3]\r\nneu3\r\n[term_4]\r\n";
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), heim);

  const auto vorher = fs::last_write_time(daten + "/kalkulixo.pti");
  dateien_schreiben();
  EXPECT_EQ(fs::last_write_time(daten + "/kalkulixo.pti"), vorher);
  EXPECT_FALSE(fs::exists(daten + "/kalkulixo.ini"));
  // A computed term is work: then both files are written.
  zustand().termtext[0] = "2+2";
  term_in_liste("2+2", zustand().listen[0]);
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini").substr(0, 5), "2+2\r\n");
  EXPECT_NE(lesen(daten + "/kalkulixo.pti").find("\r\n2+2\r\n"), std::string::npos);
}

TEST_F(KalkulixoDateien, CloseWritesTheFirstFolderThatTakesIt) {
  init({});
  schreiben(daten + "/kalkulixo.ini", "alt\r\n");
  zustand().termtext[0] = "neu";
  zustand().listen[3] = {"x^2"};

  // The data folder fails for the settings: its old file stays, temp-d is made and
  // written. Each file finds its own folder: the history goes to the data folder.
  datei_fehler_einspielen(datei_fehler::umbenennen, 1);
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini"), "alt\r\n");
  EXPECT_EQ(lesen(temp_d + "/kalkulixo.ini").substr(0, 5), "neu\r\n");
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"),
            "KALKULIXO_XL\r\n[term_1]\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\nx^2\r\n");
  EXPECT_FALSE(fs::exists(temp_d + "/kalkulixo.pti"));
  EXPECT_FALSE(fs::exists(temp_c));
  EXPECT_EQ(pieptoene(), 0u);

  // Nothing takes it: a beep, every old file intact.
  ausweich_anlegen();
  const std::string alt_c = "KALKULIXO_XL\r\n[term_1]\r\nalt c\r\n";
  schreiben(temp_c + "/kalkulixo.pti", alt_c);
  datei_fehler_einspielen(datei_fehler::schreiben, -1);
  dateien_schreiben();
  datei_fehler_einspielen(datei_fehler::keiner);
  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini"), "alt\r\n");
  EXPECT_EQ(lesen(temp_c + "/kalkulixo.pti"), alt_c);

  // The program folder is read but never written. Once the data folder takes the files
  // again, their older fallback copies are gone: a clock change can never bring them back.
  term_in_liste("y", zustand().listen[0]);
  dateien_schreiben();
  EXPECT_FALSE(fs::exists(zustand().programmordner + "/kalkulixo.ini"));
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini").substr(0, 5), "neu\r\n");
  EXPECT_TRUE(fs::exists(daten + "/kalkulixo.pti"));
  EXPECT_FALSE(fs::exists(temp_d + "/kalkulixo.ini"));
  EXPECT_FALSE(fs::exists(temp_c + "/kalkulixo.pti"));
}

TEST_F(KalkulixoDateien, HistoryMagicComparesTwelveCharacters) {
  const std::pair<std::string, bool> faelle[] = {
      {"KALKULIXO_XL", true},  {"KALKULIXO_XL2", true}, {"KALKULIXO_XL \x80", true},
      {"kalkulixo_xl", false}, {"KALKULIXO_X", false},  {"", false},
      {" KALKULIXO_XL", false},
  };
  for (const auto& [zeile, gut] : faelle) EXPECT_EQ(history_kennung_pruefen(zeile), gut) << zeile;
}

TEST_F(KalkulixoDateien, HistoryReaderSkipsWhatTheListsMustNotHold) {
  const std::string pfad = wurzel + "/t.hke";
  schreiben(pfad,
            "KALKULIXO_XL2\r\n"
            "vor dem ersten Abschnitt\r\n"
            "[term_1]\r\n1+1\r\n\r\n0\r\n1+1\r\nA\r\na\r\n"
            "[term_3]\n2*2\n[term_1]\n3\n"
            "[term_2] \r\n"  // not a section line: an entry of row 1
            "[TERM_4]\r\n"
            "[term_4]\r\n" + std::string(70000, 'z') + "\r\nende");
  zustand().listen[0] = {"3"};
  EXPECT_TRUE(history_lesen(pfad));
  const termlisten& l = zustand().listen;
  EXPECT_EQ(l[0], (termliste{"3", "1+1", "A", "a", "[term_2] ", "[TERM_4]"}));
  EXPECT_TRUE(l[1].empty());
  EXPECT_EQ(l[2], termliste{"2*2"});
  EXPECT_EQ(l[3], (termliste{std::string(64 * 1024, 'z'), "ende"}));
  EXPECT_EQ(pieptoene(), 0u);
}

TEST_F(KalkulixoDateien, ForeignHistoryBeepsAndChangesNothing) {
  zustand().listen[0] = {"bleibt"};
  const std::string pfad = wurzel + "/t.hke";
  const std::string faelle[] = {"kalkulixo_xl\r\n[term_1]\r\nneu\r\n", "", "\r\n",
                                "ZIRKO_V1.2\r\n[term_1]\r\nneu\r\n"};
  for (const std::string& inhalt : faelle) {
    schreiben(pfad, inhalt);
    EXPECT_FALSE(history_lesen(pfad));
  }
  EXPECT_FALSE(history_lesen(wurzel + "/fehlt.hke"));
  EXPECT_EQ(pieptoene(), 5u);
  EXPECT_EQ(zustand().listen[0], termliste{"bleibt"});

  // Above 16 MiB a file counts as unreadable, even with the right first line.
  std::string gross = "KALKULIXO_XL\n[term_1]\n";
  gross.resize(history_hoechstgroesse + 1, 'x');
  schreiben(pfad, gross);
  termlisten neu;
  EXPECT_FALSE(history_datei_lesen(pfad, neu));
  EXPECT_EQ(pieptoene(), 6u);
  gross.resize(history_hoechstgroesse);
  schreiben(pfad, gross);
  EXPECT_TRUE(history_datei_lesen(pfad, neu));
  EXPECT_EQ(neu[0].size(), 1u);
}

TEST_F(KalkulixoDateien, HistoryRoundTrip) {
  termlisten& l = zustand().listen;
  l[0] = {"1+1", "\xE4\x80"};
  l[2] = {"sin(x)"};
  l[3] = {"a\rb"};  // a line break inside an entry would split it: it is left out
  const std::string pfad = wurzel + "/rund.hke";
  ASSERT_TRUE(history_schreiben(pfad));
  EXPECT_EQ(lesen(pfad),
            "KALKULIXO_XL\r\n[term_1]\r\n1+1\r\n\xE4\x80\r\n[term_2]\r\n[term_3]\r\nsin(x)\r\n"
            "[term_4]\r\nab\r\n");
  l[3] = {"ab"};
  const termlisten vorher = l;
  l = termlisten{};
  ASSERT_TRUE(history_lesen(pfad));
  EXPECT_EQ(l, vorher);
  // Reading again adds nothing twice.
  ASSERT_TRUE(history_lesen(pfad));
  EXPECT_EQ(l, vorher);

  // A failed write keeps the old file.
  l[1] = {"neu"};
  datei_fehler_einspielen(datei_fehler::schliessen, 1);
  EXPECT_FALSE(history_schreiben(pfad));
  l = termlisten{};
  ASSERT_TRUE(history_lesen(pfad));
  EXPECT_EQ(l, vorher);
}

TEST_F(KalkulixoDateien, TermInListe) {
  termliste l;
  EXPECT_TRUE(term_in_liste("1+1", l));
  EXPECT_FALSE(term_in_liste("1+1", l));
  EXPECT_FALSE(term_in_liste("", l));
  EXPECT_FALSE(term_in_liste("0", l));
  EXPECT_TRUE(term_in_liste("00", l));
  EXPECT_TRUE(term_in_liste("SIN(X)", l));
  EXPECT_TRUE(term_in_liste("sin(x)", l));  // case counts
  EXPECT_EQ(l, (termliste{"1+1", "00", "SIN(X)", "sin(x)"}));
}

TEST_F(KalkulixoDateien, DialogFolderFallsBackToDocuments) {
  fs::create_directories(wurzel + "/da");
  EXPECT_EQ(dialog_ordner(wurzel + "/da/t.hke"), wurzel + "/da");
  EXPECT_EQ(dialog_ordner(wurzel + "/fehlt/t.hke"), dokumente);
  EXPECT_EQ(dialog_ordner("c:\\temp\\terme01.hke"), dokumente);
  EXPECT_EQ(dialog_ordner(""), dokumente);
}


// --- Nothing lost: a fallback copy finds its way home, an unread file is never replaced ----

// The calculator's files anywhere under `ordner` (a fallback folder's subfolders included).
std::vector<std::string> kalkulixo_dateien_unter(const std::string& ordner) {
  std::vector<std::string> gefunden;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == "kalkulixo.ini" || name == "kalkulixo.pti") gefunden.push_back(it->path().string());
  }
  return gefunden;
}

// The documents folder cannot take "Zanvo" and refuses files: the data folder falls back to
// the documents folder itself and the save to temp-d. Once the folder is writable, the
// next start makes "Zanvo", reads the last session back and, after its save, the fallback
// copies are gone.
TEST_F(KalkulixoDateien, ADocumentsFolderThatBecomesWritableGetsTheLastSessionBack) {
  schreiben(dokumente + "/Zanvo", "ein Ordner kann hier nicht entstehen");
  init({});
  EXPECT_EQ(zustand().datenordner, dokumente);
  start_laden(schirm);
  zustand().termtext[0] = "12*12";
  zustand().listen[0] = {"5*5"};
  datei_fehler_einspielen(datei_fehler::umbenennen, -1, dokumente);
  dateien_schreiben();
  datei_fehler_einspielen(datei_fehler::keiner);
  ASSERT_EQ(kalkulixo_dateien_unter(cache).size(), 2u);

  fs::remove(dokumente + "/Zanvo");
  zustand() = programmzustand{};
  init({});
  EXPECT_EQ(zustand().datenordner, daten);
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "12*12");
  EXPECT_EQ(zustand().listen[0], termliste{"5*5"});
  dateien_schreiben();
  EXPECT_EQ(lesen(daten + "/kalkulixo.ini").substr(0, 7), "12*12\r\n");
  EXPECT_TRUE(kalkulixo_dateien_unter(cache).empty());
}

// "/INI=link/klasse" while "klasse" does not exist behind the link: the files go to the
// fallback; once "klasse" is made, the next start with the same parameter reads them.
TEST_F(KalkulixoDateien, AnIniFolderMadeLaterBehindALinkGetsItsFilesBack) {
  fs::create_directories(wurzel + "/ziel");
  fs::create_directory_symlink(wurzel + "/ziel", wurzel + "/link");
  const std::string parameter = "/INI=" + wurzel + "/link/klasse";
  init({parameter});
  start_laden(schirm);
  zustand().termtext[0] = "7+7";
  zustand().listen[2] = {"sin(1)"};
  dateien_schreiben();
  EXPECT_FALSE(fs::exists(wurzel + "/ziel/klasse"));

  fs::create_directory(wurzel + "/ziel/klasse");
  zustand() = programmzustand{};
  init({parameter});
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "7+7");
  EXPECT_EQ(zustand().listen[2], termliste{"sin(1)"});
  dateien_schreiben();
  EXPECT_EQ(lesen(wurzel + "/ziel/klasse/kalkulixo.ini").substr(0, 5), "7+7\r\n");
  EXPECT_TRUE(kalkulixo_dateien_unter(cache).empty());
}

// A damaged history in the data folder, older than a good fallback copy: the newer copy is
// read, and the damaged one is still moved aside (byte for byte) before the save.
TEST_F(KalkulixoDateien, ADamagedFileOlderThanAGoodCopyIsMovedAsideNotReplaced) {
  init({});
  const std::string kaputt = "KALKU\x01\x02 kaputt\r\n[term_1]\r\nverloren?\r\n";
  schreiben(daten + "/kalkulixo.pti", kaputt);
  alt_machen(daten + "/kalkulixo.pti", 2);
  ausweich_anlegen();
  schreiben(temp_d + "/kalkulixo.pti", "KALKULIXO_XL\r\n[term_1]\r\ngut\r\n");
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();
  start_laden(schirm);
  EXPECT_EQ(zustand().listen[0], termliste{"gut"});
  dateien_schreiben();
  speicher_meldung_ziel_setzen({});
  std::vector<std::string> beiseite;
  for (const fs::directory_entry& e : fs::directory_iterator(daten))
    if (e.path().filename().string().rfind("kalkulixo.pti.unlesbar-", 0) == 0)
      beiseite.push_back(e.path().string());
  ASSERT_EQ(beiseite.size(), 1u);
  EXPECT_EQ(lesen(beiseite[0]), kaputt);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, beiseite[0]);
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), "KALKULIXO_XL\r\n[term_1]\r\ngut\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\n");
  speicher_meldungen_zuruecksetzen();
}


// A damaged history in a data folder that refuses writes and renames: run 1 tells that the
// file is kept and saves to the fallback; run 2, the folder writable, reads the newer
// fallback copy and moves the damaged original aside (byte for byte) before its save.
TEST_F(KalkulixoDateien, ADamagedFileInAReadOnlyFolderIsMovedAsideAtTheNextStart) {
  const std::string kaputt = "KALKULIXO_X\x01 kaputt\r\n[term_1]\r\nalt\r\n";
  schreiben(daten + "/kalkulixo.pti", kaputt);
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  const auto lauf = [&](bool schreibgeschuetzt, const std::string& term) {
    unlesbare_kopien_vergessen();
    speicher_meldungen_zuruecksetzen();
    zustand() = programmzustand{};
    if (schreibgeschuetzt) datei_fehler_einspielen(datei_fehler::umbenennen, -1, daten);
    init({});
    start_laden(schirm);
    zustand().listen[0].push_back(term);
    dateien_schreiben();
    datei_fehler_einspielen(datei_fehler::keiner);
  };
  lauf(true, "eins");
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(meldungen[0].zeile_1, "kalkulixo.pti ist nicht lesbar und bleibt unver\xE4ndert:");
  EXPECT_EQ(meldungen[0].zeile_2, daten + "/kalkulixo.pti");
  EXPECT_EQ(meldungen[1].zeile_2, temp_d);
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), kaputt);
  alt_machen(daten + "/kalkulixo.pti", 2);

  meldungen.clear();
  lauf(false, "zwei");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "kalkulixo.pti war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(lesen(meldungen[0].zeile_2), kaputt);
  EXPECT_EQ(zustand().listen[0], (termliste{"eins", "zwei"}));
  EXPECT_EQ(lesen(daten + "/kalkulixo.pti"), history_text());
  EXPECT_TRUE(kalkulixo_dateien_unter(cache).empty());
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// In a sticky world-writable folder another user points "klasse" at a folder of ours:
// "/INI=" that link writes nothing through it (nor renames anything there); the files go to
// the link's own fallback subfolder and the user is told. Only root can make such a link.
TEST_F(KalkulixoDateien, AnIniLinkOfAnotherUserInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const std::string geteilt = wurzel + "/geteilt";
  fs::create_directories(geteilt);
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  const std::string opfer = wurzel + "/opfer";
  schreiben(opfer + "/kalkulixo.ini", "nicht lesbar\x01");
  schreiben(opfer + "/kalkulixo.pti", "fremd");
  fs::create_directory_symlink(opfer, geteilt + "/klasse");
  ASSERT_EQ(::lchown((geteilt + "/klasse").c_str(), 4242, 4242), 0);
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();

  init({"/INI=" + geteilt + "/klasse"});
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "0.0");
  zustand().termtext[0] = "3*3";
  dateien_schreiben();
  EXPECT_EQ(lesen(opfer + "/kalkulixo.ini"), "nicht lesbar\x01");
  EXPECT_EQ(lesen(opfer + "/kalkulixo.pti"), "fremd");
  EXPECT_EQ(std::distance(fs::directory_iterator(opfer), fs::directory_iterator()), 2);
  const std::string ausweich = schreibordner(geteilt + "/klasse")[1].pfad;
  EXPECT_EQ(lesen(ausweich + "/kalkulixo.ini").substr(0, 5), "3*3\r\n");
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht benutzt (Verkn\xFCpfung eines anderen Benutzers):");
  EXPECT_EQ(meldungen[0].zeile_2, geteilt + "/klasse");
  EXPECT_EQ(meldungen[1].zeile_2, ausweich);
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// In a sticky world-writable folder another user makes a folder of their own ("echt",
// mode 777) and plants links to files only we may read as "kalkulixo.ini" and
// "kalkulixo.pti": "/INI=" that folder reads nothing through them, writes nothing there,
// tells the user, and no byte of those files reaches a file it writes.
TEST_F(KalkulixoDateien, AnIniFolderOfAnotherUserInASharedFolderIsNotRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string geteilt = wurzel + "/geteilt";
  fs::create_directories(geteilt);
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  const std::string geheim = wurzel + "/geheim";
  schreiben(geheim + "/eins", "GEHEIM-1\r\nGEHEIM-2\r\n");
  schreiben(geheim + "/zwei", "KALKULIXO_XL\r\n[term_1]\r\nGEHEIM-3\r\n");
  ASSERT_EQ(::chmod(geheim.c_str(), 0700), 0);
  const std::string echt = geteilt + "/echt";
  fs::create_directories(echt);
  ASSERT_EQ(::chmod(echt.c_str(), 0777), 0);
  ASSERT_EQ(::chown(echt.c_str(), 4242, 4242), 0);
  fs::create_symlink(geheim + "/eins", echt + "/kalkulixo.ini");
  fs::create_symlink(geheim + "/zwei", echt + "/kalkulixo.pti");
  for (const char* name : {"/kalkulixo.ini", "/kalkulixo.pti"})
    ASSERT_EQ(::lchown((echt + name).c_str(), 4242, 4242), 0);
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();

  init({"/INI=" + echt});
  start_laden(schirm);
  EXPECT_EQ(zustand().termtext[0], "0.0");
  EXPECT_TRUE(zustand().listen[0].empty());
  zustand().listen[0].push_back("1+1");
  dateien_schreiben();
  EXPECT_TRUE(fs::is_symlink(echt + "/kalkulixo.ini"));
  EXPECT_TRUE(fs::is_symlink(echt + "/kalkulixo.pti"));
  EXPECT_EQ(std::distance(fs::directory_iterator(echt), fs::directory_iterator()), 2);
  for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
    if (e.is_symlink() || !e.is_regular_file() || e.path().parent_path() == geheim) continue;
    EXPECT_EQ(lesen(e.path().string()).find("GEHEIM"), std::string::npos) << e.path();
  }
  const std::string ausweich = schreibordner(echt)[1].pfad;
  EXPECT_NE(lesen(ausweich + "/kalkulixo.pti").find("1+1"), std::string::npos);
  ASSERT_GE(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht benutzt (Ordner eines anderen Benutzers):");
  EXPECT_EQ(meldungen[0].zeile_2, echt);
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

}  // namespace
}  // namespace kalkulixo
