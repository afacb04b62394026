#include "trainer/kern/ordnerfolge.h"

#include "platform/kern/klang.h"

namespace trainer {

std::vector<datenordner_kandidat> ordnerfolge(const std::string& ini_ordner,
                                              ordner_zweck zweck) {
  return zweck == ordner_zweck::lesen ? leseordner(ini_ordner) : schreibordner(ini_ordner);
}

ordnerfolge_ergebnis ordnerfolge_lesen(const std::string& ini_ordner,
                                       const std::string& dateiname,
                                       const std::function<bool(const std::string& pfad)>& lesen,
                                       const std::function<bool(const std::string& pfad)>& pruefen,
                                       bool piep_bei_ini_fehler) {
  const ordner_ergebnis r = neueste_kopie_lesen(ordnerfolge(ini_ordner, ordner_zweck::lesen),
                                                dateiname, lesen, pruefen);
  if (!r.erfolg && (ini_ordner.empty() || piep_bei_ini_fehler)) klang::meldungston();
  return {r.erfolg, r.ordner};
}

ordnerfolge_ergebnis ordnerfolge_schreiben(
    const std::string& ini_ordner, const std::string& dateiname,
    const std::function<bool(const std::string& pfad)>& schreiben,
    const std::function<bool(const std::string& pfad)>& pruefen) {
  const ordner_ergebnis r = entlang_schreiben(
      ordnerfolge(ini_ordner, ordner_zweck::schreiben), dateiname,
      [&](const std::string& ordner) { return schreiben(ordner + "/" + dateiname); }, true,
      pruefen);
  return {r.erfolg, r.ordner};
}

}  // namespace trainer
