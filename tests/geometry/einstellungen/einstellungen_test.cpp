// The settings state: the table's shape, start values, built-in defaults and the caption
// suffix.
#include "geometry/einstellungen/einstellungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/kern/term.h"
#include "geometry/einstellungen/einstellungs_tabelle.h"
#include "platform/kern/ordner.h"

namespace zirko {
namespace {

// Fixture for tests that touch process-wide state: it saves and restores the global angle flag and
// points the documents root at a fixed temporary path, so start values that come from that root
// are predictable.
class Einstellungen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the test body, because tests below set the flag to false and standardwerte sets
    // it to true; without the restore in TearDown, later tests would start from another angle
    // mode.
    bogenmass_vorher = bogenmass;
    // The scene folder start value is taken from this root; the start-value test expects
    // szenenordner to equal exactly this path.
    ordner_wurzeln_setzen("/tmp/zanvo-dokumente-test", "");
  }
  void TearDown() override {
    bogenmass = bogenmass_vorher;
    // Empty roots afterwards, so tests outside this fixture do not pick up the test folder.
    ordner_wurzeln_setzen("", "");
  }
  bool bogenmass_vorher = true;
};

// --- The table -------------------------------------------------------------------------

TEST(EinstellungsTabelle, ZeilenDeckenZweiBis261GenauEinmalAufsteigend) {
  // Counts each file line seen, to catch duplicates and to check coverage once the loop ends.
  std::set<int> gesehen;
  int vorige = 1;
  for (const auto& r : einstellungs_tabelle()) {
    const int n = zeilennummer(r);
    // Rows numbered 0 are kept in the state but never read from or written to the file, so they
    // take no part in the line order.
    if (n == 0) continue;
    EXPECT_TRUE(gesehen.insert(n).second) << "line " << n << " twice";
    EXPECT_GT(n, vorige) << "line " << n << " out of order";
    vorige = n;
    // The lookup must return the address of this same table row, not an equal copy, so a caller
    // that changes a row through it changes the table.
    EXPECT_EQ(einstellungs_zeile_zu(n), &r);
  }
  // 260 distinct lines, the lowest 2 and the highest 261, leave no gap: every line from 2 to 261
  // has exactly one row.
  EXPECT_EQ(gesehen.size(), 260u);
  EXPECT_EQ(*gesehen.begin(), 2);
  EXPECT_EQ(*gesehen.rbegin(), 261);
  EXPECT_EQ(einstellungs_zeile_zu(1), nullptr);
  EXPECT_EQ(einstellungs_zeile_zu(262), nullptr);
}

// Each value type has exactly its form; flags and colours take their fixed widths.
// The file's length is the table's highest line, and today's file keeps its 261 lines.
TEST(EinstellungsTabelle, LaengeIstDieHoechsteZeile) {
  int hoechste = 0;
  for (const auto& r : einstellungs_tabelle()) hoechste = std::max(hoechste, zeilennummer(r));
  // If a row is added above 261 without raising einstellungs_zeilenzahl, or the constant is raised
  // alone, this fails.
  EXPECT_EQ(einstellungs_zeilenzahl, hoechste);
  EXPECT_EQ(einstellungs_zeilenzahl, 261);
}

