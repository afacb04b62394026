#pragma once
// Lookup of objects by name. Every recompute finds its parents through these.
//
// A name is cut to 5 characters and compared byte for byte with the objects' names,
// case-sensitively ("s01" never finds "S01"). Each finder walks the namesakes in its list
// from the first entry; the first object of that name that is usable (active and defined)
// wins, so an unusable namesake earlier in the list does not hide a usable one later. The
// namesakes come from the construction's name index (namensverzeichnis.h) in constant
// time; a lookup allocates only when the index takes in a change of the lists.
//
// The point finders and `kurve_suchen` write the values of every namesake they meet at
// once, so when none is usable the caller holds the last one met (or its own values when
// no object has the name). The other finders write only at the end: the found values, or
// zeros.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kurvenpunkte.h"

namespace zirko {

// Each kind's finder is one of the forms at the end of this header, named by its column in
// the kinds' table (`geteilter_finder(<form>)`), or, where code calls it by name or it
// differs, a finder of its own (`..._suchen`), declared in the kind's header and defined in
// its .cpp; the rows of objektarten.h hand them to the code that has only a name.

// The position in `punkt_liste` of the first point named `name` (cut to 5 bytes) at or
// after `ab`, usable or not; -1 when there is none. For walking all namesakes while the
// walk itself moves points.
std::int64_t punkt_position(std::string_view name, std::size_t ab = 0);

// The position in `strecken_liste` of the first segment at or after `ab` whose first or
// second point is named `punkt` (whole name, not cut), usable or not; -1 when there is none.
// For walking the segments that end in a point while the walk itself moves points.
std::int64_t strecke_mit_ende(std::string_view punkt, std::size_t ab = 0);

// For a walk over the kinds' finders with one name: after the first finder looked it up
// (which reported every namesake read), the lists without a namesake are left out, as their
// finders would find nothing there (the point finders write nothing then, the line finders
// zeros, as every finder that fails); where the name index cannot tell, none is. `zeilen`
// holds a bit for each table row the walk visits: only those lists are asked about.
class namensliste {
 public:
  namensliste(std::string_view name, std::uint32_t zeilen);
  // Whether the finder of table row `liste` (one of `zeilen`) may find the name.
  bool kann(std::uint32_t liste) const { return (listen_ >> liste) & 1; }
  void nach_erster_suche();
  // The same before any finder ran: one lookup of the name, reported as the first finder
  // would.
  void vorab();

