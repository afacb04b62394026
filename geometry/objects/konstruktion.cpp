/*
 * Clears, resets and merges the construction's lists, and builds a line's equation text only when
 * it is read. `listen_leeren` empties the history, every kind's list and the name index, and
 * `zuruecksetzen` also restores the drag and trace state. `uebernehmen` either swaps the lists,
 * history and index with another construction or appends them, then brings the index in line.
 * `gleichungstext` stores bit patterns of the points and remakes its text only when it is read
 * after they change.
 */
#include "geometry/objects/konstruktion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <utility>

#include "geometry/objects/kern.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

// The lists are made and freed by their kinds' sources (objekt_liste), so the classes need
// not be complete here.
konstruktion_zustand::konstruktion_zustand() = default;
konstruktion_zustand::~konstruktion_zustand() = default;

void konstruktion_zustand::listen_leeren() {
  einstellungen().punktbuchstabe = 1;
  aktionsliste.clear();
  for (const objektart_beschreibung& b : objektarten()) b.leeren(*this);
  verzeichnis.leeren();
}

void konstruktion_zustand::uebernehmen(konstruktion_zustand& neu, bool ersetzen) {
  if (ersetzen) {
// Expands to one swap per list row of the table.
#define ZIRKO_TAUSCHEN(klasse, liste, ...) liste.swap(neu.liste);
    ZIRKO_OBJEKTARTEN(ZIRKO_TAUSCHEN)
#undef ZIRKO_TAUSCHEN
    aktionsliste.swap(neu.aktionsliste);
    std::swap(verzeichnis, neu.verzeichnis);
    // Each list swap marks the lists changed, so the swapped index is brought in line with these
    // lists.
    verzeichnis.abgleichen(*this);
    return;
  }
  // The appended lists are indexed afresh by their new length at the next use.
  for (const objektart_beschreibung& b : objektarten()) b.anhaengen(*this, neu);
  aktionsliste.insert(aktionsliste.end(), neu.aktionsliste.begin(), neu.aktionsliste.end());
  verzeichnis.abgleichen(*this);
}

void konstruktion_zustand::zuruecksetzen() {
  listen_leeren();
  zieh_tiefe = 0;
  spur_schrittweite = 0.2;
  traeger_kurve = TKurvenkopie{};
  gezogener_punktname.clear();
}

void gleichungstext::setzen(double x1, double y1, double x2, double y2) {
  const std::uint64_t punkte[4] = {std::bit_cast<std::uint64_t>(x1), std::bit_cast<std::uint64_t>(y1),
                                   std::bit_cast<std::uint64_t>(x2), std::bit_cast<std::uint64_t>(y2)};
  // The same four bit patterns keep the current text and its stale flag.
  if (gesetzt_ && std::equal(std::begin(punkte), std::end(punkte), std::begin(punkte_))) return;
  std::copy(std::begin(punkte), std::end(punkte), std::begin(punkte_));
  gesetzt_ = true;
  veraltet_ = true;
}

const std::string& gleichungstext::text() const {
  if (veraltet_) {
    // The mutable members let this const read build the text, cut to `gleichung_laenge` bytes.
    text_ = text_kuerzen(geradengleichung(std::bit_cast<double>(punkte_[0]),
                                          std::bit_cast<double>(punkte_[1]),
                                          std::bit_cast<double>(punkte_[2]),
                                          std::bit_cast<double>(punkte_[3])),
                         gleichung_laenge);
    veraltet_ = false;
  }
  return text_;
}

}  // namespace zirko
