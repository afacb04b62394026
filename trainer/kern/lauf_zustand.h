#pragma once
// What a running task shares between the run loop and the window: the typed answer, the
// flags the buttons and keys raise, and the task clock. The loop waits in `warten` and
// reads them after every tick; the handlers on the GUI thread only set them. Both
// trainers use this record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/vorgaben_kfx.h"

namespace trainer {

// The clock counts tenths of a second and starts again at 0 after one hour.
inline constexpr std::int32_t uhr_umlauf = 36000;
// What the clock writes before the task time in status panel 0.
inline constexpr const char* zeit_vorsilbe_kfx = "Zeit: ";
inline constexpr const char* zeit_vorsilbe_kinder = "ZEIT: ";

struct lauf_zustand {
  std::string antwort_text;        // the answer being typed, at most 11 bytes
  bool antwort_abgegeben = false;  // Enter, Space, the Antwort button, or the floor
  bool abbruch_verlangt = false;   // the Abbruch button (or Esc during a run)
  bool pause_verlangt = false;     // the Stop button
  bool uhr_laeuft = false;         // the clock shows the task time in the status bar
  std::int32_t aufgabenzeit = 0;   // tenths of a second, 0 .. uhr_umlauf
  std::string zeit_text_aufgabe;   // aufgabenzeit as zeit_text writes it
  bool lauf_aktiv = false;         // a run is going on: the end command is ignored
  bool bedienung_frei = true;      // no run: Esc presses Ende instead of Abbruch
  bool bereit = true;              // no run: a click on the main window opens the info
  // The run waits for the answer of a task (its tick loop runs): the answer keys then
  // go to the answer in every window of the run (trainer/gui/laufsteuerung.h).
  bool antwort_erwartet = false;
};

// Sets `antwort_erwartet` for the lifetime of a task's tick loop, whichever way it ends.
class antwort_erwartung {
 public:
  explicit antwort_erwartung(lauf_zustand& z) : z_(z) { z_.antwort_erwartet = true; }
  ~antwort_erwartung() { z_.antwort_erwartet = false; }
  antwort_erwartung(const antwort_erwartung&) = delete;
  antwort_erwartung& operator=(const antwort_erwartung&) = delete;

 private:
  lauf_zustand& z_;
};

// "mm:ss,t" from tenths of a second: 754 -> "01:15,4". Minutes and seconds get a
// leading zero below 10; minutes beyond 99 simply have more digits. A negative count
// (never made by the clock) is written as its amount with a leading "-".
std::string zeit_text(std::int32_t zehntel);

// `schritte` ticks of the 100 ms clock: each sets `aufgabenzeit` to 0 when it has
// reached uhr_umlauf and counts it up by 1 otherwise. While `uhr_laeuft`, afterwards
// `zeit_text_aufgabe` := zeit_text(aufgabenzeit) and the answer is the new text of
// status panel 0: `vorsilbe` + that text. Without a running clock, or for no step,
// nothing is shown (std::nullopt).
std::optional<std::string> uhr_tick(lauf_zustand& zustand, int schritte = 1,
                                    std::string_view vorsilbe = zeit_vorsilbe_kfx);

// Turns the readings of a steady millisecond clock into whole 100 ms steps of the task
// clock. A timer coalesces the ticks it missed while the GUI thread was blocked (a long
// wait, speech); counting the elapsed steps instead lets the clock catch up. A reading
// up to `toleranz_ms` short of the next step already counts it, so a timer that fires a
// little early does not drop a step and count two next time; the reference then runs
// that little ahead and the next step needs the full time again.
class uhr_schritte {
 public:
  static constexpr std::int64_t schritt_ms = 100;
  static constexpr std::int64_t toleranz_ms = 10;

  explicit uhr_schritte(std::int64_t start_ms) : bezug_(start_ms) {}
  // The whole steps since the previous call (or the start); 0 when the clock stood or
  // went back.
  int schritte(std::int64_t jetzt_ms);

 private:
  std::int64_t bezug_;
};

// The three run buttons: they only raise their flag for the loop.
void ok_knopfClick(lauf_zustand& zustand);  // "&Antwort"
void abbruch(lauf_zustand& zustand);        // "A&bbruch"
void stop(lauf_zustand& zustand);           // "Sto&p"

// Bubble sort of the four names, three passes, swapping neighbours when the first is
// greater byte by byte (unsigned, so umlauts sort after Z; a prefix comes first). An
// empty name counts as greater than any other, whatever its first byte.
void namen_sortieren(std::array<std::string, 4>& namen);

// The players of the next run from the four name fields: sorts them with
// `namen_sortieren`, so the players occupy the first fields in ascending order and the
// empty ones follow, and returns the number of non-empty names.
int sportler_einlesen(std::array<std::string, 4>& namen);

}  // namespace trainer

namespace kfx {

// The ten kind toggles of the settings := the down states of the settings window's kind
// buttons, both in the toggle order (trainer::schalter_reihenfolge).
void sportarten_merken(const std::array<bool, trainer::sportart_anzahl>& gedrueckt,
                       TTrainervorgaben& vorgaben);

// With no kind button down: the notice "Du musst mindestens eine Sportart angeben!"
// (caption " Fehlende Eingabe", one button) and false, the settings untouched.
// Otherwise `sportarten_merken` and true.
bool sportart_pruefen(const std::array<bool, trainer::sportart_anzahl>& gedrueckt,
                      TTrainervorgaben& vorgaben);

}  // namespace kfx
