#pragma once
// The program's own test holds its running windows against the list of programm_fenster.h:
// every top-level window the application holds is a member of the program named in the
// list, and every name of the list is such a member. A window added to a program without
// a line in the list (opened by the x11 scenario, or left out with a reason) fails here
// with its class, before any screen is started.
#include <QApplication>
#include <QWidget>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "programm_fenster.h"

namespace programm_fenster {

using mitglied = std::pair<std::string_view, const QWidget*>;

// What does not agree, one line each; empty when all does.
inline std::string abgleichen(std::span<const eintrag> liste,
                              const std::vector<mitglied>& mitglieder) {
  std::string fehler;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    // Menus and tooltips are no windows of their own.
    const Qt::WindowType art = w->windowType();
    if (art != Qt::Window && art != Qt::Dialog && art != Qt::Tool) continue;
    std::string_view name;
    for (const auto& [n, m] : mitglieder)
      if (m == w) name = n;
    if (name.empty())
      fehler += std::string("a window of class ") + w->metaObject()->className() + " \"" +
                w->windowTitle().toStdString() + "\" is no member named in the list\n";
    else if (!enthalten(liste, name))
      fehler += std::string(name) + " is not in the list\n";
  }
  for (const eintrag& e : liste) {
    bool da = false;
    for (const auto& m : mitglieder) da = da || m.first == e.name;
    if (!da) fehler += std::string(e.name) + " of the list is no window of the program\n";
  }
  return fehler;
}

}  // namespace programm_fenster
