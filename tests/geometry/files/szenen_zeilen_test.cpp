// The record lines: tokenizer, number forms, the record rows, golden lines, each field's
// default and range, the "?" rules and the setters' side effects, and the mends of the
// writer. A kind's codec is reached through its record row, as the container reaches it.
#include "geometry/files/szenen_zeilen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/objects/objektarten.h"
#include "szenen_hilfen.h"

namespace zirko {
namespace {

using test::Szene;
// The expected defaults for directions are multiples of pi.
constexpr double pi = std::numbers::pi;

// Throws std::invalid_argument on an unknown tag, so a misspelt tag in a test fails at once
// instead of dereferencing a null row.
const satzart_zeile& satzart_von(std::string_view etikett) {
  const satzart_zeile* a = satzart_suchen(etikett);
  if (a == nullptr) throw std::invalid_argument("no record row " + std::string(etikett));
  return *a;
}
std::string satz_als_zeile(std::string_view etikett, const objekt_basis& o) {
  return satzart_von(etikett).als_zeile(o);
}
// Returns whether the row accepted the line; o is changed in place.
bool satz_aus_zeile(std::string_view etikett, std::string_view zeile, objekt_basis& o) {
  return satzart_von(etikett).aus_zeile(zeile, o);
}

// --- Tokenizer ------------------------------------------------------------------------------

struct zerlegen_fall {
  const char* grund;
  std::string zeile;
  // anzahl is the number of fields to return, and breite is the most characters kept per token.
  std::size_t anzahl;
  std::size_t breite;
  std::vector<std::string> erwartet;
};

// Trace of the first case: in a||b| the run || counts as one separator, so a and b fill the first
// two fields and the third stays empty. With width 25, a 30-character token keeps its first 25
// characters.
TEST(ZeileZerlegen, Faelle) {
  const std::vector<zerlegen_fall> faelle = {
      {"a run of separators counts as one: the empty field shifts the rest left", "a||b|", 3,
       25, {"a", "b", ""}},
      {"too few fields: the rest stay empty", "a|b|", 4, 25, {"a", "b", "", ""}},
      {"a leading separator gives an empty first token", "|a|b|", 3, 25, {"", "a", "b"}},
      {"a leading run gives one empty first token", "|\r|a|", 3, 25, {"", "a", ""}},
      {"CR separates like |", "a\rb|c|", 3, 25, {"a", "b", "c"}},
      {"over-wide tokens are cut, the next field is intact", std::string(30, 'x') + "|y|", 2,
       25, {std::string(25, 'x'), "y"}},
      {"60 for the displays", std::string(70, 'x') + "|", 1, 60, {std::string(60, 'x')}},
      {"100 for curves", std::string(120, 'x') + "|", 1, 100, {std::string(100, 'x')}},
      {"what follows the last token is ignored", "a|b|c|d|", 2, 25, {"a", "b"}},
      {"a last field without its separator still counts", "a|b", 2, 25, {"a", "b"}},
  };
  for (const zerlegen_fall& f : faelle)
    EXPECT_EQ(zeile_zerlegen(f.zeile, f.anzahl, f.breite), f.erwartet) << f.grund;
}

// --- Number forms ---------------------------------------------------------------------------

TEST(Zahlformen, Reals) {
  // Six decimals are used whenever the result fits the given width.
  EXPECT_EQ(real_als_text(1.5, 20), "1.500000");
  EXPECT_EQ(real_als_text(-2, 20), "-2.000000");
  EXPECT_EQ(real_als_text(-0.0, 20), "0.000000") << "negative zero is written as zero";
  // Too wide for six decimals in 20 characters: the shortest text that reads back exactly.
  EXPECT_EQ(real_als_text(1e25, 20), "1e+25");
  // Six decimals would need 23 characters here, which is more than 20, so the round-trip form
  // -123456789012345.5 of 18 characters is written instead.
  EXPECT_EQ(real_als_text(-123456789012345.5, 20), "-123456789012345.5");
  // The same value fits six decimals in a 60-wide record.
  EXPECT_EQ(real_als_text(-123456789012345.5, 60), "-123456789012345.500000");
  // Each of these values must read back bit for bit and stay within 24 characters; -3.3e300 in
  // six-decimal form would need about 300 digits.
  for (double v : {1e25, -3.3e300, 1.2345678901234567e17, 9.999999999999999e20}) {
    double zurueck = 0;
    ASSERT_TRUE(real_lesen(real_als_text(v, 20), zurueck)) << v;
    EXPECT_EQ(zurueck, v);
    EXPECT_LE(real_als_text(v, 20).size(), 24u);
  }
  // Non-finite values are written in upper case; real_lesen refuses them, so they read back as the
  // field's default.
  EXPECT_EQ(real_als_text(std::nan(""), 20), "NAN");
  EXPECT_EQ(real_als_text(std::numeric_limits<double>::infinity(), 20), "INF");
  EXPECT_EQ(real_als_text(-std::numeric_limits<double>::infinity(), 20), "-INF");
}

// The full form has a sign column (a space when positive), one digit, 14 decimals and a signed
// four-digit exponent: pi/4 = 0.785398163397448... gives 7.85398163397448E-0001.
TEST(Zahlformen, VolleForm) {
  EXPECT_EQ(real_voll_als_text(pi / 4), " 7.85398163397448E-0001");
  EXPECT_EQ(real_voll_als_text(-2), "-2.00000000000000E+0000");
  EXPECT_EQ(real_voll_als_text(0), " 0.00000000000000E+0000");
  EXPECT_EQ(real_voll_als_text(1.5e300), " 1.50000000000000E+0300");
  double v = 0;
  ASSERT_TRUE(real_lesen(real_voll_als_text(pi / 4), v));
  // 15 significant digits cannot hold every bit of pi/4, so the read-back value is compared within
  // 1e-15.
  EXPECT_NEAR(v, pi / 4, 1e-15);
}

// real_lesen accepts leading blanks and a plus sign. It refuses trailing characters, lower-case
// nan and inf, hex, a decimal comma, overflow such as 1e999, and the empty text.
TEST(Zahlformen, StrengesLesen) {
  struct fall {
    const char* text;
    bool gilt;
    double wert;
  };
  for (const fall& f : std::vector<fall>{{"+1.5", true, 1.5},
                                         {"  -2", true, -2},
                                         {"1e+25", true, 1e25},
                                         {"1.5x", false, 0},
                                         {"nan", false, 0},
                                         {"inf", false, 0},
                                         {"0x10", false, 0},
                                         {"1,5", false, 0},
                                         {"1e999", false, 0},
                                         {"", false, 0}}) {
    double v = 0;
    EXPECT_EQ(real_lesen(f.text, v), f.gilt) << f.text;
    // The stored value is compared only for texts that were accepted.
    if (f.gilt) {
      EXPECT_EQ(v, f.wert) << f.text;
    }
  }
  // ganz_lesen allows a leading blank but not a trailing one and refuses a decimal point; it also
  // refuses 99999999999999999999, which exceeds the int64 range of about 9.22e18.
  std::int64_t g = 0;
  EXPECT_TRUE(ganz_lesen(" -16777211", g));
  EXPECT_EQ(g, -16777211);
  EXPECT_FALSE(ganz_lesen("1.0", g));
  EXPECT_FALSE(ganz_lesen("12 ", g));
  EXPECT_FALSE(ganz_lesen("99999999999999999999", g));
}

// --- Golden lines ---------------------------------------------------------------------------

class Zeilen : public Szene {};

// These expectations are byte-exact: any change to the field order, the number format or the
// AUS/EIN switches of a point record breaks this line.
TEST_F(Zeilen, GoldeneZeilen) {
  TPunkt p(114, 1.5, -2, 255, false, false, "P01");
  p.setze_name("P01", "A");
  p.setze_beschriftung_sichtbar(true);
  p.setze_abstand(0);
  p.setze_schriftgroesse(8);
  p.setze_schriftfarbe(0);
  EXPECT_EQ(satz_als_zeile("[Punkt]", p),
            "P01|A|1.500000|-2.000000|114|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
            "0.000000|AUS|?|8|0|AUS|AUS|AUS|");

  // The ray at 45 degrees; its fields come from a record so that the golden line needs no
  // recompute.
  TWinkelstrahl e("P01", "s01");
  ASSERT_TRUE(satz_aus_zeile(
      "[Winkelstrahl]",
      "e01|e01|P01|s01|1|1|5|5|0.785398|AUS|AUS|1|8421376|1|EIN|EIN|1|0.785398|EIN|EIN|EIN|8|0|"
      "AUS|AUS|AUS|",
      e));
  // The reals read as 1 and 5 come back in six-decimal form, while 0.785398 already has six
  // decimals and stays as read.
  EXPECT_EQ(satz_als_zeile("[Winkelstrahl]", e),
            "e01|e01|P01|s01|1.000000|1.000000|5.000000|5.000000|0.785398|AUS|AUS|1|8421376|1|"
            "EIN|EIN|1.000000|0.785398|EIN|EIN|EIN|8|0|AUS|AUS|AUS|");
}

// Each tag's field count follows from its field table; the files of every version hold
// these counts.
TEST_F(Zeilen, FeldzahlJeArtWieImEtikett) {
  // Builds one object of each kind; each case below takes the first object from its kind's list.
  alle_arten_aufbauen();
  const konstruktion_zustand& k = konstruktion();
  struct fall {
    std::string etikett;
    int felder;
    const objekt_basis* o;
  };
  const std::vector<fall> objekte = {
      {"[Punkt]", 24, k.punkt_liste[0].get()},
      {"[Mittelpunkt]", 20, k.mittelpunkt_liste[0].get()},
      {"[Lotfusspunkt]", 24, k.lotfusspunkt_liste[0].get()},
      {"[Schnittpunkt]", 26, k.schnittpunkt_liste[0].get()},
      {"[Spiegelpunkt]", 29, k.spiegelpunkt_liste[0].get()},
      {"[Strecke]", 24, k.strecken_liste[0].get()},
      {"[Strahl]", 24, k.strahl_liste[0].get()},
      {"[Gerade]", 24, k.geraden_liste[0].get()},
      {"[Mittelsenkrechte]", 23, k.mittelsenkrechten_liste[0].get()},
      {"[Lotstrecke]", 24, k.lotstrecken_liste[0].get()},
      {"[Lotgerade]", 24, k.lotgeraden_liste[0].get()},
      {"[Winkelhalbierende1]", 29, k.winkelhalbierende1_liste[0].get()},
      {"[Winkelhalbierende2]", 29, k.winkelhalbierende2_liste[0].get()},
      {"[Senkrechte]", 22, k.senkrechten_liste[0].get()},
      {"[Parallele]", 24, k.parallelen_liste[0].get()},
      {"[Kreis]", 22, k.kreis_liste[0].get()},
      {"[Text]", 35, k.textelement_liste[0].get()},
      {"[Kurve]", 23, k.kurven_liste[0].get()},
      {"[Winkelanzeige]", 35, k.winkelanzeige_liste[0].get()},
      {"[Laengenanzeige]", 31, k.laengenanzeige_liste[0].get()},
      {"[Winkelstrahl]", 26, k.winkelstrahl_liste[0].get()},
      {"[Winkelgerade]", 26, k.winkelgeraden_liste[0].get()},
  };
  // The table must name every tag once; its 22 cases match szenen_etiketten() exactly.
  ASSERT_EQ(objekte.size(), szenen_etiketten().size());
  for (const auto& [etikett, felder, o] : objekte) {
    const szenen_etikett* e = szenen_etikett_suchen(etikett);
    ASSERT_NE(e, nullptr) << etikett;
    EXPECT_EQ(e->felder, felder) << etikett;
    const std::string zeile = satz_als_zeile(etikett, *o);
    // Each field, the last one included, ends with |, so the separator count equals the field
    // count and the line ends in |.
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '|'), felder) << etikett << " " << zeile;
    EXPECT_EQ(zeile.back(), '|');
  }
}

