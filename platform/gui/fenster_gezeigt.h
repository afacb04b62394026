#pragma once
// What waits for a window to be on the screen: a notice of the start comes over the
// program's main window once the window system shows that window, not before it.
#include <functional>

class QWidget;

// Runs `tun` once, queued, as soon as `fenster` (a shown top-level window) is on the screen:
// mapped by the window system and exposed. Already on the screen: at the next pass of the
// event loop. Nothing runs when the window is destroyed first.
void wenn_auf_dem_bildschirm(QWidget& fenster, std::function<void()> tun);

// Ends the start's hold of the notices about the program's files
// (platform/kern/speicher_meldung.h) once `hauptfenster` is on the screen: what was kept
// comes then, over it, in the order it came.
void meldungen_nach_dem_fenster(QWidget& hauptfenster);
