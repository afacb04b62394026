/*
 * Draws points, segments, rays, lines and circles from world coordinates onto the shared canvas in
 * bitmap pixels. The line kinds share `linienobjekt`: rays and lines first clip their ends to the
 * window edge with `auf_fenster_begrenzen`, then `linie_im_stil` draws solid or as dash pieces,
 * and the label goes by the midpoint of the given points. A point draws optional projection lines,
 * then its symbol, then always sets the label font, whose face the line and circle labels later
 * write in. `blinkpunkt` holds process-wide state that points of the blinking shape update instead
 * of drawing a symbol.
 */
#include "geometry/objects/zeichnen_grundformen.h"

#include <QPoint>
#include <QPointF>

#include <array>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"

namespace zirko {

// A function-local static, created on first use and shared by every caller.
blinkpunkt_zustand& blinkpunkt() {
  static blinkpunkt_zustand b;
  return b;
}

namespace {

constexpr farbwert grau = 0x808080;
constexpr farbwert weiss = 0xFFFFFF;

// Line from world (x1, y1) to world (x2, y2) in the `linienstil`, with the pen already
// set. Dashed lines are drawn as short solid strokes: pieces 1, 3, ..., n of n equal
// pieces, n from the drawn length; the division points are taken in world coordinates.
void linie_im_stil(leinwand& l, std::int32_t stil, double x1, double y1, double x2, double y2) {
  // Pixel ends kept unrounded.
  const double bx1 = bild_x_genau(x1), by1 = bild_y_genau(y1);
  const double bx2 = bild_x_genau(x2), by2 = bild_y_genau(y2);
  if (stil == linienstil_durchgezogen) {
    l.linie(bx1, by1, bx2, by2);
    return;
  }
  // The number of equal pieces comes from the style and the drawn pixel length.
  const int n = stueckzahl(stil, gezeichnete_laenge(bx1, by1, bx2, by2));
  // With no pieces, nothing is drawn for the line.
  if (n == 0) return;  // style 0 or unknown: the label only
  double ax = bx1, ay = by1;
  // Draws the odd pieces and skips the even ones: with n 5 it draws 0→1, 2→3, and the last line
  // covers 4→end.
  for (int i = 1; i < n; i += 2) {
    double qx = 0, qy = 0;
    // Division points are found in world coordinates and only then converted.
    teilpunkt(x1, y1, x2, y2, i, n, qx, qy);
    l.linie(ax, ay, bild_x_genau(qx), bild_y_genau(qy));
    teilpunkt(x1, y1, x2, y2, i + 1, n, qx, qy);
    ax = bild_x_genau(qx);
    ay = bild_y_genau(qy);
  }
  // The last piece ends at the exact pixel end.
  l.linie(ax, ay, bx2, by2);
}

// Label of a line or circle: opaque on the background colour, in the canvas's current
// face.
void linienbeschriftung(leinwand& l, const aussehen& a, std::string_view ersatz,
                        bildpunkt ort) {
  // Size, colour and style only; the face stays as the canvas has it.
  l.schrift_nutzergroesse_setzen(a.schriftgroesse);
  l.schrift_farbe_setzen(a.schriftfarbe);
  l.schrift_stil_setzen(a.fett, a.kursiv, a.unterstrichen);
  const farbwert hintergrund = einstellungen().bild_hintergrundfarbe;
  l.pinsel_setzen(hintergrund);
  l.stift_setzen(hintergrund, 4);
  l.text_ausgeben(ort.x, ort.y, beschriftung_oder(a.beschriftung, ersatz));
}

// Midpoint taken in world coordinates, then rounded to a pixel.
bildpunkt mitte(double x1, double y1, double x2, double y2) {
  return {bild_x((x1 + x2) / 2), bild_y((y1 + y2) / 2)};
}

// Rays' and lines' common path: the line, then the label by the defining points.
void linienobjekt(const aussehen& a, double x1, double y1, double x2, double y2, double ex1,
                  double ey1, double ex2, double ey2, double steigung,
                  std::string_view ersatz) {
  leinwand& l = zeichen_leinwand();
  // No style is given to the pen: dashing comes only from the pieces in `linie_im_stil`.
  l.nutzerstift_setzen(a.farbe, a.breite);
  // The clipped ends are drawn, while the label uses the given points.
  linie_im_stil(l, a.stil, ex1, ey1, ex2, ey2);
  if (a.beschriftung_sichtbar)
    linienbeschriftung(l, a, ersatz, linien_beschriftungsort(mitte(x1, y1, x2, y2), steigung));
}

void gerade_mit_ersatz(const aussehen& a, double x1, double y1, double x2, double y2,
                       double steigung, double achsenabschnitt, std::string_view ersatz) {
  double e2x = 0, e2y = 0, e1x = 0, e1y = 0;
  // Runs from (x1, y1) through (x2, y2) to the window edge; the next call clips the other
  // direction, so the drawn line spans edge to edge.
  auf_fenster_begrenzen(x1, y1, x2, y2, steigung, achsenabschnitt, e2x, e2y);
  auf_fenster_begrenzen(x2, y2, x1, y1, steigung, achsenabschnitt, e1x, e1y);
  linienobjekt(a, x1, y1, x2, y2, e2x, e2y, e1x, e1y, steigung, ersatz);
}

}  // namespace

void punkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                    bool hilfslinien_sichtbar) {
  leinwand& l = zeichen_leinwand();
  // Splits the style code into symbol shape, size, pen width, fill and label offset.
  const punktstil_angaben p = punktstil_zerlegen(a.stil);
  const int cx = bild_x(x), cy = bild_y(y);

  // Projection lines first, each 24 pixels past its axis on the side away from the
  // point; a point on an axis gets its line from exactly that axis.
  if (hilfslinien_sichtbar) {
    l.stift_setzen(grau, 5);
    // Each projection line starts 24 pixels past its axis on the side away from the point; for
    // example, x > 0 starts left of the y-axis. Bitmap y grows downward, hence the +24 for y > 0.
    const int ox = x > 0 ? -24 : (x < 0 ? 24 : 0);
    const int oy = y > 0 ? 24 : (y < 0 ? -24 : 0);
    const std::array<QPointF, 3> zug = {QPointF(bild_x(0) + ox, cy), QPointF(cx, cy),
                                        QPointF(cx, bild_y(0) + oy)};
    l.linienzug(zug);
  }

  l.stift_setzen(a.farbe, p.stiftbreite);
  // Filled symbols use the point's colour; others are filled white.
  l.pinsel_setzen(p.gefuellt ? a.farbe : weiss);
  const int h = p.halbe_groesse;
  switch (p.form) {
    // No symbol is drawn; the position is recorded, the phase reset, the count raised and the
    // timer started if a callback is set.
    case punktsymbol::blinkpunkt: {
      blinkpunkt_zustand& b = blinkpunkt();
      b.x = x;
      b.y = y;
      b.phase = true;
      ++b.gesetzt;
      if (b.timer_starten) b.timer_starten();
      break;
    }
    case punktsymbol::keins:
      break;
    case punktsymbol::plus:
      l.linie(cx - h, cy, cx + h, cy);
      l.linie(cx, cy - h, cx, cy + h);
      break;
    case punktsymbol::kreuz:
      l.linie(cx - h, cy - h, cx + h, cy + h);
      l.linie(cx - h, cy + h, cx + h, cy - h);
      break;
    case punktsymbol::kreis:
      l.ellipse(cx - h, cy - h, cx + h, cy + h);
      break;
    case punktsymbol::quadrat:
      l.rechteck(cx - h, cy - h, cx + h, cy + h);
      break;
    case punktsymbol::raute: {
      // The diamond reaches 8 pixels and the triangles 4 pixels beyond the half size.
      const std::array<QPoint, 4> ecken = {QPoint(cx - h - 8, cy), QPoint(cx, cy - h - 8),
                                           QPoint(cx + h + 8, cy), QPoint(cx, cy + h + 8)};
      l.vieleck(ecken);
      break;
    }
    case punktsymbol::dreieck_oben: {
      const std::array<QPoint, 3> ecken = {QPoint(cx - h - 4, cy + h + 4), QPoint(cx, cy - h - 4),
                                           QPoint(cx + h + 4, cy + h + 4)};
      l.vieleck(ecken);
      break;
    }
    case punktsymbol::dreieck_unten: {
      const std::array<QPoint, 3> ecken = {QPoint(cx - h - 4, cy - h - 4),
                                           QPoint(cx + h + 4, cy - h - 4), QPoint(cx, cy + h + 4)};
      l.vieleck(ecken);
      break;
    }
  }

  // The label font is set even without a label: later line labels use its face.
  const einstellungen_zustand& e = einstellungen();
  l.schrift_nutzergroesse_setzen(a.schriftgroesse);
  l.schrift_farbe_setzen(a.schriftfarbe);
  l.schrift_name_setzen(e.beschriftung_schriftname);
  l.schrift_stil_setzen(a.fett, a.kursiv, a.unterstrichen);
  // An empty text (no coordinates and no visible label) ends here, after the font has been set.
  const std::string text = punkt_beschriftungstext(koordinaten_sichtbar, a.beschriftung_sichtbar,
                                                   a.beschriftung, x, y);
  if (text.empty()) return;
  // Placement uses the text length, font size, the style's offset and the bitmap width.
  const bildpunkt ort = punkt_beschriftungsort({cx, cy}, text.size(), a.schriftgroesse, p.abstand,
                                               ansicht().zeichen_bitmap_breite);
  // The label is backed by the picture's background colour.
  l.pinsel_setzen(e.bild_hintergrundfarbe);
  l.text_ausgeben(ort.x, ort.y, text);
}

void mittelpunkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                          bool hilfslinien_sichtbar) {
  punkt_zeichnen(a, x, y, koordinaten_sichtbar, hilfslinien_sichtbar);
}

void spiegelpunkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                           bool hilfslinien_sichtbar, double punkt_x, double punkt_y,
                           bool verbindungslinie_sichtbar, std::int32_t verbindungslinie_stil,
                           std::int32_t verbindungslinie_breite,
                           farbwert verbindungslinie_farbe) {
  punkt_zeichnen(a, x, y, koordinaten_sichtbar, hilfslinien_sichtbar);
  // The mirror line is drawn after the point, so it lies over the symbol.
  if (!verbindungslinie_sichtbar) return;
  leinwand& l = zeichen_leinwand();
  // Unlike line objects, this pen takes the `stiftstil` directly.
  l.nutzerstift_setzen(verbindungslinie_farbe, verbindungslinie_breite, verbindungslinie_stil);
  l.linie(bild_x_genau(x), bild_y_genau(y), bild_x_genau(punkt_x), bild_y_genau(punkt_y));
}

void strecke_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                      double steigung) {
  // A segment is drawn exactly between its given ends.
  linienobjekt(a, x1, y1, x2, y2, x1, y1, x2, y2, steigung, standard_strecke);
}

