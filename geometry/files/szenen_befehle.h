#pragma once
// The commands "Szene speichern" and "Szene laden", and what the scene files need of the
// main window.
//
// The scene code has no widgets: the main window hands it a set of plain callbacks
// (`hauptfenster_dienste`) once at start. An empty callback is skipped (a query answers
// false, a dialog counts as cancelled), so tests set only what they look at. Messages go
// through `hinweis_zeigen` (common/hinweis.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zirko {

// What a file dialog of the scene commands is opened with. Texts the user reads are
// Windows-1252; `ordner` and `dateiname` are UTF-8 paths.
struct szenen_dialog_vorgaben {
  std::string titel;
  std::string ordner;     // start folder
  std::string dateiname;  // file name offered, without folder
  // "description|pattern|description|pattern", as the dialog seam of
  // platform/dialog_antworten.h takes it; shown as
  // "ZanvoGeo-Szene (*.psd);;alle Dateien (*)".
  std::string filter;
  std::string endung;                  // added to a name typed without one
  bool ueberschreiben_fragen = false;  // save: the dialog asks before replacing a file
  bool operator==(const szenen_dialog_vorgaben&) const = default;
};

// The main window's services, as the scene files and commands use them.
struct hauptfenster_dienste {
  // Full redraw of the construction.
  std::function<void()> neuzeichnen;
  // Refresh of every open list window.
  std::function<void()> listenfenster_aktualisieren;
  // Enables (true) or disables the undo button and menu item.
  std::function<void(bool)> rueckgaengig_freigeben;
  // A construction tool waits for its next pick.
  std::function<bool()> zeichenaktion_aktiv;
  // Ends the running tool action.
  std::function<void()> ende;
  // Resets the chosen points and the picked points of the tools.
  std::function<void()> punktauswahl_zuruecksetzen;
  std::function<void()> gewaehlte_punkte_zuruecksetzen;
  // Hint of the status bar (Windows-1252).
  std::function<void(const std::string&)> statuszeile_hinweis;
  // Hourglass cursor on (true) or back to the default cursor (false).
  std::function<void(bool)> sanduhr;
  // The file dialogs: the chosen path (UTF-8), or std::nullopt when cancelled.
  std::function<std::optional<std::string>(const szenen_dialog_vorgaben&)> speichern_dialog;
  std::function<std::optional<std::string>(const szenen_dialog_vorgaben&)> oeffnen_dialog;
};

// The program's one set of services; the main window fills it at start.
hauptfenster_dienste& szenen_dienste();

// Texts of the commands (Windows-1252).
inline constexpr std::string_view szene_speichern_titel = "Szene auf Datentr\xE4ger speichern";
inline constexpr std::string_view szene_laden_titel = "Szene von Datentr\xE4ger laden";
inline constexpr std::string_view szenen_filter =
    "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*)|*";
inline constexpr std::string_view szenen_endung = "psd";
inline constexpr std::string_view szenenname_hinweis = "aktueller Szenename: ";

// A scene file's name: ".psd" is appended unless the name already ends in it, in any
// case ("skizze" -> "skizze.psd", "plan.txt" -> "plan.txt.psd", "Plan.PSD" stays).
std::string psd_name(std::string_view name);

// "Szene speichern": ends a running tool, asks for the file (folder `szenenordner`, name
// `szenenname`), takes folder and name from the answer, writes the scene under the
// hourglass and shows "Die Szene kann nicht gespeichert werden!" when that fails.
// Cancelling changes nothing.
void szene_speichern();
// "Szene laden": the same with the open dialog; reads the scene (replacing the
// construction), sets the status-bar hint "aktueller Szenename: " + path on success and
// shows "Die Szene kann nicht eingelesen werden!" on failure, the construction kept.
void szene_laden();

}  // namespace zirko
