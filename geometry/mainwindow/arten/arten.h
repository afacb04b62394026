#pragma once
// The kinds' rows of the window: what the pointer, the context menus, the "&Optionen" menu
// and the list editors do with each object kind.

namespace zirko {

// Hands every family's rows down to the rooms and libraries that walk them (the pointer,
// the context menus, the list editors). The program calls it at start, before any window
// is made; a second call does nothing.
void fensterarten_eintragen();

}  // namespace zirko
