/*
 * Implements the annotation rules declared in anzeigen_regeln.h. Directions become placement
 * codes, which pick a box corner or frame point in world units through dx/dy, and text box sizes
 * grow from line lengths and font size. Bitmap positions come from bild_x/bild_y and are shifted
 * only through bild_versetzt, which rounds back into their range. The display and ray texts are
 * formatted and centred here, and the angle arc's two radials are chosen by comparing directions
 * with the stored angle. The current settings supply the world window, and the view supplies the
 * bitmap width.
 */
#include "geometry/objects/anzeigen_regeln.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/kern/texthelfer.h"
#include "common/kern/zahlformat.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {

namespace {

constexpr double pi = std::numbers::pi;
constexpr long double pi_lang = std::numbers::pi_v<long double>;
constexpr char gradzeichen = '\xB0';  // Windows-1252

// World lengths of n screen pixels.
double dx(std::int32_t n) { return welt_dx(0, n); }
double dy(std::int32_t n) { return welt_dy(0, n); }

// Clamps a 64-bit size to the int32 range, so 3000000000 becomes 2147483647 instead of wrapping.
std::int32_t saettigen(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// trunc(f x s + 0.5) in 64 bits: exact for every 32-bit s.
std::int64_t gerundet(double faktor, std::int64_t s) {
  // Rounds half up for positive products: 0.8 x 12 = 9.6, plus 0.5 gives 10.1, truncated to 10.
  return static_cast<std::int64_t>(std::trunc(faktor * static_cast<double>(s) + 0.5));
}

}  // namespace

// Each boundary belongs to the lower sector: 23 gives 2, 23.5 gives 3, 90 gives 4. NaN fails every
// test and falls through to 1.
std::int32_t lage_aus_richtung(double d) {
  if (d >= 0 && d <= 23) return 2;
  if (d > 23 && d <= 68) return 3;
  if (d > 68 && d <= 113) return 4;
  if (d > 113 && d <= 158) return 5;
  if (d > 158 && d <= 203) return 6;
  if (d > 203 && d <= 248) return 7;
  if (d > 248 && d <= 293) return 8;
  if (d > 293 && d <= 338) return 1;
  if (d > 338 && d < 360) return 2;
  return 1;
}

std::int32_t lage_bestimmen(double zx, double zy, double ax, double ay) {
  // Converts the direction from the anchor to the target from radians to degrees. A full 2 pi
  // would give 360 and so code 1.
  return lage_aus_richtung(richtungswinkel(ax, ay, zx, zy) * 180 / pi);
}

void rahmen_ausrichten(std::int32_t lage, std::int32_t breite, std::int32_t hoehe, double x,
                       double y, double& ecke_x, double& ecke_y) {
  // Half sizes are halved as integers before conversion, so a width of 7 moves by dx(3).
  switch (lage) {
    case 1: ecke_x = x; ecke_y = y; break;
    case 2: ecke_x = x; ecke_y = y - dy(hoehe / 2); break;
    case 3: ecke_x = x; ecke_y = y - dy(hoehe); break;
    case 4: ecke_x = x + dx(breite / 2); ecke_y = y - dy(hoehe); break;
    case 5: ecke_x = x + dx(breite); ecke_y = y - dy(hoehe); break;
    case 6: ecke_x = x + dx(breite); ecke_y = y - dy(hoehe / 2); break;
    case 7: ecke_x = x + dx(breite); ecke_y = y; break;
    case 8: ecke_x = x + dx(breite / 2); ecke_y = y; break;
    default: break;  // a code from a scene file outside 1..8: unchanged
  }
}

void marke_ausrichten(std::int32_t lage, std::int32_t radius, double x, double y,
                      double& anschluss_x, double& anschluss_y) {
  // The frame's radius in world units; the square's side is two of it.
  const double c = dx(radius);
  // The square's centre is (x + c, y - c). The straight codes reach the circle's extreme points,
  // and 0.293 and 1.707 (1 -/+ 0.707) put the diagonal codes on the circle at 45 degrees. With c =
  // 10, code 1 gives (x + 2.93, y - 2.93).
  switch (lage) {
    case 1: anschluss_x = x + 0.293 * c; anschluss_y = y - 0.293 * c; break;
    case 2: anschluss_x = x; anschluss_y = y - c; break;
    case 3: anschluss_x = x + 0.293 * c; anschluss_y = y - 1.707 * c; break;
    case 4: anschluss_x = x + c; anschluss_y = y - 2 * c; break;
    case 5: anschluss_x = x + 1.707 * c; anschluss_y = y - 1.707 * c; break;
    case 6: anschluss_x = x + 2 * c; anschluss_y = y - c; break;
    case 7: anschluss_x = x + 1.707 * c; anschluss_y = y - 0.293 * c; break;
    case 8: anschluss_x = x + c; anschluss_y = y; break;
    default: break;
  }
}

void verhaeltnispunkt(double x1, double y1, double x2, double y2, double t, double& x,
                      double& y) {
  // The fraction is computed in long double: t = 3 gives f = 0.75, three quarters of the way from
  // P1 to P2.
  const long double f = static_cast<long double>(t) / (static_cast<long double>(t) + 1);
  x = static_cast<double>(x1 + f * (static_cast<long double>(x2) - x1));
  y = static_cast<double>(y1 + f * (static_cast<long double>(y2) - y1));
}

rahmenmass rahmen_fuer_text(const TTextzeilen& zeilen, std::int32_t schriftgroesse,
                            std::int32_t breite, std::int32_t hoehe) {
  // n is the longest of the four lines, and k is the 1-based index of the last non-empty one (1
  // when all are empty). For "ab", "", "xyz", "" this gives n = 3 and k = 3.
  std::size_t n = 0;
  int k = 1;
  for (int i = 0; i < 4; ++i) {
    n = std::max(n, zeilen[i].size());
    if (!zeilen[i].empty()) k = i + 1;
  }
  // With s = 10, the character width is trunc(8.5) = 8, so the width needed is 24, and the line
  // height is trunc(19.5) = 19, so three lines need 57.
  const std::int64_t zeichenbreite = gerundet(0.8, schriftgroesse);
  const std::int64_t zeilenhoehe = gerundet(1.9, schriftgroesse);
  // Lines are at most a few hundred characters, so the product stays far inside 64 bits.
  const std::int64_t noetige_breite = static_cast<std::int64_t>(n) * zeichenbreite;
  const std::int64_t noetige_hoehe =
      k == 1 ? gerundet(1.5, zeilenhoehe) : std::int64_t{k} * zeilenhoehe;
  rahmenmass m{breite, hoehe};
  if (noetige_breite > breite) m.breite = saettigen(noetige_breite);
  if (noetige_hoehe > hoehe) m.hoehe = saettigen(noetige_hoehe);
  return m;
}

std::int64_t zeilenabstand(std::int32_t schriftgroesse) {
  // The font size is scaled by ueberabtastung before the factor. With a scaled size of 40,
  // trunc(64.5) = 64.
  return gerundet(1.6, std::int64_t{ueberabtastung} * schriftgroesse);
}

std::int64_t textrand(std::int32_t schriftgroesse) {
  return gerundet(0.5, std::int64_t{ueberabtastung} * schriftgroesse);
}

bildpunkt textzeile_ort(bildpunkt kasten, int zeile, std::int32_t schriftgroesse) {
  const double abstand = static_cast<double>(zeilenabstand(schriftgroesse));
  const double y = static_cast<double>(kasten.y) + static_cast<double>(zeile - 1) * abstand +
                   static_cast<double>(textrand(schriftgroesse));
  return {bild_versetzt(kasten.x, 16), bildpunkt_runden(y)};
}

bildpunkt textelement_beschriftungsort(double x, double y, std::int32_t rahmenbreite) {
  return {bild_versetzt(bild_x(x), gerundet(0.4, std::int64_t{ueberabtastung} * rahmenbreite)),
          bild_versetzt(bild_y(y), -100)};
}

std::int32_t bild_versetzt(std::int32_t b, std::int64_t bildpunkte) {
  return bildpunkt_runden(static_cast<double>(b) + static_cast<double>(bildpunkte));
}

bildpunkt anzeige_wertort(bildpunkt kasten, std::int32_t rahmenradius,
                          std::int32_t schriftgroesse) {
  const double schrift = static_cast<double>(std::int64_t{ueberabtastung} * schriftgroesse);
  // With r = 20 and a scaled font of 40, the offset is trunc(25 + 40 + 0.5) = 65.
  const double versatz = std::trunc(1.25 * rahmenradius + schrift + 0.5);
  return {bild_versetzt(kasten.x, 16), bildpunkt_runden(static_cast<double>(kasten.y) + versatz)};
}

bildpunkt anzeige_beschriftungsort(double x, double y) {
  return {bild_x(x), bild_versetzt(bild_y(y), -50)};
}

double anzeigewinkel(double winkel, bool komplementwinkel, bool nebenwinkel) {
  // With winkel 0.5 and both flags, the result is 2 pi - 0.5, about 5.78, then pi - 5.78, about
  // -2.64.
  double v = komplementwinkel ? 2 * pi - winkel : winkel;
  if (nebenwinkel) v = pi - v;
  return v;
}

std::string winkelanzeige_text(double winkel) {
  const long double grad = static_cast<long double>(winkel) / pi_lang * 180;
  return zentrieren(anzeigezahl(grad) + gradzeichen, ' ', anzeigetext_breite);
}

std::string laengenanzeige_text(double laenge) {
  return zentrieren(anzeigezahl(laenge), ' ', anzeigetext_breite);
}

bool sehne_zeichnen(double ya, double yb, bool gueltig_a, bool gueltig_b) {
  const einstellungen_zustand& e = einstellungen();
  // Both bounds count as inside.
  const auto im_fenster = [&](double y) { return y >= e.welt_ymin && y <= e.welt_ymax; };
  return gueltig_a && gueltig_b && im_fenster(ya) && im_fenster(yb);
}

bildpunkt kurven_beschriftungsort(double x, double y) {
  bildpunkt ort{bild_versetzt(bild_x(x), -80), bild_versetzt(bild_y(y), -120)};
  // Inside the drawing, as a point's label: a curve begins at the drawing's edge whenever
  // its interval reaches beyond the world window.
  const std::int32_t breite = ansicht().zeichen_bitmap_breite;
  // With a bitmap 800 wide, a label starting at x = -30 moves to 10, and one starting at 850 moves
  // to 780.
  if (ort.x < 0) ort.x = 10;
  if (ort.x > breite) ort.x = breite - 20;
  if (ort.y < 0) ort.y = bild_versetzt(bild_y(y), 10);
  return ort;
}

winkelbogen winkelbogen_waehlen(double x1, double y1, double x2, double y2, double mitte_x,
                                double mitte_y, double winkel) {
  // a1 is the ray's direction from S, and a2 the direction from M to S. Both are brought below 2
  // pi before comparing.
  double a1 = richtungswinkel(x1, y1, x2, y2);
  double a2 = richtungswinkel(mitte_x, mitte_y, x1, y1);
  if (a1 >= 2 * pi) a1 -= 2 * pi;
  if (a2 >= 2 * pi) a2 -= 2 * pi;
  const double dg = winkeldifferenz(a1, a2) * 180 / pi;
  const double wg = winkel * 180 / pi;
  winkelbogen b;
  // Within one degree of the stored angle, the arc runs from the ray's point to M. Otherwise it
  // runs the other way.
  if (std::fabs(dg - wg) < 1) {
    b = {x2, y2, mitte_x, mitte_y};
  } else {
    b = {mitte_x, mitte_y, x2, y2};
    // The angle is measured on the other side of the vertex: start from the reference
    // line's midpoint mirrored in the vertex.
    if (std::fabs(dg + wg - 360) <= 1) {
      b.anfang_x = 2 * x1 - mitte_x;
      b.anfang_y = 2 * y1 - mitte_y;
    }
  }
  // For a negative angle the two ends swap, so the counter-clockwise arc covers the sector from
  // its other side.
  if (wg < 0) {
    std::swap(b.anfang_x, b.ende_x);
    std::swap(b.anfang_y, b.ende_y);
  }
  return b;
}

std::string winkelstrahl_text(double winkel) {
  constexpr std::size_t hoechstens = 10;
  const long double grad = static_cast<long double>(winkel) / pi_lang * 180;
  // fix's text is cut to 10 characters, and the sign makes 11. The resize then trims back to 10,
  // so a 10-character number loses its degree sign.
  std::string t = fix(grad, 1, 1).substr(0, hoechstens) + gradzeichen;
  if (t.size() > hoechstens) t.resize(hoechstens);
  return t;
}

bildpunkt winkelstrahl_textort(double x1, double y1) {
  // The ray text sits 40 bitmap pixels right of and 64 above the vertex.
  return {bild_versetzt(bild_x(x1), 40), bild_versetzt(bild_y(y1), -64)};
}

}  // namespace zirko
