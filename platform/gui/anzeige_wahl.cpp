#include "platform/gui/anzeige_wahl.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

void anzeige_waehlen(const char* desktop_name) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_name));
}
