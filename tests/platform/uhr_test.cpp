/*
 * Checks that the real clock runs forward, and that an injected test clock stands still until
 * moved on, wraps past 2^32 and returns the local time it was given.
 */
#include "platform/kern/uhr.h"

#include <gtest/gtest.h>

namespace {

TEST(Uhr, RealClockRunsForward) {
  const std::int64_t a = uhr::millisekunden();
  const std::uint32_t t = uhr::ticks();
  EXPECT_GE(uhr::millisekunden(), a);
  EXPECT_LT(uhr::ticks() - t, 1000u);
  const uhr::datum_zeit jetzt = uhr::lokalzeit();
  EXPECT_GE(jetzt.jahr, 2024);
  EXPECT_TRUE(jetzt.monat >= 1 && jetzt.monat <= 12);
}

TEST(Uhr, InjectedClockStandsStillMovesOnAndWraps) {
  uhr::test_uhr u(0xFFFFFFFEu, /*laeuft=*/false, 5000);
  u.lokalzeit_setzen({2024, 2, 29, 23, 59, 58, 0});
  uhr::quelle_setzen(&u);
  EXPECT_EQ(uhr::ticks(), 0xFFFFFFFEu);
  // 0xFFFFFFFE plus 3 wraps to 1, unsigned subtraction still gives 3, and the milliseconds go from
  // 5000 to 5003.
  u.vorstellen(3);
  EXPECT_EQ(uhr::ticks(), 1u);  // past the wrap
  EXPECT_EQ(uhr::ticks() - 0xFFFFFFFEu, 3u);
  EXPECT_EQ(uhr::millisekunden(), 5003);
  EXPECT_EQ(uhr::lokalzeit(), (uhr::datum_zeit{2024, 2, 29, 23, 59, 58, 0}));
  uhr::quelle_setzen(nullptr);
  EXPECT_NE(uhr::lokalzeit().jahr, 0);  // the real clock again
}

}  // namespace
