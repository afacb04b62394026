#include "tests/support/anforderungen_zaehlen.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> anforderungen{0};
}

long anforderungen_bisher() { return anforderungen.load(); }

void* operator new(std::size_t n) {
  anforderungen.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
