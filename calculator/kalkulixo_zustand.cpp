#include "calculator/kalkulixo_zustand.h"

#include "common/kern/term.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/ordner.h"
#include "platform/kern/parameter.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"
#include "platform/kern/zeilen_datei.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>

namespace kalkulixo {
namespace {

constexpr int ini_zeilen = 14;
constexpr std::string_view zeilenende = "\r\n";
constexpr const char* abschnitte[zeilen_anzahl] = {"[term_1]", "[term_2]", "[term_3]",
                                                   "[term_4]"};

std::string gekuerzt(std::string text, std::size_t laenge) {
  if (text.size() > laenge) text.resize(laenge);
  return text;
}

// A whole decimal integer in the 32-bit range: optional leading blanks, an optional
// sign and digits only (the suite's converter does the reading).
bool ganzzahl_lesen(const std::string& text, int& wert) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  long double v = 0;
  if (!zahl_umwandeln(text, v)) return false;
  if (v < -2147483648.0L || v > 2147483647.0L) return false;
  wert = static_cast<int>(v);
  return true;
}

std::string pfad_in(const std::string& ordner, const char* datei) {
  return ordner + "/" + datei;
}

void zeile_anfuegen(std::string& ziel, std::string_view zeile) {
  ziel.append(zeile);
  ziel.append(zeilenende);
}

}  // namespace

programmzustand& zustand() {
  static programmzustand z;
  return z;
}

// --- Folders and files ----------------------------------------------------------------

void init(const std::vector<std::string>& parameter) {
  programmzustand& z = zustand();
  z.programmordner = programm_ordner();
  z.datenordner = datenordner_bestimmen();
  z.ini_ordner = z.datenordner;
  z.arbeitsordner = z.ini_ordner;
  z.ini_ordner_modus = false;
  const programm_parameter p = parameter_lesen(parameter);
  if (p.ini_ordner_modus) {
    z.ini_ordner_modus = true;
    z.ini_ordner = p.ini_ordner;
    z.arbeitsordner = z.ini_ordner;
  }
  alte_temp_dateien_aufraeumen(z.ini_ordner_modus ? z.ini_ordner : "",
                               {ini_dateiname, pti_dateiname});
}

std::string standard_history_dateiname() { return standard_dokumentordner() + "/terme01.hke"; }

bool einstellungen_lesen(zeilen_leser& quelle, bildschirm_mass schirm) {
  std::array<std::string, ini_zeilen> zeile;
  for (std::string& z : zeile)
    if (!quelle.naechste(z)) z.clear();

  programmzustand& z = zustand();
  z.zu_lange_terme = 0;
  z.abgewiesene_terme = {};
  for (int r = 0; r < zeilen_anzahl; ++r) {
    const std::string& term = zeile[static_cast<std::size_t>(2 * r)];
    const std::string& speicher = zeile[static_cast<std::size_t>(2 * r + 1)];
    const bool zu_lang = term.size() > text_hoechstlaenge;
    if (zu_lang) ++z.zu_lange_terme;
    // A line as long as the reader keeps was cut by it: that is damage, no term.
    if (zu_lang && term.size() < zeile_standardlaenge)
      z.abgewiesene_terme[static_cast<std::size_t>(r)].push_back(term);
    z.termtext[static_cast<std::size_t>(r)] = term.empty() || zu_lang ? leerer_text : term;
    z.speichertext[static_cast<std::size_t>(r)] =
        speicher.empty() ? leerer_text : gekuerzt(speicher, text_hoechstlaenge);
  }

  const std::string_view modus = std::string_view(zeile[8]).substr(0, 3);
  bogenmass = modus != "AUS";  // "EIN" and every bad line give radians

  int v = 0;
  z.fenster_breite = ganzzahl_lesen(zeile[9], v) && v > 400 && v < schirm.breite - 40
                         ? v
                         : standard_breite;
  z.fenster_hoehe = ganzzahl_lesen(zeile[10], v) && v > 200 && v < 300 ? v : standard_hoehe;
  // The place is checked against the size just taken.
  const auto auf_schirm = [](const std::string& text, int groesse, int schirm_groesse) {
    int wert = 0;
    if (!ganzzahl_lesen(text, wert)) return (schirm_groesse - groesse) / 2;
    return platz_pruefen(wert, groesse, schirm_groesse);
  };
  z.fenster_links = auf_schirm(zeile[11], z.fenster_breite, schirm.breite);
  z.fenster_oben = auf_schirm(zeile[12], z.fenster_hoehe, schirm.hoehe);
  z.history_dateiname = zeile[13].empty() ? standard_history_dateiname() : zeile[13];
  return quelle.in_ordnung();
}

