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

double blinkpunkt_x = 0;
double blinkpunkt_y = 0;
bool blinkphase = true;
std::function<void()> punkt_timer_starten;

namespace {

constexpr farbwert grau = 0x808080;
constexpr farbwert weiss = 0xFFFFFF;

// Line from world (x1, y1) to world (x2, y2) in the `linienstil`, with the pen already
// set. Dashed lines are drawn as short solid strokes: pieces 1, 3, ..., n of n equal
// pieces, n from the drawn length; the division points are taken in world coordinates.
void linie_im_stil(leinwand& l, std::int32_t stil, double x1, double y1, double x2, double y2) {
  const double bx1 = bild_x_genau(x1), by1 = bild_y_genau(y1);
  const double bx2 = bild_x_genau(x2), by2 = bild_y_genau(y2);
  if (stil == linienstil_durchgezogen) {
    l.linie(bx1, by1, bx2, by2);
    return;
  }
  const int n = stueckzahl(stil, gezeichnete_laenge(bx1, by1, bx2, by2));
  if (n == 0) return;  // style 0 or unknown: the label only
  double ax = bx1, ay = by1;
  for (int i = 1; i < n; i += 2) {
    double qx = 0, qy = 0;
    teilpunkt(x1, y1, x2, y2, i, n, qx, qy);
    l.linie(ax, ay, bild_x_genau(qx), bild_y_genau(qy));
    teilpunkt(x1, y1, x2, y2, i + 1, n, qx, qy);
    ax = bild_x_genau(qx);
    ay = bild_y_genau(qy);
  }
  l.linie(ax, ay, bx2, by2);
}

// Label of a line or circle: opaque on the background colour, in the canvas's current
// face.
void linienbeschriftung(leinwand& l, const std::string& text, bildpunkt ort,
                        std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett,
                        bool kursiv, bool unterstrichen) {
  l.schrift_nutzergroesse_setzen(schriftgroesse);
  l.schrift_farbe_setzen(schriftfarbe);
  l.schrift_stil_setzen(fett, kursiv, unterstrichen);
  const farbwert hintergrund = einstellungen().bild_hintergrundfarbe;
  l.pinsel_setzen(hintergrund);
  l.stift_setzen(hintergrund, 4);
  l.text_ausgeben(ort.x, ort.y, text);
}

bildpunkt mitte(double x1, double y1, double x2, double y2) {
  return {bild_x((x1 + x2) / 2), bild_y((y1 + y2) / 2)};
}

// Rays' and lines' common path: the line, then the label by the defining points.
void linienobjekt(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1, double y1,
                  double x2, double y2, double ex1, double ey1, double ex2, double ey2,
                  double steigung, bool beschriftung_sichtbar, const std::string& beschriftung,
                  std::string_view ersatz, std::int32_t schriftgroesse, farbwert schriftfarbe,
                  bool fett, bool kursiv, bool unterstrichen) {
  leinwand& l = zeichen_leinwand();
  l.nutzerstift_setzen(farbe, breite);
  linie_im_stil(l, stil, ex1, ey1, ex2, ey2);
  if (beschriftung_sichtbar)
    linienbeschriftung(l, beschriftung_oder(beschriftung, ersatz),
                       linien_beschriftungsort(mitte(x1, y1, x2, y2), steigung), schriftgroesse,
                       schriftfarbe, fett, kursiv, unterstrichen);
}

void gerade_mit_ersatz(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1,
                       double y1, double x2, double y2, double steigung, double achsenabschnitt,
                       bool beschriftung_sichtbar, const std::string& beschriftung,
                       std::string_view ersatz, std::int32_t schriftgroesse,
                       farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  double e2x = 0, e2y = 0, e1x = 0, e1y = 0;
  auf_fenster_begrenzen(x1, y1, x2, y2, steigung, achsenabschnitt, e2x, e2y);
  auf_fenster_begrenzen(x2, y2, x1, y1, steigung, achsenabschnitt, e1x, e1y);
  linienobjekt(stil, breite, farbe, x1, y1, x2, y2, e2x, e2y, e1x, e1y, steigung,
               beschriftung_sichtbar, beschriftung, ersatz, schriftgroesse, schriftfarbe, fett,
               kursiv, unterstrichen);
}

}  // namespace

