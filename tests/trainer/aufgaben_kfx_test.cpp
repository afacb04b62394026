/*
 * Tests the task generator of the arithmetic trainer in three layers. The first layer checks the
 * static tables: names, hints, colours and signs of the kinds, the number ranges, the toggle order
 * in the settings, and which range/kind pairs are legal. The second layer feeds scripted numbers
 * through zufall::skript_setzen, so each draw is fixed and every line of the task and its answer
 * can be compared exactly. The third layer draws many real tasks and re-derives each answer from
 * the printed line with pruefen. Scripted tests use SkriptTest so that the script is always ended
 * afterwards.
 */
#include "trainer/kern/aufgaben_kfx.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/kern/zufall.h"
#include "trainer/kern/brueche.h"

namespace {

using trainer::erzeugte_aufgabe;
using trainer::TAufgabe;
namespace art = trainer::sportart;

// Leaves the real random source behind whatever a test scripted.
struct SkriptTest : ::testing::Test {
  // TearDown runs even after a failed assertion, so a half-used script can never carry into the
  // next test.
  void TearDown() override { zufall::skript_beenden(); }
};

// ---------------------------------------------------------------------------------------
// Tables

TEST(Tabellen, KindsCarryNameHintSignAndColour) {
  // One expected table row. Because farbe uses the 0x00BBGGRR layout, red is 0x0000FF and blue is
  // 0xFF0000.
  struct zeile {
    int code;
    const char* name;
    const char* hinweis;
    trainer::farbwert farbe;  // 0x00BBGGRR
    const char* zeichen;
  };
  const zeile erwartet[] = {
      {1, "plus", "Addition (plus)", 0x800000, "+"},      // navy
      {2, "minus", "Subraktion (minus)", 0x008000, "-"},  // green; the typo is the UI's
      {3, "mal", "Multiplikation (mal)", 0x808000, "*"},  // teal
      {4, "div", "Division (geteilt)", 0x0000FF, ":"},    // red
      {5, "prozent", "Prozentrechnung", 0xFF0000, ""},    // blue
      {6, "einheit", "L\xE4ngen- und Masseeinheiten umrechnen", 0x000080, ""},  // maroon
      {7, "kuerzen", "K\xFCrzen von Br\xFC" "chen", 0x808080, ""},              // grey
      {8, "klammer", "Addition und Subtraktion mit Klammern", 0xCC6600, ""},    // hot light
      {9, "flaechen", "Fl\xE4" "chen- und Volumeneinheiten umrechnen", 0x008080, ""},  // olive
      {10, "lingleich", "lineare Gleichungen", 0x800080, ""},                   // purple
  };
  // SCOPED_TRACE adds the code to every failing expectation in the loop body, so a mismatch names
  // its row.
  for (const zeile& z : erwartet) {
    SCOPED_TRACE(z.code);
    const trainer::sportart_eintrag& e = trainer::sportart_daten(z.code);
    EXPECT_STREQ(e.name, z.name);
    EXPECT_STREQ(e.hinweis, z.hinweis);
    EXPECT_EQ(e.farbe, z.farbe);
    EXPECT_STREQ(e.zeichen, z.zeichen);
  }
  // The valid codes are exactly 1..10; the neighbours on both sides must throw instead of
  // returning a row.
  EXPECT_THROW(trainer::sportart_daten(0), std::invalid_argument);
  EXPECT_THROW(trainer::sportart_daten(11), std::invalid_argument);
}

// The labels are compared byte for byte, leading blanks included, so their padding is part of what
// the table promises. The fraction range, 8, still carries the bounds 0..10.
TEST(Tabellen, RangesKeepTheirLeadingBlanks) {
  struct zeile {
    int code;
    const char* text;
    int unten, oben;
  };
  const zeile erwartet[] = {
      {1, "     0 ... 20", 0, 20},   {2, "     0 ... 50", 0, 50},
      {3, "     0 ... 100", 0, 100}, {4, "     0 ... 400", 0, 400},
      {5, "   -20 ... 20", -20, 20}, {6, "   -50 ... 50", -50, 50},
      {7, "-100 ... 100", -100, 100}, {8, "Br\xFC" "che", 0, 10},
  };
  for (const zeile& z : erwartet) {
    SCOPED_TRACE(z.code);
    // Each bound pair must match the numbers shown in its label; for example, range 5 reads -20
    // ... 20 and stores -20 and 20.
    const trainer::sportplatz_eintrag& e = trainer::sportplatz_daten(z.code);
    EXPECT_STREQ(e.text, z.text);
    EXPECT_EQ(e.unten, z.unten);
    EXPECT_EQ(e.oben, z.oben);
  }
  // Codes outside 1..8 throw, as the kind table does outside 1..10.
  EXPECT_THROW(trainer::sportplatz_daten(0), std::invalid_argument);
  EXPECT_THROW(trainer::sportplatz_daten(9), std::invalid_argument);
}

// The settings toggles are indexed 0..9 but do not follow code order. Index 6 holds flaechen (code
// 9), and kuerzen and klammer move down to 7 and 8.
TEST(Tabellen, ToggleOrderMapsBothWays) {
  const int codes[] = {1, 2, 3, 4, 5, 6, 9, 7, 8, 10};
  // Each index round-trips: schalter_zu_sportart(i) gives codes[i], and
  // sportart_zu_schalter(codes[i]) gives i back. The two functions are therefore inverses over the
  // whole table.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(trainer::schalter_zu_sportart(i), codes[i]) << i;
    EXPECT_EQ(trainer::sportart_zu_schalter(codes[i]), i) << codes[i];
  }
  // flaechen sits between einheit and kuerzen in the settings.
  EXPECT_EQ(trainer::schalter_zu_sportart(6), art::flaechen);
  EXPECT_EQ(trainer::sportart_zu_schalter(art::flaechen), 6);
  EXPECT_EQ(trainer::sportart_zu_schalter(art::kuerzen), 7);
  // Out-of-range input on either side throws instead of being clamped.
  EXPECT_THROW(trainer::schalter_zu_sportart(-1), std::invalid_argument);
  EXPECT_THROW(trainer::schalter_zu_sportart(10), std::invalid_argument);
  EXPECT_THROW(trainer::sportart_zu_schalter(0), std::invalid_argument);
  EXPECT_THROW(trainer::sportart_zu_schalter(11), std::invalid_argument);
}

