#include "trainer/kern/antwort.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/brueche.h"

namespace {

using trainer::TAufgabe;
namespace art = trainer::sportart;

TAufgabe aufgabe(double wert, double nenner) {
  TAufgabe t;
  t.wert = wert;
  t.nenner = nenner;
  return t;
}

// ---------------------------------------------------------------------------------------
// ggt and bruch_kuerzen

TEST(Brueche, GgtKeepsSigns) {
  struct fall {
    int a, b, g;
  };
  const fall faelle[] = {
      {12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 7, 7}, {0, 0, 0}, {1, 6, 1},
      {-6, 4, -2},  // Euclid on signed values: the sign survives
      {6, -4, 2}, {-6, -4, -2}, {9, 12, 3},
      {INT_MIN, -1, -1},  // no overflow in INT_MIN mod -1
  };
  for (const fall& f : faelle) EXPECT_EQ(trainer::ggt(f.a, f.b), f.g) << f.a << "," << f.b;
}

TEST(Brueche, KuerzenDividesByTheSignedDivisor) {
  int z = 18, n = 36, g = 0;
  trainer::bruch_kuerzen(z, n, g);
  EXPECT_EQ(z, 1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(g, 18);

  z = -6, n = 4;
  trainer::bruch_kuerzen(z, n, g);  // g = -2: the sign moves to the denominator
  EXPECT_EQ(z, 3);
  EXPECT_EQ(n, -2);

  z = 0, n = 0;  // g = 0 would divide by zero: the pair stays
  trainer::bruch_kuerzen(z, n, g);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(n, 0);
}

// ---------------------------------------------------------------------------------------
// bruch_lesen

struct lese_fall {
  const char* text;
  int fehler;  // 0 reads, 1 does not
  int zaehler, nenner;
  double wert;
};

void PrintTo(const lese_fall& f, std::ostream* os) { *os << '"' << f.text << '"'; }

class BruchLesen : public ::testing::TestWithParam<lese_fall> {};

TEST_P(BruchLesen, Table) {
  const lese_fall& f = GetParam();
  const trainer::gelesener_bruch b = trainer::bruch_lesen(f.text);
  if (f.fehler != 0) {
    EXPECT_NE(b.fehler, 0);
    EXPECT_EQ(b.wert, 0);
    return;
  }
  EXPECT_EQ(b.fehler, 0);
  EXPECT_EQ(b.zaehler, f.zaehler);
  EXPECT_EQ(b.nenner, f.nenner);
  if (std::isinf(f.wert))
    EXPECT_TRUE(std::isinf(b.wert));
  else
    EXPECT_DOUBLE_EQ(b.wert, f.wert);
}

const double unendlich = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    Brueche, BruchLesen,
    ::testing::Values(
        // Separators: "/" or CR, a run counts as one, a third part is ignored
        lese_fall{"3/4", 0, 3, 4, 0.75}, lese_fall{"3//4", 0, 3, 4, 0.75},
        lese_fall{"3\r4", 0, 3, 4, 0.75}, lese_fall{"3\r/\r4", 0, 3, 4, 0.75},
        lese_fall{"3/4/5", 0, 3, 4, 0.75}, lese_fall{"-6/4", 0, -6, 4, -1.5},
        // An empty second part is 1; an empty first part does not read
        lese_fall{"7", 0, 7, 1, 7}, lese_fall{"7/", 0, 7, 1, 7}, lese_fall{"/4", 1, 0, 0, 0},
        lese_fall{"", 1, 0, 0, 0},
        // Decimals are rounded half away from zero; wert keeps the exact quotient
        lese_fall{"2.5", 0, 3, 1, 2.5}, lese_fall{"-2.5", 0, -3, 1, -2.5},
        lese_fall{"0.4", 0, 0, 1, 0.4}, lese_fall{"1.5/2.5", 0, 2, 3, 0.6},
        // A zero denominator reads; judging it is antwort_pruefen's business
        lese_fall{"3/0", 0, 3, 0, unendlich},
        // Not a number: letters, comma, blanks behind, inf and nan
        lese_fall{"abc", 1, 0, 0, 0}, lese_fall{"3/abc", 1, 0, 0, 0},
        lese_fall{"0,75", 1, 0, 0, 0}, lese_fall{"3 /4", 1, 0, 0, 0},
        lese_fall{"inf", 1, 0, 0, 0}, lese_fall{"nan/2", 1, 0, 0, 0},
        // Each part keeps 10 characters: 11 digits lose the last one
        lese_fall{"12345678901/2", 0, 1234567890, 2, 617283945},
        // Beyond 32 bits (after the cut) or huge exponents: unreadable, never a wrap
        lese_fall{"99999999999", 1, 0, 0, 0}, lese_fall{"1e999", 1, 0, 0, 0},
        lese_fall{"2147483648", 1, 0, 0, 0}, lese_fall{"2147483647", 0, INT_MAX, 1, 2147483647.0},
        // Only the first 40 characters count: the 5 behind 39 slashes is cut off
        lese_fall{"1///////////////////////////////////////5", 0, 1, 1, 1}));

// ---------------------------------------------------------------------------------------
// antwort_pruefen

struct pruef_fall {
  const char* name;
  double wert, nenner;
  int sportart;
  bool bruch;
  const char* text;
  bool richtig;
};

void PrintTo(const pruef_fall& f, std::ostream* os) { *os << f.name; }

class AntwortPruefen : public ::testing::TestWithParam<pruef_fall> {};

TEST_P(AntwortPruefen, Table) {
  const pruef_fall& f = GetParam();
  EXPECT_EQ(trainer::antwort_pruefen(f.text, aufgabe(f.wert, f.nenner), f.sportart, f.bruch),
            f.richtig)
      << "\"" << f.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, AntwortPruefen,
    ::testing::Values(
        // kuerzen 4/6 (stored reduced, 2 over 3): only the reduced fraction is right
        pruef_fall{"kuerzen_reduced", 2, 3, art::kuerzen, true, "2/3", true},
        pruef_fall{"kuerzen_unreduced", 2, 3, art::kuerzen, true, "4/6", false},
        pruef_fall{"kuerzen_decimal", 2, 3, art::kuerzen, true, "0.6667", false},
        pruef_fall{"kuerzen_empty", 2, 3, art::kuerzen, true, "", false},
        pruef_fall{"kuerzen_whole", 2, 1, art::kuerzen, true, "2", true},
        // 1/2 + 1/4 stored as 6 over 8: any equal fraction is right; a decimal is rounded
        // to a whole number first, so 0.75 counts as 1
        pruef_fall{"fraction_reduced", 6, 8, art::plus, true, "3/4", true},
        pruef_fall{"fraction_unreduced", 6, 8, art::plus, true, "6/8", true},
        pruef_fall{"fraction_third_part_ignored", 6, 8, art::plus, true, "3/4/5", true},
        pruef_fall{"fraction_decimal_rounded", 6, 8, art::plus, true, "0.75", false},
        pruef_fall{"fraction_cr_separator", 6, 8, art::plus, true, "3\r4", true},
        pruef_fall{"fraction_wrong", 6, 8, art::plus, true, "2/3", false},
        // A typed denominator 0 stands for 1e-7: far off
        pruef_fall{"fraction_denominator_0", 6, 8, art::plus, true, "3/0", false},
        pruef_fall{"fraction_zero_value", 0, 24, art::minus, true, "0", true},
        pruef_fall{"fraction_negative", -1, 6, art::minus, true, "-1/6", true},
        pruef_fall{"fraction_negative_in_denominator", -1, 6, art::minus, true, "1/-6", true},
        pruef_fall{"fraction_unreadable", 6, 8, art::plus, true, "abc", false},
        pruef_fall{"fraction_huge", 6, 8, art::plus, true, "99999999999", false},
        pruef_fall{"fraction_exponent_overflow", 6, 8, art::plus, true, "1e999", false},
        // Whole-number ranges: a decimal with a point, tolerance 0.0001
        pruef_fall{"whole_decimal", 12.5, 1, art::div, false, "12.5", true},
        pruef_fall{"whole_fraction_text", 12.5, 1, art::div, false, "1/2", false},
        pruef_fall{"whole_comma", 12.5, 1, art::div, false, "12,5", false},
        pruef_fall{"whole_within_tolerance", 20, 1, art::plus, false, "20.00005", true},
        pruef_fall{"whole_outside_tolerance", 20, 1, art::plus, false, "20.0002", false},
        pruef_fall{"whole_negative", -12, 1, art::mal, false, "-12", true},
        pruef_fall{"whole_leading_blank", 7, 1, art::plus, false, " 7", true},
        pruef_fall{"whole_empty", 0, 1, art::plus, false, "", false},
        pruef_fall{"whole_letters", 0, 1, art::plus, false, "null", false},
        pruef_fall{"whole_huge", 7, 1, art::plus, false, "99999999999", false},
        pruef_fall{"whole_exponent_overflow", 7, 1, art::plus, false, "1e999", false},
        // Below 1 the tolerance is 0.0001 of the result: 5 mm2 in m2 (0.000005) and
        // 3 g in t (0.000003) answered 0 are wrong
        pruef_fall{"unit_tiny_value_zero", 0.000005, 1, art::flaechen, false, "0", false},
        pruef_fall{"unit_tiny_value_right", 0.000005, 1, art::flaechen, false, "0.000005", true},
        pruef_fall{"unit_gram_in_tonne_zero", 0.000003, 1, art::einheit, false, "0", false},
        pruef_fall{"unit_gram_in_tonne_close", 0.000003, 1, art::einheit, false,
                   "0.0000030002", true},
        pruef_fall{"unit_gram_in_tonne_off", 0.000003, 1, art::einheit, false, "0.000003001",
                   false},
        pruef_fall{"unit_value", 0.035, 1, art::einheit, false, "0.035", true},
        pruef_fall{"unit_value_off_by_tolerance", 0.035, 1, art::einheit, false, "0.0351", false},
        pruef_fall{"half_within", 0.5, 1, art::div, false, "0.50004", true},
        pruef_fall{"half_outside", 0.5, 1, art::div, false, "0.50006", false},
        pruef_fall{"negative_small", -0.25, 1, art::lingleich, false, "-0.25002", true},
        pruef_fall{"negative_small_outside", -0.25, 1, art::lingleich, false, "-0.2503", false},
        // From 1 on the absolute tolerance stays
        pruef_fall{"one_absolute", 1, 1, art::div, false, "1.00009", true},
        pruef_fall{"one_outside", 1, 1, art::div, false, "1.0002", false},
        // A result of 0 must be answered 0
        pruef_fall{"zero_exact", 0, 1, art::minus, false, "0", true},
        pruef_fall{"zero_negative_zero", 0, 1, art::minus, false, "-0", true},
        pruef_fall{"zero_tiny_off", 0, 1, art::minus, false, "0.00001", false},
        // Fractions below 1: 1/10000 is not 1/9999
        pruef_fall{"fraction_small_exact", 1, 10000, art::div, true, "2/20000", true},
        pruef_fall{"fraction_small_neighbour", 1, 10000, art::div, true, "1/9999", false},
        pruef_fall{"fraction_small_zero", 1, 100, art::div, true, "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// ergebnis_text

TEST(ErgebnisText, Table) {
  struct fall {
    double wert, nenner;
    int sportart;
    bool bruch;
    const char* text;
  };
  const fall faelle[] = {
      // Unit tasks: ten decimals, tidied
      {0.035, 1, art::einheit, false, "0.035"},
      {3000, 1, art::einheit, false, "3000"},
      {0.000005, 1, art::flaechen, false, "0.000005"},
      // Small results keep their digits (zahltext_grob would snap them to 0)
      {0.000003, 1, art::einheit, false, "0.000003"},
      {0.000001, 1, art::flaechen, false, "0.000001"},
      {0.0000025, 1, art::flaechen, false, "0.0000025"},
      {0.99999999, 1, art::einheit, false, "0.99999999"},
      {8, 1, art::flaechen, false, "8"},
      // Other whole-number tasks: rounded, no decimals
      {17, 1, art::plus, false, "17"},
      {-4, 1, art::lingleich, false, "-4"},
      {60, 1, art::prozent, false, "60"},
      // Fractions: the stored pair, then the reduced one when it differs
      {18, 36, art::minus, true, "18/36  bzw.  1/2"},
      {-6, 4, art::minus, true, "-6/4  bzw.  3/-2"},  // ggt keeps signs
      {3, 4, art::plus, true, "3/4"},
      {6, 3, art::plus, true, "6/3  bzw.  2"},
      {0, 24, art::minus, true, "0/24  bzw.  0"},
      {2, 3, art::kuerzen, true, "2/3"},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(trainer::ergebnis_text(aufgabe(f.wert, f.nenner), f.sportart, f.bruch), f.text)
        << f.wert << " over " << f.nenner;
}

TEST(ErgebnisText, GeneratedTasksAreRightByTheirOwnResultText) {
  // The shown result of every generated task is itself a right answer (kuerzen only in
  // its reduced form, which is the whole text there).
  for (int platz = 1; platz <= 8; ++platz)
    for (int a = 1; a <= 10; ++a) {
      if (!trainer::kombination_erlaubt(platz, a)) continue;
      for (int i = 0; i < 200; ++i) {
        const TAufgabe t = trainer::aufgabe_erzeugen(platz, a).aufgabe;
        const bool bruch = platz == trainer::bruch_platz;
        std::string text = trainer::ergebnis_text(t, a, bruch);
        const std::size_t bzw = text.find("  bzw.  ");
        if (bzw != std::string::npos) text = text.substr(bzw + 8);
        ASSERT_TRUE(trainer::antwort_pruefen(text, t, a, bruch))
            << "range " << platz << " kind " << a << ": " << t.zeile_mitte << " -> " << text;
      }
    }
}

TEST(AntwortPruefen, SmallGeneratedResultsOfEveryKind) {
  // Every generated task whose result lies below 1 in size: its own result is right, a
  // slip of a fiftieth of the tolerance is right, one of twice the tolerance or a 0 for a
  // non-zero result is wrong.
  int gepruefte_arten = 0;
  for (int platz = 1; platz <= 8; ++platz)
    for (int a = 1; a <= 10; ++a) {
      if (!trainer::kombination_erlaubt(platz, a)) continue;
      const bool bruch = platz == trainer::bruch_platz;
      bool klein_gesehen = false;
      for (int i = 0; i < 300; ++i) {
        const TAufgabe t = trainer::aufgabe_erzeugen(platz, a).aufgabe;
        const long double ziel = static_cast<long double>(t.wert) / t.nenner;
        if (std::fabs(ziel) >= 1) continue;
        klein_gesehen = true;
        const std::string wo = "range " + std::to_string(platz) + " kind " +
                               std::to_string(a) + ": " + t.zeile_mitte;
        if (ziel != 0) {
          EXPECT_FALSE(trainer::antwort_pruefen("0", t, a, bruch)) << wo;
        }
        if (bruch) continue;  // typed decimals are rounded to whole numbers there
        auto text = [](long double v) {
          char puffer[64];
          std::snprintf(puffer, sizeof puffer, "%.20Lg", v);
          return std::string(puffer);
        };
        EXPECT_TRUE(trainer::antwort_pruefen(text(ziel * (1 + 0.000002L)), t, a, bruch)) << wo;
        if (ziel != 0) {
          EXPECT_FALSE(trainer::antwort_pruefen(text(ziel * (1 + 0.0002L)), t, a, bruch)) << wo;
        }
      }
      gepruefte_arten += klein_gesehen;
    }
  // Units, areas and every kind of the fraction range give such results.
  EXPECT_GE(gepruefte_arten, 5);
}

}  // namespace
