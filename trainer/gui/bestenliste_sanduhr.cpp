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

// The list at `pfad` (folder + "/" + file name); its count, or -1.
int liste_lesen(TBestenliste& l, const std::string& pfad, bool& beschaedigt) {
  const std::size_t schnitt = pfad.rfind('/');
  return bestenliste_lesen(l, pfad.substr(0, schnitt), pfad.substr(schnitt + 1), &beschaedigt);
}

// Whether the list at `pfad` reads whole, changing nothing.
bool liste_pruefen(const std::string& pfad) {
  TBestenliste l;
  bool beschaedigt = false;
  return liste_lesen(l, pfad, beschaedigt) >= 0 && !beschaedigt;
}

// Takes the list at `pfad` into `k`. One with lines that are no entries gives its entries
// and counts as read only in part: it is kept aside before it is first written over.
std::function<bool(const std::string&)> kopie_leser(gelesene_kopie& k) {
  return [&k](const std::string& pfad) {
    TBestenliste l;
    bool beschaedigt = false;
    const int zahl = liste_lesen(l, pfad, beschaedigt);
    if (zahl < 0) return false;
    if (beschaedigt) teilweise_gelesen(pfad, 0);
    k = {l, zahl, pfad};
    return true;
  };
}

}  // namespace

int besten_datei::lesen(TBestenliste& liste) {
  sanduhr s;
  gelesene_kopie k;
  neueste_kopie_lesen(leseordner(ini_ordner_, false), dateiname_, kopie_leser(k),
                      liste_pruefen);
  liste = k.zahl < 0 ? TBestenliste{} : k.liste;
  stand_ = liste;
  if (k.zahl >= 0)
    kopie_.merken(k.pfad);
  else
    kopie_.vergessen();
  // Lists that earlier runs saved beside the file for want of the folder's lock come
  // home: their entries that this list lacks are entered (by the list's order and cut),
  // and the list is written with them at once.
  daneben_heimholen(
      schreibordner(ini_ordner_), dateiname_,
      [&](const std::string& pfad) {
        gelesene_kopie daneben;
        if (!kopie_leser(daneben)(pfad)) return false;
        for (const std::string& zeile : neue_eintraege(zeilen_von(liste), zeilen_von(daneben.liste)))
          bestenzeile_eintragen(liste, zeile);
        return true;
      },
      [&] { return schreiben(liste); });
  return k.zahl < 0 && liste.bestenzahl == 0 ? -1 : liste.bestenzahl;
}

bool besten_datei::schreiben(TBestenliste& liste) {
  // No entry since the list was read: the file holds it, whatever another run wrote
  // meanwhile, and nothing waits for the folder's lock (a copy read from a fallback
  // folder is written all the same: it comes home).
  const std::vector<datenordner_kandidat> ordner = schreibordner(ini_ordner_);
  const bool unveraendert = zeilen_von(liste) == zeilen_von(stand_);
  if (unveraendert && zu_hause_gelesen(kopie_.pfad(), ordner)) return true;
  sanduhr s;
  // Another run's newer list is read, and this run's takes its place, while no other run
  // of the suite writes in this folder.
  const speicher_sperre sperre(ordner);
  if (!sperre.gehalten()) {
    // Never over the list without the lock: this run's list beside it, when it changed.
    if (unveraendert) return true;
    const std::string neu = daneben_schreiben(ordner, dateiname_, [&](const std::string& pfad) {
      return datei_sicher_schreiben(pfad, bestenliste_text(liste));
    });
    if (neu.empty()) return false;
    daneben_gespeichert_melden(ordner.front().pfad + "/" + dateiname_, neu, true);
    return true;
  }
  // Another run may have ended since this one read the list: its entries stay, and this
  // run's new ones are entered into them.
  gelesene_kopie jetzt;
  if (kopie_.fremde_kopie_lesen(leseordner(ini_ordner_, false), dateiname_,
                                kopie_leser(jetzt))) {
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
      false, liste_pruefen);
  if (!r.erfolg) return false;
  stand_ = liste;
  kopie_.merken(geschrieben);
  return true;
}

}  // namespace trainer
