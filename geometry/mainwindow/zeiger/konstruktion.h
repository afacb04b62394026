#pragma once
// Shared parts of the construction steps of the pointer press (private to the main
// window's pointer handlers).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/zeiger/fensterspalten.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {
class bewegen_fenster;
}

namespace zirko::schritte {

// What a kind is to a pick; one bit each, so that a pick names the shapes it takes.
enum gestalt : unsigned {
  gestalt_punkt = 1,
  gestalt_linie = 2,  // straight: segments, rays, lines
  gestalt_kreis = 4,
  gestalt_kurve = 8,
  gestalt_kasten = 16,  // text boxes and displays: dragged, never picked
};
using gestalten = unsigned;

// Pick orders: the shapes a pick takes, looked at in hover order.
inline constexpr gestalten punkte = gestalt_punkt;
inline constexpr gestalten linien = gestalt_linie;
inline constexpr gestalten linien_und_kreise = gestalt_linie | gestalt_kreis;
inline constexpr gestalten traeger = gestalt_linie | gestalt_kreis | gestalt_kurve;

// The pointer's row of a kind: everything the handlers, the hit tests and the hover need
// of it. Each family file of the kinds (geometry/mainwindow/arten/) holds the rows of its
// kinds beside their steps; the handlers walk the rows and name no kind.
struct zeigerart {
  // Its place in hover order: the move's hit tests, the description of the object under
  // the pointer and every pick look at the kinds by rising rank (points first). One rank
  // per kind: its shape's group and its place in the group (objektarten_tabelle.h).
  std::size_t rang;
  // Its row in the kinds' table (geometry/objects/objektarten.h); its selection and its
  // picked point are kept under it in the state record.
  std::size_t listennummer;
  std::string_view listenfenster;  // class of its list window: "TForm15", ...
  gestalt form;
  std::int32_t linienklasse;  // 1 segment-like, 2 ray-like, 3 line-like, 4 circle; else 0
  std::int32_t kennziffer;    // its part of the hover's identity: its first kind code (30 for
                              // every curve)
  objekt_basis* (*objekt)(std::int32_t index);  // nullptr beyond the list
  // The hit test (treffer.h): index of the first usable object near bitmap (a, b), or -1.
  std::int32_t (*unter_maus)(std::int32_t a, std::int32_t b);
  // The hover text of the object at `index` (bewegen.h), uncut; empty when there is none.
  std::string (*beschreibung)(std::int32_t index);

  // The point kinds: the object as a point (nullptr for the other kinds).
  punkt_basis* (*punkt)(std::int32_t index) = nullptr;

  // The kinds the pointer drags when no tool is on (their flag and index are kept under
  // the list number): whether a press may start it (nullptr: always), what the release
  // does with the object the selection names (nullptr: nothing), and one step of the
  // move (nullptr for the kinds that are not dragged).
  bool (*zug_beginnen)(std::int32_t index) = nullptr;
  void (*zug_enden)(std::int32_t index) = nullptr;
  void (*zug_schritt)(bewegen_fenster& f, bool& zieht, std::int32_t index, std::int32_t x,
                      std::int32_t y) = nullptr;

  // The text tool asks this kind for an anchor only after the lines and circles.
  bool spaeter_anker = false;

