#pragma once
// The construction: one list per object class, the creation history, and the registration
// every class uses.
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
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/einstellungen/objektarten_tabelle.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/kurvenpunkte.h"
#include "geometry/objects/namensverzeichnis.h"
#include "platform/kern/klang.h"

namespace zirko {

// The kind codes, name letters and the table of object kinds, `ZIRKO_OBJEKTARTEN`, live in
// geometry/einstellungen/objektarten_tabelle.h, low enough for the settings to expand it too.
// This folder expands its first columns into the construction's lists and
// `objektart_angaben` below; objektart_teile.h the columns up to the finder.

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

// The list of one class's objects in the construction: the vector of owning pointers,
// with its constructor and destructor made in the class's own source
// (objektart_teile.h), so that the construction is made and freed where the classes are
// only declared. Code reads it as the vector; deriving is safe because a list is only ever
// a member of the construction, never deleted through a pointer to the vector.
//
// Its entries change only through the members below, and each tells the name index
// (`listen_geaendert`), which trusts that nothing changed while its generation holds. So
// the entries are handed out read-only: an owning pointer cannot be replaced, reset or
// moved out past them (the objects themselves stay writable).
template <class K>
class objekt_liste : public std::vector<std::unique_ptr<K>> {
  using basis = std::vector<std::unique_ptr<K>>;

 public:
  using typename basis::const_iterator;
  using typename basis::size_type;

  objekt_liste();
  ~objekt_liste();
  objekt_liste(const objekt_liste&) = delete;
  objekt_liste& operator=(const objekt_liste&) = delete;

  const std::unique_ptr<K>& operator[](size_type i) const { return basis::operator[](i); }
  const std::unique_ptr<K>& at(size_type i) const { return basis::at(i); }
  const std::unique_ptr<K>& front() const { return basis::front(); }
  const std::unique_ptr<K>& back() const { return basis::back(); }
  const std::unique_ptr<K>* data() const noexcept { return basis::data(); }
  const_iterator begin() const noexcept { return basis::begin(); }
  const_iterator end() const noexcept { return basis::end(); }

  void push_back(std::unique_ptr<K>&& objekt) {
    basis::push_back(std::move(objekt));
    listen_geaendert();
  }
  void pop_back() {
    basis::pop_back();
    listen_geaendert();
  }
  const_iterator erase(const_iterator stelle) {
    const auto weiter = basis::erase(stelle);
    listen_geaendert();
    return weiter;
  }
  void clear() noexcept {
    basis::clear();
    listen_geaendert();
  }
  void swap(objekt_liste& andere) noexcept {
    basis::swap(andere);
    listen_geaendert();
  }
  // Removes every entry whose object `weg` picks; their count.
  template <class Pruefen>
  std::size_t entfernen_wenn(Pruefen weg) {
    const std::size_t n = std::erase_if(static_cast<basis&>(*this),
                                        [&](const std::unique_ptr<K>& o) { return weg(*o); });
    listen_geaendert();
    return n;
  }
  // Moves every entry of `von` to the end of this list; `von` keeps empty places.
  void anhaengen(objekt_liste& von) {
    basis::insert(basis::end(), std::make_move_iterator(von.basis::begin()),
                  std::make_move_iterator(von.basis::end()));
    listen_geaendert();
  }
  // The entries' objects were assigned whole (a recompute's values put back): their names
  // may differ.
  void objekte_ersetzt() noexcept { listen_geaendert(); }

  // Every other way to change the entries is closed.
  void emplace_back() = delete;
  void insert() = delete;
  void resize() = delete;
  void assign() = delete;
};

struct konstruktion_zustand {
  konstruktion_zustand();
  ~konstruktion_zustand();
  konstruktion_zustand(const konstruktion_zustand&) = delete;
  konstruktion_zustand& operator=(const konstruktion_zustand&) = delete;

  // One list per class, in registration order. A derived class has its own list: a
  // TSchnittpunkt is in `schnittpunkt_liste` only, never in `punkt_liste`.
#define ZIRKO_LISTE(klasse, liste, ...) objekt_liste<klasse> liste;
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

#define ZIRKO_ANGABEN(klasse_, liste_, buchstabe, zeichen, erste, wert, letzte, ...) \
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

// Set for a class whose `berechnen` takes its object's values from what it reads alone (a
// failed lookup only keeps them): run again at once on the same reads, it changes nothing.
// The redraw of a drag step then need not run it again after a run that changed only its
// own object.
template <class R>
inline constexpr bool berechnung_wiederholbar = false;

// Where kind T stands in the window, from its row's `stellen` column, and the class name
// of its list editor ("TForm28").
template <class T>
inline constexpr objektart_stellen stellen_von =
    objektart_reihe[objektart_angaben<T>::nummer].stellen;
template <class T>
inline constexpr const char* fenstername = fensterklasse_text<stellen_von<T>.fenster>::text;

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