TEST(EinstellungsTabelle, FormPasstZumTyp) {
  for (const auto& r : einstellungs_tabelle()) {
    // Each table entry is a variant over einstellung<T>; visit runs the generic lambda once per
    // row with that row's concrete type.
    std::visit(
        [](const auto& e) {
          using T = std::decay_t<decltype(e.zugriff(std::declval<einstellungen_zustand&>()))>;
          // A fatal assertion inside the lambda returns from the lambda only, so a row without an
          // accessor ends just that row's checks.
          ASSERT_NE(e.zugriff, nullptr);
          // A row outside the file needs neither a form nor a line default, so the type checks are
          // skipped.
          if (e.zeile == 0) {
            EXPECT_EQ(e.form, zeilenform::keine);
            return;
          }
          if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(e.form, zeilenform::flag) << e.zeile;
            EXPECT_EQ(e.breite, 3) << e.zeile;
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            EXPECT_EQ(e.form, zeilenform::ganzzahl) << e.zeile;
            EXPECT_GT(e.breite, 0) << e.zeile;
          } else if constexpr (std::is_same_v<T, farbwert>) {
            EXPECT_EQ(e.form, zeilenform::farbe) << e.zeile;
            EXPECT_EQ(e.breite, 9) << e.zeile;
          } else if constexpr (std::is_same_v<T, double>) {
            EXPECT_EQ(e.form, zeilenform::reell) << e.zeile;
            EXPECT_TRUE(e.stellen == 2 || e.stellen == 3 || e.stellen == 6) << e.zeile;
          } else if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_TRUE(e.form == zeilenform::text || e.form == zeilenform::name) << e.zeile;
          } else {
            EXPECT_EQ(e.form, zeilenform::vektor) << e.zeile;
          }
          // Only names may go without a line default (they then take the line as it is).
          if (!e.zeilenvorgabe.vorhanden()) {
            EXPECT_EQ(e.form, zeilenform::name) << e.zeile;
          }
        },
        r);
  }
}

// Every saved colour of a record sets its current twin too.
TEST(EinstellungsTabelle, GespeicherteFarbenMitZwilling) {
  // The lines of saved colours that also set a current colour when read; every other colour line,
  // such as 20, 133 or 260, sets only itself.
  const std::set<int> mit_zwilling = {22,  28,  33,  38,  43,  48,  54,  59,  64,  70,  76,
                                      81,  86,  91,  96,  103, 104, 105, 123, 148, 157, 158,
                                      159, 174, 175, 176, 191, 198, 222, 225, 228};
  // Walks every file line rather than the table, so a line with no row fails here at once.
  for (int n = 2; n <= 261; ++n) {
    const auto* r = einstellungs_zeile_zu(n);
    ASSERT_NE(r, nullptr) << n;
    // get_if yields null for any row whose value is not a colour, which sends it to the else
    // branch.
    if (const auto* e = std::get_if<einstellung<farbwert>>(r)) {
      // A twin must exist exactly on the listed lines: a missing twin or an extra one both fail.
      EXPECT_EQ(e->zwilling != nullptr, mit_zwilling.count(n) == 1) << "line " << n;
    } else {
      EXPECT_EQ(mit_zwilling.count(n), 0u) << "line " << n << " is no colour";
    }
  }
}

// The object kinds' regular records take their lines from the kinds table: each record's
// lines, its colours and where the table puts them, kind by kind.
template <auto satz>
std::pair<const char*, const char*> satzbereich(einstellungen_zustand& z) {
  // Turns the chosen record member of z into a half-open byte range, so field addresses reached
  // through the table can be compared against it; each template instance fits the plain function
  // pointer type used below.
  const auto* anfang = reinterpret_cast<const char*>(&(z.*satz));
  return {anfang, anfang + sizeof(z.*satz)};
}

