#pragma once
// The construction: one list per object class, the creation history, the kind codes and
// name letters, and the registration every class uses.
//
// Objects never point at each other; each names its parents and looks them up again on
// every recompute (objekt_suche.h). Only the lists own objects. Code that outlives one
// handler keeps names or list indices, never pointers: undo and clearing the scene free
// objects, and removing one shifts the indices of the later ones.
//
// The k-th history entry of a kind belongs to the k-th object of that kind's list. Undo,
// cancelling a half-built object and the scene writer rely on it, so whoever drops an
// object it has just registered removes its list entry and its history entry together.
//
// The next letter label of new points (`punktbuchstabe`) belongs to the settings state
// (geometry/einstellungen/einstellungen.h); clearing the lists sets it back to 1.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/kurvenpunkte.h"
#include "geometry/objects/namensverzeichnis.h"
#include "platform/kern/klang.h"

namespace zirko {

// --- Kind codes (`objektart`) ------------------------------------------------------------
// A segment, ray or line is registered with the first code of its group when both end
// points were made with it, the second when only `punkt2` was, the third when only
// `punkt1` was, the fourth when neither was (undo removes the end points made with it).
inline constexpr std::int32_t objektart_punkt = 1;
inline constexpr std::int32_t objektart_strecke = 2;
inline constexpr std::int32_t objektart_strecke_neuer_punkt2 = 3;
inline constexpr std::int32_t objektart_strecke_neuer_punkt1 = 4;
inline constexpr std::int32_t objektart_strecke_ohne_neue_punkte = 5;
inline constexpr std::int32_t objektart_strahl = 6;
inline constexpr std::int32_t objektart_strahl_neuer_punkt2 = 7;
inline constexpr std::int32_t objektart_strahl_neuer_punkt1 = 8;
inline constexpr std::int32_t objektart_strahl_ohne_neue_punkte = 9;
inline constexpr std::int32_t objektart_gerade = 10;
inline constexpr std::int32_t objektart_gerade_neuer_punkt2 = 11;
inline constexpr std::int32_t objektart_gerade_neuer_punkt1 = 12;
inline constexpr std::int32_t objektart_gerade_ohne_neue_punkte = 13;
inline constexpr std::int32_t objektart_mittelsenkrechte = 14;
inline constexpr std::int32_t objektart_mittelpunkt = 15;
inline constexpr std::int32_t objektart_lotstrecke = 16;
inline constexpr std::int32_t objektart_lotfusspunkt = 17;
inline constexpr std::int32_t objektart_lotgerade = 18;
inline constexpr std::int32_t objektart_schnittpunkt = 19;
inline constexpr std::int32_t objektart_winkelhalbierende1 = 20;
inline constexpr std::int32_t objektart_winkelhalbierende2 = 21;
// 22 is not used.
inline constexpr std::int32_t objektart_senkrechte = 23;
inline constexpr std::int32_t objektart_parallele = 24;
inline constexpr std::int32_t objektart_kreis = 25;
inline constexpr std::int32_t objektart_textelement = 26;
inline constexpr std::int32_t objektart_spiegelpunkt = 27;
// The connecting line of a mirror point: only the style dialogs use it; never registered.
inline constexpr std::int32_t objektart_spiegel_verbindungslinie = 28;
inline constexpr std::int32_t objektart_spurkurve = 29;
inline constexpr std::int32_t objektart_implizite_kurve = 30;
inline constexpr std::int32_t objektart_winkelanzeige = 31;
inline constexpr std::int32_t objektart_laengenanzeige = 32;
inline constexpr std::int32_t objektart_winkelstrahl = 33;
inline constexpr std::int32_t objektart_winkelgerade = 34;
// The style dialogs: all point kinds, or all line kinds. Never registered.
inline constexpr std::int32_t objektart_alle = 999;

// --- Name letters (`kennbuchstabe`): the first character of every object's name --------
inline constexpr char kennbuchstabe_punkt = 'P';
inline constexpr char kennbuchstabe_strecke = 's';
inline constexpr char kennbuchstabe_strahl = 'h';
inline constexpr char kennbuchstabe_gerade = 'g';
inline constexpr char kennbuchstabe_mittelsenkrechte = 'm';
inline constexpr char kennbuchstabe_mittelpunkt = 'M';
inline constexpr char kennbuchstabe_lotstrecke = 'l';
inline constexpr char kennbuchstabe_lotfusspunkt = 'L';
inline constexpr char kennbuchstabe_lotgerade = 'o';
inline constexpr char kennbuchstabe_schnittpunkt = 'S';
inline constexpr char kennbuchstabe_winkelhalbierende1 = 'v';
inline constexpr char kennbuchstabe_winkelhalbierende2 = 'w';
inline constexpr char kennbuchstabe_senkrechte = 'n';
inline constexpr char kennbuchstabe_parallele = 'p';
inline constexpr char kennbuchstabe_kreis = 'k';
inline constexpr char kennbuchstabe_textelement = 'T';
inline constexpr char kennbuchstabe_spiegelpunkt = 'Q';
inline constexpr char kennbuchstabe_kurve = 'K';
inline constexpr char kennbuchstabe_winkelanzeige = 'W';
inline constexpr char kennbuchstabe_laengenanzeige = 'D';
inline constexpr char kennbuchstabe_winkelstrahl = 'e';
inline constexpr char kennbuchstabe_winkelgerade = 'f';

// --- The table of object kinds --------------------------------------------------------
// One row per class, and everything objects/ needs of a kind beyond its own .h and .cpp:
// - class, list, name letter, first and last kind code;
// - drawing rank: kinds are drawn by rising rank, so later kinds paint over earlier ones,
//   and recomputed in the same order. Free points lie under every line, text elements and
//   displays over curves, angle rays and angle lines last; a dependency against that order
//   (a midpoint of an intersection point) is settled by the next of the redraw's three
//   sweeps;
// - the class whose `berechnen` the recompute sweep calls on the list (rays and lines use
//   the segment's, the perpendicular line the perpendicular segment's, the second bisector
//   the first's, the angle line the angle ray's), or `ohne_neuberechnung`;
// - how undo takes the last object back (objektarten.cpp): `punkt_entfernen` gives the
//   point's letter back, `linie_entfernen` takes the end points its code says were made
//   with it, `lot_entfernen` the foot point, `nur_eintrag` leaves the object to its
//   perpendicular, `letztes_entfernen` just takes it;
// - its finder by name, declared in the kind's header: a point kind's position, a line
//   kind's two points, a circle's or curve's carrier, or `ohne_suche`.
// The lists of the construction, the list a class registers into and the descriptor rows
// (objektarten.h) are expanded from this one table, in this order. Only objektarten.cpp
// expands the last four columns; everywhere else a row is read up to its codes.
#define ZIRKO_OBJEKTARTEN(X)                                                                    \
  X(TPunkt, punkt_liste, kennbuchstabe_punkt, objektart_punkt, objektart_punkt, 0,              \
    ohne_neuberechnung, punkt_entfernen, punkt_suchen)                                          \
  X(TStrecke, strecken_liste, kennbuchstabe_strecke, objektart_strecke,                         \
    objektart_strecke_ohne_neue_punkte, 2, TStrecke, linie_entfernen, strecke_suchen)           \
  X(TStrahl, strahl_liste, kennbuchstabe_strahl, objektart_strahl,                              \
    objektart_strahl_ohne_neue_punkte, 3, TStrecke, linie_entfernen, strahl_suchen)             \
  X(TGerade, geraden_liste, kennbuchstabe_gerade, objektart_gerade,                             \
    objektart_gerade_ohne_neue_punkte, 4, TStrecke, linie_entfernen, gerade_suchen)             \
  X(TMittelsenkrechte, mittelsenkrechten_liste, kennbuchstabe_mittelsenkrechte,                 \
    objektart_mittelsenkrechte, objektart_mittelsenkrechte, 5, TMittelsenkrechte,               \
    letztes_entfernen, mittelsenkrechte_suchen)                                                 \
  X(TMittelpunkt, mittelpunkt_liste, kennbuchstabe_mittelpunkt, objektart_mittelpunkt,          \
    objektart_mittelpunkt, 1, TMittelpunkt, punkt_entfernen, mittelpunkt_suchen)                \
  X(TLotStrecke, lotstrecken_liste, kennbuchstabe_lotstrecke, objektart_lotstrecke,             \
    objektart_lotstrecke, 6, TLotStrecke, lot_entfernen, lotstrecke_suchen)                     \
  X(TLotfusspunkt, lotfusspunkt_liste, kennbuchstabe_lotfusspunkt, objektart_lotfusspunkt,      \
    objektart_lotfusspunkt, 7, TLotfusspunkt, nur_eintrag, lotfusspunkt_suchen)                 \
  X(TLotgerade, lotgeraden_liste, kennbuchstabe_lotgerade, objektart_lotgerade,                 \
    objektart_lotgerade, 8, TLotStrecke, lot_entfernen, lotgerade_suchen)                       \
  X(TSchnittpunkt, schnittpunkt_liste, kennbuchstabe_schnittpunkt, objektart_schnittpunkt,      \
    objektart_schnittpunkt, 9, TSchnittpunkt, punkt_entfernen, schnittpunkt_suchen)             \
  X(TWinkelhalbierende1, winkelhalbierende1_liste, kennbuchstabe_winkelhalbierende1,            \
    objektart_winkelhalbierende1, objektart_winkelhalbierende1, 10, TWinkelhalbierende1,        \
    letztes_entfernen, winkelhalbierende1_suchen)                                               \
  X(TWinkelhalbierende2, winkelhalbierende2_liste, kennbuchstabe_winkelhalbierende2,            \
    objektart_winkelhalbierende2, objektart_winkelhalbierende2, 11, TWinkelhalbierende1,        \
    letztes_entfernen, winkelhalbierende2_suchen)                                               \
  X(TSenkrechte, senkrechten_liste, kennbuchstabe_senkrechte, objektart_senkrechte,             \
    objektart_senkrechte, 12, TSenkrechte, letztes_entfernen, senkrechte_suchen)                \
  X(TParallele, parallelen_liste, kennbuchstabe_parallele, objektart_parallele,                 \
    objektart_parallele, 13, TParallele, letztes_entfernen, parallele_suchen)                   \
  X(TKreis, kreis_liste, kennbuchstabe_kreis, objektart_kreis, objektart_kreis, 14, TKreis,     \
    letztes_entfernen, kreis_als_traeger)                                                       \
  X(TTextelement, textelement_liste, kennbuchstabe_textelement, objektart_textelement,          \
    objektart_textelement, 17, ohne_neuberechnung, letztes_entfernen, ohne_suche)               \
  X(TSpiegelpunkt, spiegelpunkt_liste, kennbuchstabe_spiegelpunkt, objektart_spiegelpunkt,      \
    objektart_spiegelpunkt, 15, TSpiegelpunkt, punkt_entfernen, spiegelpunkt_suchen)            \
  X(TKurve, kurven_liste, kennbuchstabe_kurve, objektart_spurkurve, objektart_implizite_kurve,  \
    16, ohne_neuberechnung, letztes_entfernen, kurve_als_traeger)                               \
  X(TWinkelelement, winkelanzeige_liste, kennbuchstabe_winkelanzeige, objektart_winkelanzeige,  \
    objektart_winkelanzeige, 18, TWinkelelement, letztes_entfernen, ohne_suche)                 \
  X(TLaengenelement, laengenanzeige_liste, kennbuchstabe_laengenanzeige,                        \
    objektart_laengenanzeige, objektart_laengenanzeige, 19, TLaengenelement, letztes_entfernen, \
    ohne_suche)                                                                                 \
  X(TWinkelstrahl, winkelstrahl_liste, kennbuchstabe_winkelstrahl, objektart_winkelstrahl,      \
    objektart_winkelstrahl, 20, TWinkelstrahl, letztes_entfernen, winkelstrahl_suchen)          \
  X(TWinkelgerade, winkelgeraden_liste, kennbuchstabe_winkelgerade, objektart_winkelgerade,     \
    objektart_winkelgerade, 21, TWinkelstrahl, letztes_entfernen, winkelgerade_suchen)

#define ZIRKO_KLASSE_VORAUS(klasse, ...) class klasse;
ZIRKO_OBJEKTARTEN(ZIRKO_KLASSE_VORAUS)
#undef ZIRKO_KLASSE_VORAUS

// The row of each list in the table (`listennummer_punkt_liste` is 0), and their count.
enum listennummer : std::size_t {
#define ZIRKO_NUMMER(klasse, liste, ...) listennummer_##liste,
  ZIRKO_OBJEKTARTEN(ZIRKO_NUMMER)
#undef ZIRKO_NUMMER
  anzahl_listen
};

// --- Text capacities (bytes) -----------------------------------------------------------
inline constexpr std::size_t name_laenge = 5;
// Labels: `beschriftung_laenge` (25) of grundformen_regeln.h.
inline constexpr std::size_t gleichung_laenge = 100;
inline constexpr std::size_t kurventerm_laenge = 150;
inline constexpr std::size_t textzeile_laenge = 60;
inline constexpr std::size_t gezogener_punktname_laenge = 10;

// The first `laenge` bytes of a text (Windows-1252: one byte per character).
inline std::string text_kuerzen(std::string_view text, std::size_t laenge) {
  return std::string(text.substr(0, laenge));
}

// The shortened equation text (`geradengleichung`, cut to `gleichung_laenge`) of the line
// through two points. Writing the numbers was the dearest part of a line's recompute, and
// the text is read only when the pointer rests on the line, so `setzen` just notes the
// points and the text is made when it is read (again only when a point moved since).
// Empty until the first `setzen`.
class gleichungstext {
 public:
  void setzen(double x1, double y1, double x2, double y2);
  const std::string& text() const;

