#include "geometry/objects/koordinaten.h"

#include <cmath>
#include <limits>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

namespace {
ansicht_zustand eigene_ansicht;
}  // namespace

namespace detail {
ansicht_zustand* ansicht_gebunden = &eigene_ansicht;

void ansicht_binden(ansicht_zustand* a) { ansicht_gebunden = a != nullptr ? a : &eigene_ansicht; }
}  // namespace detail

namespace {

// Far enough for any origin a finite scale can produce, and far from int64 overflow when
// the bitmap height is subtracted.
constexpr double ursprung_grenze = 4611686018427387904.0;  // 2^62

std::int64_t ursprung_runden(double v) {
  // v is finite (scale and window are); the clamp only keeps the conversion defined.
  return static_cast<std::int64_t>(std::clamp(v, -ursprung_grenze, ursprung_grenze));
}

bool brauchbar(double v) { return std::isfinite(v) && v != 0; }

std::int32_t saettigen(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void transformation_berechnen() {
  ansicht_zustand& a = ansicht();
  const einstellungen_zustand& e = einstellungen();

  a.bild_links = 0;
  a.bild_rechts = a.zeichen_bitmap_breite;
  a.bild_oben = 0;
  a.bild_unten = a.zeichen_bitmap_hoehe;
  a.bild_breite = a.bild_rechts - a.bild_links;
  a.bild_hoehe = a.bild_unten - a.bild_oben;

  const double breite = e.welt_xmax - e.welt_xmin;
  const double hoehe = e.welt_ymax - e.welt_ymin;
  if (!brauchbar(breite) || !brauchbar(hoehe)) return;
  const double mx = a.bild_breite / breite;
  const double my = a.bild_hoehe / hoehe;
  if (!brauchbar(mx) || !brauchbar(my)) return;

  a.welt_breite = breite;
  a.welt_hoehe = hoehe;
  a.massstab_x = mx;
  a.massstab_y = my;
  // trunc(v + 0.5): rounds half up only for non-negative values, as the conversion did.
  a.ursprung_x_voll = ursprung_runden(std::trunc(-e.welt_xmin * mx + 0.5));
  a.ursprung_y_voll = a.bild_hoehe - ursprung_runden(std::trunc(-e.welt_ymin * my + 0.5));
}

double welt_x(std::int32_t sx) {
  const ansicht_zustand& a = ansicht();
  // Integer division cuts toward zero, as the bracket's `div` does.
  const std::int64_t klammer =
      std::int64_t{sx} + a.scroll_x - a.bild_links - a.ursprung_x_voll / ueberabtastung;
  return ueberabtastung * static_cast<double>(klammer) / a.massstab_x;
}

double welt_y(std::int32_t sy) {
  const ansicht_zustand& a = ansicht();
  const std::int64_t klammer = std::int64_t{a.scroll_y} - a.bild_hoehe - sy +
                               a.ursprung_y_voll / ueberabtastung + a.bild_oben;
  return ueberabtastung * static_cast<double>(klammer) / a.massstab_y;
}

double welt_dx(std::int32_t sx1, std::int32_t sx2) { return std::fabs(welt_x(sx1) - welt_x(sx2)); }

double welt_dy(std::int32_t sy1, std::int32_t sy2) { return std::fabs(welt_y(sy1) - welt_y(sy2)); }

std::int32_t schirm_x(double x) {
  return saettigen(std::int64_t{bild_x(x)} - ansicht().scroll_x);
}

std::int32_t schirm_y(double y) {
  const ansicht_zustand& a = ansicht();
  return saettigen(std::int64_t{bild_y(y)} - a.bild_hoehe + a.scroll_y);
}

}  // namespace zirko
