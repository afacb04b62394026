/*
 * Computes and draws the midpoint of two named points, both looked up with `punkt_aufloesen` on
 * every recompute. Drawing always recomputes first, and setting the second point recomputes at
 * once.
 */
#include "geometry/objects/mittelpunkt.h"

#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

void TMittelpunkt::berechnen() {
  double ax = 0, ay = 0, bx = 0, by = 0;
  // The second point is looked up only when the first one resolves.
  if (punkt_aufloesen(punkt1_, ax, ay) && punkt_aufloesen(punkt2_, bx, by)) {
    definiert_ = true;
    // Each coordinate is summed in long double before halving. For example, parents (2, 4) and (6,
    // 0) give (4, 2).
    x_ = static_cast<double>((static_cast<long double>(ax) + bx) / 2);
    y_ = static_cast<double>((static_cast<long double>(ay) + by) / 2);
  } else {
    definiert_ = false;
  }
  // A computed point records only while tracing; its last vertex is kept otherwise.
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, false);
}

void TMittelpunkt::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  mittelpunkt_zeichnen(aussehen_, x_, y_, koordinaten_sichtbar_, hilfslinien_sichtbar_);
}

void TMittelpunkt::setze_punkt2(std::string_view name) {
  punkt2_ = text_kuerzen(name, name_laenge);
  berechnen();
}

void TMittelpunkt::setze_aktiv(bool an) {
  aktiv_ = an;
  // Switching it off also hides it, but switching it on does not show it again.
  if (!an) sichtbar_ = false;
}

bool mittelpunkt_suchen(std::string_view name, double& x, double& y) {
  return suche::punkt<TMittelpunkt>(name, x, y);
}

std::unique_ptr<TMittelpunkt> TMittelpunkt::neu_nach_vorgaben() {
  // Grey until it takes its record's look.
  return mit_punktattributen(
      std::make_unique<TMittelpunkt>("P00", "P00", 114, 0x808080, false, false, "M00"),
      einstellungen().mittelpunkt_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TMittelpunkt);

}  // namespace zirko
