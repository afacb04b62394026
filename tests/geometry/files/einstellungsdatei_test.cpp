// The settings file: reading by position with each line's form, width, range and
// default; writing the 261 lines; the vector text; refusals, read and write failures and
// hostile input.
#include "geometry/files/einstellungsdatei.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "common/kern/term.h"
#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungs_tabelle.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"

namespace fs = std::filesystem;

namespace zirko {
namespace {

constexpr double pi = 3.14159265358979323846;
const std::string dokumente = "/tmp/zanvo-dokumente-test";

// The value of a settings line, reached through the table.
template <class T>
T& wert(einstellungen_zustand& z, int zeile) {
  return std::get<einstellung<T>>(*einstellungs_zeile_zu(zeile)).zugriff(z);
}

// A settings file: the magic line, then the given lines (the others empty) up to the
// highest given line, each ended by CR LF.
std::string datei(const std::map<int, std::string>& zeilen) {
  std::string text = std::string(ini_kennung) + "\r\n";
  const int bis = zeilen.empty() ? 1 : zeilen.rbegin()->first;
  for (int n = 2; n <= bis; ++n) {
    const auto it = zeilen.find(n);
    text += (it == zeilen.end() ? std::string() : it->second) + "\r\n";
  }
  return text;
}

std::vector<std::string> zeilen_von(const std::string& text) {
  std::vector<std::string> z;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find("\r\n", anfang);
    if (ende == std::string::npos) break;
    z.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
  return z;
}

// Exactly `anzahl` lines, each ended by CR LF, and no other CR or LF.
void pruefe_crlf_zeilen(const std::string& text, std::size_t anzahl) {
  std::size_t zeilen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ASSERT_LT(i + 1, text.size());
      ASSERT_EQ(text[i + 1], '\n') << "lone CR at " << i;
      ++zeilen;
      ++i;
    } else {
      ASSERT_NE(text[i], '\n') << "lone LF at " << i;
    }
  }
  EXPECT_EQ(zeilen, anzahl);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

class Einstellungsdatei : public ::testing::Test {
 protected:
  void SetUp() override {
    bogenmass_vorher = bogenmass;
    std::string muster = (fs::temp_directory_path() / "zanvo-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    pfad = ordner + "/zirko.ini";
    ordner_wurzeln_setzen(dokumente, "");
    klang::senke_setzen(&ton);
    startwerte_setzen(z);
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    klientflaeche_geber_setzen({});
    ini_lesefehler_einspielen(std::nullopt);
    datei_fehler_einspielen(datei_fehler::keiner);
    ordner_wurzeln_setzen("", "");
    bogenmass = bogenmass_vorher;
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  std::size_t pieptoene() const {
    std::size_t n = 0;
    for (const auto& e : ton.protokoll) n += e.was == klang::aufnahme::art::piep;
    return n;
  }
  void schreiben(const std::string& p, const std::string& inhalt) const {
    std::ofstream f(p, std::ios::binary);
    f << inhalt;
  }
  std::string lesen(const std::string& p) const {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Reads the given lines into `z` and expects the file to be accepted.
  void lies(const std::map<int, std::string>& zeilen) {
    startwerte_setzen(z);
    ASSERT_TRUE(ini_aus_text(datei(zeilen), z, schirm));
  }

  bildschirm_mass schirm{1024, 768};
  einstellungen_zustand z;
  klang::aufnahme ton;
  std::string ordner, pfad;
  bool bogenmass_vorher = true;
};

// --- Writing -----------------------------------------------------------------------------

TEST_F(Einstellungsdatei, EingebauteWerteGeschrieben) {
  standardwerte(z, schirm);
  const std::string text = ini_als_text(z);
  pruefe_crlf_zeilen(text, 261);
  const auto zeilen = zeilen_von(text);
  EXPECT_EQ(zeilen[0], "ZIRKO_V1.2");
  const std::vector<std::string> sechs_bis_21 = {
      "-8.200", "8.200", "-5.000", "5.000", "-8.200", "8.200", "-5.000",   "5.000",
      "3",      "2",     "1.000",  "1.000", "EIN",    "5",     "12632256", "16777215"};
  for (std::size_t i = 0; i < sechs_bis_21.size(); ++i) {
    EXPECT_EQ(zeilen[5 + i], sechs_bis_21[i]) << "line " << 6 + i;
  }
  EXPECT_EQ(zeilen[3], "614");  // line 4: no client area known, so fenster_hoehe
  EXPECT_EQ(zeilen[4], "716");
  EXPECT_EQ(zeilen[141], "1.00");  // line 142: 2 decimals
  EXPECT_EQ(zeilen[189], "0.785398");
  EXPECT_EQ(zeilen[229], "EIN");  // line 230: radians
  EXPECT_EQ(zeilen[252], "1.00000000|1.00000000|0.00000000");
  EXPECT_EQ(zeilen[259], "-16777211");  // 0xFF000005, a system colour
  EXPECT_EQ(zeilen[188], "(1/4)\xB2");  // texts unchanged, Windows-1252 bytes
}

TEST_F(Einstellungsdatei, SchreiberSonderfaelle) {
  standardwerte(z, schirm);
  z.druck_laenge_bild = 0.5;
  z.nutzerhinweis1 = "a\nb\r\nc";  // a line break would shift every later line
  z.welt_xmin = std::numeric_limits<double>::quiet_NaN();  // the row default instead
  z.druck_laenge_papier = std::numeric_limits<double>::infinity();
  z.dreieck_c = TVektor{1, std::numeric_limits<double>::quiet_NaN(), 0};
  z.schraffur_farbe_standard = 1;
  z.schraffur_farbe = 2;  // line 228 comes from the current colour
  z.welt_xmax_standard = -123.456;
  const std::string text = ini_als_text(z);
  pruefe_crlf_zeilen(text, 261);
  const auto zeilen = zeilen_von(text);
  EXPECT_EQ(zeilen[1], "a b  c");
  EXPECT_EQ(zeilen[6], "-123.456");
  EXPECT_EQ(zeilen[9], "-8.200");
  EXPECT_EQ(zeilen[141], "0.50");
  EXPECT_EQ(zeilen[142], "1.00");
  EXPECT_EQ(zeilen[254], "3.00000000|3.00000000|0.00000000");
  EXPECT_EQ(zeilen[227], "2");

  klientflaeche_geber_setzen([] { return klientflaeche{555, 888}; });
  const auto mit_fenster = zeilen_von(ini_als_text(z));
  EXPECT_EQ(mit_fenster[3], "555");
  EXPECT_EQ(mit_fenster[4], "888");
}

// Number texts must not follow the process locale (Qt sets it at start).
TEST_F(Einstellungsdatei, DezimalpunktUnterDeutschemLocale) {
  const std::string vorher = std::setlocale(LC_ALL, nullptr);
  bool gesetzt = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (!gesetzt && std::setlocale(LC_ALL, name)) gesetzt = true;
  }
  if (!gesetzt) GTEST_SKIP() << "no German locale installed";
  standardwerte(z, schirm);
  z.kurve_von_x = -2.5;
  const std::string text = ini_als_text(z);
  einstellungen_zustand neu;
  const bool gelesen = ini_aus_text(text, neu, schirm);
  std::setlocale(LC_ALL, vorher.c_str());
  EXPECT_EQ(zeilen_von(text)[153], "-2.500");
  EXPECT_TRUE(gelesen);
  EXPECT_EQ(neu.kurve_von_x, -2.5);
}

// --- Reading -----------------------------------------------------------------------------

// A file of only the magic line: every value takes its line's default, which differs
// from the built-in in places.
TEST_F(Einstellungsdatei, NurKennungGibtJedeZeilenvorgabe) {
  bogenmass = true;
  ASSERT_TRUE(ini_aus_text("ZIRKO_V1.2\r\n", z, schirm));
  for (const auto& r : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile == 0) return;
          using T = std::decay_t<decltype(e.zugriff(z))>;
          const T erwartet = e.zeilenvorgabe.vorhanden() ? e.zeilenvorgabe.wert(z, schirm) : T{};
          EXPECT_EQ(e.zugriff(z), erwartet) << "line " << e.zeile;
          if (e.zwilling) {
            EXPECT_EQ(e.zwilling(z), erwartet) << "twin of line " << e.zeile;
          }
        },
        r);
  }
  EXPECT_EQ(z.kurventerm, "0.2*x^2-2*x-1-y");
  EXPECT_EQ(z.rechner_term, "[wurzel(11)+5]/2.89");
  EXPECT_FALSE(bogenmass);  // degrees
  EXPECT_EQ(z.blinkfarbe, 0x008000u);
  EXPECT_EQ(z.rasterart_standard, 5);
  EXPECT_EQ(z.spiegelpunkt_vorgaben.verbindungslinie_stil, 3);
  EXPECT_EQ(z.strahl_vorgaben.farbe, 0xFF0000u);
  EXPECT_EQ(z.winkelanzeige_vorgaben.rahmenradius, 30);
  EXPECT_EQ(z.druckrand_links, 20);
  EXPECT_EQ(z.nutzerhinweis1, "Mathematik");
  EXPECT_EQ(z.nutzerhinweis2, "Schule");
  EXPECT_EQ(z.titelzusatz, " (Mathematik, Schule)");
  EXPECT_EQ(z.fenster_hoehe, 614);
  EXPECT_EQ(z.fenster_breite_geladen, 716);
  EXPECT_EQ(z.welt_xmin, -8.2);
  EXPECT_EQ(z.szenenordner, dokumente);
  EXPECT_EQ(z.dyn_ziel1, "");
  EXPECT_EQ(z.dreieck_c, (TVektor{3, 3, 0}));
  // Not in the file: keeps its start value.
  EXPECT_EQ(z.beschriftung_schriftname, "Arial");
}

