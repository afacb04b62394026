#include "geometry/objects/spanraster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <new>
#include <utility>

namespace zirko {

std::uint32_t* zeichenpuffer::mindestens(std::size_t pixel) {
  const std::size_t bytes = pixel * sizeof(std::uint32_t);
  // Small pages: a band touches under half a megabyte, and a huge page would make two
  // megabytes resident for each of the pool's threads.
  if (seiten_.groesse() < bytes) {
    seiten_ = grosse_seiten();  // the old mapping goes before the new one is made
    seiten_ = grosse_seiten(bytes, false);
    if (!seiten_) throw std::bad_alloc();
  }
  return reinterpret_cast<std::uint32_t*>(seiten_.daten());
}

namespace {

// Runs are gathered a few dozen at a time and their first and last cache lines fetched
// before any is filled: the rows of a steep shape lie a whole bitmap row apart, each in
// its own page, and writing them one after the other waits on memory once per row. A
// target that stays in the cache (a strip of a small buffer) has each run filled as it is
// found (`gesammelt` false): there the gathering cost more than the stores.
template <bool gesammelt>
class spanpuffer {
 public:
  explicit spanpuffer(const spanziel& ziel, std::uint32_t wert) : ziel_(ziel), wert_(wert) {}
  ~spanpuffer() { leeren(); }
  spanpuffer(const spanpuffer&) = delete;
  spanpuffer& operator=(const spanpuffer&) = delete;

  // The pixels of row y whose centres lie in [von, bis].
  void lauf(int y, double von, double bis) {
    if (!(von <= bis)) return;
    // Bounded to just outside the row first, so that the rounding is a plain conversion
    // (exact for numbers this small) and the row keeps the pixels it would otherwise.
    const double breite = ziel_.breite;
    spalten(y, aufrunden(std::clamp(von - 0.5, -1.0, breite)),
            abrunden(std::clamp(bis - 0.5, -1.0, breite)));
  }

  // Columns links .. rechts of row y, within the target's.
  void spalten(int y, int links, int rechts) {
    links = std::max(links, ziel_.erste_spalte);
    rechts = std::min(rechts, ziel_.breite - 1);
    if (links > rechts) return;
    std::uint32_t* zeile = ziel_.pixel + static_cast<std::ptrdiff_t>(y) * ziel_.zeilenlaenge;
    std::uint32_t* anfang = zeile + links;
    std::uint32_t* ende = zeile + rechts + 1;
    if constexpr (!gesammelt) {
      lauf_fuellen(anfang, ende, wert_);
    } else {
      __builtin_prefetch(anfang, 1);
      __builtin_prefetch(ende - 1, 1);
      laeufe_[anzahl_++] = {anfang, ende};
      if (anzahl_ == std::size(laeufe_)) leeren();
    }
  }

  void leeren() {
    if constexpr (gesammelt) {
      for (std::size_t i = 0; i < anzahl_; ++i)
        lauf_fuellen(laeufe_[i].anfang, laeufe_[i].ende, wert_);
      anzahl_ = 0;
    }
  }

