#pragma once
// How a kind's descriptor row and its list in the construction are made. Only the kinds'
// own sources include this: each makes its row and its list there, with one line
//
//   ZIRKO_OBJEKTART_TEILE(<class>);
//
// where the class is complete. Generic code (objektarten.cpp, konstruktion.cpp) then names
// the kinds only as declared classes, so a new kind adds no include there; a kind of the
// table without its line fails to link.
//
// The row takes the table's columns for its kind through `objektart_spalten<K>`, which is
// expanded from `ZIRKO_OBJEKTARTEN` for every kind in every kind's source. The expansion
// therefore only names classes, undo forms and finders, and instantiates nothing: each
// finder is declared here with the signature its form in the table gives (a redeclaration
// of the one in its kind's header, so a form that does not fit its finder fails to compile
// in the kind's own source), and each undo form is a type whose member template is made
// only for its own kind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/einstellungen/objektarten_tabelle.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

// Made once for each kind, in the kind's own source.
#define ZIRKO_OBJEKTART_TEILE(klasse)  \
  template class objekt_liste<klasse>; \
  template const objektart_beschreibung& objektart_zeile<klasse>()

template <class K>
objekt_liste<K>::objekt_liste() = default;
template <class K>
objekt_liste<K>::~objekt_liste() = default;

namespace artzeile {

// The list of K in the current construction. `Fuer` is the kind whose row reaches it: a
// row that reaches another kind's list names it as `liste_von<Andere, K>()`, so the
// other list is looked at only when K's row is made, where that kind is complete too.
template <class K, class Fuer = K>
auto& liste_von() {
  return konstruktion().*(objektart_angaben<K>::liste);
}

// The list of K in a given construction.
template <class K>
auto& liste_in(konstruktion_zustand& k) {
  return k.*(objektart_angaben<K>::liste);
}
template <class K>
const auto& liste_in(const konstruktion_zustand& k) {
  return k.*(objektart_angaben<K>::liste);
}

// --- Undo forms --------------------------------------------------------------------------

// Removes the first object of the list named exactly `name`; true when one went.
template <class V>
bool benanntes_entfernen(V& liste, const std::string& name) {
  for (auto it = liste.begin(); it != liste.end(); ++it) {
    if ((*it)->name() == name) {
      liste.erase(it);
      return true;
    }
  }
  return false;
}

// The letter of a removed point is handed out again (never below A).
inline void buchstabe_zurueckgeben() {
  einstellungen_zustand& e = einstellungen();
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

}  // namespace artzeile

// The undo forms of the table's column: `fuer<K>` takes the last object of K's list back
// for the history entry `art`.

// The last object goes; an empty list is left alone.
struct letztes_entfernen {
  template <class K>
  static void fuer(std::int32_t) {
    auto& liste = artzeile::liste_von<K>();
    if (!liste.empty()) liste.pop_back();
  }
};

// A point: the last one goes and gives its letter back.
struct punkt_entfernen {
  template <class K>
  static void fuer(std::int32_t) {
    auto& liste = artzeile::liste_von<K>();
    if (liste.empty()) return;
    liste.pop_back();
    artzeile::buchstabe_zurueckgeben();
  }
};

// A segment, ray or line, with the end points its code says were made with it: first
// code both, +1 only the second, +2 only the first, +3 none.
struct linie_entfernen {
  template <class K>
  static void fuer(std::int32_t art) {
    auto& liste = artzeile::liste_von<K>();
    if (liste.empty()) return;
    const std::int32_t versatz = art - objektart_angaben<K>::erste_art;
    auto& punkte = artzeile::liste_von<TPunkt, K>();
    // Copies: removing the points must not touch the line's own texts.
    const std::string p1 = liste.back()->punkt1();
    const std::string p2 = liste.back()->punkt2();
    if (versatz == 0 || versatz == 2) artzeile::benanntes_entfernen(punkte, p1);
    if (versatz == 0 || versatz == 1) artzeile::benanntes_entfernen(punkte, p2);
    liste.pop_back();
  }
};

// A perpendicular with the foot point made with it.
struct lot_entfernen {
  template <class K>
  static void fuer(std::int32_t) {
    auto& liste = artzeile::liste_von<K>();
    if (liste.empty()) return;
    const std::string fuss = liste.back()->fusspunkt();
    if (artzeile::benanntes_entfernen(artzeile::liste_von<TLotfusspunkt, K>(), fuss))
      artzeile::buchstabe_zurueckgeben();
    liste.pop_back();
  }
};

// The foot point's own entry: the point goes with its perpendicular, so only the entry.
struct nur_eintrag {
  template <class K>
  static void fuer(std::int32_t) {}
};

// The recompute column of the kinds the sweep leaves alone.
struct ohne_neuberechnung {};

// The finder column of a kind that nothing looks up by name.
struct ohne_suche_t {};

// --- The table's columns for each kind ---------------------------------------------------

// The finders, declared with the signature of their form: a point's position; a line's two
// points; the perpendicular bisector's two points with its stored slope; a carrier's, which
// reports its own code (circles, curves). A kind whose column names a shared form
// (`geteilter_finder(<form>)`, objekt_suche.h) has no finder of its own to declare.
#define punkt_finder(f) bool f(std::string_view, double&, double&);
#define linien_finder(f) bool f(std::string_view, double&, double&, double&, double&);
#define steigungs_finder(f) bool f(std::string_view, double&, double&, double&, double&, double&);
#define traeger_finder(f) \
  std::int32_t f(std::string_view, double&, double&, double&, double&, double&);
#define geteilter_finder(form)
#define ohne_suche
#define ZIRKO_FINDER(klasse, liste, buchstabe, zeichen, erste, wert, letzte, rang, rechner, \
                     entfernen, suchen, ...)                                                \
  suchen
