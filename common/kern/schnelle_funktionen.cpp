// Every function reduces its argument itself, in extended precision, to a small range
// where an x87 instruction (fyl2x, fyl2xp1, fpatan) or a short polynomial is
// accurate: fsin and fcos would reduce with a pi of only 66 bits.
#include "common/kern/schnelle_funktionen.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The helpers are forced inline: a long double passed to a function goes through memory,
// which costs as much as the arithmetic here.
#define SCHNELL_INLINE [[gnu::always_inline]] inline

// 2^k for -16382 <= k <= 16383, built directly.
SCHNELL_INLINE long double zweierpotenz(std::int64_t k) {
  return aus_bitbild({0x8000000000000000ull, static_cast<std::uint16_t>(k + 16383)});
}

constexpr long double kleinste_normale = 0x1p-16382L;

// Constants that fit a double are doubles: the x87 takes them straight from memory into an
// operation (a long double needs a load of four steps of its own).

// pi/2 in three parts: the first two of 32 bits each, so that k times them is exact for
// |k| < 2^32, and the next 64 bits. 2/pi only picks the multiple k: a double suffices.
constexpr double pi_halbe_1 = 0xc90fdaa2p-31;
constexpr double pi_halbe_2 = 0x85a308d3p-65;
constexpr long double pi_halbe_3 = 0x98cc51701b839a25p-132L;
constexpr double zwei_durch_pi = 0x1.45f306dc9c883p-1;
// Beyond this the three parts no longer reach the precision the result needs.
constexpr long double reduktion_grenze = 0x1p30L;

// ln 2 / 64 in two parts (the first of 40 bits: k times it is exact for |k| < 2^24, which
// covers the exponential's range; the second to 53 bits, some 2^-93 of ln 2 / 64), 64 / ln 2
// (it only picks k) and ln 2 rounded to 64 bits.
constexpr double ln2_64_1 = 0xb17217f7d1p-46;
constexpr double ln2_64_2 = static_cast<double>(0xcf79abc9e3b39804p-110L);
constexpr double vierundsechzig_durch_ln2 = 0x1.71547652b82fep+6;
constexpr long double ln2 = 0xb17217f7d1cf79acp-64L;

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
  if (betrag <= 0.78) {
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
  // hoch = (t - p) - k pi_halbe_3, the kernels' start, two steps after t; the small part
  // gathers the rounding errors of both steps (a two-sum for the first, and |t - p| lies
  // far above k pi_halbe_3 for the second) while the kernels already run.
  const long double q = k * pi_halbe_3;
  const long double r = t - p;
  hoch = r - q;
  const long double z = r - t;
  const long double fehler = (t - (r - z)) + (-p - z);
  tief = fehler + ((r - hoch) - q);
  // Very close to a multiple of pi/2 the cancellation eats more bits than the three parts
  // of pi/2 carry.
  return fabsl(hoch) >= 0x1p-28L;
}

}  // namespace

