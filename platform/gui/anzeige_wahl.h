#pragma once
// The choice of the window system, made in every main block before the application exists.

// The platform list Qt is to try, from the environment's QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY (each may be null): nullptr when QT_QPA_PLATFORM names one already (the
// user's choice stands). X11 first, where the programs place their windows themselves;
// Wayland first only when no X display is named but a Wayland one is (a Wayland desktop
// without Xwayland), so that the start tries no X server that is not there.
const char* anzeige_reihenfolge(const char* qt_qpa_platform, const char* display,
                                const char* wayland_display);

// Sets QT_QPA_PLATFORM by `anzeige_reihenfolge`. Where the X server does not answer, Qt
// falls back to Wayland, where the compositor places the windows. `desktop_name` is the
// name of the program's desktop entry (without ".desktop"): a Wayland desktop finds the
// menu entry and icon of a window by it.
void anzeige_waehlen(const char* desktop_name);
