#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zirko {
namespace detail {
// A hash table from a 64-bit key to a short sorted list of values, flat in one array (open
// addressing, linear probing). A key's only value sits in its slot, so that a lookup of a
// key with one value, or none, reads one slot and nothing else: with node-based buckets
// every lookup chased three pointers, which at ten thousand entries missed the cache each
// time (the name index's sweeps, the canvas's store of labels).
template <class W>
class kurzlisten_karte {
 public:
  // The values of `schluessel` in ascending order; empty when it has none. Valid until the
  // next change.
  std::span<const W> finden(std::uint64_t schluessel) const;
  // Adds `wert` after the values not greater than it.
  void einsortieren(std::uint64_t schluessel, const W& wert);
  // Removes every value equal to `wert`; a key left without values goes.
  void austragen(std::uint64_t schluessel, const W& wert);
  void leeren() noexcept;
  // The same keys with the same values.
  bool operator==(const kurzlisten_karte& andere) const;

 private:
  // One value sits in the slot: most names belong to one object, and a small slot keeps
  // a table of ten thousand entries within the caches.
  static constexpr std::uint32_t im_fach = 1;
  struct fach {
    std::uint64_t schluessel = 0;
    std::uint32_t anzahl = 0;  // 0: the slot is free
    std::uint32_t fern = 0;    // row of `fern_` holding all values once there are more
    W nah[im_fach]{};          // the values while there are at most `im_fach`
  };
  std::span<const W> werte(const fach& f) const {
    return f.anzahl <= im_fach ? std::span<const W>(f.nah, f.anzahl)
                               : std::span<const W>(fern_[f.fern]);
  }
  std::size_t platz(std::uint64_t schluessel) const;
  std::size_t suchen(std::uint64_t schluessel) const;  // faecher_.size() when absent
  void wachsen();
  void entfernen(std::size_t i) noexcept;

  std::vector<fach> faecher_;  // a power of two in size, or empty
  std::size_t belegt_ = 0;
  std::vector<std::vector<W>> fern_;  // the longer lists; rows in `frei_` are unused
  std::vector<std::uint32_t> frei_;
};

template <class W>
inline std::size_t kurzlisten_karte<W>::platz(std::uint64_t schluessel) const {
  // Fibonacci hashing: keys may be short texts packed into the low bytes.
  return static_cast<std::size_t>((schluessel * 0x9E3779B97F4A7C15ull) >> 32) &
         (faecher_.size() - 1);
}

template <class W>
inline std::size_t kurzlisten_karte<W>::suchen(std::uint64_t schluessel) const {
  if (faecher_.empty()) return 0;
  const std::size_t maske = faecher_.size() - 1;
  for (std::size_t i = platz(schluessel);; i = (i + 1) & maske) {
    const fach& f = faecher_[i];
    if (f.anzahl == 0) return faecher_.size();
    if (f.schluessel == schluessel) return i;
  }
}

template <class W>
inline std::span<const W> kurzlisten_karte<W>::finden(std::uint64_t schluessel) const {
  const std::size_t i = suchen(schluessel);
  return i < faecher_.size() ? werte(faecher_[i]) : std::span<const W>{};
}

template <class W>
inline void kurzlisten_karte<W>::wachsen() {
  // Built aside and swapped in, so that running out of memory leaves the table as it was.
  std::vector<fach> neu(faecher_.empty() ? 64 : 2 * faecher_.size());
  const std::size_t maske = neu.size() - 1;
  std::swap(faecher_, neu);
  for (fach& f : neu) {
    if (f.anzahl == 0) continue;
    std::size_t i = platz(f.schluessel);
    while (faecher_[i].anzahl != 0) i = (i + 1) & maske;
    faecher_[i] = std::move(f);
  }
}

template <class W>
inline void kurzlisten_karte<W>::einsortieren(std::uint64_t schluessel, const W& wert) {
  std::size_t i = suchen(schluessel);
  if (i >= faecher_.size()) {
    if (2 * (belegt_ + 1) > faecher_.size()) wachsen();
    const std::size_t maske = faecher_.size() - 1;
    i = platz(schluessel);
    while (faecher_[i].anzahl != 0) i = (i + 1) & maske;
    faecher_[i].schluessel = schluessel;
    faecher_[i].nah[0] = wert;
    faecher_[i].anzahl = 1;
    ++belegt_;
    return;
  }
  fach& f = faecher_[i];
  if (f.anzahl < im_fach) {
    W* ende = f.nah + f.anzahl;
    W* stelle = std::upper_bound(f.nah, ende, wert);
    std::move_backward(stelle, ende, ende + 1);
    *stelle = wert;
  } else {
    if (f.anzahl == im_fach) {
      // A row for the list. When memory runs out here the slot is as it was; the row
      // taken is lost until `leeren`.
      std::uint32_t zeile;
      if (frei_.empty()) {
        fern_.emplace_back();
        zeile = static_cast<std::uint32_t>(fern_.size() - 1);
      } else {
        zeile = frei_.back();
        frei_.pop_back();
      }
      fern_[zeile].assign(f.nah, f.nah + im_fach);
      f.fern = zeile;
    }
    std::vector<W>& v = fern_[f.fern];
    v.insert(std::upper_bound(v.begin(), v.end(), wert), wert);
  }
  ++f.anzahl;
}

template <class W>
inline void kurzlisten_karte<W>::austragen(std::uint64_t schluessel, const W& wert) {
  const std::size_t i = suchen(schluessel);
  if (i >= faecher_.size()) return;
  fach& f = faecher_[i];
  if (f.anzahl <= im_fach) {
    W* ende = std::remove(f.nah, f.nah + f.anzahl, wert);
    f.anzahl = static_cast<std::uint32_t>(ende - f.nah);
  } else {
    std::vector<W>& v = fern_[f.fern];
    v.erase(std::remove(v.begin(), v.end(), wert), v.end());
    f.anzahl = static_cast<std::uint32_t>(v.size());
    if (f.anzahl <= im_fach) {
      std::copy(v.begin(), v.end(), f.nah);
      v = std::vector<W>();
      frei_.push_back(f.fern);
    }
  }
  if (f.anzahl == 0) entfernen(i);
}

template <class W>
inline void kurzlisten_karte<W>::entfernen(std::size_t i) noexcept {
  // Backward shift: the slots after the hole that belong before it move up, so that every
  // probe sequence stays unbroken.
  const std::size_t maske = faecher_.size() - 1;
  std::size_t loch = i;
  for (std::size_t j = (i + 1) & maske; faecher_[j].anzahl != 0; j = (j + 1) & maske) {
    const std::size_t heim = platz(faecher_[j].schluessel);
    // Moves when its home is not in the cyclic range (loch, j].
    if (((j - heim) & maske) >= ((j - loch) & maske)) {
      faecher_[loch] = std::move(faecher_[j]);
      loch = j;
    }
  }
  faecher_[loch] = fach{};
  --belegt_;
}

template <class W>
inline void kurzlisten_karte<W>::leeren() noexcept {
  faecher_.clear();
  belegt_ = 0;
  fern_.clear();
  frei_.clear();
}

template <class W>
inline bool kurzlisten_karte<W>::operator==(const kurzlisten_karte& andere) const {
  if (belegt_ != andere.belegt_) return false;
  for (const fach& f : faecher_) {
    if (f.anzahl == 0) continue;
    const std::span<const W> a = werte(f);
    const std::span<const W> b = andere.finden(f.schluessel);
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) return false;
  }
  return true;
}

}  // namespace detail
}  // namespace zirko
