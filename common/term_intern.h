#pragma once
// Helpers shared by the term sources; not for callers outside them.
#include <string>
#include <string_view>

#include "common/term.h"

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

// The node routines both evaluators share, so that the tree and a compiled program give
// the same value and error sum bit for bit: a function node (`art` one of the function
// codes) with its operand, a power and a binomial coefficient. Each adds its weight to
// `l.summe` when it fails.
long double funktion_auswerten(unsigned char art, long double a, Lauf& l);
long double potenz_auswerten(long double a, long double b, Lauf& l);
long double binomial_auswerten(long double n, long double m, Lauf& l);

}  // namespace term_intern
