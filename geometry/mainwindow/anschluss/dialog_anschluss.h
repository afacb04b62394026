#pragma once
// The dialogs that the start-up makes with the main window as their parent and registers
// under their class names. The dialogs know nothing of the main window; what they ask
// of it is bound here.
#include <string_view>

namespace zirko {

class TForm1;
struct listen_art;

// "TForm9", the information window, with its "&Info" item in the menu bar; and the two
// picture windows ("TForm87", "TForm84"), made later, which join the information window
// when it exists.
void info_fenster_anlegen(TForm1& hauptfenster);
void autorbild_anlegen(TForm1& hauptfenster);
void widmungsbild_anlegen(TForm1& hauptfenster);

// "TForm41", the triangle window, its hooks bound to the main window (point style
// command, offset row, list windows, undo, the drawing's bitmap on the screen).
void dreieck_fenster_erzeugen(TForm1& form);

// "TForm95", the region action chooser, sized from its row of the placement table, and
// the region export told to ask it.
void bildausschnitt_dialog_erzeugen(TForm1& form);

// The list editor of the kind of row `art` (parent: the main window), registered under
// the row's class name with its refresh; the first one binds what the editors use of the
// main window.
void listen_editor_erzeugen(TForm1& form, const listen_art& art);

// Every kind's list editor, in creation order (tests, and a start-up that makes them in
// one place).
void listen_editoren_erzeugen(TForm1& form);

// "TForm97", made after the last group.
void personalisierung_anlegen(TForm1& hauptfenster);

// "TForm90": the help window with the program folder of this run and its moves kept in
// its offset row.
void hilfe_fenster_anlegen(TForm1& hauptfenster);

}  // namespace zirko
