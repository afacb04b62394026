// The perpendicular from a point onto a line (TLotStrecke, drawn as a segment, and
// TLotgerade, drawn as a line) and its foot point (TLotfusspunkt).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {

using ld = long double;

// Whether the foot (fx, fy) lies on the bounded parent A -> B: within the box spanned by
// A and B for a segment, not behind A (compared on x) for a ray, anywhere otherwise.
// The foot of a point straight above a segment's end is computed a few units in the last
// place off the end; a tolerance relative to |AB| keeps that foot on the segment instead
// of letting the perpendicular flicker while it is dragged.
bool fuss_im_bereich(std::int32_t basisart, ld ax, ld ay, ld bx, ld by, ld fx, ld fy) {
  const ld toleranz = 1e-9L * std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  switch (basisart) {
    case 1:
      return !(std::fabs(fx - (ax + bx) / 2) - std::fabs(bx - ax) / 2 > toleranz ||
               std::fabs(fy - (ay + by) / 2) - std::fabs(by - ay) / 2 > toleranz);
    case 2:
      return ax < bx ? fx >= ax - toleranz : fx <= ax + toleranz;
    default:
      return true;
  }
}

// The first perpendicular of that name in the list, usable or not.
template <class T>
const T* erster_namensgleicher(const std::vector<std::unique_ptr<T>>& liste,
                               const std::string& name) {
  for (const std::unique_ptr<T>& lot : liste)
    if (lot->name() == name) return lot.get();
  return nullptr;
}

}  // namespace

// --- TLotStrecke, TLotgerade ---------------------------------------------------------------

void TLotStrecke::berechnen() {
  const punkt_und_linie eltern = punkt_und_linie_aufloesen(punkt_, linie_);
  definiert_ = eltern.gefunden;
  if (!definiert_) return;
  const double px = eltern.px, py = eltern.py;
  const linie_fund& l = eltern.l;
  double ax = l.ax, ay = l.ay, bx = l.bx, by = l.by;
  if (l.gefunden_von == objektart_mittelsenkrechte) {
    // A bisector is taken as the line through its midpoint with its stored slope. For a
    // vertical one (slope 1e25) the second point lies 1e24 above the first, which long
    // double carries without loss of the first point's x.
    const ld b_x = static_cast<ld>(ax) + 0.1L;
    const ld b_y = static_cast<ld>(ay) + (b_x - ax) * static_cast<ld>(l.steigung_mittelsenkrechte);
    bx = static_cast<double>(b_x);
    by = static_cast<double>(b_y);
  }
  // A base whose two points coincide gives the foot on its first point and slope 0.
  fusspunkt_berechnen(px, py, ax, ay, bx, by, x2_, y2_, steigung_);
  x1_ = px;
  y1_ = py;
  laenge_ = punktabstand(x1_, y1_, x2_, y2_);
  richtung_ = richtungswinkel(x1_, y1_, x2_, y2_);
  gleichung_.setzen(x1_, y1_, x2_, y2_);
  achsenabschnitt_ = achsenabschnitt_berechnen(x1_, y1_, x2_, y2_);
  if (!fuss_im_bereich(basisart_, ax, ay, bx, by, x2_, y2_)) definiert_ = false;
  gebundene_punkte_nachfuehren(name_);
}

void TLotStrecke::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  lotstrecke_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_);
}

void TLotgerade::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  lotgerade_zeichnen(aussehen_, x1_, y1_, x2_, y2_, steigung_, achsenabschnitt_);
}

// --- TLotfusspunkt -------------------------------------------------------------------------

void TLotfusspunkt::berechnen() {
  const konstruktion_zustand& k = konstruktion();
  const TLotStrecke* lot = erster_namensgleicher(k.lotstrecken_liste, lot_);
  if (!lot) lot = erster_namensgleicher(k.lotgeraden_liste, lot_);
  if (lot) {
    objekt_gelesen(*lot);
    x_ = lot->x2();
    y_ = lot->y2();
    definiert_ = lot->definiert();
  } else {
    definiert_ = false;
  }
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, false);
}

void TLotfusspunkt::zeichnen() {
  berechnen();
  TPunkt::zeichnen();
}

bool lotstrecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2) {
  return suche::lot_durch_punkte<TLotStrecke>(name, x1, y1, x2, y2);
}

std::unique_ptr<TLotfusspunkt> TLotfusspunkt::neu_nach_vorgaben() {
  return mit_punktattributen(std::make_unique<TLotfusspunkt>(),
                             einstellungen().lotfusspunkt_vorgaben);
}

std::unique_ptr<TLotfusspunkt> TLotfusspunkt::neu_zu(const TLotStrecke& lot, std::string& name,
                                                     std::string& beschriftung) {
  auto f = neues_objekt<TLotfusspunkt>();
  neuer_lotfusspunktname(name, beschriftung);
  f->setze_name(name, beschriftung);
  f->setze_lot(lot.name());
  f->verschieben(lot.x2(), lot.y2());
  return f;
}

ZIRKO_OBJEKTART_TEILE(TLotStrecke);
ZIRKO_OBJEKTART_TEILE(TLotfusspunkt);
ZIRKO_OBJEKTART_TEILE(TLotgerade);

}  // namespace zirko
