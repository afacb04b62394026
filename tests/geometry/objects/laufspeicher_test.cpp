// The memory of the text cells' runs: pieces of every size hold what is written to them
// and never overlap, a piece given back serves the next request of its class, and beyond
// the blocks' bound pieces come from the heap a batch at a time and, beyond two batches,
// go back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "geometry/objects/laufspeicher.h"

#if defined(ZIRKO_ADRESSPRUEFUNG)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace zirko {
namespace {

constexpr std::size_t block = std::size_t{2} << 20;

TEST(Laufspeicher, StueckeJederKlasseWerdenWiederverwendet) {
  // Both edges of every class of 16 values; beyond the largest class pieces are the heap's
  // and are not kept.
  std::vector<std::size_t> groessen;
  for (std::size_t k = 0; k < 64; ++k) groessen.insert(groessen.end(), {16 * k + 1, 16 * k + 16});
  groessen.insert(groessen.end(), {1025, 5000});
  // All classes cut from the same blocks: the pieces taken here stay live to the end.
  laufspeicher alle;
  std::vector<std::pair<std::uint32_t*, std::size_t>> bleiben;
  for (const std::size_t n : groessen) {
    laufspeicher s;
    const auto nehmen = [&] {
      std::vector<std::uint32_t*> stuecke;
      for (std::uint32_t i = 0; i < 20; ++i) {
        stuecke.push_back(s.nehmen(n));
        std::fill(stuecke.back(), stuecke.back() + n, i);
      }
      for (std::uint32_t i = 0; i < stuecke.size(); ++i)
        EXPECT_TRUE(std::all_of(stuecke[i], stuecke[i] + n, [&](std::uint32_t v) {
          return v == i;
        })) << n;
      return stuecke;
    };
    const std::vector<std::uint32_t*> erste = nehmen();
    for (std::uint32_t* p : erste) s.zurueckgeben(p, n);
    EXPECT_EQ(s.freie_stuecke(), n <= 1024 ? 20u : 0u) << n;
    const std::vector<std::uint32_t*> zweite = nehmen();
    if (n <= 1024) {
      EXPECT_EQ(std::set<std::uint32_t*>(erste.begin(), erste.end()),
                std::set<std::uint32_t*>(zweite.begin(), zweite.end()))
          << n;
    }
    EXPECT_EQ(s.freie_stuecke(), 0u) << n;
    for (std::uint32_t* p : zweite) s.zurueckgeben(p, n);
    for (int i = 0; i < 10; ++i) bleiben.emplace_back(alle.nehmen(n), n);
  }
  // Ten pieces of both edges of each class: about 2.7 MB, cut one after the other.
  EXPECT_EQ(alle.bloecke(), 2u);
  for (const auto& [p, n] : bleiben) alle.zurueckgeben(p, n);
}

TEST(Laufspeicher, JenseitsDerGrenzeKommenStueckeVomHeapUndGehenDorthinZurueck) {
  // The largest class: 512 pieces fill a block of 2 MB.
  constexpr std::size_t n = 1024;
  for (const std::size_t bloecke : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
    laufspeicher s(bloecke * block + block / 2);  // half a block does not count
    const std::size_t im_block = 512 * bloecke;
    std::vector<std::uint32_t*> stuecke;
    for (std::size_t i = 0; i < im_block + 100; ++i) stuecke.push_back(s.nehmen(n));
    EXPECT_EQ(s.bloecke(), bloecke);
    std::set<std::uintptr_t> anfaenge;
    for (std::size_t i = 0; i < im_block; ++i)
      anfaenge.insert(reinterpret_cast<std::uintptr_t>(stuecke[i]) & ~(block - 1));
    EXPECT_EQ(anfaenge.size(), bloecke);
    for (std::size_t i = im_block; i < stuecke.size(); ++i)
      EXPECT_EQ(anfaenge.count(reinterpret_cast<std::uintptr_t>(stuecke[i]) & ~(block - 1)), 0u);
    // The blocks' pieces are all kept; of the heap's, two batches of 16, and the rest go
    // back to the heap (the sanitizer's leak check sees any that do not).
    for (std::uint32_t* p : stuecke) s.zurueckgeben(p, n);
    EXPECT_EQ(s.freie_stuecke(), im_block + 32);
    // Taken again: the blocks' pieces first, then the heap's.
    std::vector<std::uint32_t*> wieder;
    for (std::size_t i = 0; i < im_block + 100; ++i) wieder.push_back(s.nehmen(n));
    EXPECT_EQ(s.freie_stuecke(), 12u);  // 68 new ones: four batches of 16 and 4 of a fifth
    EXPECT_EQ(s.bloecke(), bloecke);
    EXPECT_EQ(
        std::set<std::uint32_t*>(wieder.begin(), wieder.begin() + static_cast<long>(im_block)),
        std::set<std::uint32_t*>(stuecke.begin(), stuecke.begin() + static_cast<long>(im_block)));
    for (std::uint32_t* p : wieder) s.zurueckgeben(p, n);
  }
}

TEST(Laufspeicher, LebendeStueckeUeberlappenSichNie) {
  // Random sizes, some beyond the largest class, taken and given back in random order,
  // with a bound of two blocks so that the heap serves some as well. Each piece holds its
  // own number and no two live pieces share a byte.
  laufspeicher s(2 * block);
  std::mt19937 zufall(7);
  std::map<std::uint32_t*, std::pair<std::size_t, std::uint32_t>> lebend;
  std::uint32_t nummer = 0;
  const auto geben =
      [&](std::map<std::uint32_t*, std::pair<std::size_t, std::uint32_t>>::iterator it) {
        const auto [n, wert] = it->second;
        ASSERT_TRUE(
            std::all_of(it->first, it->first + n, [&](std::uint32_t v) { return v == wert; }));
        s.zurueckgeben(it->first, n);
        lebend.erase(it);
      };
  for (int schritt = 0; schritt < 20000; ++schritt) {
    if (!lebend.empty() && zufall() % 5 < 2) {
      auto it = lebend.begin();
      std::advance(it, static_cast<long>(zufall() % std::min<std::size_t>(lebend.size(), 64)));
      geben(it);
      continue;
    }
    const std::size_t n = 1 + zufall() % 1100;
    std::uint32_t* p = s.nehmen(n);
    std::fill(p, p + n, ++nummer);
    lebend.emplace(p, std::make_pair(n, nummer));
  }
  EXPECT_EQ(s.bloecke(), 2u);
  std::uintptr_t ende = 0;
  for (const auto& [p, stueck] : lebend) {
    EXPECT_LE(ende, reinterpret_cast<std::uintptr_t>(p));
    ende = reinterpret_cast<std::uintptr_t>(p + stueck.first);
  }
  while (!lebend.empty()) geben(lebend.begin());
}

// With the address checker, a piece given back to a block (all but the link at its start)
// and a block's uncut rest are out of bounds until they are taken again, as freed heap
// memory would be.
TEST(Laufspeicher, FreieStueckeSindFuerDieAdresspruefungGesperrt) {
#if !defined(ZIRKO_ADRESSPRUEFUNG)
  GTEST_SKIP() << "only with the address checker";
#else
  laufspeicher s;
  std::uint32_t* p = s.nehmen(40);  // a piece of 48 values
  EXPECT_EQ(__asan_region_is_poisoned(p, 48 * sizeof *p), nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(p + 48));
  s.zurueckgeben(p, 40);
  EXPECT_FALSE(__asan_address_is_poisoned(p));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 2));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 47));
  std::uint32_t* q = s.nehmen(33);
  ASSERT_EQ(q, p);
  EXPECT_EQ(__asan_region_is_poisoned(q, 48 * sizeof *q), nullptr);
  s.zurueckgeben(q, 33);
