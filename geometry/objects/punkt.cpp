#include "geometry/objects/punkt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {
namespace {

constexpr double zwei_pi = 2 * std::numbers::pi;

// At most this many pulls per move: at the counter values 0 to 20.
constexpr std::int32_t zieh_tiefe_max = 20;

// Differences within this of zero give no direction (the kernel's own snap threshold);
// a line carrier whose points are this close counts as one point.
constexpr double richtungslos = 1e-6;

bool ist_strecke(std::int32_t art) {
  return art == objektart_strecke || art == objektart_lotstrecke;
}
bool ist_strahl(std::int32_t art) {
  return art == objektart_strahl || art == objektart_winkelhalbierende1 ||
         art == objektart_winkelstrahl;
}
bool ist_kurve(std::int32_t art) {
  return art == objektart_spurkurve || art == objektart_implizite_kurve;
}

// Allowance of the range tests for the rounding of a computed coordinate: a point that
// lies on a segment's end must not be refused because its other coordinate came out one
// unit in the last place beyond the end.
double rundungszugabe(double a, double b) {
  return 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Is the place (cx, cy) on the carrier P1P2 of kind `art`? Segments: inside the box the
// two points span; rays and perpendicular segments: not behind P1 on x; other kinds: yes.
bool auf_traeger_annehmen(std::int32_t art, double cx, double cy, double x1, double y1,
                          double x2, double y2) {
  if (art == objektart_strecke) {
    return cx >= std::min(x1, x2) - rundungszugabe(x1, x2) &&
           cx <= std::max(x1, x2) + rundungszugabe(x1, x2) &&
           cy >= std::min(y1, y2) - rundungszugabe(y1, y2) &&
           cy <= std::max(y1, y2) + rundungszugabe(y1, y2);
  }
  if (ist_strahl(art) || art == objektart_lotstrecke) return x1 < x2 ? cx >= x1 : cx <= x1;
  return true;
}

// The three passes over the vertices of the carrier curve: the first vertex within 0.25,
// else the first within 0.1 in x, else the first within 0.1 in y. Valid flags are not
// consulted.
bool kurvenpunkt_waehlen(const TKurvenkopie& kurve, double& x, double& y) {
  const std::int32_t n = std::clamp(kurve.anzahl, 0, kurvenpunkte_max);
  auto erster = [&](auto passt) {
    for (std::int32_t k = 1; k <= n; ++k) {
      const TKurvenpunkt& p = kurve.punkte.nr(k);
      if (passt(p)) {
        x = p.x;
        y = p.y;
        return true;
      }
    }
    return false;
  };
  return erster([&](const TKurvenpunkt& p) { return punktabstand(p.x, p.y, x, y) <= 0.25; }) ||
         erster([&](const TKurvenpunkt& p) { return std::fabs(p.x - x) <= 0.1; }) ||
         erster([&](const TKurvenpunkt& p) { return std::fabs(p.y - y) <= 0.1; });
}

bool zusammenfallend(double x1, double y1, double x2, double y2) {
  return std::fabs(x2 - x1) <= richtungslos && std::fabs(y2 - y1) <= richtungslos;
}

// The point at the signed distance d from P1 along the direction P1 -> P2.
void entlang(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  double w = richtungswinkel(x1, y1, x2, y2);
  if (d < 0) {
    d = -d;
    w += std::numbers::pi;
    if (w >= zwei_pi) w -= zwei_pi;
  }
  x = x1;
  y = y1;
  polarpunkt(x1, y1, d, w, x, y);
}

}  // namespace

// --- TPunkt ------------------------------------------------------------------------------

void TPunkt::zeichnen() const {
  if (!definiert_ || !sichtbar_) return;
  punkt_zeichnen(aussehen_, x_, y_, koordinaten_sichtbar_, hilfslinien_sichtbar_);
}

void TPunkt::verschieben(double x, double y) {
  // Every move that does not come from a pull starts afresh: its own pull count, and no
  // segment exempt from pulling. Only the drag step reset both before, so dialogs,
  // animations, binding and fixed lengths inherited a spent counter, or the name of the
  // segment that last pulled this point, and silently stopped pulling.
  konstruktion().zieh_tiefe = 0;
  ziehende_strecke_.clear();
  verschieben_gezogen(x, y);
}

void TPunkt::verschieben_gezogen(double x, double y) {
  objekt_wird_geaendert(*this);
  alt_x_ = x_;
  alt_y_ = y_;
  if (fixiert_ && !gebunden_) return;
  const double alt_teilverhaeltnis = teilverhaeltnis_;
  const double alt_abstand = abstand_;
  if (gebunden_ && !gebunden_an_.empty())
    auf_traeger_projizieren(gebunden_an_, x, y, teilverhaeltnis_, abstand_);
  x_ = x;
  y_ = y;
  // A curve that cannot take the vertex records nothing; the move and its pulls go on.
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, true);
  if (!segmente_ziehen()) {
    x_ = alt_x_;
    y_ = alt_y_;
    teilverhaeltnis_ = alt_teilverhaeltnis;
    abstand_ = alt_abstand;
  }
}

