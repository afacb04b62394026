/*
 * Keeps tile masks as rows of 64-bit words and files object numbers by tile. anlegen sizes a mask
 * to tile rows times woerter_ words, padding each row to whole words. The shapes (kasten, kapsel,
 * ring) turn bitmap-pixel geometry into tile rows and column ranges, then set runs of bits a word
 * at a time through spalten_setzen and zeile_setzen. zeilen_begrenzen narrows the rows the shapes
 * may mark until zeilen_freigeben; anlegen also resets that limit. kachelablage copies its grid
 * from a mask and, through je_kachel, files or removes a number under every set tile, keeping each
 * tile's list ascending so that sammeln can merge the lists.
 */
#include "geometry/objects/kacheln.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace zirko {

namespace {

// The tile of a pixel coordinate (any double), kept within -1 .. anzahl.
int kachel_von(double v, int seite, int anzahl) {
  // !(v >= 0) catches negatives and NaN together: a negative value gives -1, NaN gives anzahl.
  if (!(v >= 0)) return v < 0 ? -1 : anzahl;  // NaN counts as beyond the end
  const double k = std::floor(v / seite);
  // The comparison is made in double before the cast, so a huge v gives anzahl instead of
  // overflowing int. Example: v 130 with seite 64 gives tile 2.
  return k >= anzahl ? anzahl : static_cast<int>(k);
}

}  // namespace

void kachelmaske::anlegen(int breite, int hoehe, int seite) {
  // A side of at least 1 keeps every later division defined; negative sizes count as 0.
  seite_ = std::max(seite, 1);
  breite_ = std::max(breite, 0);
  hoehe_ = std::max(hoehe, 0);
  // Rounds up: 1920 pixels in 64-pixel tiles give 30 columns, 1921 give 31.
  spalten_ = (breite_ + seite_ - 1) / seite_;
  zeilen_ = (hoehe_ + seite_ - 1) / seite_;
  // 30 columns need one word per row, 65 columns need two.
  woerter_ = (spalten_ + 63) / 64;
  bits_.assign(static_cast<std::size_t>(zeilen_) * static_cast<std::size_t>(woerter_), 0);
  // A fresh mask lets the shapes mark every row again.
  zeilen_freigeben();
}

void kachelmaske::zeilen_begrenzen(int oben, int unten) {
  // The range is half-open, hence unten - 1. When oben lies at or below unten's tile row, von
  // exceeds bis and the shapes mark no rows.
  begrenzt_von_ = std::max(oben / seite_, 0);
  begrenzt_bis_ = std::min((unten - 1) / seite_, zeilen_ - 1);
}

// Keeps the size and the row limit.
void kachelmaske::leeren() { std::fill(bits_.begin(), bits_.end(), 0); }

