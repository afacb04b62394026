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

constexpr farbwert grau = 0x808080;
constexpr farbwert weiss = 0xFFFFFF;

bool endlich(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The font's colour, size and style before a routine changed them.
class schrift_gemerkt {
 public:
  explicit schrift_gemerkt(const leinwand& l) : s_(l.schrift()) {}
  void farbe_und_groesse_zurueck(leinwand& l) const {
    l.schrift_farbe_setzen(s_.farbe);
    l.schrift_groesse_setzen(s_.groesse);
  }
  void alles_zurueck(leinwand& l) const {
    farbe_und_groesse_zurueck(l);
    l.schrift_stil_setzen(s_.fett, s_.kursiv, s_.unterstrichen);
  }

 private:
  leinwand::schrift_angaben s_;
};

void schrift_einstellen(leinwand& l, farbwert farbe, std::int32_t groesse, bool fett,
                        bool kursiv, bool unterstrichen) {
  l.schrift_farbe_setzen(farbe);
  l.schrift_nutzergroesse_setzen(groesse);
  l.schrift_stil_setzen(fett, kursiv, unterstrichen);
}

// A label on the drawing's background, in the given colour and size and the style the
// font has now; colour and size are given back afterwards.
void beschriftung_ausgeben(leinwand& l, bildpunkt ort, const std::string& text,
                           farbwert schriftfarbe, std::int32_t schriftgroesse) {
  const schrift_gemerkt gemerkt(l);
  l.schrift_farbe_setzen(schriftfarbe);
  l.schrift_nutzergroesse_setzen(schriftgroesse);
  l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
  l.text_ausgeben(ort.x, ort.y, text);
  gemerkt.farbe_und_groesse_zurueck(l);
}

void weltlinie(leinwand& l, double x1, double y1, double x2, double y2) {
  l.linie(bild_x_genau(x1), bild_y_genau(y1), bild_x_genau(x2), bild_y_genau(y2));
}

// A connecting line of a display: from an attachment point to a measured point.
struct verbindung {
  double von_x, von_y, nach_x, nach_y;
};

// What angle and length displays share: the frame circle, the connecting lines, the value
// in the frame and the label.
void anzeige_zeichnen(std::int32_t rahmenradius, std::int32_t rahmenstil,
                      std::int32_t rahmenstrichbreite, double x, double y,
                      std::span<const verbindung> verbindungen, farbwert rahmenfarbe,
                      farbwert hintergrundfarbe, farbwert schriftfarbe,
                      std::int32_t schriftgroesse, bool fett, bool kursiv, bool unterstrichen,
                      bool beschriftung_sichtbar, bool rahmenlinie_sichtbar,
                      bool verbindungslinie_sichtbar, bool transparent,
                      const std::string& beschriftung, std::string_view ersatz,
                      const std::string& wert) {
  if (!endlich(x, y)) return;
  leinwand& l = zeichen_leinwand();
  const bildpunkt b{bild_x(x), bild_y(y)};
  const std::int64_t seite = std::int64_t{2 * ueberabtastung} * rahmenradius;
  const std::int32_t rechts = bild_versetzt(b.x, seite);
  const std::int32_t unten = bild_versetzt(b.y, seite);

  if (transparent) {
    l.pinsel_leeren();
    if (rahmenlinie_sichtbar) {
      l.nutzerstift_setzen(rahmenfarbe, rahmenstrichbreite, rahmenstil);
      l.ellipse(b.x, b.y, rechts, unten);
    }
  } else {
    l.pinsel_setzen(hintergrundfarbe);
    l.nutzerstift_setzen(rahmenlinie_sichtbar ? rahmenfarbe : weiss, rahmenstrichbreite,
                         rahmenstil);
    l.ellipse(b.x, b.y, rechts, unten);
  }

  if (verbindungslinie_sichtbar) {
    l.nutzerstift_setzen(rahmenfarbe, rahmenstrichbreite, rahmenstil);
    for (const verbindung& v : verbindungen) weltlinie(l, v.von_x, v.von_y, v.nach_x, v.nach_y);
  }

  const schrift_gemerkt gemerkt(l);
  schrift_einstellen(l, schriftfarbe, schriftgroesse, fett, kursiv, unterstrichen);
  l.pinsel_leeren();
  const bildpunkt ort = anzeige_wertort(b, rahmenradius, schriftgroesse);
  l.text_ausgeben(ort.x, ort.y, wert);
  gemerkt.alles_zurueck(l);

  if (beschriftung_sichtbar)
    beschriftung_ausgeben(l, anzeige_beschriftungsort(x, y),
                          beschriftung_oder(beschriftung, ersatz), schriftfarbe, schriftgroesse);
}

// A point on the radial from the vertex through (zx, zy), at a fixed distance from the
// vertex: the canvas takes radials as integer points, and a far reference point would
// lose its direction when clamped.
QPoint radialpunkt(double x1, double y1, bildpunkt s, double zx, double zy) {
  constexpr double laenge = 4096;
  const double dx = bild_x_genau(zx) - bild_x_genau(x1);
  const double dy = bild_y_genau(zy) - bild_y_genau(y1);
  const double d = std::hypot(dx, dy);
  if (!(d > 0) || !std::isfinite(d)) return {s.x + static_cast<int>(laenge), s.y};
  return {s.x + static_cast<int>(std::lround(dx / d * laenge)),
          s.y + static_cast<int>(std::lround(dy / d * laenge))};
}

// The grey arc and the angle of an angle ray or angle line.
void winkelbogen_zeichnen(double x1, double y1, double x2, double y2, double mitte_x,
                          double mitte_y, double winkel) {
  if (!endlich(x1, y1) || !endlich(x2, y2) || !endlich(mitte_x, mitte_y) ||
      !std::isfinite(winkel))
    return;
  leinwand& l = zeichen_leinwand();
  const winkelbogen w = winkelbogen_waehlen(x1, y1, x2, y2, mitte_x, mitte_y, winkel);
  const bildpunkt s{bild_x(x1), bild_y(y1)};
  const QPoint anfang = radialpunkt(x1, y1, s, w.anfang_x, w.anfang_y);
  const QPoint ende = radialpunkt(x1, y1, s, w.ende_x, w.ende_y);
  l.stift_setzen(grau, ueberabtastung);
  constexpr int r = winkelbogen_radius;
  l.bogen(s.x - r, s.y - r, s.x + r, s.y + r, anfang.x(), anfang.y(), ende.x(), ende.y());

  l.schrift_farbe_setzen(grau);
  l.schrift_groesse_setzen(8 * ueberabtastung);
  l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
  const bildpunkt ort = winkelstrahl_textort(x1, y1);
  l.text_ausgeben(ort.x, ort.y, winkelstrahl_text(winkel));
}

}  // namespace

