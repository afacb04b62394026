#include <string_view>
#include <utility>

#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/schnitt_regeln.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {
namespace {

// The point named `name` in the one list its first letter names.
bool punkt_nach_buchstabe(std::string_view name, double& x, double& y) {
  if (name.empty()) return false;
  switch (name.front()) {
    case 'P': return punkt_suchen(name, x, y);
    case 'M': return mittelpunkt_suchen(name, x, y);
    case 'L': return lotfusspunkt_suchen(name, x, y);
    case 'S': return schnittpunkt_suchen(name, x, y);
    case 'Q': return spiegelpunkt_suchen(name, x, y);
    default: return false;
  }
}

// The line named `name` in the one list its first letter names; circles and curves are
// never found.
bool linie_nach_buchstabe(std::string_view name, double& ax, double& ay, double& bx,
                          double& by) {
  if (name.empty()) return false;
  double steigung = 0;
  switch (name.front()) {
    case 's': return strecke_suchen(name, ax, ay, bx, by);
    case 'h': return strahl_suchen(name, ax, ay, bx, by);
    case 'g': return gerade_suchen(name, ax, ay, bx, by);
    case 'm': return mittelsenkrechte_suchen(name, ax, ay, bx, by, steigung);
    case 'l': return lotstrecke_suchen(name, ax, ay, bx, by);
    case 'o': return lotgerade_suchen(name, ax, ay, bx, by);
    case 'v': return winkelhalbierende1_suchen(name, ax, ay, bx, by);
    case 'w': return winkelhalbierende2_suchen(name, ax, ay, bx, by);
    case 'n': return senkrechte_suchen(name, ax, ay, bx, by);
    case 'p': return parallele_suchen(name, ax, ay, bx, by);
    case 'e': return winkelstrahl_suchen(name, ax, ay, bx, by);
    case 'f': return winkelgerade_suchen(name, ax, ay, bx, by);
    default: return false;
  }
}

}  // namespace

void TWinkelstrahl::berechnen() {
  double px = 0, py = 0;
  if (!punkt_nach_buchstabe(punkt_, px, py)) {
    definiert_ = false;
    return;
  }
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!linie_nach_buchstabe(linie_, ax, ay, bx, by)) {
    definiert_ = false;
    return;
  }
  definiert_ = true;
  if (richtungsumkehr_) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  x1_ = px;
  y1_ = py;
  linienmitte_x_ = static_cast<double>((static_cast<long double>(ax) + bx) / 2);
  linienmitte_y_ = static_cast<double>((static_cast<long double>(ay) + by) / 2);
  // Reduced by whole turns, so any typed angle gives a direction polarpunkt accepts.
  richtung_ = richtung_reduzieren(static_cast<double>(static_cast<long double>(winkel_) +
                                                      richtungswinkel(ax, ay, bx, by)));
  polarpunkt(x1_, y1_, 1, richtung_, x2_, y2_);
  steigung_ = steigung_berechnen(x1_, y1_, x2_, y2_);
  gleichung_ = text_kuerzen(geradengleichung(x1_, y1_, x2_, y2_), gleichung_laenge);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  gebundene_punkte_nachfuehren(name_);
}

void TWinkelstrahl::setze_linie(std::string_view name) {
  linie_ = text_kuerzen(name, name_laenge);
  berechnen();
}

void TWinkelstrahl::setze_winkel(double wert) {
  winkel_ = wert;
  berechnen();
}

}  // namespace zirko
