#include "platform/kern/ordner.h"

#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/speicher_meldung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Documents and cache roots inside a fresh folder of the test's own.
class Ordner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-ordner-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    cache = wurzel + "/cache";
    ordner_wurzeln_setzen(dokumente, cache);
  }
  void TearDown() override {
    ordner_wurzeln_setzen("", "");
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  std::string wurzel, dokumente, cache;
};

mode_t modus(const std::string& pfad) {
  struct stat st {};
  stat(pfad.c_str(), &st);
  return st.st_mode & 07777;
}

TEST_F(Ordner, TempFolderCreatedOncePrivately) {
  EXPECT_EQ(temp_ordner_pfad(100), cache + "/Zanvo/temp-d");
  EXPECT_EQ(temp_ordner_pfad(99), cache + "/Zanvo/temp-c");
  EXPECT_TRUE(temp_ordner_anlegen(100));
  EXPECT_FALSE(temp_ordner_anlegen(100));  // exists now
  EXPECT_TRUE(fs::is_directory(cache + "/Zanvo/temp-d"));
  EXPECT_EQ(modus(cache + "/Zanvo/temp-d"), 0700u);
  EXPECT_EQ(modus(cache + "/Zanvo"), 0700u);

  // A umask that takes the owner's bits must not leave an unusable folder.
  const mode_t alt = umask(0277);
  EXPECT_TRUE(temp_ordner_anlegen(99));
  umask(alt);
  EXPECT_EQ(modus(cache + "/Zanvo/temp-c"), 0700u);

  EXPECT_FALSE(temp_ordner_anlegen(101));
  EXPECT_EQ(temp_ordner_pfad(101), "");
}

TEST_F(Ordner, TempFolderFailsWhereTheCacheIsAFile) {
  std::ofstream(cache) << "x";
  EXPECT_FALSE(temp_ordner_anlegen(100));
}

TEST_F(Ordner, DataFolderIsDocumentsZanvoElseDocuments) {
  EXPECT_EQ(datenordner_bestimmen(), dokumente + "/Zanvo");  // parents created too
  EXPECT_TRUE(fs::is_directory(dokumente + "/Zanvo"));
  EXPECT_EQ(datenordner_bestimmen(), dokumente + "/Zanvo");  // and found again

  // The documents root is a file: the subfolder cannot be made.
  const std::string datei = wurzel + "/keinordner";
  std::ofstream(datei) << "x";
  ordner_wurzeln_setzen(datei, cache);
  EXPECT_EQ(datenordner_bestimmen(), datei);
  EXPECT_FALSE(ordner_anlegen(datei + "/Zanvo"));
  EXPECT_FALSE(ordner_anlegen(""));
}

TEST_F(Ordner, SpecialFolder) {
  std::string pfad = "vorher";
  EXPECT_TRUE(sonderordner_pfad(CSIDL_COMMON_DOCUMENTS, pfad));
  EXPECT_EQ(pfad, dokumente);
  pfad = "vorher";
  EXPECT_FALSE(sonderordner_pfad(0x7F, pfad));
  EXPECT_EQ(pfad, "vorher");
  EXPECT_EQ(standard_dokumentordner(), dokumente);
}

TEST_F(Ordner, CandidatesInOrderProgramFolderNeverWritten) {
  const std::string daten = dokumente + "/Zanvo";
  const std::vector<datenordner_kandidat> schreiben = schreibordner("");
  EXPECT_TRUE(fs::is_directory(daten));  // created on the way
  const std::string herkunft = datenordner_herkunft;
  ASSERT_EQ(schreiben.size(), 3u);
  EXPECT_EQ(schreiben[0], datenordner_kandidat(daten));
  EXPECT_EQ(schreiben[1], datenordner_kandidat(ausweichordner_pfad(laufwerk_d, herkunft),
                                               laufwerk_d, herkunft));
  EXPECT_EQ(schreiben[2], datenordner_kandidat(ausweichordner_pfad(laufwerk_c, herkunft),
                                               laufwerk_c, herkunft));
  EXPECT_EQ(fs::path(schreiben[1].pfad).parent_path(), cache + "/Zanvo/temp-d");

  // Reading: the program folder too; a fallback subfolder only once it holds copies.
  const std::vector<datenordner_kandidat> lesen = {
      {daten}, {programm_ordner(), 0, {}, true}};
  EXPECT_EQ(leseordner(""), lesen);
  EXPECT_EQ(leseordner("", false), (std::vector<datenordner_kandidat>{{daten}}));
  ASSERT_TRUE(ausweichordner_anlegen(schreiben[2]));
  EXPECT_EQ(modus(schreiben[2].pfad), 0700u);
  EXPECT_EQ(leseordner("").back(), schreiben[2]);

  // A "/INI" folder and its own fallback subfolders; never the program folder.
  const std::vector<datenordner_kandidat> ini = schreibordner("/srv/klasse7");
  EXPECT_EQ(ini[0], datenordner_kandidat("/srv/klasse7"));
  EXPECT_EQ(ini[1].herkunft, "/srv/klasse7");
  EXPECT_NE(ini[1].pfad, schreiben[1].pfad);
  EXPECT_EQ(leseordner("/srv/klasse7"), (std::vector<datenordner_kandidat>{{"/srv/klasse7"}}));
}

TEST_F(Ordner, ProgramFolderHoldsTheExecutable) {
  EXPECT_TRUE(fs::exists(programm_ordner() + "/test_platform_ordner"));
}

// The build tree keeps the program's files beside the executable; an installed tree keeps
// them in <prefix>/share/zanvo beside <prefix>/bin.
TEST_F(Ordner, ProgramFolderIsTheExecutablesFolderOrTheInstalledShareFolder) {
  struct fall {
    const char* was;
    bool klang_beim_programm;
    bool share_ordner;
    const char* erwartet;  // relative to the tree's root
  };
  const fall faelle[] = {
      {"build tree", true, false, "/bin"},
      {"build tree beside an installed tree", true, true, "/bin"},
      {"installed tree", false, true, "/share/zanvo"},
      {"neither: today's folder, where help and sounds fail as before", false, false, "/bin"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // A byte that is no UTF-8 in the tree's name must survive the rule.
    const std::string baum = wurzel + "/baum-\xFF-" + std::to_string(&f - faelle);
    ASSERT_TRUE(ordner_anlegen(baum + "/bin"));
    if (f.klang_beim_programm) std::ofstream(baum + "/bin/chord.wav") << "RIFF";
    if (f.share_ordner) {
      ASSERT_TRUE(ordner_anlegen(baum + "/share/zanvo"));
    }
    EXPECT_EQ(programm_ordner_fuer(baum + "/bin"), baum + f.erwartet);
  }
  EXPECT_EQ(programm_ordner_fuer(""), "");
  // A file named like the share folder is no program folder.
  const std::string baum = wurzel + "/datei";
  ASSERT_TRUE(ordner_anlegen(baum + "/bin"));
  ASSERT_TRUE(ordner_anlegen(baum + "/share"));
  std::ofstream(baum + "/share/zanvo") << "x";
  EXPECT_EQ(programm_ordner_fuer(baum + "/bin"), baum + "/bin");
}

}  // namespace

