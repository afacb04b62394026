#include "platform/kern/uhr.h"
#include "platform/kern/warten.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Counted in the clock's own ticks from the wait's start; and by a clock of its own,
// started before the test clock, so that a pause of the test between the two (a loaded
// machine) can only lengthen what it measures.
TEST(WartenOhneApp, SleepsMoreThanItsTime) {
  for (std::uint32_t start : {0u, 0xFFFFFFFFu - 10u}) {
    const auto t0 = std::chrono::steady_clock::now();
    uhr::test_uhr u(start);
    uhr::quelle_setzen(&u);
    const std::uint32_t vorher = uhr::ticks();
    warten(30);
    EXPECT_GT(uhr::ticks() - vorher, 30u);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - t0)
                        .count();
    EXPECT_GE(ms, 30);
    uhr::quelle_setzen(nullptr);
  }
}

}  // namespace
