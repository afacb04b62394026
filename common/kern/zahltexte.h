#pragma once
// Number texts: a computed value written with a decimal point is tidied (rounding noise
// near whole numbers removed, trailing zeros dropped) and turned into the German display
// form with a decimal comma and group dots; display texts go the other way before they
// are converted. Texts are Windows-1252 bytes; no routine throws.
#include <string>
#include <string_view>

// Longest internal or display number text.
inline constexpr std::size_t zahltext_laenge = 80;

// Tidies an internal number text (cut to 80 characters) with the tolerance `toleranz`:
// a value that close to a whole number becomes that number, it is written with a number
// of decimals chosen by the tolerance, and trailing zeros and a trailing point are
// dropped. A text holding "E" comes back unchanged; an empty, unreadable or zero text
// gives "0".
std::string zahltext_runden(std::string_view text, double toleranz);

// Tolerance 3e-6, 14 decimals.
std::string zahltext_grob(std::string_view text);
void zahltext_grob_ersetzen(std::string& text);
// Tolerance 1e-8, 8 decimals.
std::string zahltext_fein(std::string_view text);

// zahltext_runden on a text of any length whose decimal separator may be a comma; the
// result carries a decimal comma.
std::string zahltext_runden_komma(std::string_view text, double toleranz);
// Tolerance 3e-8, 8 decimals, in place.
void zahltext_mittel_komma(std::string& text);

// Internal number text to display text: -1234567.5 becomes -1.234.567,5. Works on the
// characters only; an exponent text keeps its form (1.5E+0040 becomes 1,5E+0040).
std::string tausenderpunkte_setzen(std::string_view text);

// Prepares a display text for conversion. Exponent texts only get their first "." turned
// into ","; otherwise the group dots are removed when `punkte_sind_gruppen` is set or the
// text holds a ",". A lone "." without the flag is a decimal point and stays. Callers
// that convert the result turn "," into "." afterwards.
std::string tausenderpunkte_entfernen(std::string_view text, bool punkte_sind_gruppen);

// A display number text in exponent form to a term text: 1,5E-0003 becomes
// 1.5*10^-0003. Blanks are removed; a text without "E" is otherwise unchanged.
std::string exponent_als_potenz(std::string_view text);