void lotstrecke_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                         double steigung) {
  strecke_zeichnen(a, x1, y1, x2, y2, steigung);
}

void strahl_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                     double steigung, double achsenabschnitt) {
  double ex = 0, ey = 0;
  // A ray is clipped only beyond (x2, y2); it starts at (x1, y1).
  auf_fenster_begrenzen(x1, y1, x2, y2, steigung, achsenabschnitt, ex, ey);
  linienobjekt(a, x1, y1, x2, y2, x1, y1, ex, ey, steigung, standard_strahl);
}

void gerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                     double steigung, double achsenabschnitt) {
  gerade_mit_ersatz(a, x1, y1, x2, y2, steigung, achsenabschnitt, standard_gerade);
}

void lotgerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                        double steigung, double achsenabschnitt) {
  gerade_zeichnen(a, x1, y1, x2, y2, steigung, achsenabschnitt);
}

void mittelsenkrechte_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                               double steigung, double achsenabschnitt) {
  gerade_mit_ersatz(a, x1, y1, x2, y2, steigung, achsenabschnitt, standard_mittelsenkrechte);
}

void kreis_zeichnen(const aussehen& a, double x, double y, double radius) {
  leinwand& l = zeichen_leinwand();
  l.pinsel_leeren();
  l.nutzerstift_setzen(a.farbe, a.breite, a.stil);
  // World y grows upward, so y + radius gives the top edge.
  l.ellipse(bild_x_genau(x - radius), bild_y_genau(y + radius), bild_x_genau(x + radius),
            bild_y_genau(y - radius));
  // A circle of radius 0 has nothing to label: the label would stand beside nothing.
  if (a.beschriftung_sichtbar && radius != 0)
    linienbeschriftung(l, a, standard_kreis, kreis_beschriftungsort(x, y, radius));
}

}  // namespace zirko
