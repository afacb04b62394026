#include "geometry/objects/namensverzeichnis.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "geometry/objects/konstruktion.h"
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

// --- The log of renames ------------------------------------------------------------------
// A ring of the last reports; an index that fell further behind builds itself afresh.
constexpr std::uint64_t protokoll_laenge = 1024;

struct protokoll {
  std::uint64_t stand = 0;  // reports so far
  std::array<const void*, protokoll_laenge> objekte{};
};

protokoll& aenderungen() {
  static protokoll p;
  return p;
}

bool pruefung = false;

// --- Keys ----------------------------------------------------------------------------------
// A text of at most 5 bytes as one number: its bytes and its length, so that every such
// text has its own key. A stored text longer than that (no setter makes one) gets a key
// that no lookup asks for, as no cut lookup name equals it.
constexpr std::uint64_t unauffindbar = ~std::uint64_t{0};

std::uint64_t schluessel(std::string_view text) {
  if (text.size() > name_laenge) return unauffindbar;
  std::uint64_t s = text.size();
  for (std::size_t i = 0; i < text.size(); ++i)
    s |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * (i + 1));
  return s;
}

// --- The lists, by their row in the kind table ---------------------------------------------
struct listen_zugriff {
  std::size_t (*anzahl)(const konstruktion_zustand&);
  const void* (*objekt)(const konstruktion_zustand&, std::size_t);
  std::string_view (*name)(const konstruktion_zustand&, std::size_t);
};

template <class T>
constexpr listen_zugriff zugriff_fuer() {
  constexpr auto liste = objektart_angaben<T>::liste;
  return {[](const konstruktion_zustand& k) { return (k.*liste).size(); },
          [](const konstruktion_zustand& k, std::size_t i) -> const void* {
            return (k.*liste)[i].get();
          },
          [](const konstruktion_zustand& k, std::size_t i) -> std::string_view {
            return (k.*liste)[i]->name();
          }};
}

constexpr std::array<listen_zugriff, anzahl_listen> listen = {
#define ZIRKO_ZUGRIFF(klasse, liste, buchstabe, erste, letzte) zugriff_fuer<klasse>(),
    ZIRKO_OBJEKTARTEN(ZIRKO_ZUGRIFF)
#undef ZIRKO_ZUGRIFF
};

constexpr std::size_t punkte = objektart_angaben<TPunkt>::nummer;
constexpr std::size_t strecken = objektart_angaben<TStrecke>::nummer;

bool vor(const namensverzeichnis::ort& a, const namensverzeichnis::ort& b) {
  return a.liste != b.liste ? a.liste < b.liste : a.position < b.position;
}

template <class V, class W, class Kleiner>
void einsortieren(V& bucket, const W& wert, Kleiner kleiner) {
  bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), wert, kleiner), wert);
}

template <class M, class W>
void austragen(M& karte, std::uint64_t schl, const W& wert) {
  const auto it = karte.find(schl);
  if (it == karte.end()) return;
  auto& bucket = it->second;
  bucket.erase(std::remove(bucket.begin(), bucket.end(), wert), bucket.end());
  if (bucket.empty()) karte.erase(it);
}

// A segment with both ends of one name is filed under it once.
void enden_einsortieren(std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>& karte,
                        std::uint64_t ende1, std::uint64_t ende2, std::uint32_t pos) {
  einsortieren(karte[ende1], pos, std::less<>());
  if (ende2 != ende1) einsortieren(karte[ende2], pos, std::less<>());
}

void enden_austragen(std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>& karte,
                     std::uint64_t ende1, std::uint64_t ende2, std::uint32_t pos) {
  austragen(karte, ende1, pos);
  if (ende2 != ende1) austragen(karte, ende2, pos);
}

}  // namespace

void namen_geaendert(const void* objekt) {
  protokoll& p = aenderungen();
  p.objekte[p.stand % protokoll_laenge] = objekt;
  ++p.stand;
}

void verzeichnis_pruefung_setzen(bool an) { pruefung = an; }
bool verzeichnis_pruefung_an() { return pruefung; }