// Checks all 80 pairs against the matrix; a '1' at row platz-1, column a-1 means the pair is
// legal. For example, row 4 has '0' in column 8, so 0..400 refuses klammer. Counting the ones
// gives 9+9+9+8+6+6+6+5 = 58 legal pairs.
TEST(Tabellen, LegalPairs) {
  // Rows: range 1..8; columns: kind 1..10 (plus minus mal div prozent einheit kuerzen
  // klammer flaechen lingleich).
  const char* matrix[8] = {
      "1111110111",  // 0..20
      "1111110111",  // 0..50
      "1111110111",  // 0..100
      "1111110011",  // 0..400: no klammer
      "1111100001",  // -20..20: no units, no klammer
      "1111100001",  // -50..50
      "1111100001",  // -100..100
      "1111001000",  // fractions: the four operations and kuerzen
  };
  for (int platz = 1; platz <= 8; ++platz)
    for (int a = 1; a <= 10; ++a)
      EXPECT_EQ(trainer::kombination_erlaubt(platz, a), matrix[platz - 1][a - 1] == '1')
          << "range " << platz << " kind " << a;
  // Unlike the table lookups, out-of-range codes here return false instead of throwing.
  EXPECT_FALSE(trainer::kombination_erlaubt(0, 1));
  EXPECT_FALSE(trainer::kombination_erlaubt(9, 1));
  EXPECT_FALSE(trainer::kombination_erlaubt(1, 0));
  EXPECT_FALSE(trainer::kombination_erlaubt(1, 11));
}

// Every pair below is illegal in the matrix: range 8 has no einheit, range 1 has no kuerzen and
// range 4 has no klammer, while 0 and 11 lie outside the codes.
TEST_F(SkriptTest, IllegalPairIsRefusedBeforeAnyDraw) {
  zufall::skript_setzen({});  // a draw would throw logic_error, not invalid_argument
  EXPECT_THROW(trainer::aufgabe_erzeugen(8, art::einheit), std::invalid_argument);
  EXPECT_THROW(trainer::aufgabe_erzeugen(1, art::kuerzen), std::invalid_argument);
  EXPECT_THROW(trainer::aufgabe_erzeugen(4, art::klammer), std::invalid_argument);
  EXPECT_THROW(trainer::aufgabe_erzeugen(0, art::plus), std::invalid_argument);
  EXPECT_THROW(trainer::aufgabe_erzeugen(1, 11), std::invalid_argument);
}

// ---------------------------------------------------------------------------------------
// Scripted draws give exact tasks. Each script ends exactly where the task is accepted,
// so skript_rest() == 0 also checks how many numbers each kind draws.

struct skript_fall {
  // Used both as the generated test name and by PrintTo.
  const char* name;
  int platz;
  int sportart;
  // The draws in the order the generator consumes them; a scripted value may lie outside the
  // range's own bounds.
  std::vector<int> skript;
  // The top and bottom lines carry numerators and denominators; they are empty for every
  // non-fraction task.
  const char* oben;
  const char* mitte;
  const char* unten;
  // The one-line form, which only fraction and kuerzen tasks fill.
  const char* einzeilig;
  // The answer is wert over nenner. Whole answers use nenner 1, and unit answers hold their
  // decimals in wert, e.g. 0.035 for 35 m in km.
  double wert;
  double nenner;
};

