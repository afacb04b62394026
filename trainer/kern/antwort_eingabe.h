#pragma once
// Typing the answer of a falling task. Every character key that reaches the main window
// goes through `antwort_taste`; the run loop draws `antwort_text` behind the task at
// every tick, so the player sees what he types.
#include <cstddef>

#include "trainer/kern/lauf_zustand.h"

namespace trainer {

inline constexpr std::size_t antwort_max = 11;
// The characters of the keys that are not letters.
inline constexpr char taste_zurueck = '\b';
inline constexpr char taste_enter = '\r';

// One key (a Windows-1252 byte; Backspace '\b', Enter '\r'), in this order:
//   1. `antwort_abgegeben` := false;
//   2. a comma becomes a point;
//   3. Backspace deletes the last character (nothing on an empty answer);
//   4. while the answer has fewer than 11 characters, "+", "-", ".", "/" and the digits
//      are appended; every other character is ignored;
//   5. `antwort_abgegeben` := the key was Enter (also '\n') or Space.
// Keys typed between two tasks collect as well; the loop empties the text before a turn.
void antwort_taste(lauf_zustand& zustand, char zeichen);

// Whether `antwort_taste` does anything with the character besides clearing the flag:
// the characters it appends, the comma, Backspace, Enter and Space.
bool antwort_zeichen(char zeichen);

}  // namespace trainer
