#pragma once
// TLaengenelement: the length display, a small circular frame beside the segment of two
// named points showing their distance. The frame is placed by a foot point at the ratio
// `anteil` on the segment and the distance `abstand` from it, so it follows the points;
// two connecting lines join it to them.
//
// Kind code 32, letter "D", `laengenanzeige_liste`.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

class TLaengenelement {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TLaengenelement() {
    const einstellungen_zustand& e = einstellungen();
    const double bx = (e.welt_xmax - e.welt_xmin) / 10;
    const double by = (e.welt_ymax - e.welt_ymin) / 10;
    abstand_ = 0.35 * std::sqrt(bx * bx + by * by);
    const TLaengenanzeigeVorgaben& v = e.laengenanzeige_vorgaben;
    rahmenradius_ = v.rahmenradius;
    anteil_ = v.anteil;
    lage1_ = v.lage1;
    lage2_ = v.lage2;
    rahmenstil_ = v.rahmenstil;
    rahmenstrichbreite_ = v.rahmenstrichbreite;
    rahmenfarbe_ = v.rahmenfarbe;
    hintergrundfarbe_ = v.hintergrundfarbe;
    schriftfarbe_ = v.schriftfarbe;
    schriftgroesse_ = v.schriftgroesse;
    transparent_ = v.transparent;
    rahmenlinie_sichtbar_ = v.rahmenlinie_sichtbar;
    verbindungslinie_sichtbar_ = v.verbindungslinie_sichtbar;
    beschriftung_sichtbar_ = v.beschriftung_sichtbar;
  }

  static bool eintragen(std::unique_ptr<TLaengenelement>& objekt) {
    return objekt_eintragen(objekt, objektart_laengenanzeige);
  }

  // Looks both points up by their first letters (the five point kinds) and measures their
  // distance; the frame's centre lies at `abstand` from the foot point P1 + anteil
  // (P2 - P1), on the left of the direction P1 -> P2. An empty name, equal names or no
  // usable point only make the display undefined.
  void berechnen();
  // After the frame was moved: the foot of its centre on the line through the two points
  // of the last recompute gives `anteil` (from x, or from y when the points lie almost
  // above each other) and `abstand`; then the placement codes and attachment points.
  void laengenmarke_verschieben();
  // Puts the frame's corner at (x, y) and takes that position over.
  void verschieben(double x, double y);
  // Draws the display when defined and visible; nothing is recomputed (the redraw
  // recomputes every display before it draws).
  void zeichnen();

  // Sets the second point, then recomputes.
  void setze_punkt2(std::string_view name);

