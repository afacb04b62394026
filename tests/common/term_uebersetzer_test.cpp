#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/kern/term.h"
#include "common/kern/term_intern.h"

namespace {

struct Fehlerfall {
  const char* term;
  int code;
  int position;  // in the normalised text; 0 = not checked
};

TEST(TermUebersetzen, ErrorsWithCodeAndPosition) {
  const Fehlerfall faelle[] = {
      {"(2+3", klammern_ungleich, 4},
      {"(2SIN(X))", klammer_zu_fehlt, 3},
      {"SINX", klammer_auf_fehlt, 4},
      {"2E", zahl_ungueltig, 3},
      // E after a digit is an exponent marker, so the literal 2E fails before EXP is seen
      {"2EXP(1)", zahl_ungueltig, 3},
      {"2E+", zahl_ungueltig, 4},
      {".", zahl_ungueltig, 2},
      {"2+", term_unvollstaendig, 3},
      {"SIN(", klammern_ungleich, 4},
      {"SIN()", zeichen_unerwartet, 5},
      // the bracket count beats the leftover ")" (which would be code 4 at position 2)
      {"2)", klammern_ungleich, 2},
      {"2#3", zeichen_unerwartet, 2},
      {"", term_unvollstaendig, 1},
      {"   ", term_unvollstaendig, 1},
      // no implicit product except digit-X, )X and digit-PI
      {"X(X+1)", zeichen_unerwartet, 2},
      {"2SIN(X)", zeichen_unerwartet, 2},
      {"(1)(2)", zeichen_unerwartet, 4},
      {"XX", zeichen_unerwartet, 2},
      {"P", zeichen_unerwartet, 1},
      {"1.2.3", zeichen_unerwartet, 4},
      {"2^^3", zeichen_unerwartet, 3},
      {"2-----3", zeichen_unerwartet, 4},  // 2++-3: "+" is skipped once, "-" is no operand
      {"1E5000", zahl_ungueltig, 7},      // beyond the 80-bit range
      {")(", zeichen_unerwartet, 1},
      {"ABS(1(", klammern_ungleich, 6},
      {"ABS(2#)", klammer_zu_fehlt, 6},
  };
  for (const auto& f : faelle) {
    int pos = 0, code = 0;
    const long vorher = term_knoten_lebend();
    TKnoten* baum = term_uebersetzen(f.term, pos, code);
    EXPECT_EQ(baum, nullptr) << f.term;
    EXPECT_EQ(code, f.code) << f.term;
    if (f.position != 0) {
      EXPECT_EQ(pos, f.position) << f.term;
    }
    // a failed parse leaves no node behind
    EXPECT_EQ(term_knoten_lebend(), vorher) << f.term;
  }
}

TEST(TermUebersetzen, SuccessSetsBothOutValuesToMinusOne) {
  for (const char* term : {"2*+-3", "2X", "SIN(X)", "5\xDC" "2", "E", "PI", "2E3", ".5"}) {
    int pos = 0, code = 0;
    TKnoten* baum = term_uebersetzen(term, pos, code);
    EXPECT_NE(baum, nullptr) << term;
    EXPECT_EQ(pos, -1) << term;
    EXPECT_EQ(code, -1) << term;
    baum_freigeben(baum);
  }
}

TKnoten* parse(const std::string& term) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(term, pos, code);
  EXPECT_NE(baum, nullptr) << term << " code " << code << " at " << pos;
  return baum;
}

TEST(TermUebersetzen, NamesMatchAtTheScannerPositionInTableOrder) {
  const std::pair<const char*, unsigned char> faelle[] = {
      {"sin(x)", 100},   {"sech(x)", 36},    {"sec(x)", 246},   {"cosec(x)", 167},
      {"cosech(x)", 38}, {"arsinh(x)", 234}, {"arcsin(x)", 103}, {"arcosh(x)", 235},
      {"arccos(x)", 104}, {"artanh(x)", 232}, {"arcoth(x)", 239}, {"arccot(x)", 110},
      {"exp(x)", 99},    {"ln(x)", 97},      {"log(x)", 98},    {"fak(x)", 228},
      {"theta(x)", 126}, {"gauss(x)", 112},  {"frac(x)", 107},  {"sgn(x)", 111},
      {"sinh(x)", 113},  {"cosh(x)", 114},   {"tanh(x)", 116},  {"coth(x)", 117},
      {"cos(x)", 101},   {"tan(x)", 102},    {"cot(x)", 109},   {"sqrt(x)", 106},
      {"abs(x)", 108},   {"arctan(x)", 105},
  };
  for (auto [term, art] : faelle) {
    TKnoten* baum = parse(term);
    ASSERT_NE(baum, nullptr);
    EXPECT_EQ(baum->art, art) << term;
    ASSERT_NE(baum->links, nullptr);
    EXPECT_EQ(baum->links->art, art_x) << term;
    EXPECT_EQ(baum->rechts, nullptr) << term;
    baum_freigeben(baum);
  }
}

