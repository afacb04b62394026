/*
 * Links a text box to an anchor on the object named by element_. berechnen moves the box to its
 * stored distance and direction from the anchor, so every draw makes it follow the construction.
 * textlage_uebernehmen keeps the box where it is and stores its new distance and direction
 * instead. Both find the anchor first and end in rahmen_anschliessen.
 */
#include "geometry/objects/textelement.h"

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_anzeigen.h"

namespace zirko {

bool TTextelement::anker_finden(double& x, double& y, bool& an_linie) const {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // A point name wins: the anchor is the point itself, and teilverhaeltnis_ is not used.
  if (punkt_nach_kennbuchstabe(element_, x1, y1)) {
    x = x1;
    y = y1;
    an_linie = false;
    return true;
  }
  // This is checked only after the point lookup; on false, x, y and an_linie stay as the caller
  // passed them.
  if (element_.empty()) return false;
  double radius = 0;
  bool fester_radius = false;
  const bool gefunden = element_.front() == kennbuchstabe_kreis
                            ? kreis_suchen(element_, x1, y1, x2, y2, radius, fester_radius)
                            : linie_nach_kennbuchstabe(element_, x1, y1, x2, y2);
  if (!gefunden) return false;
  // For a line kind or circle, the anchor lies at the ratio teilverhaeltnis_ between the two
  // points found.
  verhaeltnispunkt(x1, y1, x2, y2, teilverhaeltnis_, x, y);
  an_linie = true;
  return true;
}

void TTextelement::rahmen_anschliessen(double anker_x, double anker_y) {
  // The centre is half the frame's pixel size away from the top-left corner, so y is subtracted.
  // Integer halving drops an odd pixel, so a width of 41 gives 20.
  const double mitte_x = x_ + welt_dx(0, rahmenbreite_ / 2);
  const double mitte_y = y_ - welt_dy(0, rahmenhoehe_ / 2);
  lage_ = lage_bestimmen(mitte_x, mitte_y, anker_x, anker_y);
  rahmen_ausrichten(lage_, rahmenbreite_, rahmenhoehe_, x_, y_, ecke_x_, ecke_y_);
  definiert_ = true;
}

void TTextelement::berechnen() {
  double ax = 0, ay = 0;
  bool an_linie = false;
  if (!anker_finden(ax, ay, an_linie)) {
    definiert_ = false;
    return;
  }
  an_linie_ = an_linie;
  element_x_ = ax;
  element_y_ = ay;
  polarpunkt(ax, ay, abstand_, richtung_, x_, y_);
  rahmen_anschliessen(ax, ay);
}

void TTextelement::textlage_uebernehmen() {
  double ax = 0, ay = 0;
  bool an_linie = false;
  if (!anker_finden(ax, ay, an_linie)) {
    definiert_ = false;
    return;
  }
  an_linie_ = an_linie;
  element_x_ = ax;
  element_y_ = ay;
  abstand_ = punktabstand(ax, ay, x_, y_);
  richtung_ = richtungswinkel(ax, ay, x_, y_);
  rahmen_anschliessen(ax, ay);
}

void TTextelement::verschieben(double x, double y) {
  // The change is reported while the object still holds its old corner.
  objekt_wird_geaendert(*this);
  x_ = x;
  y_ = y;
  textlage_uebernehmen();
}

void TTextelement::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  text_zeichnen(aussehen_, rahmen_, rahmenbreite_, rahmenhoehe_, x_, y_, element_x_, element_y_,
                ecke_x_, ecke_y_, text_);
}

void TTextelement::setze_text(const TTextzeilen& zeilen) {
  for (std::size_t i = 0; i < text_.size(); ++i)
    text_[i] = text_kuerzen(zeilen[i], textzeile_laenge);
  const rahmenmass m =
      rahmen_fuer_text(text_, aussehen_.schriftgroesse, rahmenbreite_, rahmenhoehe_);
  rahmenbreite_ = m.breite;
  rahmenhoehe_ = m.hoehe;
}

std::unique_ptr<TTextelement> TTextelement::neu_nach_vorgaben() {
  return mit_kastenattributen(std::make_unique<TTextelement>("P00"),
                              einstellungen().textelement_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TTextelement);

}  // namespace zirko
