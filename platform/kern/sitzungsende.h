#pragma once
// The end of a program's session saves once. Its close path (the user ends the program),
// every termination signal and the end of the desktop session all call one step, and only
// the first call saves: a later one, or one that comes while the save is still under way
// (a signal while a notice of that save is open), does nothing, so that the files written
// with the window's work are never written again with what is left once the window is
// gone. The work itself (a construction, the rows and lists, the best list) stays in memory
// until the process ends.
//
// The notices of the save (platform/kern/speicher_meldung.h) are kept until the save is
// complete and shown then, in the order they came (each on standard error at once): an
// end that comes while one of them is open (the display gone, a termination signal)
// finds every file written and loses nothing.
//
// While a save runs, `sitzungsende_laeuft` is true: the end at a termination signal
// (platform/gui/beenden_signale.h) then lets that save finish where it stands, with the
// same data, before the program ends, instead of starting one of its own inside it.
#include <functional>

class sitzungsende {
 public:
  // Runs `sichern` the first time only. GUI thread only.
  void sichern(const std::function<void()>& sichern);
  // The save has begun (it may still run).
  bool begonnen() const { return stand_ != stand::offen; }
  bool fertig() const { return stand_ == stand::fertig; }

 private:
  enum class stand { offen, laeuft, fertig };
  stand stand_ = stand::offen;
};

// True while a program's end step saves.
bool sitzungsende_laeuft();
