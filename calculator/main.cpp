// The calculator kalkulixo: the main window and its question dialog.
#include "calculator/hauptfenster.h"

#include "platform/klang_system.h"
#include "platform/parameter.h"
#include "platform/schriften.h"

#include <QApplication>

int main(int argc, char** argv) {
  // X11 unless told otherwise, so that the window's place is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  schriften_einrichten();
  klang::systemklang_einrichten();

  kalkulixo::Tform1 form1(programm_argumente());
  kalkulixo::TForm91 form91(&form1, common::frage_variante::rechner);
  kalkulixo::hinweis_einsetzen(form1, form91);

  form1.show();
  // Closing the main window ends the program.
  return app.exec();
}
