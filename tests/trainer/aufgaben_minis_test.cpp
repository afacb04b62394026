/*
 * Tests the task generator for ranges 1 to 8 and kinds plus, minus, mal and div. Most tests fix
 * the random draws with zufall::skript_setzen and then check the exact task built from them, or
 * which kind is chosen. skript_rest shows how many scripted draws a call used. Other tests use the
 * real random source and check the rules every task keeps. Those tests read each one-line task
 * back with sscanf. The MinisSkriptTest fixture ends any script after each test.
 */
#include "trainer/kern/aufgaben_minis.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/kern/zufall.h"

namespace {

namespace art = trainer::sportart;
using kfxminis::TTrainervorgaben;

// Leaves the real random source behind whatever a test scripted.
struct MinisSkriptTest : ::testing::Test {
  // Without this, a script that a failed test did not use up would feed the draws of the tests
  // that follow.
  void TearDown() override { zufall::skript_beenden(); }
};

// ---------------------------------------------------------------------------------------
// Ranges, kinds and colours

TEST(AufgabenMinis, RangesAreTheEditionsOwn) {
  // Indexed by code - 1: codes 1 to 4 run from 0 upward, and codes 5 to 8 are the same bounds made
  // symmetric around 0.
  const std::pair<int, int> erwartet[] = {{0, 10},   {0, 20},   {0, 50},   {0, 100},
                                          {-10, 10}, {-20, 20}, {-50, 50}, {-100, 100}};
  for (int code = 1; code <= 8; ++code) {
    SCOPED_TRACE(code);
    const kfxminis::sportplatz_bereich b = kfxminis::sportplatz_daten(code);
    EXPECT_EQ(std::make_pair(b.unten, b.oben), erwartet[code - 1]);
  }
  for (int code : {0, 9, -1}) {
    EXPECT_THROW(kfxminis::sportplatz_daten(code), std::invalid_argument);
    EXPECT_THROW(kfxminis::aufgabe_erzeugen(code, art::plus), std::invalid_argument);
  }
  // The second argument is the kind here, so 0, 5 and 10 lie outside kinds 1 to 4.
  for (int code : {0, 5, 10})
    EXPECT_THROW(kfxminis::lueckenaufgabe_erzeugen(1, code), std::invalid_argument);
}

TEST(AufgabenMinis, KindsCarrySignAndColour) {
  struct zeile {
    int art;
    const char* zeichen;
    trainer::farbwert farbe;  // 0x00BBGGRR
  };
  const zeile erwartet[] = {
      {art::plus, "+", 0x800000},   // navy
      {art::minus, "-", 0x008000},  // green
      {art::mal, "*", 0x808000},    // teal
      {art::div, ":", 0x0000FF},    // red
  };
  for (const zeile& z : erwartet) {
    SCOPED_TRACE(z.art);
    const trainer::erzeugte_aufgabe e = kfxminis::aufgabe_erzeugen(4, z.art);
    EXPECT_EQ(e.aufgabenfarbe, z.farbe);
    // Spaces are required on both sides of the sign, so the leading '-' of a negative operand
    // cannot pass for the minus sign.
    EXPECT_NE(e.aufgabe.zeile_einzeilig.find(std::string(" ") + z.zeichen + " "), std::string::npos);
    const kfxminis::lueckenaufgabe l = kfxminis::lueckenaufgabe_erzeugen(4, z.art);
    EXPECT_EQ(l.zeichen, z.zeichen);
    EXPECT_EQ(l.aufgabenfarbe, z.farbe);
  }
}

// ---------------------------------------------------------------------------------------
// Choosing the kind

TEST_F(MinisSkriptTest, KindChoiceHitsOnlyKindsSwitchedOn) {
  TTrainervorgaben v;
  v.div = true;
  // 0..24 plus, 25..49 minus, 50..74 mal, 75..99 div.
  zufall::skript_setzen({0, 24, 25, 49, 50, 74, 75});
  // Only div is on, so the draws 0 to 74 miss and 75 hits; a remainder of 0 shows that all seven
  // draws were used by this one call.
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::div);
  EXPECT_EQ(zufall::skript_rest(), 0);

  v = TTrainervorgaben{};
  v.minus = v.mal = true;
  // First call: 99 (div) and 10 (plus) miss and 60 hits mal. Second call: 30 hits minus.
  zufall::skript_setzen({99, 10, 60, 30});
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::mal);
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::minus);
  // A kind was found, so plus is not switched on as a fallback.
  EXPECT_FALSE(v.plus);
}