int platz_pruefen(int wert, int groesse, int schirm_groesse) {
  if (wert >= 0 && static_cast<long long>(wert) <= static_cast<long long>(schirm_groesse) - groesse)
    return wert;
  return (schirm_groesse - groesse) / 2;
}

bool einstellungen_laden(const std::string& pfad, bildschirm_mass schirm) {
  zeilen_leser quelle = zeilen_leser::datei(pfad, zeilen_lesart);
  return einstellungen_lesen(quelle, schirm);
}

bool einstellungen_pruefen(const std::string& pfad) {
  zeilen_leser quelle = zeilen_leser::datei(pfad, zeilen_lesart);
  std::string zeile;
  for (int i = 0; i < ini_zeilen; ++i) quelle.naechste(zeile);
  return quelle.in_ordnung();
}

std::string einstellungen_text() {
  const programmzustand& z = zustand();
  std::string aus;
  for (int r = 0; r < zeilen_anzahl; ++r) {
    zeile_anfuegen(aus, ohne_zeilenumbruch(z.termtext[static_cast<std::size_t>(r)]));
    zeile_anfuegen(aus, ohne_zeilenumbruch(z.speichertext[static_cast<std::size_t>(r)]));
  }
  zeile_anfuegen(aus, bogenmass ? "EIN" : "AUS");
  zeile_anfuegen(aus, std::to_string(z.fenster_breite));
  zeile_anfuegen(aus, std::to_string(z.fenster_hoehe));
  zeile_anfuegen(aus, std::to_string(z.fenster_links));
  zeile_anfuegen(aus, std::to_string(z.fenster_oben));
  zeile_anfuegen(aus, ohne_zeilenumbruch(z.history_dateiname));
  return aus;
}

bool einstellungen_speichern(const std::string& pfad) {
  return datei_sicher_schreiben(pfad, einstellungen_text());
}

bool history_kennung_pruefen(std::string_view zeile) {
  return zeile.substr(0, 12) == std::string_view(history_kennung).substr(0, 12);
}

bool term_in_liste(const std::string& text, termliste& liste) {
  if (text.empty() || text == "0") return false;
  if (std::find(liste.begin(), liste.end(), text) != liste.end()) return false;
  liste.push_back(text);
  return true;
}

namespace {

// `term_in_liste` for many texts: a set of what the list holds keeps a long file from
// taking quadratic time.
class listen_fueller {
 public:
  explicit listen_fueller(termliste& liste) : liste_(liste), bekannt_(liste.begin(), liste.end()) {}
  void hinzu(const std::string& text) {
    if (text.empty() || text == "0") return;
    if (bekannt_.insert(text).second) liste_.push_back(text);
  }

 private:
  termliste& liste_;
  std::unordered_set<std::string> bekannt_;
};

}  // namespace

bool history_datei_lesen(zeilen_leser& quelle, termlisten& neu) {
  neu = termlisten{};
  std::string zeile;
  if (!quelle.naechste(zeile) || !quelle.in_ordnung() || !history_kennung_pruefen(zeile)) {
    klang::meldungston();
    return false;
  }
  std::array<listen_fueller, zeilen_anzahl> fueller{listen_fueller(neu[0]), listen_fueller(neu[1]),
                                                    listen_fueller(neu[2]), listen_fueller(neu[3])};
  int abschnitt = -1;  // lines before the first section line go nowhere
  while (quelle.naechste(zeile)) {
    const auto* treffer = std::find(std::begin(abschnitte), std::end(abschnitte), zeile);
    if (treffer != std::end(abschnitte)) {
      abschnitt = static_cast<int>(treffer - std::begin(abschnitte));
    } else if (abschnitt >= 0) {
      fueller[static_cast<std::size_t>(abschnitt)].hinzu(zeile);
    }
  }
  if (!quelle.in_ordnung()) {
    neu = termlisten{};
    klang::meldungston();
    return false;
  }
  return true;
}

bool history_datei_lesen(const std::string& pfad, termlisten& neu) {
  zeilen_optionen optionen = zeilen_lesart;
  optionen.hoechstgroesse = history_hoechstgroesse;
  zeilen_leser quelle = zeilen_leser::datei(pfad, optionen);
  return history_datei_lesen(quelle, neu);
}

void listen_anhaengen(const termlisten& neu) {
  programmzustand& z = zustand();
  for (std::size_t r = 0; r < neu.size(); ++r) {
    listen_fueller fueller(z.listen[r]);
    for (const std::string& t : neu[r]) fueller.hinzu(t);
  }
}

