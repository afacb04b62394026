#pragma once
// The cursor table of a program: cursors by number, as the forms name them (24 the
// drawing's normal cursor, 28 panning, ...), and the one screen cursor that overrides
// every widget's cursor while it is set.
//
// Numbers 0 and below are the system's cursors: 0 the default (no screen cursor), −2 the
// arrow, −11 the hourglass; a number without an entry gives the arrow.
#include <QCursor>

#include <cstdint>

namespace cursor_tabelle {

inline constexpr int standard = 0;
inline constexpr int pfeil = -2;
inline constexpr int sanduhr = -11;

void eintragen(int nummer, const QCursor& cursor);
bool vorhanden(int nummer);
QCursor cursor(int nummer);

// The screen cursor: one application-wide override cursor that replaces itself instead
// of stacking; `standard` removes it. Works beside the wait cursor of platform/gui/sanduhr.h.
void bildschirm_setzen(int nummer);
int bildschirm();
// How often the screen cursor went to the display (set, changed or taken back): every one
// is a request to the window system.
std::uint64_t bildschirm_wechsel();

}  // namespace cursor_tabelle
