// The calculator kalkulixo.
#include "calculator/programm.h"

#include "platform/beenden_signale.h"
#include "platform/klang_system.h"
#include "platform/parameter.h"
#include "platform/qt_deutsch.h"

#include <QApplication>

int main(int argc, char** argv) {
  // X11 unless told otherwise, so that the windows' places are kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  qt_dialoge_deutsch();
  kalkulixo::anwendung_einrichten();
  klang::systemklang_einrichten();

  kalkulixo::programm programm(programm_argumente());
  programm.form1->show();
  beenden_signale_einrichten([&programm] { programm.form1->schliessen(); });
  // Ends when the main window has been closed (and has written its files).
  return app.exec();
}
