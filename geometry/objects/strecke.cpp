/*
 * Recomputes, draws and edits segments, rays and lines built on two named points. The shared
 * berechnen resolves both ends and derives length, slope, intercept, inclination and equation,
 * then re-places the points bound to the object. Each zeichnen recomputes first, so it draws from
 * current parent positions. A fixed length is kept by moving an end point object, not only the
 * stored ends.
 */
#include "geometry/objects/strecke.h"

#include <cmath>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

void TStrecke::berechnen() {
  double ax = 0, ay = 0, bx = 0, by = 0;
  // Short-circuits: when the first point fails, the second is not looked up, and the old ends,
  // length and slope stay as they were.
  if (!punkt_aufloesen(punkt1_, ax, ay) || !punkt_aufloesen(punkt2_, bx, by)) {
    definiert_ = false;
    return;
  }
  definiert_ = true;
  x1_ = ax;
  y1_ = ay;
  x2_ = bx;
  y2_ = by;
  laenge_ = punktabstand(x1_, y1_, x2_, y2_);
  steigung_ = steigung_berechnen(x1_, y1_, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  // Slopes within 1e-8 of zero count as horizontal, so the inclination is exactly 0.
  neigung_ = std::fabs(steigung_) <= 1e-8 ? 0 : arctan_begrenzt(steigung_);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  // Comes last because the bound points are placed from the ends and equation just stored.
  gebundene_punkte_nachfuehren();
}

void TStrecke::gebundene_punkte_nachfuehren() const {
  // Qualified with the namespace so the call reaches the free function of that name and not this
  // member.
  zirko::gebundene_punkte_nachfuehren(name_);
}

void TStrecke::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  strecke_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_);
}

void TStrahl::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  strahl_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

void TGerade::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  gerade_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

void TStrecke::feste_laenge_anwenden() {
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!punkt_aufloesen(punkt1_, ax, ay) || !punkt_aufloesen(punkt2_, bx, by)) {
    definiert_ = false;
    return;
  }
  if (feste_laenge_) {
    definiert_ = true;
    // Only a free or bound point (name letter "P") can be moved; the far end of the
    // first such end, counted from punkt2, keeps its direction from the other end.
    auto alle_verschieben = [](const std::string& name, double x, double y) {
      // punkt_position returns a negative value when no further point has the name; each search
      // starts after the previous hit, so every namesake moves.
      for (std::int64_t i = punkt_position(name); i >= 0;
           i = punkt_position(name, static_cast<std::size_t>(i) + 1))
        konstruktion().punkt_liste[static_cast<std::size_t>(i)]->verschieben(x, y);
    };
    // When neither end name starts with the point letter, nothing moves, yet the object is marked
    // defined and its stored ends are not refreshed.
    if (punkt2_.starts_with(kennbuchstabe_punkt)) {
      x1_ = ax;
      y1_ = ay;
      // Keeps end 1 and puts end 2 at distance laenge in the direction from a to b: a (0, 0), b
      // (3, 4) and laenge 10 give (6, 8).
      polarpunkt(x1_, y1_, laenge_, richtungswinkel(ax, ay, bx, by), x2_, y2_);
      alle_verschieben(punkt2_, x2_, y2_);
    } else if (punkt1_.starts_with(kennbuchstabe_punkt)) {
      x2_ = bx;
      y2_ = by;
      polarpunkt(x2_, y2_, laenge_, richtungswinkel(bx, by, ax, ay), x1_, y1_);
      alle_verschieben(punkt1_, x1_, y1_);
    }
  }
  gebundene_punkte_nachfuehren();
}

void TStrecke::setze_punkt1(std::string_view name) {
  punkt1_ = text_kuerzen(name, name_laenge);
  namen_geaendert(this);
  berechnen();
}

void TStrecke::setze_punkt2(std::string_view name) {
  punkt2_ = text_kuerzen(name, name_laenge);
  namen_geaendert(this);
  berechnen();
}

void TStrecke::setze_laenge(double laenge) {
  laenge_ = laenge;
  // Without a movable end, the next berechnen replaces the stored length with the measured one.
  feste_laenge_anwenden();
}

bool strecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::linie_durch_punkte<TStrecke>(name, x1, y1, x2, y2);
}
bool gerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::linie_durch_punkte<TGerade>(name, x1, y1, x2, y2);
}

std::unique_ptr<TStrecke> TStrecke::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TStrecke>("P00", "P00"),
                              einstellungen().strecken_vorgaben);
}

std::unique_ptr<TStrahl> TStrahl::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TStrahl>("P00", "P00"),
                              einstellungen().strahl_vorgaben);
}

std::unique_ptr<TGerade> TGerade::neu_nach_vorgaben() {
  return mit_linienattributen(std::make_unique<TGerade>("P00", "P00"),
                              einstellungen().geraden_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TStrecke);
ZIRKO_OBJEKTART_TEILE(TStrahl);
ZIRKO_OBJEKTART_TEILE(TGerade);

}  // namespace zirko
