#include "geometry/objects/schnittpunkt.h"

#include <cstddef>
#include <vector>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/schnitt_regeln.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {

// A parent of an intersection: a line with its two points, or a circle with its centre
// (x1, y1), its point (x2, y2), its radius and mode.
struct schnitt_eltern {
  bool gefunden = false;
  bool kreis = false;
  bereich_linie l;
  double radius = 0;
  bool fester_radius = false;
};

schnitt_eltern eltern_aufloesen(std::string_view name) {
  schnitt_eltern e;
  const linie_fund f = linie_aufloesen(name);
  if (f.gefunden) {
    e.gefunden = true;
    e.l = {f.ax, f.ay, f.bx, f.by};
    return e;
  }
  e.kreis = kreis_suchen(name, e.l.x1, e.l.y1, e.l.x2, e.l.y2, e.radius, e.fester_radius);
  e.gefunden = e.kreis;
  return e;
}

bool bereich_41_42(std::int32_t schnittart, const bereich_linie& zweite, double sx,
                   double sy) {
  const double tol = schnitt_toleranz(zweite);
  if (schnittart == 41) return im_segment(zweite, sx, sy, tol);
  if (schnittart == 42) return auf_strahl(zweite, sx, sy, tol);
  return true;
}

}  // namespace

void TSchnittpunkt::berechnen() {
  const schnitt_eltern e1 = eltern_aufloesen(linie1_);
  const schnitt_eltern e2 = eltern_aufloesen(linie2_);
  if (!e1.gefunden || !e2.gefunden) {
    definiert_ = false;
    return;
  }
  if (!e1.kreis && !e2.kreis) {
    double sx = 0, sy = 0;
    if (!geradenschnittpunkt(e1.l.x1, e1.l.y1, e1.l.x2, e1.l.y2, e2.l.x1, e2.l.y1, e2.l.x2,
                             e2.l.y2, sx, sy)) {
      definiert_ = false;
      x_ = 0;
      y_ = 0;
      return;
    }
    x_ = sx;
    y_ = sy;
    definiert_ = schnittart_erfuellt(schnittart_, e1.l, schnitt_toleranz(e1.l), e2.l,
                                     schnitt_toleranz(e2.l), sx, sy);
  } else {
    double s1x = x_, s1y = y_, s2x = x_, s2y = y_;
    int n = 0;
    if (e1.kreis && e2.kreis) {
      n = schnitt_kreis_kreis(e1.l.x1, e1.l.y1, e1.l.x2, e1.l.y2, e1.radius, e1.fester_radius,
                              e2.l.x1, e2.l.y1, e2.l.x2, e2.l.y2, e2.radius, e2.fester_radius,
                              s1x, s1y, s2x, s2y);
    } else {
      const schnitt_eltern& k = e1.kreis ? e1 : e2;
      const schnitt_eltern& g = e1.kreis ? e2 : e1;
      n = schnitt_gerade_kreis(g.l.x1, g.l.y1, g.l.x2, g.l.y2, k.l.x1, k.l.y1, k.l.x2, k.l.y2,
                               k.radius, k.fester_radius, s1x, s1y, s2x, s2y);
    }
    if (n < 1) {
      definiert_ = false;
      return;
    }
    definiert_ = true;
    x_ = s1x;
    y_ = s1y;
    if (n == 2) zweiten_schnittpunkt_setzen(s2x, s2y, e2.l.x1, e2.l.y1, e2.l.x2, e2.l.y2);
    // The test goes by the position this point now holds: when it was itself the later
    // partner, the sibling step has just put it on S2 and tested it there.
    if (!bereich_41_42(schnittart_, e2.l, x_, y_)) definiert_ = false;
  }
  // A computed point records only while tracing, also after a failed range test.
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, false);
}

TSchnittpunkt* TSchnittpunkt::zweiten_schnittpunkt_setzen(double sx, double sy,
                                                          double zweite_x1, double zweite_y1,
                                                          double zweite_x2, double zweite_y2) {
  konstruktion_zustand& k = konstruktion();
  const std::vector<std::unique_ptr<TSchnittpunkt>>& liste = k.schnittpunkt_liste;
  const auto partner = [this](const TSchnittpunkt& p) {
    return (p.linie1_ == linie1_ && p.linie2_ == linie2_) ||
           (p.linie1_ == linie2_ && p.linie2_ == linie1_);
  };
  TSchnittpunkt* geschwister = nullptr;
  // Entry i, when it has this object's parents and exactly its position: its partner
  // becomes the sibling.
  const auto pruefen = [&](std::size_t i) {
    const TSchnittpunkt& e = *liste[i];
    // The position first: it tells nearly every other entry apart without comparing names.
    if (e.x_ != x_ || e.y_ != y_ || e.linie1_ != linie1_ || e.linie2_ != linie2_) return;
    // Which entry is taken depends on those of the same lines at this position (the others
    // of the same lines move only with those lines, which this point reads too).
    objekt_gelesen(e);
    if (i + 1 >= liste.size()) return;  // the last entry has no partner
    if (partner(*liste[i + 1]))
      geschwister = liste[i + 1].get();
    else if (i > 0 && partner(*liste[i - 1]))
      geschwister = liste[i - 1].get();
  };
  // The search runs for every point of a pair on every recompute: the name index gives the
  // entries of the same first parent in list order, which are all the scan could take.
  const auto kandidaten = k.verzeichnis.schnitte_mit_linie1(k, linie1_);
  if (kandidaten) {
    for (const std::uint32_t i : *kandidaten) {
      pruefen(i);
      if (geschwister) break;
    }
  } else {
    for (std::size_t i = 0; i < liste.size() && geschwister == nullptr; ++i) pruefen(i);
  }
  if (geschwister == nullptr) return nullptr;
  geschwister->verschieben(sx, sy);
  geschwister->sichtbar_ = true;
  geschwister->definiert_ = true;
  if (!bereich_41_42(schnittart_, {zweite_x1, zweite_y1, zweite_x2, zweite_y2}, sx, sy))
    geschwister->definiert_ = false;
  return geschwister;
}

void TSchnittpunkt::zeichnen() {
  berechnen();
  if (!definiert_ || !sichtbar_) return;
  punkt_zeichnen(aussehen_, x_, y_, koordinaten_sichtbar_, hilfslinien_sichtbar_);
}

bool schnittpunkt_suchen(std::string_view name, double& x, double& y) {
  return suche::punkt<TSchnittpunkt>(name, x, y);
}

std::unique_ptr<TSchnittpunkt> TSchnittpunkt::neu_nach_vorgaben() {
  return mit_punktattributen(std::make_unique<TSchnittpunkt>(),
                             einstellungen().schnittpunkt_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TSchnittpunkt);

}  // namespace zirko
