#include "geometry/objects/pixelkerne.h"

#include <algorithm>

namespace zirko {

kernbreite kernbreite_des_prozessors() {
#if defined(ZIRKO_AVX2_WAHL)
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  if (avx2) return kernbreite::avx2;
#endif
#if defined(__SSE2__)
  return kernbreite::sse2;
#else
  return kernbreite::schlicht;
#endif
}

void kernbreite_begrenzen(kernbreite hoechstens) {
  detail::kerne_bis = std::min(hoechstens, kernbreite_des_prozessors());
}

// --- Runs and boxes ---------------------------------------------------------------------------

namespace {

#if defined(ZIRKO_AVX2_WAHL)
// Four 32-byte stores a step, two cache lines.
__attribute__((target("avx2"))) inline void avx2_fuellen(std::uint32_t* a, std::uint32_t* e,
                                                         std::uint32_t wert) {
  std::uint32_t* const vorher = a;
  const __m256i acht = _mm256_set1_epi32(static_cast<int>(wert));
  for (; e - a >= 32; a += 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), acht);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), acht);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 16), acht);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 24), acht);
  }
  if (e - a >= 16) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), acht);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), acht);
    a += 16;
  }
  if (e - a >= 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), acht);
    a += 8;
  }
  if (a == e) return;
  // The rest with one store that ends at the run's end, over pixels already set.
  if (e - vorher >= 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(e - 8), acht);
    return;
  }
  for (; a < e; ++a) *a = wert;
}

// A box asks for its form once, not once per row.
__attribute__((target("avx2"))) void avx2_kasten(std::uint32_t* zeile, std::ptrdiff_t zeilenlaenge,
                                                 int zeilen, int von, int bis,
                                                 std::uint32_t wert) {
  for (int r = 0; r < zeilen; ++r, zeile += zeilenlaenge) avx2_fuellen(zeile + von, zeile + bis, wert);
}

__attribute__((target("avx2"))) void avx2_glyphzeilen_fuellen(std::uint32_t* p,
                                                             std::ptrdiff_t zeilenlaenge,
                                                             const std::uint32_t* k,
                                                             const std::uint32_t* k_ende,
                                                             const glyphlauf* laeufe,
                                                             std::uint32_t wert) {
  for (; k != k_ende; ++k, p += zeilenlaenge)
    for (std::uint32_t i = k[0]; i < k[1]; ++i)
      avx2_kurzen_lauf_fuellen(p + laeufe[i][1], p + laeufe[i][2], wert);
}
#endif

}  // namespace

void langen_lauf_fuellen(std::uint32_t* anfang, std::uint32_t* ende, std::uint32_t wert) {
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2()) {
    avx2_fuellen(anfang, ende, wert);
    return;
  }
#endif
#if defined(__SSE2__)
  if (kerne_mit_sse2()) {
    const __m128i vier = _mm_set1_epi32(static_cast<int>(wert));
    for (; ende - anfang >= 4; anfang += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(anfang), vier);
  }
#endif
  for (; anfang < ende; ++anfang) *anfang = wert;
}

void kasten_zeilen_fuellen(std::uint32_t* zeile, std::ptrdiff_t zeilenlaenge, int zeilen, int von,
                           int bis, std::uint32_t wert) {
#if defined(ZIRKO_AVX2_WAHL)
  // Narrower boxes gain nothing from the wide stores.
  if (bis - von >= 8 && kerne_mit_avx2()) {
    avx2_kasten(zeile, zeilenlaenge, zeilen, von, bis, wert);
    return;
  }
#endif
  for (int r = 0; r < zeilen; ++r, zeile += zeilenlaenge) std::fill(zeile + von, zeile + bis, wert);
}

void glyphzeilen_fuellen(std::uint32_t* p, std::ptrdiff_t zeilenlaenge, const std::uint32_t* k,
                         const std::uint32_t* k_ende, const glyphlauf* laeufe, std::uint32_t wert) {
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2()) {
    avx2_glyphzeilen_fuellen(p, zeilenlaenge, k, k_ende, laeufe, wert);
    return;
  }
#endif
  for (; k != k_ende; ++k, p += zeilenlaenge)
    for (std::uint32_t i = k[0]; i < k[1]; ++i)
      kurzen_lauf_fuellen(p + laeufe[i][1], p + laeufe[i][2], wert);
}

