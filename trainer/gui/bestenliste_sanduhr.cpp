#include "trainer/gui/bestenliste_sanduhr.h"

#include <functional>
#include <vector>

#include "platform/gui/sanduhr.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/datei_stand.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"

namespace trainer {
namespace {

std::vector<std::string> zeilen_von(const TBestenliste& l) {
  return {l.eintraege.begin(), l.eintraege.begin() + l.bestenzahl};
}

// The copy of the list that reads, along the folders of `ordner`.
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

std::function<bool(const std::string&)> kopie_leser(gelesene_kopie& k,
                                                    const std::string& dateiname) {
  return [&k, &dateiname](const std::string& pfad) {
    TBestenliste l;
    const int zahl =
        bestenliste_lesen(l, pfad.substr(0, pfad.size() - dateiname.size() - 1), dateiname);
    if (zahl < 0) return false;
    k = {l, zahl, pfad};
    return true;
  };
}

}  // namespace

int besten_datei::lesen(TBestenliste& liste) {
  sanduhr s;
  gelesene_kopie k;
  neueste_kopie_lesen(leseordner(ini_ordner_, false), dateiname_, kopie_leser(k, dateiname_),
                      [&](const std::string& pfad) { return liste_pruefen(pfad, dateiname_); });
  liste = k.zahl < 0 ? TBestenliste{} : k.liste;
  stand_ = liste;
  if (k.zahl >= 0)
    kopie_.merken(k.pfad);
  else
    kopie_.vergessen();
  return k.zahl;
}

bool besten_datei::schreiben(TBestenliste& liste) {
  sanduhr s;
  const std::vector<datenordner_kandidat> ordner = schreibordner(ini_ordner_);
  // Another run's newer list is read, and this run's takes its place, while no other run
  // of the suite writes in this folder.
  const speicher_sperre sperre(ordner);
  if (!sperre.gehalten()) {
    // Never over the list without the lock: this run's list beside it, when it changed.
    if (zeilen_von(liste) == zeilen_von(stand_)) return true;
    const std::string neu = daneben_schreiben(ordner, dateiname_, [&](const std::string& pfad) {
      return datei_sicher_schreiben(pfad, bestenliste_text(liste));
    });
    if (neu.empty()) return false;
    daneben_gespeichert_melden(ordner.front().pfad + "/" + dateiname_, neu);
    return true;
  }
  // Another run may have ended since this one read the list: its entries stay, and this
  // run's new ones are entered into them.
  gelesene_kopie jetzt;
  if (kopie_.fremde_kopie_lesen(leseordner(ini_ordner_, false), dateiname_,
                                kopie_leser(jetzt, dateiname_))) {
    for (const std::string& zeile : neue_eintraege(zeilen_von(stand_), zeilen_von(liste)))
      bestenzeile_eintragen(jetzt.liste, zeile);
    liste = jetzt.liste;
  }
  std::string geschrieben;
  const ordner_ergebnis r = entlang_schreiben(
      ordner, dateiname_,
      [&](const std::string& o) {
        if (!bestenliste_schreiben(liste, o, dateiname_)) return false;
        geschrieben = o + "/" + dateiname_;
        return true;
      },
      false, [&](const std::string& pfad) { return liste_pruefen(pfad, dateiname_); });
  if (!r.erfolg) return false;
  stand_ = liste;
  kopie_.merken(geschrieben);
  return true;
}

}  // namespace trainer
