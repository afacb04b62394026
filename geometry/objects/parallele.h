#pragma once
// TParallele: the unbounded line parallel to a named line object, through a named point,
// or, with `fester_abstand`, at the distance `abstand` from the line (the point is then not
// used). Other objects use it as a line through its two stored points; points can be bound
// to it. Created hidden; the tool switches it visible.
//
// Kind code 24, letter "p", `parallelen_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class TParallele {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TParallele(std::string_view punkt, std::string_view linie)
      : punkt_(text_kuerzen(punkt, name_laenge)), linie_(text_kuerzen(linie, name_laenge)) {
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    schriftgroesse_ = s.groesse;
    schriftfarbe_ = s.farbe;
    fett_ = s.fett;
    kursiv_ = s.kursiv;
    unterstrichen_ = s.unterstrichen;
  }

  static bool eintragen(std::unique_ptr<TParallele>& objekt) {
    return objekt_eintragen(objekt, objektart_parallele);
  }

  // Looks the line up (and, unless `fester_abstand`, the point) and recomputes the two
  // defining points, direction, slope, intercept and equation; in the normal mode also
  // `abstand`, signed by the side of the point. Then re-places the points bound to it. A
  // missing or unusable parent leaves everything as it was, undefined.
  void berechnen();
  // Recomputes, then draws the unbounded line when defined and visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_linie(std::string_view name);  // then recomputes
  void setze_abstand(double wert);          // then recomputes

  // --- Plain setters ---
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
  void setze_punkt(std::string_view name) {  // no recompute
    punkt_ = text_kuerzen(name, name_laenge);
  }
  void setze_fester_abstand(bool an) { fester_abstand_ = an; }  // no recompute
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

  // `achsenabschnitt` has no getter.
  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& punkt() const { return punkt_; }
  const std::string& linie() const { return linie_; }
  const std::string& gleichung() const { return gleichung_.text(); }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  double steigung() const { return steigung_; }
  double richtung() const { return richtung_; }
  double abstand() const { return abstand_; }
  std::int32_t stil() const { return stil_; }
  std::int32_t breite() const { return breite_; }
  farbwert farbe() const { return farbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  bool aktiv() const { return aktiv_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool fester_abstand() const { return fester_abstand_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }

 protected:
  std::string beschriftung_ = "n00";
  std::string name_ = "n00";  // the letter is "p"; the tool gives the real name
  std::string punkt_;  // the point it passes through (normal mode)
  std::string linie_;  // the parent line
  double x1_ = 0;      // the point, or the point at `abstand` from the parent's midpoint
  double y1_ = 0;
  double x2_ = 0;  // one unit from the first point in the parent's direction
  double y2_ = 0;
  double steigung_ = 0;  // of the parent line; 1e25 when vertical
  double richtung_ = 0;  // of the parent line, in [0, 2 pi)
  // Distance from the parent line: positive on the left of its direction A -> B, negative
  // on the right, 0 on the line.
  double abstand_ = 1.0;
  double achsenabschnitt_ = 0;  // 1e25 when vertical
  std::int32_t stil_ = 1;       // linienstil
  std::int32_t breite_ = 1;
  std::int32_t schriftgroesse_ = 0;
  farbwert farbe_ = 0x008000;  // green
  farbwert schriftfarbe_ = 0;
  gleichungstext gleichung_;
  bool beschriftung_sichtbar_ = false;
  bool definiert_ = true;
  bool sichtbar_ = false;  // the tool switches it on
  bool aktiv_ = true;
  bool fester_abstand_ = false;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
};

}  // namespace zirko
