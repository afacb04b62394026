// baum_auswerten must not allocate: a sum evaluates one tree up to 1,000,001 times.
#include <gtest/gtest.h>

#include "common/kern/term.h"
#include "tests/support/anforderungen_zaehlen.h"

namespace {

TEST(BaumAuswerten, AllocatesNothing) {
  int pos = 0, code = 0;
  TKnoten* baum = term_uebersetzen(
      "3x^4-2x^3+sin(x)*cos(2x)+exp(0-x^2)+ln(x^2+1)+sqrt(abs(x))+fak(5)+5\xDC" "2+arsinh(x)",
      pos, code);
  ASSERT_NE(baum, nullptr);
  long double v = 0;
  int summe = 0;
  const long vorher = anforderungen_bisher();
  for (int i = 0; i < 1000; ++i) baum_auswerten(baum, v, summe, i * 0.01L);
  EXPECT_EQ(anforderungen_bisher(), vorher);
  baum_freigeben(baum);
}

}  // namespace
