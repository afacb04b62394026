/*
 * Gives each of the 19 lines of the trainer's settings file its meaning and plugs them into the
 * shared reader of vorgaben_leser.h and the folder order of ordnerfolge.h. zeile_anwenden and
 * zeile_passt dispatch on the line number, and behalten sets each line's length limit.
 * vorgaben_text writes the values back in the line order zeile_anwenden reads. vorgaben_laden
 * records the text read and the start text, so that vorgaben_sichern can skip settings the run
 * left unchanged.
 */
#include "trainer/kern/vorgaben_kfx.h"

#include "platform/kern/datei_sicher.h"
#include "platform/kern/zeilen_datei.h"
#include "trainer/kern/ordnerfolge.h"
#include "trainer/kern/vorgaben_leser.h"

namespace kfx {
namespace {

constexpr std::size_t zeile_behalten = 40;
// As much as the calculator window keeps: a term typed there comes back whole.
constexpr std::size_t term_behalten = 200;
constexpr std::size_t name_laenge = 20;
// Lines 6 to 14 hold the first nine toggles, line 18 the last one.
constexpr int erste_schalterzeile = 6;
constexpr int lingleich_zeile = 18;
constexpr int lingleich_index = trainer::sportart_anzahl - 1;

// A line shorter than three bytes is compared whole, so "" or "EI" reads as off and "EINS" as on.
// A missing line thus leaves a toggle off.
bool schalter_lesen(const std::string& zeile) { return zeile.compare(0, 3, "EIN") == 0; }

const char* schalter_text(bool an) { return an ? "EIN" : "AUS"; }

// Applies line `nr` (1..19) to `v`; an empty text is what a missing line reads as.
void zeile_anwenden(int nr, const std::string& zeile, TTrainervorgaben& v) {
  if (nr >= 1 && nr <= 4) {
    v.spielernamen[nr - 1] = zeile.substr(0, name_laenge);
  } else if (nr == 5) {
    zeilenzahl_lesen(zeile, 1, trainer::sportplatz_anzahl, v.sportplatz);
  } else if (nr >= erste_schalterzeile && nr < erste_schalterzeile + lingleich_index) {
    v.schalter[nr - erste_schalterzeile] = schalter_lesen(zeile);
  } else if (nr == 15) {
    v.training = schalter_lesen(zeile);
  } else if (nr == 16) {
    zeilenzahl_lesen(zeile, 1, 10, v.schwierigkeit);
  } else if (nr == 17) {
    if (!zeile.empty()) v.rechner_term = zeile;
  } else if (nr == lingleich_zeile) {
    v.schalter[lingleich_index] = schalter_lesen(zeile);
  } else if (nr == 19) {
    zeilenzahl_lesen(zeile, 5, 99, v.runden);
  }
}

// Whether line `nr` is of the file's form: a name or the term without control bytes, a
// number in its range, a toggle "EIN" or "AUS".
bool zeile_passt(int nr, const std::string& zeile) {
  int zahl = 0;
  if (nr == 5) return zeilenzahl_lesen(zeile, 1, trainer::sportplatz_anzahl, zahl);
  if (nr == 16) return zeilenzahl_lesen(zeile, 1, 10, zahl);
  if (nr == 19) return zeilenzahl_lesen(zeile, 5, 99, zahl);
  if ((nr >= erste_schalterzeile && nr <= 15) || nr == lingleich_zeile)
    return zeile.compare(0, 3, "EIN") == 0 || zeile.compare(0, 3, "AUS") == 0;
  // Names, the term and any other line only need to be free of control bytes.
  return trainer::ohne_steuerzeichen(zeile);
}

}  // namespace

TTrainervorgaben vorgaben_start() {
  TTrainervorgaben v;
  v.spielernamen[0] = standard_vorname;
  return v;
}

namespace {

std::size_t behalten(int nr) { return nr == 17 ? term_behalten : zeile_behalten; }

const trainer::vorgaben_format<TTrainervorgaben> format{
    vorgabe_zeilen, behalten, zeile_anwenden, [] { return TTrainervorgaben{}; }, zeile_passt};

}  // namespace

bool vorgaben_lesen(std::istream& ein, TTrainervorgaben& vorgaben) {
  return trainer::vorgaben_zeilen_lesen(zeilen_leser::strom(ein), format, vorgaben);
}

bool vorgaben_lesen(const std::string& pfad, TTrainervorgaben& vorgaben, bool* beschaedigt) {
  return trainer::vorgaben_zeilen_lesen(zeilen_leser::datei(pfad), format, vorgaben, beschaedigt);
}

namespace {

// Whether the settings file at `pfad` reads whole, changing nothing.
bool vorgaben_pruefen(const std::string& pfad) {
  // A throwaway target, so checking another copy never changes the caller's settings.
  TTrainervorgaben probe;
  bool beschaedigt = false;
  // Unlike vorgaben_leser, which accepts a damaged file as read in part, a damaged line makes this
  // check fail.
  return vorgaben_lesen(pfad, probe, &beschaedigt) && !beschaedigt;
}

}  // namespace

std::string vorgaben_text(const TTrainervorgaben& v) {
  std::string text;
  // The order must match zeile_anwenden: names, sportplatz, the first toggles, training,
  // schwierigkeit, term, lingleich, runden. Moving a value shifts every later line of files
  // already written.
  for (const std::string& name : v.spielernamen) zeile_anhaengen(text, name);
  zeile_anhaengen(text, std::to_string(v.sportplatz));
  for (int i = 0; i < lingleich_index; ++i)
    zeile_anhaengen(text, schalter_text(v.schalter[i]));
  zeile_anhaengen(text, schalter_text(v.training));
  zeile_anhaengen(text, std::to_string(v.schwierigkeit));
  zeile_anhaengen(text, v.rechner_term);
  zeile_anhaengen(text, schalter_text(v.schalter[lingleich_index]));
  zeile_anhaengen(text, std::to_string(v.runden));
  return text;
}

bool vorgaben_schreiben(const std::string& pfad, const TTrainervorgaben& vorgaben) {
  return datei_sicher_schreiben(pfad, vorgaben_text(vorgaben));
}

bool vorgaben_laden(const std::string& ini_ordner, TTrainervorgaben& vorgaben) {
  // piep_bei_ini_fehler keeps its default true, so a given /INI folder whose file fails to read
  // also beeps.
  const trainer::ordnerfolge_ergebnis r = trainer::ordnerfolge_lesen(ini_ordner, vorgabe_datei,
                                                  trainer::vorgaben_leser(vorgaben, vorgaben_lesen),
                                                  vorgaben_pruefen);
  // Runs whether or not a copy read. The texts are taken from vorgaben as the read left them, and
  // the path is dropped by vorgaben_gelesen on failure.
  trainer::vorgaben_gelesen(r.erfolg, vorgaben_text(vorgaben), vorgaben_text(vorgaben_start()),
                            r.ordner + "/" + vorgabe_datei);
  return r.erfolg;
}

bool vorgaben_sichern(const std::string& ini_ordner, const TTrainervorgaben& vorgaben) {
  return trainer::vorgaben_sichern(ini_ordner, vorgabe_datei, vorgaben_text(vorgaben),
                                   vorgaben_pruefen);
}

void schwierigkeit_uebernehmen(kfx_einheit& einheit, int schwierigkeit) {
  einheit.vorgaben.schwierigkeit = trainer::schwierigkeit_begrenzt(schwierigkeit);
  einheit.tempo = trainer::tempo_fuer(schwierigkeit);
}

}  // namespace kfx