 private:
  // Bit patterns of the points the text is made from (so -0 and NaN count as moved).
  std::uint64_t punkte_[4] = {};
  bool gesetzt_ = false;
  mutable bool veraltet_ = false;  // `text_` is not yet made from `punkte_`
  mutable std::string text_;
};

// The label font of new objects, from the settings state.
struct beschriftungsschrift {
  std::int32_t groesse = 0;
  farbwert farbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
};
inline beschriftungsschrift beschriftungsschrift_vorgabe() {
  const einstellungen_zustand& e = einstellungen();
  return {e.beschriftung_schriftgroesse, e.beschriftung_schriftfarbe, e.beschriftung_fett,
          e.beschriftung_kursiv, e.beschriftung_unterstrichen};
}

// An object takes part in lookups when it is active and its last recompute succeeded.
template <class T>
bool brauchbar(const T& objekt) {
  return objekt.aktiv() && objekt.definiert();
}

// --- The construction ------------------------------------------------------------------

struct konstruktion_zustand {
  konstruktion_zustand();
  ~konstruktion_zustand();
  konstruktion_zustand(const konstruktion_zustand&) = delete;
  konstruktion_zustand& operator=(const konstruktion_zustand&) = delete;

  // One list per class, in registration order. A derived class has its own list: a
  // TSchnittpunkt is in `schnittpunkt_liste` only, never in `punkt_liste`.
#define ZIRKO_LISTE(klasse, liste, ...) \
  std::vector<std::unique_ptr<klasse>> liste;
  ZIRKO_OBJEKTARTEN(ZIRKO_LISTE)
#undef ZIRKO_LISTE

