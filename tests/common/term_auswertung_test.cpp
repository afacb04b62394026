#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/kern/term.h"
#include "common/kern/term_programm.h"
#include "common/kern/zahlformat.h"

namespace {

// The compiled program of every tree tested here must agree with the tree, bit for bit
// (NaN for NaN), with the same error sum, in both angle modes and at several x.
void mit_programm_vergleichen(const TKnoten* baum, const std::string& term) {
  const term_programm programm = programm_uebersetzen(baum);
  for (bool modus : {true, false}) {
    bogenmass_sicherung winkel(modus);
    for (long double x : {1.0L, 0.0L, -2.5L, 0.7L, 90.0L, kreiszahl / 2, 1e30L}) {
      long double baumwert = 0, programmwert = 0;
      int baumsumme = -1, programmsumme = -2;
      baum_auswerten(baum, baumwert, baumsumme, x);
      programm_auswerten(programm, programmwert, programmsumme, x);
      const bool gleich = std::isnan(baumwert)
                              ? std::isnan(programmwert)
                              : baumwert == programmwert &&
                                    std::signbit(baumwert) == std::signbit(programmwert);
      EXPECT_TRUE(gleich) << term << " at x=" << static_cast<double>(x) << (modus ? "" : " (deg)")
                          << ": tree " << static_cast<double>(baumwert) << ", program "
                          << static_cast<double>(programmwert);
      EXPECT_EQ(baumsumme, programmsumme) << term << " at x=" << static_cast<double>(x)
                                          << (modus ? "" : " (deg)");
    }
  }
}

struct Ergebnis {
  long double wert = 0;
  int summe = -1;
};

// Parses, evaluates twice and checks that the second evaluation of the same tree agrees
// with the first: the tree must come out of an evaluation unchanged.
Ergebnis auswerten(const std::string& term, long double x = 1) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(term, pos, code);
  EXPECT_NE(baum, nullptr) << term << ": code " << code << " at " << pos;
  Ergebnis e, zweite;
  baum_auswerten(baum, e.wert, e.summe, x);
  baum_auswerten(baum, zweite.wert, zweite.summe, x);
  EXPECT_EQ(e.summe, zweite.summe) << term;
  if (!std::isnan(e.wert)) {
    EXPECT_EQ(e.wert, zweite.wert) << term;
  }
  mit_programm_vergleichen(baum, term);
  baum_freigeben(baum);
  return e;
}

struct Wertfall {
  const char* term;
  long double wert;
  long double toleranz;  // absolute; 0 = exact
};

void werte_pruefen(const Wertfall* anfang, const Wertfall* ende) {
  for (const Wertfall* f = anfang; f != ende; ++f) {
    const Ergebnis e = auswerten(f->term);
    EXPECT_EQ(e.summe, 0) << f->term;
    if (f->toleranz == 0) {
      EXPECT_EQ(e.wert, f->wert) << f->term;
    } else {
      EXPECT_NEAR(static_cast<double>(e.wert), static_cast<double>(f->wert),
                  static_cast<double>(f->toleranz))
          << f->term;
    }
  }
}

class TermAuswertung : public ::testing::Test {
 protected:
  bogenmass_sicherung modus_{true};  // every test starts in radians and restores the mode
};

