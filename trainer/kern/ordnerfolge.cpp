/*
 * Reads and writes a settings file along the folder order. It also remembers which settings texts
 * count as unchanged, so that vorgaben_sichern can skip a write. Two function-local statics carry
 * this state: the unchanged texts and the path of the copy read. vorgaben_gelesen must run after
 * the read to fill them, and vorgaben_als_unveraendert_merken adds texts to them. A successful
 * write resets both statics to the written text and its path.
 */
#include "trainer/kern/ordnerfolge.h"

#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"

#include <algorithm>

namespace trainer {
namespace {

// The texts `vorgaben_gelesen` and the last write left, and the copy read.
std::vector<std::string>& unveraenderte_vorgaben() {
  static std::vector<std::string> texte;
  return texte;
}
std::string& gelesene_vorgaben() {
  static std::string pfad;
  return pfad;
}

}  // namespace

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
  // entlang_schreiben hands over bare folders; the lambda joins each with dateiname, so the
  // caller's writer gets a full path, just as the reader does.
  const ordner_ergebnis r = entlang_schreiben(
      ordnerfolge(ini_ordner, ordner_zweck::schreiben), dateiname,
      [&](const std::string& ordner) { return schreiben(ordner + "/" + dateiname); }, true,
      pruefen);
  return {r.erfolg, r.ordner};
}

void vorgaben_gelesen(bool gelesen, std::string text, std::string start_text, std::string pfad) {
  // On a failed read r.ordner is only the last folder tried, so no path is kept.
  gelesene_vorgaben() = gelesen ? std::move(pfad) : std::string();
  std::vector<std::string>& texte = unveraenderte_vorgaben();
  texte = {std::move(text)};
  // With no file read, both the defaults and the start values count as unchanged. A run that read
  // nothing and still shows its start values therefore writes no file.
  if (!gelesen) texte.push_back(std::move(start_text));
}

void vorgaben_als_unveraendert_merken(std::string text) {
  std::vector<std::string>& texte = unveraenderte_vorgaben();
  // Duplicates are skipped, so showing the window repeatedly does not grow the list.
  if (std::find(texte.begin(), texte.end(), text) == texte.end()) texte.push_back(std::move(text));
}

bool vorgaben_sichern(const std::string& ini_ordner, const std::string& dateiname,
                      const std::string& text,
                      const std::function<bool(const std::string& pfad)>& pruefen) {
  std::vector<std::string>& texte = unveraenderte_vorgaben();
  const bool zu_hause =
      zu_hause_gelesen(gelesene_vorgaben(), ordnerfolge(ini_ordner, ordner_zweck::schreiben));
  // A matching text alone is not enough: when the copy read was not in its home folder, even
  // unchanged settings fall through to the write, which moves them home.
  for (const std::string& t : texte)
    if (t == text && zu_hause) return true;
  const ordnerfolge_ergebnis r = ordnerfolge_schreiben(
      ini_ordner, dateiname,
      [&text](const std::string& pfad) { return datei_sicher_schreiben(pfad, text); }, pruefen);
  // After a success the written text becomes the only unchanged one, so saving the same text again
  // writes nothing. After a failure the list stays, so the next save tries again.
  if (r.erfolg) {
    texte = {text};
    gelesene_vorgaben() = r.ordner + "/" + dateiname;
  }
  return r.erfolg;
}

}  // namespace trainer