bool history_pruefen(const std::string& pfad) {
  const klang::ohne_piepen still;
  termlisten probe;
  return history_datei_lesen(pfad, probe);
}

bool history_lesen(const std::string& pfad) {
  termlisten neu;
  if (!history_datei_lesen(pfad, neu)) return false;
  listen_anhaengen(neu);
  return true;
}

std::string history_text() {
  const programmzustand& z = zustand();
  std::string aus;
  zeile_anfuegen(aus, history_kennung);
  for (std::size_t r = 0; r < z.listen.size(); ++r) {
    zeile_anfuegen(aus, abschnitte[r]);
    // A line break inside an entry would split it when read back.
    for (const std::string& t : z.listen[r]) zeile_anfuegen(aus, ohne_zeilenumbruch(t));
  }
  return aus;
}

bool history_schreiben(const std::string& pfad) {
  return datei_sicher_schreiben(pfad, history_text());
}

bool listen_leer() {
  const programmzustand& z = zustand();
  return std::all_of(z.listen.begin(), z.listen.end(),
                     [](const termliste& l) { return l.empty(); });
}

namespace {

// Before the history's write: another run's newer `kalkulixo.pti` becomes the lists, with
// the entries this run added.
void history_zusammenfuehren() {
  programmzustand& z = zustand();
  termlisten andere;
  {
    klang::ohne_piepen still;
    if (!z.history_stand.fremde_kopie_lesen(
            leseordner(z.ini_ordner_modus ? z.ini_ordner : ""), pti_dateiname,
            [&andere](const std::string& pfad) { return history_datei_lesen(pfad, andere); }))
      return;
  }
  // The other run's lists as it left them, then what this run added, as if it had
  // started after the other one ended.
  for (std::size_t r = 0; r < andere.size(); ++r) {
    listen_fueller fueller(andere[r]);
    for (const std::string& t : neue_eintraege(z.listen_gelesen[r], z.listen[r])) fueller.hinzu(t);
  }
  z.listen = andere;
  z.listen_gelesen = andere;
}

// The history along `ordner`, under the folder's lock (held by the caller), with another
// run's newer entries kept; true when it was written.
bool history_sichern(const std::vector<datenordner_kandidat>& ordner) {
  programmzustand& z = zustand();
  history_zusammenfuehren();
  std::string geschrieben;
  const ordner_ergebnis r = entlang_schreiben(
      ordner, pti_dateiname,
      [&geschrieben](const std::string& o) {
        if (!history_schreiben(pfad_in(o, pti_dateiname))) return false;
        geschrieben = pfad_in(o, pti_dateiname);
        return true;
      },
      false, history_pruefen);
  if (!r.erfolg) return false;
  z.history_stand.merken(geschrieben);
  z.listen_gelesen = z.listen;
  return true;
}

}  // namespace

void start_laden(bildschirm_mass schirm) {
  programmzustand& z = zustand();
  // Each file from its own newest copy for this run's folder (with "/INI" that folder and
  // its fallback copies only). The readers beep on every copy that fails; each search
  // beeps once instead, the settings' not with "/INI".
  const std::string ursprung = z.ini_ordner_modus ? z.ini_ordner : "";
  const std::vector<datenordner_kandidat> ordner = leseordner(ursprung);
  ordner_ergebnis einstellungen, history;
  {
    klang::ohne_piepen still;
    einstellungen = neueste_kopie_lesen(
        ordner, ini_dateiname,
        [schirm](const std::string& pfad) { return einstellungen_laden(pfad, schirm); },
        einstellungen_pruefen);
    history = neueste_kopie_lesen(
        ordner, pti_dateiname, [](const std::string& pfad) { return history_lesen(pfad); },
        history_pruefen);
  }
  z.listen_gelesen = z.listen;
  if (history.erfolg)
    z.history_stand.merken(pfad_in(history.ordner, pti_dateiname));
  else
    z.history_stand.vergessen();
  // What earlier runs saved beside the history comes home: into the lists as entries of
  // this run's, and into the file at once.
  {
    klang::ohne_piepen still;
    daneben_heimholen(
        schreibordner(ursprung), pti_dateiname,
        [](const std::string& pfad) {
          termlisten neu;
          if (!history_datei_lesen(pfad, neu)) return false;
          listen_anhaengen(neu);
          return true;
        },
        [] { return history_sichern(schreibordner(zustand().ini_ordner_modus ? zustand().ini_ordner : "")); });
  }
  // After the copy read: the refused terms are this run's entries, written with the
  // history at the end whichever copy it is written over.
  for (std::size_t r = 0; r < z.listen.size(); ++r)
    for (const std::string& t : z.abgewiesene_terme[r]) term_in_liste(t, z.listen[r]);
  z.arbeitsordner = einstellungen.ordner;
  z.einstellungen_pfad = einstellungen.erfolg ? pfad_in(einstellungen.ordner, ini_dateiname) : "";
  einstellungen_als_gelesen_merken();
  // The file still holds the terms too long for their rows: it is written at the end even
  // by a window that changed nothing, so the next start does not refuse them again.
  if (std::any_of(z.abgewiesene_terme.begin(), z.abgewiesene_terme.end(),
                  [](const termliste& l) { return !l.empty(); }))
    z.einstellungen_gelesen.clear();
  if (!einstellungen.erfolg && !z.ini_ordner_modus) klang::meldungston();
  if (!history.erfolg) klang::meldungston();
}

