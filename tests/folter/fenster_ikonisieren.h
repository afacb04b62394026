#pragma once
// Xlib apart from the rest of the torture run: its macros (Status, Bool, ...) clash with
// Qt's and GoogleTest's names.
#include <vector>

// Asks the window manager to iconify the windows `ids` on the display `anzeige` (a
// Display*), and waits until the server has the requests.
void fenster_ikonisieren(void* anzeige, const std::vector<unsigned long>& ids);
