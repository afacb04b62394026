#include "platform/kern/grosse_seiten.h"

#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__linux__)
namespace {
// The length mapped for `bytes`: whole 2 MB ranges.
std::size_t gemappt(std::size_t bytes) {
  return (bytes + grosse_seiten::ausrichtung - 1) / grosse_seiten::ausrichtung *
         grosse_seiten::ausrichtung;
}
}  // namespace
#endif

grosse_seiten::grosse_seiten(std::size_t bytes, [[maybe_unused]] bool sofort) noexcept {
  if (bytes == 0) return;
#if defined(__linux__)
  // Map 2 MB more than asked, then give back what lies before the first 2 MB boundary and
  // after the end: the mapping is then exactly the aligned range, which the kernel can
  // back with huge pages. It ends on a 2 MB boundary too: a last range cut short would
  // keep small pages, and a buffer filled whole at once (the screen bitmap's 7 MB end a
  // megabyte past their last boundary) would pay a fault for each of them. The bytes
  // beyond `bytes` are never touched; with small pages they cost nothing.
  if (bytes > SIZE_MAX - 2 * ausrichtung) return;
  const std::size_t laenge = gemappt(bytes);
  const std::size_t mit_rand = laenge + ausrichtung;
  void* p = mmap(nullptr, mit_rand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
  const auto roh = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t anfang = (roh + ausrichtung - 1) / ausrichtung * ausrichtung;
  if (anfang > roh) munmap(p, anfang - roh);
  const std::uintptr_t ende = anfang + laenge;
  if (roh + mit_rand > ende) munmap(reinterpret_cast<void*>(ende), roh + mit_rand - ende);
  daten_ = reinterpret_cast<std::byte*>(anfang);
  groesse_ = bytes;
  // Only a wish: small pages work as well. Given for the whole mapping, so that it stays
  // one area the kernel treats alike.
  madvise(daten_, laenge, sofort ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
  daten_ =
      static_cast<std::byte*>(::operator new (bytes, std::align_val_t{ausrichtung}, std::nothrow));
  if (daten_) groesse_ = bytes;
#endif
}

void grosse_seiten::wuenschen() noexcept {
#if defined(__linux__)
  if (!daten_) return;
  madvise(daten_, gemappt(groesse_), MADV_HUGEPAGE);
  // MADV_COLLAPSE, which older headers do not name.
  constexpr int zusammenlegen = 25;
  madvise(daten_, gemappt(groesse_), zusammenlegen);
#endif
}

grosse_seiten::grosse_seiten(grosse_seiten&& o) noexcept
    : daten_(std::exchange(o.daten_, nullptr)), groesse_(std::exchange(o.groesse_, 0)) {}

grosse_seiten& grosse_seiten::operator=(grosse_seiten&& o) noexcept {
  if (this != &o) {
    freigeben();
    daten_ = std::exchange(o.daten_, nullptr);
    groesse_ = std::exchange(o.groesse_, 0);
  }
  return *this;
}

grosse_seiten::~grosse_seiten() { freigeben(); }

void grosse_seiten::freigeben() noexcept {
  if (!daten_) return;
#if defined(__linux__)
  munmap(daten_, gemappt(groesse_));
#else
  ::operator delete (daten_, std::align_val_t{ausrichtung});
#endif
  daten_ = nullptr;
  groesse_ = 0;
}
