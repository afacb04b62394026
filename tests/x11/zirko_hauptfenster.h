#pragma once
// zirko's main window in a scenario: found once the splash that shares its title has gone
// and the window holds the focus.
#include <string>

#include "x11_szenario.h"

namespace x11_szenario {

inline fenster_info zirko_hauptfenster(bildschirm& b, programm& p) {
  suche s;
  s.titel_enthaelt = "Zanvo Geometrie";  // the title names the user once personalised
  s.mindestgroesse = {800, 600};
  const fenster_info f = p.warte_auf_fenster(s);
  b.warte_bis("Startbild von zirko geschlossen", [&] {
    int fenster = 0;
    for (const auto& g : b.fenster_liste()) fenster += g.pid == p.pid();
    return fenster == 1;
  });
  b.warte_bis_aktiv(f);
  return b.aktualisiert(f);
}

}  // namespace x11_szenario