#endif
}

// Pieces hold pointers to heap memory (the cells' store keeps its entries there, and each
// entry its key): the leak checker must find what only a block points to.
TEST(Laufspeicher, WasNurEinBlockHaeltIstKeinLeck) {
#if !defined(ZIRKO_ADRESSPRUEFUNG)
  GTEST_SKIP() << "only with the address checker";
#else
  laufspeicher s;
  std::uint32_t* p = s.nehmen(16);
  ASSERT_EQ(s.bloecke(), 1u);
  auto* heap = new std::uint64_t[8]{};
  std::memcpy(p, &heap, sizeof heap);
  heap = nullptr;
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  std::memcpy(&heap, p, sizeof heap);
  delete[] heap;
  s.zurueckgeben(p, 16);
#endif
}

TEST(Laufspeicher, VektorenMitUndOhneSpeicher) {
  laufspeicher s;
  laufvektor mit{laufallokator<std::uint32_t>(&s)}, ohne;
  for (std::uint32_t i = 0; i < 3000; ++i) {
    mit.push_back(i);
    ohne.push_back(i);
  }
  EXPECT_TRUE(mit == ohne);
  laufvektor kopie = mit;
  ohne = std::move(mit);
  EXPECT_TRUE(kopie == ohne);
}

}  // namespace
}  // namespace zirko
