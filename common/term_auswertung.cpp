// Tree evaluation in 80-bit arithmetic. A sum may evaluate one tree a million times, so
// this path allocates nothing and keeps no state outside the call.
#include <cmath>

#include "common/term.h"

bool bogenmass = true;

namespace {

long double argument_winkel(long double a) {
  return bogenmass ? a : a / 180 * kreiszahl;
}

long double ergebnis_winkel(long double r) {
  return bogenmass ? r : r / kreiszahl * 180;
}

// Adds `gewicht` when the routine reported a domain failure; returns the value either way.
long double gewichtet(long double wert, bool fehler, int gewicht, int& summe) {
  if (fehler) summe += gewicht;
  return wert;
}

long double knoten_auswerten(const TKnoten* k, long double x, int& summe);

long double funktion_auswerten(unsigned char art, long double a, int& summe) {
  bool f = false;
  switch (art) {
    case art_ln:
      if (a <= 0) return gewichtet(-1e12L, true, gewicht_logarithmus, summe);
      return logl(a);
    case art_log:
      if (a <= 0) return gewichtet(-1e12L, true, gewicht_logarithmus, summe);
      return log10_wert(a);
    case art_exp:
      // No cap: a huge argument overflows to inf, which every caller's limit rejects.
      return expl(a);
    case art_sin: return sinl(argument_winkel(a));
    case art_cos: return cosl(argument_winkel(a));
    case art_tan: {
      const long double v = tan_wert(argument_winkel(a), f);
      return gewichtet(v, f, gewicht_tangens, summe);
    }
    case art_cot: {
      const long double v = cot_wert(argument_winkel(a), f);
      return gewichtet(v, f, gewicht_kotangens, summe);
    }
    case art_sec: return sec_wert(argument_winkel(a));
    case art_cosec: return cosec_wert(argument_winkel(a));
    case art_arcsin: {
      const long double v = arcsin_wert(a, f);
      if (f) return gewichtet(kreiszahl / 2, true, gewicht_arkus, summe);
      return ergebnis_winkel(v);
    }
    case art_arccos: {
      const long double v = arccos_wert(a, f);
      if (f) return gewichtet(0, true, gewicht_arkus, summe);
      return ergebnis_winkel(v);
    }
    case art_arctan: return ergebnis_winkel(atanl(a));
    case art_arccot: return ergebnis_winkel(arccot_wert(a));
    case art_sqrt:
      if (a < 0) return gewichtet(0, true, gewicht_wurzel, summe);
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
      return gewichtet(v, f, gewicht_potenz, summe);
    }
    // The area functions give plain numbers: they are no angles.
    case art_arsinh: return arsinh_wert(a);
    case art_arcosh: {
      const long double v = arcosh_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, summe);
    }
    case art_artanh: {
      const long double v = artanh_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, summe);
    }
    case art_arcoth: {
      const long double v = arcoth_wert(a, f);
      return gewichtet(v, f, gewicht_arkus, summe);
    }
    default: return NAN;  // no parser makes such a node
  }
}

long double knoten_auswerten(const TKnoten* k, long double x, int& summe) {
  if (!k) return NAN;
  switch (k->art) {
    case art_zahl: return k->wert;
    case art_x: return x;
    case art_plus: {
      const long double a = knoten_auswerten(k->links, x, summe);
      return a + knoten_auswerten(k->rechts, x, summe);
    }
    case art_minus: {
      const long double a = knoten_auswerten(k->links, x, summe);
      return a - knoten_auswerten(k->rechts, x, summe);
    }
    case art_mal: {
      const long double a = knoten_auswerten(k->links, x, summe);
      return a * knoten_auswerten(k->rechts, x, summe);
    }
    case art_durch: {
      // The divisor first; a zero divisor gives inf or NaN and no weight.
      const long double b = knoten_auswerten(k->rechts, x, summe);
      return knoten_auswerten(k->links, x, summe) / b;
    }
    case art_hoch: {
      const long double a = knoten_auswerten(k->links, x, summe);
      const long double b = knoten_auswerten(k->rechts, x, summe);
      bool f = false;
      const long double v = potenz_wert(a, b, f);
      return gewichtet(v, f, gewicht_potenz, summe);
    }
    case art_binomial: {
      const long double n = knoten_auswerten(k->links, x, summe);
      const long double m = knoten_auswerten(k->rechts, x, summe);
      // Written so that NaN fails the range test too: it would pass as 1 otherwise.
      if (!(fabsl(n) <= 500 && fabsl(m) <= 500))
        return gewichtet(1, true, gewicht_potenz, summe);
      return binomial(n, m);
    }
    case art_vorzeichen: return -knoten_auswerten(k->links, x, summe);
    default: return funktion_auswerten(k->art, knoten_auswerten(k->links, x, summe), summe);
  }
}

}  // namespace

void baum_auswerten(const TKnoten* baum, long double& ergebnis, int& fehlersumme,
                    long double x) {
  fehlersumme = 0;
  if (!baum) {
    ergebnis = NAN;
    fehlersumme = gewicht_kein_baum;
    return;
  }
  ergebnis = knoten_auswerten(baum, x, fehlersumme);
}