// The container finds a kind's row by the kind's row in the kind table: a kind without a
// record row, or with two, would be lost from files or written under the wrong tag.
TEST(Satzarten, JedeArtHatGenauEineZeile) {
  // There must be as many rows as kinds; together with the count of one per kind below, each kind
  // has exactly one row.
  ASSERT_EQ(satzarten().size(), objektarten().size());
  for (const objektart_beschreibung& b : objektarten()) {
    std::size_t zeilen = 0;
    for (const satzart_zeile& a : satzarten()) {
      if (a.liste != b.nummer) continue;
      ++zeilen;
      // A row's tag code must lie within its kind's code range, erste_art..letzte_art.
      EXPECT_GE(a.etikett.code, b.erste_art) << a.etikett.etikett;
      EXPECT_LE(a.etikett.code, b.letzte_art) << a.etikett.etikett;
    }
    EXPECT_EQ(zeilen, 1u) << b.klasse;
  }
}

// --- Defaults and ranges --------------------------------------------------------------------

// A record of `n` fields, "?" everywhere but the given positions (from 1).
std::string satz(std::size_t n, const std::vector<std::pair<std::size_t, std::string>>& felder) {
  // For example, satz(3, {{2, "x"}}) gives ?|x|?|.
  std::vector<std::string> f(n, "?");
  for (const auto& [nr, text] : felder) f[nr - 1] = text;
  std::string z;
  for (const std::string& t : f) z += t + "|";
  return z;
}

