// The fast functions against glibc's long double functions: a million random arguments
// each over the whole domain, and the hard points (multiples of pi/2, arguments near 0,
// near 1 for the logarithm, near overflow and underflow, subnormals, infinities, NaN).
#include "common/kern/schnelle_funktionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/kern/term_funktionen.h"

namespace {

// The position of a value on the line of all long doubles, so that the distance of two
// values counts the representable numbers between them.
__int128 ordnung(long double v) {
  const auto [signifikant, oben] = bitbild_von(v);
  const unsigned exponent = oben & 0x7fffu;
  __int128 betrag = exponent == 0 ? static_cast<__int128>(signifikant)
                                  : (static_cast<__int128>(exponent) << 63) +
                                        (signifikant & 0x7fffffffffffffffull);
  return (oben & 0x8000u) ? -betrag : betrag;
}

// Distance in units of the last place; NaN against NaN is 0, NaN against a number huge.
double ulp_abstand(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1e30;
  if (a == b) return 0;  // also 0 against -0
  const __int128 d = ordnung(a) - ordnung(b);
  return static_cast<double>(d < 0 ? -d : d);
}

struct Funktion {
  const char* name;
  long double (*schnell)(long double);
  long double (*glibc)(long double);
};

// The tangent and cotangent away from the evaluator's poles (there both give 0).
long double tan_schnell(long double a) {
  bool pol = false;
  return tangens_schnell(a, 1e-6L, pol);
}
long double cot_schnell(long double a) {
  bool pol = false;
  return kotangens_schnell(a, 1e-6L, pol);
}
long double tan_glibc(long double a) { return fabsl(cosl(a)) < 1e-6L ? 0 : tanl(a); }
long double cot_glibc(long double a) { return fabsl(sinl(a)) < 1e-6L ? 0 : 1 / tanl(a); }

// Compares on every argument and reports the worst one.
void vergleichen(const Funktion& f, const std::vector<long double>& argumente, double grenze) {
  double schlimmste = 0;
  long double wo = 0;
  for (long double a : argumente) {
    const double d = ulp_abstand(f.schnell(a), f.glibc(a));
    if (d > schlimmste) {
      schlimmste = d;
      wo = a;
    }
  }
  EXPECT_LE(schlimmste, grenze) << f.name << " worst at " << static_cast<double>(wo)
                                << " (" << std::hexfloat << wo << ")";
}

// Magnitudes spread evenly over the binades from 2^lo to 2^hi, both signs or positive.
std::vector<long double> logarithmisch(std::mt19937_64& zufall, int lo, int hi, int anzahl,
                                       bool beide_vorzeichen) {
  std::uniform_real_distribution<double> hoch(lo, hi);
  std::uniform_real_distribution<long double> signifikant(1.0L, 2.0L);
  std::vector<long double> v;
  v.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    long double a = ldexpl(signifikant(zufall), static_cast<int>(std::floor(hoch(zufall))));
    if (beide_vorzeichen && (zufall() & 1)) a = -a;
    v.push_back(a);
  }
  return v;
}

std::vector<long double> gleichmaessig(std::mt19937_64& zufall, long double von, long double bis,
                                       int anzahl) {
  std::uniform_real_distribution<long double> verteilung(von, bis);
  std::vector<long double> v;
  v.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) v.push_back(verteilung(zufall));
  return v;
}

// Each value, its neighbours up to `schritte` places away, and its negative.
void mit_nachbarn(std::vector<long double>& v, long double mitte, int schritte) {
  long double oben = mitte, unten = mitte;
  v.push_back(mitte);
  v.push_back(-mitte);
  for (int i = 0; i < schritte; ++i) {
    oben = nextafterl(oben, INFINITY);
    unten = nextafterl(unten, -INFINITY);
    for (long double w : {oben, unten}) {
      v.push_back(w);
      v.push_back(-w);
    }
  }
}