  // Its list editor's item in "&Bearbeiten" and its place (fensterspalten.h).
  listenfenster_spalte liste{};
};

// Whether the row's hover rank lies in the group of its shape (objektarten_tabelle.h): a
// point kind among the points, a straight line among the lines or the rays and lines at an
// angle, a circle, curve or box in the group of its own. Each family file checks its rows
// at compile time (`raenge_passen`).
constexpr bool rang_passt(const zeigerart& r) {
  const int gruppe = zeigergruppe_von(static_cast<int>(r.rang));
  switch (r.form) {
    case gestalt_punkt: return gruppe == zeiger_punkte;
    case gestalt_linie: return gruppe == zeiger_linien || gruppe == zeiger_winkellinien;
    case gestalt_kreis: return gruppe == zeiger_kreise;
    case gestalt_kurve: return gruppe == zeiger_kurven;
    case gestalt_kasten: return gruppe == zeiger_kaesten;
  }
  return false;
}
template <std::size_t n>
constexpr bool raenge_passen(const zeigerart (&zeilen)[n]) {
  return std::ranges::all_of(zeilen, rang_passt);
}

// One row per kind, in hover order (by rank).
const std::array<zeigerart, anzahl_listen>& zeigerarten();
// The row of the kind with this list number.
const zeigerart& zeigerart_von(std::size_t listennummer);

// What a tool takes, for the cursor over an object; a bit each.
enum nimmt : unsigned {
  nimmt_punkt = 1,
  nimmt_linie = 2,
  nimmt_fusspunkt = 4,          // a foot point (and shows a free point as not taken)
  nimmt_linie_durch_punkt = 8,  // perpendiculars, parallels, rays and lines at an angle
  nimmt_kreis = 16,
  nimmt_kurve = 32,
};

// The pointer's row of a tool: the settings flag that says it is on, what it takes, and
// what a press does with it. The family file of its steps holds it.
struct werkzeugzeile {
  werkzeug_angaben angaben;
  bool& (*flag)(einstellungen_zustand& e);
  unsigned nimmt = 0;
  // The step of a pick; a press asks the tools that are on by rising `schrittrang`. The
  // point picked first blinks meanwhile where `erster_punkt_blinkt`.
  void (*schritt)(maus_umgebung& u) = nullptr;
  int schrittrang = 0;
  bool erster_punkt_blinkt = false;
  // A press that takes its position instead of a pick; with `ort_erst_begonnen` only once
  // the construction has begun.
  void (*ort_schritt)(maus_umgebung& u, std::int32_t x, std::int32_t y) = nullptr;
  bool ort_erst_begonnen = false;
  // The tool places freely: the move looks for nothing under the pointer and shows the
  // point tool's cursor.
  bool setzt_frei = false;
  // The tool only opens its dialog and leaves the drawing free.
  bool nur_dialog = false;

  // Its button in the tool column and its item in "&Zeichnen" (fensterspalten.h).
  knopfspalte knopf{};
  zeichnen_spalte zeichnen{};

