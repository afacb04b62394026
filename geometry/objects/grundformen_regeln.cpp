/*
 * Turns style codes, line lengths and label texts into the numbers the drawing primitives use,
 * without drawing anything. A point style code is split into fill, size, pen and shape. A dashed
 * line gets an odd piece count from its drawn length and is cut at teilpunkt's division points. A
 * ray is ended at the world window read from the current document's settings, and labels get their
 * texts and bitmap corners.
 */
#include "geometry/objects/grundformen_regeln.h"

#include <cmath>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"

namespace zirko {

punktstil_angaben punktstil_zerlegen(std::int32_t stil) {
  punktstil_angaben p;
  // Only codes 100 to 199 fill: 200 and above give 2, and -100 to -199 give -1.
  p.gefuellt = stil / 100 == 1;
  // Example: 114 gives r 14, so size h 18 with shape kreis, filled; -3 gives r -3, so the smallest
  // size and, through the default below, quadrat.
  const std::int32_t r = stil % 100;  // keeps the sign of stil
  if (r >= 1 && r <= 9) {
    p.halbe_groesse = 12;
    p.stiftbreite = 6;
    p.abstand = 28;
  } else if (r >= 10 && r <= 19) {
    p.halbe_groesse = 18;
    p.stiftbreite = 10;
    p.abstand = 36;
  } else if (r >= 20 && r <= 29) {
    p.halbe_groesse = 24;
    p.stiftbreite = 15;
    p.abstand = 44;
  } else {
    p.halbe_groesse = 6;
    p.stiftbreite = 2;
    p.abstand = 36;
  }
  // r % 10 keeps r's sign, so a negative r lands in the default.
  switch (r % 10) {
    case 0: p.form = punktsymbol::blinkpunkt; break;
    case 1: p.form = punktsymbol::keins; break;
    case 2: p.form = punktsymbol::plus; break;
    case 3: p.form = punktsymbol::kreuz; break;
    case 4: p.form = punktsymbol::kreis; break;
    case 6: p.form = punktsymbol::raute; break;
    case 7: p.form = punktsymbol::dreieck_oben; break;
    case 8: p.form = punktsymbol::dreieck_unten; break;
    default: p.form = punktsymbol::quadrat; break;  // 5, 9 and negative remainders
  }
  return p;
}

double gezeichnete_laenge(double bx1, double by1, double bx2, double by2) {
  const double dx = bx2 - bx1;
  const double dy = by2 - by1;
  // The root is never negative, so adding 0.5 and truncating rounds to the nearest pixel: dx 3, dy
  // 4 gives 5.
  const double l = std::trunc(std::sqrt(dx * dx + dy * dy) + 0.5);
  // An infinite or NaN end makes the root NaN.
  return std::isnan(l) ? 0 : l;
}

int stueckzahl(std::int32_t linienstil, double laenge) {
  // Example: a dashed line of drawn length 1500 gives 59 pieces, of which 30 are drawn.
  if (linienstil == linienstil_gestrichelt) {
    if (laenge < 1200) return 39;
    if (laenge < 1600) return 59;
    if (laenge < 2000) return 79;
    return 99;
  }
  if (linienstil == linienstil_fein_gestrichelt) {
    if (laenge < 800) return 69;
    if (laenge < 1200) return 119;
    if (laenge < 1600) return 179;
    if (laenge < 2000) return 249;
    return 319;
  }
  return 0;
}

void teilpunkt(double x1, double y1, double x2, double y2, int i, int n, double& x, double& y) {
  // i 0 gives P1 and i n gives P2.
  const double t = static_cast<double>(i) / n;
  x = x1 + t * (x2 - x1);
  y = y1 + t * (y2 - y1);
}

void auf_fenster_begrenzen(double x1, double y1, double x2, double y2, double steigung,
                           double achsenabschnitt, double& x, double& y) {
  const einstellungen_zustand& e = einstellungen();
  const double m = steigung;
  const double b = achsenabschnitt;
  // Nearly horizontal: keeps y1 and runs to the x edge on P2's side.
  if (std::fabs(m) <= 1e-8) {
    y = y1;
    x = x2 > x1 ? e.welt_xmax : e.welt_xmin;
  } else if (m >= 1e20) {
    x = x1;
    y = y2 > y1 ? e.welt_ymax : e.welt_ymin;
  } else if (x2 == x1) {
    // A steep line whose slope stays below the vertical marker (the perpendiculars carry
    // such slopes).
    x = x1;
    y = y2 > y1 ? e.welt_ymax : e.welt_ymin;
  } else if (y2 == y1) {
    y = y1;
    x = x2 > x1 ? e.welt_xmax : e.welt_xmin;
  } else {
    const double xe = x2 > x1 ? e.welt_xmax : e.welt_xmin;
    const double ye = y2 > y1 ? e.welt_ymax : e.welt_ymin;
    // Example: m 0.5, b 0, heading right with welt_xmax 10 gives (10, 5), even when 5 lies beyond
    // the top or bottom edge.
    if (std::fabs(m) <= 1) {
      x = xe;
      y = m * xe + b;
    } else {
      y = ye;
      // Example: m 2, b 0, heading up with welt_ymax 10 gives x 5.
      x = (ye - b) / m;
    }
  }
}

std::string beschriftung_oder(std::string_view beschriftung, std::string_view ersatz) {
  if (beschriftung.empty()) return std::string(ersatz);
  // substr counts bytes, so a label with multi-byte characters is cut after 25 bytes.
  return std::string(beschriftung.substr(0, beschriftung_laenge));
}

std::string anzeigezahl(long double wert) { return zahltext_grob(fix(wert, 1, 2)); }

std::string punkt_beschriftungstext(bool koordinaten_sichtbar, bool beschriftung_sichtbar,
                                    std::string_view beschriftung, double x, double y) {
  if (!koordinaten_sichtbar && !beschriftung_sichtbar) return {};
  std::string text;
  if (beschriftung_sichtbar) text = beschriftung_oder(beschriftung, standard_punkt);
  if (koordinaten_sichtbar) {
    const std::string xy = anzeigezahl(x) + "/" + anzeigezahl(y);
    text = beschriftung_sichtbar ? text + " (" + xy + ")" : xy;
  }
  // The cut comes after joining, so a long label can lose the end of its coordinates.
  if (text.size() > punkttext_laenge) text.resize(punkttext_laenge);
  return text;
}

namespace {

// Label positions are computed in double and brought back into the bitmap range, so a
// corrupt font size cannot overflow them.
std::int32_t ort(double v) { return bildpunkt_runden(v); }

}  // namespace

bildpunkt punkt_beschriftungsort(bildpunkt c, std::size_t zeichen, std::int32_t schriftgroesse,
                                 int abstand, std::int32_t bildbreite) {
  const double s = schriftgroesse;
  // Example: font size 10 with 5 characters gives trunc(44 + 12.5 + 0.5) = 57, so lx = c.x - 57.
  double lx = c.x - std::trunc(1.1 * 4 * s + 2.5 * static_cast<double>(zeichen) + 0.5);
  if (lx > bildbreite) lx = static_cast<double>(bildbreite) - 20;
  double ly = c.y - abstand - std::trunc(0.8 * 4 * s + 0.5);
  // A label above the top moves to 10 below the point's row; the return then still subtracts the
  // offset.
  if (ly < 0) ly = static_cast<double>(c.y) + 10;
  // The offset is added back to x and taken off y. Example: C (100, 200), size 10, 5 characters, d
  // 36 gives lx 43 and ly 132, returned as (79, 96).
  return {ort(lx + abstand), ort(ly - abstand)};
}

bildpunkt linien_beschriftungsort(bildpunkt m, double steigung) {
  if (steigung > 0) return {m.x + 16, m.y + 16};
  // A negative slope moves y up by 60 only when m.y is above 60, so this step never takes y below
  // 0.
  if (steigung < 0) return {m.x + 40, m.y > 60 ? m.y - 60 : m.y};
  if (steigung == 0) return {m.x, m.y + 40};
  // A NaN slope fails all three comparisons.
  return m;  // NaN: no side to choose
}

bildpunkt kreis_beschriftungsort(double x, double y, double radius) {
  return {bild_x(x + radius) + 40, bild_y(y)};
}

}  // namespace zirko
