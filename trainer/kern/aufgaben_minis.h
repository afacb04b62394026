#pragma once
// Tasks of the children's edition: four kinds (plus, minus, mal, div; the trainer's kind
// codes 1..4 with their signs and colours) over eight ranges of its own, the kind drawn
// among those switched on, and the same tasks cut up for the gap worksheet.
//
// Drawing a task: operands a and b uniform over N..H; special operands replaced
//   plus, minus   0 -> 1 (a and b)
//   mal           0 -> H div 3, 1 -> 2, -1 -> -2 (a and b)
//   div           dividend as mal; divisor 0 -> 2, 1 -> 4, -1 -> -2; then b := a div 2
//                 when b = a (which can give a divisor of 1 or -1: 2 : 1, -2 : -1)
// and drawn again until N <= value <= H (for div also a whole value).
#include <array>
#include <string>

#include "trainer/kern/aufgabe.h"
#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/vorgaben_minis.h"

namespace kfxminis {

inline constexpr int sportart_anzahl = 4;

struct sportplatz_bereich {
  int unten;  // N
  int oben;   // H
};

// Range code 1..8: 0..10, 0..20, 0..50, 0..100, -10..10, -20..20, -50..50, -100..100.
// Any other code throws std::invalid_argument.
sportplatz_bereich sportplatz_daten(int sportplatz);

// The next task's kind, 1..4: draws r from 0..99, which hits kind r div 25 + 1 when that
// kind is switched on, at most 2001 times. After the 2001st draw, whatever it hit, plus
// is switched on in `vorgaben` and 1 is returned, so a later call finds plus at once.
int sportart_waehlen(TTrainervorgaben& vorgaben);

// One task of range 1..8 and kind 1..4 from zufall::ganz (a first, then b; drawn again
// until valid). Only `zeile_einzeilig`, `zeile_mitte` and `wert` of the task are filled;
// `aufgabenfarbe` is the kind's colour. Other codes throw std::invalid_argument.
//   zeile_einzeilig  "5 + -3 = ": operands bare
//   zeile_mitte      plus, minus: only a negative b in brackets, "5 + (-3) = ";
//                    mal, div: every negative operand in brackets, "(-4) * 3 = "
trainer::erzeugte_aufgabe aufgabe_erzeugen(int sportplatz, int sportart);

// The same task as pieces for the gap worksheet, never in brackets.
struct lueckenaufgabe {
  std::string operand_1;
  std::string ergebnis;  // the value as a whole number
  std::string operand_2;
  std::string zeichen;   // "+", "-", "*" or ":"
  trainer::farbwert aufgabenfarbe = 0;
  bool operator==(const lueckenaufgabe&) const = default;
};
lueckenaufgabe lueckenaufgabe_erzeugen(int sportplatz, int sportart);

}  // namespace kfxminis
