#pragma once
// The choice of the window system, made in every main block before the application exists.

// X11 first when the environment names no Qt platform: there the programs place their
// windows themselves. Where no X server answers (a Wayland desktop without Xwayland), Qt
// falls back to Wayland, where the compositor places the windows. `desktop_name` is the
// name of the program's desktop entry (without ".desktop"): a Wayland desktop finds the
// menu entry and icon of a window by it.
void anzeige_waehlen(const char* desktop_name);
