#include "geometry/objects/spanraster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace zirko {

namespace {

// Runs are gathered a few dozen at a time and their first and last cache lines fetched
// before any is filled: the rows of a steep shape lie a whole bitmap row apart, each in
// its own page, and writing them one after the other waits on memory once per row.
class spanpuffer {
 public:
  explicit spanpuffer(const spanziel& ziel, std::uint32_t wert) : ziel_(ziel), wert_(wert) {}
  ~spanpuffer() { leeren(); }
  spanpuffer(const spanpuffer&) = delete;
  spanpuffer& operator=(const spanpuffer&) = delete;

  // The pixels of row y whose centres lie in [von, bis].
  void lauf(int y, double von, double bis) {
    if (!(von <= bis)) return;
    const double links = std::max(std::ceil(von - 0.5), 0.0);
    const double rechts = std::min(std::floor(bis - 0.5), static_cast<double>(ziel_.breite - 1));
    if (links > rechts) return;
    std::uint32_t* zeile = ziel_.pixel + static_cast<std::ptrdiff_t>(y) * ziel_.zeilenlaenge;
    std::uint32_t* anfang = zeile + static_cast<int>(links);
    std::uint32_t* ende = zeile + static_cast<int>(rechts) + 1;
    __builtin_prefetch(anfang, 1);
    __builtin_prefetch(ende - 1, 1);
    laeufe_[anzahl_++] = {anfang, ende};
    if (anzahl_ == laeufe_.size()) leeren();
  }

  void leeren() {
    for (std::size_t i = 0; i < anzahl_; ++i) std::fill(laeufe_[i].first, laeufe_[i].second, wert_);
    anzahl_ = 0;
  }

 private:
  spanziel ziel_;
  std::uint32_t wert_;
  std::array<std::pair<std::uint32_t*, std::uint32_t*>, 32> laeufe_;
  std::size_t anzahl_ = 0;
};

// Narrows [von, bis] to the x where a + b x lies in [0, grenze]: b != 0 gives an interval,
// b == 0 keeps all or nothing.
void schranke(double a, double b, double grenze, double& von, double& bis) {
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
  const double a = std::max(std::ceil(oben - 0.5), 0.0);
  const double b = std::min(std::floor(unten - 0.5), static_cast<double>(ziel.hoehe - 1));
  if (a > b) return false;
  y0 = static_cast<int>(a);
  y1 = static_cast<int>(b);
  return true;
}

// The x where a + b x >= 0, narrowing [von, bis].
void halbebene(double a, double b, double& von, double& bis) {
  if (b == 0) {
    if (a < 0) bis = -std::numeric_limits<double>::infinity();
  } else if (b > 0) {
    von = std::max(von, -a / b);
  } else {
    bis = std::min(bis, -a / b);
  }
}

}  // namespace

void kapsel_fuellen(const spanziel& ziel, double x1, double y1, double x2, double y2,
                    double radius, std::uint32_t wert) {
  if (std::max(x1, x2) + radius < 0 || std::min(x1, x2) - radius > ziel.breite) return;
  int y_von = 0, y_bis = 0;
  if (!zeilen(ziel, std::min(y1, y2) - radius, std::max(y1, y2) + radius, y_von, y_bis)) return;
  const double dx = x2 - x1, dy = y2 - y1;
  const double laenge = std::hypot(dx, dy);
  const double r2 = radius * radius;
  constexpr double unendlich = std::numeric_limits<double>::infinity();
  spanpuffer puffer(ziel, wert);
  for (int y = y_von; y <= y_bis; ++y) {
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
      const double ay = py - y1;
      schranke((-x1 * dx + ay * dy) / laenge, dx / laenge, laenge, k_von, k_bis);
      schranke((-x1 * dy - ay * dx) / laenge + radius, dy / laenge, 2 * radius, k_von, k_bis);
      if (k_von <= k_bis) {
        von = std::min(von, k_von);
        bis = std::max(bis, k_bis);
      }
    }
    puffer.lauf(y, von, bis);
  }
}

void ring_fuellen(const spanziel& ziel, double mx, double my, double radius, double halbe_breite,
                  std::uint32_t wert) {
  const double aussen = radius + halbe_breite, innen = radius - halbe_breite;
  int y_von = 0, y_bis = 0;
  if (!zeilen(ziel, my - aussen, my + aussen, y_von, y_bis)) return;
  const double a2 = aussen * aussen, i2 = innen > 0 ? innen * innen : -1;
  spanpuffer puffer(ziel, wert);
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

void bogenstueck_fuellen(const spanziel& ziel, double mx, double my, double radius,
                         double halbe_breite, double von, double bis, std::uint32_t wert) {
  const double c0 = std::cos(von), s0 = std::sin(von), c1 = std::cos(bis), s1 = std::sin(bis);
  // The round ends.
  kapsel_fuellen(ziel, mx + radius * c0, my + radius * s0, mx + radius * c0, my + radius * s0,
                 halbe_breite, wert);
  kapsel_fuellen(ziel, mx + radius * c1, my + radius * s1, mx + radius * c1, my + radius * s1,
                 halbe_breite, wert);
  // Rows the arc reaches: those of its ends, and the top or bottom of the circle where the
  // arc passes it.
  constexpr double pi = 3.14159265358979323846;
  double y_min = std::min(s0, s1), y_max = std::max(s0, s1);
  for (const double extrem : {-pi / 2, pi / 2}) {
    const double k = std::ceil((von - extrem) / (2 * pi));
    if (extrem + 2 * pi * k <= bis) {
      y_min = std::min(y_min, std::sin(extrem));
      y_max = std::max(y_max, std::sin(extrem));
    }
  }
  const double aussen = radius + halbe_breite, innen = radius - halbe_breite;
  int y_von = 0, y_bis = 0;
  if (!zeilen(ziel, my + y_min * radius - halbe_breite, my + y_max * radius + halbe_breite, y_von,
              y_bis))
    return;
  const double a2 = aussen * aussen, i2 = innen > 0 ? innen * innen : -1;
  constexpr double unendlich = std::numeric_limits<double>::infinity();
  spanpuffer puffer(ziel, wert);
  for (int y = y_von; y <= y_bis; ++y) {
    const double h = y + 0.5 - my;
    const double h2 = h * h;
    if (h2 > a2) continue;
    // The wedge between the two radials: cross(d0, p) >= 0 and cross(p, d1) >= 0 with
    // p = (x - mx, h).
    double k_von = -unendlich, k_bis = unendlich;
    halbebene(c0 * h + s0 * mx, -s0, k_von, k_bis);
    halbebene(-c1 * h - s1 * mx, s1, k_von, k_bis);
    if (!(k_von <= k_bis)) continue;
    const double wa = std::sqrt(a2 - h2);
    if (h2 >= i2) {
      puffer.lauf(y, std::max(mx - wa, k_von), std::min(mx + wa, k_bis));
      continue;
    }
    const double wi = std::sqrt(i2 - h2);
    puffer.lauf(y, std::max(mx - wa, k_von), std::min(mx - wi, k_bis));
    puffer.lauf(y, std::max(mx + wi, k_von), std::min(mx + wa, k_bis));
  }
}

}  // namespace zirko
