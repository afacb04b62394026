#pragma once
// What the main window shows of a kind and of its tool: the columns of the pointer rows
// (`zeigerart`, `werkzeugzeile`, konstruktion.h) that the window's tables walk. They sit
// in the rows so that a new kind is written in the family file of its steps only; the tool
// column, "&Zeichnen", "&Bearbeiten" and the window tables (fenster/, anschluss/) name no
// kind. Plain values: no widget here.
#include <algorithm>
#include <string_view>
#include <vector>

namespace zirko {

// How a click switches the tool.
enum class werkzeuggruppe {
  punkt,   // the point tool
  linie,   // segment, ray and line: their line is begun and ended by the pointer
  andere,  // the two-pick tools: switching off takes a half-built object back
};

namespace schritte {

// A tool's button in the tool column. A tool without one has `rang` 0.
struct knopfspalte {
  int rang = 0;  // its place in the column, from 1 at the top
  werkzeuggruppe gruppe = werkzeuggruppe::andere;
  std::string_view klick;           // the click handler's name ("punkt_darstellen")
  std::string_view hinweis;         // its tooltip (Windows-1252)
  std::string_view modustext;       // status panel 0 while the tool is on
  std::string_view erster_hinweis;  // the first prompt
  bool rechte_taste = false;        // a right press switches it on in repeat mode
};

// A tool's item in "&Zeichnen". A tool without one has `rang` 0.
struct zeichnen_spalte {
  int rang = 0;  // its place among the tools' items, from 1 at the top
  std::string_view name;
  std::string_view titel;  // Windows-1252
  // The item calls the tool directly, without pressing its button and without touching the
  // repeat mode.
  bool direkt = false;
};

// A kind's list editor: its item in "&Bearbeiten" and where it opens.
struct listenfenster_spalte {
  int rang = 0;  // the item's place among the list items, from 1 at the top
  std::string_view caption;  // Windows-1252
  std::string_view name;     // the item's name (its handler's)
  bool trenner_davor = false;
  // Its client size; its outer left `dx` from the main window's right edge, its top `dy`
  // below the main window's top.
  int breite = 0;
  int hoehe = 0;
  int dx = 0;
  int dy = 0;
  // The list refreshes itself when activated: the main window's refresh passes it by.
  bool frischt_selbst_auf = false;
};

// The rows that have the column `spalte` (its `rang` above 0), in the order of its ranks:
// where the window shows them in another order than the rows'.
template <class Zeilen, class Spalte>
auto nach_rang(const Zeilen& zeilen, Spalte spalte) {
  std::vector<const typename Zeilen::value_type*> r;
  for (const auto& z : zeilen)
    if ((z.*spalte).rang > 0) r.push_back(&z);
  std::ranges::stable_sort(r, {}, [spalte](const auto* z) { return (z->*spalte).rang; });
  return r;
}

}  // namespace schritte
}  // namespace zirko
