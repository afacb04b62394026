#include "tests/support/anforderungen_zaehlen.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> anforderungen{0};

void* anfordern(std::size_t n) noexcept {
  anforderungen.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
}  // namespace

long anforderungen_bisher() { return anforderungen.load(); }

// Every form that the deletes below free is replaced here: a form left to the library (or
// to a sanitizer's allocator) would be freed with `free` by these deletes.
void* operator new(std::size_t n) {
  if (void* p = anfordern(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = anfordern(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return anfordern(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return anfordern(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