namespace {

// Three candidate folders with copies of given ages (hours; negative: in the past) and
// contents; "kaputt" does not read.
class NeuesteKopie : public Ordner {
 protected:
  struct kopie {
    const char* ordner;
    double stunden;  // age relative to now; positive = in the future
    const char* inhalt = "gut";
  };
  std::vector<datenordner_kandidat> anlegen(const std::vector<kopie>& kopien) {
    std::vector<datenordner_kandidat> k;
    for (const char* n : {"daten", "temp-d", "temp-c"}) {
      fs::create_directories(wurzel + "/" + n);
      k.push_back({wurzel + "/" + n, 0});
    }
    const auto jetzt = fs::file_time_type::clock::now();
    for (const kopie& c : kopien) {
      const std::string pfad = wurzel + "/" + c.ordner + "/x.ini";
      std::ofstream(pfad) << c.inhalt;
      fs::last_write_time(pfad, jetzt + std::chrono::duration_cast<fs::file_time_type::duration>(
                                            std::chrono::duration<double, std::ratio<3600>>(
                                                c.stunden)));
    }
    return k;
  }
  ordner_ergebnis lesen(const std::vector<datenordner_kandidat>& k) {
    versucht.clear();
    return neueste_kopie_lesen(
        k, "x.ini",
        [this](const std::string& pfad) {
          versucht.push_back(fs::path(pfad).parent_path().filename().string());
          return gut(pfad);
        },
        gut);
  }
  static bool gut(const std::string& pfad) {
    std::ifstream f(pfad);
    std::string inhalt;
    return f && std::getline(f, inhalt) && inhalt == "gut";
  }
  std::vector<std::string> versucht;
};

TEST_F(NeuesteKopie, TheNewestCopyThatReadsWins) {
  struct fall {
    const char* was;
    std::vector<kopie> kopien;
    const char* erwartet;  // folder read; "" = none
  };
  const std::vector<fall> faelle = {
      {"newest in a fallback folder", {{"daten", -3}, {"temp-d", -1}, {"temp-c", -2}}, "temp-d"},
      {"newest damaged: the next newest",
       {{"daten", -3}, {"temp-d", -1, "kaputt"}, {"temp-c", -2}}, "temp-c"},
      {"equal times keep the order", {{"temp-c", -1}, {"daten", -1}}, "daten"},
      {"days ahead counts as now", {{"daten", 72}, {"temp-d", -0.5}}, "daten"},
      {"an hour ahead stays ahead", {{"daten", 72}, {"temp-d", 1}}, "temp-d"},
      {"only one copy", {{"temp-c", -100}}, "temp-c"},
      {"every copy damaged", {{"daten", -1, "kaputt"}}, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    fs::remove_all(wurzel + "/daten");
    fs::remove_all(wurzel + "/temp-d");
    fs::remove_all(wurzel + "/temp-c");
    const ordner_ergebnis r = lesen(anlegen(f.kopien));
    EXPECT_EQ(r.erfolg, *f.erwartet != 0);
    if (r.erfolg) {
      EXPECT_EQ(r.ordner, wurzel + "/" + f.erwartet);
    }
  }
}

TEST_F(NeuesteKopie, FoldersWithoutCopyComeLastInOrder) {
  const auto k = anlegen({{"temp-c", -5, "kaputt"}});
  const ordner_ergebnis r = lesen(k);
  EXPECT_FALSE(r.erfolg);
  EXPECT_EQ(versucht, (std::vector<std::string>{"temp-c", "daten", "temp-d"}));
  EXPECT_EQ(r.ordner, wurzel + "/temp-d");  // the last folder tried

  // A folder the system could not name is no place to look.
  versucht.clear();
  neueste_kopie_lesen(
      {{"", 0}}, "x.ini",
      [this](const std::string& p) {
        versucht.push_back(p);
        return true;
      },
      gut);
  EXPECT_TRUE(versucht.empty());
}

// Writing along the folders: the fallback is told once per session, a file that could
// not be written anywhere is named.
class EntlangSchreiben : public Ordner {
 protected:
  void SetUp() override {
    Ordner::SetUp();
    speicher_meldungen_zuruecksetzen();
    speicher_meldung_ziel_setzen([this](const speicher_meldung_text& t) {
      meldungen.push_back(t.zeile_1 + "|" + t.zeile_2);
    });
    klang::senke_setzen(&ton);
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    speicher_meldung_ziel_setzen({});
    speicher_meldungen_zuruecksetzen();
    Ordner::TearDown();
  }
  // Every file reads.
  static bool jede(const std::string&) { return true; }
  std::vector<std::string> meldungen;
  klang::aufnahme ton;
};

TEST_F(EntlangSchreiben, FallbackToldOnceFailureNamesTheFile) {
  const auto k = schreibordner("");
  std::vector<std::string> versucht;
  auto nur_temp_d = [&](const std::string& ordner) {
    versucht.push_back(ordner);
    return ordner == k[1].pfad && fs::is_directory(ordner);  // created before its try
  };
  for (int mal = 0; mal < 2; ++mal) {
    const ordner_ergebnis r = entlang_schreiben(k, "a.ini", nur_temp_d, true, jede);
    EXPECT_TRUE(r.erfolg);
    EXPECT_EQ(r.ordner, k[1].pfad);
  }
  EXPECT_EQ(versucht, (std::vector<std::string>{k[0].pfad, k[1].pfad, k[0].pfad, k[1].pfad}));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0], ausweichordner_text(k[1].pfad).zeile_1 + "|" + k[1].pfad);
  EXPECT_NE(meldungen[0].find("Datenverzeichnis"), std::string::npos);

  // The first folder works: nothing to tell.
  meldungen.clear();
  EXPECT_TRUE(entlang_schreiben(k, "a.ini", [](const std::string&) { return true; }, true, jede).erfolg);
  EXPECT_TRUE(meldungen.empty());

  // Nothing works: a beep (where asked for), then the file's name; once per file.
  for (int mal = 0; mal < 2; ++mal)
    EXPECT_FALSE(entlang_schreiben(k, "a.ini", [](const std::string&) { return false; }, true, jede).erfolg);
  EXPECT_FALSE(entlang_schreiben(k, "b.pti", [](const std::string&) { return false; }, false, jede).erfolg);
  EXPECT_EQ(ton.protokoll.size(), 2u);
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(meldungen[0], "Nicht gespeichert: a.ini|" + k[0].pfad);
  EXPECT_EQ(meldungen[1], "Nicht gespeichert: b.pti|" + k[0].pfad);
}

}  // namespace

