#include "geometry/objects/namensverzeichnis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/strecke.h"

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

// The key of a whole name; none for a name longer than any key (no object has it).
std::optional<std::uint64_t> ganzer_schluessel(std::string_view text) {
  if (text.size() > name_laenge) return std::nullopt;
  return schluessel(text);
}

// --- The lists, by their row in the kind table ---------------------------------------------
// A list's length straight from the construction: every lookup asks whether its list, and a
// walk over the kinds' finders whether every list, kept the length the index has seen, and a
// call through the kind's row for each cost more than the lookup itself.
std::size_t anzahl_in(const konstruktion_zustand& k, std::size_t liste) {
  switch (liste) {
#define ZIRKO_LAENGE(klasse, liste, ...) \
  case listennummer_##liste:             \
    return k.liste.size();
    ZIRKO_OBJEKTARTEN(ZIRKO_LAENGE)
#undef ZIRKO_LAENGE
    default:
      return 0;
  }
}
const objekt_basis* objekt_in(const konstruktion_zustand& k, std::size_t liste, std::size_t i) {
  return objektarten()[liste].objekt_in(k, i);
}

constexpr std::size_t punkte = objektart_angaben<TPunkt>::nummer;
constexpr std::size_t strecken = objektart_angaben<TStrecke>::nummer;
constexpr std::size_t schnittpunkte = objektart_angaben<TSchnittpunkt>::nummer;

using positionen = detail::kurzlisten_karte<std::uint32_t>;

// An object's address as the key of `orte_`.
std::uint64_t adresse(const void* objekt) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(objekt));
}

// A segment with both ends of one name is filed under it once.
void enden_einsortieren(positionen& karte, std::uint64_t ende1, std::uint64_t ende2,
                        std::uint32_t pos) {
  karte.einsortieren(ende1, pos);
  if (ende2 != ende1) karte.einsortieren(ende2, pos);
}

void enden_austragen(positionen& karte, std::uint64_t ende1, std::uint64_t ende2,
                     std::uint32_t pos) {
  karte.austragen(ende1, pos);
  if (ende2 != ende1) karte.austragen(ende2, pos);
}

}  // namespace

// A list whose length the index has not seen while its generation holds was changed past
// the list's members (a writer that does not tell it): the index names objects that may be
// freed. Builds with asserts stop there, loudly, instead of reading them.
static void gesehene_laenge_pruefen([[maybe_unused]] std::size_t gesehen,
                                    [[maybe_unused]] std::size_t anzahl) {
#ifndef NDEBUG
  if (gesehen == anzahl) return;
  std::fprintf(stderr, "zirko: an object list changed without telling the name index\n");
  std::abort();
#endif
}

void namen_geaendert(const objekt_basis* objekt) {
  protokoll& p = aenderungen();
  p.objekte[p.stand % protokoll_laenge] = objekt;
  ++p.stand;
  listen_geaendert();
}

void verzeichnis_pruefung_setzen(bool an) { pruefung = an; }
bool verzeichnis_pruefung_an() { return pruefung; }

namensverzeichnis::namensverzeichnis() : eintraege_(anzahl_listen), gelesen_(aenderungen().stand) {}

bool namensverzeichnis::abgleichen_fuer(const konstruktion_zustand& k, std::size_t liste,
                                        std::size_t anzahl) {
  abgleichen(k);
  return generation_ == detail::verzeichnis_generation && eintraege_[liste].size() == anzahl;
}

