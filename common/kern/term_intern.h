#pragma once
// Helpers shared by the term sources; not for callers outside them.
#include <cmath>
#include <string>
#include <string_view>

#include "common/kern/schnelle_funktionen.h"
#include "common/kern/term.h"

namespace term_intern {

// Replaces every occurrence of `suche` in one left-to-right pass without overlaps: the
// replacement is never searched again, so "---" with "--" -> "+" gives "+-".
void alle_ersetzen(std::string& text, std::string_view suche, std::string_view ersatz);

// The working copy of the pre-expansions: upper case, no blanks, square and curly
// brackets made round, "," made ".". Lighter than the normaliser on purpose: names and
// signs are left for it.
std::string vorbereiten(std::string_view text);

// A node from the parser's counted allocation; baum_freigeben frees it.
TKnoten* neuer_knoten(unsigned char art);

// The parser's last step, bottom-up, at each node in this order: --a -> a;
// a + (-b) -> a - b; a - (-b) -> a + b; (-a) + b -> b - a. The root may change.
void baum_vereinfachen(TKnoten*& baum);

// One evaluation's state, passed by reference so that x is not copied into every call
// (an 80-bit value goes through memory on each copy). The angle mode is read once.
struct Lauf {
  long double x;
  int summe;
  bool grad;
};

// Angles in and out of the trigonometric functions, by the run's mode.
inline long double argument_winkel(long double a, const Lauf& l) {
  return l.grad ? a / 180 * kreiszahl : a;
}

inline long double ergebnis_winkel(long double r, const Lauf& l) {
  return l.grad ? r / kreiszahl * 180 : r;
}

// Adds `gewicht` when the routine reported a domain failure; returns the value either way.
inline long double gewichtet(long double wert, bool fehler, int gewicht, Lauf& l) {
  if (fehler) l.summe += gewicht;
  return wert;
}

// The node routines both evaluators share, so that the tree and a compiled program give
// the same value and error sum bit for bit: a function node (`art` one of the function
// codes) with its operand, a power and a binomial coefficient. Each adds its weight to
// `l.summe` when it fails. Inline, so that each evaluator's loop calls the function
// library directly.
[[gnu::always_inline]] inline long double funktion_auswerten(unsigned char art, long double a,
                                                             Lauf& l) {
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

inline long double potenz_auswerten(long double a, long double b, Lauf& l) {
  bool f = false;
  const long double v = potenz_wert(a, b, f);
  return gewichtet(v, f, gewicht_potenz, l);
}

inline long double binomial_auswerten(long double n, long double m, Lauf& l) {
  // Written so that NaN fails the range test too: it would pass as 1 otherwise.
  if (!(fabsl(n) <= 500 && fabsl(m) <= 500)) return gewichtet(1, true, gewicht_potenz, l);
  return binomial(n, m);
}


}  // namespace term_intern
