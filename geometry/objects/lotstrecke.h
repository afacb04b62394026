#pragma once
// TLotStrecke: the perpendicular from a named point onto a named line object, drawn as the
// segment from the point to its foot. It keeps the name of the foot point the tool makes
// with it; other objects use it as a line through its point and that foot point. Created
// hidden; the tool switches it visible. TLotgerade (lotgerade.h) is the same computation
// drawn as an unbounded line.
//
// Kind code 16, letter "l", `lotstrecken_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"

namespace zirko {

class TLotStrecke {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  TLotStrecke(std::string_view punkt, std::string_view linie)
      : punkt_(text_kuerzen(punkt, name_laenge)), linie_(text_kuerzen(linie, name_laenge)) {
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    schriftgroesse_ = s.groesse;
    schriftfarbe_ = s.farbe;
    fett_ = s.fett;
    kursiv_ = s.kursiv;
    unterstrichen_ = s.unterstrichen;
  }

  static bool eintragen(std::unique_ptr<TLotStrecke>& objekt) {
    return objekt_eintragen(objekt, objektart_lotstrecke);
  }

  // Looks the point and the line up and drops the perpendicular: foot, slope, length,
  // direction, intercept and equation. A missing or unusable parent leaves everything as
  // it was, undefined, and touches no bound point. Otherwise the points bound to it are
  // re-placed, even when the foot lies outside a segment (`basisart` 1) or behind a ray's
  // start (`basisart` 2), which makes it undefined with the computed values kept. Shared
  // by TLotgerade.
  void berechnen();
  // Recomputes, then draws the segment from the point to its foot when defined and
  // visible.
  void zeichnen();

  // --- Setters with an effect ---
  void setze_linie(std::string_view name);  // then recomputes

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
  void setze_fusspunkt(std::string_view name) { fusspunkt_ = text_kuerzen(name, name_laenge); }
  void setze_basisart(std::int32_t v) { basisart_ = v; }  // no recompute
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
  const std::string& fusspunkt() const { return fusspunkt_; }
  const std::string& gleichung() const { return gleichung_.text(); }
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  double laenge() const { return laenge_; }
  double steigung() const { return steigung_; }
  double richtung() const { return richtung_; }
  std::int32_t basisart() const { return basisart_; }
  std::int32_t stil() const { return stil_; }
  std::int32_t breite() const { return breite_; }
  farbwert farbe() const { return farbe_; }
  std::int32_t schriftgroesse() const { return schriftgroesse_; }
  farbwert schriftfarbe() const { return schriftfarbe_; }
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  bool aktiv() const { return aktiv_; }
  bool beschriftung_sichtbar() const { return beschriftung_sichtbar_; }
  bool fett() const { return fett_; }
  bool kursiv() const { return kursiv_; }
  bool unterstrichen() const { return unterstrichen_; }

 protected:
  std::string beschriftung_ = "l00";
  std::string name_ = "l00";
  std::string punkt_;      // the point the perpendicular is dropped from
  std::string linie_;      // the line it is dropped onto
  std::string fusspunkt_;  // the foot point made with it
  double x1_ = 0;  // the point
  double y1_ = 0;
  double x2_ = 0;  // the foot
  double y2_ = 0;
  double steigung_ = 0;  // 1000000 on a horizontal line, 0 on a vertical one
  double richtung_ = 0;  // from the point to the foot, in [0, 2 pi)
  double laenge_ = 0;
  double achsenabschnitt_ = 0;  // 1e25 when vertical
  std::int32_t basisart_ = 1;   // the parent line: 1 segment, 2 ray, otherwise unbounded
  std::int32_t stil_ = 1;       // linienstil
  std::int32_t breite_ = 1;
  std::int32_t schriftgroesse_ = 0;
  farbwert farbe_ = 0x800000;  // navy
  farbwert schriftfarbe_ = 0;
  gleichungstext gleichung_;
  bool beschriftung_sichtbar_ = false;
  bool definiert_ = true;
  bool sichtbar_ = false;  // the tool switches it on
  bool aktiv_ = true;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
};

}  // namespace zirko
