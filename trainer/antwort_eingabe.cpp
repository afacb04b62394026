/*
 * Turns one key press into an edit of the run's answer text and a flag that says whether the
 * answer was handed in.
 */
#include "trainer/antwort_eingabe.h"

#include <string_view>

namespace trainer {

void antwort_taste(lauf_zustand& zustand, char zeichen) {
  zustand.antwort_abgegeben = false;
  // A comma typed as the decimal separator is stored as a point.
  if (zeichen == ',') zeichen = '.';
  std::string& text = zustand.antwort_text;
  if (zeichen == taste_zurueck && !text.empty()) text.pop_back();
  constexpr std::string_view erlaubt = "+-./0123456789";
  // Characters outside this set, or beyond antwort_max, are dropped without notice.
  if (text.size() < antwort_max && erlaubt.find(zeichen) != std::string_view::npos)
    text.push_back(zeichen);
  zustand.antwort_abgegeben = zeichen == taste_enter || zeichen == '\n' || zeichen == ' ';
}

}  // namespace trainer
