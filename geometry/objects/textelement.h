#pragma once
// TTextelement: a text box of up to four lines attached to a named point, line kind or
// circle. The box keeps its distance and direction from an anchor on that object, so it
// follows the construction; a connecting line joins the anchor to the box.
//
// Kind code 26, letter "T", `textelement_liste`.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TTextelement : public anzeige_basis {
 public:
  static bool eintragen(std::unique_ptr<TTextelement>& objekt) {
    return objekt_eintragen(objekt, objektart_angaben<TTextelement>::erste_art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TTextelement> neu_nach_vorgaben();
  // A light grey frame on white in the settings' size and placement; undefined and hidden
  // until placed.
  explicit TTextelement(std::string_view element)
      : anzeige_basis(vorgaben), element_(text_kuerzen(element, name_laenge)) {
    const TTextVorgaben& v = einstellungen().textelement_vorgaben;
    lage_ = v.lage;
    rahmenbreite_ = v.rahmenbreite;
    rahmenhoehe_ = v.rahmenhoehe;
    aussehen_.farbe = 0xC0C0C0;
    rahmen_.hintergrundfarbe = 0xFFFFFF;
  }

  static constexpr art_vorgaben vorgaben{.name = "T00",
                                         .schriftgroesse = 8,
                                         .sichtbar = false,
                                         .definiert = false,
                                         .schrift_vorgabe = false};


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

  void setze_element(std::string_view name) { element_ = text_kuerzen(name, name_laenge); }
  void setze_rahmenbreite(std::int32_t v) { rahmenbreite_ = v; }
  void setze_rahmenhoehe(std::int32_t v) { rahmenhoehe_ = v; }
  void setze_lage(std::int32_t v) { lage_ = v; }

  const std::string& element() const { return element_; }
  const TTextzeilen& text() const { return text_; }
  double element_x() const { return element_x_; }
  double element_y() const { return element_y_; }
  double richtung() const { return richtung_; }
  std::int32_t rahmenbreite() const { return rahmenbreite_; }
  std::int32_t rahmenhoehe() const { return rahmenhoehe_; }
  std::int32_t lage() const { return lage_; }

  // Stored as read: a line of the text without growing the box, the anchor, the corner
  // and the placement.
  void setze_textzeile_gelesen(std::size_t i, std::string_view zeile, szenen_schluessel) {
    text_[i] = text_kuerzen(zeile, textzeile_laenge);
  }
  void setze_element_x_gelesen(double v, szenen_schluessel) { element_x_ = v; }
  void setze_element_y_gelesen(double v, szenen_schluessel) { element_y_ = v; }
  void setze_ecke_x_gelesen(double v, szenen_schluessel) { ecke_x_ = v; }
  void setze_ecke_y_gelesen(double v, szenen_schluessel) { ecke_y_ = v; }
  void setze_teilverhaeltnis_gelesen(double v, szenen_schluessel) { teilverhaeltnis_ = v; }
  void setze_richtung_gelesen(double v, szenen_schluessel) { richtung_ = v; }
  void setze_an_linie_gelesen(bool an, szenen_schluessel) { an_linie_ = an; }
  double ecke_x(szenen_schluessel) const { return ecke_x_; }
  double ecke_y(szenen_schluessel) const { return ecke_y_; }
  double teilverhaeltnis(szenen_schluessel) const { return teilverhaeltnis_; }
  bool an_linie(szenen_schluessel) const { return an_linie_; }

 private:
  // The anchor and whether the object is a line kind or circle; false when not found.
  bool anker_finden(double& x, double& y, bool& an_linie) const;
  // Box centre, `lage` and the corner, from the anchor and (x, y).
  void rahmen_anschliessen(double anker_x, double anker_y);

 protected:
  // `x`, `y` the top-left corner of the box; `abstand` from the anchor to it.
  std::string element_;  // the object the box is attached to
  TTextzeilen text_;     // four lines of at most 60 characters, line 1 on top
  double element_x_ = 0;  // the anchor on the attached object
  double element_y_ = 0;
  double ecke_x_ = 0;  // the point of the box the connecting line ends at
  double ecke_y_ = 0;
  double teilverhaeltnis_ = 1.0;  // places the anchor on a line or circle
  std::int32_t lage_ = 0;  // placement code 1..8 against the anchor
  std::int32_t rahmenbreite_ = 0;  // screen pixels
  std::int32_t rahmenhoehe_ = 0;
  double richtung_ = 0;
  bool an_linie_ = false;  // attached to a line kind or circle, not a point
};

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_textname() { return neuer_name(objektart_angaben<TTextelement>::nummer); }

}  // namespace zirko