namespace {

// The settings text without the window's size and place (lines 10 to 13): those are
// compared with where the window stood once shown, since where the window manager or the
// screen's panels put a window, and the size the screen allowed, are no change of the
// user's.
std::string ohne_fensterplatz(const std::string& text) {
  std::string aus;
  std::size_t anfang = 0;
  for (int zeile = 1; anfang < text.size(); ++zeile) {
    const std::size_t ende = text.find(zeilenende, anfang);
    const std::size_t weiter = ende == std::string::npos ? text.size() : ende + zeilenende.size();
    if (zeile < 10 || zeile > 13) aus.append(text, anfang, weiter - anfang);
    anfang = weiter;
  }
  return aus;
}

}  // namespace

void einstellungen_als_gelesen_merken() {
  programmzustand& z = zustand();
  z.einstellungen_gelesen = ohne_fensterplatz(einstellungen_text());
  // What was just written (or read) holds the window's place: it is where it stands.
  if (z.platz_gezeigt_bekannt)
    z.platz_gezeigt = {z.fenster_links, z.fenster_oben, z.fenster_breite, z.fenster_hoehe};
}

void fensterplatz_als_gezeigt_merken(int links, int oben, int breite, int hoehe) {
  programmzustand& z = zustand();
  z.platz_gezeigt = {links, oben, breite, hoehe};
  z.platz_gezeigt_bekannt = true;
}

namespace {

// The user moved or resized the window since it was first on the screen.
bool fensterplatz_geaendert() {
  const programmzustand& z = zustand();
  if (!z.platz_gezeigt_bekannt) return false;
  return z.platz_gezeigt !=
         std::array<int, 4>{z.fenster_links, z.fenster_oben, z.fenster_breite, z.fenster_hoehe};
}

}  // namespace

void dateien_schreiben() {
  programmzustand& z = zustand();
  // Each file along the "/INI" folder (never created) or the data folder, then its
  // fallback copies; the files that find no place at all are named together. The
  // settings are the last ending run's that changed them; the histories keep another
  // run's entries.
  const std::vector<datenordner_kandidat> ordner = schreibordner(z.ini_ordner_modus ? z.ini_ordner : "");
  // A file read from elsewhere than its folder is written even unchanged: it comes home.
  const bool einstellungen_neu = ohne_fensterplatz(einstellungen_text()) != z.einstellungen_gelesen ||
                                 fensterplatz_geaendert() ||
                                 !zu_hause_gelesen(z.einstellungen_pfad, ordner);
  const bool history_neu =
      z.listen != z.listen_gelesen || !zu_hause_gelesen(z.history_stand.pfad(), ordner);
  if (!einstellungen_neu && !history_neu) return;
  speicher_meldungen_sammeln zusammen;
  // Another run's newer history is read, and this run's takes its place, while no other
  // run of the suite writes in this folder: one wait for the lock for both files.
  const sperren_halten eine_wartezeit;
  const speicher_sperre sperre(ordner);
  if (einstellungen_neu) {
    const ordner_ergebnis r = entlang_schreiben(
        ordner, ini_dateiname,
        [](const std::string& o) { return einstellungen_speichern(pfad_in(o, ini_dateiname)); },
        !z.ini_ordner_modus, einstellungen_pruefen);
    if (r.erfolg) {
      einstellungen_als_gelesen_merken();
      z.einstellungen_pfad = pfad_in(r.ordner, ini_dateiname);
    }
  }
  if (!history_neu) return;
  if (!sperre.gehalten()) {
    // Never over the history without the lock: this run's lists beside it, where the next
    // start finds them.
    const std::string neu = daneben_schreiben(ordner, pti_dateiname, history_schreiben);
    if (!neu.empty())
      daneben_gespeichert_melden(pfad_in(ordner.front().pfad, pti_dateiname), neu, true);
    return;
  }
  history_sichern(ordner);
}