// A value other than its default for every line, fitting the line's width.
template <class T>
T anderer_wert(const einstellung<T>& e, const einstellungen_zustand& z, const bildschirm_mass& s,
               const std::set<int>& untere_grenzen) {
  const T vorgabe = e.zeilenvorgabe.vorhanden() ? e.zeilenvorgabe.wert(z, s) : T{};
  if constexpr (std::is_same_v<T, bool>) {
    return !vorgabe;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (e.sonder == sonderzeile::fenster_hoehe) return 500;
    if (e.sonder == sonderzeile::fenster_breite) return 700;
    for (auto v = static_cast<std::int32_t>(e.max); v >= e.min; --v) {
      if (v != vorgabe && std::to_string(v).size() <= static_cast<std::size_t>(e.breite)) return v;
    }
    ADD_FAILURE() << "no value for line " << e.zeile;
    return vorgabe;
  } else if constexpr (std::is_same_v<T, farbwert>) {
    return vorgabe ^ 0x00123456u;
  } else if constexpr (std::is_same_v<T, double>) {
    const bool unten = untere_grenzen.count(e.zeile) == 1;
    for (double c : {1.25, 0.75, 2.5, 0.5, 3.0, 0.2}) {
      if (unten) c = -c;
      const std::string t = fix(c, e.mindestbreite, e.stellen);
      long double zurueck = 0;
      if (c != vorgabe && c >= e.min && c < e.max &&
          t.size() <= static_cast<std::size_t>(e.breite) && zahl_umwandeln(t, zurueck) &&
          static_cast<double>(zurueck) == c) {
        return c;
      }
    }
    ADD_FAILURE() << "no value for line " << e.zeile;
    return vorgabe;
  } else if constexpr (std::is_same_v<T, std::string>) {
    const std::string n = std::to_string(e.zeile);
    switch (e.sonder) {
      case sonderzeile::szenenordner:
        return dokumente + "/Szenen " + n;
      case sonderzeile::szenenname:
        return "plan" + n + ".psd";
      case sonderzeile::bildname:
        return "bild" + n + ".png";
      case sonderzeile::punkt_text:
        return e.zeile == 231 ? "2.5" : "-7.25";
      default:
        break;
    }
    if (e.form == zeilenform::name) return "n" + n;
    const std::string t = "T\xE4xt " + n + " |x|";
    return e.breite > 0 ? t.substr(0, static_cast<std::size_t>(e.breite)) : t;
  } else {
    return TVektor{static_cast<double>(e.zeile), 2.5, -1};
  }
}

