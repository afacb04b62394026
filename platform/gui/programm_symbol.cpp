#include "platform/gui/programm_symbol.h"

#include <QApplication>
#include <QString>
#include <QTimer>

QIcon programm_symbol(const char* desktop_name) {
  const QString name = QString::fromLatin1(desktop_name);
  QIcon eigenes;
  for (const int groesse : {16, 24, 32, 48, 64, 128, 256})
    eigenes.addFile(QStringLiteral(":/menue/%1/%2.png").arg(groesse).arg(name),
                    QSize(groesse, groesse));
  return QIcon::fromTheme(name, eigenes);
}

void programm_symbol_setzen(const char* desktop_name) {
  if (!qApp || !QApplication::windowIcon().isNull()) return;
  QTimer::singleShot(0, qApp, [desktop_name] {
    if (QApplication::windowIcon().isNull())
      QApplication::setWindowIcon(programm_symbol(desktop_name));
  });
}
