#include "trainer/gui/bestenliste_sanduhr.h"

#include <map>
#include <vector>

#include "platform/gui/sanduhr.h"
#include "platform/kern/ordner.h"

namespace trainer {
namespace {

namespace fs = std::filesystem;

std::optional<fs::file_time_type> zeit_von(const std::string& pfad) {
  std::error_code ec;
  const fs::file_time_type t = fs::last_write_time(pfad, ec);
  if (ec) return std::nullopt;
  return t;
}

// The entries of `jetzt` that `vorher` does not hold, each as often as it is there more.
std::vector<std::string> neue_eintraege(const TBestenliste& vorher, const TBestenliste& jetzt) {
  std::map<std::string, int> alt;
  for (int i = 0; i < vorher.bestenzahl; ++i) ++alt[vorher.eintraege[i]];
  std::vector<std::string> neu;
  for (int i = 0; i < jetzt.bestenzahl; ++i) {
    int& zahl = alt[jetzt.eintraege[i]];
    if (zahl > 0)
      --zahl;
    else
      neu.push_back(jetzt.eintraege[i]);
  }
  return neu;
}

// The newest copy of the list that reads, along the folders of `ordner`.
struct gelesene_kopie {
  TBestenliste liste;
  int zahl = -1;
  std::string pfad;
};

// Whether the list at `pfad` (folder + "/" + `dateiname`) reads, changing nothing.
bool liste_pruefen(const std::string& pfad, const std::string& dateiname) {
  TBestenliste l;
  return bestenliste_lesen(l, pfad.substr(0, pfad.size() - dateiname.size() - 1), dateiname) >= 0;
}

gelesene_kopie neueste_lesen(const std::string& ordner, const std::string& dateiname) {
  gelesene_kopie k;
  neueste_kopie_lesen(
      leseordner(ordner, false), dateiname,
      [&](const std::string& pfad) {
        TBestenliste l;
        const int zahl =
            bestenliste_lesen(l, pfad.substr(0, pfad.size() - dateiname.size() - 1), dateiname);
        if (zahl < 0) return false;
        k = {l, zahl, pfad};
        return true;
      },
      [&](const std::string& pfad) { return liste_pruefen(pfad, dateiname); });
  return k;
}

}  // namespace

int besten_datei::lesen(TBestenliste& liste) {
  sanduhr s;
  gelesene_kopie k = neueste_lesen(ordner_, dateiname_);
  liste = k.zahl < 0 ? TBestenliste{} : k.liste;
  stand_ = liste;
  kopie_.reset();
  if (k.zahl >= 0)
    if (const auto t = zeit_von(k.pfad)) kopie_ = std::make_pair(k.pfad, *t);
  return k.zahl;
}

bool besten_datei::schreiben(TBestenliste& liste) {
  sanduhr s;
  // Another run may have ended since this one read the list: its entries stay.
  gelesene_kopie jetzt = neueste_lesen(ordner_, dateiname_);
  if (jetzt.zahl >= 0) {
    const auto t = zeit_von(jetzt.pfad);
    const bool unveraendert = kopie_ && t && kopie_->first == jetzt.pfad && kopie_->second == *t;
    if (!unveraendert) {
      for (const std::string& zeile : neue_eintraege(stand_, liste))
        bestenzeile_eintragen(jetzt.liste, zeile);
      liste = jetzt.liste;
    }
  }
  std::string geschrieben;
  const ordner_ergebnis r = entlang_schreiben(
      schreibordner(ordner_), dateiname_,
      [&](const std::string& ordner) {
        if (!bestenliste_schreiben(liste, ordner, dateiname_)) return false;
        geschrieben = ordner + "/" + dateiname_;
        return true;
      },
      false, [&](const std::string& pfad) { return liste_pruefen(pfad, dateiname_); });
  if (!r.erfolg) return false;
  stand_ = liste;
  kopie_.reset();
  if (const auto t = zeit_von(geschrieben)) kopie_ = std::make_pair(geschrieben, *t);
  return true;
}

}  // namespace trainer
