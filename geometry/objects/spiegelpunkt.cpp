/*
 * Computes and draws a mirror point. berechnen resolves the source point and then a centre, which
 * is a named point, the foot of the perpendicular on a line object, or a chosen vertex of a curve.
 * It places the image as far beyond that centre as the source lies before it. zeichnen always
 * recomputes first, so it draws from the parents' current positions, and the source position is
 * kept for the connecting line.
 */
#include "geometry/objects/spiegelpunkt.h"

#include <string_view>

#include "geometry/objects/kern.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/kurvenpunkte.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/schnitt_regeln.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {

// Decides by the first letter alone whether the centre is resolved as a point; an empty name is
// not, so it goes to the line and curve lookups.
bool punktbuchstabe(std::string_view name) {
  if (name.empty()) return false;
  switch (name.front()) {
    case 'P':
    case 'M':
    case 'L':
    case 'S':
    case 'Q':
      return true;
    default:
      return false;
  }
}

}  // namespace

void TSpiegelpunkt::berechnen() {
  double qx = 0, qy = 0;
  if (!punkt_aufloesen(punkt_, qx, qy)) {
    definiert_ = false;
    return;
  }
  double fx = 0, fy = 0;  // the centre, the foot on the line, or the foot vertex
  if (punktbuchstabe(spiegelzentrum_)) {
    if (!punkt_aufloesen(spiegelzentrum_, fx, fy)) {
      definiert_ = false;
      return;
    }
  } else {
    const linie_fund l = linie_aufloesen(spiegelzentrum_);
    if (l.gefunden) {
      double lotsteigung = 0;
      fusspunkt_berechnen(qx, qy, l.ax, l.ay, l.bx, l.by, fx, fy, lotsteigung);
    } else {
      // The vertices are copied: the curve may be a trace that grows while we look.
      TKurvenpunkte punkte;
      TKurvensteigungen steigungen;
      TKurvengueltig gueltig;
      std::int32_t anzahl = 0;
      if (!kurve_suchen(spiegelzentrum_, punkte, steigungen, gueltig, anzahl)) {
        definiert_ = false;
        return;
      }
      // Recorded before the vertex choice, so the source position is updated even when no vertex
      // fits and the point turns undefined.
      punkt_x_ = qx;
      punkt_y_ = qy;
      const std::int32_t f = fussecke_waehlen(qx, qy, punkte, gueltig, anzahl);
      // Zero means no usable vertex; any other value indexes the copied vertices.
      if (f == 0) {
        definiert_ = false;
        return;
      }
      fx = punkte.nr(f).x;
      fy = punkte.nr(f).y;
    }
  }
  definiert_ = true;
  punkt_x_ = qx;
  punkt_y_ = qy;
  // The image lies at distance d from the centre, going on in the direction from source to centre:
  // source (1, 2) and centre (3, 2) give d = 2 toward +x and the image (5, 2).
  const double d = punktabstand(qx, qy, fx, fy);
  const double w = richtungswinkel(qx, qy, fx, fy);
  polarpunkt(fx, fy, d, w, x_, y_);
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, false);
}

void TSpiegelpunkt::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  spiegelpunkt_zeichnen(aussehen_, x_, y_, koordinaten_sichtbar_, hilfslinien_sichtbar_, punkt_x_,
                        punkt_y_, verbindungslinie_sichtbar_, verbindungslinie_stil_,
                        verbindungslinie_breite_, verbindungslinie_farbe_);
}

bool spiegelpunkt_suchen(std::string_view name, double& x, double& y) {
  return suche::punkt<TSpiegelpunkt>(name, x, y);
}

std::unique_ptr<TSpiegelpunkt> TSpiegelpunkt::neu_nach_vorgaben() {
  const TSpiegelpunktVorgaben& v = einstellungen().spiegelpunkt_vorgaben;
  auto q = mit_punktattributen(std::make_unique<TSpiegelpunkt>(), v);
  q->setze_verbindungslinie(v.verbindungslinie_stil, v.verbindungslinie_breite,
                            v.verbindungslinie_farbe, v.verbindungslinie_sichtbar);
  return q;
}

ZIRKO_OBJEKTART_TEILE(TSpiegelpunkt);

}  // namespace zirko
