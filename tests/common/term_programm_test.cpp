// The compiled form: what it does beyond the tree comparison that every evaluator test
// makes (see term_auswertung_test.cpp).
#include "common/kern/term_programm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "tests/support/anforderungen_zaehlen.h"

namespace {

term_programm uebersetzt(const std::string& term) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(term, pos, code);
  EXPECT_NE(baum, nullptr) << term;
  term_programm p = programm_uebersetzen(baum);
  baum_freigeben(baum);  // the program needs the tree no more
  return p;
}

struct Ergebnis {
  long double wert = 0;
  int summe = -1;
};

Ergebnis rechnen(const term_programm& p, long double x) {
  Ergebnis e;
  programm_auswerten(p, e.wert, e.summe, x);
  return e;
}

TEST(TermProgramm, WholeExponentsAreExactChains) {
  // 3^40 is below 2^64: exact, as powl gives it
  EXPECT_EQ(rechnen(uebersetzt("X^40"), 3).wert, 12157665459056928801.0L);
  EXPECT_EQ(rechnen(uebersetzt("X^19"), 10).wert, 1e19L);
  EXPECT_EQ(rechnen(uebersetzt("X^(0-64)"), 2).wert, 0x1p-64L);
  EXPECT_EQ(rechnen(uebersetzt("X^3"), -3).wert, -27);
  EXPECT_EQ(rechnen(uebersetzt("X^(0-2)"), -2).wert, 0.25L);
  // the steps of the power: 0^n is 0 (also for negative n), a^0 is 1 even for NaN
  EXPECT_EQ(rechnen(uebersetzt("X^(0-3)"), 0).wert, 0);
  EXPECT_FALSE(std::signbit(rechnen(uebersetzt("X^3"), -0.0L).wert));
  EXPECT_EQ(rechnen(uebersetzt("(X/0)^0"), 0).wert, 1);
  // beyond 64 and broken exponents take the general power
  EXPECT_EQ(rechnen(uebersetzt("X^300"), 10).wert, powl(10, 300));
  const Ergebnis e = rechnen(uebersetzt("X^(1/3)"), -8);
  EXPECT_EQ(e.summe, gewicht_potenz);
}

TEST(TermProgramm, FoldedConstantsKeepTheirWeightAndAngleMode) {
  // a failing constant subtree counts on every evaluation, as in the tree
  const term_programm p = uebersetzt("LN(0)+X");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rechnen(p, 1).summe, gewicht_logarithmus);
  // SIN(90) folds to one value per angle mode; the mode is read when evaluating
  const term_programm s = uebersetzt("SIN(90)+X");
  {
    bogenmass_sicherung grad(false);
    EXPECT_EQ(rechnen(s, 1).wert, 2);
  }
  EXPECT_EQ(rechnen(s, 1).wert, sinl(90) + 1);
  // TAN(90) in degrees is a pole only in degrees
  const term_programm t = uebersetzt("X*TAN(90)");
  EXPECT_EQ(rechnen(t, 1).summe, 0);
  bogenmass_sicherung grad(false);
  EXPECT_EQ(rechnen(t, 1).summe, gewicht_tangens);
}

