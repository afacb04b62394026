#include "geometry/objects/laufspeicher.h"

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(ZIRKO_ADRESSPRUEFUNG)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace zirko {

namespace {

std::uint32_t* vom_heap(std::size_t n) { return std::allocator<std::uint32_t>().allocate(n); }
void zum_heap(std::uint32_t* p, std::size_t n) { std::allocator<std::uint32_t>().deallocate(p, n); }

// The blocks' pieces are the store's own, so the address checker would not see a cell
// that reads or writes a piece it gave back: a free piece (all but the link at its start)
// and the uncut rest of a block are marked unusable for it, as freed heap memory is.
void sperren([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(ZIRKO_ADRESSPRUEFUNG)
  ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}
void entsperren([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(ZIRKO_ADRESSPRUEFUNG)
  ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

// The blocks are mapped apart from the heap, where the leak checker does not look; the
// pieces hold pointers to heap memory (the store's entries their keys), so it is told to.
void durchsuchen_lassen([[maybe_unused]] const grosse_seiten& block, [[maybe_unused]] bool an) {
#if defined(ZIRKO_ADRESSPRUEFUNG)
  if (an)
    __lsan_register_root_region(block.daten(), block.groesse());
  else
    __lsan_unregister_root_region(block.daten(), block.groesse());
#endif
}

}  // namespace

laufspeicher::laufspeicher(std::size_t grenze) : grenze_bloecke_(grenze / blockgroesse) {}

void laufspeicher::freiliste::hinein(std::uint32_t* p) noexcept {
  auto* stueck = reinterpret_cast<std::byte*>(p);
  std::memcpy(stueck, &kopf, sizeof kopf);
  kopf = stueck;
  ++anzahl;
}

std::uint32_t* laufspeicher::freiliste::heraus() noexcept {
  std::byte* stueck = kopf;
  if (!stueck) return nullptr;
  std::memcpy(&kopf, stueck, sizeof kopf);
  --anzahl;
  return reinterpret_cast<std::uint32_t*>(stueck);
}

// The blocks go with `bloecke_`; the heap's free pieces go back to it.
laufspeicher::~laufspeicher() {
  for (std::size_t k = 0; k < klassen; ++k)
    while (std::uint32_t* p = heap_frei_[k].heraus()) zum_heap(p, (k + 1) * klassenbreite);
  // The address range goes back to the system: whatever is mapped there next is usable.
  for (grosse_seiten& block : bloecke_) {
    durchsuchen_lassen(block, false);
    entsperren(block.daten(), block.groesse());
  }
}

std::uint32_t* laufspeicher::schneiden(std::size_t bytes) {
  if (static_cast<std::size_t>(block_ende_ - schnitt_) < bytes) {
    // What is left of the block (less than 4 KB of 2 MB) stays unused.
    if (bloecke_.size() >= grenze_bloecke_) return nullptr;
    grosse_seiten block(blockgroesse);
    if (!block) {
      grenze_bloecke_ = bloecke_.size();  // no more such memory: the heap from now on
      return nullptr;
    }
    anfaenge_.reserve(bloecke_.size() + 1);
    bloecke_.reserve(bloecke_.size() + 1);
    const auto anfang = reinterpret_cast<std::uintptr_t>(block.daten());
    anfaenge_.insert(std::upper_bound(anfaenge_.begin(), anfaenge_.end(), anfang), anfang);
    schnitt_ = block.daten();
    block_ende_ = schnitt_ + block.groesse();
    sperren(block.daten(), block.groesse());
    durchsuchen_lassen(block, true);
    bloecke_.push_back(std::move(block));
  }
  std::byte* p = schnitt_;
  schnitt_ += bytes;
  entsperren(p, bytes);
  return reinterpret_cast<std::uint32_t*>(p);
}

bool laufspeicher::im_block(const std::uint32_t* p) const noexcept {
  const std::uintptr_t anfang = reinterpret_cast<std::uintptr_t>(p) & ~(blockgroesse - 1);
  return std::binary_search(anfaenge_.begin(), anfaenge_.end(), anfang);
}

std::uint32_t* laufspeicher::nehmen(std::size_t n) {
  const std::size_t k = n == 0 ? 0 : (n - 1) / klassenbreite;
  if (k >= klassen) return vom_heap(n);
  const std::size_t groesse = (k + 1) * klassenbreite;
  if (std::uint32_t* p = frei_[k].heraus()) {
    entsperren(p, groesse * sizeof(std::uint32_t));
    return p;
  }
  if (std::uint32_t* p = heap_frei_[k].heraus()) return p;
  if (std::uint32_t* p = schneiden(groesse * sizeof(std::uint32_t))) return p;
  for (std::size_t i = 1; i < stapel; ++i) heap_frei_[k].hinein(vom_heap(groesse));
  return vom_heap(groesse);
}

void laufspeicher::zurueckgeben(std::uint32_t* p, std::size_t n) noexcept {
  const std::size_t k = n == 0 ? 0 : (n - 1) / klassenbreite;
  if (k >= klassen) {
    zum_heap(p, n);
  } else if (im_block(p)) {
    frei_[k].hinein(p);
    sperren(reinterpret_cast<std::byte*>(p) + sizeof(std::byte*),
            (k + 1) * klassenbreite * sizeof(std::uint32_t) - sizeof(std::byte*));
  } else if (heap_frei_[k].anzahl < 2 * stapel) {
    heap_frei_[k].hinein(p);
  } else {
    zum_heap(p, (k + 1) * klassenbreite);
  }
}

std::size_t laufspeicher::freie_stuecke() const {
  std::size_t n = 0;
  for (std::size_t k = 0; k < klassen; ++k) n += frei_[k].anzahl + heap_frei_[k].anzahl;
  return n;
}

}  // namespace zirko
