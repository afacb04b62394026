#pragma once
// Every window the trainers and the calculator make at start, by the member of the program
// that holds it, and how the x11 scenario over every window meets it: opened there on each
// small screen (no reason), or left out for the reason given; and the button that answers
// it (its default button, or the one that closes it where it has none), which the
// scenario finds whole in the window. A test of each program holds the program's windows
// against this list (programm_fenster_abgleich.h), so that a new window cannot go
// unchecked.
#include <algorithm>
#include <span>
#include <string_view>

namespace programm_fenster {

struct eintrag {
  std::string_view name;
  const char* grund = nullptr;  // why the scenario leaves it out; none: it is opened there
  const char* knopf = nullptr;  // the answering button's text as it reads; none: it has none
};

inline constexpr eintrag kfx[] = {
    {"form1"},                          // the main window, checked as it comes up
    {"form2", nullptr, "schlie\u00dfen"},  // results: a click on the status bar
    {"form3", nullptr, "schlie\u00dfen"},  // the calculator: "&Kalkulo"
    {"form4"},   // settings: open from the start on, checked as they come up
    {"form9", nullptr, "OK"},           // info: a click on the main window's free area
    {"form87"},  // the author's picture (a click closes it): a click on the info window
    {"form10"},  // "falsch" (a click closes it): a wrong answer in a training
    {"form11", "\"richtig\" is the same window class as \"falsch\", placed by the same rule"},
    {"form91", "a notice between a competition's rounds: the same class and place as form92"},
    {"form92", nullptr, "Ja"},          // the question when the main window is closed
};

inline constexpr eintrag kfxminis[] = {
    {"form1"},                          // the main window, checked as it comes up
    {"form2", nullptr, "schlie\u00dfen"},  // results: a click on the status bar
    {"form3", nullptr, "schlie\u00dfen"},  // the calculator: "&RECHNER"
    {"form4"},   // settings: open from the start on, checked as they come up
    {"form9", nullptr, "OK"},           // info: a click on the main window's free area
    {"form87"},  // the picture (a click closes it): a click on the info window
    {"form10"},  // "FALSCH" (a click closes it): a wrong answer in a training
    {"form11", "\"RICHTIG\" is the same window class as \"FALSCH\", placed by the same rule"},
    {"form97", nullptr, "OK"},          // personalisation: a right press on the free area
    {"form91", nullptr, "OK"},          // a notice: F1 lists the start parameters
    {"form92", nullptr, "JA"},          // the question when the main window is closed
};

inline constexpr eintrag kalkulixo[] = {
    {"form1", nullptr, "rechnen"},      // the main window, checked as it comes up
    // Information: a click on the main window's free area; its close button bears a
    // picture, no text: the scenario closes the window with a click on it.
    {"Form9"},
    {"Form4"},   // the dedication picture (a click closes it): the author's line in Form9
    {"Form90", nullptr, "schlie\u00dfen"},  // help: F1
    {"Form91", nullptr, "OK"},          // a notice: a term longer than a row takes
};

inline bool enthalten(std::span<const eintrag> liste, std::string_view name) {
  return std::any_of(liste.begin(), liste.end(), [&](const eintrag& e) { return e.name == name; });
}

inline const eintrag* finden(std::span<const eintrag> liste, std::string_view name) {
  const auto it = std::find_if(liste.begin(), liste.end(),
                               [&](const eintrag& e) { return e.name == name; });
  return it == liste.end() ? nullptr : &*it;
}

}  // namespace programm_fenster
