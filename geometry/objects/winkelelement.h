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
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TWinkelelement : public anzeige_basis {
 public:
  static bool eintragen(std::unique_ptr<TWinkelelement>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TWinkelelement>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TWinkelelement> neu_nach_vorgaben();
  // Frame, place and font from the angle displays' record of the settings; undefined and
  // hidden until placed.
  TWinkelelement() : anzeige_basis(vorgaben) {
    const TWinkelanzeigeVorgaben& v = einstellungen().winkelanzeige_vorgaben;
    rahmenradius_ = v.rahmenradius;
    richtung_ = v.richtung;
    abstand_ = v.abstand;
    lage_ = v.lage;
    aussehen_.farbe = v.rahmenfarbe;
    rahmen_.hintergrundfarbe = v.hintergrundfarbe;
    aussehen_.schriftfarbe = v.schriftfarbe;
    aussehen_.schriftgroesse = v.schriftgroesse;
    rahmen_.transparent = v.transparent;
  }

  static constexpr art_vorgaben vorgaben{
      .name = "W00", .sichtbar = false, .definiert = false, .schrift_vorgabe = false};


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

  void setze_linie1(std::string_view name) { linie1_ = text_kuerzen(name, name_laenge); }
  void setze_punkt(std::string_view name) { punkt_ = text_kuerzen(name, name_laenge); }
  void setze_rahmenradius(std::int32_t v) { rahmenradius_ = v; }
  void setze_lage(std::int32_t v) { lage_ = v; }
  void setze_komplementwinkel(bool an) { komplementwinkel_ = an; }
  void setze_nebenwinkel(bool an) { nebenwinkel_ = an; }

  const std::string& punkt() const { return punkt_; }
  const std::string& linie1() const { return linie1_; }
  const std::string& linie2() const { return linie2_; }
  double scheitel_x() const { return scheitel_x_; }
  double scheitel_y() const { return scheitel_y_; }
  std::int32_t rahmenradius() const { return rahmenradius_; }
  std::int32_t lage() const { return lage_; }
  double winkel() const { return winkel_; }
  double richtung() const { return richtung_; }
  bool komplementwinkel() const { return komplementwinkel_; }
  bool nebenwinkel() const { return nebenwinkel_; }

  // Stored as read: the vertex, the attachment point, the measured angle and how the
  // vertex was found.
  void setze_scheitel_x_gelesen(double v, szenen_schluessel) { scheitel_x_ = v; }
  void setze_scheitel_y_gelesen(double v, szenen_schluessel) { scheitel_y_ = v; }
  void setze_anschluss_x_gelesen(double v, szenen_schluessel) { anschluss_x_ = v; }
  void setze_anschluss_y_gelesen(double v, szenen_schluessel) { anschluss_y_ = v; }
  void setze_winkel_gelesen(double v, szenen_schluessel) { winkel_ = v; }
  void setze_teilverhaeltnis_gelesen(double v, szenen_schluessel) { teilverhaeltnis_ = v; }
  void setze_richtung_gelesen(double v, szenen_schluessel) { richtung_ = v; }
  void setze_gleiche_linie_gelesen(bool an, szenen_schluessel) { gleiche_linie_ = an; }
  double anschluss_x(szenen_schluessel) const { return anschluss_x_; }
  double anschluss_y(szenen_schluessel) const { return anschluss_y_; }
  double teilverhaeltnis(szenen_schluessel) const { return teilverhaeltnis_; }
  bool gleiche_linie(szenen_schluessel) const { return gleiche_linie_; }

 private:
  // `lage` and the attachment point from the vertex and the frame's corner.
  void marke_anschliessen();

 protected:
  // `x`, `y` the top-left corner of the square around the frame circle; `abstand` from
  // the vertex to it.
  std::string punkt_;  // kept for the scene file; not used in the computation
  std::string linie1_;
  std::string linie2_;
  double scheitel_x_ = 0;  // the vertex
  double scheitel_y_ = 0;
  double anschluss_x_ = 0;  // the point of the frame facing the vertex
  double anschluss_y_ = 0;
  double teilverhaeltnis_ = 1.0;  // places the vertex on a single line
  double winkel_ = 0;             // in [0, 2 pi)
  std::int32_t lage_ = 0;  // placement code 1..8 against the vertex
  std::int32_t rahmenradius_ = 0;  // screen pixels
  double richtung_ = 0;
  bool gleiche_linie_ = false;
  bool komplementwinkel_ = false;  // show 2 pi - winkel
  bool nebenwinkel_ = false;       // show pi minus the shown value
};

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_winkelanzeigename() {
  return neuer_name(objektart_angaben<TWinkelelement>::nummer);
}

}  // namespace zirko