namespace {

// --- Fallback copies belong to the folder they stand in for --------------------------------

class Herkunft : public Ordner {
 protected:
  void SetUp() override {
    Ordner::SetUp();
    speicher_meldungen_zuruecksetzen();
    unlesbare_kopien_vergessen();
    speicher_meldung_ziel_setzen([this](const speicher_meldung_text& t) { meldungen.push_back(t); });
  }
  void TearDown() override {
    speicher_meldung_ziel_setzen({});
    speicher_meldungen_zuruecksetzen();
    unlesbare_kopien_vergessen();
    Ordner::TearDown();
  }
  // Writes `inhalt` as x.ini along the folders of `ini`; `ursprung_kaputt`: the origin
  // refuses (as a missing or read-only folder does).
  ordner_ergebnis sichern(const std::string& ini, const std::string& inhalt,
                          bool ursprung_kaputt = true) {
    const auto k = schreibordner(ini);
    return entlang_schreiben(
        k, "x.ini",
        [&](const std::string& ordner) {
          if (ursprung_kaputt && ordner == k[0].pfad) return false;
          std::ofstream(ordner + "/x.ini", std::ios::binary) << inhalt;
          return true;
        },
        false, lesbar);
  }
  // A copy reads unless it begins with "kaputt".
  static bool lesbar(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::string zeile;
    return f && std::getline(f, zeile) && zeile.rfind("kaputt", 0) != 0;
  }
  // What a run with `ini` reads as x.ini; "" when nothing.
  std::string laden(const std::string& ini) {
    std::string gelesen;
    neueste_kopie_lesen(
        leseordner(ini), "x.ini",
        [&](const std::string& pfad) {
          std::ifstream f(pfad, std::ios::binary);
          return f && std::getline(f, gelesen) && gelesen.rfind("kaputt", 0) != 0;
        },
        lesbar);
    return gelesen.rfind("kaputt", 0) == 0 ? std::string() : gelesen;
  }
  std::vector<speicher_meldung_text> meldungen;
};

// A "/INI" folder's origin is its parameter made absolute and normalised by its text: the
// same whether the folder exists, is missing or becomes a link; a link is another origin.
TEST_F(Herkunft, AnIniOriginIsItsPathByTheTextAlone) {
  const std::string echt = wurzel + "/klasse";
  fs::create_directories(echt + "/unter");
  fs::create_directory_symlink(echt, wurzel + "/verweis");
  const std::string h = herkunft_normalisieren(echt);
  EXPECT_EQ(h, echt);
  const auto vorher = fs::current_path();
  fs::current_path(wurzel);
  for (const std::string& schreibweise :
       {echt + "/", echt + "//", "/" + echt, wurzel + "/./klasse", echt + "/unter/..",
        wurzel + "/fehlt/../klasse", std::string("klasse"), std::string("./klasse/")}) {
    EXPECT_EQ(herkunft_normalisieren(schreibweise), h) << schreibweise;
  }
  EXPECT_EQ(herkunft_normalisieren("verweis"), wurzel + "/verweis");
  EXPECT_EQ(herkunft_normalisieren("fehlt/a/../b/"), wurzel + "/fehlt/b");
  fs::current_path(vorher);
  EXPECT_EQ(herkunft_normalisieren("/"), "/");
  EXPECT_EQ(ausweichordner_pfad(laufwerk_d, h), ausweichordner_pfad(laufwerk_d, h));
  EXPECT_NE(ausweichordner_pfad(laufwerk_d, h), ausweichordner_pfad(laufwerk_d, h + "x"));
  EXPECT_EQ(ausweichordner_pfad(7, h), "");
  // The data folder has one origin whatever folder it is, and no "/INI" folder has it.
  EXPECT_EQ(schreibordner("")[1].herkunft, datenordner_herkunft);
  EXPECT_NE(herkunft_normalisieren(datenordner_herkunft), datenordner_herkunft);
}

// A run with a missing "/INI" folder saves to the fallback folders; the next normal run
// reads its own data, and each "/INI" folder reads back only its own changes.
TEST_F(Herkunft, CopiesAreReadOnlyForTheirOwnFolder) {
  fs::create_directories(dokumente + "/Zanvo");
  std::ofstream(dokumente + "/Zanvo/x.ini", std::ios::binary) << "daten";
  fs::last_write_time(dokumente + "/Zanvo/x.ini",
                      fs::file_time_type::clock::now() - std::chrono::hours(3));
  const std::string a = wurzel + "/fehlt-a", b = wurzel + "/fehlt-b";
  for (int runde = 1; runde <= 2; ++runde) {
    ASSERT_TRUE(sichern(a, "A" + std::to_string(runde)).erfolg);
    EXPECT_EQ(laden(""), "daten");
    EXPECT_EQ(laden(a), "A" + std::to_string(runde));
    ASSERT_TRUE(sichern(b, "B" + std::to_string(runde)).erfolg);
    EXPECT_EQ(laden(a), "A" + std::to_string(runde));
    EXPECT_EQ(laden(b), "B" + std::to_string(runde));
  }
  EXPECT_FALSE(fs::exists(a));  // a "/INI" folder is never made
  std::string notiz;
  std::ifstream(schreibordner(a)[1].pfad + "/herkunft.txt") >> notiz;
  EXPECT_EQ(notiz, a);  // for a person who looks

  // A copy lying directly in temp-d (an older version's) is never read, however new.
  std::ofstream(cache + "/Zanvo/temp-d/x.ini", std::ios::binary) << "ohne Herkunft";
  EXPECT_EQ(laden(""), "daten");
  EXPECT_EQ(laden(a), "A2");
}

TEST_F(Herkunft, AForeignOrDamagedNoteIsReadForNobody) {
  const std::string a = wurzel + "/fehlt-a";
  ASSERT_TRUE(sichern(a, "A").erfolg);
  const auto k = schreibordner(a);
  for (const std::string& notiz : {std::string("/ein/anderer/ordner\n"), std::string()}) {
    std::ofstream(k[1].pfad + "/herkunft.txt", std::ios::binary) << notiz;
    EXPECT_EQ(laden(a), "");
    EXPECT_EQ(laden(""), "");
    // Nor is it written to: the copy goes to temp-c.
    const ordner_ergebnis r = sichern(a, "A neu");
    EXPECT_EQ(r.ordner, k[2].pfad);
    EXPECT_EQ(laden(a), "A neu");
    fs::remove_all(k[2].pfad);
  }
  fs::remove(k[1].pfad + "/herkunft.txt");
  EXPECT_EQ(laden(a), "");
  EXPECT_FALSE(ausweichordner_anlegen(k[1]));  // holds files of nobody we can name
}

// A copy that exists but does not read is moved aside, told once, and never written over;
// the next older copy is read.
TEST_F(Herkunft, UnreadCopyIsMovedAsideAndTold) {
  ASSERT_TRUE(sichern("", "gut").erfolg);
  meldungen.clear();  // where the files went
  const std::string daten = dokumente + "/Zanvo";
  fs::last_write_time(schreibordner("")[1].pfad + "/x.ini",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::ofstream(daten + "/x.ini", std::ios::binary) << "kaputt und neuer";
  EXPECT_EQ(laden(""), "gut");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].titel, "Datei-Lesefehler");
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini war nicht lesbar und liegt jetzt hier:");
  const std::string neu = meldungen[0].zeile_2;
  EXPECT_EQ(neu.rfind(daten + "/x.ini.unlesbar-", 0), 0u) << neu;
  std::ifstream beiseite(neu, std::ios::binary);
  std::string inhalt;
  std::getline(beiseite, inhalt);
  EXPECT_EQ(inhalt, "kaputt und neuer");
  EXPECT_FALSE(fs::exists(daten + "/x.ini"));

