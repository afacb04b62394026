// Memory for the canvas's text cells: their runs or glyph lists, and the store's entries.
//
// A new label's runs take a kilobyte or two. Taken from the heap one label at a time, each
// such block cost the heap a pass over all the small blocks freed while the label was made
// (glibc sorts them before it serves a larger request). So the pieces come in size
// classes of 64 bytes, and a piece a cell leaves serves the next cell of its class. New
// pieces are cut one after the other from blocks of 2 MB offered for huge pages
// (`grosse_seiten`): with 4 KB pages, the page faults of fresh heap memory cost more than
// the heap's own work. One cut point
// serves all classes, so a class that is little used wastes nothing. Pieces of the blocks
// do not merge: when the labels' sizes drift, those of the old sizes stay with their
// class. So the blocks stop at a bound; beyond it a class takes its pieces from the heap
// a batch at a time, keeps at most two batches of them free and gives the rest back,
// where the heap merges them. The two kinds are told apart by their address. The blocks
// are freed with the store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/kern/grosse_seiten.h"

// Built with the address checker (GCC and Clang name it apart).
#if defined(__SANITIZE_ADDRESS__)
#define ZIRKO_ADRESSPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZIRKO_ADRESSPRUEFUNG 1
#endif
#endif

namespace zirko {

class laufspeicher {
 public:
  // A labelled construction of 10,000 objects keeps about 2.6 MB of cells (their glyph
  // lists; a cell the painter draws keeps runs, several times more) and about as much in
  // the store's entries. Where the labels' sizes drift (100,000 distinct labels through
  // the cells' store), up to the whole bound can stay with classes no longer asked for,
  // so it is kept well below the store's 32 MB.
  static constexpr std::size_t grenze_vorgabe = std::size_t{16} << 20;

  // Blocks up to `grenze` bytes (whole blocks of 2 MB; 0: every piece from the heap).
  explicit laufspeicher(std::size_t grenze = grenze_vorgabe);
  laufspeicher(const laufspeicher&) = delete;
  laufspeicher& operator=(const laufspeicher&) = delete;
  ~laufspeicher();

  // Room for `n` values; given back with the same `n`.
  std::uint32_t* nehmen(std::size_t n);
  void zurueckgeben(std::uint32_t* p, std::size_t n) noexcept;

  // Free pieces kept for reuse, and blocks taken (for tests).
  std::size_t freie_stuecke() const;
  std::size_t bloecke() const { return bloecke_.size(); }

 private:
  static constexpr std::size_t klassenbreite = 16;  // values a class step (64 bytes)
  static constexpr std::size_t klassen = 64;        // up to 4 KB; larger ones alone
  static constexpr std::size_t stapel = 16;         // pieces taken from the heap at once
  static constexpr std::size_t blockgroesse = grosse_seiten::ausrichtung;
  // Free pieces of one class, each holding the address of the next in its first bytes.
  struct freiliste {
    std::byte* kopf = nullptr;
    std::size_t anzahl = 0;
    void hinein(std::uint32_t* p) noexcept;
    std::uint32_t* heraus() noexcept;
  };
  std::uint32_t* schneiden(std::size_t bytes);
  bool im_block(const std::uint32_t* p) const noexcept;

  std::size_t grenze_bloecke_;
  std::vector<grosse_seiten> bloecke_;
  std::vector<std::uintptr_t> anfaenge_;  // the blocks' starts, sorted
  std::byte* schnitt_ = nullptr;          // where the next new piece starts
  std::byte* block_ende_ = nullptr;
  // The blocks' free pieces, all kept; the heap's, at most two batches a class.
  std::array<freiliste, klassen> frei_;
  std::array<freiliste, klassen> heap_frei_;
};

// An allocator that takes from a `laufspeicher`, or from the heap without one. Its values
// are whole 4-byte words aligned to at most 8 bytes, as the store's pieces are.
template <class T>
struct laufallokator {
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0 && alignof(T) <= 8);
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  laufallokator() = default;
  explicit laufallokator(laufspeicher* s) : speicher(s) {}
  template <class U>
  laufallokator(const laufallokator<U>& a) : speicher(a.speicher) {}  // NOLINT: rebinding

  static constexpr std::size_t worte = sizeof(T) / sizeof(std::uint32_t);
  T* allocate(std::size_t n) {
    return speicher ? reinterpret_cast<T*>(speicher->nehmen(n * worte))
                    : std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (speicher)
      speicher->zurueckgeben(reinterpret_cast<std::uint32_t*>(p), n * worte);
    else
      std::allocator<T>().deallocate(p, n);
  }
  bool operator==(const laufallokator& o) const { return speicher == o.speicher; }

  laufspeicher* speicher = nullptr;
};

using laufvektor = std::vector<std::uint32_t, laufallokator<std::uint32_t>>;

}  // namespace zirko