TEST(EinstellungsTabelle, ArtensaetzeAufIhrenZeilen) {
  using bereich = std::pair<const char*, const char*> (*)(einstellungen_zustand&);
  // One kind's record: its first and last file line, and the three values its saved colour on the
  // first line takes in different situations.
  struct fall {
    bereich satz;
    int erste;
    int letzte;
    farbwert start;  // saved colour: start value, built-in and line default
    farbwert eingebaut;
    farbwert zeile;
  };
  using e = einstellungen_zustand;
  const fall faelle[] = {
      {satzbereich<&e::punkt_vorgaben>, 22, 27, 0x000000u, 0x000000u, 0x000000u},
      {satzbereich<&e::strecken_vorgaben>, 28, 32, 0x800000u, 0x800000u, 0x800000u},
      {satzbereich<&e::strahl_vorgaben>, 33, 37, 0xFF0000u, 0x808000u, 0xFF0000u},
      {satzbereich<&e::geraden_vorgaben>, 38, 42, 0x0000FFu, 0x0000FFu, 0x0000FFu},
      {satzbereich<&e::mittelsenkrechten_vorgaben>, 43, 47, 0x000000u, 0xFF0000u, 0xFF0000u},
      {satzbereich<&e::mittelpunkt_vorgaben>, 48, 53, 0x000000u, 0x808080u, 0x000000u},
      {satzbereich<&e::lotstrecken_vorgaben>, 54, 58, 0x800000u, 0x800000u, 0x800000u},
      {satzbereich<&e::lotgeraden_vorgaben>, 59, 63, 0x800000u, 0x000080u, 0x800000u},
      {satzbereich<&e::lotfusspunkt_vorgaben>, 64, 69, 0x000000u, 0x808080u, 0x000000u},
      {satzbereich<&e::schnittpunkt_vorgaben>, 70, 75, 0x000000u, 0x808080u, 0x000000u},
      {satzbereich<&e::winkelhalbierende1_vorgaben>, 76, 80, 0x000000u, 0x008000u, 0x800000u},
      {satzbereich<&e::winkelhalbierende2_vorgaben>, 81, 85, 0x000000u, 0x808000u, 0x800000u},
      {satzbereich<&e::senkrechten_vorgaben>, 86, 90, 0x000000u, 0xFF0000u, 0xFF0000u},
      {satzbereich<&e::parallelen_vorgaben>, 91, 95, 0x000000u, 0x008000u, 0xFF0000u},
      {satzbereich<&e::kreis_vorgaben>, 96, 100, 0x800000u, 0x000000u, 0x800000u},
      {satzbereich<&e::spiegelpunkt_vorgaben>, 123, 132, 0x000000u, 0x808080u, 0x000000u},
      {satzbereich<&e::kurven_vorgaben>, 148, 152, 0x000000u, 0x000000u, 0x0000FFu},
      {satzbereich<&e::winkelstrahl_vorgaben>, 191, 196, 0x000000u, 0x808000u, 0x808000u},
      {satzbereich<&e::winkelgeraden_vorgaben>, 198, 203, 0x000000u, 0x000080u, 0x808000u},
  };
  // One state serves every case, since only addresses and defaults are compared and nothing is
  // written.
  einstellungen_zustand z;
  for (const fall& f : faelle) {
    const auto [anfang, ende] = f.satz(z);
    // Every line of the record reaches into it, and the lines around it do not.
    for (int n = f.erste - 1; n <= f.letzte + 1; ++n) {
      // The accessor's result is taken by address as const void*, so rows of every value type give
      // a byte pointer to compare.
      const auto* feld = reinterpret_cast<const char*>(
          std::visit([&](const auto& r) -> const void* { return &r.zugriff(z); },
                     *einstellungs_zeile_zu(n)));
      // Half-open: the byte just past the record belongs to the next member.
      const bool drin = feld >= anfang && feld < ende;
      EXPECT_EQ(drin, n >= f.erste && n <= f.letzte) << "line " << n;
    }
    // The first line of each record must be its saved colour; std::get throws bad_variant_access
    // if that row holds another type.
    const auto& farbe = std::get<einstellung<farbwert>>(*einstellungs_zeile_zu(f.erste));
    // An empty screen size is passed because none of these colour defaults depend on the screen.
    EXPECT_EQ(farbe.start.wert(z, {}), f.start) << "line " << f.erste;
    EXPECT_EQ(farbe.eingebaut.wert(z, {}), f.eingebaut) << "line " << f.erste;
    EXPECT_EQ(farbe.zeilenvorgabe.wert(z, {}), f.zeile) << "line " << f.erste;
  }
}

// --- Start values ----------------------------------------------------------------------

