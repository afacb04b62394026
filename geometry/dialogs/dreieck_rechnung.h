#pragma once
// The arithmetic of the triangle window, without any widget: vector routines on `TVektor`,
// the measures of a triangle given by its vertices, their display texts and where the
// printed window lands on the page.
//
// The routines that can fail keep answering the zero vector (or angle 0) in the
// degenerate cases, as the constructions built on them expect, and also report that
// their result is not defined; a measure built on such a result is shown as an empty
// text. The flag decides, never the value: a genuine (0/0) shows normally.
#include <cstdint>
#include <string>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/drucken/druck_rechnung.h"

namespace zirko {

// Below this a length, a squared length, a dot product or a cross component counts as 0.
inline constexpr double vektor_schranke = 1e-6;

// Q - P.
TVektor vektor_differenz(const TVektor& p, const TVektor& q);
// sqrt(x² + y² + z²).
double vektor_betrag(const TVektor& v);
// (P + Q) x 0.5.
TVektor vektor_mitte(const TVektor& p, const TVektor& q);
// |Q - P|.
double vektor_abstand(const TVektor& p, const TVektor& q);
// P + Q.
TVektor vektor_summe(const TVektor& p, const TVektor& q);

// V divided by its length; the zero vector and false when the length is at most 1e-6.
bool vektor_normieren(const TVektor& v, TVektor& ergebnis);
// The foot of the perpendicular from R on the line through P and Q; the zero vector and
// false when the squared length of Q - P is at most 1e-6 (points up to 0.001 apart count
// as one).
bool vektor_lotfusspunkt(const TVektor& p, const TVektor& q, const TVektor& r, TVektor& ergebnis);
// The intersection of the lines P1-P2 and P3-P4 as P3 + t (P4 - P3). The components of the
// cross product are tried in the order z, x, y; the first of magnitude at least 1e-6 gives
// t. The zero vector and false when none reaches 1e-6 (parallel or degenerate lines).
bool vektor_geradenschnitt(const TVektor& p1, const TVektor& p2, const TVektor& p3,
                           const TVektor& p4, TVektor& ergebnis);
// The point X = P + s (R - P) of the line from P through R that is as far from P as from
// Q; the zero vector and false when |(R - P) . (Q - P)| is below 1e-6.
bool vektor_mittelsenkrechte(const TVektor& p, const TVektor& q, const TVektor& r,
                             TVektor& ergebnis);
// Returns U . V; `winkel` gets the angle between U and V in radians. The cosine is clamped
// to [-1, 1] first (rounding can put an angle of 180° just outside). The angle is 0 when
// |U| |V| is below 1e-6 or the arc cosine fails.
double vektorwinkel(const TVektor& u, const TVektor& v, double& winkel);

// The measures of one triangle. Sides: a opposite A (B to C), b opposite B (A to C),
// c opposite C (A to B). Angles in degrees. A `*_definiert` flag false means the value
// rests on an undefined vector result and is not shown.
struct dreieck_werte {
  double a = 0, b = 0, c = 0;
  double alpha = 0, beta = 0, gamma = 0;
  TVektor ma, mb, mc;  // midpoints of a, b, c
  double sa = 0, sb = 0, sc = 0;  // medians
  TVektor schwerpunkt;
  TVektor hfa, hfb, hfc;  // feet of the altitudes
  bool hfa_definiert = false, hfb_definiert = false, hfc_definiert = false;
  double ha = 0, hb = 0, hc = 0;  // defined with their feet
  TVektor hoehenschnittpunkt;
  bool hoehenschnittpunkt_definiert = false;
  TVektor inkreismittelpunkt;
  bool inkreismittelpunkt_definiert = false;
  TVektor ta, tb, tc;  // touch points of the incircle on a, b, c
  bool ta_definiert = false, tb_definiert = false, tc_definiert = false;
  double inkreisradius = 0;
  bool inkreisradius_definiert = false;
  TVektor umkreismittelpunkt;
  bool umkreismittelpunkt_definiert = false;
  double umkreisradius = 0;  // defined with the circumcentre
  double flaeche = 0;        // 0.5 hc c; an undefined hc counts as 0
};

// Every measure of the triangle A, B, C.
dreieck_werte dreieck_rechnen(const TVektor& a, const TVektor& b, const TVektor& c);

// A length, angle or area: four decimals, tidied by `zahltext_grob`.
std::string dreieck_zahltext(double v, int dezimalen = 4);
// "(x/y)", each coordinate written like a length with `dezimalen` decimals.
std::string dreieck_punkttext(const TVektor& p, int dezimalen = 4);

// The texts of the 25 result labels and of the hint of the group "Inkreismittelpunkt"
// (Windows-1252; the angles end in "°"; undefined measures are empty).
struct dreieck_texte {
  std::string s_a, s_b, s_c;
  std::string s_alpha, s_beta, s_gamma;
  std::string s_ma, s_mb, s_mc;
  std::string s_sa, s_sb, s_sc;
  std::string s_schwerpunkt;
  std::string s_hfa, s_hfb, s_hfc;
  std::string s_ha, s_hb, s_hc;
  std::string s_hoehensp;
  std::string s_inkreismp;
  std::string s_umkreismp;
  std::string s_inkr;
  std::string s_umkr;
  std::string s_flaeche;
  std::string inkreis_hinweis;
};
dreieck_texte dreieck_texte_bilden(const dreieck_werte& w);

// The coordinate as the window writes it into its field: six decimals, cut to 20
// characters, tidied by `zahltext_grob`.
std::string dreieck_feldtext(double v);

// Where the printed window goes on a page of pw x ph device pixels, for a window of outer
// size breite x hoehe: left 0.1 pw, top 0.1 ph + 300, right 0.9 pw, bottom
// 0.9 ph (hoehe / breite) 0.82, each cut to whole pixels. When that puts the bottom at or
// above the top (low resolutions), left, right and top stay and the height follows the
// window's aspect ratio.
druck_rechteck_werte dreieck_druckrechteck(std::int32_t pw, std::int32_t ph, std::int32_t breite,
                                          std::int32_t hoehe);

}  // namespace zirko