  // One kind code per registered object, in registration order.
  std::vector<std::int32_t> aktionsliste;

  // Where each name stands in the lists, and which points are bound to which carrier.
  namensverzeichnis verzeichnis;

  // Pulls along fixed-length segments made in the current move (at most 21).
  std::int32_t zieh_tiefe = 0;
  // Least distance between two recorded trace vertices.
  double spur_schrittweite = 0.2;
  // The carrier curve copied by the last `traeger_suchen` of a curve name.
  TKurvenkopie traeger_kurve;
  // Name of the point being dragged, at most 10 characters.
  std::string gezogener_punktname;

  // Frees every object, empties the lists and the history; the next letter label is A
  // again. For clearing the scene.
  void listen_leeren();
  // Every start value: empty lists and history, no pulls, trace step 0.2, no carrier
  // curve, no dragged point, letter label A.
  void zuruecksetzen();

  // Takes over the lists and the history of `neu`, with its index: with `ersetzen` they
  // replace these (which end up in `neu`), without it they are appended to these (`neu`
  // keeps empty places). Appending may run out of memory (std::bad_alloc); the lists that
  // were appended to by then keep what they got.
  void uebernehmen(konstruktion_zustand& neu, bool ersetzen);
};

// The construction of the current document (geometry/objects/dokument.h). Global because
// every object class looks its parents up and registers itself through it.
konstruktion_zustand& konstruktion();

// --- Per-class facts, for templates ----------------------------------------------------
// objektart_angaben<T>: the row of T in the table. A class without a row has no list and
// cannot be registered (no primary definition).
template <class T>
struct objektart_angaben;

#define ZIRKO_ANGABEN(klasse_, liste_, buchstabe, erste, letzte, ...) \
  template <>                                                     \
  struct objektart_angaben<klasse_> {                             \
    static constexpr std::string_view klasse = #klasse_;          \
    static constexpr std::string_view listenname = #liste_;       \
    static constexpr char kennbuchstabe = buchstabe;              \
    static constexpr std::int32_t erste_art = erste;              \
    static constexpr std::int32_t letzte_art = letzte;            \
    static constexpr auto liste = &konstruktion_zustand::liste_;  \
    static constexpr std::size_t nummer = listennummer_##liste_;  \
  };
ZIRKO_OBJEKTARTEN(ZIRKO_ANGABEN)
#undef ZIRKO_ANGABEN

// --- Registration ------------------------------------------------------------------------

namespace detail {
// Test seam: the next registration fails as if memory ran out while reserving the list.
inline bool eintragen_scheitert = false;

template <class V>
void platz_schaffen(V& v) {
  if (v.size() == v.capacity()) v.reserve(v.empty() ? 16 : 2 * v.capacity());
}
}  // namespace detail

// The next `eintragen` fails with the memory-failure behaviour (for tests).
inline void eintragen_fehler_einspielen() { detail::eintragen_scheitert = true; }

// Registers the object under the kind code `art`: the code goes to the end of the
// history, the object (taken from the caller) to the end of its class's list. Room in
// both is reserved first, so the two appends cannot fail: when memory runs out the beep
// sounds, nothing is registered and the caller keeps the object. A code outside the
// class's codes, or an empty pointer, registers nothing either (silently: a caller's
// mistake, not the user's). Each class's static `eintragen` calls this.
template <class T>
bool objekt_eintragen(std::unique_ptr<T>& objekt, std::int32_t art) {
  using angaben = objektart_angaben<T>;
  if (!objekt || art < angaben::erste_art || art > angaben::letzte_art) return false;
  konstruktion_zustand& k = konstruktion();
  auto& liste = k.*(angaben::liste);
  k.verzeichnis.abgleichen(k);
  try {
    detail::platz_schaffen(k.aktionsliste);
    if (detail::eintragen_scheitert) {
      detail::eintragen_scheitert = false;
      throw std::bad_alloc();
    }
    detail::platz_schaffen(liste);
  } catch (const std::bad_alloc&) {
    klang::meldungston();
    return false;
  }
  k.aktionsliste.push_back(art);
  liste.push_back(std::move(objekt));
  k.verzeichnis.angehaengt(k, angaben::nummer);
  return true;
}

// Appends an object to its class's list without a history entry (the end points a line
// tool makes before the line itself is registered). The caller has reserved the room.
template <class T>
void ohne_eintrag_anhaengen(std::unique_ptr<T> objekt) {
  using angaben = objektart_angaben<T>;
  konstruktion_zustand& k = konstruktion();
  k.verzeichnis.abgleichen(k);
  (k.*(angaben::liste)).push_back(std::move(objekt));
  k.verzeichnis.angehaengt(k, angaben::nummer);
}

}  // namespace zirko
