#pragma once
// Which fields of the settings state a style dialog (and the one-object style command)
// works on for a kind code. The pointers point into the given state.
#include "geometry/einstellungen/einstellungen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zirko {

struct punktstil_ziel {
  std::int32_t* stil = nullptr;
  std::int32_t* stil_gemerkt = nullptr;
  bool* autofarbe = nullptr;
};

// Kinds 1, 15, 17, 19, 27 give their record; 999 all five in this order; any other
// code nothing. The kinds and their records are rows of one table (stil_ziele.cpp).
std::vector<punktstil_ziel> punktstil_ziele(einstellungen_zustand& z, std::int32_t art);

struct linienstil_ziel {
  std::int32_t* stil = nullptr;          // form field
  std::int32_t* stil_gemerkt = nullptr;  // null where the kind keeps no form (curves)
  std::int32_t* breite = nullptr;
  std::int32_t* breite_gemerkt = nullptr;
  bool* autofarbe = nullptr;  // null for text and display frames and the mirror line
};

// Kinds 2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34; 999
// gives 2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 28, 33, 34 in this order; any other
// code nothing. Records, plurals and the switched-off parts below are rows of one table
// (stil_ziele.cpp).
std::vector<linienstil_ziel> linienstil_ziele(einstellungen_zustand& z, std::int32_t art);

// The plural the line style dialog's hints use ("Strecken", "alle Linienobjekte");
// empty for a code outside the table. Windows-1252.
std::string linienstil_mehrzahl(std::int32_t art);

// Kinds whose auto-colour box the line style dialog switches off (26, 28, 31, 32), and
// whose line-form group (29, 30).
bool linienstil_ohne_autofarbe(std::int32_t art);
bool linienstil_ohne_form(std::int32_t art);

}  // namespace zirko
