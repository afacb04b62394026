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
// A second signal never cuts the save short; a third ends the process at once.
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
