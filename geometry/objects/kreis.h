#pragma once
// TKreis: a circle around a named centre through a second named point or, with
// `fester_radius`, of the radius `radius`. Parent of intersection points and carrier of
// bound points. Created visible.
//
// Kind code 25, letter "k", `kreis_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class TKreis {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TKreis(std::string_view punkt1, std::string_view punkt2)
      : punkt1_(text_kuerzen(punkt1, name_laenge)), punkt2_(text_kuerzen(punkt2, name_laenge)) {
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    schriftgroesse_ = s.groesse;
    schriftfarbe_ = s.farbe;
    fett_ = s.fett;
    kursiv_ = s.kursiv;
    unterstrichen_ = s.unterstrichen;
  }

  static bool eintragen(std::unique_ptr<TKreis>& objekt) {
    return objekt_eintragen(objekt, objektart_kreis);
  }

  // Looks the centre up and stores it, then (unless the radius is fixed) the point on the
  // circle and takes the radius from their distance; then re-places the points bound to
  // the circle. A missing or unusable point makes it undefined; a centre found before a
  // missing second point is stored all the same. With `fester_radius` the second point is
  // not looked up and `x2`, `y2` and `radius` keep their values.
  void berechnen();
  // Recomputes, then draws the circle when defined and visible.
  void zeichnen();

  // --- Setters (none recomputes) ---
  // Name and label become the same text.
  void setze_name(std::string_view text) {
    name_ = text_kuerzen(text, name_laenge);
    namen_geaendert(this);
    beschriftung_ = text_kuerzen(text, beschriftung_laenge);
  }
  // The label alone; the name stays.
  void setze_beschriftung(std::string_view text) {
    beschriftung_ = text_kuerzen(text, beschriftung_laenge);
  }
  void setze_punkt1(std::string_view name) { punkt1_ = text_kuerzen(name, name_laenge); }
  void setze_punkt2(std::string_view name) { punkt2_ = text_kuerzen(name, name_laenge); }
  void setze_punkte(std::string_view mitte, std::string_view punkt) {
    punkt1_ = text_kuerzen(mitte, name_laenge);
    punkt2_ = text_kuerzen(punkt, name_laenge);
  }
  void setze_radius(double v) { radius_ = v; }
  void setze_fester_radius(bool an) { fester_radius_ = an; }
  void setze_attribute(std::int32_t stil, std::int32_t breite, farbwert farbe,
                       bool beschriftung_sichtbar) {
    stil_ = stil;
    breite_ = breite;
    farbe_ = farbe;
    beschriftung_sichtbar_ = beschriftung_sichtbar;
  }
  void setze_stil(std::int32_t v) { stil_ = v; }
  void setze_breite(std::int32_t v) { breite_ = v; }
  void setze_farbe(farbwert v) { farbe_ = v; }
  void setze_beschriftung_sichtbar(bool an) { beschriftung_sichtbar_ = an; }
  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_aktiv(bool an) { aktiv_ = an; }
  void setze_schriftgroesse(std::int32_t v) { schriftgroesse_ = v; }
  void setze_schriftfarbe(farbwert v) { schriftfarbe_ = v; }
  void setze_fett(bool an) { fett_ = an; }
  void setze_kursiv(bool an) { kursiv_ = an; }
  void setze_unterstrichen(bool an) { unterstrichen_ = an; }

  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  double radius() const { return radius_; }
  std::int32_t stil() const { return stil_; }
  std::int32_t breite() const { return breite_; }
  farbwert farbe() const { return farbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  bool aktiv() const { return aktiv_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool fester_radius() const { return fester_radius_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }

 protected:
  std::string beschriftung_ = "k00";
  std::string name_ = "k00";
  std::string punkt1_;  // the centre
  std::string punkt2_;  // the point on the circle (not used with a fixed radius)
  double x1_ = 0;       // the centre
  double y1_ = 0;
  double x2_ = 0;  // the point on the circle; kept with a fixed radius
  double y2_ = 0;
  double radius_ = 1.0;
  std::int32_t stil_ = 1;  // stiftstil
  std::int32_t breite_ = 1;
  std::int32_t schriftgroesse_ = 0;
  farbwert farbe_ = 0x800000;  // navy
  farbwert schriftfarbe_ = 0;
  bool beschriftung_sichtbar_ = false;
  bool definiert_ = true;
  bool sichtbar_ = true;
  bool aktiv_ = true;
  bool fester_radius_ = false;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
};

}  // namespace zirko