TEST_F(MinisSkriptTest, AllKindsOffSwitchesPlusOnAfter2001Draws) {
  TTrainervorgaben v;
  std::vector<int> zuege;
  // With every kind off, no draw can hit; the draws 0 to 99 repeat for 2001 draws.
  for (int i = 0; i < 2001; ++i) zuege.push_back(i % 100);
  zuege.push_back(5);  // the next call's draw
  zufall::skript_setzen(zuege);
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::plus);
  // One scripted draw is left, so the search ended after exactly 2001 draws.
  EXPECT_EQ(zufall::skript_rest(), 1);  // exactly 2001 draws
  EXPECT_TRUE(v.plus);
  EXPECT_FALSE(v.minus || v.mal || v.div);
  // Plus is now on, so the next draw, 5, hits it at once.
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::plus);  // found at once now
  EXPECT_EQ(zufall::skript_rest(), 0);
}

TEST_F(MinisSkriptTest, TheLastAllowedDrawCountsAsAMissEvenWhenItHits) {
  // Deliberate: after 2000 misses the 2001st draw ends the search, and the kind is plus.
  TTrainervorgaben v;
  v.div = true;
  // 2000 draws of 0 miss because plus is off; the 2001st draw is 99, which would hit div, but the
  // result is still plus.
  std::vector<int> zuege(2000, 0);
  zuege.push_back(99);
  zufall::skript_setzen(zuege);
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::plus);
  EXPECT_TRUE(v.plus && v.div);

  // One draw earlier it is still a hit.
  TTrainervorgaben w;
  w.div = true;
  // After 1999 misses, 99 is the 2000th draw and is still counted as a hit.
  std::vector<int> frueher(1999, 0);
  frueher.push_back(99);
  zufall::skript_setzen(frueher);
  EXPECT_EQ(kfxminis::sportart_waehlen(w), art::div);
  EXPECT_FALSE(w.plus);
}

TEST(AufgabenMinis, KindChoiceWithTheRealSource) {
  TTrainervorgaben v;
  EXPECT_EQ(kfxminis::sportart_waehlen(v), art::plus);
  EXPECT_TRUE(v.plus);
  TTrainervorgaben nur_div;
  nur_div.div = true;
  std::set<int> gesehen;
  // With only div on, 200 choices from the real source never return anything else, and plus is
  // never switched on.
  for (int i = 0; i < 200; ++i) gesehen.insert(kfxminis::sportart_waehlen(nur_div));
  EXPECT_EQ(gesehen, std::set<int>{art::div});
  EXPECT_FALSE(nur_div.plus);
}

// ---------------------------------------------------------------------------------------
// Scripted draws: the answers are offsets from the range's lower bound.

struct skript_fall {
  const char* name;
  int sportplatz, sportart;
  std::vector<int> skript;
  const char* einzeilig;
  const char* mitte;
  double wert;
};

// Makes gtest print the case name in failures instead of a byte dump of the struct.
void PrintTo(const skript_fall& f, std::ostream* os) { *os << f.name; }

// Inherits the fixture so each parameterised case also ends its script.
class MinisSkript : public MinisSkriptTest, public ::testing::WithParamInterface<skript_fall> {};

TEST_P(MinisSkript, BuildsTheTaskFromTheValidPair) {
  const skript_fall& f = GetParam();
  zufall::skript_setzen(f.skript);
  const trainer::erzeugte_aufgabe e = kfxminis::aufgabe_erzeugen(f.sportplatz, f.sportart);
  EXPECT_EQ(e.aufgabe.zeile_einzeilig, f.einzeilig);
  EXPECT_EQ(e.aufgabe.zeile_mitte, f.mitte);
  EXPECT_DOUBLE_EQ(e.aufgabe.wert, f.wert);
  EXPECT_EQ(e.aufgabe.zeile_oben, "");
  EXPECT_EQ(e.aufgabe.zeile_unten, "");
  // Each script lists every draw the call uses, rejected pairs included, so none may be left over.
  EXPECT_EQ(zufall::skript_rest(), 0);
}

