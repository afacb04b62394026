#pragma once
// The "&Optionen" menu: what new objects of each kind look like (marker or line form,
// width, colours, automatic colour, shown parts, frames, fonts, default angles), the blink
// and focus colours, letter labels, and the last items that open windows. Every command
// writes the settings state only; none changes an existing object, and only the label
// font redraws.
//
// And the protocol by which the one-object commands (context menus, list editors) use the
// shared style dialogs modally for one object.
#include <QPoint>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/fenster/start.h"

class QAction;
class QMenu;
class QWidget;

namespace zirko {

class TForm1;
class TForm3;
class TForm8;
class TForm12;
class TForm13;

namespace optionen {
struct familie;  // the kinds' rows of one family (optionen_zeilen.h)
}

// What the menu needs of the program. Every hook may stay empty (that command then does
// nothing of it).
struct optionen_umgebung {
  QWidget* eltern = nullptr;            // parent of the colour and font dialogs
  std::function<void()> aktion_beenden;  // ends a running construction action
  std::function<void()> neuzeichnen;
  std::function<TForm3*()> punktstil_dialog;
  std::function<TForm8*()> linienstil_dialog;
  std::function<TForm12*()> wert_dialog;
  std::function<TForm13*()> textrahmen_dialog;
  std::function<void()> druck_groesse;     // "Druckgröße wählen"
  std::function<void()> standard_groesse;  // "Standardgröße für Hauptfenster"
  // An item the window has made already (the start-up's check-mark items), by name.
  std::function<QAction*(std::string_view)> menuepunkt;
};

// Builds the menu's items into `menue` in their order, taking over items of the same
// object name that exist already (they keep their check marks), and connects them. The
// kinds' submenus come from the families' rows, by rank; the items after them name no
// kind. Item names are the rows' names and else the handlers' names ("alle_pform_edit",
// "druck_groesse", "drucker_einstellungen", "Standard_groesse"; "drucker_einstellungen" is
// left unconnected for the printing). Returns the toggles with
// the setting each one shows, for the marks of the first show.
std::vector<optionen_marke> optionen_anlegen(QMenu& menue,
                                             std::span<const optionen::familie> familien,
                                             optionen_umgebung umgebung);

// The main window's menu with the main window's dialogs and commands; its toggles take
// their marks at the window's first show.
void optionen_anschliessen(TForm1& form, std::span<const optionen::familie> familien);


// --- One object through a style dialog ------------------------------------------------------
// `art` is the object's kind code (1, 15, 17, 19, 27 for `TForm3`; 2 ... 34 for `TForm8`);
// `stil` (and `breite`) its current values. The kind record lends itself to the dialog:
// its values are kept in the `*_gemerkt` fields (for points also `autofarbe`), the
// object's values go in, the dialog runs modally near the pointer (a modeless showing of
// it is closed first and not shown again), then `geben` receives the record's values if
// `noch_gewaehlt` still answers true, and every field of the record gets its kept value
// back (`dialog_objektart` too). No redraw here.
void punktstil_fuer_objekt(TForm3& dialog, std::int32_t art, std::int32_t stil,
                           const std::function<bool()>& noch_gewaehlt,
                           const std::function<void(std::int32_t stil)>& geben);
void linienstil_fuer_objekt(TForm8& dialog, std::int32_t art, std::int32_t stil,
                            std::int32_t breite, const std::function<bool()>& noch_gewaehlt,
                            const std::function<void(std::int32_t stil, std::int32_t breite)>& geben);

// The same with the main window's registered dialog, followed by its redraw.
void rm_punktstil(std::int32_t art, std::int32_t stil, const std::function<bool()>& noch_gewaehlt,
                  const std::function<void(std::int32_t stil)>& geben);
void rm_linienstil(std::int32_t art, std::int32_t stil, std::int32_t breite,
                   const std::function<bool()>& noch_gewaehlt,
                   const std::function<void(std::int32_t stil, std::int32_t breite)>& geben);

}  // namespace zirko
