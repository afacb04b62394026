// The load and save commands through the main window's services: the ".psd" rule, folder
// and name, messages, and a running tool.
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

TEST(PsdName, Regel) {
  EXPECT_EQ(psd_name("skizze"), "skizze.psd");
  EXPECT_EQ(psd_name("plan.txt"), "plan.txt.psd") << "another extension is kept";
  EXPECT_EQ(psd_name("Plan.PSD"), "Plan.PSD") << "any case counts";
  EXPECT_EQ(psd_name("a.psd"), "a.psd");
  EXPECT_EQ(psd_name("psd"), "psd.psd");
  EXPECT_EQ(psd_name(""), ".psd");
}

class Befehle : public test::Szene {
 protected:
  void SetUp() override {
    Szene::SetUp();
    ordner = fs::temp_directory_path() /
             ("zanvo-befehle-" + std::to_string(::getpid()) + "-" + std::string(
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    einstellungen().szenenordner = "/anderswo";
    einstellungen().szenenname = "alt.psd";
    hauptfenster_dienste& d = szenen_dienste();
    d.sanduhr = [this](bool an) { ablauf.push_back(an ? "sanduhr an" : "sanduhr aus"); };
    d.speichern_dialog = [this](const szenen_dialog_vorgaben& v) {
      fragen.push_back(v);
      return antwort;
    };
    d.oeffnen_dialog = d.speichern_dialog;
    d.statuszeile_hinweis = [this](const std::string& t) { ablauf.push_back(t); };
    d.zeichenaktion_aktiv = [this] { return werkzeug; };
    d.ende = [this] {
      werkzeug = false;
      ablauf.push_back("ende");
    };
  }
  void TearDown() override {
    fs::remove_all(ordner);
    Szene::TearDown();
  }
  fs::path ordner;
  std::optional<std::string> antwort;
  std::vector<szenen_dialog_vorgaben> fragen;
  std::vector<std::string> ablauf;
  bool werkzeug = false;
};

TEST_F(Befehle, SpeichernMitLaufendemWerkzeug) {
  punkt("P01", 1, 2);
  werkzeug = true;
  antwort = (ordner / "skizze").string();
  szene_speichern();
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_EQ(fragen[0].titel, "Szene auf Datentr\xE4ger speichern");
  EXPECT_EQ(fragen[0].ordner, "/anderswo");
  EXPECT_EQ(fragen[0].dateiname, "alt.psd");
  EXPECT_EQ(fragen[0].filter, "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*)|*");
  EXPECT_EQ(fragen[0].endung, "psd");
  EXPECT_TRUE(fragen[0].ueberschreiben_fragen);
  EXPECT_TRUE(fs::exists(ordner / "skizze.psd")) << "the tool was ended, then the file written";
  EXPECT_EQ(einstellungen().szenenordner, ordner.string());
  EXPECT_EQ(einstellungen().szenenname, "skizze.psd");
  EXPECT_EQ(ablauf, (std::vector<std::string>{"ende", "sanduhr an", "sanduhr aus"}));
  EXPECT_TRUE(hinweise.protokoll.empty());
}

TEST_F(Befehle, SpeichernScheitert) {
  antwort = (ordner / "fehlt" / "plan.txt").string();
  szene_speichern();
  EXPECT_EQ(einstellungen().szenenname, "plan.txt.psd") << "kept although writing failed";
  ASSERT_EQ(hinweise.protokoll.size(), 1u);
  const hinweis_anfrage& h = hinweise.protokoll[0];
  EXPECT_EQ(h.symbol_art, 4);
  EXPECT_EQ(h.zeile_2, "Die Szene kann nicht gespeichert werden!");
  EXPECT_EQ(h.caption, "Datei-Schreibfehler");
  EXPECT_EQ(h.knopf_art, 1);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"sanduhr an", "sanduhr aus"}))
      << "the message comes while the hourglass is on";
}

TEST_F(Befehle, AbbrechenAendertNichts) {
  punkt("P01", 1, 2);
  szene_speichern();
  szene_laden();
  EXPECT_EQ(fragen.size(), 2u);
  EXPECT_EQ(einstellungen().szenenordner, "/anderswo");
  EXPECT_EQ(einstellungen().szenenname, "alt.psd");
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_TRUE(ablauf.empty());
}

TEST_F(Befehle, Laden) {
  std::ofstream(ordner / "Plan.PSD", std::ios::binary)
      << "ZIRKO_V1.2\r\n[Kreis]\r\nk01|k01|P01|P02|\r\n";
  std::ofstream(ordner / "keine.psd", std::ios::binary) << "Kreis\r\n[Kreis]\r\nk01|\r\n";
  punkt("P01", 1, 2);

  // No scene file: the construction stays, the read-error message.
  antwort = (ordner / "keine.psd").string();
  szene_laden();
  EXPECT_EQ(fragen.at(0).titel, "Szene von Datentr\xE4ger laden");
  EXPECT_FALSE(fragen.at(0).ueberschreiben_fragen);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  ASSERT_EQ(hinweise.protokoll.size(), 1u);
  EXPECT_EQ(hinweise.protokoll[0].symbol_art, 1);
  EXPECT_EQ(hinweise.protokoll[0].zeile_2, "Die Szene kann nicht eingelesen werden!");
  EXPECT_EQ(hinweise.protokoll[0].caption, "Datei-Lesefehler");

  // A name with another extension is looked for with ".psd" appended.
  antwort = (ordner / "Plan.txt").string();
  szene_laden();
  EXPECT_EQ(hinweise.protokoll.size(), 2u);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);

  ablauf.clear();
  antwort = (ordner / "Plan.PSD").string();
  szene_laden();
  EXPECT_EQ(hinweise.protokoll.size(), 2u);
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_EQ(konstruktion().kreis_liste.size(), 1u);
  EXPECT_EQ(ablauf, (std::vector<std::string>{
                        "sanduhr an", "aktueller Szenename: " + (ordner / "Plan.PSD").string(),
                        "sanduhr aus"}));
}

}  // namespace
}  // namespace zirko
