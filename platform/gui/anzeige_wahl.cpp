/*
 * Chooses QT_QPA_PLATFORM from the environment before the application starts, and names the
 * desktop entry.
 */
#include "platform/gui/anzeige_wahl.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdlib>

namespace {

// Unset and empty count alike, so DISPLAY="" counts as no X display.
bool leer(const char* wert) { return wert == nullptr || *wert == '\0'; }

}  // namespace

const char* anzeige_reihenfolge(const char* qt_qpa_platform, const char* display,
                                const char* wayland_display) {
  if (!leer(qt_qpa_platform)) return nullptr;
  // Example: DISPLAY unset with WAYLAND_DISPLAY set gives "wayland;xcb"; both set, or neither,
  // gives "xcb;wayland".
  if (leer(display) && !leer(wayland_display)) return "wayland;xcb";
  return "xcb;wayland";
}

void anzeige_waehlen(const char* desktop_name) {
  // A nullptr answer leaves the user's setting untouched.
  if (const char* liste = anzeige_reihenfolge(std::getenv("QT_QPA_PLATFORM"),
                                              std::getenv("DISPLAY"),
                                              std::getenv("WAYLAND_DISPLAY")))
    qputenv("QT_QPA_PLATFORM", liste);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_name));
}
