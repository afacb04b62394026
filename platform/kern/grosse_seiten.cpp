#include "platform/kern/grosse_seiten.h"

#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

grosse_seiten::grosse_seiten(std::size_t bytes, [[maybe_unused]] bool sofort) noexcept {
  if (bytes == 0) return;
#if defined(__linux__)
  // Map 2 MB more than asked, then give back what lies before the first 2 MB boundary and
  // after the end: the mapping is then exactly the aligned range, which the kernel can
  // back with huge pages.
  const std::size_t seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (bytes > SIZE_MAX - ausrichtung - seite) return;
  const std::size_t laenge = (bytes + seite - 1) / seite * seite;
  const std::size_t mit_rand = laenge + ausrichtung;
  void* p = mmap(nullptr, mit_rand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
  const auto roh = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t anfang = (roh + ausrichtung - 1) / ausrichtung * ausrichtung;
  if (anfang > roh) munmap(p, anfang - roh);
  const std::uintptr_t ende = anfang + laenge;
  if (roh + mit_rand > ende) munmap(reinterpret_cast<void*>(ende), roh + mit_rand - ende);
  daten_ = reinterpret_cast<std::byte*>(anfang);
  groesse_ = bytes;                          // unmapping rounds up to whole pages
  // Only a wish: small pages work as well.
  madvise(daten_, groesse_, sofort ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
  daten_ =
      static_cast<std::byte*>(::operator new (bytes, std::align_val_t{ausrichtung}, std::nothrow));
  if (daten_) groesse_ = bytes;
#endif
}

void grosse_seiten::wuenschen() noexcept {
#if defined(__linux__)
  if (!daten_) return;
  madvise(daten_, groesse_, MADV_HUGEPAGE);
  // MADV_COLLAPSE, which older headers do not name.
  constexpr int zusammenlegen = 25;
  madvise(daten_, groesse_, zusammenlegen);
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
  munmap(daten_, groesse_);
#else
  ::operator delete (daten_, std::align_val_t{ausrichtung});
#endif
  daten_ = nullptr;
  groesse_ = 0;
}
