#pragma once
// A span rasteriser for the shapes the canvas strokes most: wide lines with round caps
// (capsules) and circles drawn with a wide pen (rings), written straight into a 32-bit
// bitmap. Coverage is binary, as the canvas draws without antialiasing: a pixel is set
// when its centre (x + 0.5, y + 0.5) lies in the shape. That is the rule the painter
// follows for aliased fills, so the result matches its stroke of the same pen up to the
// painter's curve flattening along the outline.
//
// Each row of a shape is one or two runs of pixels, filled with plain stores; nothing is
// allocated. Shapes are clipped to the bitmap; coordinates must be finite (the canvas
// clips lines to the bitmap plus its margin before they come here).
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

#if defined(ZIRKO_AVX2_WAHL)
// Whether this processor has AVX2 (asked once).
bool prozessor_mit_avx2();
#endif

struct spanziel {
  std::uint32_t* pixel = nullptr;  // first pixel of the top row
  std::ptrdiff_t zeilenlaenge = 0;  // pixels from one row to the next
  int breite = 0;
  int hoehe = 0;
  // Only rows erste_zeile .. hoehe-1 and columns erste_spalte .. breite-1 are written: a
  // band or a rectangle of the bitmap, with shapes still given in whole-bitmap coordinates,
  // so every pixel comes out as when drawn in one go.
  int erste_zeile = 0;
  int erste_spalte = 0;
};

// Pixels anfang .. ende-1 set to `wert` with the widest stores the processor has (runs of
// a brush's box or a filled area: the stores, not the memory, bound them).
void langen_lauf_fuellen(std::uint32_t* anfang, std::uint32_t* ende, std::uint32_t wert);

// Pixels anfang .. ende-1 set to `wert`, for runs mostly a few pixels long (glyph strokes,
// the brush between them, a thin line's row): each is filled with four-pixel stores, the
// last one ending at the run's end (overlapping the one before), so that no run of four
// pixels or more takes a loop per pixel.
inline void kurzen_lauf_fuellen(std::uint32_t* anfang, std::uint32_t* const ende,
                                std::uint32_t wert) {
#if defined(__SSE2__)
  if (ende - anfang >= 4) {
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
// The same with eight-pixel stores, only where the processor has AVX2: a run of four to
// eight pixels takes two stores and no loop, a longer one eight pixels a store, the last
// ending at the run's end (glyph strokes of large labels are a dozen pixels and more).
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
// stores the processor has. Inline: most runs are a few pixels, and a call would cost as
// much as their stores.
inline void lauf_fuellen(std::uint32_t* anfang, std::uint32_t* ende, std::uint32_t wert) {
  if (ende - anfang >= 64)
    langen_lauf_fuellen(anfang, ende, wert);
  else
    kurzen_lauf_fuellen(anfang, ende, wert);
}

namespace detail {
// Test seam: while set, every row of a capsule is computed on its own (the pixels are the
// same; a test compares both ways).
inline bool kapsel_ohne_schnellweg = false;
}  // namespace detail

// The set of pixels whose centre lies within `radius` of the segment (x1, y1)-(x2, y2).
// (Each of the shapes below writes only the target's rows and columns.)
void kapsel_fuellen(const spanziel& ziel, double x1, double y1, double x2, double y2,
                    double radius, std::uint32_t wert);

// Columns x0 .. x1-1 of rows y0 .. y1-1.
void kasten_fuellen(const spanziel& ziel, int x0, int y0, int x1, int y1, std::uint32_t wert);

// The set of pixels whose centre lies at a distance between `radius - halbe_breite` and
// `radius + halbe_breite` from (mx, my); a full disk when the inner bound is not positive.
void ring_fuellen(const spanziel& ziel, double mx, double my, double radius, double halbe_breite,
                  std::uint32_t wert);

}  // namespace zirko