void sonderwerte(std::vector<long double>& v) {
  const long double inf = std::numeric_limits<long double>::infinity();
  for (long double w : {0.0L, -0.0L, inf, -inf, std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::denorm_min(),
                        std::numeric_limits<long double>::min(),
                        std::numeric_limits<long double>::max(), 1.0L, 0x1p-64L, 0x1p-33L})
    mit_nachbarn(v, w, 3);
}

constexpr int anzahl = 1000000;

TEST(SchnelleFunktionen, SineCosineAndTangentWithinTwoUlpOfGlibc) {
  std::mt19937_64 zufall(1);
  std::vector<long double> a = gleichmaessig(zufall, -10, 10, anzahl / 2);
  const std::vector<long double> breit = logarithmisch(zufall, -70, 40, anzahl / 2, true);
  a.insert(a.end(), breit.begin(), breit.end());
  sonderwerte(a);
  // multiples of pi/2 in 80 bits and their neighbours, in radians and as degrees convert them
  for (int k = -2000; k <= 2000; ++k) {
    mit_nachbarn(a, k * (kreiszahl / 2), 4);
    mit_nachbarn(a, static_cast<long double>(k) * 90 / 180 * kreiszahl, 2);
  }
  for (long double w : {0.78L, 0.785L, kreiszahl / 4, 1e9L, 0x1p30L, 1e20L, 1e4000L})
    mit_nachbarn(a, w, 4);
  vergleichen({"sin", sinus_schnell, sinl}, a, 2);
  vergleichen({"cos", kosinus_schnell, cosl}, a, 2);
  vergleichen({"tan", tan_schnell, tan_glibc}, a, 2);
  // glibc has no cotangent: the reference 1 / tanl adds a rounding of its own, so the
  // bound grows by one unit
  vergleichen({"cot", cot_schnell, cot_glibc}, a, 3);
}

TEST(SchnelleFunktionen, ExpWithinTwoUlpOfGlibc) {
  std::mt19937_64 zufall(2);
  std::vector<long double> a = gleichmaessig(zufall, -11400, 11400, anzahl / 2);
  const std::vector<long double> klein = logarithmisch(zufall, -80, 4, anzahl / 2, true);
  a.insert(a.end(), klein.begin(), klein.end());
  sonderwerte(a);
  for (long double w : {11350.0L, 11356.0L, 11356.5L, 11357.0L, -11355.0L, -11355.5L, -11399.0L,
                        -11400.0L, -11432.0L, 0.34657359027997265471L /* ln 2 / 2 */, 0x1p-65L})
    mit_nachbarn(a, w, 4);
  vergleichen({"exp", exp_schnell, expl}, a, 2);
  // 2^a over its own range, and where 2^a turns subnormal or overflows
  std::vector<long double> b = gleichmaessig(zufall, -16500, 16500, anzahl / 2);
  b.insert(b.end(), klein.begin(), klein.end());
  sonderwerte(b);
  for (long double w : {16380.0L, 16383.0L, 16384.0L, -16380.0L, -16382.0L, -16383.5L,
                        -16446.0L, 0.5L, -0.5L})
    mit_nachbarn(b, w, 4);
  vergleichen({"exp2", exp2_schnell, exp2l}, b, 2);
}

TEST(SchnelleFunktionen, LnWithinTwoUlpOfGlibc) {
  std::mt19937_64 zufall(3);
  std::vector<long double> a = logarithmisch(zufall, -16382, 16383, anzahl / 2, false);
  // near 1, where the result is small and the relative precision matters
  const std::vector<long double> nah = logarithmisch(zufall, -66, -1, anzahl / 2, true);
  for (long double d : nah) a.push_back(1 + d);
  sonderwerte(a);
  for (long double w : {0.71L, 0.70710678118654752440L, 1.29L, 1.2928932188134524756L, 2.0L,
                        0.5L, 10.0L})
    mit_nachbarn(a, w, 4);
  vergleichen({"ln", ln_schnell, logl}, a, 2);
  vergleichen({"log2", log2_schnell, log2l}, a, 2);
}