struct vorgabe_fall {
  const char* grund;
  // Reads one token into a fresh object and returns the stored field as a double.
  std::function<double(const std::string&)> lesen;  // token in, stored value out
  std::string token;
  double erwartet;
};

// Makes a reader for field nr of an n-field record with tag etikett. Each call builds a new T,
// reads a record that holds the token at nr and ? elsewhere, and returns holen's value, so no
// earlier call can leak into a later one.
template <class T, class Holen>
std::function<double(const std::string&)> feld_von(std::size_t n, std::size_t nr,
                                                   std::string_view etikett, Holen holen) {
  return [=](const std::string& token) {
    // T is built with the first constructor it offers: default, one string_view, or two strings.
    auto neu = [] {
      if constexpr (std::is_default_constructible_v<T>)
        return std::make_unique<T>();
      else if constexpr (std::is_constructible_v<T, std::string_view>)
        return std::make_unique<T>("");
      else
        return std::make_unique<T>("", "");
    };
    const std::unique_ptr<T> o = neu();
    // The read must succeed even for a bad token, because an unusable field takes its default
    // instead of failing the whole record.
    EXPECT_TRUE(satz_aus_zeile(etikett, satz(n, {{nr, token}}), *o));
    return static_cast<double>(holen(*o));
  };
}

