// The mental-arithmetic trainer "Quizzano".
#include <QApplication>

#include <memory>

#include "platform/gui/anzeige_wahl.h"
#include "platform/gui/beenden_signale.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/gui/klang_system.h"
#include "platform/gui/schriften.h"
#include "platform/kern/parameter.h"
#include "platform/kern/qt_deutsch.h"
#include "platform/kern/speicher_meldung.h"
#include "trainer/kfx/programm.h"

int main(int argc, char** argv) {
  // X11 unless told otherwise, so that the windows' places are kept; Wayland without it.
  anzeige_waehlen("de.zanvo.kfx");
  QApplication app(argc, argv);
  // Before the first window: a signal during the start ends the program too.
  std::unique_ptr<kfx::programm> programm;
  beenden_signale_einrichten([&programm] {
    if (programm) programm->form1.sitzung_endet();
  });
  // What the start tells about the files comes once the main window is on the screen.
  speicher_meldungen_zurueckhalten();
  qt_dialoge_deutsch();
  // The application title (the window class the desktop groups the windows by).
  QApplication::setApplicationName("Quizzano");
  schriften_einrichten();
  hinweis_zeiten_setzen(200, 8000);
  klang::systemklang_einrichten();

  programm = std::make_unique<kfx::programm>(programm_argumente());
  programm->form1.show();
  // Closing the main window (after its question) ends the program.
  return hauptschleife_ausfuehren();
}
