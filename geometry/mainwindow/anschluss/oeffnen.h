#pragma once
// The main window's window openers: the 22 list editors of "&Bearbeiten", the calculator
// window, the print size, triangle, help and personalisation windows, the default size of
// the main window; and what every dialog of the program needs of the main window (its
// help command for F1, its offset row when it is moved).
//
// The windows are those the start-up made and registered under their class names
// (`TForm1::fenster_eintragen`); an opener whose window is not registered does nothing.
#include <QtCore/qnamespace.h>

#include <string_view>

class QWidget;
class dialog_verhalten;

namespace zirko {

class TForm1;

// Connects the openers to the window's menu items and buttons (making the items and
// buttons still missing) and sets the window's F1 command. Once, after the creation table
// has run.
void oeffner_anschliessen(TForm1& form);

// The help command: closes the help window `TForm90` when it is shown, else shows it.
// The F1 key of the main window and of every dialog runs it.
void Hilfe_menuClick();

// What a dialog of class `klasse` ("TForm3") gets from the main window: F1 runs the help
// command, and each move stores its offset in the dialog's row of `dialog_versatz`.
void dialog_anschliessen(dialog_verhalten& verhalten, QWidget& dialog, std::string_view klasse);

// "&Bearbeiten": ends a running construction action, then shows the list editor of class
// `klasse` or, when it is shown already, brings it forward.
void listenfenster_zeigen(TForm1& form, std::string_view klasse);

// The point context menu's list item: ends a running construction action, then closes the
// list editor of class `klasse` when it is shown, or shows it in its normal state.
void listenfenster_umschalten(TForm1& form, std::string_view klasse);

// `rechnen_knopf`: toggles the calculator window `TForm4` (ends a running action first).
void rechnen_knopfClick(TForm1& form);
// "Druckgröße wählen": toggles the print size window `TForm32`.
void druck_groesse_setzen(TForm1& form);
// "D&reiecksdaten": toggles the triangle window `TForm41`.
void dreieck_berechnen(TForm1& form);
// "Standardgröße für Hauptfenster": the window's outer size := the default size, where it
// stands.
void Standard_groesseClick(TForm1& form);
// A press on a free spot of the upper tool bar: the right button shows the
// personalisation window `TForm97` modally; any other does nothing.
void Panel2MouseDown(TForm1& form, Qt::MouseButton knopf);
// The caption of "Druckgröße wählen" from the print settings (the start-up and the print
// size window call it after a change).
void druck_groesse_caption_setzen(TForm1& form);

// The text tool's dialog: `Tform6` at (links, oben), modal.
void textdialog_zeigen(TForm1& form, int links, int oben);

// The creation table's makers of the windows built here (each registers its window).
void punktstil_dialog_erzeugen(TForm1& form);    // TForm3
void kalkulo_erzeugen(TForm1& form);             // TForm4
void text_dialog_erzeugen(TForm1& form);         // Tform6
void beschriftung_dialog_erzeugen(TForm1& form); // TForm7
void linienstil_dialog_erzeugen(TForm1& form);   // TForm8
void koordinaten_dialog_erzeugen(TForm1& form);  // TForm10
void wert_dialog_erzeugen(TForm1& form);         // TForm12
void textrahmen_dialog_erzeugen(TForm1& form);   // TForm13

}  // namespace zirko
