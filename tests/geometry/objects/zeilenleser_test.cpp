// Reading a label's row back against a plain loop over its pixels: runs that start and end
// at the row's edges, on and beside the boundaries of the groups the reader compares at once
// (4, 16, 64 pixels), single pixels, both values side by side, rows of every length up to
// beyond two groups of 64; and the rows it must refuse.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/objects/zeilenleser.h"

namespace zirko {
namespace {

constexpr std::uint32_t schrift = 0xFF000080u, pinsel = 0xFFE0FFFFu;

// The runs as a loop over the pixels finds them, or false where the reader must refuse.
bool von_hand(const std::vector<std::uint32_t>& zeile, std::array<std::uint32_t, 2>& werte,
              int& anzahl, std::vector<std::uint32_t>& laeufe) {
  const int breite = static_cast<int>(zeile.size());
  for (int c = 0; c < breite;) {
    const std::uint32_t v = zeile[static_cast<std::size_t>(c)];
    if (v == 0) {
      ++c;
      continue;
    }
    if ((v >> 24) != 0xFF) return false;
    int w = 0;
    while (w < anzahl && werte[static_cast<std::size_t>(w)] != v) ++w;
    if (w == anzahl) {
      if (anzahl == 2) return false;
      werte[static_cast<std::size_t>(anzahl++)] = v;
    }
    const int von = c;
    while (c < breite && zeile[static_cast<std::size_t>(c)] == v) ++c;
    laeufe.push_back(static_cast<std::uint32_t>(von) | static_cast<std::uint32_t>(c) << 16 |
                     static_cast<std::uint32_t>(w) << 31);
  }
  return true;
}

void pruefen(const std::vector<std::uint32_t>& zeile, const char* fall) {
  std::array<std::uint32_t, 2> werte{}, erwartet_werte{};
  int anzahl = 0, erwartet_anzahl = 0;
  std::vector<std::uint32_t> laeufe = {7}, erwartet = {7};  // runs go after what is there
  const bool gelesen = zeile_lesen(zeile.data(), static_cast<int>(zeile.size()), werte, anzahl, laeufe);
  const bool erwartet_gelesen = von_hand(zeile, erwartet_werte, erwartet_anzahl, erwartet);
  ASSERT_EQ(gelesen, erwartet_gelesen) << fall << ", width " << zeile.size();
  if (!gelesen) return;
  EXPECT_EQ(laeufe, erwartet) << fall << ", width " << zeile.size();
  EXPECT_EQ(anzahl, erwartet_anzahl) << fall;
  EXPECT_EQ(werte, erwartet_werte) << fall;
}

TEST(Zeilenleser, LaeufeWieEineSchleifeUeberDiePixel) {
  // Pieces of (value, length) laid from the left; the row is cut at every width.
  const std::vector<std::vector<std::pair<std::uint32_t, int>>> muster = {
      {{schrift, 200}},
      {{0, 200}},
      {{pinsel, 1}, {0, 2}, {schrift, 1}, {pinsel, 3}, {schrift, 4}, {pinsel, 5}, {0, 1},
       {schrift, 12}, {pinsel, 16}, {schrift, 1}, {pinsel, 63}, {schrift, 64}, {pinsel, 65}},
      {{0, 3}, {schrift, 1}, {pinsel, 12}, {0, 15}, {schrift, 1}, {0, 31}, {pinsel, 2},
       {schrift, 62}, {0, 200}},
      {{0, 63}, {schrift, 1}, {pinsel, 1}, {0, 62}, {pinsel, 2}, {schrift, 100}},
  };
  for (std::size_t m = 0; m < muster.size(); ++m) {
    std::vector<std::uint32_t> voll;
    for (const auto& [wert, laenge] : muster[m]) voll.insert(voll.end(), static_cast<std::size_t>(laenge), wert);
    for (std::size_t breite = 0; breite <= std::min<std::size_t>(voll.size(), 200); ++breite)
      pruefen(std::vector<std::uint32_t>(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(breite)),
               ("pattern " + std::to_string(m)).c_str());
  }
  // Random rows of clear pixels and both values in short runs.
  std::mt19937 zufall(65);
  for (int k = 0; k < 300; ++k) {
    std::vector<std::uint32_t> zeile(static_cast<std::size_t>(zufall() % 150));
    for (std::size_t c = 0; c < zeile.size();) {
      const std::uint32_t wert = std::array{0u, schrift, pinsel}[zufall() % 3];
      for (std::size_t n = 1 + zufall() % 9; n > 0 && c < zeile.size(); --n) zeile[c++] = wert;
    }
    pruefen(zeile, "random");
  }
}

TEST(Zeilenleser, WeistHalbeUndDritteWerteAb) {
  for (const std::size_t stelle : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{63},
                                   std::size_t{64}, std::size_t{99}}) {
    std::vector<std::uint32_t> zeile(100, 0);
    zeile[10] = schrift;
    zeile[20] = pinsel;
    for (const std::uint32_t falsch : {0x80400040u, 0xFF00FF00u, 0x00000001u}) {
      zeile[stelle] = falsch;
      std::array<std::uint32_t, 2> werte{};
      int anzahl = 0;
      std::vector<std::uint32_t> laeufe;
      EXPECT_FALSE(zeile_lesen(zeile.data(), 100, werte, anzahl, laeufe))
          << std::hex << falsch << " at " << std::dec << stelle;
    }
  }
}

}  // namespace
}  // namespace zirko
