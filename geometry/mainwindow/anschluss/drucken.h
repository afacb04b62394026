#pragma once
// The main window's print commands: "d&rucken" and the tool-bar button `drucken_knopf`
// print the whole drawing, "Druckereinstellungen" shows the printer set-up, and the
// print size window `TForm32` is made here for the creation table. The printing itself
// is in zeichnung_drucken.h.
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"

namespace zirko {

class TForm1;

// Prints the drawing with the one printer (zeichnung_drucken).
druck_ausgang graph_drucken(TForm1& form);
// Ends a running construction action, then shows the printer set-up.
void drucker_einstellungen(TForm1& form);

// Connects "d&rucken" ("&Datei"), `drucken_knopf` ("Grafikbereich drucken") and
// "Druckereinstellungen" ("&Optionen"), making those still missing. Once, after the
// creation table has run.
void druck_befehle_anschliessen(TForm1& form);

// The creation table's maker of `TForm32`: F1 and the offset row as every dialog, "O&K"
// writes the caption of "Druckgröße wählen".
void druckgroesse_dialog_erzeugen(TForm1& form);

}  // namespace zirko