  // Sets the name and copies it into the label.
  void setze_name(std::string_view name) {
    name_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
    beschriftung_ = name_;
  }
  void setze_punkt1(std::string_view name) { punkt1_ = text_kuerzen(name, name_laenge); }
  void setze_attribute(std::int32_t rahmenstil, std::int32_t rahmenstrichbreite,
                       farbwert rahmenfarbe, farbwert hintergrundfarbe, farbwert schriftfarbe,
                       std::int32_t schriftgroesse, bool beschriftung_sichtbar,
                       bool rahmenlinie_sichtbar, bool verbindungslinie_sichtbar,
                       bool transparent) {
    rahmenstil_ = rahmenstil;
    rahmenstrichbreite_ = rahmenstrichbreite;
    rahmenfarbe_ = rahmenfarbe;
    hintergrundfarbe_ = hintergrundfarbe;
    schriftfarbe_ = schriftfarbe;
    schriftgroesse_ = schriftgroesse;
    beschriftung_sichtbar_ = beschriftung_sichtbar;
    rahmenlinie_sichtbar_ = rahmenlinie_sichtbar;
    verbindungslinie_sichtbar_ = verbindungslinie_sichtbar;
    transparent_ = transparent;
  }
  void setze_rahmenradius(std::int32_t v) { rahmenradius_ = v; }
  void setze_abstand(double v) { abstand_ = v; }
  void setze_anteil(double v) { anteil_ = v; }
  void setze_lage1(std::int32_t v) { lage1_ = v; }
  void setze_lage2(std::int32_t v) { lage2_ = v; }
  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_rahmenstil(std::int32_t v) { rahmenstil_ = v; }
  void setze_rahmenstrichbreite(std::int32_t v) { rahmenstrichbreite_ = v; }
  void setze_rahmenfarbe(farbwert v) { rahmenfarbe_ = v; }
  void setze_hintergrundfarbe(farbwert v) { hintergrundfarbe_ = v; }
  void setze_schriftfarbe(farbwert v) { schriftfarbe_ = v; }
  void setze_fett(bool an) { fett_ = an; }
  void setze_kursiv(bool an) { kursiv_ = an; }
  void setze_unterstrichen(bool an) { unterstrichen_ = an; }
  void setze_beschriftung_sichtbar(bool an) { beschriftung_sichtbar_ = an; }
  void setze_transparent(bool an) { transparent_ = an; }
  void setze_rahmenlinie_sichtbar(bool an) { rahmenlinie_sichtbar_ = an; }
  void setze_verbindungslinie_sichtbar(bool an) { verbindungslinie_sichtbar_ = an; }

  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  double x() const { return x_; }
  double y() const { return y_; }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  std::int32_t rahmenradius() const { return rahmenradius_; }
  std::int32_t lage1() const { return lage1_; }
  std::int32_t lage2() const { return lage2_; }
  double laenge() const { return laenge_; }
  double abstand() const { return abstand_; }
  double anteil() const { return anteil_; }
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  std::int32_t rahmenstil() const { return rahmenstil_; }
  std::int32_t rahmenstrichbreite() const { return rahmenstrichbreite_; }
  farbwert rahmenfarbe() const { return rahmenfarbe_; }
  farbwert hintergrundfarbe() const { return hintergrundfarbe_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool rahmenlinie_sichtbar() const { return rahmenlinie_sichtbar_; }
  bool verbindungslinie_sichtbar() const { return verbindungslinie_sichtbar_; }
  bool transparent() const { return transparent_; }

 private:
  // Both names set and different.
  bool namen_brauchbar() const;
  // Both placement codes and attachment points from the points and the frame's corner.
  void marken_anschliessen();

 protected:
  std::string beschriftung_ = "D00";
  std::string name_ = "D00";
  std::string punkt1_;
  std::string punkt2_;
  double x_ = 0;  // top-left corner of the square around the frame circle
  double y_ = 0;
  double x1_ = 0;  // the two points at the last recompute
  double y1_ = 0;
  double x2_ = 0;
  double y2_ = 0;
  double anschluss1_x_ = 0;  // the points of the frame facing the first and second point
  double anschluss1_y_ = 0;
  double anschluss2_x_ = 0;
  double anschluss2_y_ = 0;
  double laenge_ = 0;
  std::int32_t rahmenstil_ = 0;  // stiftstil
  std::int32_t rahmenstrichbreite_ = 0;
  std::int32_t lage1_ = 0;  // placement codes against the first and the second point
  std::int32_t lage2_ = 0;
  farbwert rahmenfarbe_ = 0;
  farbwert hintergrundfarbe_ = 0;
  farbwert schriftfarbe_ = 0;
  std::int32_t schriftgroesse_ = 0;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
  bool beschriftung_sichtbar_ = false;
  std::int32_t rahmenradius_ = 0;  // screen pixels
  double abstand_ = 0;             // of the frame centre from the carrier line, >= 0
  double anteil_ = 0;              // the foot point: P1 + anteil (P2 - P1)
  bool definiert_ = false;         // both points found at the last recompute
  bool sichtbar_ = false;
  bool transparent_ = false;
  bool rahmenlinie_sichtbar_ = false;
  bool verbindungslinie_sichtbar_ = false;
};

}  // namespace zirko
