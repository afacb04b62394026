#include "geometry/objects/zeilenleser.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirko {

// A cell's row is mostly short runs (glyph strokes a few pixels wide between pieces of the
// brush): a loop that follows each run to its end mispredicts once or twice a run. So the
// row is first turned into a mask of the columns where the value changes, compared four
// pixels at a time without a branch, and only those columns are visited.
bool zeile_lesen(const std::uint32_t* q, int breite, std::array<std::uint32_t, 2>& werte,
                 int& anzahl, std::vector<std::uint32_t>& laeufe) {
  int anfang = 0;
  std::uint32_t wert = 0;
  // Closes the run of `wert` from `anfang` to `bis`.
  const auto schliessen = [&](int bis) {
    if (wert == 0) return true;
    if ((wert >> 24) != 0xFFu) return false;
    std::uint32_t w = 0;
    if (anzahl > 0 && wert == werte[0]) {
      w = 0;
    } else if (anzahl > 1 && wert == werte[1]) {
      w = 1;
    } else {
      if (anzahl == 2) return false;
      werte[static_cast<std::size_t>(anzahl)] = wert;
      w = static_cast<std::uint32_t>(anzahl++);
    }
    laeufe.push_back(static_cast<std::uint32_t>(anfang) | static_cast<std::uint32_t>(bis) << 16 |
                     w << 31);
    return true;
  };
  // The value changes at column i.
  const auto wechsel = [&](int i) {
    if (!schliessen(i)) return false;
    anfang = i;
    wert = q[i];
    return true;
  };
  int i = 0;
#if defined(__SSE2__)
  // Pixels i .. i+3 against pixels i-1 .. i+2: a bit for each that differs from its left
  // neighbour (before the row lies 0).
  const auto vier = [&](int k) {
    const __m128i jetzt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k));
    const __m128i links = k == 0 ? _mm_slli_si128(jetzt, 4)
                                 : _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k - 1));
    return _mm_cmpeq_epi32(jetzt, links);
  };
  const auto sechzehn = [&](int k) {
    const __m128i gleich = _mm_packs_epi16(_mm_packs_epi32(vier(k), vier(k + 4)),
                                           _mm_packs_epi32(vier(k + 8), vier(k + 12)));
    return static_cast<std::uint64_t>(~_mm_movemask_epi8(gleich) & 0xFFFF);
  };
  for (; i + 64 <= breite; i += 64) {
    std::uint64_t maske = sechzehn(i) | sechzehn(i + 16) << 16 | sechzehn(i + 32) << 32 |
                          sechzehn(i + 48) << 48;
    for (; maske != 0; maske &= maske - 1)
      if (!wechsel(i + __builtin_ctzll(maske))) return false;
  }
  for (; i + 16 <= breite; i += 16)
    for (std::uint64_t maske = sechzehn(i); maske != 0; maske &= maske - 1)
      if (!wechsel(i + __builtin_ctzll(maske))) return false;
  for (; i + 4 <= breite; i += 4)
    for (auto maske = static_cast<unsigned>(~_mm_movemask_ps(_mm_castsi128_ps(vier(i))) & 0xF);
         maske != 0; maske &= maske - 1)
      if (!wechsel(i + __builtin_ctz(maske))) return false;
#endif
  for (; i < breite; ++i)
    if (q[i] != (i > 0 ? q[i - 1] : 0u) && !wechsel(i)) return false;
  return schliessen(breite);
}

}  // namespace zirko
