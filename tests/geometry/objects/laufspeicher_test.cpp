// The memory of the text cells' runs: pieces of every size hold what is written to them,
// a piece given back serves the next request of its class, and the free pieces kept stay
// within two batches a class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "geometry/objects/laufspeicher.h"

namespace zirko {
namespace {

TEST(Laufspeicher, StueckeJederGroesseWerdenWiederverwendet) {
  // Class edges (16 values a class), the largest class and beyond it.
  for (const std::size_t n : {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{300},
                              std::size_t{1024}, std::size_t{1025}, std::size_t{5000}}) {
    laufspeicher s;
    const auto nehmen = [&](int anzahl) {
      std::vector<std::uint32_t*> stuecke;
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(anzahl); ++i) {
        stuecke.push_back(s.nehmen(n));
        std::fill(stuecke.back(), stuecke.back() + n, i);
      }
      for (std::uint32_t i = 0; i < stuecke.size(); ++i)
        EXPECT_TRUE(std::all_of(stuecke[i], stuecke[i] + n, [&](std::uint32_t v) { return v == i; }))
            << n;
      return stuecke;
    };
    const auto zurueck = [&](const std::vector<std::uint32_t*>& stuecke) {
      for (std::uint32_t* p : stuecke) s.zurueckgeben(p, n);
    };
    const std::vector<std::uint32_t*> erste = nehmen(20);
    zurueck(erste);
    const std::vector<std::uint32_t*> zweite = nehmen(20);
    if (n <= 1024) {
      EXPECT_EQ(std::set<std::uint32_t*>(erste.begin(), erste.end()),
                std::set<std::uint32_t*>(zweite.begin(), zweite.end()))
          << n;
    }
    zurueck(zweite);
    zurueck(nehmen(100));
    EXPECT_LE(s.freie_stuecke(), n <= 1024 ? std::size_t{32} : 0) << n;
  }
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