// --- A capsule's rows -----------------------------------------------------------------------

namespace {

#if defined(ZIRKO_AVX2_WAHL)
// Four rows to a step with the very same operations lane by lane as `linearer_lauf::spalten`
// (a multiplication and an addition, no fused one), so the columns are the same numbers.
__attribute__((target("avx2"))) unsigned avx2_lineare_laeufe(const linearer_lauf& l, int y, int n,
                                                             int* links, int* rechts) {
  const __m256d P = _mm256_set1_pd(l.P), Q = _mm256_set1_pd(l.Q), W = _mm256_set1_pd(l.W);
  const __m256d halb = _mm256_set1_pd(0.5), unten = _mm256_set1_pd(-1.0);
  const __m256d oben = _mm256_set1_pd(l.breite), grenze = _mm256_set1_pd(1e-6);
  const __m256d betrag = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
  const __m128i schritt = _mm_setr_epi32(0, 1, 2, 3);
  const __m256i gerade = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  unsigned einzeln = 0;
  for (int k = 0; k < n; ++k) {
    const __m256d py = _mm256_add_pd(
        _mm256_cvtepi32_pd(_mm_add_epi32(_mm_set1_epi32(y + 4 * k), schritt)), halb);
    const __m256d lo = _mm256_add_pd(P, _mm256_mul_pd(Q, py));
    const __m256d fl = _mm256_sub_pd(lo, halb);
    const __m256d fh = _mm256_sub_pd(_mm256_add_pd(lo, W), halb);
    const __m256d nl = _mm256_and_pd(
        _mm256_sub_pd(fl, _mm256_floor_pd(_mm256_add_pd(fl, halb))), betrag);
    const __m256d nh = _mm256_and_pd(
        _mm256_sub_pd(fh, _mm256_floor_pd(_mm256_add_pd(fh, halb))), betrag);
    const __m256d nahe =
        _mm256_or_pd(_mm256_cmp_pd(nl, grenze, _CMP_LT_OQ), _mm256_cmp_pd(nh, grenze, _CMP_LT_OQ));
    einzeln |= static_cast<unsigned>(_mm256_movemask_pd(nahe)) << (4 * k);
    // std::clamp(v, -1, breite) of a number: the bound where v lies beyond it, else v.
    const __m256d cl = _mm256_min_pd(_mm256_max_pd(fl, unten), oben);
    const __m256d ch = _mm256_min_pd(_mm256_max_pd(fh, unten), oben);
    // Rounded towards zero, then one up (down) where that lies below (above) the number:
    // a true comparison is all ones, -1 in each 32-bit half, its even halves taken.
    const __m128i tl = _mm256_cvttpd_epi32(cl), th = _mm256_cvttpd_epi32(ch);
    const __m128i auf = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
        _mm256_castpd_si256(_mm256_cmp_pd(_mm256_cvtepi32_pd(tl), cl, _CMP_LT_OQ)), gerade));
    const __m128i ab = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
        _mm256_castpd_si256(_mm256_cmp_pd(_mm256_cvtepi32_pd(th), ch, _CMP_GT_OQ)), gerade));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(links + 4 * k), _mm_sub_epi32(tl, auf));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rechts + 4 * k), _mm_add_epi32(th, ab));
  }
  return einzeln;
}
#endif

}  // namespace

unsigned lineare_laeufe(const linearer_lauf& l, int y, int n, int* links, int* rechts) {
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2()) return avx2_lineare_laeufe(l, y, n, links, rechts);
#endif
  unsigned einzeln = 0;
  for (int i = 0; i < 4 * n; ++i)
    if (!l.spalten(y + i, links[i], rechts[i])) einzeln |= 1u << i;
  return einzeln;
}