  // The save goes to the data folder again and the fallback copy, now older, is gone.
  ASSERT_TRUE(sichern("", "neu", false).erfolg);
  EXPECT_FALSE(fs::exists(schreibordner("")[1].pfad + "/x.ini"));
  EXPECT_EQ(laden(""), "neu");
  EXPECT_TRUE(fs::exists(neu));
  EXPECT_EQ(meldungen.size(), 1u);

  // Two unread copies in one second keep both.
  EXPECT_NE(beiseite_legen(daten + "/x.ini"), "");
  std::ofstream(daten + "/x.ini", std::ios::binary) << "zweite";
  const std::string zweite = beiseite_legen(daten + "/x.ini");
  EXPECT_NE(zweite, "");
  EXPECT_TRUE(fs::exists(zweite));
  EXPECT_EQ(beiseite_legen(daten + "/fehlt.ini"), "");
}

TEST_F(Herkunft, LostFilesAreNamedInOneMessage) {
  const std::string a = wurzel + "/fehlt-a";
  datei_fehler_einspielen(datei_fehler::keiner);
  {
    speicher_meldungen_sammeln zusammen;
    for (const char* name : {"eins.ini", "zwei.pti"})
      entlang_schreiben(schreibordner(a), name, [](const std::string&) { return false; }, false, lesbar);
    EXPECT_TRUE(meldungen.empty());
  }
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht gespeichert: eins.ini, zwei.pti");
  EXPECT_EQ(meldungen[0].zeile_2, a);
}

// A home folder whose name holds a byte that is not UTF-8: the files go there, not to a
// look-alike folder.
TEST_F(Ordner, HomeWithALatin1ByteKeepsItsBytes) {
  ordner_wurzeln_setzen("", "");
  const std::string heim = wurzel + "/Schl\xFC" "ssel";
  fs::create_directories(heim);
  const auto setzen = [](const char* name, const char* wert) {
    const char* alt = std::getenv(name);
    std::string vorher = alt ? alt : "";
    const bool war = alt != nullptr;
    if (wert) setenv(name, wert, 1);
    else unsetenv(name);
    return std::make_pair(war, vorher);
  };
  const auto home = setzen("HOME", heim.c_str());
  const auto config = setzen("XDG_CONFIG_HOME", nullptr);
  const auto cache_alt = setzen("XDG_CACHE_HOME", nullptr);

  EXPECT_EQ(datenordner_bestimmen(), heim + "/Documents/Zanvo");
  EXPECT_TRUE(fs::is_directory(heim + "/Documents/Zanvo"));
  EXPECT_EQ(temp_ordner_pfad(laufwerk_d), heim + "/.cache/Zanvo/temp-d");
  // The documents folder named in the user's folder list, with $HOME.
  fs::create_directories(heim + "/.config");
  std::ofstream(heim + "/.config/user-dirs.dirs")
      << "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dok\xFCmente\"\n";
  EXPECT_EQ(standard_dokumentordner(), heim + "/Dok\xFCmente");
  EXPECT_EQ(fs::directory_iterator(wurzel)->path().string(), heim);  // no look-alike

  for (const auto& [name, alt] : {std::make_pair("HOME", home),
                                  std::make_pair("XDG_CONFIG_HOME", config),
                                  std::make_pair("XDG_CACHE_HOME", cache_alt)}) {
    if (alt.first) setenv(name, alt.second.c_str(), 1);
    else unsetenv(name);
  }
}

}  // namespace

