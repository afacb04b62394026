// Every function reduces its argument itself, in extended precision, to a small range
// where an x87 instruction (fyl2x, fyl2xp1, fpatan) or a short polynomial is
// accurate: fsin and fcos would reduce with a pi of only 66 bits.
#include "common/schnelle_funktionen.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The helpers are forced inline: a long double passed to a function goes through memory,
// which costs as much as the arithmetic here.
#define SCHNELL_INLINE [[gnu::always_inline]] inline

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

// Below these e^a and 2^a are still normal and above them finite, so 2^k can be built
// directly.
constexpr long double exp_grenze = 11350.0L;
constexpr long double exp2_grenze = 16380.0L;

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
SCHNELL_INLINE bool reduzieren(long double a, long double& hoch, long double& tief,
                               unsigned& quadrant) {
  const long double betrag = fabsl(a);
  if (!(betrag <= reduktion_grenze)) return false;  // huge, infinite or NaN
  if (betrag <= 0.78L) {
    if (betrag < kleinste_normale) return false;  // zero and subnormals
    hoch = a;
    tief = 0;
    quadrant = 0;
    return true;
  }
  const long double k = (a * zwei_durch_pi + ganz_magie) - ganz_magie;
  quadrant = static_cast<unsigned>(ganzzahl_schnell(k)) & 3u;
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

namespace {

// Taylor coefficients of sin r / r - 1 and cos r - 1 in powers of z = r^2, from 1/3! and
// 1/2! on. On |r| <= pi/4 the first term left out lies below 2^-70 of the result.
constexpr long double sin_koeff[] = {
    -0xaaaaaaaaaaaaaaabp-66L, 0x8888888888888889p-70L,  -0xd00d00d00d00d00dp-76L,
    0xb8ef1d2ab6399c7dp-82L,  -0xd7322b3faa271c7fp-89L, 0xb092309d43684be5p-96L,
    -0xd73f9f399dc0f88fp-104L, 0xca963b81856a5359p-112L, -0x97a4da340a0ab926p-120L};
constexpr long double cos_koeff[] = {
    -0x8000000000000000p-64L, 0xaaaaaaaaaaaaaaabp-68L,   -0xb60b60b60b60b60bp-73L,
    0xd00d00d00d00d00dp-79L,  -0x93f27dbbc4fae397p-85L,  0x8f76c77fc6c4bdaap-92L,
    -0xc9cba54603e4e906p-100L, 0xd73f9f399dc0f88fp-108L, -0xb413c31dcbecbbdep-116L};

// The nine coefficients in pairs (Estrin's scheme): shorter dependency chains than Horner's
// rule, which matters as each x87 multiplication waits for the one before.
SCHNELL_INLINE long double reihe(const long double* c, long double z) {
  const long double z2 = z * z, z4 = z2 * z2;
  const long double a = c[0] + c[1] * z, b = c[2] + c[3] * z, d = c[4] + c[5] * z,
                    e = c[6] + c[7] * z;
  return (a + b * z2) + (d + e * z2) * z4 + c[8] * (z4 * z4);
}

// sin(h + t) and cos(h + t) for |h| <= pi/4 and t below one unit of h, as 1 or h plus a
// small part. The small parts sum everything but the leading term, so the results are
// rounded once. t multiplies the derivative, for which a rough cosine or the argument
// itself suffices.
SCHNELL_INLINE long double sinus_klein(long double h, long double t, long double z) {
  return h * z * reihe(sin_koeff, z) + t * (1 - 0.5L * z);
}

SCHNELL_INLINE long double kosinus_klein(long double h, long double t, long double z) {
  return z * reihe(cos_koeff, z) - t * h;
}

SCHNELL_INLINE long double sinus_kern(long double h, long double t) {
  return h + sinus_klein(h, t, h * h);
}

SCHNELL_INLINE long double kosinus_kern(long double h, long double t) {
  return 1 + kosinus_klein(h, t, h * h);
}

// tan(h + t), and in `sinus` sin(h + t). The quotient of the two kernels is corrected by
// its remainder S - q C, computed from the unrounded kernels: h - q is exact (tan h and h
// lie within a factor of 2), the rest is small. That leaves one rounding instead of three.
SCHNELL_INLINE long double tangens_kern(long double h, long double t, long double& sinus) {
  const long double z = h * h;
  const long double sk = sinus_klein(h, t, z), ck = kosinus_klein(h, t, z);
  sinus = h + sk;
  const long double c = 1 + ck;
  const long double q = sinus / c;
  const long double rest = (h - q) + (sk - q * ck);
  // rest / c with 1 / c = 1 - ck + ck^2 - ...: the correction is itself below one unit,
  // so its few percent of error vanish in the rounding.
  return q + rest * (1 - ck + ck * ck);
}

}  // namespace

// The kernels are polynomials in 80-bit arithmetic rather than fsin and fcos: on the
// reduced argument they are as accurate and some three times as fast.
void sinus_kosinus_schnell(long double a, long double& sinus, long double& kosinus) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) {
    sincosl(a, &sinus, &kosinus);
    return;
  }
  const long double sr = sinus_kern(hoch, tief);
  const long double cr = kosinus_kern(hoch, tief);
  switch (quadrant) {
    case 0: sinus = sr; kosinus = cr; break;
    case 1: sinus = cr; kosinus = -sr; break;
    case 2: sinus = -sr; kosinus = -cr; break;
    default: sinus = -cr; kosinus = sr; break;
  }
}

