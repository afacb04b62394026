#pragma once
// The calculator's program state and its two files, without any window.
//
// The state (four terms, four memories, the window's place, the history file's name and
// the four term-history lists) outlives the main window's widgets: the window copies its
// rows in when it is deactivated or closed and back out when it is activated, and the
// settings file `kalkulixo.ini` and the history file `kalkulixo.pti` store it between
// runs. The angle mode is the evaluator's process-wide `bogenmass` (common/kern/term.h).
//
// Texts are Windows-1252 bytes. Folders and file names are file-system paths (UTF-8),
// written to the settings file as they are.
//
// Also here: the calculations behind the window's keys (a row's term, the memory keys,
// copy, paste and drop), so that they can be tested without a display.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kern/datei_stand.h"
#include "platform/kern/zeilen_datei.h"

namespace kalkulixo {

// How the calculator reads its line files: lines kept to 64 KiB.
inline constexpr zeilen_optionen zeilen_lesart{};

inline constexpr int zeilen_anzahl = 4;
// Terms and memories are kept with at most this many characters.
inline constexpr std::size_t text_hoechstlaenge = 80;
// A history file above this size counts as unreadable.
inline constexpr std::uint64_t history_hoechstgroesse = 16u * 1024u * 1024u;

inline constexpr const char* ini_dateiname = "kalkulixo.ini";
inline constexpr const char* pti_dateiname = "kalkulixo.pti";
inline constexpr const char* history_kennung = "KALKULIXO_XL";

// Start values and fallbacks of the settings file.
inline constexpr const char* leerer_text = "0.0";
inline constexpr int standard_breite = 484;
inline constexpr int standard_hoehe = 213;

using termliste = std::vector<std::string>;
using termlisten = std::array<termliste, zeilen_anzahl>;

// The screen the window is placed on (the settings reader checks the place against it).
struct bildschirm_mass {
  int breite = 1024;
  int hoehe = 768;
};

struct programmzustand {
  // Row 1 is index 0.
  std::array<std::string, zeilen_anzahl> termtext{leerer_text, leerer_text, leerer_text,
                                                  leerer_text};
  // The memories: changed only by M+, M-, CLR and the settings file.
  std::array<std::string, zeilen_anzahl> speichertext{leerer_text, leerer_text, leerer_text,
                                                      leerer_text};
  // Size and place of the main window's client area, in pixels.
  int fenster_breite = standard_breite;
  int fenster_hoehe = standard_hoehe;
  int fenster_links = 0;
  int fenster_oben = 0;
  // The file the history commands offer.
  std::string history_dateiname;
  // The history lists of the four term fields.
  termlisten listen;
  // The lists as read from `kalkulixo.pti` at start, and that copy: at the end another
  // run's newer file is taken with this run's new entries added.
  termlisten listen_gelesen;
  datei_stand history_stand;
  // The settings file's text as the values stood after the start, without the window's
  // size and place: an end with the same text, and the window where it stood once shown,
  // writes no settings (an idle window must not write over another window's terms and
  // memories).
  std::string einstellungen_gelesen;
  // The window's client area as it stood once first on the screen, after the window
  // manager placed it (lines 10 to 13 of the settings file): where the window manager or
  // the screen's panels put it is no change of the user's, a move or resize after it is.
  // Unset until the window was on the screen.
  bool platz_gezeigt_bekannt = false;
  std::array<int, 4> platz_gezeigt{};
  // The settings copy read at start, or last written ("" for none).
  std::string einstellungen_pfad;
  // Terms of the settings file refused for being longer than `text_hoechstlaenge`: a cut
  // term would be another term, so the row keeps its start value and the window says so.
  // Each one read whole goes into its row's history (`start_laden`), so that none is lost.
  int zu_lange_terme = 0;
  termlisten abgewiesene_terme;