namespace {

// --- A fallback copy finds its way home --------------------------------------------------------

// The fallback subfolder an older version made for `notiz` in temp-d or temp-c, holding
// `datei` with `inhalt`.
std::string alter_ausweichordner(int code, const std::string& notiz, const std::string& datei,
                                 const std::string& inhalt) {
  const std::string pfad = ausweichordner_pfad(code, notiz);
  fs::create_directories(pfad);
  std::ofstream(pfad + "/herkunft.txt", std::ios::binary) << notiz << "\n";
  std::ofstream(pfad + "/" + datei, std::ios::binary) << inhalt;
  return pfad;
}

// Older versions named the data folder's copies by its resolved path: the documents
// folder (when "Zanvo" could not be made) or the data folder. Both are read for the data
// folder and removed after its save; another origin's copies stay untouched.
TEST_F(Herkunft, AnOlderVersionsCopiesOfTheDataFolderAreReadAndThenRemoved) {
  const std::string daten = dokumente + "/Zanvo";
  fs::create_directories(daten);
  const std::string fuer_dokumente = alter_ausweichordner(laufwerk_d, dokumente, "x.ini", "dokumente");
  fs::last_write_time(fuer_dokumente + "/x.ini",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string fuer_daten = alter_ausweichordner(laufwerk_c, daten, "y.ini", "daten");
  std::ofstream(fuer_daten + "/anderes.ini") << "bleibt";
  const std::string fremd = alter_ausweichordner(laufwerk_d, wurzel + "/andere-klasse", "x.ini", "fremd");

  std::vector<datenordner_kandidat> lesen = leseordner("");
  ASSERT_EQ(lesen.size(), 4u);
  EXPECT_EQ(lesen[2], datenordner_kandidat(fuer_dokumente, laufwerk_d, dokumente, false, true));
  EXPECT_EQ(lesen[3], datenordner_kandidat(fuer_daten, laufwerk_c, daten, false, true));
  EXPECT_EQ(laden(""), "dokumente");
  EXPECT_EQ(laden(wurzel + "/andere-klasse"), "fremd");

  // Read, never written: the save goes to the data folder, and the older copy goes.
  ASSERT_TRUE(sichern("", "neu", false).erfolg);
  EXPECT_EQ(laden(""), "neu");
  EXPECT_FALSE(fs::exists(fuer_dokumente));  // nothing left in it: the subfolder goes too
  EXPECT_TRUE(fs::exists(fuer_daten + "/anderes.ini"));
  EXPECT_TRUE(fs::exists(fremd + "/x.ini"));

  // A save that must fall back also supersedes it.
  const auto k = schreibordner("");
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(entlang_schreiben(
                k, "y.ini",
                [&](const std::string& ordner) {
                  if (ordner == k[0].pfad) return false;
                  std::ofstream(ordner + "/y.ini") << "neu";
                  return true;
                },
                false, lesbar)
                .ordner,
            k[1].pfad);
  EXPECT_FALSE(fs::exists(fuer_daten + "/y.ini"));
  EXPECT_TRUE(fs::exists(fuer_daten + "/anderes.ini"));
}

// An older version named an existing "/INI" folder by its resolved path: a link's target.
// Such copies are read for the folder as named now.
TEST_F(Herkunft, AnOlderVersionsCopiesOfAnIniFolderByItsResolvedPathAreRead) {
  fs::create_directories(wurzel + "/echt");
  fs::create_directory_symlink(wurzel + "/echt", wurzel + "/verweis");
  const std::string alt = alter_ausweichordner(laufwerk_d, wurzel + "/echt", "x.ini", "alt");
  EXPECT_EQ(laden(wurzel + "/verweis"), "alt");
  ASSERT_TRUE(sichern(wurzel + "/verweis", "neu", false).erfolg);
  EXPECT_EQ(laden(wurzel + "/verweis"), "neu");
  EXPECT_FALSE(fs::exists(alt));
}

// --- An unread file is never replaced ------------------------------------------------------------

// A file that lies where a save writes and was neither read nor written by this run must
// read now; otherwise it goes aside first. Where it cannot be moved (a read-only folder),
// it is kept, the user is told, and the save goes to the fallback. At the next start the
// damaged original, older than the fallback copy, is still found and moved aside.
TEST_F(Herkunft, AFileThatDoesNotReadIsMovedAsideOrKeptNeverReplaced) {
  const std::string daten = dokumente + "/Zanvo";
  fs::create_directories(daten);
  // Read by nobody, but it reads: replaced.
  std::ofstream(daten + "/x.ini", std::ios::binary) << "alt";
  ASSERT_TRUE(sichern("", "eins", false).erfolg);
  EXPECT_TRUE(meldungen.empty());

  // Damaged, in a folder that refuses every rename: kept, told, the save falls back.
  const std::string kaputt = "kaputt\n\x01\x02 und mehr";
  std::ofstream(daten + "/x.ini", std::ios::binary) << kaputt;
  datei_fehler_einspielen(datei_fehler::umbenennen, -1, daten);
  EXPECT_EQ(laden(""), "");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini ist nicht lesbar und bleibt unver\xE4ndert:");
  EXPECT_EQ(meldungen[0].zeile_2, daten + "/x.ini");
  EXPECT_EQ(meldungen[0].titel, "Datei-Lesefehler");
  const ordner_ergebnis r = sichern("", "zwei", false);
  datei_fehler_einspielen(datei_fehler::keiner);
  EXPECT_EQ(r.ordner, schreibordner("")[1].pfad);
  ASSERT_EQ(meldungen.size(), 2u);  // where the files went; the kept file is told once
  EXPECT_EQ(meldungen[1].zeile_2, r.ordner);
  std::ifstream f(daten + "/x.ini", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), kaputt);

  // The next session, the folder writable: the newer fallback copy is read, the damaged
  // original moved aside (byte for byte) and told, and the save goes home.
  unlesbare_kopien_vergessen();
  speicher_meldungen_zuruecksetzen();
  meldungen.clear();
  fs::last_write_time(daten + "/x.ini", fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(laden(""), "zwei");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini war nicht lesbar und liegt jetzt hier:");
  std::ifstream b(meldungen[0].zeile_2, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(b)), {}), kaputt);
  ASSERT_TRUE(sichern("", "drei", false).erfolg);
  EXPECT_EQ(laden(""), "drei");
  EXPECT_FALSE(fs::exists(schreibordner("")[1].pfad + "/x.ini"));

  // A damaged file that appears at the place later is also moved aside before the save.
  unlesbare_kopien_vergessen();
  speicher_meldungen_zuruecksetzen();
  meldungen.clear();
  std::ofstream(daten + "/x.ini", std::ios::binary) << "kaputt, später";
  ASSERT_TRUE(sichern("", "vier", false).erfolg);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(laden(""), "vier");
}

// A copy that its reader took but read only in part counts as not read: before the first
// save over it, it is moved aside and the notice names the last line read.
TEST_F(Herkunft, APartReadFileIsMovedAsideBeforeTheFirstSave) {
  const std::string daten = dokumente + "/Zanvo";
  fs::create_directories(daten);
  std::ofstream(daten + "/x.ini", std::ios::binary) << "teils\nzwei\n";
  const ordner_ergebnis r = neueste_kopie_lesen(
      leseordner(""), "x.ini",
      [](const std::string& pfad) {
        teilweise_gelesen(pfad, 1);
        return true;
      },
      lesbar);
  EXPECT_EQ(r.ordner, daten);
  EXPECT_TRUE(meldungen.empty());  // the file stays until a save would replace it
  EXPECT_TRUE(fs::exists(daten + "/x.ini"));
  ASSERT_TRUE(sichern("", "neu", false).erfolg);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini war nur bis Zeile 1 lesbar und liegt jetzt hier:");
  std::ifstream b(meldungen[0].zeile_2, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(b)), {}), "teils\nzwei\n");
  // The file this run wrote is replaced without a word.
  ASSERT_TRUE(sichern("", "noch mal", false).erfolg);
  EXPECT_EQ(meldungen.size(), 1u);
}

// --- Folders behind another user's link --------------------------------------------------------

