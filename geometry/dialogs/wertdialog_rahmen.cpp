/*
 * Sets up the shared key, filter and drag behaviour of the small value dialogs, using the OK and
 * close buttons the derived dialog has already made.
 */
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <QPushButton>

namespace zirko {

wertdialog::wertdialog(QWidget* hauptfenster) : QDialog(hauptfenster) {}

void wertdialog::verhalten_einrichten(bool pfeile, zeichenfilter filter) {
  dialog_tasten_belegung tasten;
  tasten.haupt_knopf = ok_knopf;
  tasten.schliessen_knopf = abbruch_knopf;
  tasten.enter_drueckt = true;
  tasten.pfeile = pfeile;
  tasten.filter = filter;
  verhalten_ = new dialog_verhalten(this, tasten);
  verhalten_->ziehen_erlauben();
}

}  // namespace zirko
