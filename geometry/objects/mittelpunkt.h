#pragma once
// TMittelpunkt: the midpoint of two named points. Its own class, not a TPunkt: it cannot
// be bound, fixed or dragged. It looks its parents up on every recompute and can record
// its trace like a point. Created hidden; the tool switches it visible.
//
// Kind code 15, letter "M", `mittelpunkt_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class TMittelpunkt {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TMittelpunkt(std::string_view punkt1, std::string_view punkt2, std::int32_t stil, farbwert farbe,
               bool koordinaten_sichtbar, bool hilfslinien_sichtbar, std::string_view name)
      : beschriftung_(text_kuerzen(name, beschriftung_laenge)),
        name_(text_kuerzen(name, name_laenge)),
        punkt1_(text_kuerzen(punkt1, name_laenge)),
        punkt2_(text_kuerzen(punkt2, name_laenge)),
        stil_(stil),
        farbe_(farbe),
        koordinaten_sichtbar_(koordinaten_sichtbar),
        hilfslinien_sichtbar_(hilfslinien_sichtbar) {
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    schriftgroesse_ = s.groesse;
    schriftfarbe_ = s.farbe;
    fett_ = s.fett;
    kursiv_ = s.kursiv;
    unterstrichen_ = s.unterstrichen;
  }

  static bool eintragen(std::unique_ptr<TMittelpunkt>& objekt) {
    return objekt_eintragen(objekt, objektart_mittelpunkt);
  }

  // Looks both points up and takes the middle between them; a missing or unusable point
  // leaves the position as it was, undefined. Then the trace step, also while undefined
  // (with the kept position).
  void berechnen();
  // Recomputes, then draws the point symbol when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_punkt2(std::string_view name);  // then recomputes
  void setze_aktiv(bool an);                 // false also hides the midpoint

  // --- Plain setters ---
  void setze_name(std::string_view name, std::string_view beschriftung) {
    name_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
    beschriftung_ = text_kuerzen(beschriftung, beschriftung_laenge);
  }
  void setze_punkt1(std::string_view name) {  // no recompute
    punkt1_ = text_kuerzen(name, name_laenge);
  }
  void setze_x(double v) { x_ = v; }
  void setze_y(double v) { y_ = v; }
  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_definiert(bool an) { definiert_ = an; }
  void setze_koordinaten_sichtbar(bool an) { koordinaten_sichtbar_ = an; }
  void setze_hilfslinien_sichtbar(bool an) { hilfslinien_sichtbar_ = an; }
  void setze_beschriftung_sichtbar(bool an) { beschriftung_sichtbar_ = an; }
  void setze_spur(bool an) { spur_ = an; }
  void setze_fett(bool an) { fett_ = an; }
  void setze_kursiv(bool an) { kursiv_ = an; }
  void setze_unterstrichen(bool an) { unterstrichen_ = an; }
  void setze_stil(std::int32_t v) { stil_ = v; }
  void setze_farbe(farbwert v) { farbe_ = v; }
  void setze_schriftgroesse(std::int32_t v) { schriftgroesse_ = v; }
  void setze_schriftfarbe(farbwert v) { schriftfarbe_ = v; }
  void setze_spurkurve(std::string_view name) { spurkurve_ = text_kuerzen(name, name_laenge); }
  void setze_attribute(std::int32_t stil, farbwert farbe, bool koordinaten_sichtbar,
                       bool hilfslinien_sichtbar, bool beschriftung_sichtbar) {
    stil_ = stil;
    farbe_ = farbe;
    koordinaten_sichtbar_ = koordinaten_sichtbar;
    hilfslinien_sichtbar_ = hilfslinien_sichtbar;
    beschriftung_sichtbar_ = beschriftung_sichtbar;
  }

  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  const std::string& spurkurve() const { return spurkurve_; }
  double x() const { return x_; }
  double y() const { return y_; }
  std::int32_t stil() const { return stil_; }
  farbwert farbe() const { return farbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  bool koordinaten_sichtbar() const { return koordinaten_sichtbar_; }
  bool hilfslinien_sichtbar() const { return hilfslinien_sichtbar_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool sichtbar() const { return sichtbar_; }
  bool aktiv() const { return aktiv_; }
  bool definiert() const { return definiert_; }
  bool spur() const { return spur_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }

 protected:
  std::string beschriftung_;
  std::string name_;
  std::string punkt1_;
  std::string punkt2_;
  double x_ = 0;
  double y_ = 0;
  std::int32_t stil_ = 0;
  std::int32_t schriftgroesse_ = 0;
  farbwert farbe_ = 0;
  farbwert schriftfarbe_ = 0;
  bool koordinaten_sichtbar_ = false;
  bool hilfslinien_sichtbar_ = false;
  bool beschriftung_sichtbar_ = false;
  bool spur_ = false;
  bool definiert_ = true;
  bool sichtbar_ = false;  // the creator switches it on
  bool aktiv_ = true;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
  std::string spurkurve_;
  double spur_x_ = -1000000;  // the last recorded trace vertex
  double spur_y_ = -1000000;
};

}  // namespace zirko