// Gives every line of `z` a value other than its default (the built-ins first).
void jede_zeile_anders(einstellungen_zustand& z, const bildschirm_mass& schirm) {
  standardwerte(z, schirm);
  std::set<int> untere_grenzen;
  for (const auto& r : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.paar_zeile) untere_grenzen.insert(e.paar_zeile);
        },
        r);
  }
  // Set in table order, so a line default computed from an earlier line sees its value.
  for (const auto& r : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile == 0) return;
          const auto v = anderer_wert(e, z, schirm, untere_grenzen);
          if (e.sonder == sonderzeile::schraffur_farbe) {
            e.zwilling(z) = v;  // the writer takes the current colour
            e.zugriff(z) = {};
          } else {
            e.zugriff(z) = v;
            if (e.zwilling) e.zwilling(z) = {};  // the reader sets the twin
          }
        },
        r);
  }
}

TEST_F(Einstellungsdatei, JedeZeileUebersteht_SchreibenUndLesen) {
  schirm = {1920, 1080};
  jede_zeile_anders(z, schirm);
  const bool bogenmass_geschrieben = bogenmass;
  const std::string text = ini_als_text(z);
  pruefe_crlf_zeilen(text, 261);

  einstellungen_zustand neu;
  startwerte_setzen(neu);
  bogenmass = !bogenmass_geschrieben;
  ASSERT_TRUE(ini_aus_text(text, neu, schirm));
  EXPECT_EQ(bogenmass, bogenmass_geschrieben);
  for (const auto& r : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile == 0) return;
          const auto erwartet =
              e.sonder == sonderzeile::schraffur_farbe ? e.zwilling(z) : e.zugriff(z);
          EXPECT_EQ(e.zugriff(neu), erwartet) << "line " << e.zeile;
          if (e.zwilling) {
            EXPECT_EQ(e.zwilling(neu), erwartet) << "twin of line " << e.zeile;
          }
        },
        r);
  }
  EXPECT_EQ(neu.fenster_hoehe_geladen, 500);
  EXPECT_EQ(neu.fenster_breite_geladen, 700);
  EXPECT_EQ(neu.titelzusatz, nutzer_hinweistext(neu));
  // Written again, the file is the same.
  EXPECT_EQ(ini_als_text(neu), text);
}

