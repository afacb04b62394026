// baum_auswerten must not allocate: a sum evaluates one tree up to 1,000,001 times.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "common/term.h"

namespace {
std::atomic<long> anforderungen{0};
}

void* operator new(std::size_t n) {
  anforderungen.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(BaumAuswerten, AllocatesNothing) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(
      "3x^4-2x^3+sin(x)*cos(2x)+exp(0-x^2)+ln(x^2+1)+sqrt(abs(x))+fak(5)+5\xDC" "2+arsinh(x)",
      pos, code);
  ASSERT_NE(baum, nullptr);
  long double v = 0;
  int summe = 0;
  const long vorher = anforderungen.load();
  for (int i = 0; i < 1000; ++i) baum_auswerten(baum, v, summe, i * 0.01L);
  EXPECT_EQ(anforderungen.load(), vorher);
  baum_freigeben(baum);
}

}  // namespace
