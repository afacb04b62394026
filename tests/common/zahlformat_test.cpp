#include "common/kern/zahlformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FixFall {
  long double v;
  int w;
  int d;
  const char* erwartet;
};

const FixFall fix_faelle[] = {
    // Plain fixed point, padded on the left to the width.
    {2.0L, 8, 8, "2.00000000"},
    {2.0L, 8, 2, "    2.00"},
    {14.0L, 15, 15, "14.000000000000000"},
    {-2.5L, 6, 1, "  -2.5"},
    {0.125L, 1, 2, "0.12"},  // exact tie: to even, as printf does
    {0.375L, 1, 2, "0.38"},
    {1.0L / 3.0L, 1, 14, "0.33333333333333"},
    {1e20L, 1, 0, "100000000000000000000"},  // exact in 80 bits: no double detour
    // More places than the value carries: its shortest digits, then zeros.
    {0x1p100L, 1, 1, "1267650600228229401500000000000.0"},
    {0x1p70L, 1, 0, "1180591620717411303400"},
    {0x1p70L, 25, 2, "1180591620717411303400.00"},
    {0x1p70L, 26, 0, "    1180591620717411303400"},
    {-0x1p70L, 1, 0, "-1180591620717411303400"},
    {1e30L, 1, 0, "1000000000000000000000000000000"},
    {1e30L, 1, 12, "1000000000000000000000000000000.000000000000"},
    {12345678901234567890123.0L, 1, 0, "12345678901234567890000"},
    {1.0L / 3.0L, 1, 30, "0.333333333333333333340000000000"},
    {-1.0L / 3.0L, 1, 22, "-0.3333333333333333333400"},
    {0.1L, 1, 25, "0.1000000000000000000000000"},
    {2.5L, 1, 12, "2.500000000000"},
    {1e-20L, 1, 12, "0.000000000000"},
    {1e-20L, 1, 22, "0.0000000000000000000100"},
    // Negative zero and values rounding to zero carry no sign.
    {-0.0L, 1, 6, "0.000000"},
    {-0.0000001L, 1, 3, "0.000"},
    {-0.0004L, 6, 3, " 0.000"},
    {-0.0005001L, 1, 3, "-0.001"},
    // From 1e36 on: exponent form, w - 8 significant digits for w >= 10, else 2.
    {1.5e40L, 1, 12, " 1.5E+0040"},
    {1e40L, 1, 14, " 1.0E+0040"},
    {-1.5e40L, 1, 12, "-1.5E+0040"},
    {1e36L, 15, 15, " 1.000000E+0036"},
    {1e36L, 10, 0, " 1.0E+0036"},
    {1.23456789e100L, 30, 2, "     1.23456789000000000E+0100"},  // at most 18 digits
    {9.96e36L, 1, 0, " 1.0E+0037"},  // rounding carries into the exponent
    {-1e4000L, 1, 0, "-1.0E+4000"},
    // Non-finite values are spelled out.
    {std::numeric_limits<long double>::infinity(), 5, 2, "  inf"},
    {-std::numeric_limits<long double>::infinity(), 1, 2, "-inf"},
    {std::numeric_limits<long double>::quiet_NaN(), 1, 2, "nan"},
    {-std::numeric_limits<long double>::quiet_NaN(), 4, 2, " nan"},
};

TEST(Fix, Table) {
  for (const auto& f : fix_faelle) {
    EXPECT_EQ(fix(f.v, f.w, f.d), f.erwartet) << "v=" << static_cast<double>(f.v) << " w=" << f.w
                                             << " d=" << f.d;
  }
}

TEST(Fix, ExactWholeNumbersKeepTheirDigits) {
  // 25! is exact in 80 bits and its shortest digits are its own digits.
  long double fakultaet = 1;
  for (int i = 2; i <= 25; ++i) fakultaet *= i;
  EXPECT_EQ(fix(fakultaet, 1, 0), "15511210043330985984000000");
  EXPECT_EQ(fix(std::pow(10.0L, 30.0L), 1, 2), "1" + std::string(30, '0') + ".00");
}

TEST(Fix, EveryTextReadsBackToTheSameValue) {
  // Values of every size below the exponent form, with few and with many digits, at
  // widths that do and do not reach beyond the value's digits.
  std::vector<long double> werte = {0x1p70L, 0x1p100L, 1.0L / 3.0L, 2.0L / 3.0L, 0.1L,
                                    std::pow(10.0L, 30.0L), 12345678901234567890123.0L};
  for (int k = -12; k <= 35; ++k) werte.push_back(std::pow(10.0L, k) / 7.0L);
  for (long double w : werte)
    for (int d : {0, 14, 25, 40}) {
      // Fewer than 21 places round the value on purpose.
      if (std::floor(std::log10(std::fabs(w))) + d + 1 < 21) continue;
      for (long double v : {w, -w}) {
        const std::string text = fix(v, 1, d);
        long double zurueck = 0;
        ASSERT_TRUE(zahl_umwandeln(text, zurueck)) << text;
        EXPECT_EQ(zurueck, v) << text << " d=" << d;
      }
    }
}