// In a sticky world-writable folder another user points "klasse" at a folder of ours:
// an "/INI" run with it reads nothing there and writes nothing there; its files go to its
// own fallback subfolder, and the user is told once. Links of the user's own, also in such
// a folder, and plain folders there work as always. (Only root can give a link to another
// user.)
TEST_F(Herkunft, AnIniFolderBehindAnotherUsersLinkIsNotUsed) {
  const std::string geteilt = wurzel + "/geteilt";
  fs::create_directories(geteilt);
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  const std::string opfer = wurzel + "/opfer";
  fs::create_directories(opfer);
  std::ofstream(opfer + "/x.ini", std::ios::binary) << "gehoert dem Opfer";

  // A plain folder and the user's own link in the shared folder are used.
  fs::create_directories(geteilt + "/eigen");
  fs::create_directory_symlink(opfer, geteilt + "/mein-verweis");
  EXPECT_EQ(fremder_pfad::keiner, fremdes_im_pfad(geteilt + "/eigen"));
  EXPECT_EQ(fremder_pfad::keiner, fremdes_im_pfad(geteilt + "/mein-verweis"));
  EXPECT_EQ(fremder_pfad::keiner, fremdes_im_pfad(geteilt + "/fehlt/noch"));
  EXPECT_FALSE(leseordner(geteilt + "/mein-verweis").front().gesperrt);
  EXPECT_EQ(laden(geteilt + "/mein-verweis"), "gehoert dem Opfer");
  EXPECT_TRUE(meldungen.empty());

  if (::geteuid() != 0) GTEST_SKIP() << "only root can make another user's link";
  const uid_t anderer = 4242;
  fs::create_directory_symlink(opfer, geteilt + "/klasse");
  ASSERT_EQ(::lchown((geteilt + "/klasse").c_str(), anderer, anderer), 0);
  // A link to the shared folder itself, made by the other user, in a folder of ours.
  fs::create_directory_symlink(geteilt, wurzel + "/umweg");
  ASSERT_EQ(::lchown((wurzel + "/umweg").c_str(), anderer, anderer), 0);
  fs::create_directory_symlink("../opfer", geteilt + "/relativ");
  for (const std::string& ini :
       {geteilt + "/klasse", geteilt + "/klasse/", geteilt + "/klasse/unter", wurzel + "/umweg/eigen",
        geteilt + "/../geteilt/klasse"}) {
    EXPECT_EQ(fremdes_im_pfad(ini), fremder_pfad::verweis) << ini;
  }
  // The user's own, relative.
  EXPECT_EQ(fremder_pfad::keiner, fremdes_im_pfad(geteilt + "/relativ"));

  const std::string ini = geteilt + "/klasse";
  // Not even the clean-up of killed saves reaches through it.
  const std::string temp = opfer + "/.x.ini.0123abcd.tmp";
  std::ofstream(temp) << "vom Opfer";
  fs::last_write_time(temp, fs::file_time_type::clock::now() - std::chrono::hours(2));
  alte_temp_dateien_aufraeumen(ini, {"x.ini"});
  EXPECT_TRUE(fs::exists(temp));
  fs::remove(temp);
  const auto lesen = leseordner(ini);
  EXPECT_TRUE(lesen.front().gesperrt);
  EXPECT_EQ(laden(ini), "");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht benutzt (Verkn\xFCpfung eines anderen Benutzers):");
  EXPECT_EQ(meldungen[0].zeile_2, ini);
  const ordner_ergebnis r = sichern(ini, "neu", false);
  EXPECT_TRUE(r.erfolg);
  EXPECT_EQ(r.ordner, schreibordner(ini)[1].pfad);
  EXPECT_EQ(schreibordner(ini)[1].herkunft, ini);
  std::ifstream f(opfer + "/x.ini", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), "gehoert dem Opfer");
  EXPECT_EQ(std::distance(fs::directory_iterator(opfer), fs::directory_iterator()), 1);
  ASSERT_EQ(meldungen.size(), 2u);  // told once; then where the files went
  EXPECT_EQ(meldungen[1].zeile_2, r.ordner);
  EXPECT_EQ(laden(ini), "neu");
}

}  // namespace

namespace {

// --- Origins are never taken over ----------------------------------------------------------------

// "/INI=w/R" with R read-only saves under R's origin; a run with the user's own link
// "/INI=w/L" (L -> R) is another origin: it reads R itself but never R's fallback copies,
// and removes none of them. Once the link is gone and R writable, "/INI=w/R" has its last
// session back. A run of the data folder never takes a "/INI" run's copies either, even
// where that "/INI" folder is the data folder.
TEST_F(Herkunft, AnotherSpellingOfAFolderNeverTakesItsCopies) {
  const std::string r = wurzel + "/w/R";
  const std::string l = wurzel + "/w/L";
  fs::create_directories(r);
  fs::create_directory_symlink(r, l);
  const std::string r_kopie = schreibordner(r)[1].pfad + "/x.ini";
  ASSERT_EQ(sichern(r, "eins").ordner, schreibordner(r)[1].pfad);

  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(l), "");
  ASSERT_EQ(sichern(l, "zwei").ordner, schreibordner(l)[1].pfad);
  EXPECT_TRUE(fs::exists(r_kopie));

  fs::remove(l);
  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(r), "eins");
  ASSERT_TRUE(sichern(r, "drei", false).erfolg);
  EXPECT_EQ(laden(r), "drei");
  EXPECT_TRUE(fs::exists(schreibordner(l)[1].pfad + "/x.ini"));  // L's own, untouched

  const std::string daten = datenordner_bestimmen();
  ASSERT_EQ(sichern(daten, "ini").ordner, schreibordner(daten)[1].pfad);
  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(""), "");
  ASSERT_TRUE(sichern("", "daten", false).erfolg);
  EXPECT_TRUE(fs::exists(schreibordner(daten)[1].pfad + "/x.ini"));
}

// Both spellings of one folder fell back while it was read-only. Once it takes files
// again, the run by its path brings its copy home; the run by the link then finds that
// newer file and takes it, but its own fallback copy, which nobody read, is not removed: it
// is kept beside the file it saved, and the user is told where.
TEST_F(Herkunft, AnUnreadCopyOfAnotherSpellingIsKeptBesideNotRemoved) {
  const std::string r = wurzel + "/w/R";
  const std::string l = wurzel + "/w/L";
  fs::create_directories(r);
  fs::create_directory_symlink(r, l);
  ASSERT_EQ(sichern(r, "vom Pfad").ordner, schreibordner(r)[1].pfad);
  ASSERT_EQ(sichern(l, "vom Verweis").ordner, schreibordner(l)[1].pfad);
  fs::last_write_time(schreibordner(l)[1].pfad + "/x.ini",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));

  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(r), "vom Pfad");
  ASSERT_TRUE(sichern(r, "vom Pfad", false).erfolg);
  unlesbare_kopien_vergessen();
  speicher_meldungen_zuruecksetzen();
  meldungen.clear();
  EXPECT_EQ(laden(l), "vom Pfad");
  ASSERT_TRUE(sichern(l, "vom Pfad", false).erfolg);
  EXPECT_FALSE(fs::exists(schreibordner(l)[1].pfad + "/x.ini"));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "x.ini aus dem Ausweichordner liegt jetzt hier:");
  EXPECT_EQ(meldungen[0].zeile_2.rfind(l + "/x-", 0), 0u) << meldungen[0].zeile_2;
  std::ifstream f(meldungen[0].zeile_2, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "vom Verweis");

  // A copy this run read is superseded by its save and goes without a word.
  unlesbare_kopien_vergessen();
  meldungen.clear();
  ASSERT_EQ(sichern(l, "neu").ordner, schreibordner(l)[1].pfad);
  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(l), "neu");
  ASSERT_TRUE(sichern(l, "neu", false).erfolg);
  EXPECT_FALSE(fs::exists(schreibordner(l)[1].pfad + "/x.ini"));
  EXPECT_EQ(meldungen.size(), 1u);  // where the first of these saves went
}

