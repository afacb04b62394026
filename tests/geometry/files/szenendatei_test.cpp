// The scene container: the writer's walk over the history, the reader's tags and records,
// the staged reading, the bounds, the atomic writing and what a load sets afterwards.
#include "geometry/files/szenendatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "geometry/files/einstellungsdatei.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/dokument.h"
#include "platform/kern/datei_sicher.h"
#include "szenen_hilfen.h"

namespace fs = std::filesystem;

namespace zirko {
namespace {

// The tag lines of a file, in order.
std::vector<std::string> etiketten_von(const std::string& text) {
  std::vector<std::string> e;
  std::istringstream ein(text);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (szenen_etikett_suchen(zeile)) e.push_back(zeile);
  }
  return e;
}

std::string datei_lesen(const fs::path& p) {
  std::ifstream ein(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

class Szenendatei : public test::Szene {
 protected:
  void SetUp() override {
    Szene::SetUp();
    ordner = fs::temp_directory_path() /
             ("zanvo-szene-" + std::to_string(::getpid()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override {
    fs::permissions(ordner, fs::perms::owner_all);
    fs::remove_all(ordner);
    Szene::TearDown();
  }
  fs::path ordner;
};

// Four points and a segment, read from a file; the construction the failures must keep.
const std::string kleine_szene =
    "ZIRKO_V1.2\r\n"
    "[Punkt]\r\nP01|A|0.000000|0.000000|114|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Punkt]\r\nP02|B|3.000000|0.000000|114|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Strecke]\r\ns01|s01|P01|P02|0|0|3|0|1|0|1|AUS|3|0|0|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|\r\n";

TEST_F(Szenendatei, KreislaufUeberAlleArten) {
  alle_arten_aufbauen();
  const std::string erste = text();
  const std::vector<std::string> tags = etiketten_von(erste);
  EXPECT_EQ(tags.size(), 26u) << "five points, 21 other kinds, no trace curve";
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "[Kurve]"), 1);

  konstruktion().zuruecksetzen();
  ASSERT_TRUE(szene_aus_text(erste, true));
  EXPECT_EQ(text(), erste) << "write, read, write: byte for byte the same";

  const konstruktion_zustand& k = konstruktion();
  // End points come back as points of their own, the lines with the codes 5, 9, 13, the
  // curve with 30.
  const std::vector<std::int32_t> anfang(k.aktionsliste.begin(), k.aktionsliste.begin() + 7);
  EXPECT_EQ(anfang, (std::vector<std::int32_t>{1, 1, 1, 5, 1, 9, 13}));
  EXPECT_EQ(std::count(k.aktionsliste.begin(), k.aktionsliste.end(), 30), 1);
  EXPECT_EQ(std::count(k.aktionsliste.begin(), k.aktionsliste.end(), 29), 0);
  ASSERT_EQ(k.kurven_liste.size(), 1u);
  EXPECT_EQ(k.kurven_liste[0]->kurvenart(), objektart_implizite_kurve);
  EXPECT_GT(k.kurven_liste[0]->anzahl(), 10) << "sampled while reading";
  EXPECT_EQ(k.punkt_liste[0]->beschriftung(), "A");
  EXPECT_EQ(k.punkt_liste[0]->x(), 1.5);
  EXPECT_EQ(k.punkt_liste[4]->gebunden_an(), "s01");
  EXPECT_TRUE(k.punkt_liste[4]->gebunden());
  EXPECT_EQ(k.punkt_liste[4]->beschriftung(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_TRUE(k.strecken_liste[0]->feste_laenge());
  EXPECT_TRUE(k.kreis_liste[0]->fester_radius());
  EXPECT_EQ(k.textelement_liste[0]->text()[0], "\xA6" "AB\xA6 = 5");
  EXPECT_EQ(k.textelement_liste[0]->text()[2], "dritte Zeile");
  EXPECT_TRUE(k.winkelhalbierende2_liste[0]->nebenwinkel());
  EXPECT_TRUE(k.winkelgeraden_liste[0]->richtungsumkehr());
  EXPECT_EQ(hinweise.protokoll.size(), 0u);
}

TEST_F(Szenendatei, ReihenfolgeDerEndpunkte) {
  // A segment with both new end points.
  endpunkt("P01", 0, 0);
  endpunkt("P02", 1, 0);
  linie("s01", "P01", "P02", objektart_strecke);
  EXPECT_EQ(etiketten_von(text()),
            (std::vector<std::string>{"[Punkt]", "[Punkt]", "[Strecke]"}));
  ASSERT_TRUE(szene_aus_text(text(), true));
  EXPECT_EQ(historie(), (std::vector<std::int32_t>{1, 1, 5}));

  // A free point, then a segment whose second end point was made with it: the free point,
  // the new end point, the segment.
  konstruktion().zuruecksetzen();
  punkt("P01", 0, 0);
  endpunkt("P02", 1, 0);
  linie("s01", "P01", "P02", objektart_strecke_neuer_punkt2);
  std::string t = text();
  EXPECT_EQ(etiketten_von(t), (std::vector<std::string>{"[Punkt]", "[Punkt]", "[Strecke]"}));
  EXPECT_LT(t.find("P01|"), t.find("P02|"));

  // A ray made with its first end point (to the older point P02), then a free point: the
  // end point once, the ray, the free point.
  konstruktion().zuruecksetzen();
  punkt("P02", 1, 0);
  endpunkt("P01", 0, 0);
  linie<TStrahl>("h01", "P01", "P02", objektart_strahl_neuer_punkt1);
  punkt("P03", 5, 5);
  t = text();
  EXPECT_EQ(etiketten_von(t),
            (std::vector<std::string>{"[Punkt]", "[Punkt]", "[Strahl]", "[Punkt]"}));
  EXPECT_LT(t.find("\nP01|"), t.find("\nh01|"));
  EXPECT_EQ(t.find("\nP01|"), t.rfind("\nP01|")) << "the end point is written once";
  EXPECT_LT(t.find("\nh01|"), t.find("\nP03|"));
  ASSERT_TRUE(szene_aus_text(t, true));
  EXPECT_EQ(historie(), (std::vector<std::int32_t>{1, 1, 9, 1}));
}

TEST_F(Szenendatei, HistorieOhneObjektWirdUebersprungen) {
  punkt("P01", 0, 0);
  // Entries whose objects are missing, and codes that write nothing.
  konstruktion().aktionsliste.insert(konstruktion().aktionsliste.end(), {25, 5, 0, 22, 28, -3, 99});
  EXPECT_EQ(etiketten_von(text()), (std::vector<std::string>{"[Punkt]"}));
}

TEST_F(Szenendatei, KennungUndStreuzeilen) {
  struct fall {
    const char* grund;
    std::string text;
    bool gilt;
    std::size_t kreise;
  };
  const std::string kreis = "k01|k01|P01|P02|0|0|1|0|1|0|1|AUS|1|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|";
  const std::vector<fall> faelle = {
      {"another version", "ZIRKO_V9\r\n[Kreis]\r\n" + kreis + "\r\n", true, 1},
      {"LF only", "ZIRKO\n[Kreis]\n" + kreis + "\n", true, 1},
      {"lower case magic", "zirko_V1.2\r\n[Kreis]\r\n" + kreis + "\r\n", false, 0},
      {"empty first line", "\r\nZIRKO_V1.2\r\n[Kreis]\r\n" + kreis + "\r\n", false, 0},
      {"empty file", "", false, 0},
      {"lines before the first tag are ignored",
       "ZIRKO_V1.2\r\n" + kreis + "\r\nirgendwas\r\n[Kreis]\r\n" + kreis + "\r\n", true, 1},
      {"two records after one tag make two circles",
       "ZIRKO_V1.2\r\n[Kreis]\r\n" + kreis + "\r\n" + kreis + "\r\n", true, 2},
      {"a misspelt tag is a record of the current kind",
       "ZIRKO_V1.2\r\n[Kreis]\r\n" + kreis + "\r\n[Kreiss]\r\n", true, 2},
      {"an empty record makes no object", "ZIRKO_V1.2\r\n[Kreis]\r\n\r\n" + kreis + "\r\n\r\n",
       true, 1},
  };
  for (const fall& f : faelle) {
    konstruktion().zuruecksetzen();
    punkt("P09", 0, 0);
    EXPECT_EQ(szene_aus_text(f.text, true).gelesen, f.gilt) << f.grund;
    EXPECT_EQ(konstruktion().kreis_liste.size(), f.kreise) << f.grund;
    if (f.gilt) {
      EXPECT_EQ(konstruktion().aktionsliste, std::vector<std::int32_t>(f.kreise, 25)) << f.grund;
    } else {
      EXPECT_EQ(historie(), std::vector<std::int32_t>{1}) << f.grund << ": unchanged";
    }
  }
}

TEST_F(Szenendatei, LeereSzene) {
  EXPECT_EQ(text(), "ZIRKO_V1.2\r\n");
  punkt("P01", 0, 0);
  ASSERT_TRUE(szene_aus_text("ZIRKO_V1.2\r\n", true));
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
}

TEST_F(Szenendatei, OhneLoeschenWirdAngehaengt) {
  punkt("P09", 0, 0);
  ASSERT_TRUE(szene_aus_text(kleine_szene, false));
  EXPECT_EQ(historie(), (std::vector<std::int32_t>{1, 1, 1, 5}));
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P09");
}

TEST_F(Szenendatei, GescheiterteLesungLaesstAllesStehen) {
  ASSERT_TRUE(szene_aus_text(kleine_szene, true));
  const std::string vorher = text();
  const std::vector<std::int32_t> historie_vorher = historie();

  // A source that breaks within its first line.
  const fs::path datei = ordner / "kaputt.psd";
  std::ofstream(datei, std::ios::binary) << kleine_szene << kleine_szene.substr(12);
  szene_lesefehler_einspielen(8);
  EXPECT_FALSE(szene_lesen(datei.string(), true)) << "no redraw after a failure";
  EXPECT_EQ(text(), vorher);
  EXPECT_EQ(historie(), historie_vorher);

  // A file over the size bound is not read at all.
  const fs::path gross = ordner / "gross.psd";
  {
    std::ofstream aus(gross, std::ios::binary);
    aus << "ZIRKO_V1.2\r\n[Kreis]\r\n";
    const std::string zeile(1023, '|');
    for (std::uint64_t n = 0; n <= szene_hoechstgroesse / 1024; ++n) aus << zeile << '\n';
  }
  EXPECT_FALSE(szene_lesen(gross.string(), true));
  EXPECT_EQ(text(), vorher);

  // A missing file.
  EXPECT_FALSE(szene_lesen((ordner / "fehlt.psd").string(), true));
  EXPECT_EQ(text(), vorher);
}

// A file that breaks off later, with a read error or at a damaged record (zero bytes, which
// no writer makes), is read in part: the objects before it are taken, and the
// result says so and names the last line read. A whole file says it is whole.
TEST_F(Szenendatei, EineAbgebrocheneLesungNimmtWasDavorStand) {
  const fs::path datei = ordner / "teils.psd";
  std::ofstream(datei, std::ios::binary) << kleine_szene;
  const szenen_lesung ganz = szene_lesen(datei.string(), true);
  EXPECT_TRUE(ganz.vollstaendig);
  EXPECT_EQ(ganz.bis_zeile, 7u);
  EXPECT_TRUE(szene_pruefen(datei.string()));

  // Broken off within line 4 (the second point's tag): lines 1 to 3 are read.
  const std::size_t bis_zeile_3 = kleine_szene.find("[Punkt]", 20) + 3;
  szene_lesefehler_einspielen(bis_zeile_3);
  const szenen_lesung abbruch = szene_lesen(datei.string(), true);
  EXPECT_TRUE(abbruch);
  EXPECT_FALSE(abbruch.vollstaendig);
  EXPECT_EQ(abbruch.bis_zeile, 3u);
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P01");
  EXPECT_EQ(historie(), (std::vector<std::int32_t>{1}));

  // Zero bytes in the second point's record (line 5): lines 1 to 4 are read.
  std::string kaputt = kleine_szene;
  kaputt[kaputt.find("P02") + 1] = '\0';
  std::ofstream(datei, std::ios::binary | std::ios::trunc) << kaputt;
  EXPECT_FALSE(szene_pruefen(datei.string()));
  const szenen_lesung beschaedigt = szene_lesen(datei.string(), true);
  EXPECT_TRUE(beschaedigt);
  EXPECT_FALSE(beschaedigt.vollstaendig);
  EXPECT_EQ(beschaedigt.bis_zeile, 4u);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_FALSE(szene_pruefen((ordner / "fehlt.psd").string()));
}

// A load hands over the construction only: the settings and the view stay where they are
// (widgets keep references into them) and hold what they held, read or failed.
TEST_F(Szenendatei, LadenBehaeltEinstellungenUndAnsicht) {
  einstellungen_zustand& e = einstellungen();
  ansicht_zustand& a = ansicht();
  const konstruktion_zustand& k = konstruktion();
  a.massstab_x = 3.5;
  a.scroll_x = 7;
  e.welt_xmax = 11;
  const std::string ini = ini_als_text(e);
  for (const std::string_view bytes : {std::string_view(kleine_szene), std::string_view("kaputt")}) {
    SCOPED_TRACE(bytes.substr(0, 5));
    EXPECT_EQ(szene_aus_text(bytes, true).gelesen, bytes == kleine_szene);
    EXPECT_EQ(&einstellungen(), &e);
    EXPECT_EQ(&ansicht(), &a);
    EXPECT_EQ(&konstruktion(), &k);
    EXPECT_EQ(k.punkt_liste.size(), 2u);
    EXPECT_EQ(ini_als_text(e), ini);
    EXPECT_EQ(a.massstab_x, 3.5);
    EXPECT_EQ(a.scroll_x, 7);
  }
  a = ansicht_zustand{};
}

TEST_F(Szenendatei, ZuVieleKurvenWerdenAbgewiesen) {
  std::string t = "ZIRKO_V1.2\r\n[Kurve]\r\n";
  // Curves without a term are not sampled, so the many records cost little.
  for (std::size_t i = 0; i <= szene_hoechstkurven; ++i) t += "K01|K01|30|\r\n";
  punkt("P01", 0, 0);
  EXPECT_FALSE(szene_aus_text(t, true));
  EXPECT_EQ(historie(), std::vector<std::int32_t>{1});
  geometrie_dokument neu;
  EXPECT_FALSE(szene_einlesen(t, neu));
}

TEST_F(Szenendatei, AtomaresSchreiben) {
  const fs::path datei = ordner / "alt.psd";
  std::ofstream(datei, std::ios::binary) << "alter Inhalt";
  punkt("P01", 1, 2);

  // A tool waits for its next pick: nothing is written.
  EXPECT_FALSE(szene_schreiben(datei.string(), true));
  EXPECT_EQ(datei_lesen(datei), "alter Inhalt");

  // The write itself fails: the old file stays.
  datei_fehler_einspielen(datei_fehler::schreiben);
  EXPECT_FALSE(szene_schreiben(datei.string()));
  EXPECT_EQ(datei_lesen(datei), "alter Inhalt");

  // A read-only folder.
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(ordner.c_str(), W_OK) != 0) {  // root may write anyway
    EXPECT_FALSE(szene_schreiben(datei.string()));
    EXPECT_EQ(datei_lesen(datei), "alter Inhalt");
  }
  fs::permissions(ordner, fs::perms::owner_all);

  EXPECT_TRUE(szene_schreiben(datei.string()));
  EXPECT_EQ(datei_lesen(datei).substr(0, 21), "ZIRKO_V1.2\r\n[Punkt]\r\n");
}

TEST_F(Szenendatei, NachDemLesen) {
  // Letter labels on: three points and a midpoint, so the next point gets the fifth letter.
  einstellungen().punktbuchstaben = true;
  einstellungen().dreieck_koordinaten_sichtbar = false;
  const std::string mitte =
      "[Mittelpunkt]\r\nM01|M01|1|1|P01|P02|115|0|AUS|AUS|EIN|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|"
      "\r\n[Punkt]\r\nP03|C|5|5|114|0|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1|0|AUS|?|8|0|AUS|AUS|"
      "AUS|\r\n";
  const szenen_lesung lesung = szene_aus_text(kleine_szene + mitte, true);
  ASSERT_TRUE(lesung);
  EXPECT_EQ(einstellungen().punktbuchstabe, 5);
  EXPECT_TRUE(lesung.rueckgaengig) << "undo enabled";
  EXPECT_FALSE(einstellungen().dreieck_koordinaten_sichtbar) << "no angle line in the file";

  einstellungen().punktbuchstaben = false;
  const szenen_lesung leer = szene_aus_text("ZIRKO_V1.2\r\n", true);
  ASSERT_TRUE(leer);
  EXPECT_EQ(einstellungen().punktbuchstabe, 1);
  EXPECT_FALSE(leer.rueckgaengig) << "undo disabled";

  // Only an angle line sets the triangle switches.
  einstellungen().dreieck_hilfslinien_sichtbar = true;
  ASSERT_TRUE(szene_aus_text(
      "ZIRKO_V1.2\r\n[Winkelstrahl]\r\ne01|e01|P01|s01|\r\n", true));
  EXPECT_FALSE(einstellungen().dreieck_koordinaten_sichtbar);
  EXPECT_TRUE(einstellungen().dreieck_hilfslinien_sichtbar);
  ASSERT_TRUE(szene_aus_text(
      "ZIRKO_V1.2\r\n[Winkelgerade]\r\nf01|f01|P01|s01|\r\n", true));
  EXPECT_TRUE(einstellungen().dreieck_koordinaten_sichtbar);
  EXPECT_FALSE(einstellungen().dreieck_hilfslinien_sichtbar);
}

// Curves whose term cannot be drawn (an empty term is stored as "?") load quietly: no
// notice per curve, one hint in the status bar, the curve kept as stored.
TEST_F(Szenendatei, KurvenMitFehlerhaftemTermLadenOhneMeldung) {
  for (const char* term : {"?", "x+*y"}) implizite_kurve("K01").setze_term_ohne_abtastung(term);
  const std::string t = text();
  konstruktion().zuruecksetzen();
  const szenen_lesung lesung = szene_aus_text(t, true);
  ASSERT_TRUE(lesung);
  EXPECT_EQ(hinweise.protokoll.size(), 0u);
  ASSERT_EQ(konstruktion().kurven_liste.size(), 2u);
  EXPECT_EQ(konstruktion().kurven_liste[0]->term(), "?");
  EXPECT_FALSE(konstruktion().kurven_liste[0]->definiert());
  EXPECT_FALSE(konstruktion().kurven_liste[1]->definiert());
  EXPECT_EQ(lesung.hinweis, " 2 Kurven mit fehlerhaftem Term werden nicht gezeichnet");

  // A scene without such curves leaves the status bar alone.
  const szenen_lesung ohne = szene_aus_text(kleine_szene, true);
  ASSERT_TRUE(ohne);
  EXPECT_TRUE(ohne.hinweis.empty());
}

TEST_F(Szenendatei, PunktindexSuchen) {
  punkt("P01", 0, 0);
  punkt("P1234", 0, 0);
  punkt("P1234", 1, 0);
  EXPECT_EQ(punktindex_suchen("P1234"), 1) << "the first of that name";
  EXPECT_EQ(punktindex_suchen("P12345"), 1) << "the name is cut to 5 characters";
  EXPECT_EQ(punktindex_suchen("p01"), -1);
  EXPECT_EQ(punktindex_suchen("P0"), -1);
}

TEST_F(Szenendatei, DateiImFormatOeffnetUnveraendert) {
  // Written as such files are: six decimals, cut texts, CR LF.
  const fs::path datei = ordner / "skizze.psd";
  std::ofstream(datei, std::ios::binary) << kleine_szene;
  ASSERT_TRUE(szene_lesen(datei.string(), true));
  const std::string t = text();
  EXPECT_EQ(etiketten_von(t), (std::vector<std::string>{"[Punkt]", "[Punkt]", "[Strecke]"}));
  EXPECT_EQ(t.substr(0, kleine_szene.find("[Strecke]")), kleine_szene.substr(0, kleine_szene.find("[Strecke]")));
}

}  // namespace
}  // namespace zirko