TEST(Fix, StrayArgumentsStayBounded) {
  EXPECT_EQ(fix(2.0L, -5, -3), "2");
  EXPECT_EQ(fix(2.0L, 1, 5000).size(), 1002u);  // decimals capped at 1000
}

TEST(ZahlUmwandeln, Accepts) {
  const std::pair<const char*, long double> faelle[] = {
      {"2", 2.0L},          {" 2", 2.0L},       {"   -3", -3.0L},  {"+3", 3.0L},
      {"-3", -3.0L},        {".5", 0.5L},       {"5.", 5.0L},      {"1E5", 1e5L},
      {"1e+5", 1e5L},       {"2.5e-3", 2.5e-3L}, {" 1.5E+0040", 1.5e40L},
      {"0.1", 0.1L},        // read in 80 bits, not via double
      {"007", 7.0L},        {"1e4932", 1e4932L},
  };
  for (auto [text, wert] : faelle) {
    long double v = -99.0L;
    EXPECT_TRUE(zahl_umwandeln(text, v)) << text;
    EXPECT_EQ(v, wert) << text;
  }
}

TEST(ZahlUmwandeln, UnderflowGivesZeroOrSubnormal) {
  long double v = -99.0L;
  ASSERT_TRUE(zahl_umwandeln("1e-6000", v));
  EXPECT_EQ(v, 0.0L);
  ASSERT_TRUE(zahl_umwandeln("1e-4940", v));
  EXPECT_GT(v, 0.0L);
  EXPECT_LT(v, std::numeric_limits<long double>::min());
}

TEST(ZahlUmwandeln, RejectsAndLeavesTargetUnchanged) {
  const char* faelle[] = {
      "",      "  ",    ".",     "-",    "+",     "1e",    "1e+",  "E5",   "1,5",
      "2 ",    "2x",    "0x10",  "0X1p3", "inf",  "-inf",  "INF",  "NaN",  "nan(1)",
      "infinity", "1e5000", "-1e5000", "1..2", "1.2.3", "+-1", "--1", "\t2", "1e5.0",
      "1 e5",  "- 1",
  };
  for (const char* text : faelle) {
    long double v = 42.0L;
    EXPECT_FALSE(zahl_umwandeln(text, v)) << '"' << text << '"';
    EXPECT_EQ(v, 42.0L) << text;
  }
}

TEST(ZahlUmwandeln, LongTextAndEmbeddedNul) {
  // Longer than any stack buffer the converter might use.
  std::string lang(300, '0');
  lang += "12.5";
  long double v = 0;
  ASSERT_TRUE(zahl_umwandeln(lang, v));
  EXPECT_EQ(v, 12.5L);
  // A view that stops before a NUL or carries one must not read past its end.
  const std::string mit_nul("12\0" "3", 4);
  EXPECT_FALSE(zahl_umwandeln(mit_nul, v));
  EXPECT_TRUE(zahl_umwandeln(std::string_view("7.25xyz", 4), v));
  EXPECT_EQ(v, 7.25L);
}

TEST(ZahlUmwandeln, RoundTripsThroughFix) {
  const long double werte[] = {0.1L, -123.456L, 1.0L / 3.0L, 4096.0L};
  for (long double w : werte) {
    long double v = 0;
    ASSERT_TRUE(zahl_umwandeln(fix(w, 1, 25), v));
    EXPECT_NEAR(static_cast<double>(v), static_cast<double>(w), 1e-15);
  }
}

// Qt sets the process locale at start; a comma locale must change nothing.
TEST(Zahlformat, IgnoresProcessLocale) {
  const char* kandidaten[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro",
                              "fr_FR.UTF-8", "ru_RU.UTF-8"};
  const std::string vorher = std::setlocale(LC_ALL, nullptr);
  bool gesetzt = false;
  for (const char* name : kandidaten) {
    if (std::setlocale(LC_ALL, name) != nullptr &&
        std::string(std::localeconv()->decimal_point) != ".") {
      gesetzt = true;
      break;
    }
  }
  if (!gesetzt) {
    std::setlocale(LC_ALL, vorher.c_str());
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  long double v = 0;
  const bool punkt = zahl_umwandeln("1.5", v);
  const long double gelesen = v;
  const bool komma = zahl_umwandeln("1,5", v);
  const std::string text = fix(-1234.5L, 1, 2);
  const std::string gross = fix(1.5e40L, 1, 12);
  std::setlocale(LC_ALL, vorher.c_str());

  EXPECT_TRUE(punkt);
  EXPECT_EQ(gelesen, 1.5L);
  EXPECT_FALSE(komma);
  EXPECT_EQ(text, "-1234.50");
  EXPECT_EQ(gross, " 1.5E+0040");
}

}  // namespace