// Both spellings of one folder fell back while it was read-only, and the folder's own file
// is newer than either copy now. A start takes every such copy it passes over into its
// history or best list at once (an idle start writes nothing at its end, so no later save
// would come by): its own spelling's, and the other spelling's, which that spelling's runs
// would never read again either. Only a copy older than the folder's file counts as passed
// over for the other spelling; a newer one is that spelling's next start's to read.
TEST_F(Herkunft, AStartTakesEveryFallbackCopyItPassesOverIntoItsFile) {
  const std::string r = wurzel + "/w/R";
  const std::string l = wurzel + "/w/L";
  fs::create_directories(r);
  fs::create_directory_symlink(r, l);
  const auto alt_machen = [](const std::string& pfad) {
    fs::last_write_time(pfad, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  struct fall {
    const char* name;
    std::string spelling;         // the later start's spelling
    std::vector<std::string> von;  // the spellings that fell back with old copies
    std::string neuer;            // a spelling whose copy is newer than the folder's file
  };
  for (const fall& f : {fall{"own spelling", l, {l}, {}},
                        fall{"other spelling", r, {l}, {}},
                        fall{"both", r, {r, l}, {}},
                        fall{"a newer copy of the other spelling stays", r, {}, l}}) {
    SCOPED_TRACE(f.name);
    for (const std::string& s : {r, l}) fs::remove_all(schreibordner(s)[1].pfad);
    unlesbare_kopien_vergessen();
    for (const std::string& s : f.von) {
      ASSERT_EQ(sichern(s, "von " + s).ordner, schreibordner(s)[1].pfad);
      alt_machen(schreibordner(s)[1].pfad + "/x.ini");
    }
    std::ofstream(r + "/x.ini", std::ios::binary) << "zu Hause";
    fs::last_write_time(r + "/x.ini", fs::file_time_type::clock::now() - std::chrono::minutes(30));
    if (!f.neuer.empty()) {
      ASSERT_EQ(sichern(f.neuer, "neuer").ordner, schreibordner(f.neuer)[1].pfad);
    }

    unlesbare_kopien_vergessen();
    ASSERT_EQ(laden(f.spelling), "zu Hause");
    std::set<std::string> genommen;
    int gespeichert = 0;
    const int zahl = daneben_heimholen(
        schreibordner(f.spelling), "x.ini",
        [&](const std::string& pfad) {
          std::ifstream d(pfad, std::ios::binary);
          genommen.insert(std::string(std::istreambuf_iterator<char>(d), {}));
          return true;
        },
        [&] {
          ++gespeichert;
          return sichern(f.spelling, "zusammen", false).erfolg;
        });
    std::set<std::string> erwartet;
    for (const std::string& s : f.von) erwartet.insert("von " + s);
    EXPECT_EQ(genommen, erwartet);
    EXPECT_EQ(zahl, static_cast<int>(f.von.size()));
    EXPECT_EQ(gespeichert, f.von.empty() ? 0 : 1);
    for (const std::string& s : f.von)
      EXPECT_FALSE(fs::exists(schreibordner(s)[1].pfad + "/x.ini")) << s;
    if (!f.neuer.empty()) {
      EXPECT_TRUE(fs::exists(schreibordner(f.neuer)[1].pfad + "/x.ini"));
    }
  }
}

// The same folder read-only: the merged file goes to the start's own fallback folder, and
// the passed-over copy that lay there is the one replaced, never removed after the save.
TEST_F(Herkunft, AMergedCopyInTheFolderTheSaveGoesToIsReplacedNotRemoved) {
  const std::string r = wurzel + "/R";
  fs::create_directories(r);
  const std::string kopie = schreibordner(r)[1].pfad + "/x.ini";
  ASSERT_EQ(sichern(r, "alt").ordner, schreibordner(r)[1].pfad);
  fs::last_write_time(kopie, fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::ofstream(r + "/x.ini", std::ios::binary) << "zu Hause";
  unlesbare_kopien_vergessen();
  ASSERT_EQ(laden(r), "zu Hause");
  EXPECT_EQ(daneben_heimholen(
                schreibordner(r), "x.ini", [](const std::string&) { return true; },
                [&] { return sichern(r, "zusammen").erfolg; }),
            1);
  std::ifstream d(kopie, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(d), {}), "zusammen");
}

// A construction a start passes over is a file of its own: kept beside the folder's file
// at once, under a new name the notice gives, and the fallback copy goes; one with the
// bytes of the copy read goes without a word, one that does not read stays.
TEST_F(Herkunft, AStartKeepsAPassedOverConstructionBesideAtOnce) {
  const std::string r = wurzel + "/w/R";
  const std::string l = wurzel + "/w/L";
  fs::create_directories(r);
  fs::create_directory_symlink(r, l);
  struct fall {
    const char* name;
    std::string spelling, von, inhalt;
    bool daneben, bleibt;
  };
  for (const fall& f : {fall{"own spelling", l, l, "von L", true, false},
                        fall{"other spelling", r, l, "von L", true, false},
                        fall{"the same bytes", r, l, "zu Hause", false, false},
                        fall{"does not read", r, l, "kaputt", false, true}}) {
    SCOPED_TRACE(f.name);
    for (const std::string& s : {r, l}) fs::remove_all(schreibordner(s)[1].pfad);
    for (const auto& e : fs::directory_iterator(r)) fs::remove(e.path());
    unlesbare_kopien_vergessen();
    const std::string kopie = schreibordner(f.von)[1].pfad + "/x.ini";
    ASSERT_EQ(sichern(f.von, f.inhalt).ordner, schreibordner(f.von)[1].pfad);
    fs::last_write_time(kopie, fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(r + "/x.ini", std::ios::binary) << "zu Hause";

    unlesbare_kopien_vergessen();
    speicher_meldungen_zuruecksetzen();
    meldungen.clear();
    ASSERT_EQ(laden(f.spelling), "zu Hause");
    EXPECT_EQ(ausweichkopien_daneben_legen(schreibordner(f.spelling), "x.ini",
                                           f.spelling + "/x.ini", lesbar),
              f.daneben ? 1 : 0);
    EXPECT_EQ(fs::exists(kopie), f.bleibt);
    std::vector<std::string> daneben;
    for (const auto& e : fs::directory_iterator(r))
      if (e.path().filename() != "x.ini" && e.path().filename().string()[0] != '.')
        daneben.push_back(e.path().filename().string());
    ASSERT_EQ(daneben.size(), f.daneben ? 1u : 0u);
    ASSERT_EQ(meldungen.size(), f.daneben ? 1u : 0u);
    if (!f.daneben) continue;
    EXPECT_EQ(meldungen[0].zeile_1, "x.ini aus dem Ausweichordner liegt jetzt hier:");
    EXPECT_EQ(meldungen[0].zeile_2, f.spelling + "/" + daneben[0]);
    std::ifstream d(meldungen[0].zeile_2, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(d), {}), f.inhalt);
  }
}

// A folder refused for another user's link decides nothing by following it: its run takes
// no other origin's copies, however the link resolves.
TEST_F(Herkunft, ARefusedFolderTakesNoOtherOriginsCopies) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make another user's link";
  const std::string geteilt = wurzel + "/geteilt";
  const std::string opfer = wurzel + "/opfer";
  fs::create_directories(geteilt);
  fs::create_directories(opfer);
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  fs::create_directory_symlink(opfer, geteilt + "/klasse");
  ASSERT_EQ(::lchown((geteilt + "/klasse").c_str(), 4242, 4242), 0);
  // Copies an older version recorded under the link's target, and this version's.
  const std::string alt = alter_ausweichordner(laufwerk_c, opfer, "x.ini", "alt");
  ASSERT_TRUE(sichern(opfer, "neu").erfolg);
  unlesbare_kopien_vergessen();
  EXPECT_EQ(laden(geteilt + "/klasse"), "");
  ASSERT_TRUE(sichern(geteilt + "/klasse", "gesperrt").erfolg);
  EXPECT_TRUE(fs::exists(alt + "/x.ini"));
  EXPECT_TRUE(fs::exists(schreibordner(opfer)[1].pfad + "/x.ini"));
}

// Files of one end that fall back to different folders: one notice names every folder.
TEST_F(Herkunft, TheFallbackNoticeNamesEveryFolderThatTookAFile) {
  const auto k = schreibordner("");
  {
    speicher_meldungen_sammeln zusammen;
    const auto nur = [](const std::string& ordner) {
      return [ordner](const std::string& o) {
        if (o != ordner) return false;
        std::ofstream(o + "/x.ini") << "gut";
        return true;
      };
    };
    EXPECT_TRUE(entlang_schreiben(k, "a.ini", nur(k[1].pfad), false, lesbar).erfolg);
    EXPECT_TRUE(entlang_schreiben(k, "b.dat", nur(k[2].pfad), false, lesbar).erfolg);
    EXPECT_TRUE(meldungen.empty());
  }
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Die Daten liegen nicht im Datenverzeichnis, sondern in:");
  EXPECT_EQ(meldungen[0].zeile_2, k[1].pfad + "; " + k[2].pfad);
}

// Windows that keep their work beside a file at the same moment: each gets a name of its
// own, none replaces another's (the name is taken by the rename itself).
TEST_F(Herkunft, ABesideNameIsTakenOnceByManyWritersInOneSecond) {
  constexpr int anzahl = 8;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> kinder;
  for (int i = 0; i < anzahl; ++i) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      ::close(start[1]);
      char c;
      [[maybe_unused]] const ssize_t n = ::read(start[0], &c, 1);  // all start together
      const std::string neu =
          daneben_schreiben(schreibordner(""), "zirko.psi", [i](const std::string& pfad) {
            std::ofstream(pfad, std::ios::binary) << "Fenster " << i;
            return true;
          });
      ::_exit(neu.empty() ? 1 : 0);
    }
    kinder.push_back(kind);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t kind : kinder) {
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> inhalte;
  for (const auto& e : fs::directory_iterator(datenordner_bestimmen())) {
    const std::string name = e.path().filename().string();
    ASSERT_EQ(name.rfind("zirko-", 0), 0u) << name;  // no temporary file is left
    std::ifstream f(e.path(), std::ios::binary);
    inhalte.insert(std::string(std::istreambuf_iterator<char>(f), {}));
  }
  EXPECT_EQ(inhalte.size(), static_cast<std::size_t>(anzahl));
}

