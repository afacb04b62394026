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
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TLaengenelement : public anzeige_basis, public endpunkte {
 public:
  static bool eintragen(std::unique_ptr<TLaengenelement>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TLaengenelement>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TLaengenelement> neu_nach_vorgaben();
  // Frame, place and font from the length displays' record of the settings, at a tenth
  // of the world window's diagonal times 0.35 from the segment; undefined and hidden
  // until placed.
  TLaengenelement() : anzeige_basis(vorgaben) {
    const einstellungen_zustand& e = einstellungen();
    const double bx = (e.welt_xmax - e.welt_xmin) / 10;
    const double by = (e.welt_ymax - e.welt_ymin) / 10;
    abstand_ = 0.35 * std::sqrt(bx * bx + by * by);
    const TLaengenanzeigeVorgaben& v = e.laengenanzeige_vorgaben;
    rahmenradius_ = v.rahmenradius;
    anteil_ = v.anteil;
    lage1_ = v.lage1;
    lage2_ = v.lage2;
    aussehen_.stil = v.rahmenstil;
    aussehen_.breite = v.rahmenstrichbreite;
    aussehen_.farbe = v.rahmenfarbe;
    rahmen_.hintergrundfarbe = v.hintergrundfarbe;
    aussehen_.schriftfarbe = v.schriftfarbe;
    aussehen_.schriftgroesse = v.schriftgroesse;
    rahmen_.transparent = v.transparent;
    rahmen_.rahmenlinie_sichtbar = v.rahmenlinie_sichtbar;
    rahmen_.verbindungslinie_sichtbar = v.verbindungslinie_sichtbar;
    aussehen_.beschriftung_sichtbar = v.beschriftung_sichtbar;
  }

  static constexpr art_vorgaben vorgaben{
      .name = "D00", .sichtbar = false, .definiert = false, .schrift_vorgabe = false};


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

  void setze_punkt1(std::string_view name) { punkt1_ = text_kuerzen(name, name_laenge); }
  void setze_rahmenradius(std::int32_t v) { rahmenradius_ = v; }
  void setze_abstand(double v) { abstand_ = v; }
  void setze_anteil(double v) { anteil_ = v; }
  void setze_lage1(std::int32_t v) { lage1_ = v; }
  void setze_lage2(std::int32_t v) { lage2_ = v; }

  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  std::int32_t rahmenradius() const { return rahmenradius_; }
  std::int32_t lage1() const { return lage1_; }
  std::int32_t lage2() const { return lage2_; }
  double laenge() const { return laenge_; }
  double anteil() const { return anteil_; }

  void setze_laenge_gelesen(double v, szenen_schluessel) { laenge_ = v; }  // stored as read

 private:
  // Both names set and different.
  bool namen_brauchbar() const;
  // Both placement codes and attachment points from the points and the frame's corner.
  void marken_anschliessen();

 protected:
  // `x`, `y` the top-left corner of the square around the frame circle; `x1` to `y2` the
  // two points at the last recompute; `abstand` of the frame centre from the carrier
  // line, >= 0.
  std::string punkt1_;
  std::string punkt2_;
  double anschluss1_x_ = 0;  // the points of the frame facing the first and second point
  double anschluss1_y_ = 0;
  double anschluss2_x_ = 0;
  double anschluss2_y_ = 0;
  double laenge_ = 0;
  std::int32_t lage1_ = 0;  // placement codes against the first and the second point
  std::int32_t lage2_ = 0;
  std::int32_t rahmenradius_ = 0;  // screen pixels
  double anteil_ = 0;              // the foot point: P1 + anteil (P2 - P1)
};

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_laengenanzeigename() {
  return neuer_name(objektart_angaben<TLaengenelement>::nummer);
}

}  // namespace zirko
