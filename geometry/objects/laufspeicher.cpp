#include "geometry/objects/laufspeicher.h"

#include <memory>

namespace zirko {

namespace {

std::uint32_t* vom_heap(std::size_t n) { return std::allocator<std::uint32_t>().allocate(n); }
void zum_heap(std::uint32_t* p, std::size_t n) { std::allocator<std::uint32_t>().deallocate(p, n); }

}  // namespace

laufspeicher::~laufspeicher() {
  for (std::size_t k = 0; k < klassen; ++k)
    for (std::uint32_t* p : frei_[k]) zum_heap(p, (k + 1) * klassenbreite);
}

std::uint32_t* laufspeicher::nehmen(std::size_t n) {
  const std::size_t k = n == 0 ? 0 : (n - 1) / klassenbreite;
  if (k >= klassen) return vom_heap(n);
  std::vector<std::uint32_t*>& frei = frei_[k];
  if (frei.empty()) {
    frei.reserve(2 * stapel + 1);
    for (std::size_t i = 0; i < stapel; ++i) frei.push_back(vom_heap((k + 1) * klassenbreite));
  }
  std::uint32_t* p = frei.back();
  frei.pop_back();
  return p;
}

void laufspeicher::zurueckgeben(std::uint32_t* p, std::size_t n) noexcept {
  const std::size_t k = n == 0 ? 0 : (n - 1) / klassenbreite;
  if (k >= klassen) {
    zum_heap(p, n);
    return;
  }
  std::vector<std::uint32_t*>& frei = frei_[k];
  // Room for it was reserved when the class was first filled; beyond two batches a piece
  // goes back to the heap.
  if (frei.size() >= 2 * stapel) {
    zum_heap(p, (k + 1) * klassenbreite);
    return;
  }
  frei.push_back(p);
}

std::size_t laufspeicher::freie_stuecke() const {
  std::size_t n = 0;
  for (const auto& f : frei_) n += f.size();
  return n;
}

}  // namespace zirko
