#include "platform/gui/farben.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct systemfarbe {
  QPalette::ColorGroup gruppe;
  QPalette::ColorRole rolle;
};

// The system colour indices in the order of the system's table, each mapped to the
// palette role that plays its part in a Qt window.
constexpr QPalette::ColorGroup aktiv = QPalette::Active;
constexpr systemfarbe systemfarben[] = {
    {aktiv, QPalette::Button},                // 0 scroll bar
    {aktiv, QPalette::Window},                // 1 desktop
    {aktiv, QPalette::Highlight},             // 2 active caption
    {aktiv, QPalette::Mid},                   // 3 inactive caption
    {aktiv, QPalette::Window},                // 4 menu
    {aktiv, QPalette::Base},                  // 5 window background
    {aktiv, QPalette::Shadow},                // 6 window frame
    {aktiv, QPalette::WindowText},            // 7 menu text
    {aktiv, QPalette::Text},                  // 8 window text
    {aktiv, QPalette::HighlightedText},       // 9 caption text
    {aktiv, QPalette::Window},                // 10 active border
    {aktiv, QPalette::Window},                // 11 inactive border
    {aktiv, QPalette::Dark},                  // 12 application workspace
    {aktiv, QPalette::Highlight},             // 13 highlight
    {aktiv, QPalette::HighlightedText},       // 14 highlighted text
    {aktiv, QPalette::Button},                // 15 button face
    {aktiv, QPalette::Dark},                  // 16 button shadow
    {QPalette::Disabled, QPalette::Text},     // 17 grey text
    {aktiv, QPalette::ButtonText},            // 18 button text
    {QPalette::Disabled, QPalette::WindowText},  // 19 inactive caption text
    {aktiv, QPalette::Light},                 // 20 button highlight
    {aktiv, QPalette::Shadow},                // 21 3D dark shadow
    {aktiv, QPalette::Midlight},              // 22 3D light
    {aktiv, QPalette::ToolTipText},           // 23 tooltip text
    {aktiv, QPalette::ToolTipBase},           // 24 tooltip background
    {aktiv, QPalette::NoRole},                // 25 has no colour
    {aktiv, QPalette::Link},                  // 26 hot-tracked item
    {aktiv, QPalette::Highlight},             // 27 gradient of the active caption
    {aktiv, QPalette::Mid},                   // 28 gradient of the inactive caption
    {aktiv, QPalette::Highlight},             // 29 highlighted menu item
    {aktiv, QPalette::Window},                // 30 menu bar
};

}  // namespace

QColor farbe_als_qcolor(std::uint32_t farbe) {
  if ((farbe >> 24) == 0xFF) {
    const std::uint32_t index = farbe & 0x00FFFFFF;
    if (index >= std::size(systemfarben) || systemfarben[index].rolle == QPalette::NoRole)
      return QColor(0, 0, 0);
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette();
    return palette.color(systemfarben[index].gruppe, systemfarben[index].rolle);
  }
  return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                static_cast<int>((farbe >> 16) & 0xFF));
}
