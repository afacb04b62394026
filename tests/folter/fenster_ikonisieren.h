#pragma once
// Xlib apart from the rest of the torture run: its macros (Status, Bool, ...) clash with
// Qt's and GoogleTest's names.
#include <vector>

// Asks the window manager to iconify the windows `ids` on the display `anzeige` (a
// Display*), and waits until they are hidden (asking again where one is not), some
// seconds at most. Answers the windows still shown then.
std::vector<unsigned long> fenster_ikonisieren(void* anzeige,
                                               const std::vector<unsigned long>& ids);
