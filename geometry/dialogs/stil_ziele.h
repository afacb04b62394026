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

struct linienstil_ziel {
  std::int32_t* stil = nullptr;          // form field
  std::int32_t* stil_gemerkt = nullptr;  // null where the kind keeps no form (curves)
  std::int32_t* breite = nullptr;
  std::int32_t* breite_gemerkt = nullptr;
  bool* autofarbe = nullptr;  // null for text and display frames and the mirror line
};

// --- The rows ---------------------------------------------------------------------------------
// One row per kind code a style dialog works on. A list kind brings its row with its list
// editor (`listen_art`, in its family file in geometry/mainwindow/arten/); the codes that
// are no list of their own (the mirror points' connecting line, the two curve codes) are
// rows of stil_ziele.cpp.
// The functions below walk all rows by rising code.

struct punktstil_art {
  std::int32_t art = 0;  // 0: no row
  punktstil_ziel (*ziel)(einstellungen_zustand&) = nullptr;
  const char* wort = "Punkt";  // the dialog's word for the kind ("Mittelpunkt"), Windows-1252
};

struct linienstil_art {
  std::int32_t art = 0;  // 0: no row
  linienstil_ziel (*ziel)(einstellungen_zustand&) = nullptr;
  const char* mehrzahl = "";  // the hints' plural, Windows-1252
  bool unter_allen = false;   // among "all line objects"
  bool ohne_autofarbe = false;
  bool ohne_form = false;
};

// --- Lookups ------------------------------------------------------------------------------------

// The record of a point row's code (today 1, 15, 17, 19, 27); 999 every point row's, by
// rising code; any other code nothing.
std::vector<punktstil_ziel> punktstil_ziele(einstellungen_zustand& z, std::int32_t art);

// The record of a line row's code (today 2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 26, 28,
// 29, 30, 31, 32, 33, 34); 999 those of the rows among "all line objects" (today 2, 6, 10,
// 14, 16, 18, 20, 21, 23, 24, 25, 28, 33, 34), by rising code; any other code nothing.
std::vector<linienstil_ziel> linienstil_ziele(einstellungen_zustand& z, std::int32_t art);

// The word the point style dialog's texts use for a point row's code in place of "Punkt"
// ("Mittelpunkt"); "Punkt" for a code outside the table. Windows-1252.
std::string punktstil_wort(std::int32_t art);

// The plural the line style dialog's hints use ("Strecken", "alle Linienobjekte");
// empty for a code outside the table. Windows-1252.
std::string linienstil_mehrzahl(std::int32_t art);

// Kinds whose auto-colour box the line style dialog switches off (today 26, 28, 31, 32),
// and whose line-form group (29, 30).
bool linienstil_ohne_autofarbe(std::int32_t art);
bool linienstil_ohne_form(std::int32_t art);

}  // namespace zirko