ZIRKO_OBJEKTARTEN(ZIRKO_FINDER)
#undef ZIRKO_FINDER
#undef punkt_finder
#undef linien_finder
#undef steigungs_finder
#undef traeger_finder
#undef geteilter_finder
#undef ohne_suche

// objektart_spalten<K>: K's drawing rank, the class whose `berechnen` the recompute sweep
// calls, its undo form and its finder (or `ohne_suche_t`).
template <class K>
struct objektart_spalten;

#define punkt_finder(f) &f
#define linien_finder(f) &f
#define steigungs_finder(f) &f
#define traeger_finder(f) &f
#define geteilter_finder(form) suche::form##_form{}
#define ohne_suche ohne_suche_t{}
#define ZIRKO_SPALTEN(klasse, liste, buchstabe, zeichen, erste, wert, letzte, rang, rechner_, \
                      entfernen_, suchen_, ...)                                               \
  template <>                                                                                 \
  struct objektart_spalten<klasse> {                                                          \
    static constexpr int zeichenrang = rang;                                                  \
    using rechner = rechner_;                                                                 \
    using entfernen = entfernen_;                                                             \
    static constexpr auto suchen = suchen_;                                                   \
  };
ZIRKO_OBJEKTARTEN(ZIRKO_SPALTEN)
#undef ZIRKO_SPALTEN
#undef punkt_finder
#undef linien_finder
#undef steigungs_finder
#undef traeger_finder
#undef geteilter_finder
#undef ohne_suche

namespace artzeile {

// --- The redraw's walks ------------------------------------------------------------------

// The count is taken before the loop; the bound check only guards against a list that
// shrank meanwhile, which no recompute or drawing does.
template <class K, class R>
void alle_berechnen() {
  static_assert(std::is_base_of_v<R, K>, "a list is recomputed by its own class or a base");
  auto& liste = liste_von<K>();
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i)
    if (liste[i]) liste[i]->R::berechnen();
}

template <class K, class R>
void eines_berechnen(std::size_t i) {
  auto& liste = liste_von<K>();
  if (i < liste.size() && liste[i]) liste[i]->R::berechnen();
}

template <class K>
void eines_zeichnen(std::size_t i) {
  auto& liste = liste_von<K>();
  if (i < liste.size() && liste[i]) liste[i]->zeichnen();
}

template <class K>
void zustand_von(const konstruktion_zustand& k, std::size_t i, std::vector<std::byte>& aus) {
  const auto& liste = liste_in<K>(k);
  if (i >= liste.size() || !liste[i]) return;
  const K& o = *liste[i];
  const auto* b = reinterpret_cast<const std::byte*>(&o);
  const std::size_t anfang = aus.size();
  aus.insert(aus.end(), b, b + sizeof(K));
  if constexpr (requires { o.bewegungsnotiz(); }) {
    const auto [von, laenge] = o.bewegungsnotiz();
    std::fill_n(aus.begin() + static_cast<std::ptrdiff_t>(anfang + von),
                static_cast<std::ptrdiff_t>(laenge), std::byte{0});
  }
}

// The objects are plain values, so a copy of each is the whole of it; putting it back
// assigns into the same objects, whose addresses the name index and the redraw keep.
template <class K>
std::shared_ptr<void> abbild_von(const konstruktion_zustand& k) {
  static_assert(std::is_copy_assignable_v<K>, "a kind's objects are plain values");
  auto kopie = std::make_shared<std::vector<K>>();
  const auto& liste = liste_in<K>(k);
  kopie->reserve(liste.size());
  for (const auto& o : liste) kopie->push_back(*o);
  return kopie;
}

template <class K>
void abbild_zurueck(konstruktion_zustand& k, const void* abbild) {
  const auto& kopie = *static_cast<const std::vector<K>*>(abbild);
  auto& liste = liste_in<K>(k);
  for (std::size_t i = 0; i < kopie.size() && i < liste.size(); ++i) *liste[i] = kopie[i];
  liste.objekte_ersetzt();
}