TEST(SchnelleFunktionen, ArctanWithinTwoUlpOfGlibc) {
  std::mt19937_64 zufall(4);
  std::vector<long double> a = gleichmaessig(zufall, -4, 4, anzahl / 2);
  const std::vector<long double> breit = logarithmisch(zufall, -16382, 16383, anzahl / 2, true);
  a.insert(a.end(), breit.begin(), breit.end());
  sonderwerte(a);
  vergleichen({"arctan", arctan_schnell, atanl}, a, 2);
}

}  // namespace

namespace {

// x^n for a whole |n| <= 70 in 113-bit arithmetic, rounded to 64 bits: exact to the last
// bit but for the rarest ties. glibc's powl multiplies whole powers up to some size in 64
// bits and lies up to 3 units off (1 / x^3), so whole exponents are held against this too.
long double ganze_potenz_referenz(long double x, long double y) {
  const int n = static_cast<int>(y);
  __float128 p = 1;
  for (int i = 0; i < std::abs(n); ++i) p *= static_cast<__float128>(x);
  return static_cast<long double>(n < 0 ? 1 / p : p);
}

// The evaluator's power (whole, half-whole and broken exponents) against powl on pairs;
// reports the worst pair. With `ganz_genau` the distance to the exact value counts where
// it is the smaller one.
void potenz_vergleichen(const char* was,
                        const std::vector<std::pair<long double, long double>>& paare,
                        bool ganz_genau = false) {
  double schlimmste = 0;
  long double wo_x = 0, wo_y = 0;
  for (const auto& [x, y] : paare) {
    bool fehler = false;
    const long double wert = potenz_wert(x, y, fehler);
    double d = ulp_abstand(wert, powl(x, y));
    if (ganz_genau) d = std::min(d, ulp_abstand(wert, ganze_potenz_referenz(x, y)));
    EXPECT_FALSE(fehler) << was << " " << std::hexfloat << x << " ^ " << y;
    if (d > schlimmste) {
      schlimmste = d;
      wo_x = x;
      wo_y = y;
    }
  }
  EXPECT_LE(schlimmste, 2) << was << " worst at " << std::hexfloat << wo_x << " ^ " << wo_y;
}

TEST(SchnelleFunktionen, PowerWithinTwoUlpOfGlibc) {
  std::mt19937_64 zufall(5);
  using Paare = std::vector<std::pair<long double, long double>>;
  std::uniform_real_distribution<long double> hochzahl(-16500, 16500);
  std::uniform_real_distribution<long double> maessig(-100, 100);
  std::uniform_int_distribution<int> ganz(-70, 70);

  // Bases over the whole range, exponents that take the result anywhere in range and
  // beyond (overflow and subnormal results included).
  Paare breit;
  for (long double x : logarithmisch(zufall, -16382, 16383, anzahl / 4, false))
    breit.push_back({x, hochzahl(zufall) / log2l(x)});
  // the usual sizes
  for (long double x : logarithmisch(zufall, -64, 64, anzahl / 4, false))
    breit.push_back({x, maessig(zufall)});
  potenz_vergleichen("wide", breit);

  // Bases within 2^-1 to 2^-63 of 1 with exponents up to overflow: here a rounded
  // y log2 x would cost most.
  Paare nah_eins;
  for (long double d : logarithmisch(zufall, -63, -1, anzahl / 4, true)) {
    const long double x = 1 + d;
    nah_eins.push_back({x, hochzahl(zufall) / log2l(x)});
  }
  potenz_vergleichen("near 1", nah_eins);

  // Whole exponents of both signs, also for negative bases, and half-whole ones.
  Paare ganze;
  for (long double x : logarithmisch(zufall, -8, 8, anzahl / 8, true))
    ganze.push_back({x, static_cast<long double>(ganz(zufall))});
  potenz_vergleichen("whole", ganze, true);
  Paare halbe;
  for (long double x : logarithmisch(zufall, -8, 8, anzahl / 8, false))
    halbe.push_back({x, ganz(zufall) + 0.5L});
  // whole beyond 64, where powl itself is used
  std::uniform_int_distribution<int> gross(65, 2000);
  for (long double x : logarithmisch(zufall, -3, 3, 10000, true))
    halbe.push_back({x, static_cast<long double>(gross(zufall))});
  potenz_vergleichen("half-whole and large whole", halbe);

  // Hard points: results near overflow and in the subnormals, the classic 10^2.5 and
  // 2^10.3, exact squares and powers, neighbours of 1 with huge exponents.
  Paare hart;
  for (long double y : {2.5L, 10.3L, 0.5L, -0.5L, 1.5L, 1.0L / 3, 63.5L, -63.5L, 64.5L, 100.25L})
    for (long double x : {10.0L, 2.0L, 9.0L, 0.1L, 3.0L, 1e100L, 1e-100L, 7.0L})
      hart.push_back({x, y});
  for (long double t : {16383.0L, 16383.9L, 16384.0L, 16380.5L, -16381.5L, -16382.0L, -16400.5L,
                        -16445.5L, -16446.0L, -16500.0L})
    for (long double x : {2.0L, 10.0L, 0.3L, 1.0L + 0x1p-20L, 1e4000L}) {
      const long double y = t / log2l(x);
      for (long double w : {y, nextafterl(y, INFINITY), nextafterl(y, -INFINITY)})
        hart.push_back({x, w});
    }
  for (int k = 1; k <= 63; ++k)
    for (long double x : {1 + ldexpl(1, -k), 1 - ldexpl(1, -k - 1)})
      for (long double y : {ldexpl(1, k) * 10000.5L, -ldexpl(1, k) * 3.25L, ldexpl(1, k) + 0.5L})
        hart.push_back({x, y});
  potenz_vergleichen("hard points", hart);
}

// A base of 2 skips the logarithm's product: 2^y must stay the base-2 exponential bit
// for bit over its whole range, and powl beyond it.
TEST(SchnelleFunktionen, PowersOfTwoAreTheBase2ExponentialBitForBit) {
  std::mt19937_64 zufall(6);
  std::vector<long double> y = gleichmaessig(zufall, -16380, 16380, anzahl / 10);
  const std::vector<long double> klein = logarithmisch(zufall, -70, 6, anzahl / 10, true);
  y.insert(y.end(), klein.begin(), klein.end());
  for (long double w : {16380.0L, -16380.0L, 0.5L, -0.5L, 1.0L / 128}) mit_nachbarn(y, w, 3);
  for (long double w : y) {
    const long double p = potenz_schnell(2, w), e = exp2_schnell(w);
    ASSERT_EQ(std::memcmp(&p, &e, 10), 0) << std::hexfloat << w;
  }
  for (long double w : {16380.5L, -16400.25L, 20000.5L})
    EXPECT_EQ(potenz_schnell(2, w), powl(2, w)) << static_cast<double>(w);
}

TEST(SchnelleFunktionen, WholeAndHalfPowersAreExactWhereTheResultIs) {
  bool fehler = false;
  EXPECT_EQ(potenz_wert(3, 40, fehler), 12157665459056928801.0L);
  EXPECT_EQ(potenz_wert(-3, 39, fehler), -4052555153018976267.0L);
  EXPECT_EQ(potenz_wert(2, -60, fehler), 0x1p-60L);
  EXPECT_EQ(potenz_wert(9, 0.5, fehler), 3);
  EXPECT_EQ(potenz_wert(4, 2.5, fehler), 32);
  EXPECT_EQ(potenz_wert(4, -1.5, fehler), 0.125L);
  EXPECT_EQ(potenz_wert(1.5L, 7, fehler), 17.0859375L);
  // square roots of bases near the ends of the range, where the two-part power steps aside
  EXPECT_EQ(potenz_wert(0x1p-16100L, 0.5, fehler), 0x1p-8050L);
  EXPECT_EQ(potenz_wert(0x1p16100L, -0.5, fehler), 0x1p-8050L);
}

}  // namespace
