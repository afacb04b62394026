/*
 * Implements the task clock and the name handling. zeit_text formats tenths, and uhr_tick advances
 * aufgabenzeit but yields the status text only while the clock runs. uhr_schritte turns
 * millisecond readings into whole steps for it. The button handlers only raise flags for the run
 * loop. Names sort by unsigned bytes with empty ones last, and the trainer's kind check stores the
 * toggles only when at least one is down.
 */
#include "trainer/kern/lauf_zustand.h"

#include <algorithm>
#include <utility>

#include "trainer/kern/meldung.h"

namespace trainer {
namespace {

std::string zweistellig(std::int64_t zahl) {
  std::string text = std::to_string(zahl);
  // Only a single digit gets the zero, so 5 becomes "05" and 123 stays "123".
  return text.size() < 2 ? "0" + text : text;
}

// At uhr_umlauf the count wraps to 0, and a negative count climbs by one per tick.
std::int32_t ein_tick(std::int32_t zeit) { return zeit >= uhr_umlauf ? 0 : zeit + 1; }

// The sort order of the names: byte by byte as unsigned values, an empty name last.
bool groesser(const std::string& a, const std::string& b) {
  // If either name is empty, a is greater only when a is the empty one; two empty names compare
  // equal and are never swapped.
  if (a.empty() || b.empty()) return a.empty() && !b.empty();
  // The ranges are passed in reverse order, so this is true when b sorts before a.
  return std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

std::string zeit_text(std::int32_t zehntel) {
  // Widened to 64 bits so the amount of the smallest int32 still fits after negation.
  std::int64_t rest = zehntel;
  std::string vorzeichen;
  if (rest < 0) {
    vorzeichen = "-";
    rest = -rest;
  }
  // 36000 tenths gives 60 minutes, 0 seconds, 0 tenths: "60:00,0".
  const std::int64_t minuten = rest / 600;
  const std::int64_t sekunden = (rest % 600) / 10;
  const std::int64_t zehn = rest % 10;
  return vorzeichen + zweistellig(minuten) + ":" + zweistellig(sekunden) + "," +
         std::to_string(zehn);
}

std::optional<std::string> uhr_tick(lauf_zustand& zustand, int schritte,
                                    std::string_view vorsilbe) {
  if (schritte <= 0) return std::nullopt;
  // Step by step until the count lies in 0 .. uhr_umlauf (the first step does that for
  // anything the run stores); from there the steps run round a cycle of uhr_umlauf + 1.
  std::int32_t zeit = zustand.aufgabenzeit;
  std::int64_t rest = schritte;
  do {
    zeit = ein_tick(zeit);
    --rest;
  } while (rest > 0 && zeit < 0);
  // Zeit 35999 with 3 steps: the first tick gives 36000 with 2 left, and (36000 + 2) % 36001 = 1,
  // the same as ticking 0 then 1.
  zeit = static_cast<std::int32_t>((zeit + rest) % (uhr_umlauf + 1));
  zustand.aufgabenzeit = zeit;
  // The count advances even while the clock is not shown.
  if (!zustand.uhr_laeuft) return std::nullopt;
  zustand.zeit_text_aufgabe = zeit_text(zeit);
  return std::string(vorsilbe) + zustand.zeit_text_aufgabe;
}

int uhr_schritte::schritte(std::int64_t jetzt_ms) {
  const std::int64_t vergangen = jetzt_ms - bezug_;
  // Elapsed 95 ms plus 10 reaches 100, so one step counts and the reference moves a full 100 ms
  // on. A negative elapsed time returns 0 and leaves the reference unchanged.
  if (vergangen + toleranz_ms < schritt_ms) return 0;
  const std::int64_t n = (vergangen + toleranz_ms) / schritt_ms;
  bezug_ += n * schritt_ms;
  return static_cast<int>(std::min<std::int64_t>(n, 1'000'000'000));
}

void ok_knopfClick(lauf_zustand& zustand) { zustand.antwort_abgegeben = true; }
void abbruch(lauf_zustand& zustand) { zustand.abbruch_verlangt = true; }
void stop(lauf_zustand& zustand) { zustand.pause_verlangt = true; }

void namen_sortieren(std::array<std::string, 4>& namen) {
  // Three passes suffice for four entries, since each pass carries the greatest remaining name to
  // its place.
  for (int durchgang = 0; durchgang < 3; ++durchgang) {
    for (std::size_t i = 0; i + 1 < namen.size(); ++i) {
      if (groesser(namen[i], namen[i + 1])) std::swap(namen[i], namen[i + 1]);
    }
  }
}

int sportler_einlesen(std::array<std::string, 4>& namen) {
  namen_sortieren(namen);
  return static_cast<int>(
      std::count_if(namen.begin(), namen.end(), [](const std::string& n) { return !n.empty(); }));
}

}  // namespace trainer

namespace kfx {

void sportarten_merken(const std::array<bool, trainer::sportart_anzahl>& gedrueckt,
                       TTrainervorgaben& vorgaben) {
  vorgaben.schalter = gedrueckt;
}

bool sportart_pruefen(const std::array<bool, trainer::sportart_anzahl>& gedrueckt,
                      TTrainervorgaben& vorgaben) {
  // Here the notice goes through meldung_zeigen rather than through an environment.
  if (std::none_of(gedrueckt.begin(), gedrueckt.end(), [](bool b) { return b; })) {
    trainer::meldung_zeigen("Du musst mindestens eine Sportart angeben!", "",
                            " Fehlende Eingabe", 1, 1);
    return false;
  }
  sportarten_merken(gedrueckt, vorgaben);
  return true;
}

}  // namespace kfx
