#include "geometry/objects/objektarten.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

namespace {

template <class T>
auto& liste_von() {
  return konstruktion().*(objektart_angaben<T>::liste);
}

// --- Undo forms ------------------------------------------------------------------------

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
void buchstabe_zurueckgeben() {
  einstellungen_zustand& e = einstellungen();
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

// The last object goes; an empty list is left alone.
template <class T>
void letztes_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (!liste.empty()) liste.pop_back();
}

// A point: the last one goes and gives its letter back.
template <class T>
void punkt_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  liste.pop_back();
  buchstabe_zurueckgeben();
}

// A segment, ray or line, with the end points its code says were made with it: first
// code both, +1 only the second, +2 only the first, +3 none.
template <class T>
void linie_entfernen(std::int32_t art) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  const std::int32_t versatz = art - objektart_angaben<T>::erste_art;
  konstruktion_zustand& k = konstruktion();
  // Copies: removing the points must not touch the line's own texts.
  const std::string p1 = liste.back()->punkt1();
  const std::string p2 = liste.back()->punkt2();
  if (versatz == 0 || versatz == 2) benanntes_entfernen(k.punkt_liste, p1);
  if (versatz == 0 || versatz == 1) benanntes_entfernen(k.punkt_liste, p2);
  liste.pop_back();
}

// A perpendicular with the foot point made with it.
template <class T>
void lot_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  const std::string fuss = liste.back()->fusspunkt();
  if (benanntes_entfernen(konstruktion().lotfusspunkt_liste, fuss)) buchstabe_zurueckgeben();
  liste.pop_back();
}

// The foot point's own entry: the point goes with its perpendicular, so only the entry.
template <class T>
void nur_eintrag(std::int32_t) {}

// --- The redraw's walks ----------------------------------------------------------------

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

template <class K>
void alle_zeichnen() {
  auto& liste = liste_von<K>();
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i)
    if (liste[i]) liste[i]->zeichnen();
}

struct ohne_neuberechnung {};

// --- Lookups by name ---------------------------------------------------------------------

// A kind that nothing looks up by name.
struct ohne_suche_t {};
constexpr ohne_suche_t ohne_suche{};

// The finder column of the table, told apart by its type: a point's position; a line's
// two points, with the stored slope (the perpendicular bisector) or without; a carrier's,
// which reports its own code (circles, curves).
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
std::int32_t gerader_traeger(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double&) {
  double steigung = 0;  // not passed on
  return linie_mit_steigung<suchen>(name, x1, y1, x2, y2, steigung) ? code : -1;
}

// --- The rows ----------------------------------------------------------------------------

// The list of K in a given construction.
template <class K>
auto& liste_in(konstruktion_zustand& k) {
  return k.*(objektart_angaben<K>::liste);
}
template <class K>
const auto& liste_in(const konstruktion_zustand& k) {
  return k.*(objektart_angaben<K>::liste);
}

// One row from the table's columns. `R` is the class whose `berechnen` the sweep calls, or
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
            auto& n = liste_in<K>(nach);
            auto& v = liste_in<K>(von);
            n.insert(n.end(), std::make_move_iterator(v.begin()),
                     std::make_move_iterator(v.end()));
          },
      .zuruecknehmen = zuruecknehmen,
      .zeichenrang = zeichenrang,
      .rechner = {},
      .berechnen = nullptr,
      .zeichnen = alle_zeichnen<K>,
      .punkt_suchen = nullptr,
      .linie_suchen = nullptr,
      .traeger_suchen = nullptr,
  };
  if constexpr (!std::is_same_v<R, ohne_neuberechnung>) {
    b.rechner = objektart_angaben<R>::klasse;
    b.berechnen = alle_berechnen<K, R>;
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

#define ZIRKO_ZEILE(klasse, liste, buchstabe, zeichen, erste, wert, letzte, rang, rechner, \
                    entfernen, suchen, ...)                                         \
  zeile<klasse, rechner, suchen>(rang, entfernen<klasse>),
constexpr std::array beschreibungen = {ZIRKO_OBJEKTARTEN(ZIRKO_ZEILE)};
#undef ZIRKO_ZEILE

constexpr bool tabelle_stimmt() {
  for (std::size_t i = 0; i < beschreibungen.size(); ++i) {
    if (beschreibungen[i].nummer != i) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (beschreibungen[j].zeichenrang == beschreibungen[i].zeichenrang) return false;
  }
  return beschreibungen.size() == anzahl_listen;
}
static_assert(tabelle_stimmt(),
              "one row per kind, in the order of ZIRKO_OBJEKTARTEN, each with its own rank");

}  // namespace

// The construction's lists own objects of every kind, so it is made and freed here, where
// every class is complete.
konstruktion_zustand::konstruktion_zustand() = default;
konstruktion_zustand::~konstruktion_zustand() = default;

std::span<const objektart_beschreibung> objektarten() { return beschreibungen; }

const objektart_beschreibung* objektart_zu_code(std::int32_t art) {
  for (const objektart_beschreibung& b : beschreibungen)
    if (art >= b.erste_art && art <= b.letzte_art) return &b;
  return nullptr;
}

const objektart_beschreibung* objektart_zu_kennbuchstabe(char buchstabe) {
  for (const objektart_beschreibung& b : beschreibungen)
    if (b.kennbuchstabe == buchstabe) return &b;
  return nullptr;
}

}  // namespace zirko
