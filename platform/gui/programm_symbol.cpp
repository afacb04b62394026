#include "platform/gui/programm_symbol.h"

#include <QString>

QIcon programm_symbol(const char* desktop_name) {
  const QString name = QString::fromLatin1(desktop_name);
  QIcon eigenes;
  for (const int groesse : {16, 24, 32, 48, 64, 128, 256})
    eigenes.addFile(QStringLiteral(":/menue/%1/%2.png").arg(groesse).arg(name),
                    QSize(groesse, groesse));
  return QIcon::fromTheme(name, eigenes);
}