TEST_F(Einstellungen, StartwerteLoeschenAllesUndSetzenDieStartwerte) {
  // Fields are first set to values no start value has, so the checks show that startwerte_setzen
  // clears them rather than that they were merely default-constructed.
  einstellungen_zustand z;
  z.punkt_vorgaben.werkzeug_aktiv = true;
  z.strecken_vorgaben.stil_gemerkt = 7;
  z.nutzerhinweis1 = "alt";
  z.titelzusatz = " (alt)";
  z.welt_xmin = 3;
  startwerte_setzen(z);

  EXPECT_FALSE(z.punkt_vorgaben.werkzeug_aktiv);
  EXPECT_EQ(z.strecken_vorgaben.stil_gemerkt, 0);
  EXPECT_EQ(z.nutzerhinweis1, "");
  EXPECT_EQ(z.titelzusatz, "");
  EXPECT_EQ(z.welt_xmin, 0.0);

  // Start values differ from the built-ins: the point style starts at 5, while standardwerte gives
  // 115.
  EXPECT_EQ(z.punkt_vorgaben.stil, 5);
  EXPECT_EQ(z.mittelpunkt_vorgaben.stil, 0);
  EXPECT_EQ(z.strahl_vorgaben.farbe_standard, 0xFF0000u);
  EXPECT_EQ(z.strahl_vorgaben.farbe, 0xFF0000u);
  EXPECT_EQ(z.geraden_vorgaben.farbe_standard, 0x0000FFu);
  // The text element's saved frame colour starts light grey, while the angle display's starts at
  // 0.
  EXPECT_EQ(z.textelement_vorgaben.rahmenfarbe_standard, 0xC0C0C0u);
  EXPECT_EQ(z.textelement_vorgaben.hintergrundfarbe_standard, 0xFFFFFFu);
  EXPECT_EQ(z.winkelanzeige_vorgaben.rahmenfarbe_standard, 0u);
  EXPECT_EQ(z.achsenbeschriftung_groesse, 2);
  EXPECT_TRUE(z.achsen_sichtbar);
  EXPECT_EQ(z.fenster_hoehe_standard, 642);
  EXPECT_EQ(z.fenster_breite_standard, 752);
  EXPECT_EQ(z.fenster_hoehe_geladen, 642);
  EXPECT_EQ(z.fenster_breite_geladen, 752);
  // The current window height stays 0 at start, while the standard and loaded sizes are the fixed
  // 642 by 752.
  EXPECT_EQ(z.fenster_hoehe, 0);
  EXPECT_TRUE(z.fenster_mitfuehren);
  EXPECT_EQ(z.beschriftung_schriftname, "Arial");
  EXPECT_EQ(z.beschriftung_schriftgroesse, 8);
  EXPECT_EQ(z.punktbuchstabe, 1);
  EXPECT_EQ(z.druckmodus, 1);
  EXPECT_EQ(z.druck_prozent, 100);
  EXPECT_EQ(z.druckrand_links, 15);
  EXPECT_EQ(z.druckrand_oben, 20);
  EXPECT_EQ(z.druck_laenge_bild, 1.0);
  EXPECT_TRUE(z.exportrahmen);
  // Follows from the documents root set in SetUp.
  EXPECT_EQ(z.szenenordner, "/tmp/zanvo-dokumente-test");
  EXPECT_EQ(z.szenenname, "szene01.psd");
  EXPECT_EQ(z.bildname, "bild01.jpg");
  EXPECT_EQ(z.bildendung, "jpg");
  EXPECT_EQ(z.bild_filterindex, 4);
  EXPECT_EQ(z.kurventerm, "");
  // The "\xB2" is a single byte kept as is, not a multi-byte sequence; the file test writes it
  // back unchanged.
  EXPECT_EQ(z.rechner_term, "(1/4)\xB2");
  // The calculator memory is a text with a decimal comma, not a number.
  EXPECT_EQ(z.rechner_speicher, "0,0");
  EXPECT_EQ(z.dyn_ziel3, "T01");
  EXPECT_EQ(z.dyn_punkt2, "P02");
  EXPECT_EQ(z.dyn_strecke, "s01");
  EXPECT_EQ(z.dyn_kreis, "k01");
  EXPECT_EQ(z.dreieck_b, (TVektor{5, 1, 0}));
  EXPECT_TRUE(z.dreieck_koordinaten_sichtbar);
  EXPECT_FALSE(z.dreieck_hilfslinien_sichtbar);
  EXPECT_TRUE(z.dreieck_punkte_fixieren);
  EXPECT_EQ(z.koordinate_min, -3000.0);
  EXPECT_EQ(z.koordinate_max, 3000.0);
  EXPECT_EQ(z.blinkfarbe, 0u);
  EXPECT_EQ(z.fokusfarbe, 0xFCFDDBu);
  // The high byte set marks a system colour; the file test shows it written as the signed value
  // -16777211.
  EXPECT_EQ(z.feldfarbe, 0xFF000005u);
  EXPECT_EQ(z.farbe_ungenutzt, 0xD2D2D2u);
  EXPECT_EQ(z.listenzeilen_farben[0], 0xE7E6DCu);
  EXPECT_EQ(z.listenzeilen_farben[1], 0xFFFFFFu);
  EXPECT_EQ(z.schraffur1_farbe_standard, 0x000080u);
  EXPECT_EQ(z.schraffur_farbe_standard, 0xC0C0C0u);
  EXPECT_TRUE(z.programmende_erlaubt);
  EXPECT_EQ(z.dialog_objektart, 2);
}

