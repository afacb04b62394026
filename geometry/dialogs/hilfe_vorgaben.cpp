/*
 * Fills the suite's help settings with this program's file name, the folder callback, no path
 * display and the move callback.
 */
#include "geometry/dialogs/hilfe_vorgaben.h"


namespace zirko {

common::hilfe_vorgaben hilfe_vorgaben(std::function<std::string()> programmordner,
                                      std::function<void()> bewegt) {
  common::hilfe_vorgaben v;
  v.dateiname = hilfe_dateiname;
  v.ordner = std::move(programmordner);
  v.pfad_anzeigen = false;
  v.bei_bewegung = std::move(bewegt);
  return v;
}

}  // namespace zirko
