#pragma once
// The descriptor rows of the object kinds: what code that walks all kinds needs of each
// one, so that such code iterates the rows instead of switching on kind codes. Each kind's
// own source makes its row from its columns of `ZIRKO_OBJEKTARTEN`
// (geometry/einstellungen/objektarten_tabelle.h) with the forms of objektart_teile.h;
// objektarten.cpp gathers them in the order of the table and includes no kind's header.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class objekt_basis;

struct objektart_beschreibung {
  std::string_view klasse;      // "TPunkt"
  std::string_view listenname;  // "punkt_liste"
  char kennbuchstabe;
  std::int32_t erste_art;  // the kind codes of the class run from erste_art to letzte_art
  std::int32_t letzte_art;
  std::size_t nummer;       // the row in the table (`listennummer`)
  std::size_t (*anzahl)();  // objects now in the class's list

  // The list in a given construction (the name index, clearing and taking over lists):
  // its length, its i-th object, emptying it (frees its objects), and moving every object
  // of `von`'s list to the end of `nach`'s.
  std::size_t (*anzahl_in)(const konstruktion_zustand& k);
  const objekt_basis* (*objekt_in)(const konstruktion_zustand& k, std::size_t i);
  void (*leeren)(konstruktion_zustand& k);
  void (*anhaengen)(konstruktion_zustand& nach, konstruktion_zustand& von);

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
  // The same for the object at position i alone (the redraw of a drag step runs only the
  // calls that can change something), and the bytes of that object as they lie in memory,
  // appended to `aus`, with those zeroed that no other call reads (the redraw compares
  // them before and after a call to learn whether the call changed the object).
  void (*eines_berechnen)(std::size_t i);
  void (*eines_zeichnen)(std::size_t i);
  void (*zustand)(const konstruktion_zustand& k, std::size_t i, std::vector<std::byte>& aus);
  // A copy of every object of the list, and that copy put back into the same objects (the
  // redraw's self-check runs the whole sweeps from the values a drag step started with and
  // then returns to what the step gave).
  std::shared_ptr<void> (*abbild)(const konstruktion_zustand& k);
  void (*abbild_zurueck)(konstruktion_zustand& k, const void* abbild);

  // Lookups for code that has only a name, picked by the name's first letter or walking
  // the rows in order: the point kinds' finder of a position (nullptr for other kinds);
  // the line kinds' finder of two points of the line (`steigung` is written by the
  // perpendicular bisector's only; nullptr for other kinds); and the carrier finder of the
  // line kinds, circles and curves (`traeger_suchen`, objekt_suche.h; nullptr for others).
  bool (*punkt_suchen)(std::string_view name, double& x, double& y);
  bool (*linie_suchen)(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                       double& steigung);
  std::int32_t (*traeger_suchen)(std::string_view name, double& x1, double& y1, double& x2,
                                 double& y2, double& radius);

  // Whether `eines_berechnen`, run again at once on what it read, leaves its object as the
  // first run left it: the kind's recompute takes its values from what it reads alone (a
  // failed lookup only keeps them), so a run that changed its own object only need not run
  // again for it (`berechnung_wiederholbar` of the class that recomputes).
  bool wiederholung_gleich = false;
};

// A new object of kind T as every tool and dialog starts it: the kind's placeholder
// parents and the look of its settings record (style, width, colour, label shown; for the
// point kinds the coordinate and guide lines; for the boxes frame, fill and font). The
// caller sets parents and name and registers it. Where a tool draws a random colour for
// the kind, it draws it first, so the object takes the new colour.
//
// Each class says how it starts in its static `neu_nach_vorgaben` (in its .cpp, with the
// forms below); a derived class declares its own.
template <class T>
std::unique_ptr<T> neues_objekt() {
  static_assert(std::is_same_v<decltype(T::neu_nach_vorgaben()), std::unique_ptr<T>>,
                "every kind of the table says how a new object of it starts");
  return T::neu_nach_vorgaben();
}

// The forms of `neu_nach_vorgaben`: the look of a line kind, a point kind, a box, and a
// display (a box that takes its font style with it; a text box takes it when placed).
template <class T, class V>
std::unique_ptr<T> mit_linienattributen(std::unique_ptr<T> o, const V& v) {
  if constexpr (requires { v.winkel_sichtbar; })  // a ray or line at an angle: its arc too
    o->setze_attribute(v.stil, v.breite, v.farbe, v.beschriftung_sichtbar, v.winkel_sichtbar);
  else
    o->setze_attribute(v.stil, v.breite, v.farbe, v.beschriftung_sichtbar);
  return o;
}

template <class T, class V>
std::unique_ptr<T> mit_punktattributen(std::unique_ptr<T> o, const V& v) {
  o->setze_attribute(v.stil, v.farbe, v.koordinaten_sichtbar, v.hilfslinien_sichtbar,
                     v.beschriftung_sichtbar);
  return o;
}

template <class T, class V>
std::unique_ptr<T> mit_kastenattributen(std::unique_ptr<T> o, const V& v) {
  o->setze_attribute(v.rahmenstil, v.rahmenstrichbreite, v.rahmenfarbe, v.hintergrundfarbe,
                     v.schriftfarbe, v.schriftgroesse, v.beschriftung_sichtbar,
                     v.rahmenlinie_sichtbar, v.verbindungslinie_sichtbar, v.transparent);
  return o;
}

template <class T, class V>
std::unique_ptr<T> mit_anzeigeattributen(std::unique_ptr<T> o, const V& v) {
  o = mit_kastenattributen(std::move(o), v);
  o->setze_fett(v.fett);
  o->setze_kursiv(v.kursiv);
  o->setze_unterstrichen(v.unterstrichen);
  return o;
}

// The row of kind K, made in K's own source (objektart_teile.h).
template <class K>
const objektart_beschreibung& objektart_zeile();

// The 22 rows in the order of the table.
std::span<const objektart_beschreibung> objektarten();
// The row of a registered kind code; nullptr for 22, 28, 999 and every other code.
const objektart_beschreibung* objektart_zu_code(std::int32_t art);
// The row of a name letter; nullptr for a letter no kind has.
const objektart_beschreibung* objektart_zu_kennbuchstabe(char buchstabe);

}  // namespace zirko