  // The prompts after the opening pick and after a completed object, for the steps the
  // pointer's frame calls itself (the segment, ray and line, drawn by a drag); the kinds
  // with declared parents have them from there (`mit_eltern`).
  std::string_view zweiter_hinweis{};
  std::string_view wiederholung{};
};

// The tool's flag in its kind's settings record.
template <auto vorgaben>
bool& flag_von(einstellungen_zustand& e) {
  return (e.*vorgaben).werkzeug_aktiv;
}

// One row per tool, in the order of `werkzeuge()` (zustand.h).
std::span<const werkzeugzeile> werkzeugzeilen();
// The row of tool `w`; a kind without a tool (the foot point) has none.
const werkzeugzeile& werkzeugzeile_von(werkzeug w);

// The rows of the kinds and tools one family file of the window brings. The kinds' family
// files sit above this room (geometry/mainwindow/arten/), so the program hands their rows
// down at start, before any window is made; the tables above are built from them at their
// first use and every kind must be there by then.
struct zeigerfamilie {
  std::span<const zeigerart> arten;
  std::span<const werkzeugzeile> werkzeuge;
};
void familie_eintragen(zeigerfamilie f);
std::span<const zeigerfamilie> eingetragene_familien();

// Whether a tool that is on takes `was` (bits of `nimmt`).
bool werkzeug_nimmt(unsigned was);
// The segment (0), ray (1) or line (2) tool that is on, -1 for none; and its colour.
int laufende_linienart(const einstellungen_zustand& e);
farbwert linienfarbe(const einstellungen_zustand& e, int linienart);

// The picked object: its kind's list number, its index and name.
struct gewaehlt {
  std::size_t liste;
  std::int32_t index;
  std::string name;
};

// The object the selection of the row names, when it exists. A selection beyond its list
// (stale) counts as none.
std::optional<gewaehlt> gewaehlt_von(const hauptfenster_zustand& z, const zeigerart& r);
// The first row, in hover order, that `passt` accepts and whose selection names an
// existing object.
template <class Passt>
std::optional<gewaehlt> erstes_gewaehlt_wenn(const hauptfenster_zustand& z, Passt passt) {
  for (const zeigerart& r : zeigerarten())
    if (passt(r))
      if (auto g = gewaehlt_von(z, r)) return g;
  return std::nullopt;
}
// The first kind of the shapes `reihe` whose selection names an existing object.
std::optional<gewaehlt> erstes_gewaehlt(const hauptfenster_zustand& z, gestalten reihe);
// 1 segment-like, 2 ray-like, 3 line-like, 4 circle; 0 for the other kinds.
std::int32_t klasse_von(std::size_t listennummer);

// The object at `index` of T's list, or nullptr.
template <class T>
T* objekt_bei(std::int32_t index) {
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return nullptr;
  return liste[static_cast<std::size_t>(index)].get();
}
// The same through a base, for the rows' columns.
template <class T>
objekt_basis* basis_bei(std::int32_t index) {
  return objekt_bei<T>(index);
}
template <class T>
punkt_basis* punkt_bei(std::int32_t index) {
  return objekt_bei<T>(index);
}

// A row with the columns every kind has; the point kinds' and the dragged kinds' columns
// are set on it where they apply. Its hover rank, its list editor's class name and the
// place of its item in "&Bearbeiten" come from the kind's row (`stellen_von<T>`).
template <class T>
constexpr zeigerart zeigerzeile(gestalt form, std::int32_t linienklasse,
                                std::int32_t (*unter_maus)(std::int32_t, std::int32_t),
                                std::string (*beschreibung)(std::int32_t),
                                listenfenster_spalte liste) {
  liste.rang = stellen_von<T>.bearbeiten;
  return {.rang = static_cast<std::size_t>(stellen_von<T>.zeiger),
          .listennummer = objektart_angaben<T>::nummer,
          .listenfenster = fenstername<T>,
          .form = form,
          .linienklasse = linienklasse,
          .kennziffer = objektart_angaben<T>::erste_art,
          .objekt = basis_bei<T>,
          .unter_maus = unter_maus,
          .beschreibung = beschreibung,
          .liste = liste};
}
// The last object of T's list, or nullptr.
template <class T>
T* letztes() {
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  return liste.empty() ? nullptr : liste.back().get();
}

// The point kinds' column set on a row.
template <class T>
constexpr zeigerart als_punkt(zeigerart r) {
  r.punkt = punkt_bei<T>;
  return r;
}

// --- The frame ---------------------------------------------------------------------------

// A pick of a kind the step does not take: the chord, nothing else.
void falscher_griff();
// A new random colour for the kind when its record asks for one.
template <class V>
void farbe_ziehen(V& vorgaben) {
  if (vorgaben.autofarbe) vorgaben.farbe = zufallsfarbe(false);
}
// The end of a completing pick: selections (only the points' when `nur_punkte`) and picked
// points reset, the construction no longer begun; the tool waits for its next object with
// `wiederholung` as prompt, or is switched off.
void schritt_beenden(maus_umgebung& u, bool nur_punkte, std::string_view wiederholung);
// A letter label that a point took and that is given back (the point did not stay).
void buchstabe_zurueckgeben(const std::string& name, const std::string& beschriftung);

// Registration that failed leaves the construction as before; the opening pick is then
// not taken.
template <class T, class... Art>
bool registrieren(std::unique_ptr<T>& objekt, Art... code) {
  return T::eintragen(objekt, code...);
}

// A free point at paint-box (x, y) with the point defaults, appended to `punkt_liste`
// without a history entry (a segment, ray or line records it with its code). False, with
// the beep, when there is no memory for it.
bool endpunkt_anlegen(maus_umgebung& u, std::int32_t x, std::int32_t y, std::string& name);
// Takes the last free point back that `endpunkt_anlegen` appended.
void endpunkt_entfernen();

// --- Kinds built by picking their parents in order ------------------------------------------

// A kind's parent as its tool picks it and its list editor shows it: the shapes the pick
// takes, the status prompt that asks for it, where the picked object's name goes and where
// it is read, and the caption and name of the editor's combo for it, which offers the
// objects of those shapes.
template <class T>
struct elternteil {
  gestalten formen;
  std::string_view hinweis;  // Windows-1252
  void (*setzen)(T& o, std::string_view name);
  const std::string& (*lesen)(const T& o);
  std::string_view combo;       // "Punkt: " (Windows-1252)
  std::string_view combo_name;  // "s_punkt"
  // The shapes the combo offers where the editor re-parents to fewer shapes than the pick
  // takes (an intersection is picked on a circle too, but re-parented to straight lines
  // only); none: the pick's.
  gestalten angeboten = 0;

