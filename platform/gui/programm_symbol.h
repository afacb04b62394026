#pragma once
// The window icon of a program: its menu icon at every size the menu has, so that a task
// bar or window switcher at any scale picks a sharp picture instead of enlarging one.
#include <QIcon>

// `desktop_name`: the program's desktop entry without ".desktop" (also the icon's name).
// The icon theme's picture comes first (the installed one, or a theme's own); the
// program's resources hold the same pictures for a program run from the build.
QIcon programm_symbol(const char* desktop_name);

// Gives every window of the program its icon, once the windows shown at start are up: a
// window whose native window is made while the program has an icon gets the icon converted
// and sent twice (as its native window is made, and again as it is set up), a window that
// already has one gets it once. Runs from the main window's show, after the start's
// windows were made; the icon comes with the event loop's next turn (a splash deleted
// before then gets none). Later calls change nothing.
void programm_symbol_setzen(const char* desktop_name);
