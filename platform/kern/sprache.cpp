/*
 * Sends every spoken text to one process-wide sink pointer, or nowhere when none is set, and
 * provides a recording sink for tests.
 */
#include "platform/kern/sprache.h"

#include <utility>

namespace sprache {
namespace {

sprecher* aktueller = nullptr;

}  // namespace

void sprecher_setzen(sprecher* s) { aktueller = s; }
sprecher* aktueller_sprecher() { return aktueller; }

void sprechen(const std::string& text) {
  if (aktueller) aktueller->sprechen(text);
}

aufnahme::aufnahme(uhr_lesen lesen, uhr_vorstellen vorstellen, std::int64_t dauer)
    : dauer_ms(dauer), lesen_(std::move(lesen)), vorstellen_(std::move(vorstellen)) {}

// The clock is read before it is moved on, so each entry holds the time its text began: with
// dauer_ms 100 and the clock at 0, three texts log 0, 100 and 200.
void aufnahme::sprechen(const std::string& text) {
  protokoll.push_back({text, lesen_ ? lesen_() : 0});
  if (dauer_ms > 0 && vorstellen_) vorstellen_(dauer_ms);
}

std::vector<std::string> aufnahme::texte() const {
  std::vector<std::string> t;
  t.reserve(protokoll.size());
  for (const eintrag& e : protokoll) t.push_back(e.text);
  return t;
}

}  // namespace sprache