void text_zeichnen(std::int32_t rahmenbreite, std::int32_t rahmenhoehe, std::int32_t rahmenstil,
                   double x, double y, double element_x, double element_y, double ecke_x,
                   double ecke_y, std::int32_t rahmenstrichbreite, farbwert rahmenfarbe,
                   farbwert hintergrundfarbe, farbwert schriftfarbe, std::int32_t schriftgroesse,
                   bool fett, bool kursiv, bool unterstrichen, bool beschriftung_sichtbar,
                   bool rahmenlinie_sichtbar, bool verbindungslinie_sichtbar, bool transparent,
                   const std::string& beschriftung, const TTextzeilen& text) {
  if (!endlich(x, y)) return;
  leinwand& l = zeichen_leinwand();
  const bildpunkt b{bild_x(x), bild_y(y)};
  const std::int32_t rechts = bild_versetzt(b.x, std::int64_t{ueberabtastung} * rahmenbreite);
  const std::int32_t unten = bild_versetzt(b.y, std::int64_t{ueberabtastung} * rahmenhoehe);

  // The box. Its brush stays set: the text lines are backed by it.
  if (transparent) {
    l.pinsel_leeren();
    if (rahmenlinie_sichtbar) {
      l.nutzerstift_setzen(rahmenfarbe, rahmenstrichbreite, rahmenstil);
      const std::array<QPointF, 5> umriss = {QPointF(b.x, b.y), QPointF(b.x, unten),
                                             QPointF(rechts, unten), QPointF(rechts, b.y),
                                             QPointF(b.x, b.y)};
      l.linienzug(umriss);
    }
  } else {
    l.pinsel_setzen(hintergrundfarbe);
    l.nutzerstift_setzen(rahmenlinie_sichtbar ? rahmenfarbe : weiss, rahmenstrichbreite,
                         rahmenstil);
    l.rechteck(b.x, b.y, rechts, unten);
  }

  if (verbindungslinie_sichtbar) {
    l.nutzerstift_setzen(rahmenfarbe, rahmenstrichbreite, rahmenstil);
    weltlinie(l, element_x, element_y, ecke_x, ecke_y);
  }

  const schrift_gemerkt gemerkt(l);
  schrift_einstellen(l, schriftfarbe, schriftgroesse, fett, kursiv, unterstrichen);
  for (int i = 1; i <= 4; ++i) {
    const std::string& zeile = text[static_cast<std::size_t>(i - 1)];
    if (zeile.empty()) continue;
    const bildpunkt ort = textzeile_ort(b, i, schriftgroesse);
    l.text_ausgeben(ort.x, ort.y, std::string_view(zeile).substr(0, textzeile_laenge));
  }
  gemerkt.alles_zurueck(l);

  if (beschriftung_sichtbar)
    beschriftung_ausgeben(l, textelement_beschriftungsort(x, y, rahmenbreite),
                          beschriftung_oder(beschriftung, standard_textelement), schriftfarbe,
                          schriftgroesse);
}

