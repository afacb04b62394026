// The list editor of the intersection points.
#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/schnittpunkt.h"

namespace zirko {

namespace {

editor_beschreibung schnittpunkte() {
  editor_beschreibung b = grundlage("Schnittpunkte bearbeiten", "Schnittpunkte", {276, 251},
                                    "p_kontext_menu", 10, 60, "Linienelemente");
  tabelle<TSchnittpunkt> t(b);
  t.combo("1. Linie: ", "s_linie1", quelle_linien, lies<TSchnittpunkt>(&TSchnittpunkt::linie1),
          setze<TSchnittpunkt>(&TSchnittpunkt::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<TSchnittpunkt>(&TSchnittpunkt::linie2),
          setze<TSchnittpunkt>(&TSchnittpunkt::setze_linie2));
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Schnittpunktfarbe", true);
  t.menue(punktmenue<TSchnittpunkt>);
  return b;
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
// Each point kind is a parent of the point source and has its point record.
constexpr listen_art zeilen[] = {
    punktart_zeile<TSchnittpunkt, &E::schnittpunkt_vorgaben>({"TForm18", schnittpunkte},
                                                             quelle_punkte, p_namen),
};
}  // namespace

std::span<const listen_art> punkt_listen_arten() { return zeilen; }

}  // namespace zirko