bool TPunkt::segmente_ziehen() {
  konstruktion_zustand& k = konstruktion();
  const std::size_t anzahl = k.strecken_liste.size();
  // Only the segments ending in this point, in list order, from the name index; the next
  // one is asked for after each pull, as a pull moves points and may look things up.
  for (std::int64_t pos = strecke_mit_ende(name_);
       pos >= 0 && static_cast<std::size_t>(pos) < anzahl;
       pos = strecke_mit_ende(name_, static_cast<std::size_t>(pos) + 1)) {
    const TStrecke& s = *k.strecken_liste[static_cast<std::size_t>(pos)];
    if (!s.aktiv() || !s.definiert() || !s.feste_laenge()) continue;
    if (s.name() == ziehende_strecke_) continue;
    bool fern_ist_punkt2;
    if (s.punkt1() == name_)
      fern_ist_punkt2 = true;
    else if (s.punkt2() == name_)
      fern_ist_punkt2 = false;
    else
      continue;
    const std::string& fern = fern_ist_punkt2 ? s.punkt2() : s.punkt1();

    // A far end that is not a usable free or bound point skips this segment only.
    double fx = 0, fy = 0;
    if (!punkt_suchen(fern, fx, fy)) continue;

    double w = richtungswinkel(x_, y_, fx, fy);
    if (w >= zwei_pi) w -= zwei_pi;
    zugrichtung_ = fern_ist_punkt2 ? w : w + std::numbers::pi;

    TPunkt* gezogen = nullptr;
    for (std::int64_t i = punkt_position(fern); i >= 0;
         i = punkt_position(fern, static_cast<std::size_t>(i) + 1)) {
      TPunkt* p = k.punkt_liste[static_cast<std::size_t>(i)].get();
      if (brauchbar(*p)) {
        gezogen = p;
        break;
      }
    }
    if (!gezogen) continue;
    if (k.zieh_tiefe > zieh_tiefe_max) continue;

    double zx = x_, zy = y_;
    polarpunkt(x_, y_, s.laenge(), w, zx, zy);
    if (gezogen->gebunden_ && !gezogen->gebunden_an_.empty() &&
        !abstand_auf_traeger(gezogen->gebunden_an_, zx, zy, x_, y_, s.laenge()))
      return false;

    ++k.zieh_tiefe;
    gezogen->ziehende_strecke_ = s.name();
    gezogen->verschieben_gezogen(zx, zy);
  }
  return true;
}