void kurvenzug_zeichnen(const TKurvenpunkte& punkte, const TKurvengueltig& gueltig,
                        std::int32_t /*erster_punkt*/, std::int32_t anzahl,
                        std::int32_t kurvenart, std::int32_t stil, std::int32_t breite,
                        farbwert farbe, bool beschriftung_sichtbar,
                        const std::string& beschriftung, std::int32_t schriftgroesse,
                        farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  leinwand& l = zeichen_leinwand();
  const std::int32_t n = std::clamp(anzahl, 0, kurvenpunkte_max);
  l.pinsel_leeren();
  l.nutzerstift_setzen(farbe, breite, stil);

  // Consecutive drawn chords go out as one line, so a dashed style runs on along the
  // curve instead of starting anew at every vertex.
  std::array<QPointF, kurvenpunkte_max> zug;
  std::size_t m = 0;
  const auto bild = [](const TKurvenpunkt& p) {
    return QPointF(bild_x_genau(p.x), bild_y_genau(p.y));
  };
  const auto ausgeben = [&] {
    if (m >= 2) l.linienzug(std::span<const QPointF>(zug.data(), m));
    m = 0;
  };
  for (std::int32_t i = 1; i < n; ++i) {
    const TKurvenpunkt& a = punkte.nr(i);
    const TKurvenpunkt& b = punkte.nr(i + 1);
    if (!sehne_zeichnen(a.y, b.y, gueltig.nr(i), gueltig.nr(i + 1))) {
      ausgeben();
      continue;
    }
    if (m == 0) zug[m++] = bild(a);
    zug[m++] = bild(b);
  }
  ausgeben();

  if (kurvenart == objektart_implizite_kurve && n >= 1) {
    l.pinsel_setzen(einstellungen().bild_hintergrundfarbe);
    l.nutzerstift_setzen(farbe, breite);
    for (const std::int32_t k : {std::int32_t{1}, n}) {
      const TKurvenpunkt& p = punkte.nr(k);
      if (!endlich(p.x, p.y)) continue;
      const int cx = bild_x(p.x), cy = bild_y(p.y);
      l.ellipse(cx - 4, cy - 4, cx + 4, cy + 4);
    }
  }

  // A curve without a single vertex has no place for its label.
  if (beschriftung_sichtbar && n >= 1) {
    const TKurvenpunkt& p = punkte.nr(1);
    if (!endlich(p.x, p.y)) return;
    schrift_einstellen(l, schriftfarbe, schriftgroesse, fett, kursiv, unterstrichen);
    l.pinsel_leeren();
    const bildpunkt ort = kurven_beschriftungsort(p.x, p.y);
    l.text_ausgeben(ort.x, ort.y, beschriftung_oder(beschriftung, standard_kurve));
  }
}

