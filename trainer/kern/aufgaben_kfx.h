#pragma once
// Task model of the mental-arithmetic trainer: kinds (Sportart 1..10), ranges
// (Sportplatz 1..8), which of them combine, and the generator.
#include <array>

#include "trainer/kern/aufgabe.h"

namespace trainer {

// Kind codes in generator order.
namespace sportart {
inline constexpr int plus = 1;
inline constexpr int minus = 2;
inline constexpr int mal = 3;
inline constexpr int div = 4;
inline constexpr int prozent = 5;
inline constexpr int einheit = 6;
inline constexpr int kuerzen = 7;
inline constexpr int klammer = 8;
inline constexpr int flaechen = 9;
inline constexpr int lingleich = 10;
}  // namespace sportart

inline constexpr int sportart_anzahl = 10;
inline constexpr int sportplatz_anzahl = 8;
// The fraction range: its bound limits numerators and denominators.
inline constexpr int bruch_platz = 8;

struct sportart_eintrag {
  const char* name;     // "plus" ...; the settings button is name + "_knopf"
  const char* hinweis;  // hint of the settings button (Windows-1252)
  farbwert farbe;       // colour the task is drawn in
  const char* zeichen;  // operator sign, "" for kinds without one
};

struct sportplatz_eintrag {
  const char* text;  // radio item of the settings window, leading blanks kept
  int unten;         // N
  int oben;          // H
};

// Code 1..10 / 1..8; any other code throws std::invalid_argument.
const sportart_eintrag& sportart_daten(int code);
const sportplatz_eintrag& sportplatz_daten(int code);

// The settings hold the kind toggles in another order (plus minus mal div prozent einheit
// flaechen kuerzen klammer lingleich): toggle index 0..9 -> kind code.
inline constexpr std::array<int, sportart_anzahl> schalter_reihenfolge = {1, 2, 3, 4, 5,
                                                                          6, 9, 7, 8, 10};
// Index 0..9 -> code; code 1..10 -> index. Anything else throws std::invalid_argument.
int schalter_zu_sportart(int index);
int sportart_zu_schalter(int code);

// Whether a run may combine this range with this kind: the fraction range only with
// plus, minus, mal, div and kuerzen; kuerzen only there; klammer on ranges 1..3; einheit
// and flaechen on 1..4. Codes outside 1..8 / 1..10 are never allowed.
bool kombination_erlaubt(int sportplatz, int sportart);

struct erzeugte_aufgabe {
  TAufgabe aufgabe;
  farbwert aufgabenfarbe;
};

// Draws one task from zufall::ganz; never fails, it draws again until a task is
// accepted. A pair that kombination_erlaubt refuses throws std::invalid_argument.
erzeugte_aufgabe aufgabe_erzeugen(int sportplatz, int sportart);

}  // namespace trainer