TEST_F(Einstellungsdatei, ReelleZeilen) {
  struct fall {
    int zeile;
    const char* inhalt;
    double wert;
  };
  const fall faelle[] = {
      {6, "-123.456", -123.4},  // only the first 6 characters count
      {9, "1500.000", 1500},    // both ends included ...
      {7, "1500.000", 8.2},     // ... except the upper end of the x bounds
      {7, "1499.999", 1499.9},
      {11, "1500.000", 8.2},
      {8, "-1500.00", -1500},
      {8, "-1500.01", -1500},  // cut to "-1500." first
      {6, " 2.5", 2.5},        // leading blanks are skipped
      {6, "2.5 ", -8.2},       // trailing ones are not
      {6, "2,5", -8.2},
      {6, "inf", -8.2},
      {6, "nan", -8.2},
      {6, "", -8.2},
      {8, "-1e3", -1000},
      {16, "0.009", 1.0},
      {16, "0.010", 0.01},
      {16, "1500.0", 1500},  // width 5: "1500."
      {142, "10.001", 1.0},
      {142, "10.00", 10},
      {142, " 0.10", 0.1},
      {173, "3.000", 3},
      {173, "3.001", 0.5},
      {190, "6.283185", 6.283185},
      {190, "6.283186", pi / 4},  // above 2 pi
      {205, "-1500.000001", -1500},
  };
  for (const fall& f : faelle) {
    lies({{f.zeile, f.inhalt}});
    EXPECT_EQ(wert<double>(z, f.zeile), f.wert) << "line " << f.zeile << " '" << f.inhalt << "'";
  }
}

TEST_F(Einstellungsdatei, GanzzahlZeilen) {
  struct fall {
    int zeile;
    const char* inhalt;
    std::int32_t wert;
  };
  const fall faelle[] = {
      {23, "128", 128},  // filled, size 3, shape 8: the largest style a dialog gives
      {23, "129", 5},   {23, "0", 5},  {49, "127", 127},  {124, "128", 128},
      {30, "115", 11},  // a line style on a 2-wide line
      {15, "23", 2},    {14, " 2", 2}, {14, "+2", 2},     {14, "2x", 3},
      {14, "", 3},      {14, "4", 3},  {137, "5", 8},     {137, "80", 80},
      {145, "-1", 20},  {145, "0", 0}, {229, "8", 2},     {229, "7", 7},
      {144, "2", 2},    {144, "3", 1}, {208, "100", 100}, {208, "101", 50},
  };
  for (const fall& f : faelle) {
    lies({{f.zeile, f.inhalt}});
    EXPECT_EQ(wert<std::int32_t>(z, f.zeile), f.wert)
        << "line " << f.zeile << " '" << f.inhalt << "'";
  }
}

// Lines 4 and 5 accept 400 or 600 up to the screen size, else the screen-based default.
TEST_F(Einstellungsdatei, FenstergroesseNachBildschirm) {
  struct fall {
    const char* hoehe;
    const char* breite;
    std::int32_t h, b;
  };
  for (const fall& f :
       {fall{"500", "700", 500, 700}, fall{"399", "599", 614, 716}, fall{"768", "1024", 768, 1024},
        fall{"769", "1025", 614, 716}, fall{"5000", "abc", 614, 716}, fall{"", "", 614, 716}}) {
    lies({{4, f.hoehe}, {5, f.breite}});
    EXPECT_EQ(z.fenster_hoehe, f.h) << f.hoehe;
    EXPECT_EQ(z.fenster_breite, f.b) << f.breite;
    EXPECT_EQ(z.fenster_hoehe_geladen, f.h);
    EXPECT_EQ(z.fenster_breite_geladen, f.b);
    EXPECT_EQ(z.fenster_hoehe_standard, 614);
  }
}

