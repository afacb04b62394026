#pragma once
// What every object kind shares, written once: name, how it looks (`aussehen`: label,
// label font and its switches, and the pen), visibility, the defined flag, and for the
// kinds that have them the active flag. The kinds build on one of the family bases below and
// keep only what is special about them.
//
// The bases are plain (no virtual functions); every accessor is inline, so a redraw reads
// a field as directly as when each kind declared it. A kind whose setter has an extra
// effect declares its own, which hides the base's.
//
// The scene records store some values as they were read, past the setters' effects
// (cached geometry, flags a recompute sets). Those writes (and the reads of values that
// have no public getter) take a `szenen_schluessel`, which only the scene records can
// make: the one friend they need is declared here, once.
//
// A kind registers itself with its static `eintragen`, written out in its header: it
// calls `objekt_eintragen` (konstruktion.h) under the kind's code, or under the code it is
// given for the classes of several codes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/aussehen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

// The pass key of the scene records.
class szenen_schluessel {
  friend struct szenen_feldzugriff;
  szenen_schluessel() = default;
};

// A kind's start values of the shared fields.
struct art_vorgaben {
  std::string_view name;  // name and label of a new object
  std::int32_t stil = 1;
  std::int32_t breite = 1;
  farbwert farbe = 0;
  std::int32_t schriftgroesse = 0;
  bool sichtbar = true;
  bool definiert = true;
  // The label font of new objects (`beschriftungsschrift_vorgabe`); otherwise the kind
  // sets it from its own record of the settings.
  bool schrift_vorgabe = true;
};

// Every kind.
class objekt_basis {
 public:
  explicit objekt_basis(const art_vorgaben& v)
      : aussehen_{.stil = v.stil,
                  .breite = v.breite,
                  .farbe = v.farbe,
                  .schriftgroesse = v.schriftgroesse,
                  .beschriftung = text_kuerzen(v.name, beschriftung_laenge)},
        name_(text_kuerzen(v.name, name_laenge)),
        definiert_(v.definiert),
        sichtbar_(v.sichtbar) {
    if (!v.schrift_vorgabe) return;
    const beschriftungsschrift s = beschriftungsschrift_vorgabe();
    aussehen_.schriftgroesse = s.groesse;
    aussehen_.schriftfarbe = s.farbe;
    aussehen_.fett = s.fett;
    aussehen_.kursiv = s.kursiv;
    aussehen_.unterstrichen = s.unterstrichen;
  }

  void setze_sichtbar(bool an) { sichtbar_ = an; }
  void setze_beschriftung_sichtbar(bool an) { aussehen_.beschriftung_sichtbar = an; }
  void setze_schriftgroesse(std::int32_t v) { aussehen_.schriftgroesse = v; }
  void setze_schriftfarbe(farbwert v) { aussehen_.schriftfarbe = v; }
  void setze_fett(bool an) { aussehen_.fett = an; }
  void setze_kursiv(bool an) { aussehen_.kursiv = an; }
  void setze_unterstrichen(bool an) { aussehen_.unterstrichen = an; }

  const std::string& beschriftung() const { return aussehen_.beschriftung; }
  const std::string& name() const { return name_; }
  std::int32_t schriftgroesse() const { return aussehen_.schriftgroesse; }
  farbwert schriftfarbe() const { return aussehen_.schriftfarbe; }
  bool fett() const { return aussehen_.fett; }
  bool kursiv() const { return aussehen_.kursiv; }
  bool unterstrichen() const { return aussehen_.unterstrichen; }
  bool beschriftung_sichtbar() const { return aussehen_.beschriftung_sichtbar; }
  bool sichtbar() const { return sichtbar_; }
  bool definiert() const { return definiert_; }

  // Stored as read.
  void setze_definiert_gelesen(bool an, szenen_schluessel) { definiert_ = an; }
  void setze_beschriftung_gelesen(std::string_view text, szenen_schluessel) {
    aussehen_.beschriftung = text_kuerzen(text, beschriftung_laenge);
  }

 protected:
  // Name, then label; the name index re-files the object under its new name. The
  // families' `setze_name` say how the label follows the name.
  void name_setzen(std::string_view name, std::string_view beschriftung) {
    name_ = text_kuerzen(name, name_laenge);
    namen_geaendert(this);
    aussehen_.beschriftung = text_kuerzen(beschriftung, beschriftung_laenge);
  }

  // The pen is used by the kinds that have one: every kind but the text box and the
  // displays, whose frame it draws.
  aussehen aussehen_;
  std::string name_;
  bool definiert_ = true;
  bool sichtbar_ = true;
};

// The kinds drawn with a pen of their own: points, lines, circles, curves.
class strich_basis : public objekt_basis {
 public:
  explicit strich_basis(const art_vorgaben& v) : objekt_basis(v) {}

  void setze_stil(std::int32_t v) { aussehen_.stil = v; }
  void setze_farbe(farbwert v) { aussehen_.farbe = v; }
  void setze_aktiv(bool an) { aktiv_ = an; }  // leaves `sichtbar` alone