std::string dialog_ordner(const std::string& dateiname) {
  const std::size_t schnitt = dateiname.find_last_of('/');
  if (schnitt != std::string::npos && schnitt > 0) {
    const std::string ordner = dateiname.substr(0, schnitt);
    std::error_code ec;
    if (std::filesystem::is_directory(ordner, ec)) return ordner;
  }
  return standard_dokumentordner();
}

// --- Calculations of the window ---------------------------------------------------------

std::string zahl_als_text(long double wert, int stellen) { return fix(wert, 1, stellen); }

zeilen_ergebnis term_berechnen(const std::string& term) {
  std::string text = term.empty() ? "0" : term;
  summe_aufloesen(text);
  log_aufloesen(text);
  fakultaet_aufloesen(text);
  if (text.size() > term_hoechstlaenge) text.resize(term_hoechstlaenge);

  zeilen_ergebnis e;
  int position = 0, code = 0;
  TKnoten* baum = term_uebersetzen(text, position, code);
  if (position != kein_fehler) {
    baum_freigeben(baum);
    e.was = zeilen_ergebnis::art::termfehler;
    e.fehlercode = code;
    return e;
  }
  long double wert = 0;
  int fehlersumme = 0;
  baum_auswerten(baum, wert, fehlersumme, 1.0L);
  baum_freigeben(baum);
  // Written so that NaN fails.
  if (!(fehlersumme == 0 && std::fabs(wert) <= 1e2000L)) {
    e.was = zeilen_ergebnis::art::rechenfehler;
    return e;
  }
  e.roh = zahl_als_text(wert, 14);
  std::string t = e.roh;
  zahltext_grob_ersetzen(t);
  e.anzeige = tausenderpunkte_setzen(t);
  return e;
}

std::string termfehler_text(int zeile, int fehlercode) {
  const std::string nr = std::to_string(zeile);
  if (fehlercode == klammern_ungleich) return "Klammerfehler im " + nr + ". Ausdruck";
  return nr + ". Ausdruck kann nicht bewertet werden";
}

bool speicher_rechnen(const std::string& speicher, const std::string& anzeige, bool plus,
                      std::string& neu) {
  auto vorbereitet = [](const std::string& text) {
    std::string t = gekuerzt(tausenderpunkte_entfernen(text, true), term_hoechstlaenge);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
  };
  long double m = 0, p = 0;
  if (!zahl_umwandeln(vorbereitet(speicher), m) || !zahl_umwandeln(vorbereitet(anzeige), p))
    return false;
  const long double s = plus ? m + p : m - p;
  // Two huge memories could overflow; an infinity would come back as "0".
  if (!std::isfinite(s)) return false;
  std::string t = zahl_als_text(s, 12);
  zahltext_grob_ersetzen(t);
  neu = tausenderpunkte_setzen(t);
  return true;
}

std::string speicher_als_term(const std::string& speicher) {
  return exponent_als_potenz(tausenderpunkte_entfernen(speicher, true));
}

speicher_hinweise speicher_hinweise_bilden(const std::string& m) {
  return {"Rechenergebnis zum Speicherinhalt (" + m + ") addieren",
          "Rechenergebnis vom Speicherinhalt (" + m + ") subtrahieren",
          "Speicherinhalt (" + m + ") als Eingabe-Ausdruck anzeigen",
          "aktuellen Speicherinhalt (" + m + ") l\xF6schen"};
}

std::string kopier_text(const std::string& anzeige) {
  return tausenderpunkte_entfernen(anzeige, true);
}

bool einfuege_text(const std::string& text, std::string& anzeige) {
  if (text.find_first_not_of("+-.0123456789e") != std::string::npos) return false;
  const std::string t = tausenderpunkte_setzen(text);
  // The formatter stops at 80 characters; a cut form would not give the text back.
  std::string zurueck = t;
  zurueck.erase(std::remove(zurueck.begin(), zurueck.end(), '.'), zurueck.end());
  std::replace(zurueck.begin(), zurueck.end(), ',', '.');
  if (zurueck != text) return false;
  anzeige = t;
  return true;
}

std::string ablege_text(const std::string& anzeige) {
  return exponent_als_potenz(gekuerzt(tausenderpunkte_entfernen(anzeige, true), 255));
}

std::string ohne_zeilenumbruch(std::string_view text) {
  std::string t(text);
  t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '\r' || c == '\n'; }),
          t.end());
  return t;
}

}  // namespace kalkulixo