void kachelmaske::zeile_setzen(int zeile, int von, int bis) {
  // Rows outside the mask are ignored, columns are clipped, and von > bis sets nothing.
  if (zeile < 0 || zeile >= zeilen_) return;
  von = std::max(von, 0);
  bis = std::min(bis, spalten_ - 1);
  for (int k = von; k <= bis;) {
    // n is the number of tiles that fit in this word from bit onward.
    const int bit = k % 64, n = std::min(bis - k + 1, 64 - bit);
    // A full word is built separately because shifting 1 by 64 is undefined. Example: columns 60
    // to 70 set bits 60 to 63 of word 0, then bits 0 to 6 of word 1.
    bits_[wort(k, zeile)] |= (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
    k += n;
  }
}

void kachelmaske::alle_setzen() {
  // Marks only columns up to spalten_ - 1, so the padding bits stay clear; the row limit does not
  // apply here.
  for (int z = 0; z < zeilen_; ++z) zeile_setzen(z, 0, spalten_ - 1);
}

std::size_t kachelmaske::anzahl() const {
  std::size_t n = 0;
  // The count is exact only while the padding bits are clear, as umkehren keeps them.
  for (const std::uint64_t w : bits_) n += static_cast<std::size_t>(std::popcount(w));
  return n;
}

bool kachelmaske::trifft(int links, int oben, int rechts, int unten) const {
  if (links >= rechts || oben >= unten) return false;
  // Half-open box: links 0 and rechts 64 test only column 0.
  const int k0 = std::max(links / seite_, 0), k1 = std::min((rechts - 1) / seite_, spalten_ - 1);
  const int z0 = std::max(oben / seite_, 0), z1 = std::min((unten - 1) / seite_, zeilen_ - 1);
  for (int z = z0; z <= z1; ++z)
    for (int k = k0; k <= k1; ++k)
      if (gesetzt(k, z)) return true;
  return false;
}

kachelmaske& kachelmaske::operator|=(const kachelmaske& b) {
  // Masks of another size leave this one unchanged; so do ohne, entnehmen and uebernehmen.
  if (b.bits_.size() != bits_.size()) return *this;
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= b.bits_[i];
  return *this;
}

kachelmaske& kachelmaske::operator&=(const kachelmaske& b) {
  if (b.bits_.size() != bits_.size()) return *this;
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= b.bits_[i];
  return *this;
}

void kachelmaske::ohne(const kachelmaske& b) {
  if (b.bits_.size() != bits_.size()) return;
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= ~b.bits_[i];
}

void kachelmaske::umkehren() {
  // Inverting also sets the padding bits of each row's last word, so they are masked back below.
  for (std::uint64_t& w : bits_) w = ~w;
  // Bits beyond the last tile of a row stay clear.
  const int rest = spalten_ % 64;
  if (rest == 0) return;
  const std::uint64_t m = (std::uint64_t{1} << rest) - 1;
  // Example: 30 columns keep only bits 0 to 29 of the row's last word.
  for (int z = 0; z < zeilen_; ++z) bits_[wort(spalten_ - 1, z)] &= m;
}

void kachelmaske::entnehmen(kachelmaske& b, int oben, int unten) {
  if (b.bits_.size() != bits_.size() || oben >= unten) return;
  const int z0 = std::max(oben / seite_, 0), z1 = std::min((unten - 1) / seite_, zeilen_ - 1);
  for (int z = z0; z <= z1; ++z)
    for (int w = 0; w < woerter_; ++w) {
      const std::size_t i = wort(0, z) + static_cast<std::size_t>(w);
      // b is reduced first, so the next line clears here only the tiles both masks share.
      b.bits_[i] &= bits_[i];
      bits_[i] &= ~b.bits_[i];
    }
}

void kachelmaske::zeilen_leeren(int oben, int unten) {
  if (oben >= unten) return;
  const int z0 = std::max(oben / seite_, 0), z1 = std::min((unten - 1) / seite_, zeilen_ - 1);
  if (z0 > z1) return;
  // Rows are stored one after another, so a single fill from the start of row z0 to the start of
  // row z1 + 1 clears them all.
  std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(wort(0, z0)),
            bits_.begin() + static_cast<std::ptrdiff_t>(wort(0, z1 + 1)), 0);
}

