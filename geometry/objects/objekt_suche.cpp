/*
 * Resolves object names to positions and coordinates, using the construction's name index when it
 * can be brought up to date and a plain scan of the list otherwise. `namensliste` lets a walk over
 * the kinds' finders skip lists that hold no namesake. `punkt_aufloesen` resolves a point in one
 * walk over the index's namesakes when the point finders are exactly the shared ones. Otherwise it
 * asks each kind's finder in table order. The `*_nach_kennbuchstabe` functions and
 * `traeger_suchen` pick one kind by the first character of the name and ask only that kind's
 * finder.
 */
#include "geometry/objects/objekt_suche.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"

namespace zirko {

namensliste::namensliste(std::string_view name, std::uint32_t zeilen)
    : name_(name), zeilen_(zeilen) {}

// Asked once per walk, after the first finder missed: that finder brought the index up to date, so
// `listen_mit_namen` only reads it; when it gives no answer, `listen_` stays as it was.
void namensliste::nach_erster_suche() {
  if (gefragt_) return;
  gefragt_ = true;
  konstruktion_zustand& k = konstruktion();
  if (const auto l = k.verzeichnis.listen_mit_namen(k, name_, zeilen_)) listen_ = *l;
}

// When `fundstellen` fails, `listen_` is left unchanged; otherwise it keeps only those rows of
// `zeilen_` in which a namesake stands.
void namensliste::vorab() {
  if (gefragt_) return;
  gefragt_ = true;
  konstruktion_zustand& k = konstruktion();
  // The lookup every finder makes first: it reports every namesake read, as each finder of
  // the walk would.
  const auto orte = k.verzeichnis.fundstellen(k, listennummer_punkt_liste, k.punkt_liste.size(),
                                              name_);
  if (!orte) return;
  std::uint32_t listen = 0;
  // Rows holding no namesake get no bit: namesakes only in rows 2 and 4 give 0b10100.
  for (const namensverzeichnis::ort& o : *orte) listen |= std::uint32_t{1} << o.liste;
  listen_ = listen & zeilen_;
}

namespace {

// Rows keep the table's order; `bits` has bit `nummer` set for each row taken.
template <class Hat>
finderzeilen finderzeilen_mit(Hat hat) {
  finderzeilen f;
  for (const objektart_beschreibung& b : objektarten()) {
    if (!hat(b)) continue;
    f.zeile[f.anzahl++] = &b;
    f.bits |= std::uint32_t{1} << b.nummer;
  }
  return f;
}

}  // namespace

const finderzeilen& punktfinder_zeilen() {
  static const finderzeilen f =
      finderzeilen_mit([](const objektart_beschreibung& b) { return b.punkt_suchen != nullptr; });
  return f;
}

const finderzeilen& linienfinder_zeilen() {
  static const finderzeilen f =
      finderzeilen_mit([](const objektart_beschreibung& b) { return b.linie_suchen != nullptr; });
  return f;
}

// Position of the first object named `name` in `punkt_liste` at or after `ab`, or -1.
std::int64_t punkt_position(std::string_view name, std::size_t ab) {
  konstruktion_zustand& k = konstruktion();
  constexpr std::uint32_t nummer = objektart_angaben<TPunkt>::nummer;
  const auto orte = k.verzeichnis.fundstellen(k, nummer, k.punkt_liste.size(), name);
  if (!orte) {
    const std::string_view gesucht = name.substr(0, name_laenge);
    // The scan compares against the name cut to `name_laenge`, as the index files names cut.
    for (std::size_t i = ab; i < k.punkt_liste.size(); ++i)
      if (k.punkt_liste[i]->name() == gesucht) return static_cast<std::int64_t>(i);
    return -1;
  }
  // Namesakes are ordered by list row, then position, so the first of this row at or past `ab` is
  // the smallest such position.
  for (const namensverzeichnis::ort& o : *orte) {
    if (o.liste != nummer) continue;
    if (o.position >= ab) return o.position;
  }
  return -1;
}

std::int64_t strecke_mit_ende(std::string_view punkt, std::size_t ab) {
  konstruktion_zustand& k = konstruktion();
  const auto positionen = k.verzeichnis.strecken_mit_ende(k, punkt);
  if (!positionen) {
    for (std::size_t i = ab; i < k.strecken_liste.size(); ++i) {
      const TStrecke& s = *k.strecken_liste[i];
      if (s.punkt1() == punkt || s.punkt2() == punkt) return static_cast<std::int64_t>(i);
    }
    return -1;
  }
  // The positions are sorted and each appears once: with {2, 5, 9} and `ab` 3 the result is 5.
  const auto it = std::lower_bound(positionen->begin(), positionen->end(), ab);
  return it == positionen->end() ? -1 : static_cast<std::int64_t>(*it);
}

namespace {

// The point kinds whose finder is the shared one (`suche::punkt`): the first usable
// namesake wins, whatever its kind, so one walk over the namesakes in list order does what
// the finders do one kind after the other.
constexpr std::uint32_t punktzeilen_bits =
    (std::uint32_t{1} << objektart_angaben<TPunkt>::nummer) |
    (std::uint32_t{1} << objektart_angaben<TMittelpunkt>::nummer) |
    (std::uint32_t{1} << objektart_angaben<TLotfusspunkt>::nummer) |
    (std::uint32_t{1} << objektart_angaben<TSchnittpunkt>::nummer) |
    (std::uint32_t{1} << objektart_angaben<TSpiegelpunkt>::nummer);

// Reads the kind's list through its member pointer; `position` must be inside that list.
template <class T>
const punkt_basis* punkt_an(const konstruktion_zustand& k, std::uint32_t position) {
  return (k.*(objektart_angaben<T>::liste))[position].get();
}

const punkt_basis* punkt_in(const konstruktion_zustand& k, std::uint32_t liste,
                            std::uint32_t position) {
  // `nullptr` for rows outside `punktzeilen_bits`; the walk in `punkt_aufloesen` skips those rows
  // before calling this.
  switch (liste) {
    case objektart_angaben<TPunkt>::nummer:
      return punkt_an<TPunkt>(k, position);
    case objektart_angaben<TMittelpunkt>::nummer:
      return punkt_an<TMittelpunkt>(k, position);
    case objektart_angaben<TLotfusspunkt>::nummer:
      return punkt_an<TLotfusspunkt>(k, position);
    case objektart_angaben<TSchnittpunkt>::nummer:
      return punkt_an<TSchnittpunkt>(k, position);
    case objektart_angaben<TSpiegelpunkt>::nummer:
      return punkt_an<TSpiegelpunkt>(k, position);
    default:
      return nullptr;
  }
}

// Whether the point finders are exactly those kinds (checked once: a kind added to the
// table with a finder of its own makes `punkt_aufloesen` walk the finders).
bool punktzeilen_geteilt() {
  static const bool geteilt = punktfinder_zeilen().bits == punktzeilen_bits;
  return geteilt;
}

}  // namespace

// On success `x` and `y` hold the first usable namesake's position; on failure both are 0.
bool punkt_aufloesen(std::string_view name, double& x, double& y) {
  konstruktion_zustand& k = konstruktion();
  if (!detail::punkte_ueber_finder && punktzeilen_geteilt()) {
    const auto orte = k.verzeichnis.fundstellen(k, listennummer_punkt_liste,
                                                k.punkt_liste.size(), name);
    if (orte) {
      for (const namensverzeichnis::ort& o : *orte) {
        // Objects of other kinds with the same name are passed over, whether usable or not.
        if (((punktzeilen_bits >> o.liste) & 1) == 0) continue;
        const punkt_basis& p = *punkt_in(k, o.liste, o.position);
        if (brauchbar(p)) {
          x = p.x();
          y = p.y();
          return true;
        }
      }
      x = 0;
      y = 0;
      return false;
    }
  }
  // The finders write into locals, so the caller's `x` and `y` change only on success or to the
  // zeros below.
  double px = 0, py = 0;
  const finderzeilen& finder = punktfinder_zeilen();
  namensliste listen(name, finder.bits);
  for (const objektart_beschreibung* b : finder.zeilen()) {
    // Skips rows that `listen` already knows hold no object of this name.
    if (!listen.kann(static_cast<std::uint32_t>(b->nummer))) continue;
    if (b->punkt_suchen(name, px, py)) {
      x = px;
      y = py;
      return true;
    }
    listen.nach_erster_suche();
  }
  x = 0;
  y = 0;
  return false;
}

namespace suche {

// Both points or neither: the second is not looked up when the first fails, and on any failure all
// four outputs are zeroed.
bool zwei_punkte_aufloesen(std::string_view erster, std::string_view zweiter, double& x1,
                           double& y1, double& x2, double& y2) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!punkt_aufloesen(erster, ax, ay) || !punkt_aufloesen(zweiter, bx, by)) {
    nullen(x1, y1, x2, y2);
    return false;
  }
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

}  // namespace suche