TEST(TermUebersetzen, TreeShapes) {
  TKnoten* baum = parse("2+3*4");
  EXPECT_EQ(baum->art, '+');
  EXPECT_EQ(baum->links->art, art_zahl);
  EXPECT_EQ(baum->links->wert, 2.0L);
  EXPECT_EQ(baum->rechts->art, '*');
  baum_freigeben(baum);

  // -X is 0 - X from the normaliser, not a unary minus
  baum = parse("-x");
  EXPECT_EQ(baum->art, '-');
  EXPECT_EQ(baum->links->wert, 0.0L);
  EXPECT_EQ(baum->rechts->art, art_x);
  baum_freigeben(baum);

  // 2*-x keeps its unary minus
  baum = parse("2*-x");
  EXPECT_EQ(baum->rechts->art, art_vorzeichen);
  baum_freigeben(baum);

  // 2---3 normalises to 2+-3; the simplifier makes it 2 - 3
  baum = parse("2---3");
  EXPECT_EQ(baum->art, '-');
  EXPECT_EQ(baum->links->wert, 2.0L);
  EXPECT_EQ(baum->rechts->wert, 3.0L);
  baum_freigeben(baum);

  // 1+5Ü2 is (1+5)Ü2: the binomial operator binds like "+"
  baum = parse("1+5\xDC" "2");
  EXPECT_EQ(baum->art, art_binomial);
  EXPECT_EQ(baum->links->art, '+');
  baum_freigeben(baum);

  // powers are left-associative
  baum = parse("2^3^2");
  EXPECT_EQ(baum->art, '^');
  EXPECT_EQ(baum->links->art, '^');
  baum_freigeben(baum);

  baum = parse("PI+E");
  EXPECT_EQ(baum->links->wert, kreiszahl);
  EXPECT_EQ(baum->rechts->wert, 2.71828182846L);
  baum_freigeben(baum);
}

TKnoten* zahl(long double v) {
  TKnoten* k = term_intern::neuer_knoten(art_zahl);
  k->wert = v;
  return k;
}
TKnoten* knoten(unsigned char art, TKnoten* links, TKnoten* rechts = nullptr) {
  TKnoten* k = term_intern::neuer_knoten(art);
  k->links = links;
  k->rechts = rechts;
  return k;
}
TKnoten* minus(TKnoten* k) { return knoten(art_vorzeichen, k); }

// Only a + (-b) can come from a text (2---3); the other rules are checked on built trees.
TEST(BaumVereinfachen, FourUnaryMinusRulesBottomUp) {
  struct Fall {
    const char* name;
    TKnoten* baum;
    unsigned char art;     // root afterwards
    long double links;     // value of the left child (or of the root for a number)
    long double rechts;
  };
  const long vorher = term_knoten_lebend();
  Fall faelle[] = {
      {"--a -> a", minus(minus(zahl(7))), art_zahl, 7, 0},
      {"a + (-b) -> a - b", knoten('+', zahl(1), minus(zahl(2))), '-', 1, 2},
      {"a - (-b) -> a + b", knoten('-', zahl(1), minus(zahl(2))), '+', 1, 2},
      {"(-a) + b -> b - a", knoten('+', minus(zahl(1)), zahl(2)), '-', 2, 1},
      // children first: the inner double minus goes, then a + (-b) applies above it
      {"a + -(--b)", knoten('+', zahl(1), minus(minus(minus(zahl(2))))), '-', 1, 2},
  };
  for (auto& f : faelle) {
    term_intern::baum_vereinfachen(f.baum);
    ASSERT_NE(f.baum, nullptr) << f.name;
    EXPECT_EQ(f.baum->art, f.art) << f.name;
    if (f.art == art_zahl) {
      EXPECT_EQ(f.baum->wert, f.links) << f.name;
    } else {
      EXPECT_EQ(f.baum->links->wert, f.links) << f.name;
      EXPECT_EQ(f.baum->rechts->wert, f.rechts) << f.name;
    }
    baum_freigeben(f.baum);
  }
  EXPECT_EQ(term_knoten_lebend(), vorher);  // the removed minus nodes were freed at once
}

