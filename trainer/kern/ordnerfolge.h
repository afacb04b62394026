#pragma once
// Where the trainers look for their settings file: with a "/INI" folder only there;
// otherwise the data folder, the program folder and the two fallback places of
// platform/kern/ordner.h. Writing leaves out the program folder (it is read only), falls back
// also from a "/INI" folder, and creates a fallback place before it writes there.
#include <functional>
#include <string>
#include <vector>

#include "platform/kern/ordner.h"

namespace trainer {

enum class ordner_zweck { lesen, schreiben };

// The folders in the order they are tried; `ini_ordner` empty means no /INI folder.
std::vector<datenordner_kandidat> ordnerfolge(const std::string& ini_ordner,
                                              ordner_zweck zweck);

struct ordnerfolge_ergebnis {
  bool erfolg = false;
  // The folder whose file worked; without success the last folder tried.
  std::string ordner;
};

// Calls `lesen` with folder + "/" + `dateiname` for the copies in the folders, the most
// recently written first (platform/kern/ordner.h), until it answers true; the other copies
// are checked with `pruefen` (whether they read, changing nothing). When none reads it
// beeps, except for a given /INI folder when `piep_bei_ini_fehler` is false (the
// children's edition).
ordnerfolge_ergebnis ordnerfolge_lesen(const std::string& ini_ordner,
                                       const std::string& dateiname,
                                       const std::function<bool(const std::string& pfad)>& lesen,
                                       const std::function<bool(const std::string& pfad)>& pruefen,
                                       bool piep_bei_ini_fehler = true);

// Calls `schreiben` likewise in order until one write succeeds, creating each fallback
// place (mode 0700) before its try; a file lying there that this run did not read or
// write must read with `pruefen`, or is moved aside first (platform/kern/ordner.h). A
// fallback place is told to the user once per session; when all fail, a beep and then a
// message naming the file.
ordnerfolge_ergebnis ordnerfolge_schreiben(
    const std::string& ini_ordner, const std::string& dateiname,
    const std::function<bool(const std::string& pfad)>& schreiben,
    const std::function<bool(const std::string& pfad)>& pruefen);

}  // namespace trainer
