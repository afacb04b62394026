#pragma once
// Termination signals end the program the way the end of the desktop session does.
//
// A logout or shutdown without a session manager, `kill` and Ctrl+C end a program with
// SIGTERM, SIGHUP or SIGINT. After `beenden_signale_einrichten` the first of them makes
// the event loop run `sichern` (the program writes what it writes when the session
// ends) and then `beenden` (by default the application quits with exit code 0). The
// signal handler itself only writes a byte into a pipe that a QSocketNotifier watches, so
// that no file is written from inside a handler. While `sichern` runs, the messages of
// platform/speicher_meldung.h go to standard error instead of a dialog. A second signal
// never cuts the save short; a third ends the process at once.
#include <functional>

void beenden_signale_einrichten(std::function<void()> sichern,
                                std::function<void()> beenden = {});