void querschranken_paar(const querschranke& q, double py, double* erste, double* zweite) {
#if defined(__SSE2__)
  if (kerne_mit_sse2()) {
    // schranke's operations lane by lane: the same numbers.
    const __m128i vorzeichen = _mm_set1_epi64x(static_cast<long long>(0x8000000000000000ull));
    const __m128d c = _mm_set1_pd(q.c), mdx = _mm_set1_pd(q.dx), ml = _mm_set1_pd(q.laenge);
    const __m128d mr = _mm_set1_pd(q.radius), mb = _mm_set1_pd(q.steigung);
    const __m128d breite2 = _mm_set1_pd(2 * q.radius);
    const __m128d ay = _mm_set_pd(py + 1 - q.y1, py - q.y1);
    const __m128d a = _mm_add_pd(_mm_div_pd(_mm_sub_pd(c, _mm_mul_pd(ay, mdx)), ml), mr);
    const __m128d u0 = _mm_div_pd(_mm_xor_pd(a, _mm_castsi128_pd(vorzeichen)), mb);
    const __m128d u1 = _mm_div_pd(_mm_sub_pd(breite2, a), mb);
    const __m128d tausch = _mm_cmpgt_pd(u0, u1);
    const __m128d lo = _mm_or_pd(_mm_and_pd(tausch, u1), _mm_andnot_pd(tausch, u0));
    const __m128d hi = _mm_or_pd(_mm_and_pd(tausch, u0), _mm_andnot_pd(tausch, u1));
    alignas(16) double l[2], h[2];
    _mm_store_pd(l, lo);
    _mm_store_pd(h, hi);
    erste[0] = l[0], erste[1] = h[0];
    zweite[0] = l[1], zweite[1] = h[1];
    return;
  }
#endif
  const auto zeile = [&](double ay, double* ergebnis) {
    const double a = (q.c - ay * q.dx) / q.laenge + q.radius;
    const double u0 = -a / q.steigung, u1 = (2 * q.radius - a) / q.steigung;
    const bool tausch = u0 > u1;
    ergebnis[0] = tausch ? u1 : u0;
    ergebnis[1] = tausch ? u0 : u1;
  };
  zeile(py - q.y1, erste);
  zeile(py + 1 - q.y1, zweite);
}

// --- The erase and the reduction --------------------------------------------------------

namespace {

#if defined(ZIRKO_AVX2_WAHL)
// The streamed stretch of `pixel_fuellen` 32 bytes a store, from the first pixel aligned to
// them; returns how many pixels it filled.
__attribute__((target("avx2"))) std::size_t pixel_streamen(std::uint32_t* ziel, std::size_t anzahl,
                                                           std::uint32_t pixel) {
  std::size_t i = 0;
  while (i < anzahl && (reinterpret_cast<std::uintptr_t>(ziel + i) & 31u) != 0) ziel[i++] = pixel;
  const __m256i acht = _mm256_set1_epi32(static_cast<int>(pixel));
  for (; i + 16 <= anzahl; i += 16) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(ziel + i), acht);
    _mm256_stream_si256(reinterpret_cast<__m256i*>(ziel + i + 8), acht);
  }
  for (; i + 8 <= anzahl; i += 8) _mm256_stream_si256(reinterpret_cast<__m256i*>(ziel + i), acht);
  return i;
}

// The reduction four blocks at a time, for as many whole fours as the row has; returns how
// many blocks it did. Blue and red are kept in the two 16-bit halves of each pixel's word
// and green (with the fourth byte) in another word: 16 bytes sum to at most 4080, so the
// sums of a block's words never carry from one half into the other, and adding the words
// adds the halves.
__attribute__((target("avx2"))) int vier_bloecke_verkleinern(
    const std::uint32_t* z0, const std::uint32_t* z1, const std::uint32_t* z2,
    const std::uint32_t* z3, std::uint32_t* ziel, int breite) {
  const __m256i maske = _mm256_set1_epi32(0x00FF00FF);
  const __m256i deckend = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i folge = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int c = 0;
  for (; c + 4 <= breite; c += 4) {
    // Two blocks a load: the low half holds the first, the high half the second.
    __m256i rb[2], ga[2];
    for (int k = 0; k < 2; ++k) {
      // (No lambda: it would not inherit the function's target.)
      const std::ptrdiff_t versatz = 4 * c + 8 * k;
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z0 + versatz));
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z1 + versatz));
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z2 + versatz));
      const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z3 + versatz));
      rb[k] = _mm256_add_epi32(
          _mm256_add_epi32(_mm256_and_si256(a, maske), _mm256_and_si256(b, maske)),
          _mm256_add_epi32(_mm256_and_si256(d, maske), _mm256_and_si256(e, maske)));
      ga[k] = _mm256_add_epi32(_mm256_add_epi32(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8)),
                               _mm256_add_epi32(_mm256_srli_epi16(d, 8), _mm256_srli_epi16(e, 8)));
    }
    // Each half: blue-red of its blocks of both loads, then green of both.
    __m256i s = _mm256_hadd_epi32(_mm256_hadd_epi32(rb[0], rb[1]), _mm256_hadd_epi32(ga[0], ga[1]));
    s = _mm256_srli_epi16(s, 4);
    s = _mm256_or_si256(_mm256_or_si256(s, _mm256_slli_epi32(_mm256_srli_si256(s, 8), 8)), deckend);
    // Low half: blocks c and c + 2; high half: c + 1 and c + 3.
    s = _mm256_permutevar8x32_epi32(s, folge);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + c), _mm256_castsi256_si128(s));
  }
  return c;
}
#endif

}  // namespace

