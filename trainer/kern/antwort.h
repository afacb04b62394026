#pragma once
// Judging a typed answer and the correct result shown after a wrong one.
#include <string>
#include <string_view>

#include "trainer/kern/aufgabe.h"

namespace trainer {

// Within 0.0001 of wert / nenner when that is 1 or more in size, within 0.0001 of its
// size below (a result of 0 wants exactly 0). On the fraction range the text is read as a fraction
// (a typed decimal counts as its rounded whole number); kuerzen wants exactly the
// reduced fraction. Text that does not read is wrong.
bool antwort_pruefen(std::string_view text, const TAufgabe& aufgabe, int sportart,
                     bool bruch_bereich);

// The expected answer as text: unit tasks tidied from ten decimals ("0.035"; below 1
// every digit kept, so 0.000003 does not become 0), other whole-number tasks rounded,
// fractions as "a/b", followed by "  bzw.  " and the reduced form when that differs.
std::string ergebnis_text(const TAufgabe& aufgabe, int sportart, bool bruch_bereich);

}  // namespace trainer