// -1 for an empty name, a first character that names no kind, or a kind without a carrier finder;
// otherwise whatever that kind's finder returns.
std::int32_t traeger_suchen(std::string_view name, double& x1, double& y1, double& x2,
                            double& y2, double& radius) {
  if (name.empty()) return -1;
  const objektart_beschreibung* art = objektart_zu_kennbuchstabe(name.front());
  if (art == nullptr || art->traeger_suchen == nullptr) return -1;
  return art->traeger_suchen(name, x1, y1, x2, y2, radius);
}

// Only the kind named by the first character is asked; on failure `x` and `y` are left untouched.
bool punkt_nach_kennbuchstabe(std::string_view name, double& x, double& y) {
  if (name.empty()) return false;
  const objektart_beschreibung* art = objektart_zu_kennbuchstabe(name.front());
  if (art == nullptr || art->punkt_suchen == nullptr) return false;
  double px = 0, py = 0;
  if (!art->punkt_suchen(name, px, py)) return false;
  x = px;
  y = py;
  return true;
}

bool linie_nach_kennbuchstabe(std::string_view name, double& x1, double& y1, double& x2,
                              double& y2) {
  if (name.empty()) return false;
  const objektart_beschreibung* art = objektart_zu_kennbuchstabe(name.front());
  if (art == nullptr || art->linie_suchen == nullptr) return false;
  // The finder's slope is taken and dropped; only the two points reach the caller.
  double ax = 0, ay = 0, bx = 0, by = 0, steigung = 0;
  if (!art->linie_suchen(name, ax, ay, bx, by, steigung)) return false;
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

}  // namespace zirko
