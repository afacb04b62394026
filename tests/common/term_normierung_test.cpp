#include <gtest/gtest.h>

#include <string>

#include "common/kern/term.h"

namespace {

std::string normiert(std::string text) {
  term_normieren(text);
  return text;
}

struct Fall {
  const char* ein;
  const char* aus;
};

TEST(TermNormieren, SchoolNotationBecomesCanonical) {
  const Fall faelle[] = {
      // implicit products exist only after a digit or ")" before X, and a digit before PI
      {"2x", "2*X"},
      {"3.5x", "3.5*X"},
      {"2pi", "2*PI"},
      {"(x+1)x", "(X+1)*X"},
      // a sign at the start or after "(" becomes a subtraction from 0
      {"-x^2", "0-X^2"},
      {"sin(-x)", "SIN(0-X)"},
      {"2*-3", "2*-3"},
      // German names and aliases
      {"wurzel(4)+betrag(-3)", "SQRT(4)+ABS(0-3)"},
      {"wurz(2)", "SQRT(2)"},
      {"lg(100)", "LOG(100)"},
      {"hypcosec(1)", "COSECH(1)"},
      {"hypcos(1)+hypsin(1)+hyptan(1)+hypcot(1)+hypsec(1)", "COSH(1)+SINH(1)+TANH(1)+COTH(1)+SECH(1)"},
      {"5 \xFC" "ber 2", "5\xDC" "2"},
      {"5ueber2", "5\xDC" "2"},
      {"[1,5+2]:3", "(1.5+2)/3"},
      {"{x}", "(X)"},
      {"(1/4)\xB2", "(1/4)^2"},
      {"x\xB3", "X^3"},
      // each sign rule runs once over the text, so runs of signs are only partly merged
      {"2--3", "2+3"},
      {"2---3", "2+-3"},
      {"2+-3", "2-3"},
      {"2-+3", "2-3"},
      {"2++3", "2+3"},
      // no other implicit product: these are left for the parser to refuse
      {"2sin(x)", "2SIN(X)"},
      {"x(x+1)", "X(X+1)"},
      {"(1)(2)", "(1)(2)"},
      {"xx", "XX"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(normiert(f.ein), f.aus) << "input: " << f.ein;
}

TEST(TermNormieren, CutTo250Characters) {
  // The cut comes before the blanks go: blanks beyond position 250 cannot pull more in.
  EXPECT_EQ(normiert(std::string(260, '1')), std::string(250, '1'));
  EXPECT_EQ(normiert(std::string(249, '1') + "  2"), std::string(249, '1'));
  // An insertion pushes the tail out: 2X over the whole length ends short of a full "*X".
  std::string lang;
  while (lang.size() < 250) lang += "2x+";
  const std::string aus = normiert(lang);
  EXPECT_EQ(aus.size(), 250u);
  EXPECT_EQ(aus.substr(0, 9), "2*X+2*X+2");
}

}  // namespace
