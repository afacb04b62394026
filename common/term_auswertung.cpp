// Tree evaluation in 80-bit arithmetic. A sum may evaluate one tree a million times, so
// this path allocates nothing and keeps no state outside the call.
#include <cmath>

#include "common/schnelle_funktionen.h"
#include "common/term.h"
#include "common/term_intern.h"

bool bogenmass = true;

namespace term_intern {

namespace {

long double argument_winkel(long double a, const Lauf& l) {
  return l.grad ? a / 180 * kreiszahl : a;
}

long double ergebnis_winkel(long double r, const Lauf& l) {
  return l.grad ? r / kreiszahl * 180 : r;
}

// Adds `gewicht` when the routine reported a domain failure; returns the value either way.
long double gewichtet(long double wert, bool fehler, int gewicht, Lauf& l) {
  if (fehler) l.summe += gewicht;
  return wert;
}

}  // namespace

long double funktion_auswerten(unsigned char art, long double a, Lauf& l) {
  bool f = false;
  switch (art) {
    case art_ln:
      if (a <= 0) return gewichtet(-1e12L, true, gewicht_logarithmus, l);
      return ln_schnell(a);
    case art_log:
      if (a <= 0) return gewichtet(-1e12L, true, gewicht_logarithmus, l);
      return log10_wert(a);
    case art_exp:
      // No cap: a huge argument overflows to inf, which every caller's limit rejects.
      return exp_schnell(a);
    case art_sin: return sinus_schnell(argument_winkel(a, l));
    case art_cos: return kosinus_schnell(argument_winkel(a, l));
    case art_tan: {
      const long double v = tan_wert(argument_winkel(a, l), f);
      return gewichtet(v, f, gewicht_tangens, l);
    }
    case art_cot: {
      const long double v = cot_wert(argument_winkel(a, l), f);
      return gewichtet(v, f, gewicht_kotangens, l);
    }
    case art_sec: return sec_wert(argument_winkel(a, l));
    case art_cosec: return cosec_wert(argument_winkel(a, l));
    case art_arcsin: {
      const long double v = arcsin_wert(a, f);
      if (f) return gewichtet(kreiszahl / 2, true, gewicht_arkus, l);
      return ergebnis_winkel(v, l);
    }
    case art_arccos: {
      const long double v = arccos_wert(a, f);
      if (f) return gewichtet(0, true, gewicht_arkus, l);
      return ergebnis_winkel(v, l);
    }
    case art_arctan: return ergebnis_winkel(arctan_schnell(a), l);
    case art_arccot: return ergebnis_winkel(arccot_wert(a), l);
    case art_sqrt:
      if (a < 0) return gewichtet(0, true, gewicht_wurzel, l);
      return sqrtl(a);
    case art_frac: return a - truncl(a);
    case art_abs: return fabsl(a);
    case art_sgn: return signum(a);
    case art_gauss: return gauss_klammer(a);
    case art_sinh: return sinh_wert(a);
    case art_cosh: return cosh_wert(a);
    case art_tanh: return tanh_wert(a);
    case art_coth: return coth_wert(a);
    case art_sech: return sech_wert(a);
    case art_cosech: return cosech_wert(a);
    case art_theta: return theta_wert(a);
    case art_fak: {
      const long double v = fakultaet_wert(a, f);
      return gewichtet(v, f, gewicht_potenz, l);
    }
    // The area functions give plain numbers: they are no angles.
    case art_arsinh: return arsinh_wert(a);
    case art_arcosh: {
      const long double v = arcosh_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, l);
    }
    case art_artanh: {
      const long double v = artanh_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, l);
    }
    case art_arcoth: {
      const long double v = arcoth_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, l);
    }
    default: return NAN;  // no parser makes such a node
  }
}

long double potenz_auswerten(long double a, long double b, Lauf& l) {
  bool f = false;
  const long double v = potenz_wert(a, b, f);
  return gewichtet(v, f, gewicht_potenz, l);
}

long double binomial_auswerten(long double n, long double m, Lauf& l) {
  // Written so that NaN fails the range test too: it would pass as 1 otherwise.
  if (!(fabsl(n) <= 500 && fabsl(m) <= 500)) return gewichtet(1, true, gewicht_potenz, l);
  return binomial(n, m);
}

}  // namespace term_intern

namespace {

using term_intern::Lauf;

long double knoten_auswerten(const TKnoten* k, Lauf& l);

// Leaves are answered without a call: half of every tree are numbers and X.
inline long double operand(const TKnoten* k, Lauf& l) {
  if (k && k->art == art_zahl) return k->wert;
  if (k && k->art == art_x) return l.x;
  return knoten_auswerten(k, l);
}

long double knoten_auswerten(const TKnoten* k, Lauf& l) {
  if (!k) return NAN;
  switch (k->art) {
    case art_zahl: return k->wert;
    case art_x: return l.x;
    case art_plus: {
      const long double a = operand(k->links, l);
      return a + operand(k->rechts, l);
    }
    case art_minus: {
      const long double a = operand(k->links, l);
      return a - operand(k->rechts, l);
    }
    case art_mal: {
      const long double a = operand(k->links, l);
      return a * operand(k->rechts, l);
    }
    case art_durch: {
      // The divisor first; a zero divisor gives inf or NaN and no weight.
      const long double b = operand(k->rechts, l);
      return operand(k->links, l) / b;
    }
    case art_hoch: {
      const long double a = operand(k->links, l);
      return term_intern::potenz_auswerten(a, operand(k->rechts, l), l);
    }
    case art_binomial: {
      const long double n = operand(k->links, l);
      return term_intern::binomial_auswerten(n, operand(k->rechts, l), l);
    }
    case art_vorzeichen: return -operand(k->links, l);
    default: return term_intern::funktion_auswerten(k->art, operand(k->links, l), l);
  }
}

}  // namespace

void baum_auswerten(const TKnoten* baum, long double& ergebnis, int& fehlersumme,
                    long double x) {
  if (!baum) {
    ergebnis = NAN;
    fehlersumme = gewicht_kein_baum;
    return;
  }
  Lauf lauf{x, 0, !bogenmass};
  ergebnis = knoten_auswerten(baum, lauf);
  fehlersumme = lauf.summe;
}
