#pragma once
// Elementary functions in 80-bit arithmetic on the x87: its instructions fyl2x, fyl2xp1
// and fpatan, short polynomials for sine, cosine and tangent, tables with short series
// for the exponential and the natural logarithm, and for the power a logarithm and
// exponential in twice the precision.
// glibc's long double functions compute in software and cost up to several hundred ns a
// call; these cost a fraction of that and stay within 2 units of the last place of
// glibc's results. Where the fast path cannot promise that (huge or subnormal arguments,
// results near overflow, arguments very close to a multiple of pi/2) they call glibc.
// NaN and the infinities give what glibc gives.
#include <cmath>
#include <cstdint>
#include <cstring>

// The bits of a long double: the 64-bit significand with its explicit leading bit, and
// the sign bit above the 15-bit exponent.
struct bitbild {
  std::uint64_t signifikant = 0;
  std::uint16_t oben = 0;
};

inline bitbild bitbild_von(long double v) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &v, sizeof v);
  bitbild b;
  std::memcpy(&b.signifikant, bytes, 8);
  std::memcpy(&b.oben, bytes + 8, 2);
  return b;
}

inline long double aus_bitbild(bitbild b) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &b.signifikant, 8);
  std::memcpy(bytes + 8, &b.oben, 2);
  long double v = 0;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// Adding 1.5 * 2^63 rounds a value below 2^62 in magnitude to a whole number, as the x87
// rounds to nearest in extended precision, and leaves that number in the low bits of the
// significand, negative ones in two's complement.
inline constexpr long double ganz_magie = 0x1.8p63L;

// Whether v is a whole number (the infinities count as whole, NaN not), as truncl(v) == v
// but without truncl, which switches the x87 rounding mode twice. From 2^63 on every long
// double is whole.
inline bool ist_ganz(long double v) {
  const long double betrag = fabsl(v);
  if (betrag < 0x1p62L) return (v + ganz_magie) - ganz_magie == v;
  if (betrag >= 0x1p63L) return true;
  return truncl(v) == v;  // the binade between, and NaN
}

// A whole v with |v| < 2^62 as an integer, without the x87's conversion (which switches
// the rounding mode).
inline std::int64_t ganzzahl_schnell(long double v) {
  const long double verschoben = v + ganz_magie;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &verschoben, sizeof bits);
  return static_cast<std::int64_t>(bits - 0xC000000000000000ull);
}

// sin and cos of an angle in radians, computed together.
void sinus_kosinus_schnell(long double a, long double& sinus, long double& kosinus);
long double sinus_schnell(long double a);
long double kosinus_schnell(long double a);
// tan a; `pol` is set when |cos a| < schwelle (below 0.5), and the result is then 0.
long double tangens_schnell(long double a, long double schwelle, bool& pol);
// cot a; `pol` is set when |sin a| < schwelle (below 0.5), and the result is then 0.
long double kotangens_schnell(long double a, long double schwelle, bool& pol);
// e^a.
long double exp_schnell(long double a);
// 2^a.
long double exp2_schnell(long double a);
// log2 a; a <= 0 gives what log2l gives (-inf or NaN).
long double log2_schnell(long double a);
// ln a; a <= 0 gives what logl gives (-inf or NaN).
long double ln_schnell(long double a);
// arctan a in radians.
long double arctan_schnell(long double a);
// x^y for a normal finite x > 0, as 2^(y log2 x) with log2 x and the product carried in
// twice the precision (a rounded y log2 x would cost some |y log2 x| / 2 units). powl for
// other x and where the result nears overflow or turns subnormal.
long double potenz_schnell(long double x, long double y);
// log2 x in two parts for potenz_mit_log2 (NaN where potenz_schnell takes powl).
void log2_genau(long double x, long double& hoch, long double& tief);
// potenz_schnell with log2 x = hoch + tief from log2_genau at hand (a constant base).
long double potenz_mit_log2(long double x, long double y, long double hoch, long double tief);
// b^n for b >= 0 and whole 0 <= n <= 64, or 1 / b^n with `kehrwert`, rounded about once:
// whole results that fit are exact.
long double ganze_potenz_genau(long double b, unsigned n, bool kehrwert);
// sqrt(x) x^n for x > 0 and whole 0 <= n < 64, or its reciprocal, rounded about once:
// exact where the result is (9^0.5 is 3).
long double halbe_potenz_genau(long double x, unsigned n, bool kehrwert);
