/*
 * Computes an angle display from two line names and keeps its round frame tied to the vertex.
 * berechnen finds the vertex and angle, then places the frame at abstand_ and richtung_ from the
 * vertex. winkelmarke_versetzen works the other way and stores the frame's current offset.
 * marke_anschliessen serves both and needs the vertex already set.
 */
#include "geometry/objects/winkelelement.h"

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_anzeigen.h"

namespace zirko {

void TWinkelelement::berechnen() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Only linie1_ is looked up here, but an empty linie2_ still makes the display undefined before
  // any lookup of it.
  if (linie1_.empty() || linie2_.empty() || !linie_nach_kennbuchstabe(linie1_, x1, y1, x2, y2)) {
    definiert_ = false;
    return;
  }
  const bool gleich = linie1_ == linie2_;
  double winkel = 0, sx = 0, sy = 0;
  if (gleich) {
    winkel = richtungswinkel(x1, y1, x2, y2);
    verhaeltnispunkt(x1, y1, x2, y2, teilverhaeltnis_, sx, sy);
  } else {
    double x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    if (!linie_nach_kennbuchstabe(linie2_, x3, y3, x4, y4)) {
      definiert_ = false;
      return;
    }
    winkel = winkeldifferenz(richtungswinkel(x1, y1, x2, y2), richtungswinkel(x3, y3, x4, y4));
    // Parallel lines have no vertex; the display then sits by what the kernel reports.
    geradenschnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, sx, sy);
  }
  // The fields change only once every lookup has succeeded, so an undefined display keeps its last
  // vertex and angle.
  gleiche_linie_ = gleich;
  winkel_ = winkel;
  scheitel_x_ = sx;
  scheitel_y_ = sy;
  polarpunkt(sx, sy, abstand_, richtung_, x_, y_);
  marke_anschliessen();
  definiert_ = true;
}

void TWinkelelement::marke_anschliessen() {
  lage_ = lage_bestimmen(x_, y_, scheitel_x_, scheitel_y_);
  marke_ausrichten(lage_, rahmenradius_, x_, y_, anschluss_x_, anschluss_y_);
}

void TWinkelelement::winkelmarke_versetzen() {
  abstand_ = punktabstand(scheitel_x_, scheitel_y_, x_, y_);
  richtung_ = richtungswinkel(scheitel_x_, scheitel_y_, x_, y_);
  marke_anschliessen();
}

void TWinkelelement::verschieben(double x, double y) {
  objekt_wird_geaendert(*this);
  x_ = x;
  y_ = y;
  winkelmarke_versetzen();
}

void TWinkelelement::zeichnen() {
  // The frame stays where it is rather than moving to the stored offset; lage_ and the attachment
  // point are refreshed before drawing.
  winkelmarke_versetzen();
  if (!definiert_ || !sichtbar_) return;
  winkelanzeige_zeichnen(aussehen_, rahmen_, rahmenradius_, x_, y_, scheitel_x_, scheitel_y_,
                         anschluss_x_, anschluss_y_,
                         anzeigewinkel(winkel_, komplementwinkel_, nebenwinkel_));
}

void TWinkelelement::setze_linie2(std::string_view name) {
  linie2_ = text_kuerzen(name, name_laenge);
  // Unlike setze_linie1, this setter recomputes at once, using whatever linie1_ holds at that
  // moment.
  berechnen();
}

std::unique_ptr<TWinkelelement> TWinkelelement::neu_nach_vorgaben() {
  return mit_anzeigeattributen(std::make_unique<TWinkelelement>(),
                               einstellungen().winkelanzeige_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TWinkelelement);

}  // namespace zirko
