#include "geometry/drucken/druck_rechnung.h"

#include <cmath>

namespace zirko {
namespace {

// Largest size handed out; a picture this large runs far off any page already, and
// the painter gets no value that overflows.
constexpr double groesste_groesse = 1 << 30;

// ⌊x + 0.5⌋, cut toward zero, kept within 0 .. 2^30 (NaN gives 0).
double runden(double x) {
  const double r = std::trunc(x + 0.5);
  if (!(r > 0)) return 0;
  return r > groesste_groesse ? groesste_groesse : r;
}

}  // namespace

double pixel_pro_mm(double pixel, double millimeter) {
  if (!(pixel > 0) || !(millimeter > 0)) return 0;
  return pixel / millimeter;
}

druck_rechteck_werte druck_rechteck(const druck_vorgaben& v, const druck_flaeche& f,
                                    std::int32_t bild_breite, std::int32_t bild_hoehe,
                                    double welt_breite, double welt_hoehe) {
  const double links = runden(v.rand_links * f.px);
  const double oben = runden(v.rand_oben * f.py);
  double breite = 0;
  double hoehe = 0;
  if (v.modus == 1) {
    const double faktor = std::sqrt(v.prozent / 100.0);
    const double nutzbar = f.breite - links - runden(v.rand_rechts * f.px);
    breite = runden(nutzbar * faktor);
    if (bild_breite > 0)
      hoehe = runden(runden(breite * bild_hoehe / bild_breite) * v.hoehenfaktor);
  } else {
    const double massstab = v.laenge_bild > 0 ? v.laenge_papier / v.laenge_bild : 0;
    breite = runden(runden(10 * welt_breite * massstab) * f.px);
    hoehe = runden(runden(10 * welt_hoehe * massstab) * f.py);
  }
  return {static_cast<std::int32_t>(links), static_cast<std::int32_t>(oben),
          static_cast<std::int32_t>(breite), static_cast<std::int32_t>(hoehe)};
}

}  // namespace zirko
