#pragma once
// How an object kind joins the "&Optionen" menu: the rows a kind gives, and the items its
// submenu is made of. A kind's rows live beside its context menus (the kinds' family files
// in geometry/mainwindow/arten/), which hand them to `optionen_anlegen` family by family; the menu walks
// them by rank and names no kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/optionen.h"

class QAction;

namespace zirko::optionen {

using umgebung_zeiger = std::shared_ptr<const optionen_umgebung>;

// A field of the settings state the commands work on; the commands take the current state.
template <class T>
using feld = std::function<T&(einstellungen_zustand&)>;
using schalter = feld<bool>;
using farbe = feld<farbwert>;

// One entry of the menu: an item, a separator or a submenu with its entries. A toggle
// keeps its setting, which its check mark shows from the first show on.
struct eintrag {
  enum class art { punkt, trenner, untermenue } was = art::punkt;
  std::string caption;  // Windows-1252
  std::string name;
  std::function<void(QAction&)> handler;
  bool pruefbar = false;
  schalter einstellung;  // a toggle's setting
  std::vector<eintrag> kinder;
};

eintrag trenner();
eintrag punkt(std::string caption, std::string name, std::function<void(QAction&)> h);
eintrag untermenue(std::string caption, std::vector<eintrag> kinder);

// The two toggle kinds. Qt has flipped the check mark of a checkable item before the
// handler runs, which is "flip the mark"; the other kind puts the mark right again.
enum class umschaltart { marke_aus_einstellung, einstellung_aus_marke };
inline constexpr auto marke_folgt = umschaltart::marke_aus_einstellung;
inline constexpr auto folgt_marke = umschaltart::einstellung_aus_marke;

eintrag umschalter(std::string caption, std::string name, umschaltart wie, schalter feld);

// The point or line style dialog for the kind code `art`, near the pointer, not modal. A
// dialog that is open already for another kind shows itself again for the new one.
eintrag punktstil(std::string caption, std::string name, umgebung_zeiger u, std::int32_t art);
eintrag linienstil(std::string caption, std::string name, umgebung_zeiger u, std::int32_t art);

// A colour pair: the dialog opens on the saved colour; a confirmed choice sets both.
eintrag farbpaar(std::string caption, std::string name, umgebung_zeiger u, farbe standard,
                 farbe aktuell);
// One colour field.
eintrag einzelfarbe(std::string caption, std::string name, umgebung_zeiger u, farbe feld);

// Font commands: size, the current colour and three styles, preset and written back; a
// running construction action ends first.
struct schriftfelder {
  feld<std::int32_t> groesse;
  farbe farbe_;
  schalter fett, kursiv, unterstrichen;
};
eintrag schrift(std::string caption, std::string name, umgebung_zeiger u, schriftfelder f,
                bool neu_zeichnen);

// A field of the record `satz` of the settings state.
template <class R, class T>
feld<T> satzfeld(R einstellungen_zustand::*satz, T R::*f) {
  return [satz, f](einstellungen_zustand& z) -> T& { return (z.*satz).*f; };
}

// --- The point kinds' rows -------------------------------------------------------------------
// One row per point kind: its place among the kinds' submenus, its submenu's title, its
// settings record, the kind code its style dialog opens with, its items' names and any
// further items. The kind's submenu and its share of the all-points submenu come from the
// row.

// The fields of a point kind's record the menu works on.
struct punktfelder {
  farbwert* farbe_standard;
  farbwert* farbe;
  bool* koordinaten_sichtbar;
  bool* hilfslinien_sichtbar;
  bool* beschriftung_sichtbar;
};
template <class R>
punktfelder punktfelder_von(R& r) {
  return {&r.farbe_standard, &r.farbe, &r.koordinaten_sichtbar, &r.hilfslinien_sichtbar,
          &r.beschriftung_sichtbar};
}

struct punktnamen {
  const char *form, *farbe, *koordinaten, *hilfslinien, *beschriftung;
};

struct punktart_zeile {
  int rang;
  const char* titel;
  punktfelder (*felder)(einstellungen_zustand&);
  std::int32_t art;
  punktnamen namen;
  void (*zusatz)(eintrag& untermenue, umgebung_zeiger u);  // the kind's further items, or none
};

// --- The line kinds' rows ----------------------------------------------------------------------
// One row per line kind (straight lines, circles, curves): its place, its submenu's title,
// its settings record, the kind code its style dialog opens with, its items' names (no
// form item without a name), how its label toggle treats the check mark, whether the
// all-lines submenu includes it, a separator before it, and its further items.

// The fields of a line kind's record the menu works on.
struct linienfelder {
  farbwert* farbe_standard;
  farbwert* farbe;
  bool* beschriftung_sichtbar;
};
template <class R>
linienfelder linienfelder_von(R& r) {
  return {&r.farbe_standard, &r.farbe, &r.beschriftung_sichtbar};
}

struct liniennamen {
  const char *form, *farbe, *dicke, *beschriftung;
};

struct linienart_zeile {
  int rang;
  const char* titel;
  linienfelder (*felder)(einstellungen_zustand&);
  std::int32_t art;
  liniennamen namen;
  umschaltart wie;
  bool unter_allen;  // among the all-lines submenu's colours and labels
  bool trenner_davor;
  void (*zusatz)(eintrag& untermenue, umgebung_zeiger u);
};

// --- Kinds with a submenu of their own (texts and displays) -------------------------------------

struct untermenue_zeile {
  int rang;
  eintrag (*untermenue)(umgebung_zeiger u);
};

// What one family of kinds gives. The menu shows the point kinds, the line kinds and the
// others as three groups with separators between them, each group by rising rank; every
// rank is given once.
struct familie {
  std::span<const punktart_zeile> punkte;
  std::span<const linienart_zeile> linien;
  std::span<const untermenue_zeile> weitere;
};

}  // namespace zirko::optionen