void kachelmaske::uebernehmen(const kachelmaske& quelle, const QRect& bereich) {
  if (quelle.bits_.size() != bits_.size() || bereich.isEmpty()) return;
  const int k0 = std::max(bereich.left() / seite_, 0);
  // left() + width() - 1 is the last pixel column inside the rectangle.
  const int k1 = std::min((bereich.left() + bereich.width() - 1) / seite_, spalten_ - 1);
  const int z0 = std::max(bereich.top() / seite_, 0);
  const int z1 = std::min((bereich.top() + bereich.height() - 1) / seite_, zeilen_ - 1);
  for (int z = z0; z <= z1; ++z)
    for (int k = k0; k <= k1;) {
      const int bit = k % 64, n = std::min(k1 - k + 1, 64 - bit);
      const std::uint64_t m = (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
      std::uint64_t& w = bits_[wort(k, z)];
      // Bits outside m keep their own value; bits inside m come from quelle.
      w = (w & ~m) | (quelle.bits_[wort(k, z)] & m);
      k += n;
    }
}

void kachelmaske::spalten_setzen(int zeile, double von, double bis) {
  // A NaN end marks the whole tile row.
  if (std::isnan(von) || std::isnan(bis)) {
    zeile_setzen(zeile, 0, spalten_ - 1);
    return;
  }
  if (von > bis) return;
  // kachel_von may return -1 or spalten_; zeile_setzen clips both.
  zeile_setzen(zeile, kachel_von(von, seite_, spalten_), kachel_von(bis, seite_, spalten_));
}

void kachelmaske::kasten(double links, double oben, double rechts, double unten) {
  if (std::isnan(links) || std::isnan(oben) || std::isnan(rechts) || std::isnan(unten)) {
    alle_setzen();
    return;
  }
  // Empty or reversed boxes mark nothing.
  if (!(links < rechts && oben < unten)) return;
  // Pixel columns floor(links) .. ceil(rechts)-1, rows likewise.
  const int z0 = std::max(kachel_von(std::floor(oben), seite_, zeilen_), begrenzt_von_);
  const int z1 = std::min(kachel_von(std::ceil(unten) - 1, seite_, zeilen_), begrenzt_bis_);
  for (int z = z0; z <= z1; ++z) spalten_setzen(z, std::floor(links), std::ceil(rechts) - 1);
}

void kachelmaske::kapsel(double x1, double y1, double x2, double y2, double radius) {
  // Infinities mark everything as well as NaN, since no band could be clipped from them.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      !std::isfinite(radius)) {
    alle_setzen();
    return;
  }
  // A pixel is touched when its centre lies within the radius: one pixel more on every
  // side keeps the rounding of both the painter and the own rasteriser inside.
  const double r = std::abs(radius) + 1;
  const double oben = std::min(y1, y2) - r, unten = std::max(y1, y2) + r;
  const int z0 = std::max(kachel_von(oben, seite_, zeilen_), begrenzt_von_);
  const int z1 = std::min(kachel_von(unten, seite_, zeilen_), begrenzt_bis_);
  const double dy = y2 - y1;
  for (int z = z0; z <= z1; ++z) {
    // The stretch of the segment within the tile row's rows widened by the radius, and the
    // columns it spans widened by the radius.
    const double band_oben = static_cast<double>(z) * seite_ - r;
    const double band_unten = static_cast<double>(z + 1) * seite_ + r;
    double t0 = 0, t1 = 1;
    if (dy != 0) {
      // The segment's parameters where it crosses the band's two edges, clipped to the segment's
      // own range 0 to 1.
      double ta = (band_oben - y1) / dy, tb = (band_unten - y1) / dy;
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) continue;
    } else if (y1 < band_oben || y1 > band_unten) {
      continue;
    }
    const double xa = x1 + t0 * (x2 - x1), xb = x1 + t1 * (x2 - x1);
    // Example: segment y 100, x 0 to 200, radius 3 (r 4): rows 96 to 104 fall in tile row 1, and
    // columns -4 to 204 give tiles 0 to 3 after clipping.
    spalten_setzen(z, std::min(xa, xb) - r, std::max(xa, xb) + r);
  }
}

void kachelmaske::ring(double mx, double my, double innen, double aussen) {
  if (!std::isfinite(mx) || !std::isfinite(my) || !std::isfinite(innen) || !std::isfinite(aussen)) {
    alle_setzen();
    return;
  }
  // An inner radius below 1 makes ri negative, so the branch below marks the full span.
  const double ra = aussen + 1, ri = innen - 1;
  const int z0 = std::max(kachel_von(my - ra, seite_, zeilen_), begrenzt_von_);
  const int z1 = std::min(kachel_von(my + ra, seite_, zeilen_), begrenzt_bis_);
  for (int z = z0; z <= z1; ++z) {
    const double y0 = static_cast<double>(z) * seite_, y1 = y0 + seite_;
    // Nearest and farthest distance of the tile row's rows from the centre row.
    const double nah = my < y0 ? y0 - my : (my > y1 ? my - y1 : 0);
    const double fern = std::max(std::abs(y0 - my), std::abs(y1 - my));
    if (nah > ra) continue;
    // The outer circle's half width at the nearest row, the widest it gets within the tile row.
    const double wa = std::sqrt(ra * ra - nah * nah);
    // Only when the inner circle reaches past the farthest row does the hole cross the whole tile
    // row; wi is then its narrowest half width there.
    if (ri > fern) {
      // The hole spans the whole row there: its columns stay free.
      const double wi = std::sqrt(ri * ri - fern * fern);
      spalten_setzen(z, mx - wa, mx - wi);
      spalten_setzen(z, mx + wi, mx + wa);
    } else {
      spalten_setzen(z, mx - wa, mx + wa);
    }
  }
}

