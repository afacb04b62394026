// The x87 instructions are accurate only on small arguments: fsin and fcos reduce with a
// pi of 66 bits, so every function here reduces its argument itself, in extended
// precision, and hands the instruction a value of magnitude below 1.
#include "common/schnelle_funktionen.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Adding 1.5 * 2^63 rounds a value below 2^62 in magnitude to a whole number (the x87
// rounds to nearest in extended precision), and leaves that number in the low bits of the
// significand, negative ones in two's complement.
constexpr long double ganz_magie = 0x1.8p63L;

// The helpers are forced inline: a long double passed to a function goes through memory,
// which costs as much as the arithmetic here.
#define SCHNELL_INLINE [[gnu::always_inline]] inline

SCHNELL_INLINE std::int64_t ganzer_teil(long double verschoben) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &verschoben, sizeof bits);
  return static_cast<std::int64_t>(bits - 0xC000000000000000ull);
}

// 2^k for -16382 <= k <= 16383, built directly.
SCHNELL_INLINE long double zweierpotenz(std::int64_t k) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t signifikant = 0x8000000000000000ull;
  const auto exponent = static_cast<std::uint16_t>(k + 16383);
  std::memcpy(bytes, &signifikant, 8);
  std::memcpy(bytes + 8, &exponent, 2);
  long double r = 0;
  std::memcpy(&r, bytes, sizeof r);
  return r;
}

constexpr long double kleinste_normale = 0x1p-16382L;

// pi/2 in three parts: the first two of 32 bits each, so that k times them is exact for
// |k| < 2^32, and the next 64 bits.
constexpr long double pi_halbe_1 = 0xc90fdaa2p-31L;
constexpr long double pi_halbe_2 = 0x85a308d3p-65L;
constexpr long double pi_halbe_3 = 0x98cc51701b839a25p-132L;
constexpr long double zwei_durch_pi = 0xa2f9836e4e44152ap-64L;
// Beyond this the three parts no longer reach the precision the result needs.
constexpr long double reduktion_grenze = 0x1p30L;

// ln 2 in two parts (the first of 48 bits: k times it is exact for |k| < 2^16), ln 2 and
// log2 e rounded to 64 bits.
constexpr long double ln2_1 = 0xb17217f7d1cfp-48L;
constexpr long double ln2_2 = 0xf35793c7673007e6p-113L;
constexpr long double ln2 = 0xb17217f7d1cf79acp-64L;
constexpr long double log2_e = 0xb8aa3b295c17f0bcp-63L;

// Below this e^a is still normal and above it finite, so 2^k can be built directly.
constexpr long double exp_grenze = 11350.0L;

SCHNELL_INLINE void fsincos(long double a, long double& s, long double& c) {
  __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(a));
}

SCHNELL_INLINE long double fptan(long double a) {
  long double eins, t;
  __asm__("fptan" : "=t"(eins), "=u"(t) : "0"(a));
  static_cast<void>(eins);
  return t;
}

SCHNELL_INLINE long double f2xm1(long double a) {
  long double r;
  __asm__("f2xm1" : "=t"(r) : "0"(a));
  return r;
}

