/*
 * Computes the ray or line at an angle to a reference line. berechnen resolves the start point and
 * the line, turns the line's direction by winkel_, and stores the start, a point one unit out, the
 * line's midpoint for the arc, slope, intercept and equation. Both zeichnen methods draw from
 * these fields.
 */
#include <string_view>
#include <utility>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/schnitt_regeln.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"
#include "geometry/objects/zeichnen_anzeigen.h"

namespace zirko {

void TWinkelstrahl::berechnen() {
  double px = 0, py = 0;
  if (!punkt_nach_kennbuchstabe(punkt_, px, py)) {
    definiert_ = false;
    return;
  }
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!linie_nach_kennbuchstabe(linie_, ax, ay, bx, by)) {
    definiert_ = false;
    return;
  }
  definiert_ = true;
  // Swapping the endpoints turns the line's direction by pi but leaves its midpoint unchanged.
  if (richtungsumkehr_) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  x1_ = px;
  y1_ = py;
  // The sum is taken in long double before halving and is rounded back to double once.
  linienmitte_x_ = static_cast<double>((static_cast<long double>(ax) + bx) / 2);
  linienmitte_y_ = static_cast<double>((static_cast<long double>(ay) + by) / 2);
  // Reduced by whole turns, so any typed angle gives a direction polarpunkt accepts.
  richtung_ = richtung_reduzieren(static_cast<double>(static_cast<long double>(winkel_) +
                                                      richtungswinkel(ax, ay, bx, by)));
  // For example, winkel_ 7 and a line direction of 0.5 sum to 7.5, which is reduced by one turn to
  // about 1.217 before the unit point is placed.
  polarpunkt(x1_, y1_, 1, richtung_, x2_, y2_);
  steigung_ = steigung_berechnen(x1_, y1_, x2_, y2_);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  gebundene_punkte_nachfuehren(name_);
}

void TWinkelstrahl::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  winkelstrahl_zeichnen(aussehen_, richtungsumkehr_, merker_, x1_, y1_, x2_, y2_, linienmitte_x_,
                        linienmitte_y_, steigung_, achsenabschnitt_, winkel_, winkel_sichtbar_);
}

void TWinkelgerade::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  // This draws from the same fields as the ray but passes neither richtungsumkehr_ nor merker_;
  // the reversal already acts through berechnen.
  winkelgerade_zeichnen(aussehen_, x1_, y1_, x2_, y2_, linienmitte_x_, linienmitte_y_, steigung_,
                        achsenabschnitt_, winkel_, winkel_sichtbar_);
}

void TWinkelstrahl::setze_winkel(double wert) {
  winkel_ = wert;
  // Recomputing at once makes the ray and the points bound to it follow the new angle.
  berechnen();
}

bool winkelstrahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::gespeicherte_linie<TWinkelstrahl>(name, x1, y1, x2, y2);
}

bool winkelgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::gespeicherte_linie<TWinkelgerade>(name, x1, y1, x2, y2);
}

ZIRKO_OBJEKTART_TEILE(TWinkelstrahl);
ZIRKO_OBJEKTART_TEILE(TWinkelgerade);

}  // namespace zirko
