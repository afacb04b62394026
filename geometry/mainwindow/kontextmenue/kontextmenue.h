#pragma once
// The popup menus of the object kinds on the main window: what a right press on an object
// of the drawing opens, and what the list editors pop up for their chosen row.
//
// Twelve menus, each a QMenu child of the main window with its object name
// ("pp_kontext_menu", "s_kontext_menu", ...; each kind family's file lists its menus and
// which kind opens which). Their items carry object names too ("rm_sfest", "rm_pp_linie",
// ...), so a list editor can set check marks and captions by name before it pops a menu
// up.
//
// Every command acts on the object the selections of the main window's state record
// name (the first one set in the order the command gives; a selection beyond its list
// counts as none) and looks the object up again after every modal dialog: nothing holds
// an object across a dialog.
#include <QPoint>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class QAction;
class QMenu;

namespace zirko {

class TForm1;

namespace optionen {
struct familie;
}

// Builds the twelve menus on `form`, connects every item to its command and plugs the
// right press of the drawing in (`kontextmenue_einsetzen`). Once, after the dialogs are
// registered; the menus live as long as the window.
void kontextmenues_anlegen(TForm1& form);

// The menu of this object name, or nullptr (before `kontextmenues_anlegen`, or after its
// window is gone).
QMenu* kontextmenue(std::string_view name);
// The item of this object name in any of the twelve menus, or nullptr.
QAction* kontextmenuepunkt(std::string_view name);

// The menu the selections choose (the first selection naming an existing object, asked
// in the fixed order of the kinds' ranks, which their rows in the family files give), with
// its captions, check marks and enabled states brought up to date from that object;
// nullptr when no selection is set. Changes nothing else.
QMenu* kontextmenue_vorbereiten();

// The screen position of the menu for a right press at paint-box (x, y): a box of
// 100 x 150 (120 x 150 when `breit`, for text elements and displays) wanted at
// (x + 50 (90 when `breit`) + window left, y + 40 + window top), kept on the screen by
// `fenstergroesse_begrenzen`.
QPoint kontextmenue_platz(std::int32_t x, std::int32_t y, bool breit);

// The right press on the drawing at paint-box (x, y): prepares the chosen menu and pops
// it up without waiting; nothing when no selection is set.
void kontextmenue_oeffnen(std::int32_t x, std::int32_t y);

// Commands the list editors run after setting their own selection: style, colour and
// label of the selected point of any kind; style and colour of the selected line
// object, text or display frame or mirror point's connecting line (the first selected
// by list number among the kinds that share these two).
void rm_form_setzen();
void rm_farbe_setzen();
void rm_beschriftung_setzen();
void rmsform_setzen();
void rmsfarbe_setzen();

// The kinds' rows of the "&Optionen" menu, family by family, for `optionen_anschliessen`:
// each kind keeps them beside its context menu, and its family hands them down at start
// (`kontext::optionen_eintragen`).
std::span<const optionen::familie> optionen_familien();

// The redraw the commands end with; empty (the default) is the main window's. For tests.
void kontextbefehle_neuzeichnen_einsetzen(std::function<void()> neuzeichnen);

}  // namespace zirko
