#pragma once
// Where the drawing lands on the printed page: plain arithmetic on the printer's values,
// without Qt, shared by the print of the whole drawing and the print of a region.
//
// All positions are device pixels of the printable area, counted from its top-left
// corner (the painter's origin on the printer). ⌊x + 0.5⌋ is written `runden` below: add
// one half and cut the fraction off, as the printed sizes have always been computed
// (every value here is positive).
#include <cstdint>

namespace zirko {

// Device pixels per millimetre of one axis: the printable area's pixels over its size in
// millimetres. 0 when either is not positive, so a printer without a page cannot make
// the arithmetic divide by zero or place anything.
double pixel_pro_mm(double pixel, double millimeter);

struct druck_vorgaben {
  // 1: the width is a share of the usable page width (percent of the area, so the
  // width scales by its square root); any other value: true lengths.
  std::int32_t modus = 1;
  std::int32_t prozent = 100;
  double laenge_bild = 1.0;    // so many world units ...
  double laenge_papier = 1.0;  // ... become so many centimetres
  std::int32_t rand_links = 20;  // mm
  std::int32_t rand_oben = 30;   // mm
  // Factor on the printed height in the percent mode.
  double hoehenfaktor = 1.0;
  // Right margin in mm that the percent mode keeps free.
  double rand_rechts = 5.0;
};

struct druck_flaeche {
  std::int32_t breite = 0;  // printable area in device pixels
  std::int32_t hoehe = 0;
  double px = 0;  // device pixels per mm across
  double py = 0;  // and down
};

struct druck_rechteck_werte {
  std::int32_t links = 0;
  std::int32_t oben = 0;
  std::int32_t breite = 0;
  std::int32_t hoehe = 0;
  bool operator==(const druck_rechteck_werte&) const = default;
};

// The rectangle the picture is stretched into.
//   left = runden(rand_links * px), top = runden(rand_oben * py).
//   Percent mode: usable = area width - left - runden(rand_rechts * px);
//     width = runden(usable * sqrt(prozent / 100));
//     height = runden(runden(width * bild_hoehe / bild_breite) * hoehenfaktor).
//   Length mode: v = laenge_papier / laenge_bild;
//     width = runden(runden(10 * welt_breite * v) * px), the height likewise with
//     welt_hoehe and py; no right margin and no height factor.
// Nothing limits the rectangle to the page: a large picture runs off it. Sizes that come
// out negative (margins wider than the page) are 0; a bitmap without width gives height 0.
druck_rechteck_werte druck_rechteck(const druck_vorgaben& v, const druck_flaeche& f,
                                    std::int32_t bild_breite, std::int32_t bild_hoehe,
                                    double welt_breite, double welt_hoehe);

}  // namespace zirko