  std::int32_t stil() const { return aussehen_.stil; }
  farbwert farbe() const { return aussehen_.farbe; }
  bool aktiv() const { return aktiv_; }

 protected:
  bool aktiv_ = true;
};

// Lines, circles and curves: a line width, and a label that can be set apart from the
// name.
class linien_basis : public strich_basis {
 public:
  explicit linien_basis(const art_vorgaben& v) : strich_basis(v) {}

  void setze_breite(std::int32_t v) { aussehen_.breite = v; }
  // The label alone; the name stays.
  void setze_beschriftung(std::string_view text) {
    aussehen_.beschriftung = text_kuerzen(text, beschriftung_laenge);
  }

  std::int32_t breite() const { return aussehen_.breite; }
};

// Two stored points: the ends of a segment, two points of a line, centre and a point of a
// circle, the points a length display measures.
class endpunkte {
 public:
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }

  // Stored as read; the redraw after loading recomputes them.
  void setze_x1_gelesen(double v, szenen_schluessel) { x1_ = v; }
  void setze_y1_gelesen(double v, szenen_schluessel) { y1_ = v; }
  void setze_x2_gelesen(double v, szenen_schluessel) { x2_ = v; }
  void setze_y2_gelesen(double v, szenen_schluessel) { y2_ = v; }

 protected:
  double x1_ = 0;
  double y1_ = 0;
  double x2_ = 0;
  double y2_ = 0;
};

// Segments, the constructed lines and circles.
class zweipunkt_basis : public linien_basis, public endpunkte {
 public:
  using linien_basis::linien_basis;

  // Name and label become the same text.
  void setze_name(std::string_view text) { name_setzen(text, text); }

  void setze_attribute(std::int32_t stil, std::int32_t breite, farbwert farbe,
                       bool beschriftung_sichtbar) {
    aussehen_.stil = stil;
    aussehen_.breite = breite;
    aussehen_.farbe = farbe;
    aussehen_.beschriftung_sichtbar = beschriftung_sichtbar;
  }
};

// The straight kinds: slope, intercept and equation of the line through the two points.
class geraden_basis : public zweipunkt_basis {
 public:
  using zweipunkt_basis::zweipunkt_basis;

  // `achsenabschnitt` has no getter: only the drawing reads it.
  double steigung() const { return steigung_; }
  const std::string& gleichung() const { return gleichung_.text(); }

  void setze_steigung_gelesen(double v, szenen_schluessel) { steigung_ = v; }

 protected:
  double steigung_ = 0;         // 1e25 when vertical
  double achsenabschnitt_ = 0;  // 1e25 when vertical
  gleichungstext gleichung_;
};

// The second parent of a straight kind built from a named point and one more named object,
// named for what it holds: a straight line (`linie_`) or a circle (`kreis_`). `zweites`
// is the slot whatever it holds, for the code written once for both.
class linien_platz : public geraden_basis {
 public:
  using geraden_basis::geraden_basis;
  // The line's name in an object a tool starts, until the tool names the real one (a kind
  // may have its own).
  static constexpr const char* linie_platzhalter = "s00";
  const std::string& linie() const { return linie_; }

 protected:
  std::string& zweites() { return linie_; }
  std::string linie_;  // the line
};
class kreis_platz : public geraden_basis {
 public:
  using geraden_basis::geraden_basis;
  static constexpr const char* kreis_platzhalter = "k00";
  const std::string& kreis() const { return kreis_; }

 protected:
  std::string& zweites() { return kreis_; }
  std::string kreis_;  // the circle
};

// The straight kinds built from a named point and a named line (`punkt_linie_basis`: the
// perpendicular segment and line, the perpendicular through a point, the parallel, the ray
// and line at an angle) or circle (`punkt_kreis_basis`). Their direction in [0, 2 pi)
// comes with the recompute.
template <class Platz>
class punkt_und_basis : public Platz {
 public:
  punkt_und_basis(const art_vorgaben& v, std::string_view punkt, std::string_view zweites)
      : Platz(v), punkt_(text_kuerzen(punkt, name_laenge)) {
    this->zweites() = text_kuerzen(zweites, name_laenge);
  }

  void setze_punkt(std::string_view name) {  // no recompute
    punkt_ = text_kuerzen(name, name_laenge);
  }

  const std::string& punkt() const { return punkt_; }
  double richtung() const { return richtung_; }

  void setze_richtung_gelesen(double v, szenen_schluessel) { richtung_ = v; }  // stored as read

 protected:
  std::string punkt_;    // the point
  double richtung_ = 0;  // in [0, 2 pi)
};
using punkt_linie_basis = punkt_und_basis<linien_platz>;
using punkt_kreis_basis = punkt_und_basis<kreis_platz>;

// The free point and the midpoint: a position, coordinates and projection lines, a
// trace.
class punkt_basis : public strich_basis {
 public:
  punkt_basis(const art_vorgaben& v, double x, double y, bool koordinaten_sichtbar,
              bool hilfslinien_sichtbar)
      : strich_basis(v),
        x_(x),
        y_(y),
        koordinaten_sichtbar_(koordinaten_sichtbar),
        hilfslinien_sichtbar_(hilfslinien_sichtbar) {}