// The evaluator keeps its own start value; the settings do not touch it at start.
TEST_F(Einstellungen, StartwerteLassenDenWinkelmodus) {
  // Set to false first, so a reset to true by startwerte_setzen would show; TearDown restores the
  // flag.
  bogenmass = false;
  einstellungen_zustand z;
  startwerte_setzen(z);
  EXPECT_FALSE(bogenmass);
}

// --- Built-in defaults -----------------------------------------------------------------

TEST_F(Einstellungen, FenstergroesseAusDemBildschirm) {
  // The window starts at 0.8 of the screen height and 0.7 of its width, cut to whole pixels: 1080
  // * 0.8 = 864 and 1920 * 0.7 = 1344.
  struct fall {
    bildschirm_mass schirm;
    int hoehe, breite;
  };
  // Truncated, not rounded: 768 * 0.8 = 614.4, 1024 * 0.7 = 716.8. In double precision
  // 2920 * 0.7 comes out just below 2044; the width must still be 2044.
  for (const fall& f : {fall{{1024, 768}, 614, 716}, fall{{1920, 1080}, 864, 1344},
                        fall{{2920, 1000}, 800, 2044}}) {
    einstellungen_zustand z;
    standardwerte(z, f.schirm);
    EXPECT_EQ(z.fenster_hoehe_standard, f.hoehe) << f.schirm.hoehe;
    EXPECT_EQ(z.fenster_breite_standard, f.breite) << f.schirm.breite;
    // The current and loaded sizes take the same screen-based values as the standard size.
    EXPECT_EQ(z.fenster_hoehe, f.hoehe);
    EXPECT_EQ(z.fenster_breite, f.breite);
    EXPECT_EQ(z.fenster_hoehe_geladen, f.hoehe);
    EXPECT_EQ(z.fenster_breite_geladen, f.breite);
  }
}