// Ranges 1..4 draw a, b, c from 0..H; ranges 5..7 draw 0..2H and subtract H; the fraction
// range draws p, q, r, s.
const skript_fall skript_faelle[] = {
    // Operand draw
    {"plus_range1_replaces_0_and_1", 1, art::plus, {0, 1, 7}, "", "11 + 9 = ", "", "", 20, 1},
    {"plus_range5_replaces_pm1", 5, art::plus, {21, 19, 20}, "", "11 + 9 = ", "", "", 20, 1},
    {"plus_range5_keeps_zero", 5, art::plus, {20, 25, 20}, "", "0 + 5 = ", "", "", 5, 1},
    {"fraction_replacements", 8, art::plus, {0, 1, 0, 0}, " 1      1", "---- + ---- = ",
     " 6      4", "(1/6) + (1/4) = ", 10, 24},
    // plus / minus: lowered toward the range, brackets only around a negative b
    {"plus_lowers_to_1_plus_18", 1, art::plus, {3, 20, 5}, "", "1 + 18 = ", "", "", 19, 1},
    {"plus_negative_b", 5, art::plus, {25, 17, 20}, "", "5 + (-3) = ", "", "", 2, 1},
    {"plus_negative_a_bare", 5, art::plus, {15, 17, 20}, "", "-5 + (-3) = ", "", "", -8, 1},
    {"minus_raises_a_lowers_b", 1, art::minus, {5, 8, 7}, "", "7 - 6 = ", "", "", 1, 1},
    {"minus_negative_b", 6, art::minus, {60, 40, 50}, "", "10 - (-10) = ", "", "", 20, 1},
    // mal / div: own replacements in every try, every negative operand bracketed
    {"mal_negative_a", 5, art::mal, {16, 23, 20}, "", "(-4) * 3 = ", "", "", -12, 1},
    {"mal_zero_becomes_h_div_3", 5, art::mal, {20, 23, 20}, "", "6 * 3 = ", "", "", 18, 1},
    {"mal_halves_both", 1, art::mal, {10, 8, 5}, "", "5 * 4 = ", "", "", 20, 1},
    {"div_whole", 3, art::div, {96, 8, 5}, "", "96 : 8 = ", "", "", 12, 1},
    {"div_equal_halves_b", 3, art::div, {12, 12, 5}, "", "12 : 6 = ", "", "", 2, 1},
    {"div_negative", 5, art::div, {8, 24, 20}, "", "(-12) : 4 = ", "", "", -3, 1},
    {"div_raises_a_lowers_b", 3, art::div, {7, 4, 5}, "", "10 : 2 = ", "", "", 5, 1},
    // prozent: form, then a per try (form 2: factor per try)
    {"prozent_form0", 3, art::prozent, {9, 40, 5, 0, 25}, "", "25% von 40 sind ", "", "", 10,
     1},
    {"prozent_form1_zero_becomes_50", 3, art::prozent, {9, 30, 5, 1, 0}, "",
     "50% sind 30 ===> 100% sind ", "", "", 60, 1},
    // Factor 8 (12.5 %) fails: a is lowered, a new factor drawn.
    {"prozent_form2_factor8_refused", 3, art::prozent, {7, 9, 5, 2, 3, 0}, "",
     "6 von 12 sind in % ", "", "", 50, 1},
    {"prozent_form2_negative_a", 5, art::prozent, {10, 20, 20, 2, 4}, "",
     "10 von 100 sind in % ", "", "", 10, 1},
    // einheit: family, from, to; tonnes are "t" and end in " = "
    {"einheit_t_in_kg", 1, art::einheit, {3, 5, 5, 0, 5, 4}, "", "3 t in kg = ", "", "",
     3000, 1},
    {"einheit_kg_in_t", 4, art::einheit, {300, 5, 5, 0, 4, 5}, "", "300 kg in t = ", "", "",
     0.3, 1},
    {"einheit_m_in_km", 2, art::einheit, {35, 5, 5, 1, 3, 4}, "", "35 m in km ergibt ", "",
     "", 0.035, 1},
    {"einheit_mg_in_g", 1, art::einheit, {7, 5, 5, 0, 0, 3}, "", "7 mg in g ergibt ", "", "",
     0.007, 1},
    // Refused draws start a new attempt with new operands: cg, Mm, mm in km, m in m.
    {"einheit_refusals_redraw", 1, art::einheit,
     {4, 5, 5, 0, 1, 3, 4, 5, 5, 1, 5, 3, 4, 5, 5, 1, 0, 4, 4, 5, 5, 1, 3, 3, 6, 5, 5, 1, 1,
      3},
     "", "6 cm in m ergibt ", "", "", 0.06, 1},
    // flaechen: family, from, to
    {"flaechen_km2", 2, art::flaechen, {5, 5, 5, 0, 6, 5}, "", "5 km\xB2 in ha ergibt ", "",
     "", 500, 1},
    {"flaechen_dm3_is_l", 1, art::flaechen, {8, 5, 5, 1, 2, 3}, "", "8 dm\xB3 in l ergibt ",
     "", "", 8, 1},
    {"flaechen_m3", 3, art::flaechen, {2, 5, 5, 1, 5, 4}, "", "2 m\xB3 in hl ergibt ", "", "",
     20, 1},
    // Volume distance 3 and area distance 4 are refused.
    {"flaechen_refusals_redraw", 3, art::flaechen,
     {2, 5, 5, 1, 0, 3, 2, 5, 5, 0, 0, 4, 5, 5, 5, 0, 0, 3}, "",
     "5 mm\xB2 in m\xB2 ergibt ", "", "", 0.000005, 1},
    // Fractions: three lines and a one-line form
    {"fraction_plus", 8, art::plus, {1, 2, 1, 4}, " 1      1", "---- + ---- = ", " 2      4",
     "(1/2) + (1/4) = ", 6, 8},
    {"fraction_minus", 8, art::minus, {3, 6, 2, 4}, " 3      2", "---- - ---- = ",
     " 6      4", "(3/6) - (2/4) = ", 0, 24},
    {"fraction_mal", 8, art::mal, {2, 3, 4, 5}, " 2      4", "---- \xB7 ---- = ", " 3      5",
     "(2/3) * (4/5) = ", 8, 15},
    {"fraction_div", 8, art::div, {2, 3, 4, 5}, " 2      4", "---- : ---- = ", " 3      5",
     "(2/3) : (4/5) = ", 10, 12},
    // kuerzen: the smaller number on top, the answer reduced
    {"kuerzen_swaps", 8, art::kuerzen, {6, 4, 1, 1}, " 4", "----- = ", " 6", "(4/6) = ", 2, 3},
    {"kuerzen_redraws_in_try", 8, art::kuerzen, {3, 5, 1, 1, 0, 0}, " 2", "----- = ", " 6",
     "(2/6) = ", 1, 3},
    // klammer form 0: L, M, (u, t) per try, e
    {"klammer_form0", 1, art::klammer, {3, 5, 5, 0, 14, 9, 2, 3, 4}, "", "15-[10-(3+4)]+5 = ",
     "", "", 17, 1},
    // L below h is raised by h; u + t = M tries again; u + t above M halves both.
    {"klammer_form0_raise_and_halve", 1, art::klammer, {3, 5, 5, 0, 3, 6, 2, 3, 3, 3, 0}, "",
     "14-[7-(2+2)]+1 = ", "", "", 12, 1},
    // klammer form 1: M, (f, e) per try, (u, t) per try, then L until the value is > 0
    {"klammer_form1", 3, art::klammer, {5, 5, 5, 1, 59, 9, 19, 79, 4, 6}, "",
     "7-[60-(80-5)-(20+10)] = ", "", "", 52, 1},
    // Script answers far beyond R's range make the pieces outgrow 10 characters, so the
    // cut of each piece shows: "1234567890-[" and "1000001-1000000)-(" lose their ends.
    {"klammer_form1_pieces_cut_to_10", 3, art::klammer,
     {5, 5, 5, 1, 0, 0, 0, 1000000, 999999, 1234567889}, "",
     "123456789051-(1000001-101+1)] = ", "", "", 1234567890 - 48, 1},
    // lingleich: form, then new operands until x is whole; b := |b|
    {"lingleich_form0", 1, art::lingleich, {5, 5, 5, 0, 3, 5, 20}, "", "3*x+5=20; x=", "",
     "", 5, 1},
    {"lingleich_a0_skipped_b_abs", 5, art::lingleich, {20, 20, 20, 1, 20, 25, 27, 22, 15, 27},
     "", "2*x-5=7; x=", "", "", 6, 1},
    {"lingleich_not_whole_redraws", 1, art::lingleich, {5, 5, 5, 0, 3, 5, 19, 4, 2, 10}, "",
     "4*x+2=10; x=", "", "", 2, 1},
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const skript_fall& f, std::ostream* os) { *os << f.name; }

