#pragma once
// The wait that keeps the window alive: a button is shown pressed for 200 ms, a start-up
// step pauses 150 ms, and meanwhile the program repaints, runs its timers and takes clicks.
#include <cstdint>

// Returns once MORE than `ms` milliseconds have passed (scaled by the time scale below),
// measured as the unsigned difference of two `uhr::ticks()` readings, so a wait across
// the wrap of the 32-bit counter lasts its full time. Events are processed at least once,
// also for 0; the wait sleeps in a nested event loop and never spins the CPU. Other
// handlers of the program can run inside it (see `befehlssperre`). Without an application
// object (plain code and its tests) it just sleeps. Once the end of the program is asked
// for (below) it returns at once.
void warten(std::uint32_t ms);

// Process-wide factor applied to every wait (1 in production). Tests set it small; the
// result is rounded to whole milliseconds. Negative or non-finite factors count as 0.
void warten_zeitfaktor_setzen(double faktor);
double warten_zeitfaktor();

// The end of the program (a termination signal, platform/gui/beenden_signale.h): from the
// moment it is asked for, every wait returns at once without handling events, and a wait
// under way ends its current pass, so that code blocked in waits unwinds. It is never
// taken back. Asking again does nothing.
void programmende_anfordern();
bool programmende_angefordert();

// Guard of one command for the time it runs: a command that is still inside its own wait
// (a key repeat during a 200 ms press) must not start again. The command is named by any
// address that stays the same for it (its button, its handler object).
//
//   befehlssperre sperre(knopf);
//   if (!sperre) return;  // already running
//
// Only the guard that took the command frees it again. GUI thread only.
class befehlssperre {
 public:
  explicit befehlssperre(const void* befehl);
  ~befehlssperre();
  befehlssperre(const befehlssperre&) = delete;
  befehlssperre& operator=(const befehlssperre&) = delete;

  // True when this guard holds the command, false when it was running already.
  explicit operator bool() const { return gehalten_; }

  // True while some guard holds the command.
  static bool laeuft(const void* befehl);

 private:
  const void* befehl_;
  bool gehalten_;
};