void kachelmaske::rechtecke(std::vector<QRect>& aus) const {
  aus.clear();
  for (int z = 0; z < zeilen_; ++z) {
    for (int k = 0; k < spalten_;) {
      if (!gesetzt(k, z)) {
        ++k;
        continue;
      }
      const int von = k;
      while (k < spalten_ && gesetzt(k, z)) ++k;
      // Intersecting with the bitmap trims the last tiles. Example: width 1900 cuts the tile at
      // 1856 to 44 pixels.
      aus.push_back(QRect(von * seite_, z * seite_, (k - von) * seite_, seite_) &
                    QRect(0, 0, breite_, hoehe_));
    }
  }
}

void kachelablage::anlegen(const kachelmaske& maske) {
  seite_ = maske.seite();
  spalten_ = maske.spalten();
  zeilen_ = maske.zeilen();
  faecher_.resize(static_cast<std::size_t>(spalten_) * static_cast<std::size_t>(zeilen_));
  for (auto& f : faecher_) f.clear();
}

template <class F>
void kachelablage::je_kachel(const kachelmaske& m, F&& f) {
  // A mask of another grid files or removes nothing.
  if (!passt(m)) return;
  for (int z = 0; z < zeilen_; ++z) {
    const std::uint64_t* bits = m.zeilenbits(z);
    for (int w = 0; w < m.woerter(); ++w)
      for (std::uint64_t b = bits[w]; b; b &= b - 1) {
        const int k = w * 64 + std::countr_zero(b);
        f(faecher_[static_cast<std::size_t>(z) * static_cast<std::size_t>(spalten_) +
                   static_cast<std::size_t>(k)]);
      }
  }
}

void kachelablage::einordnen(std::uint32_t nummer, const kachelmaske& m) {
  je_kachel(m, [&](std::vector<std::uint32_t>& f) {
    // Filed in ascending order, a whole picture's objects only append.
    if (f.empty() || f.back() < nummer) return f.push_back(nummer);
    const auto o = std::lower_bound(f.begin(), f.end(), nummer);
    // Here back() is at least nummer, so o is never end; a number already filed is not filed
    // twice.
    if (*o != nummer) f.insert(o, nummer);
  });
}

void kachelablage::entnehmen(std::uint32_t nummer, const kachelmaske& m) {
  je_kachel(m, [&](std::vector<std::uint32_t>& f) {
    const auto o = std::lower_bound(f.begin(), f.end(), nummer);
    if (o != f.end() && *o == nummer) f.erase(o);
  });
}

void kachelablage::sammeln(const QRect& bereich, std::vector<std::uint32_t>& aus) const {
  aus.clear();
  // spalten_ is 0 before anlegen, so an unset store collects nothing.
  if (bereich.isEmpty() || spalten_ == 0) return;
  const int k0 = std::max(bereich.left() / seite_, 0);
  // QRect's right() and bottom() are inclusive, unlike the half-open boxes of kachelmaske.
  const int k1 = std::min(bereich.right() / seite_, spalten_ - 1);
  const int z0 = std::max(bereich.top() / seite_, 0);
  const int z1 = std::min(bereich.bottom() / seite_, zeilen_ - 1);
  for (int z = z0; z <= z1; ++z)
    for (int k = k0; k <= k1; ++k) {
      const auto& f = faecher_[static_cast<std::size_t>(z) * static_cast<std::size_t>(spalten_) +
                               static_cast<std::size_t>(k)];
      aus.insert(aus.end(), f.begin(), f.end());
    }
  // A single tile's list is already ascending and holds each number once; lists from several tiles
  // need sorting and removal of duplicates.
  if (k0 == k1 && z0 == z1) return;
  std::sort(aus.begin(), aus.end());
  aus.erase(std::unique(aus.begin(), aus.end()), aus.end());
}

}  // namespace zirko
