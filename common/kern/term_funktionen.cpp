// The function library of the term evaluator. All floating-point exceptions stay masked
// (the Linux default; nothing here unmasks them), so overflow and poles give infinities
// or NaN, which the callers' magnitude tests reject.
#include "common/kern/term_funktionen.h"

#include <cmath>

#include "common/kern/schnelle_funktionen.h"

namespace {

// For a whole y; y may be far beyond any integer type (1e300), so no cast there.
bool ungerade(long double y) {
  if (fabsl(y) < 0x1p62L) return (ganzzahl_schnell(y) & 1) != 0;
  return fmodl(fabsl(y), 2.0L) == 1.0L;
}

// Beyond this the hyperbolic quotients are +-1 to the last bit; e^a itself would
// overflow near 11356 and turn the quotient into inf / inf.
constexpr long double hyperbel_grenze = 40.0L;

// b^n for a whole n >= 0: the repeated squaring of ganze_potenz_klein for the usual small
// exponents, powl beyond.
long double ganze_potenz(long double b, long double n, bool kehrwert) {
  // b^-n directly: 1 / b^n would give 0 where b^n overflows but b^-n is still a number.
  if (n > 64) return powl(b, kehrwert ? -n : n);
  return ganze_potenz_klein(b, static_cast<unsigned>(ganzzahl_schnell(n)), kehrwert);
}

long double nenner_begrenzen(long double d) {
  if (d >= -1e-10L && d < 0) return -1e-10L;
  if (d >= 0 && d <= 1e-10L) return 1e-10L;
  return d;
}

}  // namespace

// ln 10 rounded to 64 bits.
constexpr long double ln_zehn = 0x9.35d8dddaaa8ac17p-2L;

long double log10_wert(long double a) { return ln_schnell(a) / ln_zehn; }

long double signum(long double a) {
  if (a < 0) return -1;
  if (a > 0) return 1;
  return a;  // 0, or NaN, which must not turn into a valid 0
}

long double gauss_klammer(long double a) { return floorl(a); }

long double tan_wert(long double a, bool& fehler) {
  return tangens_schnell(a, 1e-6L, fehler);
}

long double cot_wert(long double a, bool& fehler) {
  return kotangens_schnell(a, 1e-6L, fehler);
}

long double sec_wert(long double a) {
  const long double c = kosinus_schnell(a);
  if (c >= -1e-10L && c < 0) return -1e10L;
  if (c >= 0 && c <= 1e-10L) return 1e10L;
  return 1 / c;
}

long double cosec_wert(long double a) {
  const long double s = sinus_schnell(a);
  if (s >= -1e-10L && s < 0) return -1e10L;
  if (s >= 0 && s <= 1e-10L) return 1e10L;
  return 1 / s;
}

long double arcsin_wert(long double a, bool& fehler) {
  fehler = false;
  if (fabsl(a) < 1) return arctan_schnell(a / sqrtl(1 - a * a));
  if (a == 1) return kreiszahl / 2;
  if (a == -1) return -kreiszahl / 2;
  if (std::isnan(a)) return a;
  fehler = true;
  return kreiszahl / 2;
}

long double arccos_wert(long double a, bool& fehler) {
  const long double s = arcsin_wert(a, fehler);
  return fehler ? 0 : kreiszahl / 2 - s;
}

long double arccot_wert(long double a) { return kreiszahl / 2 - arctan_schnell(a); }

long double potenz_ganzzahlig(long double x, long double y) {
  if (y == 0) return 1;
  if (x == 0) return 0;
  if (y == 1) return x;
  // Whole exponents are computed exactly as far as the result is representable, so
  // 10^20 prints as 100000000000000000000 (e^(y ln x) was off in the last digits).
  const long double betrag = ganze_potenz(fabsl(x), fabsl(y), y < 0);
  return (x < 0 && ungerade(y)) ? -betrag : betrag;
}

long double sinh_wert(long double a) { return (exp_schnell(a) - exp_schnell(-a)) / 2; }

long double cosh_wert(long double a) { return (exp_schnell(a) + exp_schnell(-a)) / 2; }

long double tanh_wert(long double a) {
  if (fabsl(a) > hyperbel_grenze) return a > 0 ? 1 : -1;
  const long double p = exp_schnell(a), m = exp_schnell(-a);
  return (p - m) / nenner_begrenzen(p + m);
}

long double coth_wert(long double a) {
  if (fabsl(a) > hyperbel_grenze) return a > 0 ? 1 : -1;
  const long double p = exp_schnell(a), m = exp_schnell(-a);
  return (p + m) / nenner_begrenzen(p - m);
}

long double sech_wert(long double a) {
  return 2 / nenner_begrenzen(exp_schnell(a) + exp_schnell(-a));
}

long double cosech_wert(long double a) {
  return 2 / nenner_begrenzen(exp_schnell(a) - exp_schnell(-a));
}

long double theta_wert(long double a) {
  if (a < 0) return 0;
  if (a == 0) return 0.5L;
  if (a > 0) return 1;
  return a;  // NaN
}

long double fakultaet_wert(long double a, bool& fehler) {
  fehler = false;
  if (a < 0) {
    fehler = true;
    return 1;
  }
  if (a < 2) return 1;
  if (a <= 500) {
    long double p = 1;
    const long double m = truncl(a);
    for (long double i = 2; i <= m; ++i) p *= i;
    return p;
  }
  if (a <= 1000) {
    // Gosper's approximation, applied to a itself (not to its integer part).
    return powl(a / zahl_e, a) * sqrtl((6 * a + 1) * kreiszahl / 3);
  }
  fehler = true;  // beyond 1000, and NaN
  return 1;
}

long double fakultaet_ganz(long double v) {
  const long double m = fabsl(truncl(v));
  if (!(m >= 2 && m <= 500)) return 1;
  long double p = 1;
  for (long double i = 2; i <= m; ++i) p *= i;
  return p;
}

long double binomial(long double n, long double k) {
  // Choosing more elements than there are gives no way at all; the plain quotient of
  // factorials would give 3 over 5 = 0.025.
  if (ist_ganz(n) && ist_ganz(k) && n >= 0 && n < k) return 0;
  return fakultaet_ganz(n) / (fakultaet_ganz(k) * fakultaet_ganz(n - k));
}

long double arsinh_wert(long double a) {
  // asinhl works on |a| and restores the sign: ln(a + sqrt(a^2 + 1)) itself cancels to 0
  // for large negative a.
  return asinhl(a);
}

long double arcosh_wert(long double a, bool& fehler) {
  fehler = false;
  const long double q = a * a - 1;
  if (q < 0) {
    fehler = true;
    return 0;
  }
  const long double arg = a + sqrtl(q);
  if (arg <= 0) {
    fehler = true;
    return 0;
  }
  return ln_schnell(arg);
}

long double artanh_wert(long double a, bool& fehler) {
  fehler = false;
  if (fabsl(1 - a) <= 1e-10L) {
    fehler = true;
    return 0;
  }
  const long double q = (1 + a) / (1 - a);
  if (q <= 0) {
    fehler = true;
    return 0;
  }
  return 0.5L * ln_schnell(q);
}

long double arcoth_wert(long double a, bool& fehler) {
  fehler = false;
  if (fabsl(a - 1) <= 1e-10L) {
    fehler = true;
    return 0;
  }
  const long double q = (a + 1) / (a - 1);
  if (q <= 0) {
    fehler = true;
    return 0;
  }
  return 0.5L * ln_schnell(q);
}
