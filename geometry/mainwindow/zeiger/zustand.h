#pragma once
// The main window's own state, apart from its widgets: the selections of the context
// commands, the points picked in the current construction step, the flags of the current
// press and drag, the folders of this run and the zoom step. The tool flags themselves
// are the `werkzeug_aktiv` fields of the settings records (geometry/einstellungen/einstellungen.h),
// and the run flags `konstruktion_begonnen`, `binden_modus`, `werkzeug_wiederholen`,
// `bildausschnitt_modus`, `verschieben_aktiv`, `programmende_erlaubt`, `eingabehinweis`,
// `ini_ordner_modus` and `startszene` live there too.
//
// Plain C++: the construction steps and their tests work on this record without a window.
// Indices are list indices, −1 for none; nothing here points at an object.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

// --- The tools ---------------------------------------------------------------------------
// A construction tool is named by its kind's list number (`werkzeug{listennummer_…}`,
// geometry/objects/konstruktion.h); the region export has the value after the kinds.
// Binding a point to a line object is no tool, and the foot point has none.
enum class werkzeug : std::size_t {
  bildausschnitt = anzahl_listen,
};

// What ending the tool does with an object its first pick may have registered.
enum class halbes_objekt { nichts, vergessen, zuruecknehmen };

struct werkzeug_angaben {
  werkzeug art;
  std::string_view knopf;  // name of its button: "punkt_knopf", ...
  halbes_objekt halb;
  // The dialog its end closes when it is open (the text tool's "Tform6"), or none.
  std::string_view schliesst_beim_ende{};
  // Whether its end takes back a second half-built object too (the second point of a
  // circle's intersection).
  bool (*zweites_halbes)() = nullptr;
  // The first show switches it off, whatever the settings file left.
  bool beim_ersten_zeigen_aus = false;
};
// One row per tool, in the order in which ending a running action looks at them: the
// kinds' list order, then the region export. Each comes from its tool's pointer row,
// which the family file of the tool's steps holds (`werkzeugzeile`, konstruktion.h).
std::span<const werkzeug_angaben> werkzeuge();
// The row of a tool; a kind without a tool has none.
const werkzeug_angaben& angaben_von(werkzeug w);

// The tool's flag: `werkzeug_aktiv` of its kind's settings record, or
// `bildausschnitt_modus` for the region export.
bool& werkzeug_flag(werkzeug w, einstellungen_zustand& e);
bool& werkzeug_flag(werkzeug w);

// True while any of the construction tools without the curve tool, or the region
// export, is on. The curve tool and the binding mode do not count.
bool zeichenaktion_aktiv(const einstellungen_zustand& e);
bool zeichenaktion_aktiv();

// --- The state record ----------------------------------------------------------------------

// Every list's selection −1.
constexpr std::array<std::int32_t, anzahl_listen> keine_auswahl() {
  std::array<std::int32_t, anzahl_listen> leer{};
  leer.fill(-1);
  return leer;
}

struct hauptfenster_zustand {
  // Selections, by list number: the object of each kind the context commands act on (set
  // by the hover and by the list windows). At most one is set after a pointer move.
  std::array<std::int32_t, anzahl_listen> auswahl = keine_auswahl();

  // The point picked in the current construction step, by its kind's list number (at most
  // one is set, and only a point kind's); it blinks with style 0 while its own style waits
  // in `gewaehlter_stil`.
  std::array<std::int32_t, anzahl_listen> gewaehlte_punkte = keine_auswahl();
  std::int32_t gewaehlter_stil = 0;

  // The current press: its buttons, whether the pointer has moved since, and the corners
  // of the gesture (the anchor in drawing-bitmap pixels, a region in paint-box pixels).
  bool linke_taste = false;
  bool rechte_taste = false;
  bool erste_bewegung = false;
  std::int32_t ausschnitt_x1 = 0;
  std::int32_t ausschnitt_y1 = 0;
  std::int32_t ausschnitt_x2 = 0;
  std::int32_t ausschnitt_y2 = 0;

  // Drags under way and the index of the dragged object (checked at use), by list
  // number; only the kinds the pointer drags (free points, text boxes, displays) use
  // them. The free point's index also holds the point to be bound in the binding mode.
  std::array<bool, anzahl_listen> zieht{};
  std::array<std::int32_t, anzahl_listen> gezogen = keine_auswahl();

  // Zoom state; 12 at start.
  std::int32_t zoomschritt = 12;

  // Folders of this run (UTF-8 paths, no trailing separator). `ini_ordner` is the
  // "/INI=" folder, else equal to `datenordner`; whether it was given is
  // `einstellungen().ini_ordner_modus`.
  std::string programmordner;
  std::string datenordner;
  std::string ini_ordner;

  // The full path of the "zirko.psi" read at start ("?" when none was read, empty in
  // "/INI" mode when none was read); the status bar's hint names it.
  std::string gelesene_szene;
};

// The program's one main-window state. Global because the pointer, the window, the
// context menus and the list editors all read and change the same selections.
hauptfenster_zustand& hauptzustand();

// --- Selections -----------------------------------------------------------------------------

// The point kinds' selections := −1.
void punktauswahl_zuruecksetzen(hauptfenster_zustand& z);
// The other kinds' selections := −1.
void objektauswahl_zuruecksetzen(hauptfenster_zustand& z);
// Both of the above.
void auswahl_zuruecksetzen(hauptfenster_zustand& z);
void auswahl_zuruecksetzen();
// The selection that the list window of class `klasse` ("TForm15" for the points, ...)
// sets := `zeile`; a class without a list of objects changes nothing.
void listen_auswahl_setzen(hauptfenster_zustand& z, std::string_view klasse, std::int32_t zeile);
void listen_auswahl_setzen(std::string_view klasse, std::int32_t zeile);
// The picked points := −1.
void gewaehlte_punkte_zuruecksetzen(hauptfenster_zustand& z);
void gewaehlte_punkte_zuruecksetzen();
// The picked point (the first, in hover order, when several are set) takes back the style
// that waits in `gewaehlter_stil`, when it is still in its list. False when none is picked.
bool gewaehlter_punkt_stil_zurueck(const hauptfenster_zustand& z);

// --- Undo ----------------------------------------------------------------------------------

// The undo step on the construction alone: drops the last history entry and frees the
// object(s) its code names (see fenster/rueckgaengig.cpp), giving a point's letter
// back where that rule says so. False when the history is empty. No redraw, no widgets.
bool letzten_schritt_zuruecknehmen();

}  // namespace zirko