TEST_F(TermAuswertung, ValuesInRadians) {
  const Wertfall faelle[] = {
      {"SIN(PI/2)", 1, 0},
      {"COS(PI)", -1, 0},
      {"ARCSIN(1)", kreiszahl / 2, 0},
      {"ARCCOS(0)", kreiszahl / 2, 1e-18L},
      {"2+3*4", 14, 0},
      {"2^3^2", 64, 0},              // left-associative
      {"-3^2", -9, 0},               // 0 - 3^2
      {"2*-3^2", 18, 0},             // the unary minus binds tighter than ^
      {"2^-1", 0.5L, 0},
      {"1+5\xDC" "2", 15, 0},        // (1+5) über 2
      {"5\xDC" "2", 10, 0},
      {"(-2)^3", -8, 0},
      {"(-2)^-3", -0.125L, 0},
      {"(-2)^4", 16, 0},
      {"0^0", 1, 0},
      {"0^-1", 0, 0},
      {"4^0.5", 2, 1e-18L},
      {"FAK(5)", 120, 0},
      {"FAK(4.7)", 24, 0},           // the integer part is taken
      {"FAK(1.5)", 1, 0},
      {"GAUSS(-2.5)", -3, 0},
      {"GAUSS(-3)", -3, 0},
      {"GAUSS(2.7)", 2, 0},
      {"FRAC(-2.5)", -0.5L, 0},
      {"ABS(-2)", 2, 0},
      {"SGN(-7)", -1, 0},
      {"SGN(0)", 0, 0},
      {"THETA(0)", 0.5L, 0},
      {"THETA(-1)", 0, 0},
      {"THETA(3)", 1, 0},
      {"COTH(0)", 2e10L, 0},         // denominator clamped to 1e-10
      {"COSECH(0)", 2e10L, 0},
      {"SECH(0)", 1, 0},
      {"TANH(0)", 0, 0},
      {"SINH(1)", 1.1752011936438014569L, 1e-17L},
      {"COSH(1)", 1.5430806348152437785L, 1e-17L},
      {"TANH(20000)", 1, 0},         // e^a overflows; the quotient is still 1
      {"TANH(-20000)", -1, 0},
      {"COTH(20000)", 1, 0},
      {"COTH(-20000)", -1, 0},
      {"SECH(20000)", 0, 0},
      {"SEC(0)", 1, 0},
      // a cosine or sine within 1e-10 of 0 gives +-1e10; the 80-bit pi lies a little
      // above pi, so cos(PI/2) and sin(PI) are tiny negative numbers
      {"SEC(PI/2)", -1e10L, 0},
      {"COSEC(PI)", -1e10L, 0},
      {"COSEC(0-PI)", 1e10L, 0},
      {"COSEC(0)", 1e10L, 0},
      {"LN(E)", 1, 1e-11L},          // E is 2.71828182846, not e
      {"LOG(1000)", 3, 1e-18L},
      {"EXP(1)", 2.7182818284590452354L, 1e-18L},
      {"SQRT(16)", 4, 0},
      {"ARCTAN(1)", kreiszahl / 4, 0},
      {"ARCOSH(1)", 0, 0},
      {"ARTANH(0.5)", 0.54930614433405484570L, 1e-18L},
      {"ARCOTH(2)", 0.54930614433405484570L, 1e-18L},
      {"X^2+1", 2, 0},
  };
  werte_pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(TermAuswertung, ValuesInDegrees) {
  bogenmass = false;
  const Wertfall faelle[] = {
      {"SIN(90)", 1, 0},
      {"COS(180)", -1, 0},
      {"TAN(45)", 1, 1e-18L},
      {"COT(45)", 1, 1e-18L},
      {"ARCSIN(1)", 90, 1e-15L},
      {"ARCTAN(1)", 45, 1e-15L},
      {"ARCCOS(0)", 90, 1e-15L},
      {"ARCCOS(0.5)", 60, 1e-15L},
      {"SEC(60)", 2, 1e-17L},
      // the exponential and the hyperbolic functions take no angles
      {"SINH(1)", 1.1752011936438014569L, 1e-17L},
  };
  werte_pruefen(std::begin(faelle), std::end(faelle));
}

TEST_F(TermAuswertung, LargeFactorialsUseGosper) {
  const Ergebnis e = auswerten("FAK(600)");
  EXPECT_EQ(e.summe, 0);
  EXPECT_NEAR(static_cast<double>(e.wert / 1e1408L), 1.27, 0.01);
  const Ergebnis f = auswerten("FAK(500)");
  EXPECT_NEAR(static_cast<double>(f.wert / 1.2201368259911100687e1134L), 1.0, 1e-15);
}

struct Summenfall {
  const char* term;
  int summe;
  bool grad;
  long double wert;  // NaN = not checked
};

TEST_F(TermAuswertung, FailingNodesAddTheirWeightAndGoOn) {
  const long double egal = std::numeric_limits<long double>::quiet_NaN();
  const Summenfall faelle[] = {
      {"TAN(90)", gewicht_tangens, true, 0},
      {"TAN(PI/2)", gewicht_tangens, false, 0},
      {"LN(0)", gewicht_logarithmus, false, -1e12L},
      {"LOG(0-5)", gewicht_logarithmus, false, -1e12L},
      {"SQRT(-4)", gewicht_wurzel, false, 0},
      {"ARCSIN(2)", gewicht_arkus, false, kreiszahl / 2},
      {"ARCCOS(2)", gewicht_arkus, true, 0},
      {"ARCOSH(0.5)", gewicht_arkus, false, 0},
      {"ARCOSH(0-2)", gewicht_arkus, false, 0},
      {"ARTANH(1)", gewicht_arkus, false, 0},
      {"ARTANH(2)", gewicht_arkus, false, 0},
      {"ARCOTH(1)", gewicht_arkus, false, 0},
      {"ARCOTH(0.5)", gewicht_arkus, false, 0},
      {"(-8)^(1/3)", gewicht_potenz, false, 0},
      {"501\xDC" "2", gewicht_potenz, false, 1},
      {"2\xDC" "501", gewicht_potenz, false, 1},
      {"(0/0)\xDC" "2", gewicht_potenz, false, 1},  // NaN fails the range test too
      {"FAK(0-1)", gewicht_potenz, false, 1},
      {"FAK(1001)", gewicht_potenz, false, 1},
      {"FAK(0/0)", gewicht_potenz, false, 1},
      // two failing nodes add up, and evaluation runs to the end
      {"LN(0)+SQRT(-1)", gewicht_logarithmus + gewicht_wurzel, false, egal},
      {"LN(0)*LN(0)", 2 * gewicht_logarithmus, false, egal},
      // infinities carry no weight: the callers' magnitude test rejects them
      {"1/0", 0, false, std::numeric_limits<long double>::infinity()},
      {"FAK(1000)", 0, false, egal},
  };
  for (const auto& f : faelle) {
    bogenmass = !f.grad;
    const Ergebnis e = auswerten(f.term);
    EXPECT_EQ(e.summe, f.summe) << f.term;
    if (!std::isnan(f.wert)) {
      EXPECT_EQ(e.wert, f.wert) << f.term;
    }
  }
}

TEST_F(TermAuswertung, NanNeverPassesAsAValidNumber) {
  // 0/0 gives NaN with no weight; the routines after it must not turn it into a number
  // the caller would accept.
  for (const char* term : {"SGN(0/0)", "THETA(0/0)", "GAUSS(0/0)", "ARCSIN(0/0)",
                           "TANH(0/0)", "SEC(0/0)", "ARSINH(0/0)"}) {
    const Ergebnis e = auswerten(term);
    EXPECT_TRUE(std::isnan(e.wert) || e.summe != 0) << term;
  }
}

// Where the plain formulas gave wrong results; each block says what it guards against,
// so that nobody "simplifies" it back.
TEST_F(TermAuswertung, MendedValues) {
  // ARCCOT(0) is pi/2, not 0 with an error.
  Ergebnis e = auswerten("ARCCOT(0)");
  EXPECT_EQ(e.summe, 0);
  EXPECT_EQ(e.wert, kreiszahl / 2);
  {
    bogenmass_sicherung grad(false);
    e = auswerten("ARCCOT(0)");
    EXPECT_EQ(e.summe, 0);
    EXPECT_NEAR(static_cast<double>(e.wert), 90.0, 1e-15);
    e = auswerten("ARCCOT(1)");
    EXPECT_NEAR(static_cast<double>(e.wert), 45.0, 1e-15);
  }

  // n über k with whole 0 <= n < k is 0, not 3!/(5!*2!) = 0.025.
  e = auswerten("3\xDC" "5");
  EXPECT_EQ(e.summe, 0);
  EXPECT_EQ(e.wert, 0);
  EXPECT_EQ(auswerten("0\xDC" "1").wert, 0);
  EXPECT_EQ(auswerten("5\xDC" "5").wert, 1);

  // Area functions are no angles: ARSINH(1) stays 0.88137..., not 50.5 in degrees.
  {
    bogenmass_sicherung grad(false);
    e = auswerten("ARSINH(1)");
    EXPECT_EQ(e.summe, 0);
    EXPECT_NEAR(static_cast<double>(e.wert), 0.881373587019543025, 1e-17);
    EXPECT_NEAR(static_cast<double>(auswerten("ARTANH(0.5)").wert), 0.5493061443340548, 1e-15);
  }

  // EXP has no cap: EXP(2001) is e^2001, and an overflow is inf with no weight.
  e = auswerten("EXP(2001)");
  EXPECT_EQ(e.summe, 0);
  EXPECT_NEAR(static_cast<double>(e.wert / 1e869L), 1.055, 0.001);
  e = auswerten("EXP(20000)");
  EXPECT_EQ(e.summe, 0);
  EXPECT_TRUE(std::isinf(e.wert));

  // COT at a pole counts like TAN: unguarded, COT(180°) came out near 2e19 with no error.
  {
    bogenmass_sicherung grad(false);
    e = auswerten("COT(180)");
    EXPECT_EQ(e.summe, gewicht_kotangens);
    EXPECT_EQ(e.wert, 0);
    EXPECT_EQ(auswerten("COT(0)").summe, gewicht_kotangens);
  }

  // Whole exponents are exact, so 10^20 prints as a clean whole number; the sign of odd
  // powers is decided without a cast, even for huge exponents.
  e = auswerten("10^20");
  EXPECT_EQ(fix(e.wert, 1, 0), "100000000000000000000");
  EXPECT_EQ(auswerten("(-1)^(1E300)").wert, 1);
  EXPECT_EQ(auswerten("(-1)^(1E300+1)").wert, 1);   // 1E300+1 is still even in 80 bits
  EXPECT_EQ(auswerten("(-1)^(-3)").wert, -1);
  EXPECT_EQ(auswerten("2^(-1E300)").wert, 0);

  // ARSINH of large negative arguments no longer cancels to 0 with an error.
  e = auswerten("ARSINH(-1E10)");
  EXPECT_EQ(e.summe, 0);
  EXPECT_NEAR(static_cast<double>(e.wert), -23.718998110500402, 1e-14);
  e = auswerten("ARSINH(-1E5)");
  EXPECT_NEAR(static_cast<double>(e.wert), -12.206072645555174, 1e-15);
  EXPECT_EQ(auswerten("ARSINH(-1E5)").wert, -auswerten("ARSINH(1E5)").wert);
}

// Terms with X in every operand form the compiler distinguishes (leaf, X op constant,
// small powers, stack on either side, constant bases, binomials); the helper compares
// tree and program at several x in both modes.
TEST_F(TermAuswertung, CompiledFormAgreesOnEveryOperandForm) {
  for (const char* term :
       {"X\xDC" "2", "(X+1)\xDC(X-1)", "SIN(X)^COS(X)", "(X*X)^(X/2)", "2^(X*X)", "2^X",
        "X^(0-3)", "(X-1)^5", "X^X", "LN(X)^2.5", "X^2.5-X^(0-0.5)", "(0-X)^0.5",
        "(X/0)^1.5", "X^63.5", "X^(0-63.5)", "X^64.5",
        "E^X", "PI^SIN(X)", "(0-2)^X", "0^X", "X^0", "(X/0)^0", "5-X", "5/X", "X-5", "-X^3",
        "X^3*X^4-X^2", "2*X^3", "(X+1)*(X-2)/(X-3)-(X+4)", "5*X-(X+5)/(X*2)",
        "(X+1)*(SIN(X)*(X+3))", "SIN(X)*COS(X)+TAN(X)*COT(X)", "ARCSIN(X/2)+ARCCOS(X/3)",
        "SQRT(X)+LN(X)+LOG(X)", "FAK(X)+GAUSS(X)", "LN(0)+X", "SIN(90)*X", "X*TAN(90)",
        // constants a double holds and ones it does not (too fine, too large, too small)
        "X*0.1+PI-X/3.3", "(X+0.1)*(X-1E400)+X/1E-4940", "3*X^4-2*X^3+X^2-5*X+7"})
    auswerten(term, 1);
}

TEST(PotenzWert, WholeExponentsExactWhereRepresentableAndCloseToPowlElsewhere) {
  bool fehler = true;
  // integer results below 2^64 come out exact
  EXPECT_EQ(potenz_wert(3, 40, fehler), 12157665459056928801.0L);
  EXPECT_FALSE(fehler);
  EXPECT_EQ(potenz_wert(10, 19, fehler), 1e19L);
  EXPECT_EQ(potenz_wert(2, -64, fehler), 0x1p-64L);
  EXPECT_EQ(potenz_wert(-3, 3, fehler), -27);
  EXPECT_EQ(potenz_wert(-2, -2, fehler), 0.25L);
  EXPECT_EQ(potenz_wert(10, 300, fehler), powl(10, 300));  // large exponents: powl
  // other bases stay within a few units of the last bit of powl
  for (long double basis : {1.1L, 0.37L, -2.718L, 123.456L, 1e-3L}) {
    for (int n = -64; n <= 64; ++n) {
      const long double p = potenz_wert(basis, n, fehler);
      const long double q = powl(fabsl(basis), std::abs(n));
      const long double erwartet = (basis < 0 && n % 2 != 0 ? -1 : 1) * (n < 0 ? 1 / q : q);
      EXPECT_LE(fabsl(p - erwartet), 1e-17L * fabsl(erwartet)) << basis << "^" << n;
    }
  }
  // a broken exponent of a negative base is refused
  EXPECT_EQ(potenz_wert(-8, 1.0L / 3, fehler), 0);
  EXPECT_TRUE(fehler);
}

TEST(ArccosWert, RadiansWithFlag) {
  bool fehler = true;
  EXPECT_NEAR(static_cast<double>(arccos_wert(0.5L, fehler)),
              static_cast<double>(kreiszahl / 3), 1e-18);
  EXPECT_FALSE(fehler);
  EXPECT_EQ(arccos_wert(1, fehler), 0);
  EXPECT_FALSE(fehler);
  EXPECT_EQ(arccos_wert(-1, fehler), kreiszahl);
  EXPECT_EQ(arccos_wert(2, fehler), 0);
  EXPECT_TRUE(fehler);
  EXPECT_EQ(arccos_wert(-1.0000001L, fehler), 0);
  EXPECT_TRUE(fehler);
  // the mode does not touch the public routine: it always gives radians
  bogenmass_sicherung grad(false);
  EXPECT_EQ(arccos_wert(0, fehler), kreiszahl / 2);
}

TEST(Bogenmass, StartsInRadiansAndTheSaverRestores) {
  EXPECT_TRUE(bogenmass);
  {
    bogenmass_sicherung grad(false);
    EXPECT_FALSE(bogenmass);
    {
      bogenmass_sicherung bogen(true);
      EXPECT_TRUE(bogenmass);
    }
    EXPECT_FALSE(bogenmass);
  }
  EXPECT_TRUE(bogenmass);
}

TEST(BaumAuswerten, VariableAndNullTree) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen("3x^2-2x+1", pos, code);
  ASSERT_NE(baum, nullptr);
  mit_programm_vergleichen(baum, "3x^2-2x+1");
  long double v = 0;
  int summe = -1;
  for (long double x : {-2.0L, 0.0L, 0.5L, 10.0L}) {
    baum_auswerten(baum, v, summe, x);
    EXPECT_EQ(v, 3 * x * x - 2 * x + 1);
    EXPECT_EQ(summe, 0);
  }
  baum_freigeben(baum);
  baum_auswerten(nullptr, v, summe, 1);
  EXPECT_TRUE(std::isnan(v));
  EXPECT_NE(summe, 0);
}

}  // namespace
