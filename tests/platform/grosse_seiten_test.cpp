// Memory for huge pages: aligned to 2 MB whatever the size asked, all of it usable, and
// owned by exactly one holder.
#include "platform/kern/grosse_seiten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
#endif

}  // namespace