// Worked example for "div brackets a negative divisor": range 6 is -20 to 20, so 32 gives 12 and
// 16 gives -4, which yields 12 : -4 with value -3. In the second case, 8 + 5 = 13 lies above 10
// and is rejected, and 7 + 3 is drawn.
INSTANTIATE_TEST_SUITE_P(
    Zuege, MinisSkript,
    ::testing::Values(
        skript_fall{"plain plus", 1, art::plus, {7, 3}, "7 + 3 = ", "7 + 3 = ", 10},
        skript_fall{"sum above the range is drawn again", 1, art::plus, {8, 5, 7, 3},
                    "7 + 3 = ", "7 + 3 = ", 10},
        skript_fall{"plus and minus: 0 becomes 1", 1, art::minus, {0, 0}, "1 - 1 = ",
                    "1 - 1 = ", 0},
        skript_fall{"negative result below the range drawn again", 1, art::minus,
                    {2, 5, 5, 3}, "5 - 3 = ", "5 - 3 = ", 2},
        skript_fall{"negative b: brackets only in the middle line", 5, art::plus, {15, 7},
                    "5 + -3 = ", "5 + (-3) = ", 2},
        skript_fall{"minus a negative b", 5, art::minus, {12, 5}, "2 - -5 = ", "2 - (-5) = ",
                    7},
        skript_fall{"a negative first operand stays bare", 5, art::minus, {4, 13},
                    "-6 - 3 = ", "-6 - 3 = ", -9},
        skript_fall{"mal brackets every negative operand", 6, art::mal, {16, 23},
                    "-4 * 3 = ", "(-4) * 3 = ", -12},
        skript_fall{"mal: 0 -> H div 3, 1 -> 2", 1, art::mal, {0, 1}, "3 * 2 = ", "3 * 2 = ", 6},
        skript_fall{"mal: -1 -> -2", 5, art::mal, {9, 14}, "-2 * 4 = ", "(-2) * 4 = ", -8},
        skript_fall{"mal over the range drawn again", 1, art::mal, {5, 3, 5, 2}, "5 * 2 = ",
                    "5 * 2 = ", 10},
        skript_fall{"div brackets a negative divisor", 6, art::div, {32, 16}, "12 : -4 = ",
                    "12 : (-4) = ", -3},
        skript_fall{"div: dividend 0 becomes 3", 1, art::div, {0, 3}, "3 : 1 = ", "3 : 1 = ",
                    3},
        skript_fall{"div: 6 : 6 becomes 6 : 3", 1, art::div, {6, 6}, "6 : 3 = ", "6 : 3 = ", 2},
        // The rule b := a div 2 gives a divisor of 1 although 1 is replaced elsewhere.
        skript_fall{"div: 2 : 2 becomes 2 : 1", 1, art::div, {2, 2}, "2 : 1 = ", "2 : 1 = ", 2},
        skript_fall{"div: -1 : -1 becomes -2 : -1", 5, art::div, {9, 9}, "-2 : -1 = ",
                    "(-2) : (-1) = ", 2},
        skript_fall{"div: divisor 0 -> 2, 1 -> 4; a fraction is drawn again", 1, art::div,
                    {2, 1, 8, 0}, "8 : 2 = ", "8 : 2 = ", 4},
        skript_fall{"div: dividend 1 -> 2, divisor -1 -> -2", 5, art::div, {11, 9},
                    "2 : -2 = ", "2 : (-2) = ", -1}),
    [](const ::testing::TestParamInfo<skript_fall>& info) {
      // The test name is built from the case name with every non-alphanumeric character turned
      // into '_', and the index is appended so that names stay unique.
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name + "_" + std::to_string(info.index);
    });

TEST_F(MinisSkriptTest, GapTaskGivesItsPiecesWithoutBrackets) {
  struct fall {
    int sportplatz, sportart;
    std::vector<int> skript;
    kfxminis::lueckenaufgabe erwartet;
  };
  // The second piece is the result, for example -12 for -4 * 3. Negative numbers appear bare, and
  // 6 : 6 becomes 6 : 3 with result 2, as in the task lines.
  const fall faelle[] = {
      {1, art::minus, {5, 3}, {"5", "2", "3", "-", 0x008000}},
      {5, art::plus, {15, 7}, {"5", "2", "-3", "+", 0x800000}},
      {6, art::mal, {16, 23}, {"-4", "-12", "3", "*", 0x808000}},
      {6, art::div, {32, 16}, {"12", "-3", "-4", ":", 0x0000FF}},
      {1, art::div, {6, 6}, {"6", "2", "3", ":", 0x0000FF}},
  };
  for (const fall& f : faelle) {
    // The trace reads like "5-3", from the expected operands and sign.
    SCOPED_TRACE(f.erwartet.operand_1 + f.erwartet.zeichen + f.erwartet.operand_2);
    zufall::skript_setzen(f.skript);
    EXPECT_EQ(kfxminis::lueckenaufgabe_erzeugen(f.sportplatz, f.sportart), f.erwartet);
    EXPECT_EQ(zufall::skript_rest(), 0);
  }
}

// ---------------------------------------------------------------------------------------
// Invariants over many draws of the real source

struct geteilt {
  int a = 0, b = 0;
};

// Reads "a op b = " back.
geteilt zerlegen(const std::string& zeile, char zeichen) {
  geteilt g;
  char op = 0;
  // sscanf returns 3 only when both operands and the sign were read.
  EXPECT_EQ(std::sscanf(zeile.c_str(), "%d %c %d =", &g.a, &op, &g.b), 3) << zeile;
  EXPECT_EQ(op, zeichen) << zeile;
  return g;
}