TEST_F(Einstellungsdatei, FlagZeilen) {
  struct fall {
    int zeile;
    const char* inhalt;
    bool wert;
  };
  const fall faelle[] = {
      {136, "EINS", true},  // the first three characters decide
      {136, "ein", false},  // case-sensitive: the default AUS
      {136, "1", false},      {136, "", false},
      {18, "AUS", false},     {18, "aus", true},     // the default of line 18 is EIN
      {18, "AUSGANG", false}, {136, " EIN", false},  // no blanks are skipped
      {230, "EIN", true},                            // radians
      {230, "AUS", false},    {230, "x", false},     // anything else: degrees
      {230, "", false},
  };
  for (const fall& f : faelle) {
    bogenmass = !f.wert;
    lies({{f.zeile, f.inhalt}});
    EXPECT_EQ(wert<bool>(z, f.zeile), f.wert) << "line " << f.zeile << " '" << f.inhalt << "'";
  }
}

TEST_F(Einstellungsdatei, FarbZeilen) {
  struct fall {
    int zeile;
    const char* inhalt;
    farbwert wert;
  };
  const fall faelle[] = {
      {260, "-16777211", 0xFF000005u},
      {20, "abc", 0xC0C0C0u},
      {20, "12345678901", 123456789u},  // the first 9 characters
      {20, "-1", 0xFFFFFFFFu},
      {20, " 255", 255u},
      {20, "", 0xC0C0C0u},
      {133, "", 0x008000u},
  };
  for (const fall& f : faelle) {
    lies({{f.zeile, f.inhalt}});
    EXPECT_EQ(wert<farbwert>(z, f.zeile), f.wert) << "line " << f.zeile << " '" << f.inhalt << "'";
  }
  // A saved colour sets its current twin; line 228 sets both hatch colours.
  lies({{22, "255"}, {104, "65280"}, {228, "16711680"}});
  EXPECT_EQ(z.punkt_vorgaben.farbe, 255u);
  EXPECT_EQ(z.textelement_vorgaben.rahmenfarbe, 65280u);
  EXPECT_EQ(z.schraffur_farbe_standard, 16711680u);
  EXPECT_EQ(z.schraffur_farbe, 16711680u);
}

TEST_F(Einstellungsdatei, TextZeilen) {
  const std::string lang(150, 'x');
  struct fall {
    int zeile;
    std::string inhalt;
    std::string wert;
  };
  const fall faelle[] = {
      {2, "", "Mathematik"},
      {3, "", "Schule"},
      {2, "Klasse 7\xE4 ", "Klasse 7\xE4 "},
      {135, "plan", "plan.psd"},
      {135, "a.PSD", "a.PSD"},
      {135, "psd", "psd.psd"},
      {135, "", "szene01.psd"},
      {134, "x/", "x"},
      {134, "x\\", "x"},
      {134, "x//", "x/"},  // only one separator is dropped
      {134, "", dokumente},
      {134, "\\", dokumente},  // a lone separator leaves no folder
      {134, "/", "/"},
      {147, "a/b\\bild07.bmp", "bild07.bmp"},
      {147, "bild07.bmp", "bild07.bmp"},
      {147, "", "bild01.jpg"},
      {147, "ordner/", "bild01.jpg"},
      {153, lang, lang.substr(0, 100)},
      {189, "", "[wurzel(11)+5]/2.89"},
      {234, "", "2*2"},
      {237, "", "5*5"},
      {231, "12.3456789", "12.345"},  // the text is kept, cut to 6 characters
      {231, "2.5", "2.5"},
      {231, "abc", "1.0"},
      {232, "-2000", "1.0"},
      {232, "1500", "1500"},
      {232, "", "1.0"},
      {238, "", ""},  // the targets take the empty line as it is
      {238, "T123456", "T1234"},
      {242, "", "P01"},
      {246, "s0123", "s0123"},
      {204, "", ""},
      {204, "P1", "P1"},
  };
  for (const fall& f : faelle) {
    lies({{f.zeile, f.inhalt}});
    EXPECT_EQ(wert<std::string>(z, f.zeile), f.wert)
        << "line " << f.zeile << " '" << f.inhalt << "'";
  }
}

TEST_F(Einstellungsdatei, VektorZeilen) {
  lies({{253, "1|2|3"}, {254, "a|b|c"}, {255, ""}});
  EXPECT_EQ(z.dreieck_a, (TVektor{1, 2, 3}));
  EXPECT_EQ(z.dreieck_b, (TVektor{0, 0, 0}));  // not empty, so no default
  EXPECT_EQ(z.dreieck_c, (TVektor{3, 3, 0}));
}

