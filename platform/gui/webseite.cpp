/*
 * Opens addresses through QDesktopServices unless a webseite_aufnahme is alive; seams stack
 * through vorher_, and the newest one takes every call.
 */
#include "platform/gui/webseite.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

webseite_aufnahme* aufnahme = nullptr;

}  // namespace

bool webseite_oeffnen(const std::string& adresse) {
  if (aufnahme) {
    aufnahme->protokoll.push_back(adresse);
    if (aufnahme->beim_oeffnen) aufnahme->beim_oeffnen();
    return aufnahme->erfolg;
  }
  const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
  // Parsed in StrictMode; an address Qt rejects never reaches the desktop.
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

webseite_aufnahme::webseite_aufnahme() : vorher_(aufnahme) { aufnahme = this; }

webseite_aufnahme::~webseite_aufnahme() { aufnahme = vorher_; }