void winkelanzeige_zeichnen(std::int32_t rahmenradius, std::int32_t rahmenstil,
                            std::int32_t rahmenstrichbreite, double x, double y,
                            double scheitel_x, double scheitel_y, double anschluss_x,
                            double anschluss_y, farbwert rahmenfarbe, farbwert hintergrundfarbe,
                            farbwert schriftfarbe, std::int32_t schriftgroesse, bool fett,
                            bool kursiv, bool unterstrichen, bool beschriftung_sichtbar,
                            bool rahmenlinie_sichtbar, bool verbindungslinie_sichtbar,
                            bool transparent, const std::string& beschriftung, double winkel) {
  const std::array<verbindung, 1> linien = {{{anschluss_x, anschluss_y, scheitel_x, scheitel_y}}};
  anzeige_zeichnen(rahmenradius, rahmenstil, rahmenstrichbreite, x, y, linien, rahmenfarbe,
                   hintergrundfarbe, schriftfarbe, schriftgroesse, fett, kursiv, unterstrichen,
                   beschriftung_sichtbar, rahmenlinie_sichtbar, verbindungslinie_sichtbar,
                   transparent, beschriftung, standard_winkelanzeige, winkelanzeige_text(winkel));
}

void laengenanzeige_zeichnen(std::int32_t rahmenradius, std::int32_t rahmenstil,
                             std::int32_t rahmenstrichbreite, double x, double y, double x1,
                             double y1, double x2, double y2, double anschluss1_x,
                             double anschluss1_y, double anschluss2_x, double anschluss2_y,
                             farbwert rahmenfarbe, farbwert hintergrundfarbe,
                             farbwert schriftfarbe, std::int32_t schriftgroesse, bool fett,
                             bool kursiv, bool unterstrichen, bool beschriftung_sichtbar,
                             bool rahmenlinie_sichtbar, bool verbindungslinie_sichtbar,
                             bool transparent, const std::string& beschriftung, double laenge) {
  const std::array<verbindung, 2> linien = {{{anschluss1_x, anschluss1_y, x1, y1},
                                             {anschluss2_x, anschluss2_y, x2, y2}}};
  anzeige_zeichnen(rahmenradius, rahmenstil, rahmenstrichbreite, x, y, linien, rahmenfarbe,
                   hintergrundfarbe, schriftfarbe, schriftgroesse, fett, kursiv, unterstrichen,
                   beschriftung_sichtbar, rahmenlinie_sichtbar, verbindungslinie_sichtbar,
                   transparent, beschriftung, standard_laengenanzeige, laengenanzeige_text(laenge));
}

void winkelstrahl_zeichnen(bool /*richtungsumkehr*/, bool /*merker*/, std::int32_t stil,
                           double x1, double y1, double x2, double y2, double linienmitte_x,
                           double linienmitte_y, double steigung, double achsenabschnitt,
                           double winkel, std::int32_t breite, farbwert farbe,
                           bool beschriftung_sichtbar, bool winkel_sichtbar,
                           const std::string& beschriftung, std::int32_t schriftgroesse,
                           farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  strahl_zeichnen(stil, breite, farbe, x1, y1, x2, y2, steigung, achsenabschnitt,
                  beschriftung_sichtbar, beschriftung, schriftgroesse, schriftfarbe, fett, kursiv,
                  unterstrichen);
  if (winkel_sichtbar)
    winkelbogen_zeichnen(x1, y1, x2, y2, linienmitte_x, linienmitte_y, winkel);
}

void winkelgerade_zeichnen(std::int32_t stil, std::int32_t breite, farbwert farbe, double x1,
                           double y1, double x2, double y2, double linienmitte_x,
                           double linienmitte_y, double steigung, double achsenabschnitt,
                           double winkel, bool beschriftung_sichtbar, bool winkel_sichtbar,
                           const std::string& beschriftung, std::int32_t schriftgroesse,
                           farbwert schriftfarbe, bool fett, bool kursiv, bool unterstrichen) {
  gerade_zeichnen(stil, breite, farbe, x1, y1, x2, y2, steigung, achsenabschnitt,
                  beschriftung_sichtbar, beschriftung, schriftgroesse, schriftfarbe, fett, kursiv,
                  unterstrichen);
  if (winkel_sichtbar)
    winkelbogen_zeichnen(x1, y1, x2, y2, linienmitte_x, linienmitte_y, winkel);
}

}  // namespace zirko
