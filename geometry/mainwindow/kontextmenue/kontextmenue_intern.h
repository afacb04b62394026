#pragma once
// What the context menus share (private to them): the rows a family file gives for its
// kinds, its menus and its commands; the patterns every command follows; the selected
// object.
#include <QAction>
#include <QDialog>
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "geometry/dialogs/beschriftung_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/optionen_zeilen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"

namespace zirko::kontext {

// A command gets the item that was chosen (Qt has flipped a checkable item's mark already).
using befehl = std::function<void(QAction&)>;
using befehlstabelle = std::map<std::string, befehl, std::less<>>;

// One item of a menu: object name, caption (Windows-1252), the command's handler name
// (none for the closing item), whether it carries a check mark. A row without a name is a
// separator.
struct menue_zeile {
  const char* name;
  const char* caption;
  const char* befehl;
  bool pruefbar;
};
inline constexpr menue_zeile trenner{nullptr, nullptr, nullptr, false};

// A menu: its object name, whether it pops up in the wide box (texts and displays, see
// `kontextmenue_platz`), its items in order.
struct menue_angaben {
  const char* name;
  bool breit;
  std::span<const menue_zeile> zeilen;
};

// What the commands that kinds of several families share (geteilte_menues.cpp) do with the
// selected object of one kind, made from the kind's class with its row (`art_zeile`,
// geteilte_menues.h), so that those commands name no kind: they walk the rows whose menu
// holds them. Each acts on the object the kind's selection names and is false when it
// names none; nullptr where the class has nothing to act on.
struct geteilte_teile {
  // The point commands of every point menu: style, colour and label (with the name).
  bool (*punktform)() = nullptr;
  bool (*punktfarbe)() = nullptr;
  bool (*punktbeschriftung)() = nullptr;
  // The label of a line.
  bool (*linienbeschriftung)() = nullptr;
  // The toggles: the flag takes `an`.
  bool (*koordinaten)(bool an) = nullptr;
  bool (*hilfslinien)(bool an) = nullptr;
  bool (*beschriftung_zeigen)(bool an) = nullptr;
  // Visible and active, coupled (`sichtbar_koppeln`, `aktiv_koppeln`): the other item of
  // the pair is the one of the kind's menu named here.
  bool (*sichtbar)(bool an, std::string_view aktiv_punkt) = nullptr;
  bool (*aktiv)(bool an, std::string_view sichtbar_punkt) = nullptr;
  // The trace of a computed point (`spur_schalten`'s step on the one object).
  bool (*spur)(bool an) = nullptr;
  // The kind's list editor is shown.
  bool (*liste)() = nullptr;
};

// One row per object kind: its `listennummer` (which also keys its selection in the main
// window's state record and its pointer row, whose hover rank orders the asking), the menu
// a right press on one of its objects opens, the captions that name the kind in that menu,
// and how the menu is primed from the selected object. Then the kind's share of the line
// style and colour commands every line, frame and connecting line shares
// (`rmsform_setzen`, `rmsfarbe_setzen`; nullptr for a kind with commands of its own), and
// its share of the commands kinds of several families share.
struct kontext_art {
  std::size_t listennummer;
  const char* menue;     // object name of the menu
  const char* sichtbar;  // the kind's captions of the visible, active and list items;
  const char* aktiv;     // nullptr where the menu's own caption stays
  const char* liste;
  // Primes the menu from the kind's selected object; false when the selection names none.
  bool (*vorbereiten)(const kontext_art&);
  // Runs the shared command on the kind's selected object; false when it names none.
  bool (*linienform)();
  bool (*linienfarbe)();
  geteilte_teile geteilt;
};

// What a family file holds for its kinds: their rows, their menus, and the commands of
// those menus, entered under their handler names. The building, the preparation and the
// shared commands (`kontextmenues.cpp`) walk these and name no kind.
struct familie {
  std::span<const kontext_art> arten;
  std::span<const menue_angaben> menues;
  void (*befehle)(befehlstabelle&);
};
// Each kind family (geometry/mainwindow/arten/) hands its rows, menus and commands down at
// the program's start (`fensterarten_eintragen`), before the menus are built: this room
// sits below the family files and does not reach up to them. A second call adds the family
// again, so only the start calls it. The menus and the rows by list number are
// made from what was handed down at their first use; every kind must be there by then.
void familie_eintragen(familie f);
// The same for the family's "&Optionen" rows, which `optionen_familien` (kontextmenue.h)
// gives to the options menu.
void optionen_eintragen(optionen::familie f);

// The rows whose menu holds an item that runs the command `befehl`, in the pointer's hover
// order (the order a press finds the objects in). The shared commands ask them in turn.
std::span<const kontext_art* const> arten_mit_befehl(std::string_view befehl);
// The object name of the first item of the menu `menue` that runs `befehl`; empty when it
// has none.
std::string_view punkt_mit_befehl(std::string_view menue, std::string_view befehl);

// The window the menus belong to, or nullptr.
TForm1* fenster();
// The item of this name in any menu (`kontextmenuepunkt`).
QAction* punkt(std::string_view name);
// Sets an item's mark when the item exists.
void marke(std::string_view name, bool an);
// Sets an item's caption when the item exists; a null caption leaves it.
void caption(std::string_view name, const std::string& text);
void caption(std::string_view name, const char* text);
// Enables or disables an item when it exists.
void frei(std::string_view name, bool an);

// --- The selected object ----------------------------------------------------------------

// The selection of the kind with this `listennummer` in the state record.
std::int32_t& auswahl_zu(std::size_t listennummer);

// The selection of T's kind in the state record.
template <class T>
std::int32_t& auswahl_von() {
  return auswahl_zu(objektart_angaben<T>::nummer);
}

// The selected object of T's kind, or nullptr (none set, or beyond the list).
template <class T>
T* gewaehlt() {
  return schritte::objekt_bei<T>(auswahl_von<T>());
}

// A selected object of T's kind kept by index only: it is looked up again whenever it is
// used, so a dialog that runs meanwhile may take it away.
template <class T>
struct wahl {
  std::int32_t index = -1;
  T* holen() const { return schritte::objekt_bei<T>(index); }
};

// Calls f(object, wahl) for the first of the kinds T... whose selection names an existing
// object; false when none does.
template <class T, class F>
bool versuchen(F& f) {
  const std::int32_t i = auswahl_von<T>();
  T* o = schritte::objekt_bei<T>(i);
  if (!o) return false;
  f(*o, wahl<T>{i});
  return true;
}
template <class... T, class F>
bool anwenden(F&& f) {
  return (versuchen<T>(f) || ...);
}

// The object's class, for lambdas that get `auto& o`.
template <class O>
using klasse_von = std::remove_cvref_t<O>;

// --- Patterns -------------------------------------------------------------------------------

// Every command's last step: the full redraw.
void neu_zeichnen();

// A dialog's place near the pointer (30 pixels right of it, at its height), fitted onto
// the screen for an assumed size; `modal_zeigen` also keeps the dialog's own size on it.
QPoint platz_angepasst(int breite, int hoehe);

// The dialog registered under `klasse`, or nullptr.
template <class D>
D* dialog(const char* klasse) {
  TForm1* f = fenster();
  return f ? dynamic_cast<D*>(f->fenster(klasse)) : nullptr;
}
// Moves the dialog to `platz` and runs it modally (a modeless showing is closed first).
void modal_zeigen(QDialog& d, QPoint platz);

// The mark Qt flipped goes back: the command does nothing.
inline void marke_zuruecknehmen(QAction& a) { a.setChecked(!a.isChecked()); }

// The first kind code of a class.
template <class T>
constexpr std::int32_t art_von() {
  return objektart_angaben<T>::erste_art;
}

// A toggle: the object of the first selection `reihe` finds takes the item's new mark,
// then the redraw. With no selection the mark goes back and nothing happens.
template <class Reihe, class Setzen>
void umschalten(QAction& a, Reihe reihe, Setzen setzen) {
  const bool an = a.isChecked();
  if (!reihe([&](auto& o, auto) { setzen(o, an); })) {
    marke_zuruecknehmen(a);
    return;
  }
  neu_zeichnen();
}

// A toggle of the menus whose mark stays flipped whatever happens: the object of T's kind
// takes it only when the selection names one (then the redraw).
template <class T, class Setzen>
void schalten(QAction& a, Setzen setzen) {
  if (anwenden<T>([&](T& o, auto) { setzen(o, a.isChecked()); })) neu_zeichnen();
}

// Visible and active are coupled: becoming visible makes the object active (and marks
// the active item), becoming inactive hides it (and unmarks the visible item).
template <class O>
void sichtbar_koppeln(O& o, bool an, std::string_view aktiv_punkt) {
  o.setze_sichtbar(an);
  if (an) {
    o.setze_aktiv(true);
    marke(aktiv_punkt, true);
  }
}
template <class O>
void aktiv_koppeln(O& o, bool an, std::string_view sichtbar_punkt) {
  o.setze_aktiv(an);
  if (!an) {
    o.setze_sichtbar(false);
    marke(sichtbar_punkt, false);
  }
}

// The colour dialog preset with `farbe`; the chosen colour, or nothing on cancel.
std::optional<std::uint32_t> farbe_waehlen(std::uint32_t farbe);

// The colour of the selected object of T's kind through the colour dialog; `immer`: the
// redraw follows a cancelled dialog too. False when the selection names none.
template <class T, class Holen, class Setzen>
bool objektfarbe(bool immer, Holen holen, Setzen setzen) {
  return anwenden<T>([&](T& o, wahl<T> w) {
    const auto c = farbe_waehlen(holen(o));
    if (c) {
      if (T* q = w.holen()) setzen(*q, *c);
    }
    if (c || immer) neu_zeichnen();
  });
}
// The line colour of a line object; a cancelled dialog leaves the drawing alone.
template <class T>
bool linienfarbe_von() {
  return objektfarbe<T>(false, [](T& o) { return o.farbe(); },
                        [](T& o, std::uint32_t c) { o.setze_farbe(c); });
}

// The point style dialog `TForm3` for one object by the kind record of `art`; `geben`
// receives the style when the object still exists. Then the redraw.
void punktstil_bearbeiten(std::int32_t art, std::int32_t stil, std::function<bool()> noch_da,
                          std::function<void(std::int32_t)> geben);

// The line style dialog `TForm8` for one object by the kind record of `art`; `geben`
// receives style and width when the object still exists. Then the redraw.
void linienstil_bearbeiten(std::int32_t art, std::int32_t stil, std::int32_t breite,
                           std::function<bool()> noch_da,
                           std::function<void(std::int32_t, std::int32_t)> geben);
// The same for the object of `w`: `geben(object, style, width)` when it still exists.
template <class T, class Geben>
void linienstil_fuer(wahl<T> w, std::int32_t art, std::int32_t stil, std::int32_t breite,
                     Geben geben) {
  linienstil_bearbeiten(
      art, stil, breite, [w] { return w.holen() != nullptr; },
      [w, geben](std::int32_t s, std::int32_t b) {
        if (T* q = w.holen()) geben(*q, s, b);
      });
}
// The line style of the selected line object of T's kind by its kind's record; false
// when the selection names none.
template <class T>
bool linienstil_von() {
  return anwenden<T>([](T& o, wahl<T> w) {
    linienstil_fuer(w, art_von<T>(), o.stil(), o.breite(),
                    [](T& q, std::int32_t s, std::int32_t b) {
                      q.setze_stil(s);
                      q.setze_breite(b);
                    });
  });
}

// The list window of class `klasse` is shown (not modal), unless a construction action
// runs and `auch_mit_werkzeug` is not set.
void liste_zeigen(const char* klasse, bool auch_mit_werkzeug = false);

// The shown list windows are refreshed (the curve list among them).
void listen_auffrischen();

// The one-value dialog `TForm12` with its five texts and `wert` (cut to 25); the text the
// dialog leaves read as a number, or nothing when it does not read.
std::optional<long double> wert_abfragen(const std::string& wert, const std::string& fenster_hinweis,
                                         const std::string& rahmen_text,
                                         const std::string& rahmen_hinweis,
                                         const std::string& label_text,
                                         const std::string& feld_hinweis, QPoint platz);
// A value as the dialogs and captions show it: three decimals, tidied.
std::string zahl_text(double wert);

// --- Label ----------------------------------------------------------------------------------

// How a kind takes a new label: alone (lines, circles, curves, texts and displays), or
// together with its unchanged name (the point kinds, whose label is set with the name).
enum class beschriftung_weg { allein, mit_namen };

// The label dialog `TForm7` for the object of `w` (kind code `art`) at `platz`: label
// and font go in; whatever button closed the dialog, the object takes the dialog's fields
// when it still exists; then the redraw.
template <beschriftung_weg weg = beschriftung_weg::allein, class T>
void beschriftung_bearbeiten(wahl<T> w, std::int32_t art, QPoint platz) {
  TForm7* d = dialog<TForm7>("TForm7");
  T* o = w.holen();
  if (!d || !o) return;
  einstellungen().dialog_objektart = art;
  d->beschriftung = o->beschriftung();
  d->beschriftung_alt = o->beschriftung();
  d->schriftgroesse = o->schriftgroesse();
  d->schriftfarbe = o->schriftfarbe();
  d->fett = o->fett();
  d->kursiv = o->kursiv();
  d->unterstrichen = o->unterstrichen();
  modal_zeigen(*d, platz);
  o = w.holen();
  if (!o) return;
  if constexpr (weg == beschriftung_weg::mit_namen)
    o->setze_name(o->name(), d->beschriftung);
  else
    o->setze_beschriftung(d->beschriftung);
  o->setze_schriftgroesse(d->schriftgroesse);
  o->setze_schriftfarbe(d->schriftfarbe);
  o->setze_fett(d->fett);
  o->setze_kursiv(d->kursiv);
  o->setze_unterstrichen(d->unterstrichen);
  neu_zeichnen();
}

}  // namespace zirko::kontext
