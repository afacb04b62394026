// The load and save commands: the ".psd" rule, the dialog's question, folder and name, and
// what they report back to the window.
#include "geometry/files/szenen_befehle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "szenen_hilfen.h"

namespace fs = std::filesystem;

namespace zirko {
namespace {

// A name gets ".psd" appended unless it already ends with that extension in any case; a bare "psd"
// has no point and so counts as a name, and an empty name becomes just the extension.
TEST(PsdName, Regel) {
  EXPECT_EQ(psd_name("skizze"), "skizze.psd");
  EXPECT_EQ(psd_name("plan.txt"), "plan.txt.psd") << "another extension is kept";
  EXPECT_EQ(psd_name("Plan.PSD"), "Plan.PSD") << "any case counts";
  EXPECT_EQ(psd_name("a.psd"), "a.psd");
  EXPECT_EQ(psd_name("psd"), "psd.psd");
  EXPECT_EQ(psd_name(""), ".psd");
}

// Each test gets its own empty folder under the temp directory, named by process id and test name
// so parallel runs do not collide, and removed again at the end.
class Befehle : public test::Szene {
 protected:
  void SetUp() override {
    Szene::SetUp();
    ordner = fs::temp_directory_path() /
             ("zanvo-befehle-" + std::to_string(::getpid()) + "-" + std::string(
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears leftovers from an earlier aborted run before the folder is created.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    // Settings start at values no test produces, so a check can tell whether a command changed
    // them or left them alone.
    einstellungen().szenenordner = "/anderswo";
    einstellungen().szenenname = "alt.psd";
  }
  void TearDown() override {
    fs::remove_all(ordner);
    Szene::TearDown();
  }
  // The file dialog: records the question, answers `antwort`.
  szenen_dialog frage() {
    // The lambda captures the fixture, so it may only be called while the test runs; an empty
    // antwort stands for a cancelled dialog.
    return [this](const szenen_dialog_vorgaben& v) {
      fragen.push_back(v);
      return antwort;
    };
  }
  fs::path ordner;
  std::optional<std::string> antwort;
  std::vector<szenen_dialog_vorgaben> fragen;
};

using ausgang = szenen_ergebnis::ausgang;

TEST_F(Befehle, Speichern) {
  punkt("P01", 1, 2);
  // The answer has no extension, so the file is written as skizze.psd, and folder and name in the
  // settings follow the written path.
  antwort = (ordner / "skizze").string();
  // The dialog is offered the stored folder and name as presets and must ask before overwriting.
  const szenen_ergebnis r = szene_speichern(frage());
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_EQ(fragen[0].titel, "Szene auf Datentr\xE4ger speichern");
  EXPECT_EQ(fragen[0].ordner, "/anderswo");
  EXPECT_EQ(fragen[0].dateiname, "alt.psd");
  EXPECT_EQ(fragen[0].filter, "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*)|*");
  EXPECT_EQ(fragen[0].endung, "psd");
  EXPECT_TRUE(fragen[0].ueberschreiben_fragen);
  EXPECT_EQ(r.art, ausgang::gespeichert);
  EXPECT_EQ(r.pfad, (ordner / "skizze.psd").string());
  EXPECT_TRUE(fs::exists(ordner / "skizze.psd"));
  EXPECT_EQ(einstellungen().szenenordner, ordner.string());
  EXPECT_EQ(einstellungen().szenenname, "skizze.psd");
  // On success the result carries no message and nothing goes to the message log directly.
  EXPECT_FALSE(r.meldung);
  EXPECT_TRUE(hinweise.protokoll.empty());
}

TEST_F(Befehle, SpeichernScheitert) {
  // The folder fehlt is never created, so writing fails; the name still gets its .psd and is
  // stored before the write.
  antwort = (ordner / "fehlt" / "plan.txt").string();
  const szenen_ergebnis r = szene_speichern(frage());
  EXPECT_EQ(einstellungen().szenenname, "plan.txt.psd") << "kept although writing failed";
  EXPECT_EQ(r.art, ausgang::gescheitert);
  ASSERT_TRUE(r.meldung);
  const hinweis_anfrage& h = *r.meldung;
  EXPECT_EQ(h.symbol_art, 4);
  EXPECT_EQ(h.zeile_2, "Die Szene kann nicht gespeichert werden!");
  EXPECT_EQ(h.caption, "Datei-Schreibfehler");
  EXPECT_EQ(h.knopf_art, 1);
  EXPECT_TRUE(hinweise.protokoll.empty()) << "the window shows it";
}

TEST_F(Befehle, AbbrechenAendertNichts) {
  punkt("P01", 1, 2);
  // antwort is never set, so both dialogs cancel; cancelling must leave the settings and the one
  // point untouched, while each command still asks once.
  EXPECT_EQ(szene_speichern(frage()).art, ausgang::abgebrochen);
  EXPECT_EQ(szene_laden(frage()).art, ausgang::abgebrochen);
  EXPECT_EQ(fragen.size(), 2u);
  EXPECT_EQ(einstellungen().szenenordner, "/anderswo");
  EXPECT_EQ(einstellungen().szenenname, "alt.psd");
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
}

TEST_F(Befehle, Laden) {
  // Plan.PSD carries the version header and one circle; keine.psd lacks the header, so only the
  // first can be read.
  std::ofstream(ordner / "Plan.PSD", std::ios::binary)
      << "ZIRKO_V1.2\r\n[Kreis]\r\nk01|k01|P01|P02|\r\n";
  std::ofstream(ordner / "keine.psd", std::ios::binary) << "Kreis\r\n[Kreis]\r\nk01|\r\n";
  punkt("P01", 1, 2);

  // No scene file: the construction stays, the read-error message.
  antwort = (ordner / "keine.psd").string();
  // A failed read leaves the construction with its one point and gives no reading result.
  szenen_ergebnis r = szene_laden(frage());
  EXPECT_EQ(fragen.at(0).titel, "Szene von Datentr\xE4ger laden");
  EXPECT_FALSE(fragen.at(0).ueberschreiben_fragen);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(r.art, ausgang::gescheitert);
  EXPECT_FALSE(r.lesung);
  ASSERT_TRUE(r.meldung);
  EXPECT_EQ(r.meldung->symbol_art, 1);
  EXPECT_EQ(r.meldung->zeile_2, "Die Szene kann nicht eingelesen werden!");
  EXPECT_EQ(r.meldung->caption, "Datei-Lesefehler");

  // A name with another extension is looked for with ".psd" appended.
  antwort = (ordner / "Plan.txt").string();
  // Plan.txt.psd does not exist, so this fails even though Plan.PSD is in the folder.
  r = szene_laden(frage());
  EXPECT_EQ(r.art, ausgang::gescheitert);
  EXPECT_TRUE(r.meldung);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);

  antwort = (ordner / "Plan.PSD").string();
  // A good load replaces the whole construction, so the point is gone and only the circle remains;
  // the new scene name comes back as hint text.
  r = szene_laden(frage());
  EXPECT_EQ(r.art, ausgang::geladen);
  EXPECT_FALSE(r.meldung);
  EXPECT_TRUE(r.lesung);
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_EQ(konstruktion().kreis_liste.size(), 1u);
  EXPECT_EQ(r.hinweis, "aktueller Szenename: " + (ordner / "Plan.PSD").string());
  EXPECT_TRUE(hinweise.protokoll.empty()) << "the window shows the messages";

  // A file that breaks off after line 3 (a zero byte in line 4): its circle is loaded and
  // the message says the scene could not be read, and up to which line.
  std::string halb = "ZIRKO_V1.2\r\n[Kreis]\r\nk01|k01|P01|P02|\r\n[Kreis]\r\nk02|k02|P01|P02|\r\n";
  // Searching from offset 15 skips the first [Kreis] at offset 12 and finds the second; its 'e' is
  // replaced by a zero byte.
  halb[halb.find("[Kreis]", 15) + 3] = '\0';
  std::ofstream(ordner / "halb.psd", std::ios::binary) << halb;
  antwort = (ordner / "halb.psd").string();
  r = szene_laden(frage());
  // Lines read before the break stay loaded, so the load counts as done with one circle while the
  // message reports the last line read.
  EXPECT_EQ(r.art, ausgang::geladen);
  EXPECT_TRUE(r.lesung);
  EXPECT_EQ(konstruktion().kreis_liste.size(), 1u);
  ASSERT_TRUE(r.meldung);
  // The whole message request is compared, so every field, including the empty text before the
  // second line, must match.
  EXPECT_EQ(*r.meldung, (hinweis_anfrage{1, "", "Die Szene kann nicht eingelesen werden!",
                                         "Gelesen bis Zeile 3.", "Datei-Lesefehler", 1, 1, false}));
}

}  // namespace
}  // namespace zirko
