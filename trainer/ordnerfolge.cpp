/*
 * Tries a file in one candidate folder after another, from the read list or the write list built
 * from the folder named in the settings. Each try hands the full path to the caller's function and
 * stops at the first success. The result names the folder that worked, or the last candidate when
 * none did, and a failure sounds the alert tone.
 */
#include "trainer/ordnerfolge.h"

#include "platform/klang.h"

namespace trainer {

std::vector<datenordner_kandidat> ordnerfolge(const std::string& ini_ordner,
                                              ordner_zweck zweck) {
  return zweck == ordner_zweck::lesen ? leseordner(ini_ordner) : schreibordner(ini_ordner);
}

ordnerfolge_ergebnis ordnerfolge_lesen(const std::string& ini_ordner,
                                       const std::string& dateiname,
                                       const std::function<bool(const std::string& pfad)>& lesen,
                                       bool piep_bei_ini_fehler) {
  ordnerfolge_ergebnis ergebnis;
  for (const datenordner_kandidat& k : ordnerfolge(ini_ordner, ordner_zweck::lesen)) {
    ergebnis.ordner = k.pfad;
    // A folder the system could not name is no place to look.
    if (k.pfad.empty()) continue;
    if (lesen(k.pfad + "/" + dateiname)) {
      ergebnis.erfolg = true;
      return ergebnis;
    }
  }
  // A failed read sounds only when no folder was named or the caller asks for it.
  if (ini_ordner.empty() || piep_bei_ini_fehler) klang::meldungston();
  return ergebnis;
}

ordnerfolge_ergebnis ordnerfolge_schreiben(
    const std::string& ini_ordner, const std::string& dateiname,
    const std::function<bool(const std::string& pfad)>& schreiben) {
  ordnerfolge_ergebnis ergebnis;
  for (const datenordner_kandidat& k : ordnerfolge(ini_ordner, ordner_zweck::schreiben)) {
    ergebnis.ordner = k.pfad;
    if (k.pfad.empty()) continue;
    // Candidates with a drive code get their temp folder made before the write.
    if (k.laufwerk_code != 0) temp_ordner_anlegen(k.laufwerk_code);
    if (schreiben(k.pfad + "/" + dateiname)) {
      ergebnis.erfolg = true;
      return ergebnis;
    }
  }
  // A failed write always sounds.
  klang::meldungston();
  return ergebnis;
}

}  // namespace trainer
