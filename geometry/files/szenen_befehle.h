#pragma once
// The commands "Szene speichern" and "Szene laden".
//
// The scene code has no widgets: the main window passes the file dialog as a plain
// argument and does the follow-up of the result itself (running tool, hourglass, redraw,
// status bar, message).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/kern/hinweis.h"
#include "geometry/files/szenendatei.h"

namespace zirko {

// What a file dialog of the scene commands is opened with. Texts the user reads are
// Windows-1252; `ordner` and `dateiname` are UTF-8 paths.
struct szenen_dialog_vorgaben {
  std::string titel;
  std::string ordner;     // start folder
  std::string dateiname;  // file name offered, without folder
  // "description|pattern|description|pattern", as the dialog seam of
  // platform/gui/dialog_antworten.h takes it; shown as
  // "ZanvoGeo-Szene (*.psd);;alle Dateien (*)".
  std::string filter;
  std::string endung;                  // added to a name typed without one
  bool ueberschreiben_fragen = false;  // save: the dialog asks before replacing a file
  bool operator==(const szenen_dialog_vorgaben&) const = default;
};

// A file dialog of the commands: the chosen path (UTF-8), or std::nullopt when cancelled.
using szenen_dialog = std::function<std::optional<std::string>(const szenen_dialog_vorgaben&)>;

// What a command did; the main window does the follow-up (redraw, lists, undo button,
// status bar, hourglass, message).
struct szenen_ergebnis {
  enum class ausgang { abgebrochen, gespeichert, geladen, gescheitert };
  ausgang art = ausgang::abgebrochen;
  std::string pfad;  // the file written or read (UTF-8); empty when cancelled
  // "Szene laden": what the read left to do (also when it failed: the picks are reset).
  szenen_lesung lesung;
  // Loaded: the status-bar hint "aktueller Szenename: " + path (Windows-1252).
  std::string hinweis;
  // Failed: the message to show while the hourglass is still on.
  std::optional<hinweis_anfrage> meldung;
};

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

// The line a scene's read-error notice adds when the file broke off after line `zeile`
// (the objects of the lines before are shown): "Gelesen bis Zeile 41.".
std::string gelesen_bis_text(std::size_t zeile);

// "Szene speichern": asks `frage` for the file (folder `szenenordner`, name `szenenname`),
// takes folder and name from the answer and writes the scene. Failing, the message is
// "Die Szene kann nicht gespeichert werden!". Cancelling changes nothing. The caller ends
// a running tool first.
szenen_ergebnis szene_speichern(const szenen_dialog& frage);
// "Szene laden": the same with the open dialog; reads the scene, replacing the
// construction. Loaded, the status-bar hint is "aktueller Szenename: " + path; failing,
// the message is "Die Szene kann nicht eingelesen werden!" and the construction is kept.
szenen_ergebnis szene_laden(const szenen_dialog& frage);

}  // namespace zirko
