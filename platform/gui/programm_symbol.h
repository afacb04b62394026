#pragma once
// The window icon of a program: its menu icon at every size the menu has, so that a task
// bar or window switcher at any scale picks a sharp picture instead of enlarging one.
#include <QIcon>

// `desktop_name`: the program's desktop entry without ".desktop" (also the icon's name).
// The icon theme's picture comes first (the installed one, or a theme's own); the
// program's resources hold the same pictures for a program run from the build.
QIcon programm_symbol(const char* desktop_name);

// Gives every window of the program its icon as it is shown, from this call on: the
// pictures are converted once, and each native window gets them once, before the window
// manager maps it (X11). Called before the program maps its first window (or in its first
// show); later calls change nothing. Other window systems get the application's icon.
void programm_symbol_setzen(const char* desktop_name);
