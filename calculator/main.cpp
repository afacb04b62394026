// The calculator kalkulixo.
#include "calculator/programm.h"

#include "platform/gui/anzeige_wahl.h"
#include "platform/gui/beenden_signale.h"
#include "platform/gui/klang_system.h"
#include "platform/kern/parameter.h"
#include "platform/kern/qt_deutsch.h"
#include "platform/kern/speicher_meldung.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
  // X11 unless told otherwise, so that the windows' places are kept; Wayland without it.
  anzeige_waehlen("de.zanvo.kalkulixo");
  QApplication app(argc, argv);
  // Before the first window: a signal during the start ends the program too. The main
  // window's close handler writes only once its show has read the files.
  std::unique_ptr<kalkulixo::programm> programm;
  beenden_signale_einrichten([&programm] {
    if (programm) programm->form1->schliessen();
  });
  // What the start tells about the files comes once the main window is on the screen.
  speicher_meldungen_zurueckhalten();
  qt_dialoge_deutsch();
  kalkulixo::anwendung_einrichten();
  klang::systemklang_einrichten();

  programm = std::make_unique<kalkulixo::programm>(programm_argumente());
  programm->form1->show();
  // Ends when the main window has been closed (and has written its files).
  return hauptschleife_ausfuehren();
}