// Inherits SkriptTest, so every parameterised case also ends its script in TearDown.
class Skript : public SkriptTest, public ::testing::WithParamInterface<skript_fall> {};

// If the generator needs more draws than scripted, the empty script throws; if it needs fewer,
// skript_rest() stays above zero. Together the two checks pin the exact draw count of each kind.
TEST_P(Skript, ExactLinesAndAnswer) {
  const skript_fall& f = GetParam();
  zufall::skript_setzen(f.skript);
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(f.platz, f.sportart);
  EXPECT_EQ(e.aufgabe.zeile_oben, f.oben);
  EXPECT_EQ(e.aufgabe.zeile_mitte, f.mitte);
  EXPECT_EQ(e.aufgabe.zeile_unten, f.unten);
  EXPECT_EQ(e.aufgabe.zeile_einzeilig, f.einzeilig);
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, f.wert);
  EXPECT_DOUBLE_EQ(e.aufgabe.nenner, f.nenner);
  // The task colour must be its kind's table colour whatever the range.
  EXPECT_EQ(e.aufgabenfarbe, trainer::sportart_daten(f.sportart).farbe);
  EXPECT_EQ(zufall::skript_rest(), 0) << "task accepted before the script's end";
}

// The lambda turns each case's name into its test name, so names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Aufgaben, Skript, ::testing::ValuesIn(skript_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkriptTest, PlusGivesUpAfter21TriesAndDrawsAgain) {
  // Answers beyond R's range keep the sum above 20 through all 21 lowering tries; the
  // next attempt draws a, b and c afresh.
  zufall::skript_setzen({1000, 1000, 5, 4, 6, 5});
  // The second triple, 4, 6 and 5, needs no lowering because 4 + 6 = 10 already lies within 0..20.
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(1, art::plus);
  EXPECT_EQ(e.aufgabe.zeile_mitte, "4 + 6 = ");
  EXPECT_EQ(zufall::skript_rest(), 0);
}

TEST_F(SkriptTest, KuerzenNewAttemptAfter21FailedTries) {
  // p/q = 1/6 has no common divisor; every failed try draws p and q anew (3/5 never
  // reduces either), the last one included; then the attempt draws p, q, r, s again.
  std::vector<int> skript = {1, 6, 1, 1};
  // Each of the 21 failed tries takes exactly two draws, p and q, which 3 and 5 supply; a 22nd
  // pair would be left over and fail the skript_rest() check.
  for (int i = 0; i < 21; ++i) {
    skript.push_back(3);
    skript.push_back(5);
  }
  // The next attempt draws p, q, r and s; 9 and 12 share the divisor 3.
  for (int v : {9, 12, 1, 1}) skript.push_back(v);
  zufall::skript_setzen(skript);
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(8, art::kuerzen);
  EXPECT_EQ(e.aufgabe.zeile_einzeilig, "(9/12) = ");
  // The answer is the reduced fraction: 9/12 divided through by 3 gives 3/4.
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, 3);
  EXPECT_DOUBLE_EQ(e.aufgabe.nenner, 4);
  EXPECT_EQ(zufall::skript_rest(), 0);
}