TEST_F(Zeilen, VorgabenUndBereiche) {
  // Each point starts from the constructor values 5, 0, 0, 0, so an expected 3 for the style or
  // 1.0 for x cannot be a kept starting value. These lambdas ignore whether the read succeeded.
  auto punkt_stil = [](const std::string& token) {
    TPunkt p(5, 0, 0, 0, false, false, "P01");
    satz_aus_zeile("[Punkt]", satz(24, {{5, token}}), p);
    return static_cast<double>(p.stil());
  };
  auto punkt_x = [](const std::string& token) {
    TPunkt p(5, 0, 0, 0, false, false, "P01");
    satz_aus_zeile("[Punkt]", satz(24, {{3, token}}), p);
    return p.x();
  };
  auto punkt_schrift = [](const std::string& token) {
    TPunkt p(5, 0, 0, 0, false, false, "P01");
    satz_aus_zeile("[Punkt]", satz(24, {{20, token}}), p);
    return static_cast<double>(p.schriftgroesse());
  };
  auto punkt_farbe = [](const std::string& token) {
    TPunkt p(5, 0, 0, 0, false, false, "P01");
    satz_aus_zeile("[Punkt]", satz(24, {{6, token}}), p);
    return static_cast<double>(p.farbe());
  };
  // Field positions count from 1, as in satz.
  auto strecke_breite = feld_von<TStrecke>(24, 11, "[Strecke]",
                                           [](const TStrecke& s) { return s.breite(); });
  auto strecke_neigung = feld_von<TStrecke>(24, 15, "[Strecke]",
                                            [](const TStrecke& s) { return s.neigung(); });
  auto basisart = feld_von<TLotStrecke>(24, 10, "[Lotstrecke]",
                                        [](const TLotStrecke& s) { return s.basisart(); });
  auto schnittart = feld_von<TSchnittpunkt>(26, 20, "[Schnittpunkt]",
                                            [](const TSchnittpunkt& s) { return s.schnittart(); });
  auto parallele_abstand = feld_von<TParallele>(
      24, 15, "[Parallele]", [](const TParallele& p) { return p.abstand(); });
  auto kurvenart = feld_von<TKurve>(23, 3, "[Kurve]",
                                    [](const TKurve& k) { return k.kurvenart(); });
  auto max_punkte = feld_von<TKurve>(23, 6, "[Kurve]",
                                     [](const TKurve& k) { return k.max_punkte(); });
  auto schritt = feld_von<TKurve>(23, 9, "[Kurve]",
                                  [](const TKurve& k) { return k.schrittweite(); });
  auto rahmenbreite = feld_von<TTextelement>(
      35, 12, "[Text]", [](const TTextelement& t) { return t.rahmenbreite(); });
  auto lage = feld_von<TTextelement>(35, 14, "[Text]",
                                     [](const TTextelement& t) { return t.lage(); });
  auto rahmenstil = feld_von<TTextelement>(35, 18, "[Text]",
                                           [](const TTextelement& t) { return t.rahmenstil(); });
  auto hintergrund = feld_von<TTextelement>(
      35, 21, "[Text]", [](const TTextelement& t) { return t.hintergrundfarbe(); });
  auto rahmenfarbe = feld_von<TTextelement>(
      35, 19, "[Text]", [](const TTextelement& t) { return t.rahmenfarbe(); });
  auto text_richtung = feld_von<TTextelement>(
      35, 29, "[Text]", [](const TTextelement& t) { return t.richtung(); });
  auto anteil = feld_von<TLaengenelement>(
      31, 13, "[Laengenanzeige]", [](const TLaengenelement& l) { return l.anteil(); });
  auto winkel = feld_von<TWinkelelement>(
      35, 14, "[Winkelanzeige]", [](const TWinkelelement& w) { return w.winkel(); });
  auto verbindungsfarbe = feld_von<TSpiegelpunkt>(
      29, 21, "[Spiegelpunkt]",
      [](const TSpiegelpunkt& s) { return s.verbindungslinie_farbe(); });

  // A colour worked example: -16777211 as 64 bits is 0xFFFFFFFFFF000005, whose low 32 bits are
  // 0xFF000005, and 4294967297 is 2^32 + 1, so 1 remains. Out-of-range integer fields fall back to
  // defaults, e.g. point style 0 or 129 gives 3, while schnittart, rahmenbreite and lage keep any
  // value.
  const std::vector<vorgabe_fall> faelle = {
      {"point style below the range", punkt_stil, "0", 3},
      {"point style above the range", punkt_stil, "129", 3},
      {"filled size-3 shape-8 is a valid point style", punkt_stil, "128", 128},
      {"font size below 8", punkt_schrift, "7", 8},
      {"font size above 60", punkt_schrift, "61", 8},
      {"line width 0", strecke_breite, "0", 1},
      {"line width 6", strecke_breite, "6", 1},
      {"direction that is no number: pi, not 1", strecke_neigung, "abc", pi},
      {"basisart 4", basisart, "4", 3},
      {"schnittart takes any value", schnittart, "99", 99},
      {"schnittart that is no number: 33, not 11", schnittart, "", 33},
      {"the parallel's distance defaults to pi", parallele_abstand, "", pi},
      {"kurvenart 31", kurvenart, "31", 29},
      {"max_punkte 0", max_punkte, "0", 600},
      {"step that is no number", schritt, "abc", 0.01},
      {"rahmenbreite is not range-checked", rahmenbreite, "1000", 1000},
      {"lage is not range-checked", lage, "12", 12},
      {"rahmenstil 200", rahmenstil, "200", 1},
      {"background colour that is no number: white", hintergrund, "x", 0xFFFFFF},
      {"frame colour that is no number: black", rahmenfarbe, "x", 0},
      {"text box direction defaults to pi/2", text_richtung, "", pi / 2},
      {"length display share", anteil, "", 0.5},
      {"angle in the full form", winkel, " 7.85398163397448E-0001", 0.785398163397448},
      {"mirror line colour default light grey", verbindungsfarbe, "", 12632256},
      {"a plus sign is read", punkt_x, "+1.5", 1.5},
      {"trailing garbage gives the default", punkt_x, "1.5x", 1.0},
      {"nan gives the default", punkt_x, "nan", 1.0},
      {"inf gives the default", punkt_x, "inf", 1.0},
      {"NAN as the writer writes it gives the default", punkt_x, "NAN", 1.0},
      {"the round-trip form of a large real", punkt_x, "1e+25", 1e25},
      {"colours keep the low 32 bits of a 64-bit value", punkt_farbe, "-16777211", 0xFF000005u},
      {"colour beyond 32 bits", punkt_farbe, "4294967297", 1},
  };
  // EXPECT_DOUBLE_EQ also compares the integer fields, which convert to double exactly at these
  // sizes.
  for (const vorgabe_fall& f : faelle) EXPECT_DOUBLE_EQ(f.lesen(f.token), f.erwartet) << f.grund;
}