template <class K>
void alle_zeichnen() {
  auto& liste = liste_von<K>();
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i)
    if (liste[i]) liste[i]->zeichnen();
}

// --- Lookups by name ---------------------------------------------------------------------

// The finder column, told apart by its type.
using punktfinder = bool (*)(std::string_view, double&, double&);
using geradenfinder = bool (*)(std::string_view, double&, double&, double&, double&);
using linienfinder = bool (*)(std::string_view, double&, double&, double&, double&, double&);
using traegerfinder = std::int32_t (*)(std::string_view, double&, double&, double&, double&,
                                       double&);

template <auto suchen, class F>
constexpr bool ist = std::is_same_v<std::remove_cvref_t<decltype(suchen)>, F>;

// A line's finder as a row column: the slope goes only where the finder has one.
template <auto suchen>
bool linie_mit_steigung(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                        double& steigung) {
  if constexpr (ist<suchen, linienfinder>)
    return suchen(name, x1, y1, x2, y2, steigung);
  else
    return suchen(name, x1, y1, x2, y2);
}

// A straight carrier: its two points, and the code it reports (the first of its group).
template <auto suchen, std::int32_t code>
std::int32_t gerader_traeger(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                             double&) {
  double steigung = 0;  // not passed on
  return linie_mit_steigung<suchen>(name, x1, y1, x2, y2, steigung) ? code : -1;
}

// The finder column for K: a shared form made for K, or the column as it stands.
template <class K, auto suchen>
constexpr auto finder_von() {
  using spalte = std::remove_cvref_t<decltype(suchen)>;
  if constexpr (requires { spalte::template fuer<K>; })
    return spalte::template fuer<K>;
  else
    return suchen;
}

// --- The row -----------------------------------------------------------------------------

// K's row from its columns. `R` is the class whose `berechnen` the sweep calls, or
// `ohne_neuberechnung`.
template <class K, class R, auto suchen>
constexpr objektart_beschreibung zeile(int zeichenrang, void (*zuruecknehmen)(std::int32_t)) {
  using a = objektart_angaben<K>;
  objektart_beschreibung b{
      .klasse = a::klasse,
      .listenname = a::listenname,
      .kennbuchstabe = a::kennbuchstabe,
      .erste_art = a::erste_art,
      .letzte_art = a::letzte_art,
      .nummer = a::nummer,
      .anzahl = [] { return liste_von<K>().size(); },
      .anzahl_in = [](const konstruktion_zustand& k) { return liste_in<K>(k).size(); },
      .objekt_in = [](const konstruktion_zustand& k, std::size_t i) -> const objekt_basis* {
        return liste_in<K>(k)[i].get();
      },
      .leeren = [](konstruktion_zustand& k) { liste_in<K>(k).clear(); },
      .anhaengen =
          [](konstruktion_zustand& nach, konstruktion_zustand& von) {
            liste_in<K>(nach).anhaengen(liste_in<K>(von));
          },
      .zuruecknehmen = zuruecknehmen,
      .zeichenrang = zeichenrang,
      .rechner = {},
      .berechnen = nullptr,
      .zeichnen = alle_zeichnen<K>,
      .eines_berechnen = nullptr,
      .eines_zeichnen = eines_zeichnen<K>,
      .zustand = zustand_von<K>,
      .abbild = abbild_von<K>,
      .abbild_zurueck = abbild_zurueck<K>,
      .punkt_suchen = nullptr,
      .linie_suchen = nullptr,
      .traeger_suchen = nullptr,
  };
  if constexpr (!std::is_same_v<R, ohne_neuberechnung>) {
    b.rechner = objektart_angaben<R>::klasse;
    b.berechnen = alle_berechnen<K, R>;
    b.eines_berechnen = eines_berechnen<K, R>;
    b.wiederholung_gleich = berechnung_wiederholbar<R>;
  }
  if constexpr (ist<suchen, punktfinder>) {
    b.punkt_suchen = suchen;
  } else if constexpr (ist<suchen, traegerfinder>) {
    b.traeger_suchen = suchen;
  } else if constexpr (ist<suchen, geradenfinder> || ist<suchen, linienfinder>) {
    b.linie_suchen = linie_mit_steigung<suchen>;
    b.traeger_suchen = gerader_traeger<suchen, a::erste_art>;
  } else {
    static_assert(ist<suchen, ohne_suche_t>, "a finder takes a point, a line or a carrier");
  }
  return b;
}

}  // namespace artzeile

// The row is a constant of the kind's source: nothing runs before the rows are gathered.
template <class K>
const objektart_beschreibung& objektart_zeile() {
  using s = objektart_spalten<K>;
  static constexpr objektart_beschreibung eigene =
      artzeile::zeile<K, typename s::rechner, artzeile::finder_von<K, s::suchen>()>(
          s::zeichenrang, &s::entfernen::template fuer<K>);
  return eigene;
}

}  // namespace zirko
