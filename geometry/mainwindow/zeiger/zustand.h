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
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

// --- The tools ---------------------------------------------------------------------------
// One row per construction tool in the order in which ending a running action looks at
// them (binding a point to a line object is no tool and has no row), then the region
// export. Each row names its button in the button registry of the main window.
enum class werkzeug : int {
  punkt,
  strecke,
  strahl,
  gerade,
  mittelsenkrechte,
  mittelpunkt,
  lotstrecke,
  lotgerade,
  schnittpunkt,
  winkelhalbierende1,
  winkelhalbierende2,
  senkrechte,
  parallele,
  kreis,
  text,
  spiegelpunkt,
  kurve,
  winkelanzeige,
  laengenanzeige,
  winkelstrahl,
  winkelgerade,
  bildausschnitt,
};
inline constexpr int werkzeug_anzahl = 22;

// What ending the tool does with an object its first pick may have registered.
enum class halbes_objekt { nichts, vergessen, zuruecknehmen };

struct werkzeug_angaben {
  werkzeug art;
  std::string_view knopf;  // name of its button: "punkt_knopf", ...
  halbes_objekt halb;
};
// The 22 rows in the order above. Each comes from its tool's pointer row, which the family
// file of the tool's steps holds (`werkzeugzeile`, konstruktion.h).
const std::array<werkzeug_angaben, werkzeug_anzahl>& werkzeuge();

// The tool's flag: `werkzeug_aktiv` of its kind's settings record, or
// `bildausschnitt_modus` for the region export.
bool& werkzeug_flag(werkzeug w, einstellungen_zustand& e);
bool& werkzeug_flag(werkzeug w);

// True while any of the 20 construction tools without the curve tool, or the region
// export, is on. The curve tool and the binding mode do not count.
bool zeichenaktion_aktiv(const einstellungen_zustand& e);
bool zeichenaktion_aktiv();

// --- The state record ----------------------------------------------------------------------

struct hauptfenster_zustand {
  // Selections: the object of each kind the context commands act on (set by the hover
  // and by the list windows). At most one is set after a pointer move.
  std::int32_t auswahl_punkt = -1;
  std::int32_t auswahl_mittelpunkt = -1;
  std::int32_t auswahl_lotfusspunkt = -1;
  std::int32_t auswahl_schnittpunkt = -1;
  std::int32_t auswahl_spiegelpunkt = -1;
  std::int32_t auswahl_strecke = -1;
  std::int32_t auswahl_strahl = -1;
  std::int32_t auswahl_gerade = -1;
  std::int32_t auswahl_mittelsenkrechte = -1;
  std::int32_t auswahl_lotstrecke = -1;
  std::int32_t auswahl_lotgerade = -1;
  std::int32_t auswahl_winkelhalbierende1 = -1;
  std::int32_t auswahl_winkelhalbierende2 = -1;
  std::int32_t auswahl_senkrechte = -1;
  std::int32_t auswahl_parallele = -1;
  std::int32_t auswahl_kreis = -1;
  std::int32_t auswahl_kurve = -1;
  std::int32_t auswahl_textelement = -1;
  std::int32_t auswahl_winkelanzeige = -1;
  std::int32_t auswahl_laengenanzeige = -1;
  std::int32_t auswahl_winkelstrahl = -1;
  std::int32_t auswahl_winkelgerade = -1;

  // The point picked in the current construction step (one of the five is set); it
  // blinks with style 0 while its own style waits in `gewaehlter_stil`.
  std::int32_t gewaehlter_punkt = -1;
  std::int32_t gewaehlter_mittelpunkt = -1;
  std::int32_t gewaehlter_lotfusspunkt = -1;
  std::int32_t gewaehlter_schnittpunkt = -1;
  std::int32_t gewaehlter_spiegelpunkt = -1;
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

  // Drags under way, and the index of the dragged free point.
  bool ziehen_punkt = false;
  bool ziehen_text = false;
  bool ziehen_winkelanzeige = false;
  bool ziehen_laengenanzeige = false;
  std::int32_t gezogener_punkt = -1;
  // The dragged text box, angle display and length display (indices, checked at use).
  std::int32_t gezogenes_textelement = -1;
  std::int32_t gezogene_winkelanzeige = -1;
  std::int32_t gezogene_laengenanzeige = -1;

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

// The five point selections := −1.
void punktauswahl_zuruecksetzen(hauptfenster_zustand& z);
// The 17 object selections := −1.
void objektauswahl_zuruecksetzen(hauptfenster_zustand& z);
// Both of the above.
void auswahl_zuruecksetzen(hauptfenster_zustand& z);
void auswahl_zuruecksetzen();
// The selection that the list window of class `klasse` ("TForm15" for the points, ...)
// sets := `zeile`; a class without a list of objects changes nothing.
void listen_auswahl_setzen(hauptfenster_zustand& z, std::string_view klasse, std::int32_t zeile);
void listen_auswahl_setzen(std::string_view klasse, std::int32_t zeile);
// The five picked points := −1.
void gewaehlte_punkte_zuruecksetzen(hauptfenster_zustand& z);
void gewaehlte_punkte_zuruecksetzen();

// --- Undo ----------------------------------------------------------------------------------

// The undo step on the construction alone: drops the last history entry and frees the
// object(s) its code names (see fenster/rueckgaengig.cpp), giving a point's letter
// back where that rule says so. False when the history is empty. No redraw, no widgets.
bool letzten_schritt_zuruecknehmen();

}  // namespace zirko
