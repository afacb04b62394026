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

}  // namespace term_intern
