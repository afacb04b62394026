#pragma once
// TTextelement: a text box of up to four lines attached to a named point, line kind or
// circle. The box keeps its distance and direction from an anchor on that object, so it
// follows the construction; a connecting line joins the anchor to the box.
//
// Kind code 26, letter "T", `textelement_liste`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

class TTextelement {
  // The scene records store cached geometry and flags directly.
  friend struct szenen_feldzugriff;

 public:
  explicit TTextelement(std::string_view element) : element_(text_kuerzen(element, name_laenge)) {
    const TTextVorgaben& v = einstellungen().textelement_vorgaben;
    lage_ = v.lage;
    rahmenbreite_ = v.rahmenbreite;
    rahmenhoehe_ = v.rahmenhoehe;
  }

  static bool eintragen(std::unique_ptr<TTextelement>& objekt) {
    return objekt_eintragen(objekt, objektart_textelement);
  }

  // Finds the anchor on the attached object (by the first letter of `element`: a point
  // kind, a line kind or "k" for a circle) and puts the box at `abstand` in direction
  // `richtung` from it; then `lage` and the corner the connecting line ends at. An empty
  // name, another letter or no usable object only makes the box undefined.
  void berechnen();
  // After the box was moved: its corner (x, y) becomes its distance and direction from
  // the anchor, so it follows the object from there.
  void textlage_uebernehmen();
  // Puts the box's corner at (x, y) and takes that position over.
  void verschieben(double x, double y);
  // Recomputes, then draws the box when it is defined and visible.
  void zeichnen();
  // Copies the four lines (each cut to 60 characters) and lets the box grow to fit them;
  // it never shrinks (anzeigen_regeln.h: rahmen_fuer_text).
  void setze_text(const TTextzeilen& zeilen);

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
  // Sets the name and copies it into the label.
  void setze_name(std::string_view name) {
    name_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
    beschriftung_ = name_;
  }
  void setze_element(std::string_view name) { element_ = text_kuerzen(name, name_laenge); }
  void setze_rahmenbreite(std::int32_t v) { rahmenbreite_ = v; }
  void setze_rahmenhoehe(std::int32_t v) { rahmenhoehe_ = v; }
  void setze_lage(std::int32_t v) { lage_ = v; }
  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_rahmenstil(std::int32_t v) { rahmenstil_ = v; }
  void setze_rahmenstrichbreite(std::int32_t v) { rahmenstrichbreite_ = v; }
  void setze_rahmenfarbe(farbwert v) { rahmenfarbe_ = v; }
  void setze_hintergrundfarbe(farbwert v) { hintergrundfarbe_ = v; }
  void setze_schriftfarbe(farbwert v) { schriftfarbe_ = v; }
  void setze_schriftgroesse(std::int32_t v) { schriftgroesse_ = v; }
  void setze_fett(bool an) { fett_ = an; }
  void setze_kursiv(bool an) { kursiv_ = an; }
  void setze_unterstrichen(bool an) { unterstrichen_ = an; }
  void setze_beschriftung_sichtbar(bool an) { beschriftung_sichtbar_ = an; }
  void setze_transparent(bool an) { transparent_ = an; }
  void setze_rahmenlinie_sichtbar(bool an) { rahmenlinie_sichtbar_ = an; }
  void setze_verbindungslinie_sichtbar(bool an) { verbindungslinie_sichtbar_ = an; }

  const std::string& beschriftung() const { return beschriftung_; }
  const std::string& name() const { return name_; }
  const std::string& element() const { return element_; }
  const TTextzeilen& text() const { return text_; }
  double x() const { return x_; }
  double y() const { return y_; }
  double element_x() const { return element_x_; }
  double element_y() const { return element_y_; }
  double richtung() const { return richtung_; }
  double abstand() const { return abstand_; }
  std::int32_t rahmenbreite() const { return rahmenbreite_; }
  std::int32_t rahmenhoehe() const { return rahmenhoehe_; }
  std::int32_t lage() const { return lage_; }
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
  bool definiert() const { return definiert_; }
  bool sichtbar() const { return sichtbar_; }
  bool transparent() const { return transparent_; }
  bool rahmenlinie_sichtbar() const { return rahmenlinie_sichtbar_; }
  bool verbindungslinie_sichtbar() const { return verbindungslinie_sichtbar_; }

 private:
  // The anchor and whether the object is a line kind or circle; false when not found.
  bool anker_finden(double& x, double& y, bool& an_linie) const;
  // Box centre, `lage` and the corner, from the anchor and (x, y).
  void rahmen_anschliessen(double anker_x, double anker_y);

 protected:
  std::string beschriftung_ = "T00";
  std::string name_ = "T00";
  std::string element_;  // the object the box is attached to
  TTextzeilen text_;     // four lines of at most 60 characters, line 1 on top
  double x_ = 0;         // top-left corner of the box
  double y_ = 0;
  double element_x_ = 0;  // the anchor on the attached object
  double element_y_ = 0;
  double ecke_x_ = 0;  // the point of the box the connecting line ends at
  double ecke_y_ = 0;
  double teilverhaeltnis_ = 1.0;  // places the anchor on a line or circle
  std::int32_t rahmenstil_ = 1;   // stiftstil of the frame
  std::int32_t rahmenstrichbreite_ = 1;
  std::int32_t lage_ = 0;  // placement code 1..8 against the anchor
  farbwert rahmenfarbe_ = 0xC0C0C0;
  farbwert hintergrundfarbe_ = 0xFFFFFF;
  farbwert schriftfarbe_ = 0;
  std::int32_t schriftgroesse_ = 8;
  bool fett_ = false;
  bool kursiv_ = false;
  bool unterstrichen_ = false;
  bool beschriftung_sichtbar_ = false;
  std::int32_t rahmenbreite_ = 0;  // screen pixels
  std::int32_t rahmenhoehe_ = 0;
  double abstand_ = 0;  // from the anchor to (x, y)
  double richtung_ = 0;
  bool definiert_ = false;  // anchor found at the last recompute
  bool sichtbar_ = false;
  bool an_linie_ = false;  // attached to a line kind or circle, not a point
  bool transparent_ = false;
  bool rahmenlinie_sichtbar_ = true;
  bool verbindungslinie_sichtbar_ = true;
};

}  // namespace zirko
