#pragma once
// The main window's own files: the settings, the term histories and the construction,
// read along the folders at start and written at the end.
#include <functional>
#include <optional>
#include <string>

namespace zirko {

// Tries `leser` on `datei` in each folder the programs read from (only `ini_ordner` in
// "/INI" mode; else the data folder, the program folder, temp-d, temp-c), the most
// recently written copy first (platform/kern/ordner.h), and stops at the first success;
// the other copies are checked with `pruefer` (whether they read fully, changing nothing).
// Returns the full path that was read, or std::nullopt; then the message beep sounds,
// except in "/INI" mode.
// The settings file's text without lines 4 and 5 (the client area's size).
std::string ohne_klientflaeche(const std::string& text);

std::optional<std::string> entlang_lesen(const std::string& datei, bool ini_ordner_modus,
                                         const std::string& ini_ordner,
                                         const std::function<bool(const std::string&)>& leser,
                                         const std::function<bool(const std::string&)>& pruefer);

// Whether the program's file `datei` ("zirko.ini", "zirko.pti" or "zirko.psi") at `pfad`
// reads fully; changes nothing and makes no sound.
bool datendatei_pruefen(const std::string& datei, const std::string& pfad);

}  // namespace zirko