// Start value, built-in and (in the file test) line default differ on purpose.
TEST_F(Einstellungen, StandardwerteSetzenDieEingebautenWerte) {
  // Start values are set first so the last checks can show which fields standardwerte leaves
  // alone.
  einstellungen_zustand z;
  startwerte_setzen(z);
  standardwerte(z, {1024, 768});

  EXPECT_EQ(z.punkt_vorgaben.stil, 115);
  EXPECT_EQ(z.mittelpunkt_vorgaben.stil, 114);
  EXPECT_EQ(z.lotfusspunkt_vorgaben.stil, 116);
  EXPECT_EQ(z.schnittpunkt_vorgaben.stil, 5);
  EXPECT_EQ(z.spiegelpunkt_vorgaben.stil, 117);
  EXPECT_EQ(z.mittelpunkt_vorgaben.farbe, 0x808080u);
  EXPECT_TRUE(z.punkt_vorgaben.beschriftung_sichtbar);
  EXPECT_FALSE(z.punkt_vorgaben.koordinaten_sichtbar);
  EXPECT_TRUE(z.spiegelpunkt_vorgaben.verbindungslinie_sichtbar);
  EXPECT_EQ(z.spiegelpunkt_vorgaben.verbindungslinie_stil, 1);  // the line default is 3
  EXPECT_EQ(z.spiegelpunkt_vorgaben.verbindungslinie_farbe, 0xC0C0C0u);
  // The segment keeps its start colour; the ray's start colour is replaced.
  EXPECT_EQ(z.strecken_vorgaben.farbe, 0x800000u);
  EXPECT_EQ(z.strahl_vorgaben.farbe_standard, 0x808000u);
  EXPECT_EQ(z.strahl_vorgaben.farbe, 0x808000u);
  EXPECT_EQ(z.kreis_vorgaben.farbe, 0x000000u);
  EXPECT_EQ(z.lotgeraden_vorgaben.farbe, 0x000080u);
  EXPECT_EQ(z.kurven_vorgaben.breite, 1);
  EXPECT_TRUE(z.winkelstrahl_vorgaben.winkel_sichtbar);
  // The angle defaults are pi / 4 radians.
  EXPECT_DOUBLE_EQ(z.winkelstrahl_winkel, 0.7853981633974483);
  EXPECT_DOUBLE_EQ(z.winkelanzeige_vorgaben.richtung, 0.7853981633974483);
  EXPECT_EQ(z.winkelanzeige_vorgaben.rahmenradius, 25);
  EXPECT_EQ(z.laengenanzeige_vorgaben.lage2, 5);
  EXPECT_EQ(z.laengenanzeige_vorgaben.anteil, 0.5);
  EXPECT_EQ(z.textelement_vorgaben.rahmenbreite, 60);
  EXPECT_EQ(z.textelement_vorgaben.lage, 4);
  EXPECT_EQ(z.textelement_vorgaben.schriftfarbe, 0u);
  EXPECT_TRUE(z.textelement_vorgaben.rahmenlinie_sichtbar);
  // The world window defaults to x from -8.2 to 8.2 and y from -5 to 5, both for the standard and
  // the current window.
  EXPECT_EQ(z.welt_xmin_standard, -8.2);
  EXPECT_EQ(z.welt_xmax, 8.2);
  EXPECT_EQ(z.welt_ymin, -5.0);
  EXPECT_EQ(z.welt_ymax, 5.0);
  EXPECT_EQ(z.achsenbeschriftung, 3);
  EXPECT_EQ(z.rasterart, 5);
  // The standard view as the missing lines of the settings file give it.
  EXPECT_EQ(z.rasterart_standard, 5);
  EXPECT_EQ(z.achsenbeschriftung_standard, 3);
  EXPECT_EQ(z.achsenbeschriftung_groesse_standard, 2);
  EXPECT_TRUE(z.raster_sichtbar_standard);
  EXPECT_EQ(z.blinkfarbe, 0xE731FBu);  // start 0x000000, line default 0x008000
  EXPECT_EQ(z.kurventerm, "0.5*x^2-2*x-1-y");
  EXPECT_EQ(z.kurve_von_x, -10.0);
  EXPECT_EQ(z.punkt_x_text, "1.0");
  EXPECT_EQ(z.animation1.tempo, 40);
  EXPECT_TRUE(z.animation1.in_x_richtung);
  EXPECT_EQ(z.animation2.von, 1.0);
  EXPECT_FALSE(z.animation2.in_x_richtung);
  EXPECT_EQ(z.animation3.tempo, 70);
  EXPECT_EQ(z.schraffur1_farbe, 0xFF0000u);
  EXPECT_EQ(z.schraffur2_farbe_standard, 0x000080u);
  EXPECT_EQ(z.schraffur_muster, 2);
  // standardwerte sets the global angle flag to radians.
  EXPECT_TRUE(bogenmass);

  // Values without a built-in keep their start values.
  EXPECT_FALSE(z.punktbuchstaben);
  EXPECT_EQ(z.beschriftung_schriftgroesse, 8);
  EXPECT_EQ(z.druckrand_links, 15);
  EXPECT_EQ(z.druckrand_oben, 20);
  EXPECT_EQ(z.rechner_term, "(1/4)\xB2");
  EXPECT_EQ(z.dyn_term1, "");
  EXPECT_EQ(z.dyn_term4, "");
}

