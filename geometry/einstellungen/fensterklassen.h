#pragma once
// The windows of the geometry program that are no kind's list editor, each with the
// number its class name ends in ("TForm<n>", two spelled "Tform<n>"). The window files
// (mainwindow/programm/programm.cpp, mainwindow/fenster/layout.cpp) take the class names
// from here; the kinds' table (objektarten_tabelle.h) checks at compile time that no kind's
// list editor takes one of these numbers. It sits beside that table, in the settings
// library, so the check can see it.
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace zirko {

// "TForm<n>" (or "Tform<n>" with `f` 'f') as a constant text, ended by a zero.
template <int n, char f = 'F'>
struct fensterklasse_text {
  static_assert(n > 0 && n < 1000);
  static constexpr std::size_t laenge = 5 + (n >= 100 ? 3 : n >= 10 ? 2 : 1);
  static constexpr std::array<char, laenge + 1> zeichen = [] {
    std::array<char, laenge + 1> t{'T', f, 'o', 'r', 'm'};
    int rest = n;
    for (std::size_t i = laenge; i > 5; --i, rest /= 10) {
      t[i - 1] = static_cast<char>('0' + rest % 10);
    }
    return t;
  }();
  static constexpr const char* text = zeichen.data();
};

// The number a window's class name ends in ("TForm41": 41, "Tform6": 6; none: 0). The start
// makes the windows, and the layout places the dialogs, in this number's order.
constexpr int fensterklasse_nummer(std::string_view klasse) {
  int n = 0, stelle = 1;
  for (auto i = klasse.rbegin(); i != klasse.rend() && *i >= '0' && *i <= '9'; ++i) {
    n += (*i - '0') * stelle;
    stelle *= 10;
  }
  return n;
}
static_assert(fensterklasse_nummer("TForm41") == 41 && fensterklasse_nummer("Tform6") == 6 &&
              fensterklasse_nummer("TForm") == 0);

struct fensterklasse {
  int nummer;
  const char* name;
};

// One row per window, by rising number: the constant's name in `fensterklassen`, the
// number, and the second letter of its class name.
#define ZIRKO_EIGENE_FENSTER(X)       \
  X(haupt, 1, 'F')                    \
  X(xy_punkt, 2, 'F')                 \
  X(punktstil, 3, 'F')                \
  X(kalkulo, 4, 'F')                  \
  X(text, 6, 'f')                     \
  X(beschriftung, 7, 'F')             \
  X(linienstil, 8, 'F')               \
  X(info, 9, 'F')                     \
  X(koordinaten, 10, 'F')             \
  X(raster, 11, 'F')                  \
  X(wert, 12, 'F')                    \
  X(textrahmen, 13, 'F')              \
  X(druckgroesse, 32, 'F')            \
  X(kurven, 33, 'F')                  \
  X(animation, 39, 'F')               \
  X(dynamische_berechnungen, 40, 'f') \
  X(dreieck, 41, 'F')                 \
  X(widmungsbild, 84, 'F')            \
  X(autorbild, 87, 'F')               \
  X(hilfe, 90, 'F')                   \
  X(hinweis, 91, 'F')                 \
  X(bildausschnitt, 95, 'F')          \
  X(personalisierung, 97, 'F')        \
  X(start, 99, 'F')

namespace fensterklassen {
#define ZIRKO_FENSTERKLASSE(name_, n, f) \
  inline constexpr fensterklasse name_{n, fensterklasse_text<n, f>::text};
ZIRKO_EIGENE_FENSTER(ZIRKO_FENSTERKLASSE)
#undef ZIRKO_FENSTERKLASSE
}  // namespace fensterklassen

// All of them, by rising number.
#define ZIRKO_FENSTERKLASSE(name_, n, f) fensterklassen::name_,
inline constexpr fensterklasse eigene_fensterklassen[] = {
    ZIRKO_EIGENE_FENSTER(ZIRKO_FENSTERKLASSE)};
#undef ZIRKO_FENSTERKLASSE

static_assert(
    [] {
      for (std::size_t i = 1; i < std::size(eigene_fensterklassen); ++i)
        if (eigene_fensterklassen[i - 1].nummer >= eigene_fensterklassen[i].nummer) return false;
      return true;
    }(),
    "the windows' rows run by rising number, each number once");

}  // namespace zirko