long double sinus_schnell(long double a) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) return sinl(a);
  const long double v = (quadrant & 1u) ? kosinus_kern(hoch, tief) : sinus_kern(hoch, tief);
  return (quadrant & 2u) ? -v : v;
}

long double kosinus_schnell(long double a) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) return cosl(a);
  const long double v = (quadrant & 1u) ? sinus_kern(hoch, tief) : kosinus_kern(hoch, tief);
  return ((quadrant + 1) & 2u) ? -v : v;
}

namespace {

// tan a (kotangens false) or cot a (true), with `pol` set when the denominator (cos a or
// sin a) lies below `schwelle` in magnitude; then the result is 0.
SCHNELL_INLINE long double tangens_oder_kotangens(long double a, bool kotangens,
                                                  long double schwelle, bool& pol) {
  long double hoch = 0, tief = 0;
  unsigned quadrant = 0;
  if (!reduzieren(a, hoch, tief, quadrant)) {
    long double s = 0, c = 0;
    sincosl(a, &s, &c);
    pol = fabsl(kotangens ? s : c) < schwelle;
    if (pol) return 0;
    return kotangens ? 1 / tanl(a) : tanl(a);
  }
  long double sr = 0;
  const long double tr = tangens_kern(hoch, tief, sr);
  // With |r| <= pi/4 the cosine of r is above 0.7; only the sine of r can be small. It is
  // the denominator of the tangent in the odd quadrants and of the cotangent in the even.
  const bool ungerade = (quadrant & 1u) != 0;
  pol = ungerade != kotangens && fabsl(sr) < schwelle;
  if (pol) return 0;
  // tan a = tan r in the even quadrants, -cot r in the odd ones; cot a = 1 / tan a.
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

namespace {

// 1/n! for n = 2 to 16: e^r = 1 + r + r^2 (1/2! + r/3! + ...). On |r| <= 0.35 the first
// term left out lies below 2^-70 of the result.
constexpr long double exp_koeff[] = {
    0x8000000000000000p-64L,  0xaaaaaaaaaaaaaaabp-66L,  0xaaaaaaaaaaaaaaabp-68L,
    0x8888888888888889p-70L,  0xb60b60b60b60b60bp-73L,  0xd00d00d00d00d00dp-76L,
    0xd00d00d00d00d00dp-79L,  0xb8ef1d2ab6399c7dp-82L,  0x93f27dbbc4fae397p-85L,
    0xd7322b3faa271c7fp-89L,  0x8f76c77fc6c4bdaap-92L,  0xb092309d43684be5p-96L,
    0xc9cba54603e4e906p-100L, 0xd73f9f399dc0f88fp-104L, 0xd73f9f399dc0f88fp-108L};

// e^r for |r| <= 0.35, by Estrin's scheme, rounded once at the end. A polynomial rather
// than f2xm1: as accurate and faster.
SCHNELL_INLINE long double exp_kern(long double r) {
  const long double* c = exp_koeff;
  const long double r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
  const long double p01 = (c[0] + c[1] * r) + (c[2] + c[3] * r) * r2;
  const long double p23 = (c[4] + c[5] * r) + (c[6] + c[7] * r) * r2;
  const long double p45 = (c[8] + c[9] * r) + (c[10] + c[11] * r) * r2;
  const long double p67 = (c[12] + c[13] * r) + c[14] * r2;
  const long double p = (p01 + p23 * r4) + (p45 + p67 * r4) * r8;
  return 1 + (r + r2 * p);
}

}  // namespace

long double exp_schnell(long double a) {
  if (!(fabsl(a) <= exp_grenze)) return expl(a);  // near overflow or underflow, or NaN
  // a = k ln 2 + r with |r| <= ln 2 / 2; e^a = 2^k e^r.
  const long double k = (a * log2_e + ganz_magie) - ganz_magie;
  const long double r = (a - k * ln2_1) - k * ln2_2;
  return exp_kern(r) * zweierpotenz(ganzzahl_schnell(k));
}

long double exp2_schnell(long double a) {
  // near overflow or underflow, or NaN
  if (!(fabsl(a) <= exp2_grenze)) return exp2l(a);
  // a = k + f with |f| <= 1/2, exact; 2^a = 2^k e^(f ln 2).
  const long double k = (a + ganz_magie) - ganz_magie;
  return exp_kern((a - k) * ln2) * zweierpotenz(ganzzahl_schnell(k));
}

long double log2_schnell(long double a) {
  // zero, negative, subnormal, infinite or NaN
  if (!(a >= kleinste_normale && a <= 0x1.fffffffffffffffep16383L)) return log2l(a);
  const long double d = a - 1;
  if (fabsl(d) < 0.29L) return fyl2xp1(d, 1.0L);
  return fyl2x(a, 1.0L);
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
