// The geometry program "Zanvo Geometrie".
#include <QApplication>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "platform/gui/anzeige_wahl.h"
#include "platform/gui/beenden_signale.h"
#include "platform/gui/klang_system.h"
#include "platform/kern/parameter.h"
#include "platform/kern/qt_deutsch.h"
#include "platform/gui/schriften.h"
#include "platform/kern/speicher_meldung.h"

int main(int argc, char** argv) {
  // X11 unless told otherwise, so that the windows' places are kept; Wayland without it.
  anzeige_waehlen("de.zanvo.zirko");
  QApplication app(argc, argv);
  // Before the start screen: a signal during the start ends the program too. The main
  // window saves only once its first show has read the files.
  beenden_signale_einrichten([] {
    if (zirko::TForm1* f = zirko::TForm1::instanz()) f->sitzung_endet();
  });
  // What the start tells about the files comes once the main window is on the screen.
  speicher_meldungen_zurueckhalten();
  qt_dialoge_deutsch();
  schriften_einrichten();
  klang::systemklang_einrichten();

  zirko::programm programm;
  if (!programm.starten(programm_argumente())) return 1;
  programm.hauptfenster().show();
  // The main window closes only after the last stage of "Programmende"; then the
  // program ends.
  return hauptschleife_ausfuehren();
}
