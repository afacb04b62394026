// Reading a label's coverage row back against a plain loop over its pixels, in each form
// the kernels' switch allows (the plain twin and the sixteen-pixel comparison): spans at the
// row's edges, on and beside the boundaries of the sixteen pixels compared at once, single
// pixels, rows of every length up to beyond two such groups; and the rows it must refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/objects/pixelkerne.h"
#include "geometry/objects/spannen_lesen.h"

namespace zirko {
namespace {

using spannen = std::vector<std::pair<int, int>>;

// The spans as a loop over the pixels finds them, or false where the reader must refuse.
bool von_hand(const std::vector<std::uint8_t>& zeile, spannen& aus) {
  const int breite = static_cast<int>(zeile.size());
  for (int c = 0; c < breite;) {
    const std::uint8_t v = zeile[static_cast<std::size_t>(c)];
    if (v == 0) {
      ++c;
      continue;
    }
    if (v != 255) return false;
    const int von = c;
    while (c < breite && zeile[static_cast<std::size_t>(c)] == 255) ++c;
    aus.emplace_back(von, c);
  }
  return true;
}

// `f` once in every form of the reader this processor has, the plain twin first.
template <class F>
void in_jeder_form(F&& f) {
  struct zurueck {
    ~zurueck() { kernbreite_begrenzen(kernbreite::avx2); }
  } z;
  for (const kernbreite k : {kernbreite::schlicht, kernbreite::sse2}) {
    if (k > kernbreite_des_prozessors()) continue;
    kernbreite_begrenzen(k);
    ASSERT_EQ(kernbreite_jetzt(), k);
    SCOPED_TRACE(k == kernbreite::schlicht ? "plain" : "SSE2");
    f();
  }
}

void pruefen(const std::vector<std::uint8_t>& zeile, const std::string& fall) {
  spannen gelesen = {{-1, -1}}, erwartet = {{-1, -1}};  // spans go after what is there
  const bool ok = spannen_lesen(zeile.data(), static_cast<int>(zeile.size()), gelesen);
  ASSERT_EQ(ok, von_hand(zeile, erwartet)) << fall << ", width " << zeile.size();
  if (ok) {
    EXPECT_EQ(gelesen, erwartet) << fall << ", width " << zeile.size();
  }
}

TEST(SpannenLesen, SpannenWieEineSchleifeUeberDiePixel) {
  in_jeder_form([] {
    // Pieces of (covered, length) laid from the left; the row is cut at every width.
    const std::vector<std::vector<std::pair<bool, int>>> muster = {
        {{true, 70}},
        {{false, 70}},
        {{true, 1},
         {false, 1},
         {true, 2},
         {false, 3},
         {true, 4},
         {false, 5},
         {true, 1},
         {false, 15},
         {true, 16},
         {false, 1},
         {true, 17}},
        {{false, 15}, {true, 1}, {false, 16}, {true, 15}, {false, 1}, {true, 32}},
    };
    for (std::size_t m = 0; m < muster.size(); ++m) {
      std::vector<std::uint8_t> voll;
      for (const auto& [gedeckt, laenge] : muster[m])
        voll.insert(voll.end(), static_cast<std::size_t>(laenge), gedeckt ? 255 : 0);
      for (std::size_t breite = 0; breite <= voll.size(); ++breite)
        pruefen({voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(breite)},
                "pattern " + std::to_string(m));
    }
    std::mt19937 zufall(65);
    for (int k = 0; k < 300; ++k) {
      std::vector<std::uint8_t> zeile(zufall() % 100);
      for (std::size_t c = 0; c < zeile.size();) {
        const std::uint8_t wert = zufall() % 2 ? 255 : 0;
        for (std::size_t n = 1 + zufall() % 9; n > 0 && c < zeile.size(); --n) zeile[c++] = wert;
      }
      pruefen(zeile, "random");
    }
  });
}

// A pixel neither clear nor covered (the painter blended it) is refused wherever it lies:
// alone, beside covered pixels, at the edges and at the groups' boundaries.
TEST(SpannenLesen, WeistHalbGedeckteAb) {
  in_jeder_form([] {
    for (const std::size_t stelle : {0, 1, 15, 16, 17, 31, 40, 41, 42, 49}) {
      for (const std::uint8_t halb : {1, 128, 254}) {
        std::vector<std::uint8_t> zeile(50, 0);
        for (std::size_t c = 38; c < 42; ++c) zeile[c] = 255;
        zeile[stelle] = halb;
        spannen aus;
        EXPECT_FALSE(spannen_lesen(zeile.data(), 50, aus)) << int{halb} << " at " << stelle;
      }
    }
  });
}

}  // namespace
}  // namespace zirko