// An empty line is refused before any field is set, so radius 7 and punkt1 a survive.
TEST_F(Zeilen, LeereZeileScheitertOhneAenderung) {
  TKreis k("a", "b");
  k.setze_radius(7);
  EXPECT_FALSE(satz_aus_zeile("[Kreis]", "", k));
  EXPECT_EQ(k.radius(), 7);
  EXPECT_EQ(k.punkt1(), "a");
  // A line of separators only succeeds: every field takes its default.
  EXPECT_TRUE(satz_aus_zeile("[Kreis]", "|", k));
  EXPECT_EQ(k.radius(), 1.0);
  EXPECT_EQ(k.punkt1(), "");
  EXPECT_EQ(k.breite(), 1);
}

// --- "?" rules and side effects -------------------------------------------------------------

TEST_F(Zeilen, FragezeichenUndNebenwirkungen) {
  // A free point's carrier "?" means none and unbinds it.
  TPunkt p(3, 0, 0, 0, false, false, "");
  // Field 1 is the name, 13 the bound switch set to EIN and 15 the carrier ?; the label in field 2
  // keeps the record's ? filler.
  satz_aus_zeile("[Punkt]", satz(24, {{1, "P07"}, {13, "EIN"}, {15, "?"}}), p);
  EXPECT_EQ(p.gebunden_an(), "");
  EXPECT_FALSE(p.gebunden());
  EXPECT_EQ(p.name(), "P07");
  EXPECT_EQ(p.beschriftung(), "?") << "an empty label was written as ? and stays so";
  EXPECT_EQ(p.spurkurve(), "?");

  // The computed points keep "?" as the carrier name and leave `gebunden` alone.
  TLotfusspunkt l;
  // The foot point's layout puts the bound switch at 14 and the carrier at 16, one position later
  // than a free point's.
  satz_aus_zeile("[Lotfusspunkt]", satz(24, {{14, "EIN"}, {16, "?"}}), l);
  EXPECT_EQ(l.gebunden_an(), "?");
  EXPECT_TRUE(l.gebunden());

  // Clearing `aktiv` hides the point, even when `sichtbar` was read as on.
  TPunkt q(3, 0, 0, 0, false, false, "");
  satz_aus_zeile("[Punkt]", satz(24, {{11, "EIN"}, {12, "AUS"}}), q);
  EXPECT_FALSE(q.aktiv());
  EXPECT_FALSE(q.sichtbar());

  // The trace switch is written "AUS" whatever the point holds.
  q.setze_spur(true);
  // Index 17 is field 18, the trace switch, when the line is split with the point's 24 fields and
  // width 25.
  EXPECT_EQ(zeile_zerlegen(satz_als_zeile("[Punkt]", q), 24, 25)[17], "AUS");

  // Text lines "?" are empty lines; the attached element "?" stays "?".
  TTextelement t("");
  satz_aus_zeile("[Text]", satz(35, {{4, "eins"}, {5, "?"}}), t);
  EXPECT_EQ(t.text()[0], "eins");
  EXPECT_EQ(t.text()[1], "");
  EXPECT_EQ(t.element(), "?");
  // Field 5, the now empty second text line, is written back as ?; text records are split at width
  // 60.
  EXPECT_EQ(zeile_zerlegen(satz_als_zeile("[Text]", t), 35, 60)[4], "?");

  // The name setter sets the label, the label token then replaces it.
  TStrecke s("", "");
  satz_aus_zeile("[Strecke]", satz(24, {{1, "s01"}, {2, "Basis"}}), s);
  EXPECT_EQ(s.name(), "s01");
  EXPECT_EQ(s.beschriftung(), "Basis");
}