// A world window whose bounds do not increase gives both bounds their defaults; for the
// current window these are the standard bounds just read.
TEST_F(Einstellungsdatei, WeltfensterPaare) {
  lies({{6, "3.000"}, {7, "2.000"}});
  EXPECT_EQ(z.welt_xmin_standard, -8.2);
  EXPECT_EQ(z.welt_xmax_standard, 8.2);
  EXPECT_EQ(z.welt_xmin, -8.2);

  lies({{6, "1500.000"}});  // no line 7 can exceed it
  EXPECT_EQ(z.welt_xmin_standard, -8.2);

  lies({{6, "-3.000"}, {7, "4.000"}, {10, "2.000"}, {11, "2.000"}});
  EXPECT_EQ(z.welt_xmin, -3.0);
  EXPECT_EQ(z.welt_xmax, 4.0);

  lies({{8, "-1.000"}, {9, "-1.0004"}, {12, "1.000"}, {13, "0.500"}});  // -1.0004 reads -1.000
  EXPECT_EQ(z.welt_ymin_standard, -5.0);
  EXPECT_EQ(z.welt_ymax_standard, 5.0);
  EXPECT_EQ(z.welt_ymin, -5.0);
  EXPECT_EQ(z.welt_ymax, 5.0);

  lies({{12, "-2.000"}, {13, "7.500"}});
  EXPECT_EQ(z.welt_ymin, -2.0);
  EXPECT_EQ(z.welt_ymax, 7.5);
}

TEST_F(Einstellungsdatei, ZeilenendenUndZeilenzahl) {
  // The line defaults everywhere, so that writing and reading give the same text.
  ASSERT_TRUE(ini_aus_text(ini_kennung, z, schirm));
  z.kreis_vorgaben.autofarbe = true;         // line 100
  z.textelement_vorgaben.rahmenbreite = 77;  // line 101
  z.farbe_ungenutzt = 0x010203u;             // line 261
  const std::string text = ini_als_text(z);

  std::string nur_lf;
  for (char c : text) {
    if (c != '\r') nur_lf += c;
  }
  einstellungen_zustand a;
  ASSERT_TRUE(ini_aus_text(nur_lf, a, schirm));
  EXPECT_EQ(ini_als_text(a), text);

  // 300 lines: everything after line 261 is never read.
  std::string lang = text;
  for (int i = 262; i <= 300; ++i) lang += "\x01\x02 garbage " + std::to_string(i) + "\r\n";
  einstellungen_zustand b;
  ASSERT_TRUE(ini_aus_text(lang, b, schirm));
  EXPECT_EQ(ini_als_text(b), text);

  // 100 lines: lines 101 to 261 take their defaults; the last line needs no line end.
  std::string kurz;
  std::size_t pos = 0;
  for (int i = 0; i < 100; ++i) pos = text.find("\r\n", pos) + 2;
  kurz = text.substr(0, pos - 2);
  einstellungen_zustand c;
  ASSERT_TRUE(ini_aus_text(kurz, c, schirm));
  EXPECT_TRUE(c.kreis_vorgaben.autofarbe);
  EXPECT_EQ(c.textelement_vorgaben.rahmenbreite, 60);
  EXPECT_EQ(c.farbe_ungenutzt, 0xD2D2D2u);
  EXPECT_EQ(c.dyn_punkt1, "P01");
  EXPECT_FALSE(bogenmass);
}

// Each line keeps at most 64 KiB; a CR is dropped only from a line kept whole.
TEST_F(Einstellungsdatei, UeberlangeZeilen) {
  struct fall {
    std::size_t laenge;
    std::size_t behalten;
  };
  for (const fall& f : {fall{65535, 65535}, fall{65536, 65536}, fall{65537, 65536},
                        fall{10 * 1024 * 1024, 65536}}) {
    const std::string text = "ZIRKO_V1.2\r\n" + std::string(f.laenge, 'a') + "\r\nZweite\r\n";
    ASSERT_TRUE(ini_aus_text(text, z, schirm));
    EXPECT_EQ(z.nutzerhinweis1.size(), f.behalten) << f.laenge;
    EXPECT_EQ(z.nutzerhinweis1.back(), 'a');
    EXPECT_EQ(z.nutzerhinweis2, "Zweite");
  }
}

