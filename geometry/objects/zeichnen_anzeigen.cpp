/*
 * Draws the annotation objects (text boxes, curves, angle and length displays, and the arc and
 * value of angle rays and lines) onto the shared drawing canvas from world coordinates. Each
 * public routine converts its anchors to bitmap pixels and draws in a fixed order: frame,
 * connecting lines, text, then the label, so later parts lie over earlier ones. Angle and length
 * displays share one path, `anzeige_zeichnen`, and differ only in their connecting lines and value
 * text. `schrift_gemerkt` snapshots the font before text is written and puts it back afterwards,
 * while `winkelbogen_zeichnen` and the curve label leave their font settings on the canvas.
 */
#include "geometry/objects/zeichnen_anzeigen.h"

#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

namespace {

// Colour of the angle arc and its value text.
constexpr farbwert grau = 0x808080;
// Outline of an opaque frame whose frame line is hidden, so the frame's edge is drawn in white.
constexpr farbwert weiss = 0xFFFFFF;

// Guards every anchor so that NaN or infinite coordinates never reach the painter.
bool endlich(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The font's colour, size and style before a routine changed them.
class schrift_gemerkt {
 public:
  // The snapshot is taken here, so the object must be built before any font change it is meant to
  // undo.
  explicit schrift_gemerkt(const leinwand& l) : s_(l.schrift()) {}
  // Restores colour and size but not style, so a style the caller set stays in force.
  void farbe_und_groesse_zurueck(leinwand& l) const {
    l.schrift_farbe_setzen(s_.farbe);
    l.schrift_groesse_setzen(s_.groesse);
  }
  // Also restores bold, italic and underline.
  void alles_zurueck(leinwand& l) const {
    farbe_und_groesse_zurueck(l);
    l.schrift_stil_setzen(s_.fett, s_.kursiv, s_.unterstrichen);
  }

 private:
  leinwand::schrift_angaben s_;
};

// Colour, user size (scaled by the canvas) and style come from the look; the face is left as the
// canvas has it.
void schrift_einstellen(leinwand& l, const aussehen& a) {
  l.schrift_farbe_setzen(a.schriftfarbe);
  l.schrift_nutzergroesse_setzen(a.schriftgroesse);
  l.schrift_stil_setzen(a.fett, a.kursiv, a.unterstrichen);
}

// A label on the drawing's background, in the given colour and size and the style the
// font has now; colour and size are given back afterwards.
void beschriftung_ausgeben(leinwand& l, bildpunkt ort, const std::string& text,
                           farbwert schriftfarbe, std::int32_t schriftgroesse) {
  // Remembered first, so the caller's colour and size come back after the label is written.
  const schrift_gemerkt gemerkt(l);
  l.schrift_farbe_setzen(schriftfarbe);
  l.schrift_nutzergroesse_setzen(schriftgroesse);
  // The background-coloured brush backs the label text, as with the text box lines.
  l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
  l.text_ausgeben(ort.x, ort.y, text);
  gemerkt.farbe_und_groesse_zurueck(l);
}

// Uses the unrounded pixel conversions, so short lines keep their exact direction.
void weltlinie(leinwand& l, double x1, double y1, double x2, double y2) {
  l.linie(bild_x_genau(x1), bild_y_genau(y1), bild_x_genau(x2), bild_y_genau(y2));
}

// A connecting line of a display: from an attachment point to a measured point.
struct verbindung {
  // All four values are world coordinates.
  double von_x, von_y, nach_x, nach_y;
};

// What angle and length displays share: the frame circle, the connecting lines, the value
// in the frame and the label.
void anzeige_zeichnen(const aussehen& a, const rahmen_aussehen& r, std::int32_t rahmenradius,
                      double x, double y, std::span<const verbindung> verbindungen,
                      std::string_view ersatz, const std::string& wert) {
  // A non-finite anchor draws nothing at all, not even the label.
  if (!endlich(x, y)) return;
  leinwand& l = zeichen_leinwand();
  const bildpunkt b{bild_x(x), bild_y(y)};
  // Side of the frame's square in bitmap pixels, computed in 64 bits so a huge radius from a scene
  // file cannot overflow; with the 4x bitmap, a radius of 10 gives a side of 80.
  const std::int64_t seite = std::int64_t{2 * ueberabtastung} * rahmenradius;
  const std::int32_t rechts = bild_versetzt(b.x, seite);
  const std::int32_t unten = bild_versetzt(b.y, seite);

  // A transparent frame is left unfilled and is outlined only when its frame line is visible.
  if (r.transparent) {
    l.pinsel_leeren();
    if (r.rahmenlinie_sichtbar) {
      l.nutzerstift_setzen(a.farbe, a.breite, a.stil);
      l.ellipse(b.x, b.y, rechts, unten);
    }
  } else {
    l.pinsel_setzen(r.hintergrundfarbe);
    // An opaque frame is always outlined, in white when its frame line is hidden.
    l.nutzerstift_setzen(r.rahmenlinie_sichtbar ? a.farbe : weiss, a.breite, a.stil);
    l.ellipse(b.x, b.y, rechts, unten);
  }

  // Connecting lines use the look's pen and are drawn after the frame, so they lie over its fill.
  if (r.verbindungslinie_sichtbar) {
    l.nutzerstift_setzen(a.farbe, a.breite, a.stil);
    for (const verbindung& v : verbindungen) weltlinie(l, v.von_x, v.von_y, v.nach_x, v.nach_y);
  }

  // The font is saved before the value text and fully restored after it, style included.
  const schrift_gemerkt gemerkt(l);
  schrift_einstellen(l, a);
  // With an empty brush the value text is drawn transparently over the frame's fill.
  l.pinsel_leeren();
  const bildpunkt ort = anzeige_wertort(b, rahmenradius, a.schriftgroesse);
  l.text_ausgeben(ort.x, ort.y, wert);
  gemerkt.alles_zurueck(l);

  // The label is placed from the world anchor; `beschriftung_oder` falls back to `ersatz` when the
  // label is empty.
  if (a.beschriftung_sichtbar)
    beschriftung_ausgeben(l, anzeige_beschriftungsort(x, y),
                          beschriftung_oder(a.beschriftung, ersatz), a.schriftfarbe,
                          a.schriftgroesse);
}

// A point on the radial from the vertex through (zx, zy), at a fixed distance from the
// vertex: the canvas takes radials as integer points, and a far reference point would
// lose its direction when clamped.
QPoint radialpunkt(double x1, double y1, bildpunkt s, double zx, double zy) {
  // Radial length in bitmap pixels; it only sets the direction of the arc's ends.
  constexpr double laenge = 4096;
  // The direction is taken in exact pixels, so the screen's y orientation is included.
  const double dx = bild_x_genau(zx) - bild_x_genau(x1);
  const double dy = bild_y_genau(zy) - bild_y_genau(y1);
  const double d = std::hypot(dx, dy);
  // Written as !(d > 0) so NaN is caught too; a reference point on the vertex falls back to a
  // point straight to the right.
  if (!(d > 0) || !std::isfinite(d)) return {s.x + static_cast<int>(laenge), s.y};
  // Example: dx 3 and dy 4 give d 5 and the point (s.x + 2458, s.y + 3277), from 2457.6 and 3276.8
  // rounded.
  return {s.x + static_cast<int>(std::lround(dx / d * laenge)),
          s.y + static_cast<int>(std::lround(dy / d * laenge))};
}

// The grey arc and the angle of an angle ray or angle line.
void winkelbogen_zeichnen(double x1, double y1, double x2, double y2, double mitte_x,
                          double mitte_y, double winkel) {
  // Any non-finite input skips both the arc and the value.
  if (!endlich(x1, y1) || !endlich(x2, y2) || !endlich(mitte_x, mitte_y) ||
      !std::isfinite(winkel))
    return;
  leinwand& l = zeichen_leinwand();
  // `winkelbogen_waehlen` picks the reference points for the arc's start and end.
  const winkelbogen w = winkelbogen_waehlen(x1, y1, x2, y2, mitte_x, mitte_y, winkel);
  const bildpunkt s{bild_x(x1), bild_y(y1)};
  const QPoint anfang = radialpunkt(x1, y1, s, w.anfang_x, w.anfang_y);
  const QPoint ende = radialpunkt(x1, y1, s, w.ende_x, w.ende_y);
  // Grey pen, one bitmap-pixel width per unit of oversampling.
  l.stift_setzen(grau, ueberabtastung);
  constexpr int r = winkelbogen_radius;
  // The arc's bounding square has half-side `winkelbogen_radius` around the vertex, with its ends
  // on the two radials.
  l.bogen(s.x - r, s.y - r, s.x + r, s.y + r, anfang.x(), anfang.y(), ende.x(), ende.y());

  l.schrift_farbe_setzen(grau);
  // A fixed size is set directly rather than as a user size; this font is not restored afterwards.
  l.schrift_groesse_setzen(8 * ueberabtastung);
  l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
  // The value stands beside the vertex.
  const bildpunkt ort = winkelstrahl_textort(x1, y1);
  l.text_ausgeben(ort.x, ort.y, winkelstrahl_text(winkel));
}

}  // namespace

// Draws in order: box, connecting line, up to four text lines, label.
void text_zeichnen(const aussehen& a, const rahmen_aussehen& r, std::int32_t rahmenbreite,
                   std::int32_t rahmenhoehe, double x, double y, double element_x,
                   double element_y, double ecke_x, double ecke_y, const TTextzeilen& text) {
  // A non-finite corner draws nothing.
  if (!endlich(x, y)) return;
  leinwand& l = zeichen_leinwand();
  const bildpunkt b{bild_x(x), bild_y(y)};
  // Far corners are width and height times the oversampling, computed in 64 bits before
  // `bild_versetzt`.
  const std::int32_t rechts = bild_versetzt(b.x, std::int64_t{ueberabtastung} * rahmenbreite);
  const std::int32_t unten = bild_versetzt(b.y, std::int64_t{ueberabtastung} * rahmenhoehe);

  // The box. Its brush stays set: the text lines are backed by it.
  if (r.transparent) {
    l.pinsel_leeren();
    if (r.rahmenlinie_sichtbar) {
      l.nutzerstift_setzen(a.farbe, a.breite, a.stil);
      // The outline is closed by repeating the first corner.
      const std::array<QPointF, 5> umriss = {QPointF(b.x, b.y), QPointF(b.x, unten),
                                             QPointF(rechts, unten), QPointF(rechts, b.y),
                                             QPointF(b.x, b.y)};
      l.linienzug(umriss);
    }
  } else {
    l.pinsel_setzen(r.hintergrundfarbe);
    // Same outline rule as a display frame: white when the frame line is hidden.
    l.nutzerstift_setzen(r.rahmenlinie_sichtbar ? a.farbe : weiss, a.breite, a.stil);
    l.rechteck(b.x, b.y, rechts, unten);
  }

  // The line runs from the anchored element to the box point facing it.
  if (r.verbindungslinie_sichtbar) {
    l.nutzerstift_setzen(a.farbe, a.breite, a.stil);
    weltlinie(l, element_x, element_y, ecke_x, ecke_y);
  }

  const schrift_gemerkt gemerkt(l);
  schrift_einstellen(l, a);
  for (int i = 1; i <= 4; ++i) {
    const std::string& zeile = text[static_cast<std::size_t>(i - 1)];
    if (zeile.empty()) continue;
    const bildpunkt ort = textzeile_ort(b, i, a.schriftgroesse);
    // Each line is cut to `textzeile_laenge` characters; a shorter line is written whole.
    l.text_ausgeben(ort.x, ort.y, std::string_view(zeile).substr(0, textzeile_laenge));
  }
  gemerkt.alles_zurueck(l);

  // The label is placed above the box, using the box width.
  if (a.beschriftung_sichtbar)
    beschriftung_ausgeben(l, textelement_beschriftungsort(x, y, rahmenbreite),
                          beschriftung_oder(a.beschriftung, standard_textelement),
                          a.schriftfarbe, a.schriftgroesse);
}

// Draws the accepted chords in runs, then the end markers of an implicit curve, then the label.
void kurvenzug_zeichnen(const aussehen& a, const TKurvenpunkte& punkte,
                        const TKurvengueltig& gueltig, std::int32_t /*erster_punkt*/,
                        std::int32_t anzahl, std::int32_t kurvenart) {
  leinwand& l = zeichen_leinwand();
  // A negative count becomes 0, which skips the chords, the markers and the label.
  const std::int32_t n = std::clamp(anzahl, 0, kurvenpunkte_max);
  l.pinsel_leeren();
  l.nutzerstift_setzen(a.farbe, a.breite, a.stil);

  // Consecutive drawn chords go out as one line, so a dashed style runs on along the
  // curve instead of starting anew at every vertex.
  std::array<QPointF, kurvenpunkte_max> zug;
  std::size_t m = 0;
  const auto bild = [](const TKurvenpunkt& p) {
    return QPointF(bild_x_genau(p.x), bild_y_genau(p.y));
  };
  // Writes out the current run if it has at least one chord, then empties it.
  const auto ausgeben = [&] {
    if (m >= 2) l.linienzug(std::span<const QPointF>(zug.data(), m));
    m = 0;
  };
  // Chord i joins vertices i and i+1; vertices are numbered from 1.
  for (std::int32_t i = 1; i < n; ++i) {
    const TKurvenpunkt& p = punkte.nr(i);
    const TKurvenpunkt& q = punkte.nr(i + 1);
    // A rejected chord ends the current run.
    if (!sehne_zeichnen(p.y, q.y, gueltig.nr(i), gueltig.nr(i + 1))) {
      ausgeben();
      continue;
    }
    // Example: chords 1-2 and 2-3 accepted, 3-4 rejected, 4-5 accepted give the runs [1,2,3] and
    // [4,5].
    if (m == 0) zug[m++] = bild(p);
    zug[m++] = bild(q);
  }
  // Writes out the run still open at the end.
  ausgeben();

  // With n == 1 both markers fall on vertex 1.
  if (kurvenart == objektart_implizite_kurve && n >= 1) {
    l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
    l.nutzerstift_setzen(a.farbe, a.breite);
    for (const std::int32_t k : {std::int32_t{1}, n}) {
      const TKurvenpunkt& p = punkte.nr(k);
      // A non-finite end vertex gets no marker.
      if (!endlich(p.x, p.y)) continue;
      const int cx = bild_x(p.x), cy = bild_y(p.y);
      // A fixed radius of 4 bitmap pixels.
      l.ellipse(cx - 4, cy - 4, cx + 4, cy + 4);
    }
  }

  // A curve without a single vertex has no place for its label.
  if (a.beschriftung_sichtbar && n >= 1) {
    const TKurvenpunkt& p = punkte.nr(1);
    // A non-finite first vertex means no label.
    if (!endlich(p.x, p.y)) return;
    // These font settings are left on the canvas.
    schrift_einstellen(l, a);
    // The label is drawn transparently.
    l.pinsel_leeren();
    const bildpunkt ort = kurven_beschriftungsort(p.x, p.y);
    l.text_ausgeben(ort.x, ort.y, beschriftung_oder(a.beschriftung, standard_kurve));
  }
}

void winkelanzeige_zeichnen(const aussehen& a, const rahmen_aussehen& r,
                            std::int32_t rahmenradius, double x, double y, double scheitel_x,
                            double scheitel_y, double anschluss_x, double anschluss_y,
                            double winkel) {
  // One line, from the attachment point to the vertex.
  const std::array<verbindung, 1> linien = {{{anschluss_x, anschluss_y, scheitel_x, scheitel_y}}};
  anzeige_zeichnen(a, r, rahmenradius, x, y, linien, standard_winkelanzeige,
                   winkelanzeige_text(winkel));
}

void laengenanzeige_zeichnen(const aussehen& a, const rahmen_aussehen& r,
                             std::int32_t rahmenradius, double x, double y, double x1,
                             double y1, double x2, double y2, double anschluss1_x,
                             double anschluss1_y, double anschluss2_x, double anschluss2_y,
                             double laenge) {
  // One line per measured point, each from its own attachment point.
  const std::array<verbindung, 2> linien = {{{anschluss1_x, anschluss1_y, x1, y1},
                                             {anschluss2_x, anschluss2_y, x2, y2}}};
  anzeige_zeichnen(a, r, rahmenradius, x, y, linien, standard_laengenanzeige,
                   laengenanzeige_text(laenge));
}

void winkelstrahl_zeichnen(const aussehen& a, bool /*richtungsumkehr*/, bool /*merker*/,
                           double x1, double y1, double x2, double y2, double linienmitte_x,
                           double linienmitte_y, double steigung, double achsenabschnitt,
                           double winkel, bool winkel_sichtbar) {
  // The ray is drawn first, so the arc and value lie over it.
  strahl_zeichnen(a, x1, y1, x2, y2, steigung, achsenabschnitt);
  if (winkel_sichtbar)
    winkelbogen_zeichnen(x1, y1, x2, y2, linienmitte_x, linienmitte_y, winkel);
}

void winkelgerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                           double linienmitte_x, double linienmitte_y, double steigung,
                           double achsenabschnitt, double winkel, bool winkel_sichtbar) {
  // The line is drawn first, then the arc and value over it.
  gerade_zeichnen(a, x1, y1, x2, y2, steigung, achsenabschnitt);
  if (winkel_sichtbar)
    winkelbogen_zeichnen(x1, y1, x2, y2, linienmitte_x, linienmitte_y, winkel);
}

}  // namespace zirko
