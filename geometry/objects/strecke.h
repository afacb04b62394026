#pragma once
// TStrecke, TStrahl, TGerade: the segment between two named points, the ray from the first
// through the second, and the line through both. Rays and lines are segments with their
// own list, kind codes and drawing; they share the fields and the recompute.
//
// A segment may keep a fixed length (`feste_laenge`): setting the length moves an end
// point, and moving an end point pulls the other one (TPunkt::verschieben).
//
// Letters "s", "h", "g"; lists `strecken_liste`, `strahl_liste`, `geraden_liste`; kind
// codes 2-5, 6-9, 10-13 (konstruktion.h says what each of the four means).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class TStrecke {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TStrecke(std::string_view punkt1, std::string_view punkt2)
      : punkt1_(text_kuerzen(punkt1, name_laenge)), punkt2_(text_kuerzen(punkt2, name_laenge)) {
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    schriftgroesse_ = s.groesse;
    schriftfarbe_ = s.farbe;
    fett_ = s.fett;
    kursiv_ = s.kursiv;
    unterstrichen_ = s.unterstrichen;
  }

  // `art`: 2 to 5.
  static bool eintragen(std::unique_ptr<TStrecke>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }

  // Looks both points up and recomputes length, slope, inclination, intercept and
  // equation, then re-places the points bound to this object. A missing or unusable
  // point leaves everything as it was, undefined. Shared by rays and lines.
  void berechnen();
  // Recomputes, then draws the segment when defined and visible.
  void zeichnen();
  // With `feste_laenge`: puts the end point whose name begins with "P" (punkt2 first) at
  // distance `laenge` from the other end, in its present direction, moving every TPunkt of
  // that name; then re-places the bound points.
  void feste_laenge_anwenden();

  // --- Setters with an effect ---
  void setze_punkt1(std::string_view name);  // then recomputes
  void setze_punkt2(std::string_view name);  // then recomputes
  void setze_laenge(double laenge);          // then applies the fixed length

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
  void setze_feste_laenge(bool an) { feste_laenge_ = an; }
  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_aktiv(bool an) { aktiv_ = an; }  // leaves `sichtbar` alone
  void setze_beschriftung_sichtbar(bool an) { beschriftung_sichtbar_ = an; }
  void setze_fett(bool an) { fett_ = an; }
  void setze_kursiv(bool an) { kursiv_ = an; }
  void setze_unterstrichen(bool an) { unterstrichen_ = an; }
  void setze_stil(std::int32_t v) { stil_ = v; }
  void setze_breite(std::int32_t v) { breite_ = v; }
  void setze_farbe(farbwert v) { farbe_ = v; }
  void setze_schriftgroesse(std::int32_t v) { schriftgroesse_ = v; }
  void setze_schriftfarbe(farbwert v) { schriftfarbe_ = v; }
  void setze_attribute(std::int32_t stil, std::int32_t breite, farbwert farbe,
                       bool beschriftung_sichtbar) {
    stil_ = stil;
    breite_ = breite;
    farbe_ = farbe;
    beschriftung_sichtbar_ = beschriftung_sichtbar;
  }

  // --- Getters (`achsenabschnitt` has none: only the drawing reads it) ---
  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& punkt1() const { return punkt1_; }
  const std::string& punkt2() const { return punkt2_; }
  const std::string& gleichung() const { return gleichung_.text(); }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  double laenge() const { return laenge_; }
  double steigung() const { return steigung_; }
  double neigung() const { return neigung_; }
  std::int32_t stil() const { return stil_; }
  std::int32_t breite() const { return breite_; }
  farbwert farbe() const { return farbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  bool aktiv() const { return aktiv_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool feste_laenge() const { return feste_laenge_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }

 protected:
  // Every TPunkt bound to this object by name follows it.
  void gebundene_punkte_nachfuehren() const;

  std::string beschriftung_ = "s00";
  std::string name_ = "s00";
  std::string punkt1_;
  std::string punkt2_;
  double x1_ = 0;
  double y1_ = 0;
  double x2_ = 0;
  double y2_ = 0;
  std::int32_t stil_ = 1;  // linienstil
  std::int32_t breite_ = 1;
  std::int32_t schriftgroesse_ = 0;
  gleichungstext gleichung_;
  farbwert farbe_ = 0x800000;  // navy
  farbwert schriftfarbe_ = 0;
  bool beschriftung_sichtbar_ = false;
  double laenge_ = 1.0;  // measured; with `feste_laenge` the length to keep
  double steigung_ = 0;  // 1e25 when vertical
  double neigung_ = 0;   // arctan of the slope, pi/2 when vertical
  double achsenabschnitt_ = 0;  // 1e25 when vertical
  bool definiert_ = true;
  bool sichtbar_ = true;
  bool aktiv_ = true;
  bool feste_laenge_ = false;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
};

class TStrahl : public TStrecke {
 public:
  using TStrecke::TStrecke;

  // `art`: 6 to 9.
  static bool eintragen(std::unique_ptr<TStrahl>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // From the first point through the second to the edge of the world window.
  void zeichnen();
};

class TGerade : public TStrecke {
 public:
  using TStrecke::TStrecke;

  // `art`: 10 to 13.
  static bool eintragen(std::unique_ptr<TGerade>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // Through both points from window edge to window edge.
  void zeichnen();
};

}  // namespace zirko
