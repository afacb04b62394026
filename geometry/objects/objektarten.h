#pragma once
// The descriptor rows of the object kinds: what code that walks all kinds needs of each
// one, so that such code iterates the rows instead of switching on kind codes. The rows
// follow `ZIRKO_OBJEKTARTEN` (konstruktion.h); what goes beyond its columns (undo, the
// place in the drawing order, the recomputing class) is written out once per kind in
// objektarten.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

struct objektart_beschreibung {
  std::string_view klasse;      // "TPunkt"
  std::string_view listenname;  // "punkt_liste"
  char kennbuchstabe;
  std::int32_t erste_art;  // the kind codes of the class run from erste_art to letzte_art
  std::int32_t letzte_art;
  std::size_t nummer;       // the row in the table (`listennummer`)
  std::size_t (*anzahl)();  // objects now in the class's list

  // Undo of the history entry `art` of this kind: frees the last object of the list with
  // what was made together with it (the end points of a line, the foot point of a
  // perpendicular) and gives a point's letter back. The entry itself stays.
  void (*zuruecknehmen)(std::int32_t art);

  // The redraw: kinds are drawn by rising `zeichenrang`, so later kinds paint over
  // earlier ones, and recomputed in the same order. `rechner` names the class whose
  // `berechnen` the sweep calls on the list (empty, and `berechnen` nullptr, for the kinds
  // the sweep leaves alone).
  int zeichenrang;
  std::string_view rechner;
  void (*berechnen)();  // every object of the list, in list order
  void (*zeichnen)();

  // Lookups for code that has only a name, picked by the name's first letter: the point
  // kinds' finder of a position (nullptr for other kinds), and the carrier finder of the
  // line kinds, circles and curves (`traeger_suchen`, objekt_suche.h; nullptr for others).
  bool (*punkt_suchen)(std::string_view name, double& x, double& y);
  std::int32_t (*traeger_suchen)(std::string_view name, double& x1, double& y1, double& x2,
                                 double& y2, double& radius);
};

// A new object of kind T as every tool and dialog starts it: the kind's placeholder
// parents and the look of its settings record (style, width, colour, label shown; for the
// point kinds the coordinate and guide lines; for the boxes frame, fill and font). The
// caller sets parents and name and registers it. Where a tool draws a random colour for
// the kind, it draws it first, so the object takes the new colour.
template <class T>
std::unique_ptr<T> neues_objekt();

// The 22 rows in the order of the table.
std::span<const objektart_beschreibung> objektarten();
// The row of a registered kind code; nullptr for 22, 28, 999 and every other code.
const objektart_beschreibung* objektart_zu_code(std::int32_t art);
// The row of a name letter; nullptr for a letter no kind has.
const objektart_beschreibung* objektart_zu_kennbuchstabe(char buchstabe);

}  // namespace zirko
