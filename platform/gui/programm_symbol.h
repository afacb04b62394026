#pragma once
// The window icon of a program: its menu icon at every size the menu has, so that a task
// bar or window switcher at any scale picks a sharp picture instead of enlarging one.
#include <QIcon>

// `desktop_name`: the program's desktop entry without ".desktop" (also the icon's name).
// The icon theme's picture comes first (the installed one, or a theme's own); the
// program's resources hold the same pictures for a program run from the build.
QIcon programm_symbol(const char* desktop_name);