// y * log2(x)
SCHNELL_INLINE long double fyl2x(long double x, long double y) {
  long double r;
  __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

// y * log2(1 + x), for |x| < 1 - sqrt(2)/2
SCHNELL_INLINE long double fyl2xp1(long double x, long double y) {
  long double r;
  __asm__("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

// arctan(y / x)
SCHNELL_INLINE long double fpatan(long double x, long double y) {
  long double r;
  __asm__("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

// a = k pi/2 + r with r = hoch + tief in extended-extended precision; false when the
// fast path cannot be trusted (the caller takes glibc then).
SCHNELL_INLINE bool reduzieren(long double a, long double& hoch, long double& tief, unsigned& quadrant) {
  const long double betrag = fabsl(a);
  if (!(betrag <= reduktion_grenze)) return false;  // huge, infinite or NaN
  if (betrag <= 0.78L) {
    if (betrag < kleinste_normale) return false;  // zero and subnormals
    hoch = a;
    tief = 0;
    quadrant = 0;
    return true;
  }
  const long double verschoben = a * zwei_durch_pi + ganz_magie;
  const long double k = verschoben - ganz_magie;
  quadrant = static_cast<unsigned>(ganzer_teil(verschoben)) & 3u;
  // a and k pi_halbe_1 lie within a factor of two of each other: the difference is exact.
  const long double t = a - k * pi_halbe_1;
  const long double p = k * pi_halbe_2;  // exact
  // t - p with its rounding error (two-sum)
  const long double r = t - p;
  const long double z = r - t;
  const long double fehler = (t - (r - z)) + (-p - z);
  const long double rest = fehler - k * pi_halbe_3;
  hoch = r + rest;
  tief = (r - hoch) + rest;
  // Very close to a multiple of pi/2 the cancellation eats more bits than the three parts
  // of pi/2 carry.
  return fabsl(hoch) >= 0x1p-28L;
}

}  // namespace

void sinus_kosinus_schnell(long double a, long double& sinus, long double& kosinus) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) {
    sincosl(a, &sinus, &kosinus);
    return;
  }
  long double s = 0, c = 0;
  fsincos(hoch, s, c);
  // sin(h + t) = sin h + t cos h and cos(h + t) = cos h - t sin h, as t is below one unit
  // of h.
  const long double sr = s + tief * c;
  const long double cr = c - tief * s;
  switch (quadrant) {
    case 0: sinus = sr; kosinus = cr; break;
    case 1: sinus = cr; kosinus = -sr; break;
    case 2: sinus = -sr; kosinus = -cr; break;
    default: sinus = -cr; kosinus = sr; break;
  }
}

long double sinus_schnell(long double a) {
  long double s = 0, c = 0;
  sinus_kosinus_schnell(a, s, c);
  return s;
}

long double kosinus_schnell(long double a) {
  long double s = 0, c = 0;
  sinus_kosinus_schnell(a, s, c);
  return c;
}

namespace {

// tan a (kotangens false) or cot a (true), with `pol` set when the denominator (cos a or
// sin a) lies below `schwelle` in magnitude; then the result is 0.
SCHNELL_INLINE long double tangens_oder_kotangens(long double a, bool kotangens, long double schwelle,
                                   bool& pol) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) {
    long double s = 0, c = 0;
    sincosl(a, &s, &c);
    pol = fabsl(kotangens ? s : c) < schwelle;
    if (pol) return 0;
    return kotangens ? 1 / tanl(a) : tanl(a);
  }
  const long double t = fptan(hoch);
  const long double tr = t + tief * (1 + t * t);  // tan(h + t) to first order in t
  // With |r| <= pi/4 the cosine of r is above 0.7; only the sine of r can be small.
  // Whether the denominator is the sine of r: the cosine of a is +-sin r in the odd
  // quadrants, the sine of a in the even ones.
  const bool ungerade = (quadrant & 1u) != 0;
  if (ungerade != kotangens && fabsl(hoch) < 2 * schwelle) {
    long double s = 0, c = 0;
    fsincos(hoch, s, c);
    pol = fabsl(s + tief * c) < schwelle;
  } else {
    pol = false;
  }
  if (pol) return 0;
  if (!kotangens) return ungerade ? -1 / tr : tr;
  return ungerade ? -tr : 1 / tr;
}

}  // namespace

long double tangens_schnell(long double a, long double schwelle, bool& pol) {
  return tangens_oder_kotangens(a, false, schwelle, pol);
}

long double kotangens_schnell(long double a, long double schwelle, bool& pol) {
  return tangens_oder_kotangens(a, true, schwelle, pol);
}

long double exp_schnell(long double a) {
  if (!(fabsl(a) <= exp_grenze)) return expl(a);  // near overflow or underflow, or NaN
  // a = k ln 2 + r with |r| <= ln 2 / 2; e^a = 2^k * 2^(r log2 e).
  const long double verschoben = a * log2_e + ganz_magie;
  const long double k = verschoben - ganz_magie;
  const long double r = (a - k * ln2_1) - k * ln2_2;
  const long double m = f2xm1(r * log2_e);
  return (m + 1) * zweierpotenz(ganzer_teil(verschoben));
}

long double ln_schnell(long double a) {
  // zero, negative, subnormal, infinite or NaN
  if (!(a >= kleinste_normale && a <= 0x1.fffffffffffffffep16383L)) return logl(a);
  // Near 1, a - 1 is exact and fyl2xp1 keeps the relative precision of a small result.
  const long double d = a - 1;
  if (fabsl(d) < 0.29L) return fyl2xp1(d, ln2);
  return fyl2x(a, ln2);
}

long double arctan_schnell(long double a) {
  if (fabsl(a) < kleinste_normale) return atanl(a);  // zero and subnormals
  return fpatan(1.0L, a);
}