// Values both with and without a built-in are changed, so the test tells the two groups apart
// after standardwerte.
TEST_F(Einstellungen, StandardwerteLassenWerteOhneEingebautenWert) {
  einstellungen_zustand z;
  startwerte_setzen(z);
  z.punktbuchstaben = true;
  z.rechner_term = "x";
  z.animation3.punkt = "P07";
  z.winkelgeraden_vorgaben.winkel_sichtbar = true;
  z.punkt_vorgaben.autofarbe = true;
  z.spiegelpunkt_vorgaben.autofarbe = true;
  z.kurven_vorgaben.autofarbe = true;
  z.animation1.punkt = "P01";
  z.nutzerhinweis1 = "a";
  z.titelzusatz = " (a)";
  z.textzeilen_eingabe[2] = "Zeile";
  z.bildausschnitt_modus = true;
  // False first, so the reset to radians by standardwerte shows.
  bogenmass = false;
  // An empty screen size: none of the values checked here depend on it.
  standardwerte(z, {});

  EXPECT_TRUE(z.punktbuchstaben);
  EXPECT_EQ(z.rechner_term, "x");
  EXPECT_EQ(z.animation3.punkt, "P07");  // the third channel keeps its point
  EXPECT_TRUE(z.winkelgeraden_vorgaben.winkel_sichtbar);
  EXPECT_TRUE(z.punkt_vorgaben.autofarbe);
  // Reset by the built-ins.
  EXPECT_FALSE(z.spiegelpunkt_vorgaben.autofarbe);
  EXPECT_FALSE(z.kurven_vorgaben.autofarbe);
  EXPECT_EQ(z.animation1.punkt, "");
  EXPECT_EQ(z.nutzerhinweis1, notiz_vorgabe1);  // the notes an empty line gives
  EXPECT_EQ(z.titelzusatz, "");
  EXPECT_EQ(z.textzeilen_eingabe[2], "");
  EXPECT_FALSE(z.bildausschnitt_modus);
  EXPECT_TRUE(bogenmass);
}

// Only the current hatch colour has a built-in; the saved one keeps its value.
TEST_F(Einstellungen, SchraffurfarbeEingebautNurFuerDenZwilling) {
  // No start values are set; only the two hatch colours matter here.
  einstellungen_zustand z;
  z.schraffur_farbe_standard = 0x123456u;
  z.schraffur_farbe = 0x654321u;
  standardwerte(z, {});
  EXPECT_EQ(z.schraffur_farbe_standard, 0x123456u);
  // The current colour takes the built-in light grey, while the saved one above keeps 0x123456.
  EXPECT_EQ(z.schraffur_farbe, 0xC0C0C0u);
}

// After standardwerte, every twin holds the same value as its saved colour, so both start equal.
TEST_F(Einstellungen, JederZwillingNimmtDenEingebautenWertSeinerFarbe) {
  einstellungen_zustand z;
  standardwerte(z, {});
  for (const auto& r : einstellungs_tabelle()) {
    if (const auto* e = std::get_if<einstellung<farbwert>>(&r); e && e->zwilling) {
      // The hatch row is skipped because its saved colour has no built-in, as the test above
      // shows.
      if (e->sonder == sonderzeile::schraffur_farbe) continue;
      EXPECT_EQ(e->zwilling(z), e->zugriff(z)) << "line " << e->zeile;
    }
  }
}

// Clearing the scene gives each kind's colour of new objects its saved colour back; the
// boxes' colours and the hatching stay as they are.
template <auto satz>
std::pair<farbwert*, farbwert*> farbpaar(einstellungen_zustand& z) {
  // Pointers to one record's current and saved colour, chosen by the template's member pointer.
  return {&(z.*satz).farbe, &(z.*satz).farbe_standard};
}

