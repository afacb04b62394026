#include "geometry/mainwindow/arten/arten.h"

#include "geometry/mainwindow/arten/arten_intern.h"

namespace zirko {

// Registers the three families in this order, each with its pointer rows, list editors, context
// menus and options rows; the static flag makes every later call return at once.
void fensterarten_eintragen() {
  static bool eingetragen = false;
  if (eingetragen) return;
  eingetragen = true;
  for (auto familie : {arten::punkte, arten::punkt_linie, arten::linienpaare}) {
    const arten::fensterfamilie f = familie();
    schritte::familie_eintragen(f.zeiger);
    listen_arten_eintragen(f.listen);
    kontext::familie_eintragen(f.menues);
    kontext::optionen_eintragen(f.optionszeilen);
  }
}

}  // namespace zirko