TEST(TermUebersetzen, CutTo250CharactersBeforeParsing) {
  // 250 characters parse; at 251 the cut drops the final ")" and the brackets no longer
  // balance.
  std::string term = "(" + std::string(248, '1') + ")";
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(term, pos, code);
  EXPECT_NE(baum, nullptr);
  baum_freigeben(baum);
  term = "(" + std::string(249, '1') + ")";
  EXPECT_EQ(term_uebersetzen(term, pos, code), nullptr);
  EXPECT_EQ(code, klammern_ungleich);
  EXPECT_EQ(pos, 250);
}

TEST(TermUebersetzen, DeepBracketsStayWithinTheCut) {
  const std::string term = std::string(125, '(') + std::string(125, ')');
  int pos = 0, code = 0;
  EXPECT_EQ(term_uebersetzen(term, pos, code), nullptr);
  EXPECT_EQ(code, zeichen_unerwartet);
  const std::string tief = std::string(124, '(') + "X" + std::string(124, ')');
  TKnoten* baum = term_uebersetzen(tief, pos, code);
  ASSERT_NE(baum, nullptr);
  EXPECT_EQ(baum->art, art_x);
  baum_freigeben(baum);
}

TEST(TermUebersetzen, SameTextGivesEqualTrees) {
  auto gleich = [](auto&& selbst, const TKnoten* a, const TKnoten* b) -> bool {
    if (!a || !b) return a == b;
    return a->art == b->art && a->wert == b->wert && selbst(selbst, a->links, b->links) &&
           selbst(selbst, a->rechts, b->rechts);
  };
  const char* term = "3x^2-sin(2pi*x)/[x+1]+5\xDC" "2*-x";
  TKnoten* a = parse(term);
  TKnoten* b = parse(term);
  EXPECT_TRUE(gleich(gleich, a, b));
  baum_freigeben(a);
  baum_freigeben(b);
}

// The parser keeps its scanner on the stack: parses in several threads at once do not
// disturb each other (a shared scanner would mix positions and codes).
TEST(TermUebersetzen, ReEntrantAcrossThreads) {
  const std::pair<const char*, int> faelle[] = {
      {"3x^2-sin(2pi*x)/[x+1]", -1}, {"(2SIN(X))", 3}, {"2#3", 2}, {"SINX", 4}, {"(2+3", 4}};
  std::vector<std::thread> faeden;
  std::vector<int> fehler(4, 0);
  for (int t = 0; t < 4; ++t) {
    faeden.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        const auto& [term, position] = faelle[(i + t) % 5];
        int pos = 0, code = 0;
        TKnoten* baum = term_uebersetzen(term, pos, code);
        if (pos != position || (baum == nullptr) != (position != -1)) ++fehler[t];
        baum_freigeben(baum);
      }
    });
  }
  for (auto& f : faeden) f.join();
  EXPECT_EQ(fehler, std::vector<int>(4, 0));
}

TEST(BaumFreigeben, NullsTheReferenceAndAcceptsNull) {
  const long vorher = term_knoten_lebend();
  TKnoten* baum = parse("sin(x)+2*x^3");
  EXPECT_GT(term_knoten_lebend(), vorher);
  baum_freigeben(baum);
  EXPECT_EQ(baum, nullptr);
  baum_freigeben(baum);  // a second free is harmless
  EXPECT_EQ(term_knoten_lebend(), vorher);
}

TEST(KlammernAusgeglichen, CountsOnly) {
  EXPECT_TRUE(klammern_ausgeglichen(""));
  EXPECT_TRUE(klammern_ausgeglichen("(1)"));
  EXPECT_TRUE(klammern_ausgeglichen(")("));  // order plays no part
  EXPECT_FALSE(klammern_ausgeglichen("(()"));
}

}  // namespace