  // Folders, set by `init`.
  std::string programmordner;
  std::string datenordner;
  std::string ini_ordner;
  bool ini_ordner_modus = false;
  // Where the settings file was found (without one the last folder tried).
  std::string arbeitsordner;
};

// The one state of the program.
programmzustand& zustand();

// --- Folders and files ----------------------------------------------------------------

// Sets the folders: the program folder, the data folder (documents + "/Zanvo", or the
// documents folder itself), and a "/INI=folder" parameter (the last one wins) as the
// only folder for both files.
void init(const std::vector<std::string>& parameter);

// The default history file: documents + "/terme01.hke".
std::string standard_history_dateiname();

// Reads the 14 lines of the settings file into the state and the angle mode. Every
// attempt sets every value, a bad or missing line taking its fallback (also a term longer
// than `text_hoechstlaenge`, which is counted in `zu_lange_terme`). True when the
// file could be read, also when it was short.
bool einstellungen_laden(const std::string& pfad, bildschirm_mass schirm);
// The place of a window edge: `wert` when the window of `groesse` lies whole on the screen
// (0 <= wert <= schirm_groesse - groesse), else the centred place.
int platz_pruefen(int wert, int groesse, int schirm_groesse);
bool einstellungen_lesen(zeilen_leser& quelle, bildschirm_mass schirm);
// Whether the settings file at `pfad` reads (as `einstellungen_laden` would answer),
// changing nothing.
bool einstellungen_pruefen(const std::string& pfad);
// The 14 lines as the settings file holds them (CR LF, Windows-1252).
std::string einstellungen_text();
// Writes them so that a failure leaves the old file as it was; true on success.
bool einstellungen_speichern(const std::string& pfad);

// True when the first 12 characters of the line are "KALKULIXO_XL".
bool history_kennung_pruefen(std::string_view zeile);
// Appends `text` unless it is empty, "0" or already in the list (exact comparison);
// true when it was appended.
bool term_in_liste(const std::string& text, termliste& liste);
// Reads a term-history file into `neu` (which it empties first). A missing, foreign or
// broken file beeps and gives false; `neu` is then empty.
bool history_datei_lesen(const std::string& pfad, termlisten& neu);
bool history_datei_lesen(zeilen_leser& quelle, termlisten& neu);
// Whether the term-history file at `pfad` reads, changing nothing and without a sound.
bool history_pruefen(const std::string& pfad);
// Adds the lists to the state's lists through `term_in_liste`.
void listen_anhaengen(const termlisten& neu);
// `history_datei_lesen`, then `listen_anhaengen` when it succeeded: reading adds to the
// lists and never loses an entry, also not when the file breaks off.
bool history_lesen(const std::string& pfad);
// The history file's text for the state's lists (CR LF, Windows-1252).
std::string history_text();
bool history_schreiben(const std::string& pfad);
// True when every list is empty.
bool listen_leer();

// At start: the settings file from the "/INI" folder, or from the first folder of the
// read order that reads (a beep when none does), then the history file from there; the
// settings' refused terms go into their rows' histories as this run's entries. Histories
// that an earlier run saved beside the file for want of the folder's lock are taken into
// the lists and the file, and removed (platform/kern/ordner.h `daneben_heimholen`).
void start_laden(bildschirm_mass schirm);
// At close: the settings file into the "/INI" folder, or into the first folder of the
// write order that takes it (a beep when none does), then the history file into the
// last folder tried. A file whose content did not change since the start is not written,
// and with neither changed the folder's lock is not waited for.
void dateien_schreiben();
// Marks the settings as they stand now as unchanged.
void einstellungen_als_gelesen_merken();
// Marks the window's client area as it stands once on the screen as its unchanged place.
void fensterplatz_als_gezeigt_merken(int links, int oben, int breite, int hoehe);

// The folder the file dialogs open in for `dateiname`: its own folder when that
// exists, else the documents folder.
std::string dialog_ordner(const std::string& dateiname);

// --- Calculations of the window ---------------------------------------------------------

// A value as the window writes it: fixed with `stellen` decimals, from 1e36 on the short
// exponent form (" 1.0E+0040").
std::string zahl_als_text(long double wert, int stellen);

struct zeilen_ergebnis {
  enum class art { wert, termfehler, rechenfehler };
  art was = art::wert;
  // termfehler: the parser's code.
  int fehlercode = -1;
  // wert: the value with 14 decimals (the panel's hint) and the display text.
  std::string roh;
  std::string anzeige;
};

// One row of "&rechnen": the pre-expansions, the 250-character cut, parse, evaluate at
// x = 1 in the current angle mode, free. A value is accepted when its error sum is 0
// and its magnitude at most 1e2000.
zeilen_ergebnis term_berechnen(const std::string& term);
// The message for a parse error in row `zeile` (1 to 4).
std::string termfehler_text(int zeile, int fehlercode);

// M+ (`plus` true) and M-: memory plus or minus the panel's text. False when either text
// is no number; `neu` is then unchanged.
bool speicher_rechnen(const std::string& speicher, const std::string& anzeige, bool plus,
                      std::string& neu);
// RCL: the memory as a term ("0.0" gives "00").
std::string speicher_als_term(const std::string& speicher);
// The hints of a row's memory keys for the memory `m`.
struct speicher_hinweise {
  std::string plus, minus, recall, loeschen;
};
speicher_hinweise speicher_hinweise_bilden(const std::string& m);

// "kopieren": the panel's text without group dots.
std::string kopier_text(const std::string& anzeige);
// "einfügen": true when the clipboard text may go into a panel; `anzeige` is then its
// display form. Only "+-.0123456789e" pass (the empty text too); a display form above
// 80 characters is refused.
bool einfuege_text(const std::string& text, std::string& anzeige);
// Dropping a panel on a term field: what is appended to the field's text.
std::string ablege_text(const std::string& anzeige);

// Line breaks would shift the lines of the settings file: they are taken out of terms.
std::string ohne_zeilenumbruch(std::string_view text);

}  // namespace kalkulixo