// Trace: the record places the point at (1, 3), bound to s01, which runs from (0, 0) to (4, 0);
// reading projects it onto the segment at (1, 0), keeping x.
TEST_F(Zeilen, GebundenerPunktSchnapptAufSeinenTraeger) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  linie("s01", "P01", "P02");
  TPunkt p(3, 0, 0, 0, false, false, "");
  satz_aus_zeile("[Punkt]", satz(24, {{3, "1"}, {4, "3"}, {13, "EIN"}, {15, "s01"}}), p);
  EXPECT_EQ(p.gebunden_an(), "s01");
  EXPECT_DOUBLE_EQ(p.x(), 1);
  EXPECT_DOUBLE_EQ(p.y(), 0) << "moved onto the segment";
}

// --- Mends of the writer --------------------------------------------------------------------

TEST_F(Zeilen, TrennzeichenImTextUndNichtEndlicheWerte) {
  // Line one contains the separator and line two a CR. The writer puts the byte 0xA6 where each |
  // stood, so the record keeps its 35 fields, and the CR comes back as a space.
  TTextelement t("");
  t.setze_name("T01");
  t.setze_text({"|AB| = 5", "a\rb", "", ""});
  const std::string z = satz_als_zeile("[Text]", t);
  EXPECT_NE(z.find("\xA6" "AB\xA6 = 5|"), std::string::npos) << z;
  TTextelement u("");
  ASSERT_TRUE(satz_aus_zeile("[Text]", z, u));
  EXPECT_EQ(u.text()[0], "\xA6" "AB\xA6 = 5");
  EXPECT_EQ(u.text()[1], "a b");
  EXPECT_EQ(u.text()[3], "") << "the later fields are intact";
  // rahmenbreite lies after the text lines, so equal values show that the fields were not shifted.
  EXPECT_EQ(u.rahmenbreite(), t.rahmenbreite());

  // An undefined line's cached geometry may be NaN: written NAN, read as the default.
  punkt("P01", 0, 0);
  punkt("P02", 0, 0);  // the same place: the line cannot be computed
  TGerade& g = linie<TGerade>("g01", "P01", "P02");
  // NAN in field 14 and INF in field 15 are refused, so steigung and neigung take their defaults
  // of 1.0 and pi.
  TStrecke roh("", "");
  satz_aus_zeile("[Strecke]", satz(24, {{14, "NAN"}, {15, "INF"}}), roh);
  EXPECT_EQ(roh.steigung(), 1.0);
  EXPECT_EQ(roh.neigung(), pi);
  const std::string zg = satz_als_zeile("[Gerade]", g);
  // The undefined line's written tokens must not use the lower-case nan spellings.
  for (const std::string& token : zeile_zerlegen(zg, 24, 25)) {
    EXPECT_NE(token, "nan");
    EXPECT_NE(token, "-nan");
  }
}

