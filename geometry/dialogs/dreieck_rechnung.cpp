/*
 * Computes the triangle window's figures from three vertices and turns them into texts. Small
 * vector routines on TVektor feed dreieck_rechnen, which fills dreieck_werte with sides, angles,
 * midpoints, medians, centroid, altitude feet, orthocentre, incentre with its tangent points,
 * circumcentre, radii and area. Each derived point carries a *_definiert flag that is false when a
 * degenerate case is met, with lengths and products tested against vektor_schranke.
 * dreieck_texte_bilden formats the values and leaves the text empty where a flag is false, and
 * dreieck_druckrechteck places the printout on the page.
 */
#include "geometry/dialogs/dreieck_rechnung.h"

#include <algorithm>
#include <cmath>

#include "common/kern/term_funktionen.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"

namespace zirko {

namespace {

constexpr double ein_drittel = 0.3333333333333333;
constexpr double grad_pro_bogen = 57.29577951308232;

double skalarprodukt(const TVektor& u, const TVektor& v) {
  return u.x * v.x + u.y * v.y + u.z * v.z;
}

TVektor mal(const TVektor& v, double f) { return {v.x * f, v.y * f, v.z * f}; }

}  // namespace

// --- Vector routines -------------------------------------------------------------------------

TVektor vektor_differenz(const TVektor& p, const TVektor& q) {
  // Returns q − p, the vector from p to q; for example p=(1,2,0) and q=(4,6,0) give (3,4,0), whose
  // vektor_betrag is 5.
  return {q.x - p.x, q.y - p.y, q.z - p.z};
}

double vektor_betrag(const TVektor& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TVektor vektor_mitte(const TVektor& p, const TVektor& q) {
  return {(p.x + q.x) * 0.5, (p.y + q.y) * 0.5, (p.z + q.z) * 0.5};
}

double vektor_abstand(const TVektor& p, const TVektor& q) {
  return vektor_betrag(vektor_differenz(p, q));
}

TVektor vektor_summe(const TVektor& p, const TVektor& q) {
  return {p.x + q.x, p.y + q.y, p.z + q.z};
}

bool vektor_normieren(const TVektor& v, TVektor& ergebnis) {
  const double l = vektor_betrag(v);
  // Lengths at or below vektor_schranke count as zero: the result is the zero vector and false.
  if (l <= vektor_schranke) {
    ergebnis = {};
    return false;
  }
  ergebnis = {v.x / l, v.y / l, v.z / l};
  return true;
}

// Gives the foot of r on the line through p and q: with d = q − p, t = ((r − p)·d)/(d·d) and the
// foot is p + t·d. For p=(0,0), q=(4,0), r=(1,3): d·d=16, (r−p)·d=4, t=0.25, foot (1,0). t is not
// clamped, so the foot may lie beyond p or q.
bool vektor_lotfusspunkt(const TVektor& p, const TVektor& q, const TVektor& r, TVektor& ergebnis) {
  const TVektor d = vektor_differenz(p, q);
  const double quadrat = skalarprodukt(d, d);
  if (quadrat <= vektor_schranke) {
    ergebnis = {};
    return false;
  }
  const double t = skalarprodukt(vektor_differenz(p, r), d) / quadrat;
  ergebnis = vektor_summe(p, mal(d, t));
  return true;
}

// Intersects line p1p2 with line p3p4 and returns the point p3 + t·d2 on the second line. t is
// solved from the first of the z, x, y components of d2×d1 whose size reaches vektor_schranke; if
// all three are smaller, the result is false. For p1=(0,0), p2=(2,0), p3=(1,−1), p4=(1,1): kz=4,
// t=0.5, result (1,0).
bool vektor_geradenschnitt(const TVektor& p1, const TVektor& p2, const TVektor& p3,
                           const TVektor& p4, TVektor& ergebnis) {
  const TVektor d1 = vektor_differenz(p1, p2);
  const TVektor d2 = vektor_differenz(p3, p4);
  double t = 0;
  const double kz = d2.y * d1.x - d2.x * d1.y;
  const double kx = d2.y * d1.z - d2.z * d1.y;
  const double ky = d2.z * d1.x - d2.x * d1.z;
  if (std::fabs(kz) >= vektor_schranke) {
    t = ((p3.x - p1.x) * d1.y + (p1.y - p3.y) * d1.x) / kz;
  } else if (std::fabs(kx) >= vektor_schranke) {
    t = ((p3.z - p1.z) * d1.y + (p1.y - p3.y) * d1.z) / kx;
  } else if (std::fabs(ky) >= vektor_schranke) {
    t = ((p3.x - p1.x) * d1.z + (p1.z - p3.z) * d1.x) / ky;
  } else {
    ergebnis = {};
    return false;
  }
  ergebnis = vektor_summe(p3, mal(d2, t));
  return true;
}

bool vektor_mittelsenkrechte(const TVektor& p, const TVektor& q, const TVektor& r,
                             TVektor& ergebnis) {
  // Finds where the line from p through r meets the perpendicular bisector of pq: X = p + s·(r −
  // p), with (X − p)·pq equal to (mid − p)·pq. For p=(0,0), q=(4,0), r=(1,1): denominator 4,
  // numerator 8, s=2, X=(2,2). Returns false when r − p is perpendicular to pq.
  const TVektor pq = vektor_differenz(p, q);
  const TVektor pr = vektor_differenz(p, r);
  const double nenner = skalarprodukt(pr, pq);
  if (std::fabs(nenner) < vektor_schranke) {
    ergebnis = {};
    return false;
  }
  const double s = skalarprodukt(vektor_differenz(p, vektor_mitte(p, q)), pq) / nenner;
  ergebnis = vektor_summe(p, mal(pr, s));
  return true;
}

// Returns the dot product and writes the angle in radians to winkel; winkel stays 0 for a
// too-short vector, a NaN length or a failing arccos_wert.
double vektorwinkel(const TVektor& u, const TVektor& v, double& winkel) {
  const double punkt = skalarprodukt(u, v);
  winkel = 0;
  const double produkt = vektor_betrag(u) * vektor_betrag(v);
  if (!(produkt >= vektor_schranke)) return punkt;  // also NaN
  // The clamp keeps rounding just beyond ±1 out of arccos's domain.
  const double kosinus = std::clamp(punkt / produkt, -1.0, 1.0);
  bool fehler = false;
  const long double w = arccos_wert(kosinus, fehler);
  if (!fehler && std::isfinite(w)) winkel = static_cast<double>(w);
  return punkt;
}

// --- The triangle ----------------------------------------------------------------------------

dreieck_werte dreieck_rechnen(const TVektor& a, const TVektor& b, const TVektor& c) {
  dreieck_werte w;
  // Sides.
  w.a = vektor_betrag(vektor_differenz(c, b));
  w.b = vektor_betrag(vektor_differenz(a, c));
  w.c = vektor_betrag(vektor_differenz(a, b));

  // Angles.
  double winkel = 0;
  vektorwinkel(vektor_differenz(a, b), vektor_differenz(a, c), winkel);
  w.alpha = winkel * grad_pro_bogen;
  // For beta both vectors point into B, which gives the same angle as the two vectors leaving B;
  // gamma works the same way at C.
  vektorwinkel(vektor_differenz(a, b), vektor_differenz(c, b), winkel);
  w.beta = winkel * grad_pro_bogen;
  vektorwinkel(vektor_differenz(a, c), vektor_differenz(b, c), winkel);
  w.gamma = winkel * grad_pro_bogen;

  // Midpoints, medians, centroid.
  w.mc = vektor_mitte(a, b);
  w.ma = vektor_mitte(b, c);
  w.mb = vektor_mitte(a, c);
  w.sc = vektor_abstand(w.mc, c);
  w.sa = vektor_abstand(w.ma, a);
  w.sb = vektor_abstand(w.mb, b);
  w.schwerpunkt = mal(vektor_summe(vektor_summe(a, b), c), ein_drittel);

  // Altitudes.
  w.hfc_definiert = vektor_lotfusspunkt(a, b, c, w.hfc);
  w.hfa_definiert = vektor_lotfusspunkt(b, c, a, w.hfa);
  w.hfb_definiert = vektor_lotfusspunkt(a, c, b, w.hfb);
  w.ha = vektor_abstand(w.hfa, a);
  w.hb = vektor_abstand(w.hfb, b);
  w.hc = vektor_abstand(w.hfc, c);
  // The orthocentre is where the altitudes A–hfa and C–hfc meet, and it counts only when both feet
  // exist.
  w.hoehenschnittpunkt_definiert =
      vektor_geradenschnitt(a, w.hfa, c, w.hfc, w.hoehenschnittpunkt) && w.hfa_definiert &&
      w.hfc_definiert;

  // Incentre: the bisectors at A and B along the sums of the unit vectors of the sides.
  TVektor uc, ub, ua;
  const bool uc_da = vektor_normieren(vektor_differenz(a, b), uc);
  const bool ub_da = vektor_normieren(vektor_differenz(a, c), ub);
  const bool ua_da = vektor_normieren(vektor_differenz(c, b), ua);
  const bool einheiten = uc_da && ub_da && ua_da;
  // wa = uc + ub bisects the angle at A. wb is the sum of the unit vectors pointing into B, so it
  // points away from the triangle but lies on the same bisector line through B.
  const TVektor wa = vektor_summe(uc, ub);
  const TVektor wb = vektor_summe(uc, ua);
  const TVektor a_weiter = vektor_summe(a, wa);
  const TVektor b_weiter = vektor_summe(b, wb);
  w.inkreismittelpunkt_definiert =
      vektor_geradenschnitt(a, a_weiter, b, b_weiter, w.inkreismittelpunkt) && einheiten;
  const bool i = w.inkreismittelpunkt_definiert;
  // The tangent points are the incentre's feet on the three sides; the radius is the distance to
  // the foot on a.
  w.ta_definiert = vektor_lotfusspunkt(c, b, w.inkreismittelpunkt, w.ta) && i;
  w.tb_definiert = vektor_lotfusspunkt(a, c, w.inkreismittelpunkt, w.tb) && i;
  w.tc_definiert = vektor_lotfusspunkt(a, b, w.inkreismittelpunkt, w.tc) && i;
  w.inkreisradius = vektor_abstand(w.ta, w.inkreismittelpunkt);
  w.inkreisradius_definiert = w.ta_definiert;

  // Circumcentre: the perpendicular bisectors of b and a, each through the side's
  // midpoint and the point of a bisector line equidistant from the side's ends.
  TVektor x1, x2;
  // x1 is the point on the bisector line at A that is equally far from A and C, so mb–x1 is the
  // perpendicular bisector of AC; x2 does the same for BC from B.
  const bool x1_da = vektor_mittelsenkrechte(a, c, a_weiter, x1);
  const bool x2_da = vektor_mittelsenkrechte(b, c, b_weiter, x2);
  w.umkreismittelpunkt_definiert =
      vektor_geradenschnitt(w.mb, x1, w.ma, x2, w.umkreismittelpunkt) && x1_da && x2_da;
  // This is computed even when the centre is undefined; umkreismittelpunkt_definiert decides
  // whether it is shown.
  w.umkreisradius = vektor_abstand(a, w.umkreismittelpunkt);

  // Area.
  w.flaeche = 0.5 * (w.hfc_definiert ? w.hc : 0.0) * w.c;
  return w;
}

// --- Texts ------------------------------------------------------------------------------------

std::string dreieck_zahltext(double v, int dezimalen) {
  return zahltext_grob(fix(v, 0, dezimalen));
}

std::string dreieck_punkttext(const TVektor& p, int dezimalen) {
  return "(" + dreieck_zahltext(p.x, dezimalen) + "/" + dreieck_zahltext(p.y, dezimalen) + ")";
}

dreieck_texte dreieck_texte_bilden(const dreieck_werte& w) {
  // Each lambda gives an empty text for an undefined value, so the field stays blank instead of
  // showing a point at the origin.
  auto laenge = [](double v, bool definiert = true) {
    return definiert ? dreieck_zahltext(v) : std::string();
  };
  auto punkt = [](const TVektor& p, bool definiert = true) {
    return definiert ? dreieck_punkttext(p) : std::string();
  };
  auto winkel = [](double v) { return dreieck_zahltext(v) + "\xB0"; };
  auto beruehrpunkt = [](const TVektor& p, bool definiert) {
    return definiert ? dreieck_punkttext(p, 3) : std::string();
  };

  dreieck_texte t;
  t.s_a = laenge(w.a);
  t.s_b = laenge(w.b);
  t.s_c = laenge(w.c);
  t.s_alpha = winkel(w.alpha);
  t.s_beta = winkel(w.beta);
  t.s_gamma = winkel(w.gamma);
  t.s_ma = punkt(w.ma);
  t.s_mb = punkt(w.mb);
  t.s_mc = punkt(w.mc);
  t.s_sa = laenge(w.sa);
  t.s_sb = laenge(w.sb);
  t.s_sc = laenge(w.sc);
  t.s_schwerpunkt = punkt(w.schwerpunkt);
  t.s_hfa = punkt(w.hfa, w.hfa_definiert);
  t.s_hfb = punkt(w.hfb, w.hfb_definiert);
  t.s_hfc = punkt(w.hfc, w.hfc_definiert);
  t.s_ha = laenge(w.ha, w.hfa_definiert);
  t.s_hb = laenge(w.hb, w.hfb_definiert);
  t.s_hc = laenge(w.hc, w.hfc_definiert);
  t.s_hoehensp = punkt(w.hoehenschnittpunkt, w.hoehenschnittpunkt_definiert);
  t.s_inkreismp = punkt(w.inkreismittelpunkt, w.inkreismittelpunkt_definiert);
  t.s_umkreismp = punkt(w.umkreismittelpunkt, w.umkreismittelpunkt_definiert);
  t.s_inkr = laenge(w.inkreisradius, w.inkreisradius_definiert);
  t.s_umkr = laenge(w.umkreisradius, w.umkreismittelpunkt_definiert);
  t.s_flaeche = laenge(w.flaeche);
  t.inkreis_hinweis = "Koordinaten des Schnittpunktes der Winkelhalbierenden\n"
                      "Ber\xFChrpunkt auf a: " + beruehrpunkt(w.ta, w.ta_definiert) +
                      "\nBer\xFChrpunkt auf b: " + beruehrpunkt(w.tb, w.tb_definiert) +
                      "\nBer\xFChrpunkt auf c: " + beruehrpunkt(w.tc, w.tc_definiert);
  return t;
}

// The fixed-point text is cut to 20 characters before zahltext_grob.
std::string dreieck_feldtext(double v) { return zahltext_grob(fix(v, 0, 6).substr(0, 20)); }

// --- Printing ---------------------------------------------------------------------------------

druck_rechteck_werte dreieck_druckrechteck(std::int32_t pw, std::int32_t ph, std::int32_t breite,
                                          std::int32_t hoehe) {
  // This is the picture's height-to-width ratio, or 0 when breite is not positive.
  const double verhaeltnis = breite > 0 ? static_cast<double>(hoehe) / breite : 0.0;
  // The left, right and top margins are 10% of the page, with 300 added to the top; the bottom is
  // 0.9·ph·ratio·0.82. For pw=1000, ph=2000 and a 400×300 picture: ratio 0.75, left 100, top 500,
  // right 900, bottom 1107, giving 800 wide and 607 high.
  const auto links = static_cast<std::int32_t>(0.1 * pw);
  const auto oben = static_cast<std::int32_t>(0.1 * ph + 300);
  const auto rechts = static_cast<std::int32_t>(0.9 * pw);
  const auto unten = static_cast<std::int32_t>(0.9 * ph * verhaeltnis * 0.82);
  druck_rechteck_werte r{links, oben, std::max(rechts - links, 0), unten - oben};
  // When the bottom does not lie below the top, the height comes from width times ratio instead,
  // for example 800·0.75 = 600.
  if (unten <= oben) r.hoehe = static_cast<std::int32_t>(r.breite * verhaeltnis);
  return r;
}

}  // namespace zirko
