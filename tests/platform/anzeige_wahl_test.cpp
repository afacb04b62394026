/*
 * Checks anzeige_reihenfolge against a table of platform, X display and Wayland display values.
 * Wayland comes first only when no X display is set, a Wayland display is, and no platform is
 * named; an empty value counts as unset, and a named platform yields nullptr.
 */
#include "platform/gui/anzeige_wahl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnzeigeWahl, WaylandFirstOnlyWithoutAnXDisplayAndNoPlatformNamed) {
  struct fall {
    const char* qpa;
    const char* display;
    const char* wayland;
    const char* erwartet;  // nullptr: QT_QPA_PLATFORM stays as it is
  };
  const fall faelle[] = {
      {nullptr, ":0", nullptr, "xcb;wayland"},
      {nullptr, ":0", "wayland-0", "xcb;wayland"},  // Xwayland: X11 first as everywhere
      {nullptr, nullptr, "wayland-0", "wayland;xcb"},
      {"", "", "wayland-0", "wayland;xcb"},  // set but empty counts as not set
      {nullptr, nullptr, "", "xcb;wayland"},
      {nullptr, nullptr, nullptr, "xcb;wayland"},
      {"offscreen", nullptr, "wayland-0", nullptr},
      {"xcb", ":0", "wayland-0", nullptr},
  };
  for (const fall& f : faelle) {
    const char* bekommen = anzeige_reihenfolge(f.qpa, f.display, f.wayland);
    // A null value shows as "-" in the trace, so a failing case with an unset value can be told
    // from one with an empty string.
    SCOPED_TRACE(std::string(f.qpa ? f.qpa : "-") + " " + (f.display ? f.display : "-") +
                 " " + (f.wayland ? f.wayland : "-"));
    if (!f.erwartet)
      EXPECT_EQ(bekommen, nullptr);
    else
      EXPECT_STREQ(bekommen, f.erwartet);
  }
}

}  // namespace
