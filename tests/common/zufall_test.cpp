/*
 * Checks zufall::ganz: bounds of zero or below give 0, others draw in [0, n) and reach every
 * value, and a set script answers its values in order, then throws.
 */
#include "common/kern/zufall.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Zufall, RangeAndZero) {
  EXPECT_EQ(zufall::ganz(0), 0);  // the trainers ask R(0)
  EXPECT_EQ(zufall::ganz(-3), 0);
  bool gesehen[5] = {};
  for (int i = 0; i < 2000; ++i) {
    const int w = zufall::ganz(5);
    ASSERT_GE(w, 0);
    ASSERT_LT(w, 5);
    gesehen[w] = true;
  }
  for (bool g : gesehen) EXPECT_TRUE(g);
}

TEST(Zufall, ScriptAnswersInOrderAndFailsWhenEmpty) {
  zufall::skript_setzen({3, 1});
  EXPECT_EQ(zufall::ganz(10), 3);
  EXPECT_EQ(zufall::ganz(10), 1);
  EXPECT_THROW(zufall::ganz(10), std::logic_error);
  // After the script ends, ganz(1) is again a draw, which can only be 0.
  zufall::skript_beenden();
  EXPECT_EQ(zufall::ganz(1), 0);
}

}  // namespace