namespace {

// Coefficients whose terms stay below 2^-17 of the result are doubles: their 53 bits keep
// the error below 2^-70 of the result, and the x87 takes a double straight from memory
// into a multiplication, where a long double needs a load of four steps of its own.

// Taylor coefficients of sin r / r - 1 and cos r - 1 in powers of z = r^2, from 1/3! and
// 1/2! on: the first three in long double, the other six (terms below 4e-7 and 4e-6 of
// the result) in double. On |r| <= pi/4 the first term left out lies below 2^-70 of the
// result.
struct reihen_koeff {
  long double lang[3];
  double kurz[6];
};
constexpr reihen_koeff sin_koeff = {
    {-0xaaaaaaaaaaaaaaabp-66L, 0x8888888888888889p-70L, -0xd00d00d00d00d00dp-76L},
    {static_cast<double>(0xb8ef1d2ab6399c7dp-82L), static_cast<double>(-0xd7322b3faa271c7fp-89L),
     static_cast<double>(0xb092309d43684be5p-96L), static_cast<double>(-0xd73f9f399dc0f88fp-104L),
     static_cast<double>(0xca963b81856a5359p-112L),
     static_cast<double>(-0x97a4da340a0ab926p-120L)}};
constexpr reihen_koeff cos_koeff = {
    {-0x8000000000000000p-64L, 0xaaaaaaaaaaaaaaabp-68L, -0xb60b60b60b60b60bp-73L},
    {static_cast<double>(0xd00d00d00d00d00dp-79L), static_cast<double>(-0x93f27dbbc4fae397p-85L),
     static_cast<double>(0x8f76c77fc6c4bdaap-92L), static_cast<double>(-0xc9cba54603e4e906p-100L),
     static_cast<double>(0xd73f9f399dc0f88fp-108L),
     static_cast<double>(-0xb413c31dcbecbbdep-116L)}};

// The nine coefficients in pairs (Estrin's scheme): shorter dependency chains than Horner's
// rule, which matters as each x87 multiplication waits for the one before.
SCHNELL_INLINE long double reihe(const reihen_koeff& c, long double z) {
  const long double z2 = z * z, z4 = z2 * z2;
  const long double a = c.lang[0] + c.lang[1] * z, b = c.lang[2] + c.kurz[0] * z,
                    d = c.kurz[1] + c.kurz[2] * z, e = c.kurz[3] + c.kurz[4] * z;
  return (a + b * z2) + (d + e * z2) * z4 + c.kurz[5] * (z4 * z4);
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

// 1/n! for n = 2 to 7: e^r - 1 = r + r^2 (1/2! + r/3! + ... + r^5/7!). On |r| <= ln 2 / 128
// (and a little beyond) the first term left out lies below 2^-75 of the result; the terms
// lie below 2^-17 of it (below 2^-16 for r^2 / 2, whose coefficient is exact), so doubles
// suffice.
constexpr double exp_koeff[] = {0.5,
                                static_cast<double>(0xaaaaaaaaaaaaaaabp-66L),
                                static_cast<double>(0xaaaaaaaaaaaaaaabp-68L),
                                static_cast<double>(0x8888888888888889p-70L),
                                static_cast<double>(0xb60b60b60b60b60bp-73L),
                                static_cast<double>(0xd00d00d00d00d00dp-76L)};

// 2^(j/64) for j = 0 to 63, in two parts.
constexpr long double exp2_tabelle[64][2] = {
    {0x8000000000000000p-63L, 0.0L},
    {0x8164d1f3bc030773p-63L, 0xf7caca4f7a29bde9p-128L},
    {0x82cd8698ac2ba1d7p-63L, 0xf8a91d6d19482ffdp-129L},
    {0x843a28c3acde4046p-63L, 0xd7c976509fe8ac10p-130L},
    {0x85aac367cc487b15p-63L, -0xe8da91cf7aacf938p-129L},
    {0x871f61969e8d1010p-63L, 0xe85c9f15ed4aa559p-129L},
    {0x88980e8092da8527p-63L, 0xbbf1aed9318ceac6p-128L},
    {0x8a14d575496efd9ap-63L, 0x80ca1d92c3680c22p-131L},
    {0x8b95c1e3ea8bd6e7p-63L, -0x8373af14eb586dfdp-132L},
    {0x8d1adf5b7e5ba9e6p-63L, -0x967096d2e37ca594p-128L},
    {0x8ea4398b45cd53c0p-63L, 0xb70051321e0f5317p-129L},
    {0x9031dc431466b1dcp-63L, 0xeeb02950929d0fc5p-128L},
    {0x91c3d373ab11c336p-63L, 0xfd6d8e0ae5ac9d82p-131L},
    {0x935a2b2f13e6e92cp-63L, -0xb319afc589b6c463p-129L},
    {0x94f4efa8fef70961p-63L, 0xba2beb4495477951p-129L},
    {0x96942d3720185a00p-63L, 0x91d536d07538458ap-128L},
    {0x9837f0518db8a96fp-63L, 0x8d5a46305c85ededp-128L},
    {0x99e0459320b7fa65p-63L, -0xde7bc9a65a501a8cp-130L},
    {0x9b8d39b9d54e5539p-63L, -0xbaafd0bab86781c2p-128L},
    {0x9d3ed9a72cffb751p-63L, -0x86dacc3ebc5993d4p-129L},
    {0x9ef5326091a111aep-63L, -0xbeddc1ec288c045dp-128L},
    {0xa0b0510fb9714fc2p-63L, 0xc96e3cf6d87ecd4cp-130L},
    {0xa27043030c496819p-63L, -0xc90bf620fe6042b1p-128L},
    {0xa43515ae09e6809ep-63L, 0xd1db4831781e1eecp-131L},
    {0xa5fed6a9b15138eap-63L, 0xe5ebfb10b88380d9p-130L},
    {0xa7cd93b4e965356ap-63L, -0xc2749655f8c11aa2p-128L},
    {0xa9a15ab4ea7c0ef8p-63L, 0xa83c49d86a63f4e6p-128L},
    {0xab7a39b5a93ed337p-63L, 0xcb004764eb3c00f3p-128L},
    {0xad583eea42a14ac6p-63L, 0x93015191eb345d89p-128L},
    {0xaf3b78ad690a4375p-63L, -0x8367bf8cd132bf35p-129L},
    {0xb123f581d2ac2590p-63L, -0xf05f902d25bd44e3p-128L},
    {0xb311c412a9112489p-63L, 0xfb3c5371e6294670p-129L},
    {0xb504f333f9de6484p-63L, 0xb2fb1366ea957d3ep-128L},
    {0xb6fd91e328d17791p-63L, 0xe2cbe1bbaa834b3fp-132L},
    {0xb8fbaf4762fb9ee9p-63L, 0xdc3cbbc2b35b2d0dp-130L},
    {0xbaff5ab2133e45fbp-63L, 0xe9aa33a48b270718p-128L},
    {0xbd08a39f580c36bfp-63L, -0xaefdc09325e0a10cp-128L},
    {0xbf1799b67a731083p-63L, -0xbf517aa1a07a3d7bp-130L},
    {0xc12c4cca66709456p-63L, 0xf88afab34a010f6bp-128L},
    {0xc346ccda24976407p-63L, 0x83b21584a2e0e90ap-129L},
    {0xc5672a115506daddp-63L, 0xf8ab432593767cdep-129L},
    {0xc78d74c8abb9b15dp-63L, -0xfb17471a24ff6207p-129L},
    {0xc9b9bd866e2f27a3p-63L, -0xfe3c0dabf5dd2d04p-128L},
    {0xcbec14fef2727c5dp-63L, -0xb6f8370ba1409231p-131L},
    {0xce248c151f8480e4p-63L, -0xee53e3835069c895p-130L},
    {0xd06333daef2b2595p-63L, -0xa4ae8e6a996cabf8p-129L},
    {0xd2a81d91f12ae45ap-63L, 0x912472be1ef20143p-130L},
    {0xd4f35aabcfedfa1fp-63L, 0xb243bdff4c4c58b5p-128L},
    {0xd744fccad69d6af4p-63L, 0xe69a2ee640b4ff78p-129L},
    {0xd99d15c278afd7b6p-63L, -0xbc6109ae0f6a2a20p-134L},
    {0xdbfbb797daf23755p-63L, 0xf610356a78a6a991p-129L},
    {0xde60f4825e0e9124p-63L, -0x8be174985ee65e9cp-129L},
    {0xe0ccdeec2a94e111p-63L, 0xcb12a091ba667944p-132L},
    {0xe33f8972be8a5a51p-63L, 0x9bfe90795980eecfp-131L},
    {0xe5b906e77c8348a8p-63L, 0xf2f47a5276dd8765p-130L},
    {0xe8396a503c4bdc68p-63L, 0xf22f21a158e18fbcp-128L},
    {0xeac0c6e7dd24392fp-63L, -0xbf4a29323e46ac15p-129L},
    {0xed4f301ed9942b84p-63L, 0xc01a5b6d4c97f624p-128L},
    {0xefe4b99bdcdaf5cbp-63L, 0x8cac39ed291b7226p-128L},
    {0xf281773c59ffb13ap-63L, -0xbb3fab19b85c2da7p-130L},
    {0xf5257d152486cc2cp-63L, 0xf73a18f5db301f87p-128L},
    {0xf7d0df730ad13bb9p-63L, -0xb795b494f8248a8bp-134L},
    {0xfa83b2db722a033ap-63L, 0xf84b762862baff99p-128L},
    {0xfd3e0c0cf486c175p-63L, -0xf5818b4d9c3e23fap-128L},
};

// 2^(n/64) e^r for |r| <= about ln 2 / 128, where 2^(n/64) is normal and finite: with
// n = 64k + j, 2^k 2^(j/64) e^r. The table value's small part and its product with
// e^r - 1 lie far below one unit of the result, so it is rounded about once. A table and
// a short polynomial rather than f2xm1 or a long series: as accurate and faster.
SCHNELL_INLINE long double exp_tabelle(std::int64_t n, long double r) {
  const double* c = exp_koeff;
  const long double r2 = r * r;
  const long double p = (c[0] + c[1] * r) + r2 * ((c[2] + c[3] * r) + r2 * (c[4] + c[5] * r));
  const long double* t = exp2_tabelle[n & 63];
  return (t[0] + (t[0] * (r + r2 * p) + t[1])) * zweierpotenz(n >> 6);
}

}  // namespace

long double exp_schnell(long double a) {
  if (!(fabsl(a) <= exp_grenze)) return expl(a);  // near overflow or underflow, or NaN
  // a = k ln 2 / 64 + r with |r| <= ln 2 / 128; e^a = 2^(k/64) e^r. k * ln2_64_1 is
  // exact, and so is its difference to a (the two lie within a factor of two).
  const long double k = (a * vierundsechzig_durch_ln2 + ganz_magie) - ganz_magie;
  const long double r = (a - k * ln2_64_1) - k * ln2_64_2;
  return exp_tabelle(ganzzahl_schnell(k), r);
}

long double exp2_schnell(long double a) {
  // near overflow or underflow, or NaN
  if (!(fabsl(a) <= exp2_grenze)) return exp2l(a);
  // a = k / 64 + f with |f| <= 1/128, exact; 2^a = 2^(k/64) e^(f ln 2).
  const long double k = (a * 64 + ganz_magie) - ganz_magie;
  return exp_tabelle(ganzzahl_schnell(k), (a - k * 0x1p-6L) * ln2);
}

long double log2_schnell(long double a) {
  // zero, negative, subnormal, infinite or NaN
  if (!(a >= kleinste_normale && a <= 0x1.fffffffffffffffep16383L)) return log2l(a);
  const long double d = a - 1;
  if (fabsl(d) < 0.29L) return fyl2xp1(d, 1.0L);
  return fyl2x(a, 1.0L);
}

long double arctan_schnell(long double a) {
  if (fabsl(a) < kleinste_normale) return atanl(a);  // zero and subnormals
  return fpatan(1.0L, a);
}

namespace {

// Arithmetic in twice the precision: a value as hoch + tief with |tief| at most half a
// unit of hoch. The x87 rounds every operation to 64 bits, so the classic error-free
// transformations hold (no fused multiply-add in between).
struct doppelt {
  long double hoch;
  long double tief;
};

// a + b exactly.
SCHNELL_INLINE doppelt summe_exakt(long double a, long double b) {
  const long double s = a + b;
  const long double z = s - a;
  return {s, (a - (s - z)) + (b - z)};
}

// a + b exactly for |a| >= |b| (or a = 0).
SCHNELL_INLINE constexpr doppelt summe_exakt_geordnet(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

// a as two halves of 32 bits each (Veltkamp); |a| below 2^16350.
SCHNELL_INLINE constexpr void halbieren(long double a, long double& h, long double& t) {
  const long double c = a * 0x1.00000001p32L;
  h = c - (c - a);
  t = a - h;
}

// a * b exactly (Dekker), as long as nothing overflows or turns subnormal.
SCHNELL_INLINE constexpr doppelt produkt_exakt(long double a, long double b) {
  long double ah = 0, at = 0, bh = 0, bt = 0;
  halbieren(a, ah, at);
  halbieren(b, bh, bt);
  const long double p = a * b;
  return {p, ((ah * bh - p) + ah * bt + at * bh) + at * bt};
}

// (a.hoch + a.tief) * b, with a.tief * b as the only rounded part.
SCHNELL_INLINE doppelt produkt(doppelt a, long double b) {
  const doppelt p = produkt_exakt(a.hoch, b);
  return summe_exakt_geordnet(p.hoch, p.tief + a.tief * b);
}

// (a.hoch + a.tief)^2.
SCHNELL_INLINE doppelt quadrat(doppelt a) {
  const doppelt p = produkt_exakt(a.hoch, a.hoch);
  return summe_exakt_geordnet(p.hoch, p.tief + 2 * a.hoch * a.tief);
}

// 1 / (a.hoch + a.tief), rounded once: the residual 1 - q a is exact up to a.tief's share.
SCHNELL_INLINE long double kehrwert(doppelt a) {
  const long double q = 1 / a.hoch;
  const doppelt p = produkt_exakt(q, a.hoch);
  const long double rest = ((1 - p.hoch) - p.tief) - q * a.tief;
  return q + q * rest;
}

// log2(1 + j/128) for j = 0 to 128, in two parts.
constexpr long double log2_tabelle[129][2] = {
    {0.0L, 0.0L},
    {0xb7f285b778428bfcp-70L, 0xe37b001794f4441dp-135L},
    {0xb73cb42e16914c53p-69L, 0xe27e211810af9461p-134L},
    {0x88e68ea899a0976cp-68L, 0xa2827d49a3a979b5p-136L},
    {0xb5d69bac77ec398ap-68L, -0x9f90f69483ef6df4p-133L},
    {0xe26fd5c8555af7a8p-68L, -0xe0f2c3388efaf50bp-134L},
    {0x8759c4fd14fcd59ep-67L, 0xf74bab999217066cp-132L},
    {0x9d517ee93f8e16c0p-67L, 0x9a2243694c4ed4dbp-133L},
    {0xb31fb7d64898b3e6p-67L, 0xc53826144575ac3dp-132L},
    {0xc8c50b72319ad574p-67L, -0xdcdb6b24c5c5cdf7p-132L},
    {0xde4212056d5dd31ep-67L, -0xd3a591ae6854786ap-132L},
    {0xf397608bfd2d90e6p-67L, -0x928988f5837ec56bp-134L},
    {0x8462c466d3cf1cb1p-66L, 0xf78dfa14aa5157aap-132L},
    {0x8ee68cbaa95bdaf5p-66L, 0x8a860f072c2aeb51p-132L},
    {0x99574f13c570d0fbp-66L, -0xe0d3f8a58b459b27p-131L},
    {0xa3b54fcc1fba698ap-66L, -0xe2d7d378127d822ap-132L},
    {0xae00d1cfdeb43cfdp-66L, 0xb120a068badd124fp-139L},
    {0xb83a16a77813f94ep-66L, 0xe7d6bbf3db5149aep-138L},
    {0xc2615e81781d97efp-66L, -0xddb71189c56a8f08p-131L},
    {0xcc76e83bf386f818p-66L, -0xa62e6add1a901a07p-132L},
    {0xd67af16da7649f7fp-66L, 0x8f65e00c1b1a5a90p-134L},
    {0xe06db66eca6f7207p-66L, 0x9b662673fbd0d7b0p-133L},
    {0xea4f726192cb7e48p-66L, -0xb4a9afdc5fabbe40p-131L},
    {0xf4205f3a7352663ep-66L, 0x9f3d51defc383f28p-131L},
    {0xfde0b5c81340511dp-66L, 0x8d998a784ef35f25p-131L},
    {0x83c856dd81804b78p-65L, 0xc69a675516eb6661p-132L},
    {0x88983ed6985bae58p-65L, 0x9705a795a4e9fc1ap-130L},
    {0x8d602d948f838294p-65L, 0xc7386df8ca1a061ep-130L},
    {0x92203d587039cc12p-65L, 0xb72974898077f77ap-131L},
    {0x96d887e26cd57b79p-65L, -0xc85c27390c32388ep-130L},
    {0x9b892675266f66cdp-65L, -0xecc9369f811b9e47p-130L},
    {0xa03231d8d8224baep-65L, -0xd0cbbdadccada10cp-130L},
    {0xa4d3c25e68dc57f2p-65L, 0x92bf6ff4dafdb4cep-130L},
    {0xa96defe264b59beep-65L, 0xf60e61fc9b52cbbep-130L},
    {0xae00d1cfdeb43cfdp-65L, 0xb120a068badd124fp-138L},
    {0xb28c7f233bdd3729p-65L, 0x9e3b7227a621d2d1p-132L},
    {0xb7110e6ce866f2bcp-65L, 0xd520b44f703c4432p-130L},
    {0xbb8e95d3f7d9df23p-65L, 0xfecd51224a7fc70fp-130L},
    {0xc0052b18b0e2a195p-65L, 0xeb609f4df7ac88d8p-130L},
    {0xc474e39705912d26p-65L, -0x99b5b37256454ef0p-130L},
    {0xc8ddd448f8b845a6p-65L, -0xd4afa947963aa79fp-130L},
    {0xcd4011c8f11979a6p-65L, -0x925e378d67caee1ep-131L},
    {0xd19bb053fb0284ecp-65L, -0xefca1a184e93808dp-132L},
    {0xd5f0c3cbf8fa470dp-65L, 0x8e4aab18b7ae3c37p-131L},
    {0xda3f5fb9c4150521p-65L, -0xb91070275d871524p-130L},
    {0xde87974f3c81855ap-65L, 0x859c64022d8514d2p-131L},
    {0xe2c97d694adab3f4p-65L, -0x8d5a8886679d61fbp-133L},
    {0xe7052491d2c3e64bp-65L, -0xbd744617e9b7d520p-132L},
    {0xeb3a9f01975077f2p-65L, -0xa0f337d555652818p-133L},
    {0xef69fea211b26276p-65L, -0x9cd3dd41df9689b3p-131L},
    {0xf393550f3aa69063p-65L, -0xe61ed0b8eeccca86p-130L},
    {0xf7b6b399471103e9p-65L, -0xff2be37df6df00c6p-133L},
    {0xfbd42b4658367671p-65L, -0xd9cfff75e149b953p-131L},
    {0xffebccd41ffcd5cep-65L, 0xc7f342f8b8622c5fp-130L},
    {0x81fed45cbccbf99dp-64L, -0xbcb9bfa9852e0d35p-129L},
    {0x8404e793fb81ea93p-64L, -0x987c5d4f82b87a3dp-130L},
    {0x86082806b1d532c4p-64L, 0x95d4a6d897785542p-131L},
    {0x88089d8a9e4753d9p-64L, -0xc8946414c6a14b13p-131L},
    {0x8a064fd50f2a1cf1p-64L, -0xa5ad5ce9fb5a7bb6p-129L},
    {0x8c01467b94bb5276p-64L, -0xe2d05d75994f39f4p-130L},
    {0x8df988f4ae806f1ep-64L, -0xaec562332791fe38p-129L},
    {0x8fef1e9874093212p-64L, 0xaea39c22788b1baap-132L},
    {0x91e20ea1393e4040p-64L, 0xecc61a98813bb230p-129L},
    {0x93d2602c2e5fc02cp-64L, -0xf623e38a2c18a2b8p-130L},
    {0x95c01a39fbd687a0p-64L, -0xbfe9dbebf2e8a45ep-129L},
    {0x97ab43af59f930a1p-64L, 0xf19a2d32623174c8p-130L},
    {0x9993e355a4e53643p-64L, 0xb9205fa422021274p-129L},
    {0x9b79ffdb6c8b1202p-64L, 0xee542a399b39b08bp-130L},
    {0x9d5d9fd5010b3666p-64L, 0xab240e904f96a11dp-129L},
    {0x9f3ec9bcfb80b357p-64L, 0xa9eb6954b1b4d6c1p-131L},
    {0xa11d83f4c3554b38p-64L, 0xec3a295589b0c986p-130L},
    {0xa2f9d4c51039c527p-64L, -0x8001fd98d1557c71p-129L},
    {0xa4d3c25e68dc57f2p-64L, 0x92bf6ff4dafdb4cep-129L},
    {0xa6ab52d99e762253p-64L, 0xdeff99873f5a3c70p-129L},
    {0xa8808c384547c6efp-64L, 0x949378b22691e28bp-129L},
    {0xaa5374652a1c6d8ep-64L, -0xf359c5544bc5e134p-129L},
    {0xac241134c4e99e1cp-64L, 0xd8bd28d695c6112ap-129L},
    {0xadf26865a8a1a557p-64L, 0xb3f01222259cfc80p-129L},
    {0xafbe7fa0f04d75c6p-64L, 0xb1ac05ccd609a76cp-129L},
    {0xb1885c7aa9824203p-64L, 0xa5a171de400ccc95p-129L},
    {0xb35004723c465e69p-64L, 0xedb4390e5306a23cp-129L},
    {0xb5157cf2d0785040p-64L, 0x99572f20be668548p-129L},
    {0xb6d8cb53b0ca4eccp-64L, -0x83e072a57679e5a2p-131L},
    {0xb899f4d8ab63df29p-64L, -0x9804237ec8d9431dp-129L},
    {0xba58feb2703a9e37p-64L, 0xaf07fa2a1923a7afp-130L},
    {0xbc15edfeed32bbdep-64L, 0x87e125eaaa45f4d9p-129L},
    {0xbdd0c7c9a817204fp-64L, 0xab77f219c7ed02b7p-129L},
    {0xbf89910c1678ae89p-64L, 0xecd77fe6bebb4fd5p-129L},
    {0xc1404eadf38396dfp-64L, -0xfef64f0f62e7b465p-131L},
    {0xc2f5058593d93084p-64L, 0xdf9d0c943eb2f26dp-130L},
    {0xc4a7ba58377c5a03p-64L, 0xea2c7d91aac485f1p-129L},
    {0xc65871da59dded9bp-64L, 0x88a85fb19bbcb7e0p-129L},
    {0xc80730b0001667f2p-64L, 0xfd4211f460a21f95p-131L},
    {0xc9b3fb6d055974e6p-64L, 0x865b3dd0dbb557c4p-129L},
    {0xcb5ed69565afaf7fp-64L, 0xc49153146df02e77p-129L},
    {0xcd07c69d87027ef5p-64L, -0xa8cb542d033e339cp-129L},
    {0xceaecfea80859b33p-64L, 0xab240e904f96a11dp-130L},
    {0xd053f6d260896732p-64L, -0xed1447e30ad393eep-129L},
    {0xd1f73f9c70c0f684p-64L, -0xce5cabbd2d753d9bp-130L},
    {0xd398ae8179063debp-64L, -0x9f5c011f76b2eb01p-129L},
    {0xd53847ac00a69be7p-64L, -0xe41bca6ef95e64a4p-132L},
    {0xd6d60f388e41968bp-64L, -0x9d29e508c080ad6dp-129L},
    {0xd8720935e6435ebdp-64L, 0xdda9c36126b9df6fp-130L},
    {0xda0c39a548045eccp-64L, -0xe8ce104240e74ca2p-130L},
    {0xdba4a47aa996d25ap-64L, 0xb71433638c6ece3ep-129L},
    {0xdd3b4d9cf24b2078p-64L, -0xf0243d6a2e6be6aep-130L},
    {0xded038e633f36da9p-64L, -0x921f7ec992caa67fp-129L},
    {0xe0636a23e2ee9b17p-64L, -0xcacb5471742647a3p-130L},
    {0xe1f4e5170d02a99bp-64L, 0x98b4e49b7b0301f1p-129L},
    {0xe384ad748f0e3b06p-64L, -0xd939dceecdd9ce05p-131L},
    {0xe512c6e54998b1b0p-64L, -0x8e379faa7c2fcf50p-132L},
    {0xe69f350654483612p-64L, 0xdd2445312bbae932p-131L},
    {0xe829fb693044b399p-64L, -0xed1447e30ad393eep-130L},
    {0xe9b31d93f98ea94cp-64L, -0xf90a496a4e36a8b6p-130L},
    {0xeb3a9f01975077f2p-64L, -0xa0f337d555652818p-132L},
    {0xecc08321eb30a61ep-64L, 0x80dd68c882e99457p-130L},
    {0xee44cd59ffab62f3p-64L, 0xe7575a886318ce7fp-130L},
    {0xefc781043579625fp-64L, 0xf483c68abd157b84p-129L},
    {0xf148a170700a00fep-64L, -0xaab3038875950489p-130L},
    {0xf2c831e4411672b1p-64L, -0xddcac8a732790bf5p-130L},
    {0xf446359b13539551p-64L, 0xd1e3f80fbc714540p-132L},
    {0xf5c2afc65447d86ap-64L, 0xb5c673bb08eda00ep-129L},
    {0xf73da38d9d4a83ebp-64L, 0xdc1f27ef487c8f34p-129L},
    {0xf8b7140edbb181d9p-64L, 0xc94610afb5eac21bp-132L},
    {0xfa2f045e7832aa72p-64L, 0xd5be4f7041fa07d3p-129L},
    {0xfba577877d7d6ebdp-64L, 0xdb2fb1c6843e1678p-132L},
    {0xfd1a708bbe119b15p-64L, -0xd746128b1856dc2bp-129L},
    {0xfe8df263f957ca16p-64L, -0xdde31f2efcbb146fp-129L},
    {0x8000000000000000p-63L, 0.0L},
};

// log2 e twice over in two parts, and 2 / (n ln 2) for the odd n of the series below.
constexpr long double zwei_log2_e_1 = 0xb8aa3b295c17f0bcp-62L;
constexpr long double zwei_log2_e_2 = -0x82f0025f2dc582eep-127L;
constexpr long double atanh_koeff[] = {0xf6384ee1d01feba5p-64L, 0x93bb62877cdff3c9p-64L,
                                       0xd30bb153d6f6c9fbp-65L, 0xa42589ebe01547c3p-65L};

// log2 x in two parts for a normal finite x > 0, to some 100 bits. x = 2^k m with m in
// [1, 2) and m = r (1 + g), r = 1 + j/128 the nearest table point: log2 x = k + log2 r +
// log2(1 + g), and with s = (m - r) / (m + r), below 2^-9, ln(1 + g) = 2 atanh s = 2s +
// 2s^3/3 + ... The leading term 2s is carried in two parts, the rest is small enough for
// one.
SCHNELL_INLINE doppelt log2_doppelt(long double x) {
  const bitbild bits = bitbild_von(x);
  const long double k = static_cast<int>(bits.oben & 0x7fffu) - 16383;
  const long double m = aus_bitbild({bits.signifikant, 16383});
  const unsigned j = static_cast<unsigned>(
      ((bits.signifikant & 0x7fffffffffffffffull) + (1ull << 55)) >> 56);
  const long double r = 1 + static_cast<long double>(j) * 0x1p-7L;
  const long double d = m - r;  // exact: m and r lie within 1/256 of each other
  const doppelt u = summe_exakt(m, r);
  const long double s = d / u.hoch;
  const doppelt su = produkt_exakt(s, u.hoch);
  const long double s_tief = (((d - su.hoch) - su.tief) - s * u.tief) / u.hoch;
  const long double z = s * s;
  const long double rest =
      s * z *
      (atanh_koeff[0] + z * (atanh_koeff[1] + z * (atanh_koeff[2] + z * atanh_koeff[3])));
  const doppelt q = produkt_exakt(s, zwei_log2_e_1);
  const long double q_tief = q.tief + s * zwei_log2_e_2 + s_tief * zwei_log2_e_1;
  // k + log2 r + q: k is whole and log2 r below 1, so k dominates unless it is 0
  const doppelt a = summe_exakt(k, log2_tabelle[j][0]);
  const doppelt b = summe_exakt(a.hoch, q.hoch);
  const long double tief = b.tief + (((a.tief + log2_tabelle[j][1]) + q_tief) + rest);
  return summe_exakt_geordnet(b.hoch, tief);
}

// 2^(t.hoch + t.tief) for |t.hoch| <= exp2_grenze: t = n / 64 + f with |f| <= 1/128.
// t.hoch - n / 64 is exact; adding t.tief and multiplying by ln 2 round at some 2^-71,
// far below one unit of the result.
SCHNELL_INLINE long double exp2_doppelt(doppelt t) {
  const long double n = (t.hoch * 64 + ganz_magie) - ganz_magie;
  return exp_tabelle(ganzzahl_schnell(n), ((t.hoch - n * 0x1p-6L) + t.tief) * ln2);
}

// b^n for b >= 0 and 0 <= n <= 64 in two parts, by squaring from the top bit down; every
// step keeps its rounding error, so whole results stay exact and others come out within
// a fraction of a unit. Not finite when a step overflowed.
SCHNELL_INLINE doppelt ganze_potenz_doppelt(long double b, unsigned n) {
  // the usual small powers of half-whole exponents without the loop
  if (n <= 1) return {n == 0 ? 1 : b, 0};
  if (n == 2) return produkt_exakt(b, b);
  doppelt r{b, 0};
  for (unsigned bit = (1u << (31 - __builtin_clz(n))) >> 1; bit != 0; bit >>= 1) {
    r = quadrat(r);
    if (n & bit) r = produkt(r, b);
  }
  return r;
}

// Powers whose result lies this far from the limits of the normal range are computed in
// two parts; nearer, their products overflow or lose bits as subnormals.
constexpr long double potenz_oben = 0x1p16000L;
constexpr long double potenz_unten = 0x1p-16000L;

// ln(1 + j/128) for j = 0 to 128 in two parts from the table of log2(1 + j/128), the
// first part a multiple of 2^-48 like ln2_hoch, so that k ln2_hoch plus it is exact; and
// 1 / (1 + j/128). Computed by the compiler in the same 80-bit arithmetic.
struct ln_eintrag {
  long double hoch = 0;
  long double tief = 0;
  long double kehrwert = 0;
};
// ln 2 minus its 64-bit rounding
constexpr long double ln2_rest = -0xd871319ff0342543p-130L;
constexpr auto ln_tabelle = [] {
  struct {
    ln_eintrag e[129];
  } t;
  for (int j = 0; j <= 128; ++j) {
    const long double l = log2_tabelle[j][0];
    const doppelt p = produkt_exakt(l, ln2);
    const doppelt v =
        summe_exakt_geordnet(p.hoch, p.tief + (l * ln2_rest + log2_tabelle[j][1] * ln2));
    // rounded to a multiple of 2^-48: 1.5 * 2^15 has units of 2^-48
    const long double hoch = (v.hoch + 0x1.8p15L) - 0x1.8p15L;
    t.e[j] = {hoch, (v.hoch - hoch) + v.tief, 1 / (1 + j * 0x1p-7L)};
  }
  return t;
}();

// ln 2 in two parts, the first of 48 bits (k times it is exact for |k| < 2^16), the second
// to 53 bits (k times it stays some 2^-88 from k ln 2 - k ln2_hoch).
constexpr double ln2_hoch = 0xb17217f7d1cfp-48;
constexpr double ln2_tief = static_cast<double>(0xf35793c7673007e6p-113L);

// 1/3, 1/5, 1/6 and 1/7 for the series of ln(1 + u); its terms from u^3 on lie below
// 2^-24 of the result, so doubles suffice.
constexpr double drittel = static_cast<double>(0xaaaaaaaaaaaaaaabp-65L);
constexpr double fuenftel = static_cast<double>(0xcccccccccccccccdp-66L);
constexpr double sechstel = static_cast<double>(0xaaaaaaaaaaaaaaabp-66L);
constexpr double siebtel = static_cast<double>(0x9249249249249249p-66L);

}  // namespace

long double ln_schnell(long double a) {
  // zero, negative, subnormal, infinite or NaN
  if (!(a >= kleinste_normale && a <= 0x1.fffffffffffffffep16383L)) return logl(a);
  // Near 1, a - 1 is exact and fyl2xp1 keeps the relative precision of a small result.
  const long double d1 = a - 1;
  if (fabsl(d1) < 0.29L) return fyl2xp1(d1, ln2);
  // Elsewhere |ln a| >= 0.25. a = 2^k m with m in [1, 2) and m = r (1 + u), r = 1 + j/128
  // the nearest table point: ln a = k ln 2 + ln r + ln(1 + u) with |u| <= 2^-8. m - r is
  // exact; u and the series are rounded some 2^-71 from the exact value, far below one
  // unit of the result, and k ln2_hoch + ln r's first part is exact: the sum is rounded
  // once. A table and a short series rather than fyl2x: as accurate and faster.
  const bitbild bits = bitbild_von(a);
  const long double k = static_cast<int>(bits.oben & 0x7fffu) - 16383;
  const long double m = aus_bitbild({bits.signifikant, 16383});
  const unsigned j = static_cast<unsigned>(
      ((bits.signifikant & 0x7fffffffffffffffull) + (1ull << 55)) >> 56);
  const ln_eintrag& e = ln_tabelle.e[j];
  const long double u = (m - (1 + static_cast<long double>(j) * 0x1p-7L)) * e.kehrwert;
  // ln(1 + u) - u = u^2 (-1/2 + u/3 - u^2/4 + u^3/5 - u^4/6 + u^5/7 - u^6/8)
  const long double u2 = u * u, u4 = u2 * u2;
  const long double reihe = ((-0.5L + u * drittel) + u2 * (-0.25L + u * fuenftel)) +
                            u4 * ((-sechstel + u * siebtel) - u2 * 0.125L);
  const long double hoch = k * ln2_hoch + e.hoch;
  return hoch + ((k * ln2_tief + e.tief) + (u + u2 * reihe));
}

long double ganze_potenz_genau(long double b, unsigned n, bool kehrwert_bilden) {
  assert(n <= 64);
  const doppelt p = ganze_potenz_doppelt(b, n);
  if (!(p.hoch <= potenz_oben && p.hoch >= potenz_unten)) {
    // Near the limits and beyond, and for 0: the plain squaring (inf and 0 as they come).
    long double ergebnis = 1, basis = b;
    while (n != 0) {
      if (n & 1u) ergebnis *= basis;
      n >>= 1;
      if (n != 0) basis *= basis;
    }
    return kehrwert_bilden ? 1 / ergebnis : ergebnis;
  }
  return kehrwert_bilden ? kehrwert(p) : p.hoch + p.tief;
}

long double halbe_potenz_genau(long double x, unsigned n, bool kehrwert_bilden) {
  if (!(x <= potenz_oben && x >= potenz_unten)) {
    const long double w = sqrtl(x) * ganze_potenz_genau(x, n, false);
    return kehrwert_bilden ? 1 / w : w;
  }
  // sqrt x is rounded once; its product with the power in two parts is rounded once more.
  const long double s = sqrtl(x);
  if (n == 0) return kehrwert_bilden ? 1 / s : s;
  const doppelt p = ganze_potenz_doppelt(x, n);
  if (!(p.hoch <= potenz_oben && p.hoch >= potenz_unten)) {
    const long double y = n + 0.5L;
    return powl(x, kehrwert_bilden ? -y : y);
  }
  const doppelt h = produkt_exakt(s, p.hoch);
  const doppelt ergebnis = summe_exakt_geordnet(h.hoch, h.tief + s * p.tief);
  return kehrwert_bilden ? kehrwert(ergebnis) : ergebnis.hoch + ergebnis.tief;
}

void log2_genau(long double x, long double& hoch, long double& tief) {
  if (!(x >= kleinste_normale && x <= 0x1.fffffffffffffffep16383L)) {
    hoch = tief = NAN;
    return;
  }
  const doppelt l = log2_doppelt(x);
  hoch = l.hoch;
  tief = l.tief;
}

long double potenz_schnell(long double x, long double y) {
  if (!(x >= kleinste_normale && x <= 0x1.fffffffffffffffep16383L)) return powl(x, y);
  const doppelt l = log2_doppelt(x);
  return potenz_mit_log2(x, y, l.hoch, l.tief);
}

long double potenz_mit_log2(long double x, long double y, long double hoch, long double tief) {
  const doppelt l{hoch, tief};
  // y log2 x in two parts; the test also keeps y's halves finite
  if (!(fabsl(y * l.hoch) <= exp2_grenze)) return powl(x, y);
  // Base 2 (log2 x is exactly 1): y log2 x is y itself, with nothing below, and the
  // product in two parts would give exactly that. Skipping it makes 2^y the base-2
  // exponential, bit for bit.
  if (l.hoch == 1 && l.tief == 0) return exp2_doppelt({y, 0});
  const doppelt t = produkt(l, y);
  return exp2_doppelt(t);
}