bool bitgleich(long double a, long double b) {
  return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

// The block form (a sum's loop) against single evaluations and the tree, lane by lane:
// lanes that fail beside lanes that do not, stack use, folded constants that a double
// holds and ones it does not, X given as long double and as double, full and partial
// blocks, both angle modes.
TEST(TermProgramm, BlockAgreesWithSingleEvaluationsAndTheTree) {
  const char* const terme[] = {
      "X^2", "1/(X-3)", "SQRT(X-5)+LN(X-7)", "(X+1)*(X-2)/((X+3)*(X-4))", "TAN(X*45)",
      "2^X-X^0.5+X^(0-2)", "FAK(X)", "(X-6)/(X-6)", "X*0.1+PI-X/3.3", "X+1E400*X-1E-4940",
      "SIN(X)*COS(X)+ARCSIN(X/20)", "(X\xDC" "3)+ABS(X-8)"};
  for (const char* term : terme) {
    int pos = 0, code = 0;
    TKnoten* baum = term_uebersetzen(term, pos, code);
    ASSERT_NE(baum, nullptr) << term;
    const term_programm p = programm_uebersetzen(baum);
    for (bool modus : {true, false}) {
      bogenmass_sicherung winkel(modus);
      for (int anzahl : {1, 7, programm_block}) {
        double x_double[programm_block];
        long double x_lang[programm_block];
        for (int i = 0; i < anzahl; ++i) {
          x_double[i] = i - 2;  // -2 to 13: poles, failing roots and logarithms, 0/0
          x_lang[i] = i - 2.3L;
        }
        long double w_double[programm_block], w_lang[programm_block];
        int s_double[programm_block], s_lang[programm_block];
        programm_auswerten_block(p, x_double, anzahl, w_double, s_double);
        programm_auswerten_block(p, x_lang, anzahl, w_lang, s_lang);
        for (int i = 0; i < anzahl; ++i) {
          for (const auto& [x, w, s] :
               {std::tuple{static_cast<long double>(x_double[i]), w_double[i], s_double[i]},
                std::tuple{x_lang[i], w_lang[i], s_lang[i]}}) {
            long double baumwert = 0;
            int baumsumme = -1;
            baum_auswerten(baum, baumwert, baumsumme, x);
            const Ergebnis einzeln = rechnen(p, x);
            EXPECT_TRUE(bitgleich(w, einzeln.wert) && bitgleich(w, baumwert))
                << term << " at x=" << static_cast<double>(x) << (modus ? "" : " (deg)");
            EXPECT_TRUE(s == einzeln.summe && s == baumsumme)
                << term << " at x=" << static_cast<double>(x) << (modus ? "" : " (deg)");
          }
        }
      }
    }
    baum_freigeben(baum);
  }
  // the program of a null tree fails in every lane
  const double x[2] = {1, 2};
  long double w[2] = {0, 0};
  int s[2] = {0, 0};
  programm_auswerten_block(programm_uebersetzen(nullptr), x, 2, w, s);
  EXPECT_TRUE(std::isnan(w[1]));
  EXPECT_EQ(s[1], gewicht_kein_baum);
}

TEST(TermProgramm, NullTreeGivesNanAndTheWeightOfNoTree) {
  const term_programm p = programm_uebersetzen(nullptr);
  EXPECT_FALSE(p.gueltig);
  const Ergebnis e = rechnen(p, 1);
  EXPECT_TRUE(std::isnan(e.wert));
  EXPECT_EQ(e.summe, gewicht_kein_baum);
  EXPECT_TRUE(std::isnan(rechnen(term_programm{}, 1).wert));
}

TEST(TermProgramm, StackStaysSmallAndEvaluationAllocatesNothing) {
  // Balanced products of sums need the stack; deep one-sided nesting does not.
  std::string balanciert = "SIN(X)";
  for (int i = 0; i < 4; ++i) balanciert = "(" + balanciert + ")*(" + balanciert + ")";
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(balanciert, pos, code);
  ASSERT_NE(baum, nullptr);
  const term_programm p = programm_uebersetzen(baum);
  EXPECT_EQ(p.tiefe, 4);  // 171 characters, 16 leaves
  long double a = 0, b = 0;
  int sa = 0, sb = 0;
  baum_auswerten(baum, a, sa, 0.3L);
  baum_freigeben(baum);
  const long vorher = anforderungen_bisher();
  programm_auswerten(p, b, sb, 0.3L);
  EXPECT_EQ(anforderungen_bisher(), vorher);
  EXPECT_EQ(a, b);

  std::string tief = "X";
  for (int i = 0; i < 60; ++i) tief = "(1+" + tief + ")";
  EXPECT_EQ(uebersetzt(tief).tiefe, 0);
  EXPECT_EQ(rechnen(uebersetzt(tief), 2).wert, 62);
}

}  // namespace
