#pragma once
// The pixel kernels of the drawing: the few loops a picture spends its time in — long and
// short runs, boxes, the rows of a capsule, a glyph's rows, the erase and the 4:1
// reduction. Each has wide forms (SSE2, AVX2) beside a plain twin that computes the same
// numbers with plain C++; all give the same pixels. One switch bounds how wide they may
// go: the processor's best by default, lower in tests, which run every form on the same
// shapes and compare every pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Functions with AVX2 are built beside the plain ones and chosen when the processor has it.
#define ZIRKO_AVX2_WAHL 1
#include <immintrin.h>
#endif

namespace zirko {

enum class kernbreite : std::uint8_t { schlicht, sse2, avx2 };

// The widest form this processor runs (asked once).
kernbreite kernbreite_des_prozessors();
// The switch: from now on the kernels go at most as wide as `hoechstens` (and never wider
// than the processor). The program leaves it alone; tests set it to run the plain twins.
void kernbreite_begrenzen(kernbreite hoechstens);

namespace detail {
inline kernbreite kerne_bis = kernbreite_des_prozessors();
}  // namespace detail

inline kernbreite kernbreite_jetzt() { return detail::kerne_bis; }
inline bool kerne_mit_sse2() { return detail::kerne_bis >= kernbreite::sse2; }
inline bool kerne_mit_avx2() { return detail::kerne_bis == kernbreite::avx2; }

// --- Runs ---------------------------------------------------------------------------------

// Pixels anfang .. ende-1 set to `wert` with the widest stores allowed (runs of a brush's
// box or a filled area: the stores, not the memory, bound them).
void langen_lauf_fuellen(std::uint32_t* anfang, std::uint32_t* ende, std::uint32_t wert);

// Pixels anfang .. ende-1 set to `wert`, for runs mostly a few pixels long (glyph strokes,
// the brush between them, a thin line's row): each is filled with four-pixel stores, the
// last one ending at the run's end (overlapping the one before), so that no run of four
// pixels or more takes a loop per pixel.
inline void kurzen_lauf_fuellen(std::uint32_t* anfang, std::uint32_t* const ende,
                                std::uint32_t wert) {
#if defined(__SSE2__)
  if (ende - anfang >= 4 && kerne_mit_sse2()) {
    const __m128i vier = _mm_set1_epi32(static_cast<int>(wert));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ende - 4), vier);
    for (; ende - anfang > 4; anfang += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(anfang), vier);
    return;
  }
#endif
  for (; anfang < ende; ++anfang) *anfang = wert;
}

#if defined(ZIRKO_AVX2_WAHL)
// The same with eight-pixel stores, only where AVX2 is allowed: a run of four to eight
// pixels takes two stores and no loop, a longer one eight pixels a store, the last ending
// at the run's end (glyph strokes of large labels are a dozen pixels and more).
__attribute__((target("avx2"))) inline void avx2_kurzen_lauf_fuellen(std::uint32_t* anfang,
                                                                     std::uint32_t* const ende,
                                                                     std::uint32_t wert) {
  const std::ptrdiff_t n = ende - anfang;
  if (n >= 8) {
    const __m256i acht = _mm256_set1_epi32(static_cast<int>(wert));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ende - 8), acht);
    for (; ende - anfang > 8; anfang += 8)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(anfang), acht);
    return;
  }
  if (n >= 4) {
    const __m128i vier = _mm_set1_epi32(static_cast<int>(wert));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(anfang), vier);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ende - 4), vier);
    return;
  }
  for (; anfang < ende; ++anfang) *anfang = wert;
}
#endif

// Pixels anfang .. ende-1 set to `wert`: short runs as above, long ones with the widest
// stores allowed. Inline: most runs are a few pixels, and a call would cost as much as
// their stores.
inline void lauf_fuellen(std::uint32_t* anfang, std::uint32_t* ende, std::uint32_t wert) {
  if (ende - anfang >= 64)
    langen_lauf_fuellen(anfang, ende, wert);
  else
    kurzen_lauf_fuellen(anfang, ende, wert);
}

