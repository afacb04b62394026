#include "platform/kern/uhr.h"
#include "platform/kern/warten.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(WartenOhneApp, SleepsMoreThanItsTime) {
  for (std::uint32_t start : {0u, 0xFFFFFFFFu - 10u}) {
    uhr::test_uhr u(start);
    uhr::quelle_setzen(&u);
    const auto t0 = std::chrono::steady_clock::now();
    warten(30);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - t0)
                        .count();
    EXPECT_GE(ms, 30);
    EXPECT_GT(uhr::ticks() - start, 30u);
    uhr::quelle_setzen(nullptr);
  }
}

}  // namespace
