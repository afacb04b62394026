#pragma once
// TWinkelelement: the angle display, a small circular frame near a vertex showing the
// angle from the second named line's direction to the first one's (or the direction of
// one line when both names are the same). The frame keeps its distance and direction from
// the vertex; it can show the complement to 360 degrees and the supplement.
//
// Kind code 31, letter "W", `winkelanzeige_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

class TWinkelelement {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TWinkelelement() {
    const TWinkelanzeigeVorgaben& v = einstellungen().winkelanzeige_vorgaben;
    rahmenradius_ = v.rahmenradius;
    richtung_ = v.richtung;
    abstand_ = v.abstand;
    lage_ = v.lage;
    rahmenfarbe_ = v.rahmenfarbe;
    hintergrundfarbe_ = v.hintergrundfarbe;
    schriftfarbe_ = v.schriftfarbe;
    schriftgroesse_ = v.schriftgroesse;
    transparent_ = v.transparent;
  }

  static bool eintragen(std::unique_ptr<TWinkelelement>& objekt) {
    return objekt_eintragen(objekt, objektart_winkelanzeige);
  }

  // Looks both lines up by their first letters (the twelve line kinds) and measures the
  // angle from the second line's direction to the first's, with the vertex at their
  // intersection; with the same name twice, the line's direction with the vertex at the
  // ratio `teilverhaeltnis` on it. Then the frame at `abstand` in direction `richtung`
  // from the vertex. An empty name or no usable line only makes the display undefined.
  void berechnen();
  // After the frame was moved: its corner (x, y) becomes its distance and direction from
  // the vertex; then `lage` and the attachment point.
  void winkelmarke_versetzen();
  // Puts the frame's corner at (x, y) and takes that position over.
  void verschieben(double x, double y);
  // Takes the frame's position over and draws the shown value (complement and supplement
  // applied) when defined and visible. The lines are not looked up again: the redraw
  // recomputes every display before it draws.
  void zeichnen();

  // Sets the second line, then recomputes.
  void setze_linie2(std::string_view name);

  // Sets the name and copies it into the label.
  void setze_name(std::string_view name) {
    name_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
    beschriftung_ = name_;
  }
  void setze_linie1(std::string_view name) { linie1_ = text_kuerzen(name, name_laenge); }
  void setze_punkt(std::string_view name) { punkt_ = text_kuerzen(name, name_laenge); }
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
  void setze_lage(std::int32_t v) { lage_ = v; }
  void setze_komplementwinkel(bool an) { komplementwinkel_ = an; }
  void setze_nebenwinkel(bool an) { nebenwinkel_ = an; }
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
  const std::string& punkt() const { return punkt_; }
  const std::string& linie1() const { return linie1_; }
  const std::string& linie2() const { return linie2_; }
  double x() const { return x_; }
  double y() const { return y_; }
  double scheitel_x() const { return scheitel_x_; }
  double scheitel_y() const { return scheitel_y_; }
  std::int32_t rahmenradius() const { return rahmenradius_; }
  std::int32_t lage() const { return lage_; }
  double winkel() const { return winkel_; }
  double richtung() const { return richtung_; }
  double abstand() const { return abstand_; }
  bool definiert() const { return definiert_; }
  bool komplementwinkel() const { return komplementwinkel_; }
  bool nebenwinkel() const { return nebenwinkel_; }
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
  // `lage` and the attachment point from the vertex and the frame's corner.
  void marke_anschliessen();

 protected:
  std::string beschriftung_ = "W00";
  std::string name_ = "W00";
  std::string punkt_;  // kept for the scene file; not used in the computation
  std::string linie1_;
  std::string linie2_;
  double x_ = 0;  // top-left corner of the square around the frame circle
  double y_ = 0;
  double scheitel_x_ = 0;  // the vertex
  double scheitel_y_ = 0;
  double anschluss_x_ = 0;  // the point of the frame facing the vertex
  double anschluss_y_ = 0;
  double teilverhaeltnis_ = 1.0;  // places the vertex on a single line
  double winkel_ = 0;             // in [0, 2 pi)
  std::int32_t rahmenstil_ = 1;   // stiftstil
  std::int32_t rahmenstrichbreite_ = 1;
  std::int32_t lage_ = 0;  // placement code 1..8 against the vertex
  farbwert rahmenfarbe_ = 0;
  farbwert hintergrundfarbe_ = 0;
  farbwert schriftfarbe_ = 0;
  std::int32_t schriftgroesse_ = 0;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
  bool beschriftung_sichtbar_ = false;
  std::int32_t rahmenradius_ = 0;  // screen pixels
  double abstand_ = 0;             // from the vertex to (x, y)
  double richtung_ = 0;
  bool definiert_ = false;  // both lines found at the last recompute
  bool sichtbar_ = false;
  bool gleiche_linie_ = false;
  bool transparent_ = false;
  bool rahmenlinie_sichtbar_ = true;
  bool verbindungslinie_sichtbar_ = true;
  bool komplementwinkel_ = false;  // show 2 pi - winkel
  bool nebenwinkel_ = false;       // show pi minus the shown value
};

}  // namespace zirko