// Hostile input neither crashes nor runs away; what is not a value takes its default.
TEST_F(Einstellungsdatei, GarbageUndNulBytes) {
  std::string muell("ZIRKO_V1.2\n", 11);
  for (int i = 0; i < 4000; ++i) muell += static_cast<char>((i * 37) % 256);
  EXPECT_TRUE(ini_aus_text(muell, z, schirm));

  const std::string mit_nul("ZIRKO_V1.2\r\n\0\0\0\r\nEIN\0\r\n", 23);
  EXPECT_TRUE(ini_aus_text(mit_nul, z, schirm));
  EXPECT_EQ(z.nutzerhinweis1, std::string(3, '\0'));
  EXPECT_EQ(z.fenster_hoehe, 614);

  EXPECT_FALSE(ini_aus_text(std::string("ZIRKO_V1.2\0\r\n", 13), z, schirm));

  std::string millionen = "ZIRKO_V1.2\n";
  millionen.reserve(2'000'020);
  for (int i = 0; i < 1'000'000; ++i) millionen += "7\n";
  EXPECT_TRUE(ini_aus_text(millionen, z, schirm));
  EXPECT_EQ(z.nutzerhinweis1, "7");
  EXPECT_EQ(z.druckmodus, 1);  // "7" is out of range
}

// --- Files -------------------------------------------------------------------------------

TEST_F(Einstellungsdatei, SpeichernUndLaden) {
  ASSERT_TRUE(ini_aus_text(ini_kennung, z, schirm));
  z.nutzerhinweis1 = "a";
  z.nutzerhinweis2 = "b";
  z.kurventerm = "x^2-y";
  ASSERT_TRUE(ini_speichern(pfad, z));
  EXPECT_EQ(lesen(pfad), ini_als_text(z));

  einstellungen_zustand neu;
  startwerte_setzen(neu);
  ASSERT_TRUE(ini_laden(pfad, neu, schirm));
  EXPECT_EQ(neu.kurventerm, "x^2-y");
  EXPECT_EQ(neu.titelzusatz, " (a, b)");
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_EQ(ini_als_text(neu), ini_als_text(z));
}

// A refused file: one beep, false, the built-ins applied.
TEST_F(Einstellungsdatei, AbgewieseneDateien) {
  const std::string gut = datei({{153, "x^2-y"}});
  struct fall {
    const char* name;
    std::string inhalt;  // empty name: no file at all
  };
  const fall faelle[] = {
      {"blank after the magic line", "ZIRKO_V1.2 \r\n" + gut.substr(12)},
      {"lower case", "zirko_v1.2\r\n" + gut.substr(12)},
      {"byte order mark", "\xEF\xBB\xBF" + gut},
      {"empty file", ""},
      {"empty first line", "\r\n" + gut},
      {"scene-style magic", "ZIRKO\r\n"},
  };
  for (const fall& f : faelle) {
    schreiben(pfad, f.inhalt);
    z.kurventerm = "alt";
    z.titelzusatz = " (alt)";
    ton.protokoll.clear();
    EXPECT_FALSE(ini_laden(pfad, z, schirm)) << f.name;
    EXPECT_EQ(pieptoene(), 1u) << f.name;
    EXPECT_EQ(z.kurventerm, "0.5*x^2-2*x-1-y") << f.name;
    EXPECT_EQ(z.titelzusatz, "") << f.name;
  }

  ton.protokoll.clear();
  EXPECT_FALSE(ini_laden(ordner + "/fehlt.ini", z, schirm));
  EXPECT_EQ(pieptoene(), 1u);
  ton.protokoll.clear();
  EXPECT_FALSE(ini_laden(ordner, z, schirm));  // a folder cannot be read as a file
  EXPECT_EQ(pieptoene(), 1u);
}

// A read error after line 1 applies nothing of the file and does not beep; one before
// line 1 is complete is a refusal.
TEST_F(Einstellungsdatei, Lesefehler) {
  schreiben(pfad, datei({{2, "Notiz"}, {153, "x^2-y"}, {200, "5"}}));
  ini_lesefehler_einspielen(20);
  EXPECT_FALSE(ini_laden(pfad, z, schirm));
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_EQ(z.nutzerhinweis1, notiz_vorgabe1);  // the built-in note
  EXPECT_EQ(z.kurventerm, "0.5*x^2-2*x-1-y");
  EXPECT_EQ(z.titelzusatz, "");

  ini_lesefehler_einspielen(5);
  EXPECT_FALSE(ini_laden(pfad, z, schirm));
  EXPECT_EQ(pieptoene(), 1u);

  // The seam is used up: the next read succeeds.
  EXPECT_TRUE(ini_laden(pfad, z, schirm));
  EXPECT_EQ(z.kurventerm, "x^2-y");
  EXPECT_EQ(z.titelzusatz, " (Notiz, Schule)");
}

