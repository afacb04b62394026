#include "platform/kern/sitzungsende.h"

namespace {

int laufende_sicherungen = 0;

}  // namespace

void sitzungsende::sichern(const std::function<void()>& sichern) {
  if (stand_ != stand::offen) return;
  stand_ = stand::laeuft;
  ++laufende_sicherungen;
  // The step counts as done even when the save throws: a second try would write what the
  // first one left behind.
  struct ende {
    stand& s;
    ~ende() {
      s = stand::fertig;
      --laufende_sicherungen;
    }
  } am_ende{stand_};
  if (sichern) sichern();
}

bool sitzungsende_laeuft() { return laufende_sicherungen > 0; }
