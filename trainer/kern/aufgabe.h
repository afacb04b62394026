#pragma once
// One trainer task as both trainers show and judge it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/kern/farbwert.h"

namespace trainer {

// Every task line is cut to this many bytes.
inline constexpr std::size_t aufgabenzeile_max = 40;

// Texts are Windows-1252 bytes. The expected answer is wert / nenner: outside the
// fraction range and kuerzen nenner is 1; for fraction tasks both are whole numbers, for
// kuerzen they are the reduced fraction itself.
struct TAufgabe {
  std::string zeile_oben;       // numerators of a fraction task, else empty
  std::string zeile_mitte;      // the main line, ending where the answer is typed
  std::string zeile_unten;      // denominators of a fraction task, else empty
  std::string zeile_einzeilig;  // a fraction task written on one line
  double wert = 0;
  double nenner = 1;
};

}  // namespace trainer
