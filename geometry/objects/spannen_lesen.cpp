#include "geometry/objects/spannen_lesen.h"

#include "geometry/objects/pixelkerne.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirko {

// A label's row is mostly clear, with a few short spans (glyph strokes): a loop that
// follows each span to its end mispredicts once or twice a span. So the row is first turned
// into masks of the columns where the coverage changes, sixteen pixels to a comparison
// without a branch, and only those columns are visited; clear stretches cost a comparison.
bool spannen_lesen(const std::uint8_t* q, int breite, std::vector<std::pair<int, int>>& spannen) {
  int anfang = 0;
  bool gedeckt = false;
  // The coverage changes at column i.
  const auto wechsel = [&](int i) {
    // Between clear and covered only: any other value is caught where it begins.
    if (q[i] != (gedeckt ? 0u : 0xFFu)) return false;
    if (gedeckt) spannen.emplace_back(anfang, i);
    anfang = i;
    gedeckt = !gedeckt;
    return true;
  };
  int i = 0;
#if defined(__SSE2__)
  // Pixels i .. i+15 against pixels i-1 .. i+14 (before the row lies 0). A pixel other than
  // 0 and 255 differs from a neighbour and is caught at its column.
  const auto sechzehn = [&](int k) {
    const __m128i jetzt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k));
    const __m128i links = k == 0 ? _mm_slli_si128(jetzt, 1)
                                 : _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k - 1));
    return static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(jetzt, links)) & 0xFFFF);
  };
  // The plain loop below is the twin, run alone when the kernels are held to plain C++.
  if (kerne_mit_sse2())
    for (; i + 16 <= breite; i += 16)
      for (unsigned maske = sechzehn(i); maske != 0; maske &= maske - 1)
        if (!wechsel(i + __builtin_ctz(maske))) return false;
#endif
  for (; i < breite; ++i)
    if (q[i] != (i > 0 ? q[i - 1] : 0u) && !wechsel(i)) return false;
  if (gedeckt) spannen.emplace_back(anfang, breite);
  return true;
}

}  // namespace zirko