 private:
  // Only the first `anzahl_` slots are ever read, so they are left unset: a shape in a band
  // or a small rectangle is often a few rows, and clearing all of them for each cost more
  // than its runs.
  struct lauf_enden {
    std::uint32_t* anfang;
    std::uint32_t* ende;
  };
  spanziel ziel_;
  std::uint32_t wert_;
  lauf_enden laeufe_[gesammelt ? 32 : 1];
  std::size_t anzahl_ = 0;
};

// Rows y .. y+n-1 of a cached target with the columns links[i] .. rechts[i] (bounded to the
// target's), except those whose bit in `auslassen` is set. Everything it needs is in
// registers: the row loop of a thin line costs little more than its stores.
#if defined(ZIRKO_AVX2_WAHL)
// The same with AVX2 stores: a thin line's run of four to eight pixels is two stores and no
// loop.
__attribute__((target("avx2"))) void avx2_laeufe_setzen(std::uint32_t* zeile,
                                                        std::ptrdiff_t zeilenlaenge, int erste,
                                                        int letzte, int n, unsigned auslassen,
                                                        const int* links, const int* rechts,
                                                        std::uint32_t wert) {
  for (int i = 0; i < n; ++i, zeile += zeilenlaenge) {
    const int l = std::max(links[i], erste), r = std::min(rechts[i], letzte);
    if (l > r || (auslassen >> i & 1u)) continue;
    if (r - l + 1 >= 64)
      langen_lauf_fuellen(zeile + l, zeile + r + 1, wert);
    else
      avx2_kurzen_lauf_fuellen(zeile + l, zeile + r + 1, wert);
  }
}
#endif

void laeufe_setzen(const spanziel& ziel, int y, int n, unsigned auslassen, const int* links,
                   const int* rechts, std::uint32_t wert) {
  const int erste = ziel.erste_spalte, letzte = ziel.breite - 1;
  const std::ptrdiff_t zeilenlaenge = ziel.zeilenlaenge;
  std::uint32_t* zeile = ziel.pixel + static_cast<std::ptrdiff_t>(y) * zeilenlaenge;
#if defined(ZIRKO_AVX2_WAHL)
  if (kerne_mit_avx2())
    return avx2_laeufe_setzen(zeile, zeilenlaenge, erste, letzte, n, auslassen, links, rechts,
                              wert);
#endif
  for (int i = 0; i < n; ++i, zeile += zeilenlaenge) {
    const int l = std::max(links[i], erste), r = std::min(rechts[i], letzte);
    if (l <= r && !(auslassen >> i & 1u)) lauf_fuellen(zeile + l, zeile + r + 1, wert);
  }
}

// Whether the target's rows, from its first to its last, span at most 256 KB: a buffer
// that stays in the cache, rather than a stretch of the large bitmap.
bool im_cache(const spanziel& ziel) {
  return static_cast<std::ptrdiff_t>(ziel.hoehe - ziel.erste_zeile) * ziel.zeilenlaenge <=
         std::ptrdiff_t{1} << 16;
}

// Narrows [von, bis] to the x where a + b x lies in [0, grenze]: b != 0 gives an interval,
// b == 0 keeps all or nothing.
[[gnu::always_inline]] inline void schranke(double a, double b, double grenze, double& von,
                                            double& bis) {
  if (b == 0) {
    if (a < 0 || a > grenze) bis = -std::numeric_limits<double>::infinity();
    return;
  }
  double x0 = -a / b, x1 = (grenze - a) / b;
  if (x0 > x1) std::swap(x0, x1);
  von = std::max(von, x0);
  bis = std::min(bis, x1);
}

// Rows whose centres lie in [oben, unten], clipped to the bitmap.
bool zeilen(const spanziel& ziel, double oben, double unten, int& y0, int& y1) {
  const double a = std::max(std::ceil(oben - 0.5), static_cast<double>(ziel.erste_zeile));
  const double b = std::min(std::floor(unten - 0.5), static_cast<double>(ziel.hoehe - 1));
  if (a > b) return false;
  y0 = static_cast<int>(a);
  y1 = static_cast<int>(b);
  return true;
}

}  // namespace

kapselform kapsel_vorbereiten(double x1, double y1, double x2, double y2, double radius) {
  kapselform f;
  f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2, f.radius = radius;
  const double dx = x2 - x1, dy = y2 - y1;
  const double laenge = std::hypot(dx, dy);
  f.dx = dx, f.dy = dy, f.laenge = laenge;
  f.r2 = radius * radius;
  constexpr double unendlich = std::numeric_limits<double>::infinity();
  // Rows whose centre lies well between the lines through the two ends square to the
  // segment: there the bound along the segment cuts nothing off the row's run across it,
  // and is not computed. The run across the segment at height py spans
  // r |dx| / laenge rows of t on each side of the centre line, so the bound along it is
  // idle from that far (plus a margin far above the rounding of either bound) inside the
  // ends' rows on.
  f.frei_von = unendlich, f.frei_bis = -unendlich;
  if (laenge > 0) {
    const double rand = radius * std::abs(dx) / laenge + 1 +
                        1e-6 * (std::abs(x1) + std::abs(y1) + std::abs(x2) + std::abs(y2) + radius);
    f.frei_von = std::min(y1, y2) + rand;
    f.frei_bis = std::max(y1, y2) - rand;
  }
  // Rows well inside the body and more than the radius from both ends' rows: the run is the
  // band across the segment alone, whose bounds are linear in the row, lo + W with
  // lo = P + Q py. Taken that way, they lie within a millionth of a pixel of the row's own
  // computation below (coordinates within 20,000 and at least 16 rows of segment keep the
  // rounding of both far below that); a row where either bound lies that close to a step of
  // the rounding is computed as the others, so the pixels are those of the row's own
  // computation everywhere.
  if (laenge > 0 && std::abs(dy) >= 16 && !detail::kapsel_ohne_schnellweg &&
      std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= 20000) {
    const double mb = dy / laenge;
    const double k = (-x1 * dy + y1 * dx) / laenge + radius;  // the band's offset at py = 0
    f.linear.Q = dx / dy;
    f.linear.W = 2 * radius / std::abs(mb);
    f.linear.P = mb > 0 ? -k / mb : (2 * radius - k) / mb;
    const double rand = radius + 1e-3;
    const double von = std::max(f.frei_von, std::min(y1, y2) + rand);
    const double bis = std::min(f.frei_bis, std::max(y1, y2) - rand);
    if (von <= bis) {
      f.schnell = true;
      f.schnell_von = static_cast<int>(std::ceil(von - 0.5));
      f.schnell_bis = static_cast<int>(std::floor(bis - 0.5));
    }
  }
  // Two rows at a time where only the bound across the segment counts: its divisions
  // are most of a row's work, and a pair of them costs what one does.
  if (f.frei_von <= f.frei_bis && dy / laenge != 0) {
    f.paarweise = true;
    f.quer = querschranke{-x1 * dy, dx, laenge, radius, y1, dy / laenge};
  }
  return f;
}

namespace {

// Whether the capsule around (x1, y1)-(x2, y2) can reach the target's columns, and its rows
// there (y_von .. y_bis).
bool kapsel_zeilen(const spanziel& ziel, double x1, double y1, double x2, double y2,
                   double radius, int& y_von, int& y_bis) {
  // Wholly above or below the target's rows, or beside its columns: no row below would be
  // found either, and a capsule drawn in many targets misses most of them.
  if (std::max(y1, y2) + radius < ziel.erste_zeile || std::min(y1, y2) - radius > ziel.hoehe ||
      std::max(x1, x2) + radius < ziel.erste_spalte || std::min(x1, x2) - radius > ziel.breite)
    return false;
  double oben = std::min(y1, y2), unten = std::max(y1, y2);
  const double dx = x2 - x1;
  if (dx != 0) {
    // Only the stretch of the segment within the radius (and a pixel's margin, far above
    // the rounding) of the columns' centres can set a pixel there, and only rows within
    // the radius of that stretch: a slanted line across a narrow target crosses it in a
    // few of the rows it spans.
    const double rand = radius + 1 + 1e-9 * (std::abs(x1) + std::abs(x2) + radius);
    double t0 = (ziel.erste_spalte + 0.5 - rand - x1) / dx;
    double t1 = (ziel.breite - 0.5 + rand - x1) / dx;
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, 1.0);
    if (t0 > t1) return false;
    const double dy = y2 - y1;
    const double ya = t0 == 0 ? y1 : y1 + t0 * dy, yb = t1 == 1 ? y2 : y1 + t1 * dy;
    const double zugabe = 1 + 1e-9 * (std::abs(y1) + std::abs(y2));
    oben = std::max(oben, std::min(ya, yb) - zugabe);
    unten = std::min(unten, std::max(ya, yb) + zugabe);
  }
  return zeilen(ziel, oben - radius, unten + radius, y_von, y_bis);
}

template <bool gesammelt>
void kapsel_zeilen_fuellen(const spanziel& ziel, const kapselform& f, int y_von, int y_bis,
                           std::uint32_t wert) {
  const double x1 = f.x1, y1 = f.y1, x2 = f.x2, y2 = f.y2, radius = f.radius;
  const double dx = f.dx, dy = f.dy, laenge = f.laenge, r2 = f.r2;
  const double frei_von = f.frei_von, frei_bis = f.frei_bis;
  constexpr double unendlich = std::numeric_limits<double>::infinity();
  spanpuffer<gesammelt> puffer(ziel, wert);
  int schnell_von = 1, schnell_bis = 0;
  linearer_lauf linear = f.linear;
  linear.breite = ziel.breite;
  if (f.schnell) {
    schnell_von = std::max(f.schnell_von, y_von);
    schnell_bis = std::min(f.schnell_bis, y_bis);
  }
  // Row y; `quer` holds the bound across the segment where it is already known.
  const auto zeile = [&](int y, const double* quer) {
    const double py = y + 0.5;
    // The shape is convex, so its row is one run: the hull of the rows of both end disks
    // and of the body between them.
    double von = unendlich, bis = -unendlich;
    for (const auto& [ex, ey] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      const double h = py - ey;
      if (h * h > r2) continue;
      const double w = std::sqrt(r2 - h * h);
      von = std::min(von, ex - w);
      bis = std::max(bis, ex + w);
    }
    if (laenge > 0) {
      // Along the segment: t = ((x - x1) dx + (py - y1) dy) / laenge in [0, laenge];
      // across it: n = ((x - x1) dy - (py - y1) dx) / laenge + radius in [0, 2 radius].
      double k_von = -unendlich, k_bis = unendlich;
      if (quer) {
        k_von = quer[0];
        k_bis = quer[1];
      } else {
        const double ay = py - y1;
        if (!(py >= frei_von && py <= frei_bis))
          schranke((-x1 * dx + ay * dy) / laenge, dx / laenge, laenge, k_von, k_bis);
        schranke((-x1 * dy - ay * dx) / laenge + radius, dy / laenge, 2 * radius, k_von, k_bis);
      }
      if (k_von <= k_bis) {
        von = std::min(von, k_von);
        bis = std::max(bis, k_bis);
      }
    }
    puffer.lauf(y, von, bis);
  };
  // Rows y .. schnell_bis, which lie in the linear stretch; y ends after it.
  const auto schnell = [&](int& y) {
    constexpr int stapel = 32;  // rows whose columns are computed in one go
    std::array<int, stapel> links, rechts;
    while (schnell_bis - y + 1 >= 4) {
      const int n = std::min(stapel, (schnell_bis - y + 1) / 4 * 4);
      const unsigned einzeln = lineare_laeufe(linear, y, n / 4, links.data(), rechts.data());
      if constexpr (gesammelt) {
        for (int i = 0; i < n; ++i) {
          if (einzeln >> i & 1u)
            zeile(y + i, nullptr);
          else
            puffer.spalten(y + i, links[static_cast<std::size_t>(i)],
                           rechts[static_cast<std::size_t>(i)]);
        }
      } else {
        // The runs straight into the cached target; the rows computed on their own after
        // them (the shape's pixels are one value, so their order does not matter).
        laeufe_setzen(ziel, y, n, einzeln, links.data(), rechts.data(), wert);
        for (unsigned rest = einzeln; rest != 0; rest &= rest - 1)
          zeile(y + std::countr_zero(rest), nullptr);
      }
      y += n;
    }
    for (; y <= schnell_bis; ++y) {
      int links = 0, rechts = 0;
      if (linear.spalten(y, links, rechts))
        puffer.spalten(y, links, rechts);
      else
        zeile(y, nullptr);
    }
  };
  int y = y_von;
  if (f.paarweise) {
    const querschranke& quer = f.quer;
    while (y <= y_bis) {
      const double py = y + 0.5;
      if (y >= schnell_von && y <= schnell_bis) {
        schnell(y);
        continue;
      }
      if (!(y < y_bis && py >= frei_von && py + 1 <= frei_bis)) {
        zeile(y++, nullptr);
        continue;
      }
      double erste[2], zweite[2];
      querschranken_paar(quer, py, erste, zweite);
      zeile(y, erste);
      zeile(y + 1, zweite);
      y += 2;
    }
  }
  while (y <= y_bis) {
    if (y >= schnell_von && y <= schnell_bis)
      schnell(y);
    else
      zeile(y++, nullptr);
  }
}

// The capsule's rows y_von .. y_bis: runs gathered for the large bitmap, filled at once in a
// target that stays in the cache.
void kapsel_zeilen_waehlen(const spanziel& ziel, const kapselform& f, int y_von, int y_bis,
                           std::uint32_t wert) {
  if (im_cache(ziel))
    kapsel_zeilen_fuellen<false>(ziel, f, y_von, y_bis, wert);
  else
    kapsel_zeilen_fuellen<true>(ziel, f, y_von, y_bis, wert);
}

}  // namespace