  // Name and label are two separate texts.
  void setze_name(std::string_view name, std::string_view beschriftung) {
    name_setzen(name, beschriftung);
  }
  void setze_x(double v) { x_ = v; }
  void setze_y(double v) { y_ = v; }
  void setze_definiert(bool an) { definiert_ = an; }
  void setze_koordinaten_sichtbar(bool an) { koordinaten_sichtbar_ = an; }
  void setze_hilfslinien_sichtbar(bool an) { hilfslinien_sichtbar_ = an; }
  void setze_spur(bool an) { spur_ = an; }
  void setze_spurkurve(std::string_view name) { spurkurve_ = text_kuerzen(name, name_laenge); }
  void setze_attribute(std::int32_t stil, farbwert farbe, bool koordinaten_sichtbar,
                       bool hilfslinien_sichtbar, bool beschriftung_sichtbar) {
    aussehen_.stil = stil;
    aussehen_.farbe = farbe;
    koordinaten_sichtbar_ = koordinaten_sichtbar;
    hilfslinien_sichtbar_ = hilfslinien_sichtbar;
    aussehen_.beschriftung_sichtbar = beschriftung_sichtbar;
  }

  double x() const { return x_; }
  double y() const { return y_; }
  const std::string& spurkurve() const { return spurkurve_; }
  bool koordinaten_sichtbar() const { return koordinaten_sichtbar_; }
  bool hilfslinien_sichtbar() const { return hilfslinien_sichtbar_; }
  bool spur() const { return spur_; }

 protected:
  double x_ = 0;
  double y_ = 0;
  bool koordinaten_sichtbar_ = false;
  bool hilfslinien_sichtbar_ = false;
  bool spur_ = false;
  std::string spurkurve_;     // the trace curve recording this point
  double spur_x_ = -1000000;  // where the trace was last recorded (or the last position)
  double spur_y_ = -1000000;
};

// Text boxes and the angle and length displays: a frame at a corner (x, y), kept at a
// distance from what it annotates, and the frame's look: its line is the pen of the
// object's `aussehen`, the rest is `rahmen_`.
class anzeige_basis : public objekt_basis {
 public:
  explicit anzeige_basis(const art_vorgaben& v) : objekt_basis(v) {}

  // The label becomes a copy of the (cut) name.
  void setze_name(std::string_view name) { name_setzen(name, text_kuerzen(name, name_laenge)); }

  void setze_attribute(std::int32_t rahmenstil, std::int32_t rahmenstrichbreite,
                       farbwert rahmenfarbe, farbwert hintergrundfarbe, farbwert schriftfarbe,
                       std::int32_t schriftgroesse, bool beschriftung_sichtbar,
                       bool rahmenlinie_sichtbar, bool verbindungslinie_sichtbar,
                       bool transparent) {
    aussehen_.stil = rahmenstil;
    aussehen_.breite = rahmenstrichbreite;
    aussehen_.farbe = rahmenfarbe;
    aussehen_.schriftfarbe = schriftfarbe;
    aussehen_.schriftgroesse = schriftgroesse;
    aussehen_.beschriftung_sichtbar = beschriftung_sichtbar;
    rahmen_ = {hintergrundfarbe, rahmenlinie_sichtbar, verbindungslinie_sichtbar, transparent};
  }
  void setze_rahmenstil(std::int32_t v) { aussehen_.stil = v; }
  void setze_rahmenstrichbreite(std::int32_t v) { aussehen_.breite = v; }
  void setze_rahmenfarbe(farbwert v) { aussehen_.farbe = v; }
  void setze_hintergrundfarbe(farbwert v) { rahmen_.hintergrundfarbe = v; }
  void setze_transparent(bool an) { rahmen_.transparent = an; }
  void setze_rahmenlinie_sichtbar(bool an) { rahmen_.rahmenlinie_sichtbar = an; }
  void setze_verbindungslinie_sichtbar(bool an) { rahmen_.verbindungslinie_sichtbar = an; }

  double x() const { return x_; }
  double y() const { return y_; }
  double abstand() const { return abstand_; }
  std::int32_t rahmenstil() const { return aussehen_.stil; }
  std::int32_t rahmenstrichbreite() const { return aussehen_.breite; }
  farbwert rahmenfarbe() const { return aussehen_.farbe; }
  farbwert hintergrundfarbe() const { return rahmen_.hintergrundfarbe; }
  bool transparent() const { return rahmen_.transparent; }
  bool rahmenlinie_sichtbar() const { return rahmen_.rahmenlinie_sichtbar; }
  bool verbindungslinie_sichtbar() const { return rahmen_.verbindungslinie_sichtbar; }

  // Stored as read.
  void setze_x_gelesen(double v, szenen_schluessel) { x_ = v; }
  void setze_y_gelesen(double v, szenen_schluessel) { y_ = v; }
  void setze_abstand_gelesen(double v, szenen_schluessel) { abstand_ = v; }

 protected:
  double x_ = 0;  // top-left corner of the frame
  double y_ = 0;
  double abstand_ = 0;  // of the frame from what it annotates
  rahmen_aussehen rahmen_;
};

}  // namespace zirko