void punkt_zeichnen(std::int32_t stil, farbwert farbe, bool koordinaten_sichtbar, double x,
                    double y, bool hilfslinien_sichtbar, bool beschriftung_sichtbar,
                    const std::string& beschriftung, std::int32_t schriftgroesse,
                    farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  leinwand& l = zeichen_leinwand();
  const punktstil_angaben p = punktstil_zerlegen(stil);
  const int cx = bild_x(x), cy = bild_y(y);

  // Projection lines first, each 24 pixels past its axis on the side away from the
  // point; a point on an axis gets its line from exactly that axis.
  if (hilfslinien_sichtbar) {
    l.stift_setzen(grau, 5);
    const int ox = x > 0 ? -24 : (x < 0 ? 24 : 0);
    const int oy = y > 0 ? 24 : (y < 0 ? -24 : 0);
    const std::array<QPointF, 3> zug = {QPointF(bild_x(0) + ox, cy), QPointF(cx, cy),
                                        QPointF(cx, bild_y(0) + oy)};
    l.linienzug(zug);
  }

  l.stift_setzen(farbe, p.stiftbreite);
  l.pinsel_setzen(p.gefuellt ? farbe : weiss);
  const int h = p.halbe_groesse;
  switch (p.form) {
    case punktsymbol::blinkpunkt:
      blinkpunkt_x = x;
      blinkpunkt_y = y;
      blinkphase = true;
      if (punkt_timer_starten) punkt_timer_starten();
      break;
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
  l.schrift_nutzergroesse_setzen(schriftgroesse);
  l.schrift_farbe_setzen(schriftfarbe);
  l.schrift_name_setzen(e.beschriftung_schriftname);
  l.schrift_stil_setzen(fett, kursiv, unterstrichen);
  const std::string text =
      punkt_beschriftungstext(koordinaten_sichtbar, beschriftung_sichtbar, beschriftung, x, y);
  if (text.empty()) return;
  const bildpunkt ort = punkt_beschriftungsort({cx, cy}, text.size(), schriftgroesse, p.abstand,
                                               ansicht().zeichen_bitmap_breite);
  l.pinsel_setzen(e.bild_hintergrundfarbe);
  l.text_ausgeben(ort.x, ort.y, text);
}

void mittelpunkt_zeichnen(std::int32_t stil, farbwert farbe, bool koordinaten_sichtbar, double x,
                          double y, bool hilfslinien_sichtbar, bool beschriftung_sichtbar,
                          const std::string& beschriftung, std::int32_t schriftgroesse,
                          farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  punkt_zeichnen(stil, farbe, koordinaten_sichtbar, x, y, hilfslinien_sichtbar,
                 beschriftung_sichtbar, beschriftung, schriftgroesse, schriftfarbe, fett, kursiv,
                 unterstrichen);
}

void spiegelpunkt_zeichnen(std::int32_t stil, farbwert farbe, bool koordinaten_sichtbar,
                           double x, double y, double punkt_x, double punkt_y,
                           bool hilfslinien_sichtbar, bool beschriftung_sichtbar,
                           bool verbindungslinie_sichtbar, std::int32_t verbindungslinie_stil,
                           std::int32_t verbindungslinie_breite, farbwert verbindungslinie_farbe,
                           const std::string& beschriftung, std::int32_t schriftgroesse,
                           farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  punkt_zeichnen(stil, farbe, koordinaten_sichtbar, x, y, hilfslinien_sichtbar,
                 beschriftung_sichtbar, beschriftung, schriftgroesse, schriftfarbe, fett, kursiv,
                 unterstrichen);
  if (!verbindungslinie_sichtbar) return;
  leinwand& l = zeichen_leinwand();
  l.nutzerstift_setzen(verbindungslinie_farbe, verbindungslinie_breite, verbindungslinie_stil);
  l.linie(bild_x_genau(x), bild_y_genau(y), bild_x_genau(punkt_x), bild_y_genau(punkt_y));
}

void strecke_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1, double y1,
                      double x2, double y2, double steigung, bool beschriftung_sichtbar,
                      const std::string& beschriftung, std::int32_t schriftgroesse,
                      farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  linienobjekt(stil, breite, farbe, x1, y1, x2, y2, x1, y1, x2, y2, steigung,
               beschriftung_sichtbar, beschriftung, standard_strecke, schriftgroesse,
               schriftfarbe, fett, kursiv, unterstrichen);
}

