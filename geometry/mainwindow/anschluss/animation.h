#pragma once
// The main window's side of the animation window and of the dynamic calculations: the
// tool button `animations_knopf` and the menu item "Punktanimati&on" open and close
// `TForm39`; the menu item "&dynamische Berechnungen" and the tool-bar button
// `berech_knopf` exist, disabled, and nothing enables them.
#include <Qt>

namespace zirko {

class TForm1;

// Closes `TForm39` when it is shown; else puts `animations_knopf` down and shows it.
void animation(TForm1& form);
// A press on `animations_knopf` with any mouse button, the right one included.
void animations_knopfMouseDown(TForm1& form, Qt::MouseButton taste);

// The creation table's makers: `TForm39` with its button and menu item, `Tform40` with
// its disabled menu item and button. Each registers its window under its class name.
void animation_fenster_erzeugen(TForm1& form);
void dynamische_berechnungen_erzeugen(TForm1& form);

}  // namespace zirko
