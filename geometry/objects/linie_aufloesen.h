#pragma once
// What the constructions on a parent line share: finding a line object by name whatever
// its kind, and re-placing the points bound to a recomputed carrier.
//
// A line parent is looked up in the order segments, rays, lines, perpendicular bisectors,
// perpendicular segments, perpendicular lines, angle bisectors of both kinds,
// perpendiculars through a point, parallels, rays and lines at a given angle (the line
// kinds' rows in the order of the kind table); each list is
// asked only while the name has not been found usable in an earlier one. Circles and
// curves are never line parents. Points are resolved with `punkt_aufloesen`
// (objekt_suche.h), which keeps the same rule for the five point lists.
#include <cstdint>
#include <string_view>

namespace zirko {

struct linie_fund {
  bool gefunden = false;
  // The two defining points of the line, as its finder gives them.
  double ax = 0;
  double ay = 0;
  double bx = 0;
  double by = 0;
  // The kind code of the list that had the name (objektart_strecke, objektart_strahl, ...
  // objektart_winkelgerade, always the first code of a group); 0 when not found.
  std::int32_t gefunden_von = 0;
  // The stored slope of a perpendicular bisector (1e25 when vertical); 0 for other kinds.
  double steigung_mittelsenkrechte = 0;
};

// The first usable line object named `name`; `gefunden` false and zeros when there is
// none. Allocates nothing.
linie_fund linie_aufloesen(std::string_view name);

// The parents of a kind built from a point and a line object, looked up by name: the
// point's position (not looked up `ohne_punkt`) and the line. `gefunden` is false when
// either is missing or unusable; after a missing point the line is not looked up.
struct punkt_und_linie {
  bool gefunden = false;
  double px = 0;
  double py = 0;
  linie_fund l;
};
punkt_und_linie punkt_und_linie_aufloesen(std::string_view punkt, std::string_view linie,
                                          bool ohne_punkt = false);

// Re-places every bound TPunkt of `punkt_liste` whose carrier is named `traeger`, at its
// own position (TPunkt::nachfuehren), in list order. The carriers call it after a
// successful recompute.
void gebundene_punkte_nachfuehren(std::string_view traeger);

}  // namespace zirko