// --- Reads follow the write rule ----------------------------------------------------------------

// In a sticky folder everybody writes to, another user's own folder (no link at all) with a
// link in it to a file only the user may read: an "/INI" run with it reads nothing there
// and writes nothing there, tells the user once, and none of that file's bytes reach a
// file it writes. The user's own and the administrator's folders there are used as always.
TEST_F(Herkunft, AnIniFolderOfAnotherUserInASharedFolderIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make another user's folder";
  const std::string geteilt = wurzel + "/geteilt";
  fs::create_directories(geteilt + "/eigen");
  ASSERT_EQ(::chmod(geteilt.c_str(), 01777), 0);
  EXPECT_EQ(fremdes_im_pfad(geteilt + "/eigen"), fremder_pfad::keiner);

  const std::string geheim = wurzel + "/geheim.txt";
  std::ofstream(geheim, std::ios::binary) << "geheim";
  ASSERT_EQ(::chmod(geheim.c_str(), 0600), 0);
  const std::string echt = geteilt + "/echt";
  fs::create_directories(echt + "/unter");
  ASSERT_EQ(::chmod(echt.c_str(), 0777), 0);
  ASSERT_EQ(::chown(echt.c_str(), 4242, 4242), 0);
  fs::create_symlink(geheim, echt + "/x.ini");
  ASSERT_EQ(::lchown((echt + "/x.ini").c_str(), 4242, 4242), 0);
  for (const std::string& ini : {echt, echt + "/", echt + "/unter", geteilt + "/../geteilt/echt"})
    EXPECT_EQ(fremdes_im_pfad(ini), fremder_pfad::ordner) << ini;

  EXPECT_TRUE(leseordner(echt).front().gesperrt);
  EXPECT_EQ(laden(echt), "");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht benutzt (Ordner eines anderen Benutzers):");
  EXPECT_EQ(meldungen[0].zeile_2, echt);
  const ordner_ergebnis r = sichern(echt, "neu", false);
  ASSERT_TRUE(r.erfolg);
  EXPECT_EQ(r.ordner, schreibordner(echt)[1].pfad);
  EXPECT_TRUE(fs::is_symlink(echt + "/x.ini"));
  EXPECT_EQ(std::distance(fs::directory_iterator(echt), fs::directory_iterator()), 2);
  std::ifstream f(r.ordner + "/x.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "neu");
}

}  // namespace