void kapsel_fuellen(const spanziel& ziel, double x1, double y1, double x2, double y2,
                    double radius, std::uint32_t wert) {
  int y_von = 0, y_bis = 0;
  if (!kapsel_zeilen(ziel, x1, y1, x2, y2, radius, y_von, y_bis)) return;
  kapsel_zeilen_waehlen(ziel, kapsel_vorbereiten(x1, y1, x2, y2, radius), y_von, y_bis, wert);
}

void kapsel_fuellen(const spanziel& ziel, const kapselform& form, std::uint32_t wert) {
  int y_von = 0, y_bis = 0;
  if (!kapsel_zeilen(ziel, form.x1, form.y1, form.x2, form.y2, form.radius, y_von, y_bis)) return;
  kapsel_zeilen_waehlen(ziel, form, y_von, y_bis, wert);
}

gemerkte_kapsel kapsel_merken(double x1, double y1, double x2, double y2, double radius) {
  gemerkte_kapsel k;
  k.form.x1 = x1, k.form.y1 = y1, k.form.x2 = x2, k.form.y2 = y2, k.form.radius = radius;
  return k;
}

void kapsel_fuellen(const spanziel& ziel, gemerkte_kapsel& kapsel, std::uint32_t wert) {
  kapselform& f = kapsel.form;
  int y_von = 0, y_bis = 0;
  if (!kapsel_zeilen(ziel, f.x1, f.y1, f.x2, f.y2, f.radius, y_von, y_bis)) return;
  if (!kapsel.vorbereitet) {
    f = kapsel_vorbereiten(f.x1, f.y1, f.x2, f.y2, f.radius);
    kapsel.vorbereitet = true;
  }
  kapsel_zeilen_waehlen(ziel, f, y_von, y_bis, wert);
}