TEST_F(Einstellungsdatei, LangeZeileInDerDatei) {
  // Crosses the reader's buffer boundaries several times.
  schreiben(pfad, "ZIRKO_V1.2\r\n" + std::string(200'000, 'n') + "\r\nZweite\r\n");
  ASSERT_TRUE(ini_laden(pfad, z, schirm));
  EXPECT_EQ(z.nutzerhinweis1, std::string(65536, 'n'));
  EXPECT_EQ(z.nutzerhinweis2, "Zweite");
}

// A failed write leaves the previous file byte for byte.
TEST_F(Einstellungsdatei, SchreibfehlerLaesstAlteDatei) {
  standardwerte(z, schirm);
  const std::string alt = "ZIRKO_V1.2\r\nalte Datei\r\n";
  for (const datei_fehler f :
       {datei_fehler::schreiben, datei_fehler::schliessen, datei_fehler::umbenennen}) {
    schreiben(pfad, alt);
    datei_fehler_einspielen(f);
    EXPECT_FALSE(ini_speichern(pfad, z));
    EXPECT_EQ(lesen(pfad), alt);
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner)) ++dateien;
    EXPECT_EQ(dateien, 1u) << "temporary file left behind";
  }
  EXPECT_FALSE(ini_speichern(ordner + "/fehlt/zirko.ini", z));
}

// --- Vector text -------------------------------------------------------------------------

// The file as written today, kept byte for byte: the built-ins on a small screen, and a
// value other than its default on every line. A change of the table that moves, drops or
// reformats a line of an existing file shows here. On a difference the text written now
// lands beside the test program (<name>.ist) to compare.
TEST_F(Einstellungsdatei, GeschriebeneDateiBleibtByteGleich) {
  const auto vergleiche = [this](const std::string& name) {
    const std::string erwartet = lesen(std::string(ZIRKO_EINSTELLUNGEN_MUSTER) + "/" + name);
    const std::string text = ini_als_text(z);
    if (erwartet.empty() || text != erwartet) {
      schreiben(name + ".ist", text);
      ADD_FAILURE() << name << " differs; written now: " << name << ".ist";
    }
  };
  standardwerte(z, schirm);
  vergleiche("eingebaut.ini");
  jede_zeile_anders(z, {1920, 1080});
  vergleiche("jede_zeile_anders.ini");
}

TEST(Vektortext, Lesen) {
  struct fall {
    const char* text;
    TVektor v;
    bool ergebnis;
  };
  const fall faelle[] = {
      {"1|2|3", {1, 2, 3}, true},
      {"1  2", {1, 2, 0}, true},    // a run of separators counts as one
      {"|1|2|3", {0, 1, 2}, true},  // a leading separator gives an empty first part
      {"a|b|c", {0, 0, 0}, true},
      {"", {0, 0, 0}, false},
      {"1 2 3 4", {1, 2, 3}, true},
      {"1\r2\r3", {1, 2, 3}, true},
      {"1.5e2|x|-3", {150, 0, -3}, true},
      {"1e999|2|3", {0, 2, 3}, true},  // beyond a double: no number
      {"1.00000000|1.00000000|0.00000000", {1, 1, 0}, true},
      {"123456789012345678901234|1", {12345678901234567890.0, 1, 0}, true},  // parts cut to 20
  };
  for (const fall& f : faelle) {
    TVektor v{9, 9, 9};
    EXPECT_EQ(vektor_aus_text(f.text, v), f.ergebnis) << f.text;
    EXPECT_EQ(v, f.v) << f.text;
  }
}

TEST(Vektortext, Schreiben) {
  EXPECT_EQ(vektor_als_text({1, 1, 0}), "1.00000000|1.00000000|0.00000000");
  EXPECT_EQ(vektor_als_text({-1.5, 2, 1e15}), "-1.50000000|2.00000000|1000000000000000.000");
  // Huge parts come in exponent form, without the sign blank that would read as a
  // separator.
  EXPECT_EQ(vektor_als_text({1e40, 2, -1e40}), "1.0E+0040|2.00000000|-1.0E+0040");
  TVektor v;
  ASSERT_TRUE(vektor_aus_text(vektor_als_text({1e40, 2, 3}), v));
  EXPECT_EQ(v, (TVektor{1e40, 2, 3}));
  const std::string lang = vektor_als_text({1e15, 1e15, 1e15});
  EXPECT_EQ(lang.size(), 60u);
  EXPECT_EQ(lang.substr(0, 21), "1000000000000000.000|");
}

}  // namespace
}  // namespace zirko