TEST(Objektfarben, ZuruecksetzenNimmtJederArtIhreGespeicherteFarbe) {
  using e = einstellungen_zustand;
  using paar = std::pair<farbwert*, farbwert*> (*)(einstellungen_zustand&);
  // Nineteen kinds; the order only fixes which number each kind gets below.
  const paar arten[] = {
      farbpaar<&e::punkt_vorgaben>,       farbpaar<&e::strecken_vorgaben>,
      farbpaar<&e::strahl_vorgaben>,      farbpaar<&e::geraden_vorgaben>,
      farbpaar<&e::mittelsenkrechten_vorgaben>, farbpaar<&e::mittelpunkt_vorgaben>,
      farbpaar<&e::lotstrecken_vorgaben>, farbpaar<&e::lotfusspunkt_vorgaben>,
      farbpaar<&e::lotgeraden_vorgaben>,  farbpaar<&e::schnittpunkt_vorgaben>,
      farbpaar<&e::winkelhalbierende1_vorgaben>, farbpaar<&e::winkelhalbierende2_vorgaben>,
      farbpaar<&e::senkrechten_vorgaben>, farbpaar<&e::parallelen_vorgaben>,
      farbpaar<&e::kreis_vorgaben>,       farbpaar<&e::spiegelpunkt_vorgaben>,
      farbpaar<&e::kurven_vorgaben>,      farbpaar<&e::winkelstrahl_vorgaben>,
      farbpaar<&e::winkelgeraden_vorgaben>,
  };
  einstellungen_zustand z;
  // Each saved colour gets its own number 1, 2, 3 and so on, and every current colour the same
  // foreign value, so a reset that copied from the wrong kind would show.
  farbwert n = 1;
  for (const paar p : arten) {
    *p(z).second = n++;
    *p(z).first = 0xABCDEFu;
  }
  // Colours outside the kinds' current and saved pairs, set to values the reset must not touch.
  z.textelement_vorgaben.rahmenfarbe = 0x111111u;
  z.winkelanzeige_vorgaben.schriftfarbe = 0x222222u;
  z.laengenanzeige_vorgaben.hintergrundfarbe = 0x333333u;
  z.spiegelpunkt_vorgaben.verbindungslinie_farbe = 0x444444u;
  z.schraffur1_farbe = 0x555555u;

  objektfarben_zuruecksetzen(z);
  n = 1;
  for (const paar p : arten) {
    // Each kind's current colour must be back on its own saved colour; the third kind, the ray,
    // must read 3.
    EXPECT_EQ(*p(z).first, n) << "kind " << n;
    EXPECT_EQ(*p(z).second, n) << "kind " << n;
    ++n;
  }
  EXPECT_EQ(z.textelement_vorgaben.rahmenfarbe, 0x111111u);
  EXPECT_EQ(z.winkelanzeige_vorgaben.schriftfarbe, 0x222222u);
  EXPECT_EQ(z.laengenanzeige_vorgaben.hintergrundfarbe, 0x333333u);
  EXPECT_EQ(z.spiegelpunkt_vorgaben.verbindungslinie_farbe, 0x444444u);
  EXPECT_EQ(z.schraffur1_farbe, 0x555555u);
}

// The caption suffix has one leading blank and lists the non-empty notes in parentheses,
// comma-separated when both are set; two empty notes give an empty suffix.
TEST(NutzerHinweistext, VierFormen) {
  struct fall {
    const char* a;
    const char* b;
    const char* text;
  };
  for (const fall& f : {fall{"a", "b", " (a, b)"}, fall{"a", "", " (a)"}, fall{"", "b", " (b)"},
                        fall{"", "", ""}}) {
    einstellungen_zustand z;
    z.nutzerhinweis1 = f.a;
    z.nutzerhinweis2 = f.b;
    EXPECT_EQ(nutzer_hinweistext(z), f.text) << f.a << "/" << f.b;
  }
}

// einstellungen() returns the same object on every call.
TEST(EinstellungenGlobal, EineInstanz) {
  EXPECT_EQ(&einstellungen(), &einstellungen());
  // Without an argument, startwerte_setzen works on that shared instance, as the point style 5
  // read back through einstellungen() shows.
  startwerte_setzen();
  EXPECT_EQ(einstellungen().punkt_vorgaben.stil, 5);
}

}  // namespace
}  // namespace zirko