// P01 and P02 share x = 1, so the segment is vertical and its slope is stored as 1e25.
TEST_F(Zeilen, SteilheitUeberlebtDenKreislauf) {
  punkt("P01", 1, 0);
  punkt("P02", 1, 5);
  TStrecke& s = linie("s01", "P01", "P02");
  ASSERT_EQ(s.steigung(), 1e25);
  const std::string z = satz_als_zeile("[Strecke]", s);
  // Field 14 needs the round-trip form 1e+25, because 1e25 with six decimals would be far wider
  // than 25 characters; reading it back gives exactly 1e25.
  EXPECT_EQ(zeile_zerlegen(z, 24, 25)[13], "1e+25");
  TStrecke t("", "");
  satz_aus_zeile("[Strecke]", z, t);
  EXPECT_EQ(t.steigung(), 1e25);
}

TEST_F(Zeilen, BeschriftungWirdAufDieSchreibbreiteGekuerzt) {
  // Kept as stored files have it: 20 characters in the narrow kinds, 25 in the wide ones.
  const std::string lang = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  TPunkt p(3, 0, 0, 0, false, false, "");
  p.setze_name("P01", lang);
  TPunkt q(3, 0, 0, 0, false, false, "");
  satz_aus_zeile("[Punkt]", satz_als_zeile("[Punkt]", p), q);
  // A point's label comes back cut to its first 20 characters, ABCDEFGHIJKLMNOPQRST.
  EXPECT_EQ(q.beschriftung(), lang.substr(0, 20));
  TTextelement t("");
  t.setze_name("T01");
  // The text element's label is read from field 2 of a record and survives writing with all 25
  // characters.
  satz_aus_zeile("[Text]", satz(35, {{1, "T01"}, {2, lang}}), t);
  TTextelement u("");
  satz_aus_zeile("[Text]", satz_als_zeile("[Text]", t), u);
  EXPECT_EQ(u.beschriftung(), lang);
  TKurve k;
  k.setze_name("K01");
  k.setze_term_ohne_abtastung(std::string(150, 'x'));
  TKurve k2;
  satz_aus_zeile("[Kurve]", satz_als_zeile("[Kurve]", k), k2);
  EXPECT_EQ(k2.term(), std::string(100, 'x')) << "the curve term keeps its first 100";
}

}  // namespace
}  // namespace zirko
