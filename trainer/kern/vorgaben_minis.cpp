#include "trainer/kern/vorgaben_minis.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/ordner.h"
#include "platform/kern/zeilen_datei.h"
#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/ordnerfolge.h"
#include "trainer/kern/vorgaben_leser.h"

namespace kfxminis {
namespace {

constexpr std::size_t name_laenge = 20;
constexpr std::size_t term_laenge = 100;
constexpr std::size_t hinweis_laenge = 40;
// The worksheet folder is read whole. A path of this length or more cannot name a
// folder (the system refuses it), so a longer line is cut without changing the outcome.
constexpr std::size_t ordner_laenge = 4096;

constexpr int runden_min = 5;
constexpr int runden_max = 99;

bool schalter_lesen(const std::string& zeile) { return zeile.compare(0, 3, "EIN") == 0; }

const char* schalter_text(bool an) { return an ? "EIN" : "AUS"; }

// Only an absolute path to an existing folder is taken. An old file's Windows folder
// ("c:\temp") or any relative name would depend on the working directory; a NUL byte
// would let the system see a shorter path than the one stored.
bool ordner_nehmen(const std::string& zeile) {
  if (zeile.empty() || zeile[0] != '/' || zeile.find('\0') != std::string::npos) return false;
  std::error_code fehler;
  return std::filesystem::is_directory(std::filesystem::path(zeile), fehler);
}

std::size_t behalten(int nr) {
  switch (nr) {
    case 1: case 2: case 3: case 4: return name_laenge;
    case 11: return term_laenge;
    case 14: case 15: return hinweis_laenge;
    case 16: return ordner_laenge;
    default: return hinweis_laenge;  // numbers and toggles look at their first bytes only
  }
}

// Applies line `nr` (1..16) to `v`; an empty text is what a missing line reads as.
void zeile_anwenden(int nr, const std::string& zeile, TTrainervorgaben& v) {
  switch (nr) {
    case 1: case 2: case 3: case 4:
      v.spielernamen[nr - 1] = zeile.substr(0, name_laenge);
      break;
    case 5: zeilenzahl_lesen(zeile, 1, trainer::sportplatz_anzahl, v.sportplatz); break;
    case 6: v.plus = schalter_lesen(zeile); break;
    case 7: v.minus = schalter_lesen(zeile); break;
    case 8: v.mal = schalter_lesen(zeile); break;
    case 9: v.div = schalter_lesen(zeile); break;
    case 10: v.training = schalter_lesen(zeile); break;
    case 11:
      if (!zeile.empty()) v.rechner_term = zeile.substr(0, term_laenge);
      break;
    case 12: zeilenzahl_lesen(zeile, runden_min, runden_max, v.runden); break;
    case 13: v.sprache = schalter_lesen(zeile); break;
    case 14: v.hinweis_1 = zeile.substr(0, hinweis_laenge); break;
    case 15: v.hinweis_2 = zeile.substr(0, hinweis_laenge); break;
    case 16:
      if (ordner_nehmen(zeile)) v.blatt_ordner = zeile;
      break;
    default: break;
  }
}

// Whether line `nr` is of the file's form: a text without control bytes, a number in its
// range, a toggle "EIN" or "AUS".
bool zeile_passt(int nr, const std::string& zeile) {
  int zahl = 0;
  switch (nr) {
    case 5: return zeilenzahl_lesen(zeile, 1, trainer::sportplatz_anzahl, zahl);
    case 12: return zeilenzahl_lesen(zeile, runden_min, runden_max, zahl);
    case 6: case 7: case 8: case 9: case 10: case 13:
      return zeile.compare(0, 3, "EIN") == 0 || zeile.compare(0, 3, "AUS") == 0;
    default: return trainer::ohne_steuerzeichen(zeile);
  }
}

}  // namespace

bool sportart_an(const TTrainervorgaben& v, int sportart) {
  switch (sportart) {
    case trainer::sportart::plus: return v.plus;
    case trainer::sportart::minus: return v.minus;
    case trainer::sportart::mal: return v.mal;
    case trainer::sportart::div: return v.div;
    default: return false;
  }
}

void sportart_setzen(TTrainervorgaben& v, int sportart, bool an) {
  switch (sportart) {
    case trainer::sportart::plus: v.plus = an; break;
    case trainer::sportart::minus: v.minus = an; break;
    case trainer::sportart::mal: v.mal = an; break;
    case trainer::sportart::div: v.div = an; break;
    default: break;
  }
}

TTrainervorgaben vorgaben_standard() {
  TTrainervorgaben v;
  v.blatt_ordner = standard_dokumentordner();
  return v;
}

TTrainervorgaben vorgaben_start() {
  TTrainervorgaben v = vorgaben_standard();
  v.spielernamen[0] = standard_vorname;
  v.sprache = true;
  return v;
}

namespace {

const trainer::vorgaben_format<TTrainervorgaben> format{vorgabe_zeilen, behalten,
                                                         zeile_anwenden, vorgaben_standard,
                                                         zeile_passt};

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
  TTrainervorgaben probe;
  bool beschaedigt = false;
  return vorgaben_lesen(pfad, probe, &beschaedigt) && !beschaedigt;
}

}  // namespace