void kasten_fuellen(const spanziel& ziel, int x0, int y0, int x1, int y1, std::uint32_t wert) {
  const int von = std::max(x0, ziel.erste_spalte), bis = std::min(x1, ziel.breite);
  if (von >= bis) return;
  const int oben = std::max(y0, ziel.erste_zeile), unten = std::min(y1, ziel.hoehe);
  if (oben < unten)
    kasten_zeilen_fuellen(ziel.pixel + static_cast<std::ptrdiff_t>(oben) * ziel.zeilenlaenge,
                          ziel.zeilenlaenge, unten - oben, von, bis, wert);
}

namespace {

template <bool gesammelt>
void ring_zeilen_fuellen(const spanziel& ziel, double mx, double my, double aussen, double innen,
                         int y_von, int y_bis, std::uint32_t wert) {
  const double a2 = aussen * aussen, i2 = innen > 0 ? innen * innen : -1;
  spanpuffer<gesammelt> puffer(ziel, wert);
  for (int y = y_von; y <= y_bis; ++y) {
    const double h = y + 0.5 - my;
    const double h2 = h * h;
    if (h2 > a2) continue;
    const double wa = std::sqrt(a2 - h2);
    if (h2 >= i2) {
      puffer.lauf(y, mx - wa, mx + wa);
      continue;
    }
    const double wi = std::sqrt(i2 - h2);
    puffer.lauf(y, mx - wa, mx - wi);
    puffer.lauf(y, mx + wi, mx + wa);
  }
}

}  // namespace

void ring_fuellen(const spanziel& ziel, double mx, double my, double radius, double halbe_breite,
                  std::uint32_t wert) {
  const double aussen = radius + halbe_breite, innen = radius - halbe_breite;
  int y_von = 0, y_bis = 0;
  if (!zeilen(ziel, my - aussen, my + aussen, y_von, y_bis)) return;
  if (im_cache(ziel))
    ring_zeilen_fuellen<false>(ziel, mx, my, aussen, innen, y_von, y_bis, wert);
  else
    ring_zeilen_fuellen<true>(ziel, mx, my, aussen, innen, y_von, y_bis, wert);
}

}  // namespace zirko