  constexpr gestalten im_editor() const { return angeboten != 0 ? angeboten : formen; }
};

// A kind's parents in pick order, two unless said otherwise. The first parent's prompt is
// the tool's first, shown when it is switched on; after a completed object a repeating tool
// asks with `wiederholung`, which is that prompt unless the kind words it otherwise.
template <class T, std::size_t N = 2>
struct eltern_reihe {
  elternteil<T> teile[N];
  std::string_view wiederholung = {};
  // The parents must be different objects (a line through one point twice has no
  // direction): the list editor refuses a combo that names the other's object.
  bool verschieden = false;

  constexpr std::string_view wiederholen() const {
    return wiederholung.empty() ? teile[0].hinweis : wiederholung;
  }
};

// What a tool accepts under the pointer when its picks take these shapes.
constexpr unsigned nimmt_von(gestalten formen) {
  return ((formen & gestalt_punkt) ? nimmt_punkt : 0u) |
         ((formen & gestalt_linie) ? nimmt_linie : 0u) |
         ((formen & gestalt_kreis) ? nimmt_kreis : 0u) |
         ((formen & gestalt_kurve) ? nimmt_kurve : 0u);
}

// The step of a kind that is its parents picked in order. The opening pick makes the object
// from the kind's settings record `satz` (a random colour first where the record asks for
// one), gives it the first parent and the name the tools give the kind, and registers it;
// the completing pick shows it, refreshes its list window and gives it the second parent.
// Only the points' selections are reset where both parents are points.
template <class T, const eltern_reihe<T>& eltern, auto satz>
void der_reihe_nach(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  if (!e.konstruktion_begonnen) {
    const auto p = erstes_gewaehlt(hauptzustand(), eltern.teile[0].formen);
    if (!p) return falscher_griff();
    farbe_ziehen(e.*satz);
    auto o = neues_objekt<T>();
    eltern.teile[0].setzen(*o, p->name);
    constexpr std::size_t nummer = objektart_angaben<T>::nummer;
    if constexpr (requires { o->setze_name("", ""); }) {
      std::string name, beschriftung;
      neuer_name_mit_beschriftung(nummer, name, beschriftung);
      o->setze_name(name, beschriftung);
      if (!registrieren(o)) return buchstabe_zurueckgeben(name, beschriftung);
    } else {
      o->setze_name(neuer_name(nummer));
      if (!registrieren(o)) return;
    }
    e.konstruktion_begonnen = true;
    e.eingabehinweis = std::string(eltern.teile[1].hinweis);
    return;
  }
  const auto p = erstes_gewaehlt(hauptzustand(), eltern.teile[1].formen);
  if (!p) return falscher_griff();
  if (T* o = letztes<T>()) {
    o->setze_sichtbar(true);
    u.listenfenster_aktualisieren(fenstername<T>);
    eltern.teile[1].setzen(*o, p->name);
  }
  blinken_beenden(u);
  schritt_beenden(u, (eltern.teile[1].formen & ~punkte) == 0, eltern.wiederholen());
}

// The tool row of a kind with declared parents: its first prompt and, unless the row says
// otherwise, what it accepts follow from the parents; a kind whose step does more keeps it.
template <class T, std::size_t N>
constexpr werkzeugzeile mit_eltern(const eltern_reihe<T, N>& eltern, werkzeugzeile w) {
  if (w.nimmt == 0)
    for (const elternteil<T>& e : eltern.teile) w.nimmt |= nimmt_von(e.formen);
  w.knopf.erster_hinweis = eltern.teile[0].hinweis;
  if constexpr (N > 1) w.zweiter_hinweis = eltern.teile[1].hinweis;
  w.wiederholung = eltern.wiederholen();
  return w;
}

// ... and of a kind that is its parents picked in order: its step as well.
template <class T, const eltern_reihe<T>& eltern, auto satz>
constexpr werkzeugzeile nach_eltern(werkzeugzeile w) {
  w.schritt = der_reihe_nach<T, eltern, satz>;
  return mit_eltern(eltern, w);
}

// --- The steps the handlers call themselves -------------------------------------------------
// Left press in the binding mode: the carrier of the point to be bound.
void binden(maus_umgebung& u);
// Segment (0), ray (1) or line (2): the press.
void linie_beginnen(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y);
// The release of a line begun by this gesture's press; false when there was no memory
// for a new end point.
bool linie_beenden(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y);

}  // namespace zirko::schritte
