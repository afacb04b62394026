#pragma once
// Termination signals end the program the way the end of the desktop session does, in
// whatever state it is.
//
// A logout or shutdown without a session manager, `kill` and Ctrl+C end a program with
// SIGTERM, SIGHUP or SIGINT. After `beenden_signale_einrichten` the first of them, taken
// in the event loop (the handler only writes a byte into a pipe that a QSocketNotifier
// watches, so that no file is written from inside a handler):
//   1. asks for the end of the program (`programmende_anfordern`, platform/kern/warten.h):
//      every wait returns at once from now on, a wait under way ends its pass, and the
//      trainers' runs leave as if aborted;
//   2. ends what holds the program in a loop of its own: every open modal dialog ends as
//      rejected (its own notice and question dialogs answer Abbruch then), open menus
//      close; it keeps doing so for what opens meanwhile;
//   3. once control is back in the main loop of `hauptschleife_ausfuehren` (everything
//      has unwound, and a save of the program's own end step that was under way has
//      finished with the same data, platform/kern/sitzungsende.h), runs `sichern` once
//      (the program writes what it writes when the session ends; the messages of
//      platform/kern/speicher_meldung.h go to standard error instead of a dialog), then
//      `beenden` (by default the application quits with exit code 0). When the program
//      has not come back within 700 ms, and is not in its end step's save, it saves and
//      ends wherever it stands; with the default `beenden` the process is gone within a
//      second of the signal (a tenth of a second after a save that took longer), whatever
//      still runs after the save.
// Further signals of the three kinds, any number and in any mix, never cut the save short:
// the program still ends with status 0 once its files are written. What ends it at once is
// SIGKILL, or SIGQUIT (Ctrl+\ in a terminal); the files are replaced atomically.
//
// The connection to the display breaking (the X server or the Wayland compositor gone)
// ends the program the same way, from inside Qt's report of it: the end step runs at once,
// wherever the program stands, its messages on standard error; then the process ends with
// status 0, without touching a window again; also when a notice of the end step's save is
// open, as those come only once the save is complete (platform/kern/sitzungsende.h).
// Status 1 only when that save itself was under way in a loop of its own and cannot go on.
//
// Call it before the first window is made: `sichern` must then cope with windows that
// do not exist yet and must not write before the program has read its files.
#include <functional>

#include "platform/kern/warten.h"

void beenden_signale_einrichten(std::function<void()> sichern,
                                std::function<void()> beenden = {});

// The main block's event loop (QApplication::exec); returns the exit code. An end a signal
// asked for before the loop ran, during the start, is finished by it: after what the start
// has posted (such as the reading of the files at the first show), with exit code 0.
int hauptschleife_ausfuehren();
