// Undo on the construction: the last history entry goes, with the object its code names
// and the end points or the foot point made together with it (each kind's row says how,
// objektarten.h). The main window's undo command (fenster/befehle.cpp) ends a running tool
// first and redraws afterwards.
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

bool letzten_schritt_zuruecknehmen() {
  konstruktion_zustand& k = konstruktion();
  if (k.aktionsliste.empty()) return false;
  const std::int32_t c = k.aktionsliste.back();
  // A code without a kind (0, 22, 28): only the entry goes.
  if (const objektart_beschreibung* b = objektart_zu_code(c)) b->zuruecknehmen(c);
  k.aktionsliste.pop_back();
  k.verzeichnis.abgleichen(k);
  return true;
}

}  // namespace zirko
