#pragma once
// Where the trainers look for their settings file: with a "/INI" folder only there;
// otherwise the data folder, the program folder and the two fallback places of
// platform/kern/ordner.h. Writing leaves out the program folder (it is read only), falls back
// also from a "/INI" folder, and creates a fallback place before it writes there.
#include <functional>
#include <string>
#include <utility>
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

// A settings reader for `ordnerfolge_lesen` over an edition's `vorgaben_lesen` with its
// damage report: a file with lines that could not be taken is read for the others, and
// counts as read only in part (platform/kern/ordner.h `teilweise_gelesen`), so that it is
// kept aside before it is first written over.
template <class Vorgaben>
std::function<bool(const std::string&)> vorgaben_leser(
    Vorgaben& vorgaben, bool (*lesen)(const std::string&, Vorgaben&, bool*)) {
  return [&vorgaben, lesen](const std::string& pfad) {
    bool beschaedigt = false;
    if (!lesen(pfad, vorgaben, &beschaedigt)) return false;
    if (beschaedigt) teilweise_gelesen(pfad, 0);
    return true;
  };
}

// What the settings are as the run found them: the text of the values read (`gelesen`),
// or, with no file read, both the defaults' text and the start values' text. An end whose
// settings are one of these changed nothing: `vorgaben_sichern` writes nothing then and
// waits for no lock, so an idle window neither leaves a file nor writes over what
// another window saved.
// `pfad` is the copy read (folder + "/" + file name), "" for none: one read elsewhere than
// in the first folder written is written all the same, so that it comes home.
void vorgaben_gelesen(bool gelesen, std::string text, std::string start_text, std::string pfad);
// `text` counts as unchanged too: the settings as the window first shows them, where it
// shows other values than it read or started with.
void vorgaben_als_unveraendert_merken(std::string text);
// Writes the settings text `text` as `dateiname` with `ordnerfolge_schreiben`, unless it
// is what `vorgaben_gelesen` (or the last write) left; true then as after a write.
bool vorgaben_sichern(const std::string& ini_ordner, const std::string& dateiname,
                      const std::string& text,
                      const std::function<bool(const std::string& pfad)>& pruefen);

}  // namespace trainer