void pixel_fuellen(std::uint32_t* ziel, std::size_t anzahl, std::uint32_t pixel) {
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2()) {
    const std::size_t fertig = pixel_streamen(ziel, anzahl, pixel);
    for (std::size_t i = fertig; i < anzahl; ++i) ziel[i] = pixel;
    _mm_sfence();  // the streamed pixels are visible before the band counts as done
    return;
  }
#endif
#if defined(__SSE2__)
  if (kerne_mit_sse2()) {
    std::size_t i = 0;
    while (i < anzahl && (reinterpret_cast<std::uintptr_t>(ziel + i) & 15u) != 0) ziel[i++] = pixel;
    const __m128i vier = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= anzahl; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(ziel + i), vier);
    for (; i < anzahl; ++i) ziel[i] = pixel;
    _mm_sfence();  // the streamed pixels are visible before the band counts as done
    return;
  }
#endif
  std::fill(ziel, ziel + anzahl, pixel);
}

void zeile_verkleinern(const std::uint32_t* z0, const std::uint32_t* z1, const std::uint32_t* z2,
                       const std::uint32_t* z3, std::uint32_t* ziel, int breite) {
#if defined(ZIRKO_AVX2_WAHL)
  if (breite >= 4 && kerne_mit_avx2()) {
    const int fertig = vier_bloecke_verkleinern(z0, z1, z2, z3, ziel, breite);
    z0 += 4 * fertig;
    z1 += 4 * fertig;
    z2 += 4 * fertig;
    z3 += 4 * fertig;
    ziel += fertig;
    breite -= fertig;
  }
#endif
#if defined(__SSE2__)
  if (kerne_mit_sse2()) {
    // Each channel in a 16-bit lane of its own: a block's four rows of four pixels add up
    // to two pixels of sums, and their halves to the block's.
    const __m128i null = _mm_setzero_si128();
    const auto zeile_dazu = [&](__m128i summe, const std::uint32_t* z) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z));
      return _mm_add_epi16(summe,
                           _mm_add_epi16(_mm_unpacklo_epi8(v, null), _mm_unpackhi_epi8(v, null)));
    };
    for (int c = 0; c < breite; ++c) {
      __m128i summe = zeile_dazu(zeile_dazu(zeile_dazu(zeile_dazu(null, z0), z1), z2), z3);
      summe = _mm_srli_epi16(_mm_add_epi16(summe, _mm_srli_si128(summe, 8)), 4);
      ziel[c] = 0xFF000000u |
                static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(summe, null)));
      z0 += 4;
      z1 += 4;
      z2 += 4;
      z3 += 4;
    }
    return;
  }
#endif
  // Blue and red summed in the two 16-bit halves of one word, green (and the ignored
  // fourth byte) in another: the halves never carry into each other.
  constexpr std::uint32_t maske = 0x00FF00FF;
  for (int c = 0; c < breite; ++c) {
    std::uint32_t rb = 0, g = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t a = z0[i], b = z1[i], d = z2[i], e = z3[i];
      rb += (a & maske) + (b & maske) + (d & maske) + (e & maske);
      g += ((a >> 8) & maske) + ((b >> 8) & maske) + ((d >> 8) & maske) + ((e >> 8) & maske);
    }
    ziel[c] = 0xFF000000u | ((rb >> 4) & maske) | (((g >> 4) & 0xFFu) << 8);
    z0 += 4;
    z1 += 4;
    z2 += 4;
    z3 += 4;
  }
}

}  // namespace zirko
