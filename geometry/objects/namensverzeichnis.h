#pragma once
// The name index of a construction: where in the object lists each name stands, which
// free points are bound to a carrier of a given name, which segments end in a point of a
// given name, and which intersection points have a first parent of a given name.
//
// Lookups by name used to scan a whole list, and every carrier scanned all points for
// those bound to it, so that a recompute sweep grew with the square of the scene. The
// index answers both in constant time and gives the same answers as the scans: it holds
// every namesake of a name in list order (usable or not; the finders still walk them and
// test each), so "the first usable object in list order wins" is kept exactly.
//
// How it stays exact. Every change the index depends on moves one number, the generation
// (`verzeichnis_generation`), and an index that has seen the current generation is up to
// date without looking at a list:
// - Every change of a list's entries (append, removal by undo or by cancelling a
//   half-built object, clearing, swapping or appending whole constructions when a scene is
//   loaded, putting back copies of objects) goes through the list's own members
//   (`objekt_liste`, konstruktion.h), which call `listen_geaendert`. The index then
//   indexes afresh each list whose length differs from what it has seen. Appending goes
//   through `objekt_eintragen` (or `angehaengt` for the one tool that appends itself),
//   which brings the index up to date first, so a removal followed by an append is never
//   mistaken for no change.
// - Renaming an object, binding a point to another carrier, giving a segment another
//   end point, or an intersection point another first parent happens through the objects'
//   setters, which report the object with
//   `namen_geaendert`; the index re-files it before its next use (the objects do not know
//   their construction, so the reports go to one log that every construction reads up to
//   where it has seen).
// So asking whether the index is up to date costs one comparison, however many lists
// there are.
// With the check switched on (`verzeichnis_pruefung_setzen`, the tests do so) every change
// the index takes in is followed by a comparison with an index built by a full scan; a
// difference is a program fault and ends the program with a message.
//
// Used on the GUI thread only, like the lists.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/objects/kurzlisten_karte.h"

namespace zirko {

struct konstruktion_zustand;
class objekt_basis;

// An object's name, or the carrier a point is bound to, has changed. Cheap: a fresh object
// that is not registered yet is reported too and simply found in no list. The index files
// every object under the address of its `objekt_basis`, so the base's own setters report
// it without knowing the kind.
void namen_geaendert(const objekt_basis* objekt);
// The entries of an object list changed (appended, removed, replaced, swapped, reordered):
// `listen_geaendert` below. `verzeichnis_generation` moves with every `namen_geaendert` and
// `listen_geaendert`: while it holds, no object was added, freed, moved in its list or
// renamed.

namespace detail {
// Test seam: while set, bringing an index up to date fails as if memory ran out.
inline bool verzeichnis_ohne_speicher = false;
// The generation (asked on every lookup, so read in place).
inline std::uint64_t verzeichnis_generation = 1;
}  // namespace detail

inline void listen_geaendert() noexcept { ++detail::verzeichnis_generation; }
inline std::uint64_t verzeichnis_generation() noexcept { return detail::verzeichnis_generation; }

// The comparison with a full scan after every change (off unless switched on).
void verzeichnis_pruefung_setzen(bool an);
bool verzeichnis_pruefung_an();

class namensverzeichnis {
 public:
  // A list (its row in the kind table) and a position in it; ordered by list, then
  // position.
  struct ort {
    std::uint32_t liste = 0;
    std::uint32_t position = 0;
    bool operator==(const ort&) const = default;
    auto operator<=>(const ort&) const = default;
  };

  namensverzeichnis();

  // Every object named `name` (cut to 5 bytes), of all lists, ordered by list row and
  // position; empty when there is none. `liste` and `anzahl` are the list the caller is
  // about to walk and its length: a list that changed is indexed afresh first. The span is
  // valid until the next call on this index. std::nullopt when the index could not be
  // brought up to date (memory ran out): the caller scans the list itself.
  std::optional<std::span<const ort>> fundstellen(const konstruktion_zustand& k, std::size_t liste,
                                                  std::size_t anzahl, std::string_view name);
  // Positions in `punkt_liste` of the points whose carrier is named `traeger` (bound or
  // not; the caller tests the flag), in list order. Valid until the next call; std::nullopt
  // as above.
  std::optional<std::span<const std::uint32_t>> gebundene(const konstruktion_zustand& k,
                                                          std::string_view traeger);
  // Positions in `strecken_liste` of the segments whose first or second point is named
  // `punkt` (usable or not), in list order, each once. Valid until the next call;
  // std::nullopt as above.
  std::optional<std::span<const std::uint32_t>> strecken_mit_ende(const konstruktion_zustand& k,
                                                                  std::string_view punkt);
  // Positions in `schnittpunkt_liste` of the intersection points whose first parent is
  // named `linie` (usable or not), in list order; with a name longer than 5 bytes, those of
  // every such name. Valid until the next call; std::nullopt as above.
  std::optional<std::span<const std::uint32_t>> schnitte_mit_linie1(const konstruktion_zustand& k,
                                                                    std::string_view linie);

