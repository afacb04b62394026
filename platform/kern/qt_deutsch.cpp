/*
 * Loads Qt's German translation from the given folder, or from Qt's translation folder when none
 * is given, and installs it on the running application. Without an application object or the file,
 * it returns false and installs nothing.
 */
#include "platform/kern/qt_deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <cstdio>

bool qt_dialoge_deutsch(const std::string& ordner) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  const QString pfad = ordner.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                      : QString::fromStdString(ordner);
  // The application object becomes its parent and frees it; a failed load deletes it at once
  // instead.
  auto* uebersetzung = new QTranslator(app);
  if (!uebersetzung->load(QStringLiteral("qtbase_de"), pfad)) {
    delete uebersetzung;
    std::fprintf(stderr,
                 "Hinweis: Qts deutsche \xC3\x9C" "bersetzung (qtbase_de) fehlt in %s; die "
                 "Standarddialoge bleiben englisch.\n",
                 pfad.toLocal8Bit().constData());
    return false;
  }
  QCoreApplication::installTranslator(uebersetzung);
  return true;
}