std::string vorgaben_text(const TTrainervorgaben& v) {
  std::string text;
  for (const std::string& name : v.spielernamen) zeile_anhaengen(text, name);
  zeile_anhaengen(text, std::to_string(v.sportplatz));
  for (bool an : {v.plus, v.minus, v.mal, v.div, v.training})
    zeile_anhaengen(text, schalter_text(an));
  zeile_anhaengen(text, v.rechner_term);
  zeile_anhaengen(text, std::to_string(v.runden));
  zeile_anhaengen(text, schalter_text(v.sprache));
  zeile_anhaengen(text, v.hinweis_1);
  zeile_anhaengen(text, v.hinweis_2);
  zeile_anhaengen(text, v.blatt_ordner);
  return text;
}

bool vorgaben_schreiben(const std::string& pfad, const TTrainervorgaben& vorgaben) {
  return datei_sicher_schreiben(pfad, vorgaben_text(vorgaben));
}

bool vorgaben_laden(const std::string& ini_ordner, TTrainervorgaben& vorgaben) {
  const trainer::ordnerfolge_ergebnis r = trainer::ordnerfolge_lesen(ini_ordner, vorgabe_datei,
                                                  trainer::vorgaben_leser(vorgaben, vorgaben_lesen),
                                                  vorgaben_pruefen, /*piep_bei_ini_fehler=*/false);
  trainer::vorgaben_gelesen(r.erfolg, vorgaben_text(vorgaben), vorgaben_text(vorgaben_start()),
                            r.ordner + "/" + vorgabe_datei);
  return r.erfolg;
}

bool vorgaben_sichern(const std::string& ini_ordner, const TTrainervorgaben& vorgaben) {
  return trainer::vorgaben_sichern(ini_ordner, vorgabe_datei, vorgaben_text(vorgaben),
                                   vorgaben_pruefen);
}

void schwierigkeit_uebernehmen(TTrainervorgaben& vorgaben) {
  vorgaben.schwierigkeit = feste_schwierigkeit;
  vorgaben.tempo = trainer::tempo_fuer(feste_schwierigkeit);
}

void bestenliste_eintragen(trainer::TBestenliste& liste,
                           const std::array<trainer::besten_sportler, 4>& sportler,
                           const TTrainervorgaben& vorgaben,
                           const std::function<void()>& geaendert) {
  trainer::besten_lauf lauf;
  lauf.sportplatz = vorgaben.sportplatz;
  lauf.schwierigkeit = vorgaben.schwierigkeit;
  lauf.runden = vorgaben.runden;
  lauf.mit_schwierigkeit = false;
  trainer::bestenliste_eintragen(liste, sportler, lauf, geaendert);
}

}  // namespace kfxminis