 private:
  std::string_view name_;
  std::uint32_t zeilen_;
  bool gefragt_ = false;
  std::uint32_t listen_ = ~std::uint32_t{0};
};

struct objektart_beschreibung;

// The rows of the kinds with a point finder (`punkt_suchen`), or with a line finder
// (`linie_suchen`), in table order, and the same as a bit per table row: the walks over
// the finders visit only these.
struct finderzeilen {
  std::array<const objektart_beschreibung*, anzahl_listen> zeile{};
  std::size_t anzahl = 0;
  std::uint32_t bits = 0;
  std::span<const objektart_beschreibung* const> zeilen() const { return {zeile.data(), anzahl}; }
};
const finderzeilen& punktfinder_zeilen();
const finderzeilen& linienfinder_zeilen();

// The first usable point of that name in the order points, midpoints, foot points,
// intersection points, mirror points (the point kinds' rows in table order); (0, 0) and
// false when there is none. It walks the namesakes the name index gives once, instead of
// asking each kind's finder.
bool punkt_aufloesen(std::string_view name, double& x, double& y);

namespace detail {
// Test switch: `punkt_aufloesen` asks the kinds' finders one after the other, the plain
// twin the tests compare the single walk with.
inline bool punkte_ueber_finder = false;
}  // namespace detail

// --- Carriers of bound points ---
// The carrier named `name`, picked by its first letter; the result is its kind: 2 segment,
// 6 ray, 10 line (whatever code they were registered with), 14, 16, 18, 20, 21, 23, 24,
// 33, 34 for the other line kinds (two points of the line in x1..y2), 25 circle (centre
// in x1, y1, the point on it in x2, y2, and `radius`), 30 curve of either kind (copied into
// `konstruktion().traeger_kurve`, x1..y2 zero). -1 for any other letter, an empty name and
// a carrier that is not found usable; the outputs then hold what its finder wrote.
// `radius` is written for circles only.
std::int32_t traeger_suchen(std::string_view name, double& x1, double& y1, double& x2,
                            double& y2, double& radius);

// --- Lookup by the name's first letter ---
// Annotations name their parents freely, so the name's first letter picks the one list to
// look in. The outputs are written only on success; a failure leaves them as they were.
//
// The point of that name in the list of its letter (P, M, L, S, Q); false for an empty
// name, any other letter or no usable point.
bool punkt_nach_kennbuchstabe(std::string_view name, double& x, double& y);
// The two points of the line kind of its letter (s, h, g, m, l, o, v, w, n, p, e, f);
// false for an empty name, any other letter (circles and curves included) or no usable
// line.
bool linie_nach_kennbuchstabe(std::string_view name, double& x1, double& y1, double& x2,
                              double& y2);

// --- The forms of the kinds' finders ----------------------------------------------------
namespace suche {

// Four zeros: what a line finder leaves when it finds nothing.
inline void nullen(double& x1, double& y1, double& x2, double& y2) { x1 = y1 = x2 = y2 = 0; }

// Both named points resolved with `punkt_aufloesen`; four zeros and false when one does not.
bool zwei_punkte_aufloesen(std::string_view erster, std::string_view zweiter, double& x1,
                           double& y1, double& x2, double& y2);

// The first usable object of kind T of that name, or nullptr. Every namesake met on the
// way is handed to `gesehen` first (the finders that write at once pass a writer). The
// index gives the namesakes in list order, so this is the scan of the list from its start;
// the scan itself runs only when the index could not be brought up to date.
template <class T, class Gesehen>
const T* erster_brauchbarer(std::string_view name, Gesehen gesehen) {
  konstruktion_zustand& k = konstruktion();
  const auto& liste = k.*(objektart_angaben<T>::liste);
  constexpr std::uint32_t nummer = objektart_angaben<T>::nummer;
  const auto orte = k.verzeichnis.fundstellen(k, nummer, liste.size(), name);
  if (!orte) {
    const std::string_view gesucht = name.substr(0, name_laenge);
    for (const std::unique_ptr<T>& objekt : liste) {
      if (objekt->name() != gesucht) continue;
      gesehen(*objekt);
      if (brauchbar(*objekt)) return objekt.get();
    }
    return nullptr;
  }
  for (const namensverzeichnis::ort& o : *orte) {
    if (o.liste < nummer) continue;
    if (o.liste > nummer) break;
    const T& objekt = *liste[o.position];
    gesehen(objekt);
    if (brauchbar(objekt)) return &objekt;
  }
  return nullptr;
}

template <class T>
const T* erster_brauchbarer(std::string_view name) {
  return erster_brauchbarer<T>(name, [](const T&) {});
}

// A point kind: writes the position of every namesake it meets.
template <class T>
bool punkt(std::string_view name, double& x, double& y) {
  return erster_brauchbarer<T>(name, [&](const T& p) {
           x = p.x();
           y = p.y();
         }) != nullptr;
}

// A line through its two named points `punkt1`, `punkt2` (segments, rays, lines).
template <class T>
bool linie_durch_punkte(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  const T* linie = erster_brauchbarer<T>(name);
  if (!linie) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  return zwei_punkte_aufloesen(linie->punkt1(), linie->punkt2(), x1, y1, x2, y2);
}

// A perpendicular through its named `punkt` and `fusspunkt`.
template <class T>
bool lot_durch_punkte(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  const T* lot = erster_brauchbarer<T>(name);
  if (!lot) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  return zwei_punkte_aufloesen(lot->punkt(), lot->fusspunkt(), x1, y1, x2, y2);
}

// A line that stores its two points.
template <class T>
bool gespeicherte_linie(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  const T* linie = erster_brauchbarer<T>(name);
  if (!linie) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = linie->x1();
  y1 = linie->y1();
  x2 = linie->x2();
  y2 = linie->y2();
  return true;
}

// The forms above as a finder column of the kinds' table names them,
// `geteilter_finder(<form>)`, for a kind that needs no finder of its own. `fuer<T>` is the
// form made for kind T; the table's expansion names only the form, and T's row takes it in
// T's own source, where the class is complete.
struct punkt_form {
  template <class T>
  static constexpr auto fuer = &punkt<T>;
};
struct linie_durch_punkte_form {
  template <class T>
  static constexpr auto fuer = &linie_durch_punkte<T>;
};
struct lot_durch_punkte_form {
  template <class T>
  static constexpr auto fuer = &lot_durch_punkte<T>;
};
struct gespeicherte_linie_form {
  template <class T>
  static constexpr auto fuer = &gespeicherte_linie<T>;
};

}  // namespace suche
}  // namespace zirko