// Columns von .. bis-1 of `zeilen` rows from `zeile` on, a row every `zeilenlaenge` pixels.
void kasten_zeilen_fuellen(std::uint32_t* zeile, std::ptrdiff_t zeilenlaenge, int zeilen, int von,
                           int bis, std::uint32_t wert);

// A glyph's rows `k` .. `k_ende`-1: row k's runs `laeufe` [k[0], k[1]) (row, first column,
// column after) from `p` on, the next row `zeilenlaenge` pixels further.
using glyphlauf = std::array<std::int32_t, 3>;
void glyphzeilen_fuellen(std::uint32_t* p, std::ptrdiff_t zeilenlaenge, const std::uint32_t* k,
                         const std::uint32_t* k_ende, const glyphlauf* laeufe, std::uint32_t wert);

// --- A capsule's rows -----------------------------------------------------------------------

// std::ceil and std::floor of a number whose magnitude lies far below 2^31.
inline int aufrunden(double v) {
  const int i = static_cast<int>(v);  // towards zero
  return i + (static_cast<double>(i) < v);
}
inline int abrunden(double v) {
  const int i = static_cast<int>(v);
  return i - (static_cast<double>(i) > v);
}

// A capsule's body rows whose run follows a linear bound: the run of row y starts at
// lo - 0.5 and ends at lo + W - 0.5, lo = P + Q (y + 0.5), each rounded inwards and bounded
// to just outside the bitmap (-1 .. breite).
struct linearer_lauf {
  double P = 0, Q = 0, W = 0, breite = 0;
  // Whether a bound of the run lies within a millionth of a pixel of a rounding step: the
  // row is computed on its own there.
  static bool nah(double f) { return std::abs(f - std::floor(f + 0.5)) < 1e-6; }
  // Row y's first and last column; false where the row is to be computed on its own.
  bool spalten(int y, int& links, int& rechts) const {
    const double lo = P + Q * (y + 0.5);
    const double fl = lo - 0.5, fh = lo + W - 0.5;
    if (nah(fl) || nah(fh)) return false;
    links = aufrunden(std::clamp(fl, -1.0, breite));
    rechts = abrunden(std::clamp(fh, -1.0, breite));
    return true;
  }
};

// `linearer_lauf::spalten` of rows y .. y + 4 n - 1 (n at most 8) into `links` and
// `rechts`; bit i of the result is set where row y + i is to be computed on its own.
unsigned lineare_laeufe(const linearer_lauf& l, int y, int n, int* links, int* rechts);

// The bound across a capsule's body for two rows at once, where nothing else bounds them:
// x where n = (-x1 dy - (py - y1) dx) / laenge + radius + x dy / laenge lies in
// [0, 2 radius], the same numbers as one row at a time (a division a row, and a pair costs
// what one does).
struct querschranke {
  double c = 0;  // -x1 dy
  double dx = 0, laenge = 0, radius = 0, y1 = 0;
  double steigung = 0;  // dy / laenge, not 0
};
// Rows with centres py and py + 1: erste = {from, to} of the first, zweite of the second.
void querschranken_paar(const querschranke& q, double py, double* erste, double* zweite);

// --- The erase and the reduction --------------------------------------------------------

// `anzahl` pixels from `ziel` on set to `pixel`. The bulk goes with streaming stores: the
// bitmap is far larger than any cache, and plain stores would first read every line they
// write.
void pixel_fuellen(std::uint32_t* ziel, std::size_t anzahl, std::uint32_t pixel);

// One row of the screen bitmap from four rows of the drawing bitmap: each of `breite`
// pixels the per-channel sum of its 4 x 4 block shifted right by 4, the fourth byte 0xFF.
void zeile_verkleinern(const std::uint32_t* z0, const std::uint32_t* z1, const std::uint32_t* z2,
                       const std::uint32_t* z3, std::uint32_t* ziel, int breite);

}  // namespace zirko