namensverzeichnis::namensverzeichnis() : eintraege_(anzahl_listen), gelesen_(aenderungen().stand) {}

bool namensverzeichnis::aktuell(const konstruktion_zustand& k, std::size_t liste,
                                std::size_t anzahl) {
  if (eintraege_[liste].size() == anzahl && gelesen_ == aenderungen().stand) return true;
  abgleichen(k);
  return eintraege_[liste].size() == anzahl;
}

std::optional<std::span<const namensverzeichnis::ort>> namensverzeichnis::fundstellen(
    const konstruktion_zustand& k, std::size_t liste, std::size_t anzahl,
    std::string_view name) {
  if (!aktuell(k, liste, anzahl)) return std::nullopt;
  const auto it = namen_.find(schluessel(name.substr(0, name_laenge)));
  if (it == namen_.end()) return std::span<const ort>{};
  return std::span<const ort>(it->second);
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::gebundene(
    const konstruktion_zustand& k, std::string_view traeger) {
  if (!aktuell(k, punkte, k.punkt_liste.size())) return std::nullopt;
  if (traeger.size() > name_laenge) return std::span<const std::uint32_t>{};
  const auto it = traeger_.find(schluessel(traeger));
  if (it == traeger_.end()) return std::span<const std::uint32_t>{};
  return std::span<const std::uint32_t>(it->second);
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::strecken_mit_ende(
    const konstruktion_zustand& k, std::string_view punkt) {
  if (!aktuell(k, strecken, k.strecken_liste.size())) return std::nullopt;
  if (punkt.size() > name_laenge) return std::span<const std::uint32_t>{};
  const auto it = enden_.find(schluessel(punkt));
  if (it == enden_.end()) return std::span<const std::uint32_t>{};
  return std::span<const std::uint32_t>(it->second);
}

void namensverzeichnis::abgleichen(const konstruktion_zustand& k) {
  bool geaendert = false;
  try {
    if (detail::verzeichnis_ohne_speicher) throw std::bad_alloc();
    for (std::size_t l = 0; l < anzahl_listen; ++l) {
      if (eintraege_[l].size() != listen[l].anzahl(k)) {
        liste_aufbauen(k, l);
        geaendert = true;
      }
    }
    const protokoll& p = aenderungen();
    if (gelesen_ != p.stand) {
      if (p.stand - gelesen_ > protokoll_laenge) {
        neu_aufbauen(k);
      } else {
        for (std::uint64_t s = gelesen_; s < p.stand; ++s) {
          const auto it = orte_.find(p.objekte[s % protokoll_laenge]);
          if (it != orte_.end()) neu_ablegen(k, it->second);
        }
      }
      gelesen_ = p.stand;
      geaendert = true;
    }
  } catch (const std::bad_alloc&) {
    // Half filed: forget everything, so that the next use builds the index afresh (and
    // the finders scan until one succeeds).
    leeren();
    return;
  }
  if (geaendert) nach_aenderung(k);
}

void namensverzeichnis::angehaengt(const konstruktion_zustand& k, std::size_t liste) {
  const std::size_t anzahl = listen[liste].anzahl(k);
  try {
    if (detail::verzeichnis_ohne_speicher) throw std::bad_alloc();
    if (gelesen_ == aenderungen().stand && eintraege_[liste].size() + 1 == anzahl)
      eintrag_aufnehmen(k, liste, static_cast<std::uint32_t>(anzahl - 1));
  } catch (const std::bad_alloc&) {
    leeren();
    return;
  }
  abgleichen(k);
  nach_aenderung(k);
}

void namensverzeichnis::leeren() noexcept {
  for (std::vector<eintrag>& e : eintraege_) e.clear();
  namen_.clear();
  traeger_.clear();
  enden_.clear();
  orte_.clear();
  gelesen_ = aenderungen().stand;
}

void namensverzeichnis::neu_aufbauen(const konstruktion_zustand& k) {
  leeren();
  for (std::size_t l = 0; l < anzahl_listen; ++l) liste_aufbauen(k, l);
}

bool namensverzeichnis::stimmt(const konstruktion_zustand& k) {
  abgleichen(k);
  namensverzeichnis frisch;
  frisch.neu_aufbauen(k);
  return gleich(frisch);
}

void namensverzeichnis::liste_aufbauen(const konstruktion_zustand& k, std::size_t liste) {
  liste_entfernen(liste);
  const std::size_t n = listen[liste].anzahl(k);
  eintraege_[liste].reserve(n);
  for (std::size_t i = 0; i < n; ++i) eintrag_aufnehmen(k, liste, static_cast<std::uint32_t>(i));
}

void namensverzeichnis::liste_entfernen(std::size_t liste) {
  std::vector<eintrag>& e = eintraege_[liste];
  for (std::uint32_t i = 0; i < e.size(); ++i) {
    const ort o{static_cast<std::uint32_t>(liste), i};
    austragen(namen_, e[i].name, o);
    if (liste == punkte) austragen(traeger_, e[i].traeger, i);
    if (liste == strecken) enden_austragen(enden_, e[i].ende1, e[i].ende2, i);
    // The object may be gone and its address taken by one filed elsewhere since.
    const auto it = orte_.find(e[i].objekt);
    if (it != orte_.end() && it->second == o) orte_.erase(it);
  }
  e.clear();
}

void namensverzeichnis::eintrag_aufnehmen(const konstruktion_zustand& k, std::size_t liste,
                                          std::uint32_t pos) {
  const ort o{static_cast<std::uint32_t>(liste), pos};
  eintrag e;
  e.objekt = listen[liste].objekt(k, pos);
  e.name = schluessel(listen[liste].name(k, pos));
  if (liste == punkte) e.traeger = schluessel(k.punkt_liste[pos]->gebunden_an());
  if (liste == strecken) {
    e.ende1 = schluessel(k.strecken_liste[pos]->punkt1());
    e.ende2 = schluessel(k.strecken_liste[pos]->punkt2());
  }
  eintraege_[liste].push_back(e);
  einsortieren(namen_[e.name], o, vor);
  if (liste == punkte) einsortieren(traeger_[e.traeger], pos, std::less<>());
  if (liste == strecken) enden_einsortieren(enden_, e.ende1, e.ende2, pos);
  orte_[e.objekt] = o;
}

void namensverzeichnis::neu_ablegen(const konstruktion_zustand& k, ort o) {
  eintrag& e = eintraege_[o.liste][o.position];
  const std::uint64_t name = schluessel(listen[o.liste].name(k, o.position));
  if (name != e.name) {
    austragen(namen_, e.name, o);
    einsortieren(namen_[name], o, vor);
    e.name = name;
  }
  if (o.liste == strecken) {
    const std::uint64_t ende1 = schluessel(k.strecken_liste[o.position]->punkt1());
    const std::uint64_t ende2 = schluessel(k.strecken_liste[o.position]->punkt2());
    if (ende1 != e.ende1 || ende2 != e.ende2) {
      enden_austragen(enden_, e.ende1, e.ende2, o.position);
      enden_einsortieren(enden_, ende1, ende2, o.position);
      e.ende1 = ende1;
      e.ende2 = ende2;
    }
  }
  if (o.liste != punkte) return;
  const std::uint64_t traeger = schluessel(k.punkt_liste[o.position]->gebunden_an());
  if (traeger != e.traeger) {
    austragen(traeger_, e.traeger, o.position);
    einsortieren(traeger_[traeger], o.position, std::less<>());
    e.traeger = traeger;
  }
}

void namensverzeichnis::nach_aenderung(const konstruktion_zustand& k) {
  if (!pruefung) return;
  namensverzeichnis frisch;
  frisch.neu_aufbauen(k);
  if (gleich(frisch)) return;
  std::fprintf(stderr, "zirko: the name index differs from the object lists\n");
  std::abort();
}

bool namensverzeichnis::gleich(const namensverzeichnis& andere) const {
  return eintraege_ == andere.eintraege_ && namen_ == andere.namen_ &&
         traeger_ == andere.traeger_ && enden_ == andere.enden_ && orte_ == andere.orte_;
}

}  // namespace zirko