TEST_F(SkriptTest, KlammerForm0FallbackNumbers) {
  // L = 3 is raised to 13, M = 4 (not below 13 div 4); twenty tries of u = t = 2 reach
  // M without going below it: L = 19, M = 15, u = 5, t = 6, then e.
  std::vector<int> skript = {5, 5, 5, 0, 2, 3};
  for (int i = 0; i < 20; ++i) {
    skript.push_back(1);
    skript.push_back(1);
  }
  skript.push_back(0);  // e = 1
  zufall::skript_setzen(skript);
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(1, art::klammer);
  // Value check: 15 - (5 + 6) = 4, and 19 - 4 + 1 = 16.
  EXPECT_EQ(e.aufgabe.zeile_mitte, "19-[15-(5+6)]+1 = ");
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, 16);
  EXPECT_EQ(zufall::skript_rest(), 0);
}

TEST_F(SkriptTest, KlammerForm1InnerSearchFallbacks) {
  // e + f never below H (30 tries) gives e = 10, f = 5; u - t never above 0 gives u = 18,
  // t = 2. The pass is then accepted (16 - 15 < 60), and L is drawn until L > 29.
  std::vector<int> skript = {5, 5, 5, 1, 59};
  for (int i = 0; i < 30; ++i) {
    skript.push_back(99);  // f = 100
    skript.push_back(99);  // e = 100
  }
  for (int i = 0; i < 30; ++i) {
    skript.push_back(0);  // u = 1
    skript.push_back(0);  // t = 1
  }
  skript.push_back(0);   // L = 1: not above 29
  skript.push_back(49);  // L = 50
  zufall::skript_setzen(skript);
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(3, art::klammer);
  // The bracket is 60 - 16 - 15 = 29, so L had to exceed 29, and 50 - 29 = 21.
  EXPECT_EQ(e.aufgabe.zeile_mitte, "50-[60-(18-2)-(10+5)] = ");
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, 21);
  EXPECT_EQ(zufall::skript_rest(), 0);
}

TEST_F(SkriptTest, KlammerForm1AllPassesFailGivesFixedNumbers) {
  // Each pass: M = 1 raised to 51, f = e = 1, u = 100, t = 1; (u - t) - (e + f) = 97 is
  // not below M. After 30 passes: M = 17, u = 16, t = 4, e = 11, f = 3.
  std::vector<int> skript = {5, 5, 5, 1};
  for (int durchgang = 0; durchgang < 30; ++durchgang)
    for (int v : {0, 0, 0, 99, 0}) skript.push_back(v);
  skript.push_back(0);  // L = 1 > 17 - 12 - 14 = -9
  zufall::skript_setzen(skript);
  const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(3, art::klammer);
  EXPECT_EQ(e.aufgabe.zeile_mitte, "1-[17-(16-4)-(11+3)] = ");
  // 17 - (16 - 4) - (11 + 3) = -9, and 1 - (-9) = 10.
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, 10);
  EXPECT_EQ(zufall::skript_rest(), 0);
}

// ---------------------------------------------------------------------------------------
// Invariants over many real draws for every legal pair.

// The numbers of a line, minus signs kept: "(-4) * 3 = " gives -4, 3.
std::vector<long long> zahlen(const std::string& text) {
  std::vector<long long> r;
  for (std::size_t i = 0; i < text.size();) {
    // A '-' counts as a sign only when a digit follows and it either starts the text or follows
    // '('. So "-5 + (-3) = " gives -5 and -3, while "7 - 6 = " gives 7 and 6, because that '-'
    // follows a blank.
    const bool minus = text[i] == '-' && i + 1 < text.size() && std::isdigit(
        static_cast<unsigned char>(text[i + 1])) && (i == 0 || text[i - 1] == '(');
    if (std::isdigit(static_cast<unsigned char>(text[i])) || minus) {
      std::size_t ende = i + 1;
      while (ende < text.size() && std::isdigit(static_cast<unsigned char>(text[ende])))
        ++ende;
      // The run starts at the sign when there is one, so stoll reads it as part of the number.
      r.push_back(std::stoll(text.substr(i, ende - i)));
      i = ende;
    } else {
      ++i;
    }
  }
  return r;
}