std::optional<std::span<const namensverzeichnis::ort>> namensverzeichnis::fundstellen(
    const konstruktion_zustand& k, std::size_t liste, std::size_t anzahl, std::string_view name) {
  if (!aktuell(k, liste, anzahl)) {
    ungesehen_gelesen();
    return std::nullopt;
  }
  gesehene_laenge_pruefen(eintraege_[liste].size(), anzahl);
  const std::span<const ort> orte = namen_.finden(schluessel(name.substr(0, name_laenge)));
  // Whichever namesake the caller takes, it looks at each before it (usable or not).
  if (zeuge())
    for (const ort& o : orte) ort_gelesen(o.liste, o.position);
  return orte;
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::positionen(
    const konstruktion_zustand& k, std::size_t liste,
    const detail::kurzlisten_karte<std::uint32_t>& karte, std::optional<std::uint64_t> schluessel,
    bool melden) {
  if (!aktuell(k, liste, anzahl_in(k, liste))) {
    ungesehen_gelesen();
    return std::nullopt;
  }
  gesehene_laenge_pruefen(eintraege_[liste].size(), anzahl_in(k, liste));
  if (!schluessel) return std::span<const std::uint32_t>{};
  const std::span<const std::uint32_t> gefunden = karte.finden(*schluessel);
  if (melden && zeuge())
    for (const std::uint32_t p : gefunden) ort_gelesen(static_cast<std::uint32_t>(liste), p);
  return gefunden;
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::gebundene(
    const konstruktion_zustand& k, std::string_view traeger) {
  return positionen(k, punkte, traeger_, ganzer_schluessel(traeger), true);
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::strecken_mit_ende(
    const konstruktion_zustand& k, std::string_view punkt) {
  return positionen(k, strecken, enden_, ganzer_schluessel(punkt), true);
}

std::optional<std::uint32_t> namensverzeichnis::listen_mit_namen(const konstruktion_zustand& k,
                                                                 std::string_view name,
                                                                 std::uint32_t zeilen) const {
  static_assert(anzahl_listen <= 32, "a bit per list");
  (void)k;
  if (generation_ != detail::verzeichnis_generation) return std::nullopt;
  std::uint32_t listen = 0;
  for (const ort& o : namen_.finden(schluessel(name.substr(0, name_laenge))))
    listen |= std::uint32_t{1} << o.liste;
  return listen & zeilen;
}

std::optional<std::span<const std::uint32_t>> namensverzeichnis::schnitte_mit_linie1(
    const konstruktion_zustand& k, std::string_view linie) {
  // Not cut: a name too long for a key meets every entry filed under such a name, among
  // them every one of exactly that name. The caller reports what it reads itself.
  return positionen(k, schnittpunkte, schnitte_, schluessel(linie), false);
}

void namensverzeichnis::abgleichen(const konstruktion_zustand& k) {
  if (generation_ == detail::verzeichnis_generation) return;
  const std::uint64_t generation = detail::verzeichnis_generation;
  bool geaendert = false;
  try {
    if (detail::verzeichnis_ohne_speicher) throw std::bad_alloc();
    for (std::size_t l = 0; l < anzahl_listen; ++l) {
      if (eintraege_[l].size() != anzahl_in(k, l)) {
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
          const auto o = orte_.finden(adresse(p.objekte[s % protokoll_laenge]));
          if (!o.empty()) neu_ablegen(k, o.front());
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
  generation_ = generation;
  if (geaendert) nach_aenderung(k);
}

void namensverzeichnis::angehaengt(const konstruktion_zustand& k, std::size_t liste) {
  const std::size_t anzahl = anzahl_in(k, liste);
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
  namen_.leeren();
  traeger_.leeren();
  enden_.leeren();
  schnitte_.leeren();
  orte_.leeren();
  gelesen_ = aenderungen().stand;
  // Whatever the lists hold now, the next use looks at them.
  generation_ = kein_stand;
}

void namensverzeichnis::neu_aufbauen(const konstruktion_zustand& k) {
  leeren();
  for (std::size_t l = 0; l < anzahl_listen; ++l) liste_aufbauen(k, l);
  generation_ = detail::verzeichnis_generation;
}

bool namensverzeichnis::stimmt(const konstruktion_zustand& k) {
  abgleichen(k);
  namensverzeichnis frisch;
  frisch.neu_aufbauen(k);
  return gleich(frisch);
}

void namensverzeichnis::liste_aufbauen(const konstruktion_zustand& k, std::size_t liste) {
  liste_entfernen(liste);
  const std::size_t n = anzahl_in(k, liste);
  eintraege_[liste].reserve(n);
  for (std::size_t i = 0; i < n; ++i) eintrag_aufnehmen(k, liste, static_cast<std::uint32_t>(i));
}

void namensverzeichnis::liste_entfernen(std::size_t liste) {
  std::vector<eintrag>& e = eintraege_[liste];
  for (std::uint32_t i = 0; i < e.size(); ++i) {
    const ort o{static_cast<std::uint32_t>(liste), i};
    namen_.austragen(e[i].name, o);
    if (liste == punkte) traeger_.austragen(e[i].traeger, i);
    if (liste == strecken) enden_austragen(enden_, e[i].ende1, e[i].ende2, i);
    if (liste == schnittpunkte) schnitte_.austragen(e[i].linie1, i);
    // The object may be gone and its address taken by one filed elsewhere since: only
    // this place goes.
    orte_.austragen(adresse(e[i].objekt), o);
  }
  e.clear();
}

void namensverzeichnis::eintrag_aufnehmen(const konstruktion_zustand& k, std::size_t liste,
                                          std::uint32_t pos) {
  const ort o{static_cast<std::uint32_t>(liste), pos};
  eintrag e;
  e.objekt = objekt_in(k, liste, pos);
  e.name = schluessel(objekt_in(k, liste, pos)->name());
  if (liste == punkte) e.traeger = schluessel(k.punkt_liste[pos]->gebunden_an());
  if (liste == strecken) {
    e.ende1 = schluessel(k.strecken_liste[pos]->punkt1());
    e.ende2 = schluessel(k.strecken_liste[pos]->punkt2());
  }
  if (liste == schnittpunkte) e.linie1 = schluessel(k.schnittpunkt_liste[pos]->linie1());
  eintraege_[liste].push_back(e);
  namen_.einsortieren(e.name, o);
  if (liste == punkte) traeger_.einsortieren(e.traeger, pos);
  if (liste == strecken) enden_einsortieren(enden_, e.ende1, e.ende2, pos);
  if (liste == schnittpunkte) schnitte_.einsortieren(e.linie1, pos);
  orte_.einsortieren(adresse(e.objekt), o);
}

void namensverzeichnis::neu_ablegen(const konstruktion_zustand& k, ort o) {
  eintrag& e = eintraege_[o.liste][o.position];
  const std::uint64_t name = schluessel(objekt_in(k, o.liste, o.position)->name());
  if (name != e.name) {
    namen_.austragen(e.name, o);
    namen_.einsortieren(name, o);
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
  if (o.liste == schnittpunkte) {
    const std::uint64_t linie1 = schluessel(k.schnittpunkt_liste[o.position]->linie1());
    if (linie1 != e.linie1) {
      schnitte_.austragen(e.linie1, o.position);
      schnitte_.einsortieren(linie1, o.position);
      e.linie1 = linie1;
    }
  }
  if (o.liste != punkte) return;
  const std::uint64_t traeger = schluessel(k.punkt_liste[o.position]->gebunden_an());
  if (traeger != e.traeger) {
    traeger_.austragen(e.traeger, o.position);
    traeger_.einsortieren(traeger, o.position);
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
         traeger_ == andere.traeger_ && enden_ == andere.enden_ && schnitte_ == andere.schnitte_ &&
         orte_ == andere.orte_;
}

}  // namespace zirko
