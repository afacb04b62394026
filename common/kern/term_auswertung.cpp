// Tree evaluation in 80-bit arithmetic. A sum may evaluate one tree a million times, so
// this path allocates nothing and keeps no state outside the call.
#include <cmath>

#include "common/kern/term.h"
#include "common/kern/term_intern.h"

bool bogenmass = true;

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
