// Memory for huge pages: aligned to 2 MB whatever the size asked, all of it usable, and
// owned by exactly one holder.
#include "platform/kern/grosse_seiten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

TEST(GrosseSeiten, JedeGroesseBeginntAufEinerGrenzeVonZweiMegabyte) {
  constexpr std::size_t mb2 = grosse_seiten::ausrichtung;
  for (const std::size_t n : {std::size_t{1}, std::size_t{4096}, std::size_t{4097}, mb2 - 1, mb2,
                              mb2 + 1, 5 * mb2 + 12345}) {
    grosse_seiten s(n);
    ASSERT_TRUE(s) << n;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s.daten()) % mb2, 0u) << n;
    EXPECT_GE(s.groesse(), n) << n;
    // Every byte is there: the first, the last, and a pattern across page edges.
    std::memset(s.daten(), 0x5a, n);
    EXPECT_EQ(s.daten()[0], std::byte{0x5a}) << n;
    EXPECT_EQ(s.daten()[n - 1], std::byte{0x5a}) << n;
  }
  EXPECT_FALSE(grosse_seiten(0));
  EXPECT_FALSE(grosse_seiten());
}

TEST(GrosseSeiten, GehoertNachDemVerschiebenNurDemNeuenHalter) {
  grosse_seiten a(100);
  std::byte* const daten = a.daten();
  grosse_seiten b(std::move(a));
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): the moved-from holder is empty
  EXPECT_EQ(b.daten(), daten);
  grosse_seiten c(200);
  c = std::move(b);  // c's own memory is given back here
  EXPECT_EQ(c.daten(), daten);
  EXPECT_FALSE(b);  // NOLINT(bugprone-use-after-move)
}

#if defined(__linux__)
// Resident pages of [daten, daten + n), by mincore.
std::size_t resident(const std::byte* daten, std::size_t n) {
  const std::size_t seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> v((n + seite - 1) / seite);
  if (mincore(const_cast<std::byte*>(daten), n, v.data()) != 0) return SIZE_MAX;
  std::size_t r = 0;
  for (const unsigned char c : v) r += c & 1;
  return r;
}

// Memory without the wish keeps small pages: a byte written in each 2 MB range makes a page
// resident, not the range. Once wished, what was written stays and the rest reads zero.
TEST(GrosseSeiten, OhneWunschMachtEinBeschriebenesByteNurSeineSeiteResident) {
  constexpr std::size_t mb2 = grosse_seiten::ausrichtung;
  const std::size_t n = 8 * mb2;
  grosse_seiten s(n, false);
  ASSERT_TRUE(s);
  for (std::size_t i = 0; i < n; i += mb2) s.daten()[i + 100] = std::byte{7};
  EXPECT_LE(resident(s.daten(), n), 8u * 4u);
  s.wuenschen();
  for (std::size_t i = 0; i < n; i += mb2) {
    EXPECT_EQ(s.daten()[i + 100], std::byte{7}) << i;
    EXPECT_EQ(s.daten()[i + 4096 * 3], std::byte{0}) << i;
  }
}

// Resident kilobytes of the mapping that holds `p`, and of them in huge pages (smaps).
struct belegung {
  std::size_t kb = 0;
  std::size_t gross_kb = 0;
};
belegung belegung_von(const void* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  std::ifstream smaps("/proc/self/smaps");
  belegung b;
  bool drin = false;
  for (std::string zeile; std::getline(smaps, zeile);) {
    unsigned long von = 0, bis = 0;
    if (std::sscanf(zeile.c_str(), "%lx-%lx ", &von, &bis) == 2 && zeile.find(' ') > 8) {
      drin = von <= a && a < bis;
      continue;
    }
    if (!drin) continue;
    std::size_t kb = 0;
    if (std::sscanf(zeile.c_str(), "Rss: %zu kB", &kb) == 1) b.kb = kb;
    if (std::sscanf(zeile.c_str(), "AnonHugePages: %zu kB", &kb) == 1) b.gross_kb = kb;
  }
  return b;
}

// A block wished at once and filled whole, of a size that ends between two 2 MB
// boundaries (as the screen bitmap's): every range of it lies in a huge page, the last too,
// instead of a megabyte of small pages that cost a fault each.
TEST(GrosseSeiten, SofortGewuenschtLiegtBisZumLetztenBereichInGrossenSeiten) {
  constexpr std::size_t mb2 = grosse_seiten::ausrichtung;
  const std::size_t n = 3 * mb2 + mb2 / 2 + 5 * 4096 + 12;
  grosse_seiten s(n);
  ASSERT_TRUE(s);
  std::memset(s.daten(), 0x5a, n);
  const belegung b = belegung_von(s.daten());
  if (b.gross_kb == 0) GTEST_SKIP() << "this machine gives no huge pages";
  EXPECT_EQ(b.gross_kb, 4 * mb2 / 1024);
  EXPECT_EQ(b.kb, b.gross_kb);
}
#endif

}  // namespace
