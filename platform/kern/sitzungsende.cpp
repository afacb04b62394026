#include "platform/kern/sitzungsende.h"

#include "platform/kern/speicher_meldung.h"

namespace {

int laufende_sicherungen = 0;

}  // namespace

void sitzungsende::sichern(const std::function<void()>& sichern) {
  if (stand_ != stand::offen) return;
  stand_ = stand::laeuft;
  ++laufende_sicherungen;
  // What the save has to tell waits until every file is written: a notice holds the
  // program in a loop of its own, and an end that comes there (the display gone, a
  // signal) must find the save complete, not half done.
  const bool schon_gehalten = speicher_meldungen_zurueckgehalten();
  speicher_meldungen_zurueckhalten();
  {
    // The step counts as done even when the save throws: a second try would write what
    // the first one left behind.
    struct ende {
      stand& s;
      ~ende() {
        s = stand::fertig;
        --laufende_sicherungen;
      }
    } am_ende{stand_};
    try {
      if (sichern) sichern();
    } catch (...) {
      // What the save told before it failed is shown all the same, and a notice that
      // comes later is not kept back for a release that would never come.
      if (!schon_gehalten) speicher_meldungen_freigeben();
      throw;
    }
  }
  // A hold of the program's start stays on: its window is not on the screen yet.
  if (!schon_gehalten) speicher_meldungen_freigeben();
}

bool sitzungsende_laeuft() { return laufende_sicherungen > 0; }
