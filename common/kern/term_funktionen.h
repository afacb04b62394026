#pragma once
// The function library behind the term evaluator, in 80-bit arithmetic. Routines with a
// `fehler` argument set it on every call: true when the argument lay outside the domain,
// and the returned value is then the substitute the evaluator continues with. None of
// them converts angles: the tree evaluator does that according to `bogenmass`.
#include <cmath>
#include <limits>

#include "common/kern/schnelle_funktionen.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the term evaluator needs the 80-bit extended long double of x86-64");

// The nearest long double to pi (3.14159265358979323851...), used in every conversion.
constexpr long double kreiszahl = 3.14159265358979323846264338327950288L;
// The constant E of the term language: the decimal 2.71828182846, not e in full.
constexpr long double zahl_e = 2.71828182846L;

// ln a / ln 10; only called with a > 0.
long double log10_wert(long double a);
// -1, 0 or 1.
long double signum(long double a);
// The greatest whole number not above a (-2.5 gives -3).
long double gauss_klammer(long double a);

// sin / cos of an angle in radians; |cos| < 1e-6 counts as a pole: 0 and the flag.
long double tan_wert(long double a, bool& fehler);
// cos / sin of an angle in radians; |sin| < 1e-6 counts as a pole: 0 and the flag, as for
// the tangent (unguarded, COT of 180 degrees would come out near 2e19).
long double cot_wert(long double a, bool& fehler);
// 1 / cos and 1 / sin; a cosine or sine within 1e-10 of 0 gives -1e10 or 1e10.
long double sec_wert(long double a);
long double cosec_wert(long double a);

// arctan(a / sqrt(1 - a^2)) in radians, +-pi/2 at +-1; |a| > 1 gives pi/2 and the flag.
long double arcsin_wert(long double a, bool& fehler);
// pi/2 - arcsin a in radians; |a| > 1 gives 0 and the flag. The triangle computations
// call it directly.
long double arccos_wert(long double a, bool& fehler);
// pi/2 - arctan a in radians, defined everywhere (0 gives pi/2).
long double arccot_wert(long double a);

// potenz_wert for a whole y (never a failure), step for step the same.
long double potenz_ganzzahlig(long double x, long double y);

// sqrt(x) x^n for x > 0 (or NaN) and whole 0 <= n < 64, or its reciprocal with
// `kehrwert`: the power with the half-whole exponent n + 1/2 or -(n + 1/2), exact where
// the result is (4^0.5 is 2), which the logarithm would miss by a unit. A plain square
// root needs no product in two parts.
inline long double halbe_potenz(long double x, unsigned n, bool kehrwert) {
  if (n == 0) {
    const long double s = sqrtl(x);
    return kehrwert ? 1 / s : s;
  }
  return halbe_potenz_genau(x, n, kehrwert);
}

// potenz_wert for x > 0 (or NaN) and a y that is not whole: halbe_potenz for half-whole
// |y| < 64, else potenz_schnell.
// `log2_hoch` and `log2_tief` are log2 x from log2_genau when the caller knows it (a
// compiled term with a constant base), else NaN.
// Inline, like potenz_wert, so that an evaluator's loop calls the power's kernels directly
// (each call passes its long double arguments through memory).
inline long double potenz_gebrochen(long double x, long double y, long double log2_hoch = NAN,
                                    long double log2_tief = NAN) {
  const long double doppelt = y + y;
  if (fabsl(y) < 64 && ist_ganz(doppelt))
    return halbe_potenz(x, static_cast<unsigned>(ganzzahl_schnell(fabsl(doppelt))) / 2, y < 0);
  if (std::isnan(log2_hoch)) return potenz_schnell(x, y);
  return potenz_mit_log2(x, y, log2_hoch, log2_tief);
}

// Power in the evaluator's step order: y = 0 gives 1 (0^0 too), x = 0 gives 0 (also for
// negative y), y = 1 gives x; a whole y goes to potenz_ganzzahlig (exact wherever the
// result is representable, as powl is) and gets the sign of x when it is odd; a broken y
// with x < 0 gives 0 and the flag; else potenz_gebrochen.
inline long double potenz_wert(long double x, long double y, bool& fehler) {
  fehler = false;
  if (ist_ganz(y)) return potenz_ganzzahlig(x, y);
  if (x == 0) return 0;
  if (x < 0) {
    fehler = true;
    return 0;
  }
  return potenz_gebrochen(x, y);
}

// b^n for 1 <= n <= 64, or 1 / b^n with `kehrwert`: exact for whole results that fit, as
// powl is, and within a unit or two of powl for the rest at a fraction of its cost.
// potenz_wert uses it for whole exponents up to 64, and a compiled term for its whole
// constant exponents. Up to the fourth power plain products (x^2 is rounded once, x^3 and
// x^4 twice), beyond and for reciprocals in twice the precision.
inline long double ganze_potenz_klein(long double b, unsigned n, bool kehrwert) {
  if (n > 4 || (kehrwert && n > 1)) return ganze_potenz_genau(b, n, kehrwert);
  long double ergebnis = 1;
  while (n != 0) {
    if (n & 1u) ergebnis *= b;
    n >>= 1;
    if (n != 0) b *= b;
  }
  return kehrwert ? 1 / ergebnis : ergebnis;
}

// Hyperbolic functions from e^a and e^-a. TANH, COTH, SECH and COSECH clamp their
// denominator to at least 1e-10 in magnitude (COTH 0 is 2e10); TANH and COTH of very
// large arguments are +-1.
long double sinh_wert(long double a);
long double cosh_wert(long double a);
long double tanh_wert(long double a);
long double coth_wert(long double a);
long double sech_wert(long double a);
long double cosech_wert(long double a);

// 0 for a < 0, 0.5 for a = 0, 1 for a > 0.
long double theta_wert(long double a);

// Factorial of the integer part up to 500, Gosper's approximation of a itself up to
// 1000. A negative argument or one beyond 1000 gives 1 and the flag.
long double fakultaet_wert(long double a, bool& fehler);
// 2 * 3 * ... * m with m = |integer part of v|; 1 when m < 2 or m > 500.
long double fakultaet_ganz(long double v);
// n! / (k! (n-k)!) from fakultaet_ganz, and 0 for whole 0 <= n < k. The range test
// (|n| or |k| above 500) is the evaluator's.
long double binomial(long double n, long double k);

// Area functions; plain values, never converted to degrees.
// ln(a + sqrt(a^2 + 1)), defined everywhere; computed without the cancellation that
// formula suffers for negative a (it gave 0 for -1e10).
long double arsinh_wert(long double a);
// ln(a + sqrt(a^2 - 1)); a^2 - 1 < 0 or a logarithm argument <= 0 gives 0 and the flag.
long double arcosh_wert(long double a, bool& fehler);
// 0.5 ln((1 + a) / (1 - a)); |1 - a| <= 1e-10 or a quotient <= 0 gives 0 and the flag.
long double artanh_wert(long double a, bool& fehler);
// 0.5 ln((a + 1) / (a - 1)); |a - 1| <= 1e-10 or a quotient <= 0 gives 0 and the flag.
long double arcoth_wert(long double a, bool& fehler);