  // Of the lists `zeilen` (a bit per table row), those that hold an object named `name`
  // (cut to 5 bytes), for a walk over the kinds' finders after one of them looked the name
  // up: it brought the index up to date and reported every namesake read, so this reports
  // nothing and changes nothing. std::nullopt when the index is not up to date for one of
  // those lists (the others are not looked at: a walk asks only about the lists it visits).
  std::optional<std::uint32_t> listen_mit_namen(const konstruktion_zustand& k,
                                                std::string_view name,
                                                std::uint32_t zeilen) const;

  // Takes in every change not yet seen: lists whose length changed, reported renames.
  // Never throws: when memory runs out the index forgets everything and is built afresh at
  // its next use.
  void abgleichen(const konstruktion_zustand& k);
  // The object just appended to list `liste` (after `abgleichen` before the append).
  // Never throws, as above.
  void angehaengt(const konstruktion_zustand& k, std::size_t liste);
  // Forgets everything (the lists were emptied).
  void leeren() noexcept;
  // Indexes every list afresh.
  void neu_aufbauen(const konstruktion_zustand& k);

  // True when the index equals one built by a full scan of `k`'s lists; brings it up to
  // date first.
  bool stimmt(const konstruktion_zustand& k);

 private:
  struct eintrag {
    const void* objekt = nullptr;
    std::uint64_t name = 0;
    std::uint64_t traeger = 0;  // points of `punkt_liste` only
    std::uint64_t ende1 = 0;    // segments of `strecken_liste` only
    std::uint64_t ende2 = 0;
    std::uint64_t linie1 = 0;  // intersection points of `schnittpunkt_liste` only
    bool operator==(const eintrag&) const = default;
  };

  // The positions filed in `karte` (of list `liste`) under `schluessel` (none: empty), the
  // index brought up to date first; with `melden` each is reported read.
  std::optional<std::span<const std::uint32_t>> positionen(
      const konstruktion_zustand& k, std::size_t liste,
      const detail::kurzlisten_karte<std::uint32_t>& karte, std::optional<std::uint64_t> schluessel,
      bool melden);
  void liste_aufbauen(const konstruktion_zustand& k, std::size_t liste);
  void liste_entfernen(std::size_t liste);
  void eintrag_aufnehmen(const konstruktion_zustand& k, std::size_t liste, std::uint32_t pos);
  void neu_ablegen(const konstruktion_zustand& k, ort o);
  void nach_aenderung(const konstruktion_zustand& k);
  // Up to date for walking list `liste` of length `anzahl`.
  bool aktuell(const konstruktion_zustand& k, std::size_t liste, std::size_t anzahl) {
    if (generation_ == detail::verzeichnis_generation) return true;
    return abgleichen_fuer(k, liste, anzahl);
  }
  bool abgleichen_fuer(const konstruktion_zustand& k, std::size_t liste, std::size_t anzahl);
  bool gleich(const namensverzeichnis& andere) const;

  // What the index has filed, per list and position.
  std::vector<std::vector<eintrag>> eintraege_;
  detail::kurzlisten_karte<ort> namen_;
  detail::kurzlisten_karte<std::uint32_t> traeger_;
  detail::kurzlisten_karte<std::uint32_t> enden_;
  detail::kurzlisten_karte<std::uint32_t> schnitte_;
  // Where each filed object stands, by its address: one place, except for a moment while
  // lists are indexed afresh and a freed address already belongs to a new object.
  detail::kurzlisten_karte<ort> orte_;
  // The reports of `namen_geaendert` read so far.
  std::uint64_t gelesen_ = 0;
  // The generation the index is up to date with; `kein_stand` when it must look.
  static constexpr std::uint64_t kein_stand = 0;
  std::uint64_t generation_ = kein_stand;
};

}  // namespace zirko
