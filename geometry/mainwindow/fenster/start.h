#pragma once
// What the main window does at start that needs no widget: the command line, the search
// of the data files through the folders, the check marks of the "&Optionen" menu and the
// caption of the print-size item.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

// --- Command line ---------------------------------------------------------------------------

struct startparameter {
  bool ini_ordner_modus = false;
  std::string ini_ordner;  // without a trailing "/" or "\"
  // The last parameter that is not "/INI=...", as typed, when it names a regular file.
  bool startszene_vorhanden = false;
  std::string startszene;
};
// "/INI=" counts only as a prefix (any case); every other parameter is a scene name, and
// the last one decides: when it is no regular file, there is no start scene.
startparameter startparameter_lesen(const std::vector<std::string>& argumente);

// --- Equal scale -----------------------------------------------------------------------------

// The window of the built-in defaults on a drawing of `breite` x `hoehe` pixels (at the
// first start and for the standard view): the x range stays, the y range is set about its
// own centre so that a unit is as long down as across (circles round, right angles right),
// to the settings file's three decimals. Sizes that are not positive change nothing.
void gleicher_massstab(einstellungen_zustand& e, int breite, int hoehe);

// --- The "&Optionen" check marks -----------------------------------------------------------

// A toggle of the "&Optionen" menu and the setting its mark shows at the first show. The
// toggles come from the rows the menu is built from (`TForm1::optionen_marken_eintragen`).
struct optionen_marke {
  std::string name;        // object name of the menu item
  std::string untermenue;  // caption of its submenu; empty: directly in "&Optionen"
  std::string caption;     // Windows-1252
  std::function<bool&(einstellungen_zustand&)> feld;
};

// The caption of the item `druck_groesse` for the print mode of the settings:
// "Druckgröße wählen (25%)", "Druckgröße wählen (1.0->2.0cm)"; std::nullopt for any
// other mode (the item keeps its caption). Windows-1252.
std::optional<std::string> druck_groesse_caption(const einstellungen_zustand& e);

}  // namespace zirko