TEST(AufgabenMinis, EveryTaskIsValidForItsRangeAndKind) {
  const char zeichen[] = {'+', '-', '*', ':'};
  // 8 ranges × 4 kinds × 400 tasks; the kind number indexes the zeichen array from 1.
  for (int platz = 1; platz <= 8; ++platz) {
    const kfxminis::sportplatz_bereich r = kfxminis::sportplatz_daten(platz);
    for (int sportart = 1; sportart <= 4; ++sportart) {
      SCOPED_TRACE(testing::Message() << "range " << platz << " kind " << sportart);
      for (int i = 0; i < 400; ++i) {
        const trainer::erzeugte_aufgabe e = kfxminis::aufgabe_erzeugen(platz, sportart);
        const geteilt g = zerlegen(e.aufgabe.zeile_einzeilig, zeichen[sportart - 1]);
        const double w = e.aufgabe.wert;
        // ASSERT stops at the first bad task, so one fault does not flood the output with 400
        // failures.
        ASSERT_TRUE(w >= r.unten && w <= r.oben) << e.aufgabe.zeile_einzeilig;
        ASSERT_EQ(w, std::trunc(w)) << e.aufgabe.zeile_einzeilig;
        ASSERT_NE(g.a, 0);
        ASSERT_NE(g.b, 0);
        // The middle line is checked because its brackets make it the longest form of the task.
        ASSERT_LE(e.aufgabe.zeile_mitte.size(), trainer::aufgabenzeile_max);
        switch (sportart) {
          case art::plus: ASSERT_EQ(w, g.a + g.b); break;
          case art::minus: ASSERT_EQ(w, g.a - g.b); break;
          case art::mal:
            ASSERT_EQ(w, g.a * g.b);
            ASSERT_GE(std::abs(g.a), 2);
            ASSERT_GE(std::abs(g.b), 2);
            break;
          default:
            // Division is checked as w * b == a, which is exact because w was just shown to be
            // whole.
            ASSERT_EQ(w * g.b, g.a);
            // Only the dividend is held to at least 2 in magnitude, because the divisor rule a div
            // 2 gives ±1 from ±2.
            ASSERT_GE(std::abs(g.a), 2);  // the divisor may be 1 or -1 (a : (a div 2))
            break;
        }
      }
    }
  }
}

TEST(AufgabenMinis, RangeOneGivesOnlyTheSmallTasks) {
  std::set<std::pair<int, int>> plus, minus, mal;
  std::set<int> plus_summen, minus_ergebnisse;
  // 3000 rounds are enough to collect the full small sets that are compared below.
  for (int i = 0; i < 3000; ++i) {
    const geteilt p = zerlegen(kfxminis::aufgabe_erzeugen(1, art::plus).aufgabe.zeile_einzeilig, '+');
    plus.insert({p.a, p.b});
    plus_summen.insert(p.a + p.b);
    const geteilt m = zerlegen(kfxminis::aufgabe_erzeugen(1, art::minus).aufgabe.zeile_einzeilig, '-');
    minus.insert({m.a, m.b});
    minus_ergebnisse.insert(m.a - m.b);
    const geteilt x = zerlegen(kfxminis::aufgabe_erzeugen(1, art::mal).aufgabe.zeile_einzeilig, '*');
    mal.insert({x.a, x.b});
    const geteilt d = zerlegen(kfxminis::aufgabe_erzeugen(1, art::div).aufgabe.zeile_einzeilig, ':');
    ASSERT_NE(d.b, 0);
  }
  for (auto [a, b] : plus) {
    EXPECT_TRUE(a >= 1 && a <= 9 && b >= 1 && b <= 9) << a << "+" << b;
  }
  EXPECT_LE(*plus_summen.rbegin(), 10);
  for (auto [a, b] : minus) {
    EXPECT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10) << a << "-" << b;
  }
  // Minus results in range 1 reach both ends: 0, as in 1 - 1, and 9.
  EXPECT_EQ(*minus_ergebnisse.begin(), 0);
  EXPECT_EQ(*minus_ergebnisse.rbegin(), 9);
  // Both factors are at least 2 and the product is at most 10; these are the only pairs in range
  // 1.
  const std::set<std::pair<int, int>> kleines_einmaleins = {
      {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {4, 2}, {5, 2}};
  EXPECT_EQ(mal, kleines_einmaleins);
}

TEST(AufgabenMinis, TimesOnRangeFourStillReturnsAValidTask) {
  // About one pair in 26 is valid here; the generator keeps drawing.
  for (int i = 0; i < 200; ++i) {
    // Range 4 is 0 to 100; every result stays inside it even though most drawn pairs are rejected.
    const double w = kfxminis::aufgabe_erzeugen(4, art::mal).aufgabe.wert;
    ASSERT_TRUE(w >= 4 && w <= 100) << w;
  }
}

}  // namespace
