// Memory for the runs of the canvas's text cells.
//
// A new label's runs take a kilobyte or two. Taken from the heap one label at a time, each
// such block costs the heap a pass over all the small blocks the painter freed while
// drawing the label (glibc sorts them before it serves a larger request): most of the
// time a new label's cell took. So the pieces come in size classes of 64 bytes, taken
// from the heap a batch at a time, and a piece a cell leaves serves the next cell of its
// class. Each class keeps at most two batches of free pieces; the rest go back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zirko {

class laufspeicher {
 public:
  laufspeicher() = default;
  laufspeicher(const laufspeicher&) = delete;
  laufspeicher& operator=(const laufspeicher&) = delete;
  ~laufspeicher();

  // Room for `n` values; given back with the same `n`.
  std::uint32_t* nehmen(std::size_t n);
  void zurueckgeben(std::uint32_t* p, std::size_t n) noexcept;

  // Free pieces kept for reuse (for tests).
  std::size_t freie_stuecke() const;

 private:
  static constexpr std::size_t klassenbreite = 16;  // values a class step (64 bytes)
  static constexpr std::size_t klassen = 64;        // up to 4 KB; larger ones alone
  static constexpr std::size_t stapel = 16;         // pieces taken from the heap at once
  std::array<std::vector<std::uint32_t*>, klassen> frei_;
};

// An allocator that takes from a `laufspeicher`, or from the heap without one.
template <class T>
struct laufallokator {
  static_assert(std::is_same_v<T, std::uint32_t>);
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  laufallokator() = default;
  explicit laufallokator(laufspeicher* s) : speicher(s) {}
  template <class U>
  laufallokator(const laufallokator<U>& a) : speicher(a.speicher) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    return speicher ? speicher->nehmen(n) : std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (speicher)
      speicher->zurueckgeben(p, n);
    else
      std::allocator<T>().deallocate(p, n);
  }
  bool operator==(const laufallokator& o) const { return speicher == o.speicher; }

  laufspeicher* speicher = nullptr;
};

using laufvektor = std::vector<std::uint32_t, laufallokator<std::uint32_t>>;

}  // namespace zirko