// Brackets only negative values, as tasks print them: -4 becomes "(-4)" and 3 stays "3".
std::string klammer(long long v) {
  return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

int einheit_index(const std::string& einheit, const std::vector<std::string>& tabelle) {
  // The returned position indexes the matching factor table in pruefen, so each unit table and its
  // factor table must stay aligned.
  for (std::size_t i = 0; i < tabelle.size(); ++i)
    if (tabelle[i] == einheit) return static_cast<int>(i);
  return -1;
}

// Checks one task of (range, kind) and says what is wrong; empty when it is sound.
std::string pruefen(int platz, int a, const erzeugte_aufgabe& e) {
  // n and h are the range's bounds, used for result and amount checks; bruch is true only for the
  // fraction range.
  const TAufgabe& t = e.aufgabe;
  std::ostringstream f;
  const int n = trainer::sportplatz_daten(platz).unten;
  const int h = trainer::sportplatz_daten(platz).oben;
  const bool bruch = platz == trainer::bruch_platz;
  for (const std::string* z : {&t.zeile_oben, &t.zeile_mitte, &t.zeile_unten,
                                &t.zeile_einzeilig})
    if (z->size() > trainer::aufgabenzeile_max) f << "line longer than 40; ";
  if (e.aufgabenfarbe != trainer::sportart_daten(a).farbe) f << "colour; ";
  // Outside the fraction range and kuerzen, a task is a whole answer on the middle line alone.
  if (!bruch && a != art::kuerzen) {
    if (t.nenner != 1) f << "nenner not 1; ";
    if (!t.zeile_oben.empty() || !t.zeile_unten.empty()) f << "upper/lower line set; ";
  }
  const std::vector<long long> zz = zahlen(t.zeile_mitte);
  const double wert = t.wert;

  // A fraction task reads as p/q op r/s, with numerators on the top line and denominators on the
  // bottom. The expected answer is left unreduced: 1/2 + 1/4 gives 1*4 + 1*2 = 6 over 2*4 = 8, and
  // 2/3 : 4/5 gives p*s = 10 over q*r = 12.
  if (bruch && a != art::kuerzen) {
    long long p, r, q, s;
    if (std::sscanf(t.zeile_oben.c_str(), " %lld %lld", &p, &r) != 2 ||
        std::sscanf(t.zeile_unten.c_str(), " %lld %lld", &q, &s) != 2)
      return "fraction lines unreadable";
    if (p < 1 || p > 9 || r < 1 || r > 9 || q < 2 || q > 9 || s < 2 || s > 9)
      f << "fraction operand out of 1..9 / 2..9; ";
    // Indexing by a - 1 works because plus, minus, mal and div are codes 1..4.
    const char* mitten[] = {") + (", ") - (", ") * (", ") : ("};
    const std::string einzeilig = "(" + std::to_string(p) + "/" + std::to_string(q) +
                                  mitten[a - 1] + std::to_string(r) + "/" +
                                  std::to_string(s) + ") = ";
    if (t.zeile_einzeilig != einzeilig) f << "one-line form; ";
    const long long w[] = {p * s + r * q, p * s - r * q, p * r, p * s};
    const long long nn[] = {q * s, q * s, q * s, q * r};
    if (wert != w[a - 1] || t.nenner != nn[a - 1]) f << "fraction value; ";
    return f.str();
  }
  switch (a) {
    case art::plus:
    case art::minus:
    case art::mal:
    case art::div: {
      // zahlen must find exactly two numbers; "(-12) : 4 = " yields -12 and 4.
      if (zz.size() != 2) return "operands unreadable: " + t.zeile_mitte;
      const long long x = zz[0], y = zz[1];
      const char* zeichen[] = {" + ", " - ", " * ", " : "};
      // Only mal and div bracket a negative left operand; plus and minus print it bare, as in "-5
      // + (-3) = ". The right operand is bracketed for every kind.
      const std::string links = a <= 2 ? std::to_string(x) : klammer(x);
      if (t.zeile_mitte != links + zeichen[a - 1] + klammer(y) + " = ") f << "brackets; ";
      long long soll = 0;
      if (a == art::plus) soll = x + y;
      if (a == art::minus) soll = x - y;
      if (a == art::mal) soll = x * y;
      // The quotient must be exact, but only the other three kinds must keep their result within
      // n..h.
      if (a == art::div) {
        if (y == 0 || x % y != 0) f << "quotient not whole; ";
        soll = y == 0 ? 0 : x / y;
      } else if (soll < n || soll > h) {
        f << "result outside the range; ";
      }
      if (wert != soll) f << "value; ";
      // In ranges 1..4, plus operands are at least 1; mal and div never show a zero operand.
      if (platz <= 4 && a == art::plus && (x < 1 || y < 1)) f << "operand below 1; ";
      if (a >= 3 && (x == 0 || y == 0)) f << "zero operand; ";
      break;
    }
    case art::prozent: {
      long long x, y;
      char rest[64];
      // sscanf must return exactly 2. The trailing %s then finds only blanks and stays unassigned,
      // so any text after "sind" makes the form unreadable. The answer is x*y/100, checked by
      // multiplying: 25% of 40 gives 10, since 10*100 = 25*40.
      if (std::sscanf(t.zeile_mitte.c_str(), "%lld%% von %lld sind%s", &x, &y, rest) == 2) {
        if (wert * 100 != x * y) f << "value; ";
      } else if (std::sscanf(t.zeile_mitte.c_str(), "%lld%% sind %lld ===> 100%% sind%s", &x,
                             &y, rest) == 2) {
        // x% are y, so 100% are y*100/x: 50% of 30 gives 60.
        if (wert * x != y * 100) f << "value; ";
      } else if (std::sscanf(t.zeile_mitte.c_str(), "%lld von %lld sind in %%%s", &x, &y,
                             rest) == 2) {
        // x of y as a percentage is x*100/y: 6 of 12 gives 50.
        if (wert * y != x * 100) f << "value; ";
      } else {
        return "prozent line unreadable: " + t.zeile_mitte;
      }
      // Every form must give a whole percentage answer.
      if (wert != std::floor(wert)) f << "not whole; ";
      break;
    }
    case art::einheit:
    case art::flaechen: {
      // Reads amount, from-unit, "in", to-unit and the ending word. Tasks naming tonnes end in " =
      // ", all others in " ergibt ".
      std::istringstream in(t.zeile_mitte);
      long long menge;
      std::string von, wort, nach, ende;
      in >> menge >> von >> wort >> nach >> ende;
      if (wort != "in") return "unit line unreadable: " + t.zeile_mitte;
      const bool tonne = von == "t" || nach == "t";
      const std::string schluss = tonne ? " = " : " ergibt ";
      if (t.zeile_mitte.size() < schluss.size() ||
          t.zeile_mitte.compare(t.zeile_mitte.size() - schluss.size(), schluss.size(),
                                schluss) != 0)
        f << "ending; ";
      // Each slot's size in the base unit for mass and length. The answer is menge * fv / fn: 300
      // kg in t gives 300*1000/1000000 = 0.3.
      const std::vector<double> faktor_e = {0.001, 0.01, 0.1, 1, 1000, 1000000};
      // abstand_max is the widest allowed gap between table positions: 3 for mass, length and
      // area, 2 for volume. Equal positions are never allowed.
      int i = -1, j = -1, abstand_max = 3;
      double fv = 0, fn = 0;
      if (a == art::einheit) {
        const std::vector<std::string> masse = {"mg", "", "", "g", "kg", "t"};
        const std::vector<std::string> laenge = {"mm", "cm", "dm", "m", "km", ""};
        i = einheit_index(von, masse), j = einheit_index(nach, masse);
        // A mass unit paired with a length unit matches neither table and ends as "unknown or
        // mixed units".
        if (i < 0 || j < 0) i = einheit_index(von, laenge), j = einheit_index(nach, laenge);
        if (i >= 0 && j >= 0) fv = faktor_e[i], fn = faktor_e[j];
      } else {
        const std::vector<std::string> flaeche = {"mm\xB2", "cm\xB2", "dm\xB2", "m\xB2",
                                                  "a",      "ha",     "km\xB2"};
        const std::vector<double> ff = {1e-6, 1e-4, 1e-2, 1, 100, 1e4, 1e6};
        const std::vector<std::string> volumen = {"mm\xB3", "cm\xB3", "dm\xB3",
                                                  "l",      "hl",     "m\xB3"};
        // dm³ and l share factor 1 but sit in adjacent slots, so 8 dm³ in l has distance 1 and
        // value 8.
        const std::vector<double> fvol = {1e-6, 1e-3, 1, 1, 100, 1000};
        i = einheit_index(von, flaeche), j = einheit_index(nach, flaeche);
        if (i >= 0 && j >= 0) {
          fv = ff[i], fn = ff[j];
        } else {
          i = einheit_index(von, volumen), j = einheit_index(nach, volumen);
          abstand_max = 2;
          if (i >= 0 && j >= 0) fv = fvol[i], fn = fvol[j];
        }
      }
      if (i < 0 || j < 0) return "unknown or mixed units: " + t.zeile_mitte;
      if (i == j || std::abs(i - j) > abstand_max) f << "unit distance; ";
      // The tolerance is relative because answers reach 0.000005 and 3000 alike.
      if (std::fabs(wert - menge * fv / fn) > 1e-9 * std::fabs(wert)) f << "value; ";
      // The amount must be at least 2 and at most the range's upper bound.
      if (menge < 2 || menge > h) f << "amount; ";
      break;
    }
    case art::kuerzen: {
      long long p, q;
      // The numerator comes from the top line and the denominator from the bottom.
      if (std::sscanf(t.zeile_oben.c_str(), " %lld", &p) != 1 ||
          std::sscanf(t.zeile_unten.c_str(), " %lld", &q) != 1)
        return "kuerzen lines unreadable";
      const int g = trainer::ggt(static_cast<int>(p), static_cast<int>(q));
      if (g <= 1) f << "no common divisor; ";
      if (p >= q) f << "numerator not below denominator; ";
      if (t.zeile_mitte != "----- = ") f << "main line; ";
      if (t.zeile_einzeilig != "(" + std::to_string(p) + "/" + std::to_string(q) + ") = ")
        f << "one-line form; ";
      // The answer must be numerator and denominator divided by their gcd: 4/6 gives 2/3 and 2/6
      // gives 1/3. A coprime answer alone is not enough.
      if (g > 1 && (wert != p / g || t.nenner != q / g)) f << "not the reduced fraction; ";
      if (trainer::ggt(static_cast<int>(wert), static_cast<int>(t.nenner)) != 1)
        f << "answer not coprime; ";
      break;
    }
    case art::klammer: {
      long long l, m, u, tt, e1, e2;
      char rest[8];
      long long soll;
      // sscanf must return exactly 5; the unassigned %s ensures nothing but blanks follows " =".
      // For example, 15-[10-(3+4)]+5 gives 15 - 3 + 5 = 17.
      if (std::sscanf(t.zeile_mitte.c_str(), "%lld-[%lld-(%lld+%lld)]+%lld =%s", &l, &m, &u,
                      &tt, &e1, rest) == 5) {
        soll = l - (m - (u + tt)) + e1;
      } else if (std::sscanf(t.zeile_mitte.c_str(), "%lld-[%lld-(%lld-%lld)-(%lld+%lld)] =%s",
                             &l, &m, &u, &tt, &e1, &e2, rest) == 6) {
        soll = l - (m - (u - tt) - (e1 + e2));
      } else {
        return "klammer line unreadable: " + t.zeile_mitte;
      }
      if (wert != soll) f << "value; ";
      // Both forms must give an answer above 0.
      if (wert <= 0) f << "value not above 0; ";
      break;
    }
    case art::lingleich: {
      long long x, y, c;
      char zeichen;
      // The sign of b sits in zeichen, so a negative b printed after it would fail the check
      // further down. The answer x must be whole and satisfy the equation: 3*5 + 5 = 20.
      if (std::sscanf(t.zeile_mitte.c_str(), "%lld*x%c%lld=%lld; x=", &x, &zeichen, &y, &c) !=
          4)
        return "lingleich line unreadable: " + t.zeile_mitte;
      if (wert != std::floor(wert)) f << "x not whole; ";
      const long long xw = static_cast<long long>(wert);
      if ((zeichen == '+' ? x * xw + y : x * xw - y) != c) f << "equation; ";
      if (y < 0) f << "b negative; ";
      if (x == 0) f << "a is 0; ";
      break;
    }
  }
  return f.str();
}

TEST(Invarianten, EveryLegalPairOverManyDraws) {
  // Reseeds the real source so these tests do not depend on earlier draws.
  zufall::neu_saeen();
  int paare = 0;
  for (int platz = 1; platz <= 8; ++platz) {
    for (int a = 1; a <= 10; ++a) {
      if (!trainer::kombination_erlaubt(platz, a)) continue;
      ++paare;
      int fehler = 0;
      // A pair stops after three bad tasks, so one faulty kind reports a few examples instead of
      // up to 2000.
      for (int i = 0; i < 2000 && fehler < 3; ++i) {
        const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(platz, a);
        const std::string was = pruefen(platz, a, e);
        if (!was.empty()) {
          ++fehler;
          ADD_FAILURE() << "range " << platz << " kind " << a << ": " << was << " in \""
                        << e.aufgabe.zeile_oben << "|" << e.aufgabe.zeile_mitte << "|"
                        << e.aufgabe.zeile_unten << "\" wert " << e.aufgabe.wert << " nenner "
                        << e.aufgabe.nenner;
        }
      }
    }
  }
  // Must match the 58 ones in the LegalPairs matrix; a change in kombination_erlaubt shows up here
  // as well.
  EXPECT_EQ(paare, 58);
}

TEST(Invarianten, Range1PlusNeverZeroOperandButReachesOne) {
  zufall::neu_saeen();
  bool eins_gesehen = false;
  // ASSERT stops at the first bad task so its line is printed once. Operand 1 must still turn up
  // as the left operand despite the replacement of 0 and 1, as "1 + 18" does through lowering.
  for (int i = 0; i < 20000; ++i) {
    const erzeugte_aufgabe e = trainer::aufgabe_erzeugen(1, art::plus);
    const std::vector<long long> zz = zahlen(e.aufgabe.zeile_mitte);
    ASSERT_EQ(zz.size(), 2u);
    ASSERT_LE(zz[0] + zz[1], 20);
    ASSERT_GE(zz[0], 1) << e.aufgabe.zeile_mitte;
    ASSERT_GE(zz[1], 1) << e.aufgabe.zeile_mitte;
    eins_gesehen = eins_gesehen || zz[0] == 1;
  }
  EXPECT_TRUE(eins_gesehen);
}

TEST(Invarianten, KindsShowTheirWholeVariety) {
  // Each form and each unit family turns up: the draws are not stuck on one branch.
  zufall::neu_saeen();
  std::map<std::string, int> gesehen;
  for (int i = 0; i < 3000; ++i) {
    const std::string p = trainer::aufgabe_erzeugen(3, art::prozent).aufgabe.zeile_mitte;
    if (p.find("% von ") != std::string::npos) ++gesehen["prozent0"];
    if (p.find("===>") != std::string::npos) ++gesehen["prozent1"];
    if (p.find("in %") != std::string::npos) ++gesehen["prozent2"];
    const std::string k = trainer::aufgabe_erzeugen(2, art::klammer).aufgabe.zeile_mitte;
    // Only form 0 contains ")]+"; every other klammer line is counted as form 1.
    ++gesehen[k.find(")]+") != std::string::npos ? "klammer0" : "klammer1"];
    const std::string u = trainer::aufgabe_erzeugen(4, art::einheit).aufgabe.zeile_mitte;
    // A blank on both sides keeps " t " from matching letters inside other words.
    if (u.find(" t ") != std::string::npos) ++gesehen["tonne"];
    if (u.find("km") != std::string::npos) ++gesehen["km"];
    const std::string fl = trainer::aufgabe_erzeugen(4, art::flaechen).aufgabe.zeile_mitte;
    if (fl.find("km\xB2") != std::string::npos) ++gesehen["km2"];
    if (fl.find("m\xB3") != std::string::npos) ++gesehen["m3"];
    const std::string lg = trainer::aufgabe_erzeugen(6, art::lingleich).aufgabe.zeile_mitte;
    // Form 0 prints "*x+"; every other line counts as form 1.
    ++gesehen[lg.find("*x+") != std::string::npos ? "lin0" : "lin1"];
  }
  // Each name must appear at least once in 3000 draws; a missing name means its branch never ran.
  for (const char* name : {"prozent0", "prozent1", "prozent2", "klammer0", "klammer1",
                           "tonne", "km", "km2", "m3", "lin0", "lin1"})
    EXPECT_GT(gesehen[name], 0) << name;
}

}  // namespace