void lotstrecke_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1,
                         double y1, double x2, double y2, double steigung,
                         bool beschriftung_sichtbar, const std::string& beschriftung,
                         std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett,
                         bool kursiv, bool unterstrichen) {
  strecke_zeichnen(stil, breite, farbe, x1, y1, x2, y2, steigung, beschriftung_sichtbar,
                   beschriftung, schriftgroesse, schriftfarbe, fett, kursiv, unterstrichen);
}

void strahl_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1, double y1,
                     double x2, double y2, double steigung, double achsenabschnitt,
                     bool beschriftung_sichtbar, const std::string& beschriftung,
                     std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett, bool kursiv,
                     bool unterstrichen) {
  double ex = 0, ey = 0;
  auf_fenster_begrenzen(x1, y1, x2, y2, steigung, achsenabschnitt, ex, ey);
  linienobjekt(stil, breite, farbe, x1, y1, x2, y2, x1, y1, ex, ey, steigung,
               beschriftung_sichtbar, beschriftung, standard_strahl, schriftgroesse,
               schriftfarbe, fett, kursiv, unterstrichen);
}

void gerade_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1, double y1,
                     double x2, double y2, double steigung, double achsenabschnitt,
                     bool beschriftung_sichtbar, const std::string& beschriftung,
                     std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett, bool kursiv,
                     bool unterstrichen) {
  gerade_mit_ersatz(stil, breite, farbe, x1, y1, x2, y2, steigung, achsenabschnitt,
                    beschriftung_sichtbar, beschriftung, standard_gerade, schriftgroesse,
                    schriftfarbe, fett, kursiv, unterstrichen);
}

void lotgerade_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1,
                        double y1, double x2, double y2, double steigung, double achsenabschnitt,
                        bool beschriftung_sichtbar, const std::string& beschriftung,
                        std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett,
                        bool kursiv, bool unterstrichen) {
  gerade_zeichnen(stil, breite, farbe, x1, y1, x2, y2, steigung, achsenabschnitt,
                  beschriftung_sichtbar, beschriftung, schriftgroesse, schriftfarbe, fett, kursiv,
                  unterstrichen);
}

void mittelsenkrechte_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1,
                               double y1, double x2, double y2, double steigung,
                               double achsenabschnitt, bool beschriftung_sichtbar,
                               const std::string& beschriftung, std::int32_t schriftgroesse,
                               farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  gerade_mit_ersatz(stil, breite, farbe, x1, y1, x2, y2, steigung, achsenabschnitt,
                    beschriftung_sichtbar, beschriftung, standard_mittelsenkrechte,
                    schriftgroesse, schriftfarbe, fett, kursiv, unterstrichen);
}

void kreis_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x, double y,
                    double radius, bool beschriftung_sichtbar, const std::string& beschriftung,
                    std::int32_t schriftgroesse, farbwert schriftfarbe, bool fett, bool kursiv,
                    bool unterstrichen) {
  leinwand& l = zeichen_leinwand();
  l.pinsel_leeren();
  l.nutzerstift_setzen(farbe, breite, stil);
  l.ellipse(bild_x_genau(x - radius), bild_y_genau(y + radius), bild_x_genau(x + radius),
            bild_y_genau(y - radius));
  // A circle of radius 0 has nothing to label: the label would stand beside nothing.
  if (beschriftung_sichtbar && radius != 0)
    linienbeschriftung(l, beschriftung_oder(beschriftung, standard_kreis),
                       kreis_beschriftungsort(x, y, radius), schriftgroesse, schriftfarbe, fett,
                       kursiv, unterstrichen);
}

}  // namespace zirko
