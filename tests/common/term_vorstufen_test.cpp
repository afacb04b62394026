#include <gtest/gtest.h>

#include <string>

#include "common/kern/term.h"

namespace {

struct Fall {
  const char* ein;
  int status;
  const char* aus;  // the caller's text afterwards
};

void pruefen(int (*aufloesen)(std::string&), const Fall& f) {
  std::string text = f.ein;
  EXPECT_EQ(aufloesen(text), f.status) << "input: " << f.ein;
  EXPECT_EQ(text, f.aus) << "input: " << f.ein;
}

TEST(SummeAufloesen, StatusTable) {
  const Fall faelle[] = {
      {"summe(k^2;k;1;3)", 0, "(14.000000000000000)"},
      {"2*[summe(k ; k ; 1 ; 3)]", 0, "2*((6.000000000000000))"},
      {"summe((k+1)*2;k;0;2)", 0, "(12.000000000000000)"},
      {"summe(k;k;2,5;4,9)+1", 0, "(9.000000000000000)+1"},  // bounds truncated: 2..4
      {"summe(k;k;3;3)", 0, "(3.000000000000000)"},
      {"summe(1/k;k;1;4)", 0, "(2.083333333333333)"},
      {"x+1", -1, "x+1"},
      {"summe(", 1, "summe("},
      {"summe(k;k;1;3", 2, "summe(k;k;1;3"},
      {"summe(k;k;1)", 3, "summe(k;k;1)"},
      // an empty variable part is refused before anything reads its first character
      {"summe(k;;1;3)", 3, "summe(k;;1;3)"},
      {"summe(k;k;-1;3)", 4, "summe(k;k;-1;3)"},
      {"summe(k;k;a;3)", 4, "summe(k;k;a;3)"},
      {"summe(k;k;0;1000001)", 5, "summe(k;k;0;1000001)"},
      {"summe(k;k;3;1)", 5, "summe(k;k;3;1)"},
      {"summe(k;k;1;3;4)", 5, "summe(k;k;1;3;4)"},  // the end is the whole rest
      {"summe(k+;k;1;3)", 6, "summe(k+;k;1;3)"},
      {"summe(1/k;k;0;2)", 6, "summe(1/k;k;0;2)"},  // 1/0 is infinite
      {"summe(sqrt(k-2);k;0;3)", 6, "summe(sqrt(k-2);k;0;3)"},
      {"summe(10^(k*1000);k;0;3)", 6, "summe(10^(k*1000);k;0;3)"},  // 1e3000 > 1e2000
      // over several blocks of the compiled loop: a partial last block, a failing index
      // in a later block, NaN (0/0, no weight) failing the limit test
      {"summe(k;k;5;40)", 0, "(810.000000000000000)"},
      {"summe(1/(k-20);k;0;40)", 6, "summe(1/(k-20);k;0;40)"},
      {"summe((k-30)/(k-30);k;0;40)", 6, "summe((k-30)/(k-30);k;0;40)"},
  };
  for (const auto& f : faelle) pruefen(summe_aufloesen, f);
}

TEST(SummeAufloesen, OnlyTheFirstSumAndLettersBesideTheVariableStay) {
  std::string text = "summe(k;k;1;2)+summe(k;k;1;2)";
  EXPECT_EQ(summe_aufloesen(text), 0);
  EXPECT_EQ(text, "(3.000000000000000)+SUMME(K;K;1;2)");
  // SINK is no K: the summand stays SIN(X)+SINK, which does not parse.
  text = "summe(sin(k)+sink;k;1;2)";
  EXPECT_EQ(summe_aufloesen(text), 6);
}

TEST(SummeAufloesen, UsesTheCurrentAngleMode) {
  bogenmass_sicherung grad(false);
  std::string text = "summe(sin(k*90);k;0;2)";
  EXPECT_EQ(summe_aufloesen(text), 0);
  EXPECT_EQ(text, "(1.000000000000000)");
}

TEST(Laufvariable, ReplacedOnlyWithoutLetterNeighbours) {
  EXPECT_EQ(laufvariable_ersetzen("K^2+SIN(K)", 'K'), "x^2+SIN(x)");
  EXPECT_EQ(laufvariable_ersetzen("SINK+K", 'K'), "SINK+x");
  EXPECT_EQ(laufvariable_ersetzen("K", 'K'), "x");
  EXPECT_EQ(laufvariable_ersetzen("KK", 'K'), "KK");
  EXPECT_EQ(laufvariable_ersetzen("2K3", 'K'), "2x3");
  EXPECT_EQ(laufvariable_ersetzen("", 'K'), "");
}

TEST(LogAufloesen, StatusTable) {
  const Fall faelle[] = {
      {"log(8;2)", 0, "(3.000000000000000)"},
      // E is the short decimal 2.71828182846, so this is not ln 8 = 2.0794415416798357
      {"log(8;e)", 0, "(2.079441541679106)"},
      {"log(8; pi)", 0, "(1.816534684194842)"},
      {"log(0,5;2)+log(9;3)", 0, "(-1.000000000000000)+(2.000000000000000)"},
      {"x", -1, "x"},
      {"log(8;2", 1, "log(8;2"},
      {"log(8;2)+log(4;2", 1, "(3.000000000000000)+LOG(4;2"},  // keeps the rewrite
      {"log((8);2)", 2, "LOG((8);2)"},
      {"log(100)", 3, "LOG(100)"},  // a plain decimal logarithm stays for the parser
      {"log(0;2)", 4, "LOG(0;2)"},
      {"log(x;2)", 4, "LOG(X;2)"},
      {"log(8;0)", 5, "LOG(8;0)"},
      {"log(8;2;3)", 5, "LOG(8;2;3)"},
  };
  for (const auto& f : faelle) pruefen(log_aufloesen, f);
}

TEST(LogAufloesen, PlainLogarithmStillEvaluates) {
  std::string text = "log(100)";
  log_aufloesen(text);
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(text, pos, code);
  ASSERT_NE(baum, nullptr);
  long double v = 0;
  int summe = 0;
  baum_auswerten(baum, v, summe, 1);
  EXPECT_NEAR(static_cast<double>(v), 2.0, 1e-15);
  EXPECT_EQ(summe, 0);
  baum_freigeben(baum);
}

TEST(LogAufloesen, BaseOneEndsAsATermError) {
  // ln 1 = 0 makes the quotient infinite; its text is no number, so the parse fails.
  std::string text = "log(8;1)";
  EXPECT_EQ(log_aufloesen(text), 0);
  int pos = 0, code = 0;
  EXPECT_EQ(term_uebersetzen(text, pos, code), nullptr);
  EXPECT_NE(pos, -1);
}

TEST(LogAufloesen, StopsAfter51Rewrites) {
  std::string text;
  for (int i = 0; i < 52; ++i) text += "log(4;2)+";
  text += "1";
  EXPECT_EQ(log_aufloesen(text), 0);
  EXPECT_EQ(text.find("LOG(4;2)"), text.rfind("LOG(4;2)"));  // exactly one left
  EXPECT_EQ(text.substr(text.size() - 10), "LOG(4;2)+1");
}

TEST(FakultaetAufloesen, StatusTable) {
  const Fall faelle[] = {
      {"5!+3!", 0, "fak(5)+fak(3)"},
      {"12!", 0, "fak(12)"},
      // the digit run may be empty; what follows then does not parse
      {"(3)!", 0, "(3)fak()"},
      {"x!", 0, "Xfak()"},
      {"2,5!", 0, "2.fak(5)"},
      {"!5", -1, "!5"},
      {"5", -1, "5"},
      {"5!+!3", 0, "fak(5)+fak()3"},
  };
  for (const auto& f : faelle) pruefen(fakultaet_aufloesen, f);
}

TEST(FakultaetAufloesen, StopsAfter21Rewrites) {
  std::string text;
  for (int i = 0; i < 22; ++i) text += "1!+";
  text += "0";
  EXPECT_EQ(fakultaet_aufloesen(text), 0);
  std::string erwartet;
  for (int i = 0; i < 21; ++i) erwartet += "fak(1)+";
  erwartet += "1!+0";
  EXPECT_EQ(text, erwartet);
}

TEST(Vorstufen, FactorialTextEvaluates) {
  std::string text = "5!+3!";
  summe_aufloesen(text);
  log_aufloesen(text);
  fakultaet_aufloesen(text);
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(text, pos, code);
  ASSERT_NE(baum, nullptr);
  long double v = 0;
  int summe = 0;
  baum_auswerten(baum, v, summe, 1);
  EXPECT_EQ(v, 126.0L);
  baum_freigeben(baum);
}

}  // namespace