void TPunkt::nachfuehren(double x, double y) {
  objekt_wird_geaendert(*this);
  alt_x_ = x_;
  alt_y_ = y_;
  if (fixiert_ && !gebunden_) return;
  if (!gebunden_ || gebunden_an_.empty()) {
    x_ = x;
    y_ = y;
    return;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  const std::int32_t art = traeger_suchen(gebunden_an_, x1, y1, x2, y2, r);
  if (art <= 0 || ist_kurve(art)) {
    // No carrier (and curves never re-place their points): the given position stands.
    x_ = x;
    y_ = y;
  } else if (art == objektart_kreis) {
    double s1x = x, s1y = y, s2x = x, s2y = y;
    if (schnitt_gerade_kreis_radius(x1, y1, x, y, x1, y1, r, s1x, s1y, s2x, s2y) < 1) {
      x_ = x;
      y_ = y;
      return;
    }
    x_ = s1x;
    y_ = s1y;
  } else if (zusammenfallend(x1, y1, x2, y2)) {
    // The carrier has no direction: the point sits on it, ratio and distance kept for
    // when it has one again.
    x_ = x1;
    y_ = y1;
  } else if (fixiert_) {
    entlang(x1, y1, x2, y2, abstand_, x_, y_);
  } else {
    const double s = teilverhaeltnis_ + 1;
    const double t = std::fabs(s) < 1e-6 ? 0.5 : 1 - 1 / s;
    x_ = x1 + t * (x2 - x1);
    y_ = y1 + t * (y2 - y1);
  }
  spur_schritt(name_, spur_, spur_x_, spur_y_, spurkurve_, x_, y_, true);
}

void TPunkt::setze_aktiv(bool an) {
  aktiv_ = an;
  if (!an) sichtbar_ = false;
}

void TPunkt::setze_gebunden(bool an) {
  gebunden_ = an;
  if (an) verschieben(x_, y_);
}

void TPunkt::setze_gebunden_an(std::string_view name) {
  gebunden_an_ = text_kuerzen(name, name_laenge);
  namen_geaendert(this);
  if (gebunden_) verschieben(x_, y_);
}

void TPunkt::setze_position_und_attribute(std::int32_t stil, farbwert farbe, double x, double y,
                                          bool koordinaten_sichtbar, bool hilfslinien_sichtbar,
                                          bool beschriftung_sichtbar) {
  setze_attribute(stil, farbe, koordinaten_sichtbar, hilfslinien_sichtbar, beschriftung_sichtbar);
  x_ = x;
  y_ = y;
  zeichnen();
}

// --- Trace ---------------------------------------------------------------------------------

bool spur_schritt(std::string_view name, bool spur, double& spur_x, double& spur_y,
                  std::string_view spurkurve, double x, double y, bool position_merken) {
  if (!spur) {
    if (position_merken) {
      spur_x = x;
      spur_y = y;
    }
    return false;
  }
  konstruktion_zustand& k = konstruktion();
  if (punktabstand(spur_x, spur_y, x, y) < k.spur_schrittweite) return false;
  spur_x = x;
  spur_y = y;
  for (const std::unique_ptr<TKurve>& kurve : k.kurven_liste) {
    if (kurve->name() != spurkurve) continue;
    objekt_gelesen(*kurve);
    if (!brauchbar(*kurve)) continue;
    if (kurve->spurpunkt() != name || kurve->anzahl() >= kurvenpunkte_max) return false;
    objekt_wird_geaendert(*kurve);
    const std::int32_t neu = kurve->anzahl() + 1;
    if (!kurve->setze_kurvenpunkt(neu, x, y, true)) return false;
    // Vertex 1 of a new curve is never drawn (its flag stays false), but hit tests and
    // bound points look at it: it takes the first position instead of the origin.
    if (neu == 2) kurve->setze_kurvenpunkt(1, x, y, false);
    kurve->setze_anzahl(neu);
    return true;
  }
  return false;
}

// --- Carriers --------------------------------------------------------------------------------

void auf_traeger_projizieren(std::string_view traeger, double& x, double& y,
                             double& teilverhaeltnis, double& abstand) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  const std::int32_t art = traeger_suchen(traeger, x1, y1, x2, y2, r);
  if (art <= 0) return;

  if (art == objektart_kreis) {
    double s1x = x, s1y = y, s2x = x, s2y = y;
    if (schnitt_gerade_kreis_radius(x1, y1, x, y, x1, y1, r, s1x, s1y, s2x, s2y) >= 1) {
      x = s1x;
      y = s1y;
    }
    return;
  }
  if (ist_kurve(art)) {
    kurvenpunkt_waehlen(konstruktion().traeger_kurve, x, y);
    return;
  }

  if (zusammenfallend(x1, y1, x2, y2)) {
    x = x1;
    y = y1;
    return;
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;

  // The position follows the coordinate along which the carrier runs more steeply than
  // 45 degrees away from the other axis. Following it, the followed difference is never
  // within 1e-6 of zero, so the candidate is computed on the carrier itself, also when the
  // other difference is tiny (a nearly vertical or nearly horizontal carrier).
  const double grad = richtungswinkel(x1, y1, x2, y2) * (180 / std::numbers::pi);
  const bool folgt_x = grad <= 45 || (grad > 135 && grad <= 225) || grad > 315;
  double cx, cy, t;
  if (folgt_x) {
    if (ist_strecke(art))
      x = std::clamp(x, std::min(x1, x2), std::max(x1, x2));
    else if (ist_strahl(art))
      x = x1 < x2 ? std::max(x, x1) : std::min(x, x1);
    t = (x - x1) / dx;
    cx = x;
    cy = y1 + t * dy;
  } else {
    if (ist_strecke(art))
      y = std::clamp(y, std::min(y1, y2), std::max(y1, y2));
    else if (ist_strahl(art))
      y = y1 < y2 ? std::max(y, y1) : std::min(y, y1);
    t = (y - y1) / dy;
    cx = x1 + t * dx;
    cy = y;
  }
  // A refused candidate keeps the clamped coordinate, the other one and ratio and
  // distance as they were.
  if (!auf_traeger_annehmen(art, cx, cy, x1, y1, x2, y2)) return;
  x = cx;
  y = cy;
  // Signed, so that a point held at a distance behind P1 stays behind it.
  abstand = t * std::sqrt(dx * dx + dy * dy);
  teilverhaeltnis = std::fabs(1 - t) <= 1e-6 ? 1000 : 1 / (1 - t) - 1;
}

bool abstand_auf_traeger(std::string_view traeger, double& zx, double& zy, double mx, double my,
                         double laenge) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  const std::int32_t art = traeger_suchen(traeger, x1, y1, x2, y2, r);
  if (art <= 0) return false;

  // Of two solutions the one nearer to the target; on equal distances the first.
  auto naeher = [&](double ax, double ay, double bx, double by, double& cx, double& cy) {
    const bool zweite = punktabstand(bx, by, zx, zy) < punktabstand(ax, ay, zx, zy);
    cx = zweite ? bx : ax;
    cy = zweite ? by : ay;
  };

  if (art == objektart_kreis) {
    double qx = x1, qy = y1;
    polarpunkt(x1, y1, r, std::numbers::pi / 4, qx, qy);
    double s1x = 0, s1y = 0, s2x = 0, s2y = 0;
    const int n = schnitt_kreis_kreis(x1, y1, qx, qy, 0, false, mx, my, zx, zy, 0, false, s1x,
                                      s1y, s2x, s2y);
    if (n <= 0) return false;
    if (n == 1) {
      zx = s1x;
      zy = s1y;
    } else {
      naeher(s1x, s1y, s2x, s2y, zx, zy);
    }
    return true;
  }
  if (ist_kurve(art)) return kurvenpunkt_waehlen(konstruktion().traeger_kurve, zx, zy);

  // A line carrier that misses the circle leaves the target as the candidate, which is
  // still tested, but the result is false.
  double s1x = zx, s1y = zy, s2x = zx, s2y = zy;
  const int n = schnitt_gerade_kreis_radius(x1, y1, x2, y2, mx, my, laenge, s1x, s1y, s2x, s2y);
  double cx = zx, cy = zy;
  if (n == 1) {
    cx = s1x;
    cy = s1y;
  } else if (n >= 2) {
    naeher(s1x, s1y, s2x, s2y, cx, cy);
  }
  if (!auf_traeger_annehmen(art, cx, cy, x1, y1, x2, y2)) return false;
  zx = cx;
  zy = cy;
  return n >= 1;
}

bool punkt_suchen(std::string_view name, double& x, double& y) {
  return suche::punkt<TPunkt>(name, x, y);
}

std::unique_ptr<TPunkt> TPunkt::neu_nach_vorgaben() {
  return mit_punktattributen(std::make_unique<TPunkt>(115, 0, 0, 0, false, false, "P00"),
                             einstellungen().punkt_vorgaben);
}

ZIRKO_OBJEKTART_TEILE(TPunkt);

}  // namespace zirko
