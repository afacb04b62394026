/*
 * Checks and applies single answer keys to the typed answer in the run state; `erlaubt` is the one
 * list of characters that both functions treat as appendable.
 */
#include "trainer/kern/antwort_eingabe.h"

#include <string_view>

namespace trainer {

namespace {
constexpr std::string_view erlaubt = "+-./0123456789";
}  // namespace

bool antwort_zeichen(char zeichen) {
  return erlaubt.find(zeichen) != std::string_view::npos || zeichen == ',' ||
         zeichen == taste_zurueck || zeichen == taste_enter || zeichen == '\n' || zeichen == ' ';
}

void antwort_taste(lauf_zustand& zustand, char zeichen) {
  zustand.antwort_abgegeben = false;
  if (zeichen == ',') zeichen = '.';
  std::string& text = zustand.antwort_text;
  if (zeichen == taste_zurueck && !text.empty()) text.pop_back();
  // Backspace is not in `erlaubt`, so after deleting it is never appended; the length check sees
  // the text after any deletion.
  if (text.size() < antwort_max && erlaubt.find(zeichen) != std::string_view::npos)
    text.push_back(zeichen);
  zustand.antwort_abgegeben = zeichen == taste_enter || zeichen == '\n' || zeichen == ' ';
}

}  // namespace trainer
