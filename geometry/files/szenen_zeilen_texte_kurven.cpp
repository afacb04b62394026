// Text boxes, curves, angle and length displays, and the rays and lines at a given angle in
// the scene file: their field tables and record rows.
#include <array>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/szenen_felder.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

namespace {
// Used as the default for the angles and for the ray's direction, and halved as the default
// direction of the boxes.
constexpr double pi = std::numbers::pi;
// The default background colour of the text box and both displays; every other colour field in
// this file defaults to 0.
constexpr farbwert weiss = 0xFFFFFF;
// The boxes' and curves' records are wider than the narrow kinds'.
constexpr satzbreite satzbreite_anzeige{60, 60};
// Passed only to the curve row, wider than the {60, 60} of the boxes; the ray and the line at an
// angle take satzart's default width.
constexpr satzbreite satzbreite_kurve{100, 100};
}  // namespace

// The name goes through its setter and the label is stored directly, each from its own token and
// in this order.
#define SZ_NAME                                  \
  f_text<K>(SZ_HOL(name), SZ_SETZ(name)),        \
      f_text<K>(SZ_HOL(beschriftung), SZ_DIREKT(beschriftung))

// Row i of the box's text: written from o.text()[i] and read through the keyed setter. The text
// box uses i from 0 to 3, so it reads and writes exactly four text lines.
#define SZ_ZEILE(i)                           \
  f_zeile<K>(                                 \
      [](const K& o) { return o.text()[i]; }, \
      [](K& o, std::string_view v) { o.setze_textzeile_gelesen(i, v, szenen_schluessel{}); })

// Frame style, colours and font of the boxes. The angle display and the text box share
// this order; the length display has its own.
#define SZ_RAHMEN_UND_SCHRIFT                                                         \
  f_ganz<K>(SZ_HOL(rahmenstil), SZ_SETZ(rahmenstil), 1, 127, 1),                      \
      f_farbe<K>(SZ_HOL(rahmenfarbe), SZ_SETZ(rahmenfarbe), 0),                       \
      f_ganz<K>(SZ_HOL(rahmenstrichbreite), SZ_SETZ(rahmenstrichbreite), 1, 5, 1),    \
      f_farbe<K>(SZ_HOL(hintergrundfarbe), SZ_SETZ(hintergrundfarbe), weiss),         \
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),                     \
      f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), ohne_grenze_min,     \
                ohne_grenze_max, 8),                                                  \
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)), f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)), \
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen)),                       \
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar))

// Font for the curve and the ray: the size is bounded to 8 to 60 with default 8, while the boxes'
// font size has no bound.
#define SZ_SCHRIFT                                                             \
  f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), 8, 60, 8),        \
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),              \
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)), f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)), \
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen))

// A stored value without a public getter: the keyed getter.
#define SZ_FELD(name) [](const K& o) { return o.name(szenen_schluessel{}); }

// The array order is the record's column order for both reading and writing, so adding or moving
// an entry changes the file format. Values without a public getter are written through SZ_FELD.
template <>
constexpr auto szenen_feldzugriff::felder<TTextelement>() {
  using K = TTextelement;
  // Positions, the corner, the ratio, the distance, the direction and `definiert` are stored
  // without setters. Size, placement and most switches go through their setters.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(element), SZ_SETZ(element)),
      SZ_ZEILE(0),
      SZ_ZEILE(1),
      SZ_ZEILE(2),
      SZ_ZEILE(3),
      f_real<K>(SZ_HOL(x), SZ_DIREKT(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_DIREKT(y), 1.0),
      f_real<K>(SZ_HOL(element_x), SZ_DIREKT(element_x), 1.0),
      f_real<K>(SZ_HOL(element_y), SZ_DIREKT(element_y), 1.0),
      f_ganz<K>(SZ_HOL(rahmenbreite), SZ_SETZ(rahmenbreite), ohne_grenze_min, ohne_grenze_max,
                60),
      f_ganz<K>(SZ_HOL(rahmenhoehe), SZ_SETZ(rahmenhoehe), ohne_grenze_min, ohne_grenze_max, 20),
      f_ganz<K>(SZ_HOL(lage), SZ_SETZ(lage), ohne_grenze_min, ohne_grenze_max, 4),
      f_real<K>(SZ_FELD(ecke_x), SZ_DIREKT(ecke_x), 1.0),
      f_real<K>(SZ_FELD(ecke_y), SZ_DIREKT(ecke_y), 1.0),
      f_real<K>(SZ_FELD(teilverhaeltnis), SZ_DIREKT(teilverhaeltnis), 1.0),
      SZ_RAHMEN_UND_SCHRIFT,
      f_real<K>(SZ_HOL(abstand), SZ_DIREKT(abstand), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi / 2),
      f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
      f_flag<K>(SZ_FELD(an_linie), SZ_DIREKT(an_linie)),
      f_flag<K>(SZ_HOL(transparent), SZ_SETZ(transparent)),
      f_flag<K>(SZ_HOL(rahmenlinie_sichtbar), SZ_SETZ(rahmenlinie_sichtbar)),
      f_flag<K>(SZ_HOL(verbindungslinie_sichtbar), SZ_SETZ(verbindungslinie_sichtbar)),
  };
}

// Records are read into a blank curve, and the term is stored first, without sampling. kurve_lesen
// samples the curve once, after all of its fields are set.
template <>
constexpr auto szenen_feldzugriff::felder<TKurve>() {
  using K = TKurve;
  // kurvenart is bounded to the codes from the trace curve to the implicit curve, with the trace
  // curve as default. max_punkte, erster_punkt and anzahl share the range 1 to 600.
  return std::array{
      SZ_NAME,
      f_ganz<K>(SZ_HOL(kurvenart), SZ_SETZ(kurvenart), objektart_spurkurve,
                objektart_implizite_kurve, objektart_spurkurve),
      // Without sampling: the reader samples every curve once, after its whole record.
      f_text<K>(SZ_HOL(term), SZ_SETZ(term_ohne_abtastung)),
      f_text<K>(SZ_HOL(spurpunkt), SZ_SETZ(spurpunkt)),
      f_ganz<K>(SZ_HOL(max_punkte), SZ_SETZ(max_punkte), 1, 600, 600),
      f_real<K>(SZ_HOL(von), SZ_SETZ(von), -5.0),
      f_real<K>(SZ_HOL(bis), SZ_SETZ(bis), 5.0),
      f_real<K>(SZ_HOL(schrittweite), SZ_SETZ(schrittweite), 0.01),
      f_ganz<K>(SZ_HOL(erster_punkt), SZ_SETZ(erster_punkt), 1, 600, 1),
      f_ganz<K>(SZ_HOL(anzahl), SZ_SETZ(anzahl), 1, 600, 600),
      f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, 127, 3),
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),
      f_ganz<K>(SZ_HOL(breite), SZ_SETZ(breite), 1, 5, 1),
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar)),
      f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv)),
      SZ_SCHRIFT,
  };
}

// linie2 is the parent whose setter recomputes. The positions and the angle follow it and are
// stored directly, so the file's values replace the recomputed ones.
template <>
constexpr auto szenen_feldzugriff::felder<TWinkelelement>() {
  using K = TWinkelelement;
  // winkel uses the full scientific form from f_real_voll; the other reals use the shorter fixed
  // form.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(linie1), SZ_SETZ(linie1)),
      f_text<K>(SZ_HOL(linie2), SZ_SETZ(linie2)),  // recomputes
      f_real<K>(SZ_HOL(x), SZ_DIREKT(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_DIREKT(y), 1.0),
      f_real<K>(SZ_HOL(scheitel_x), SZ_DIREKT(scheitel_x), 1.0),
      f_real<K>(SZ_HOL(scheitel_y), SZ_DIREKT(scheitel_y), 1.0),
      f_ganz<K>(SZ_HOL(rahmenradius), SZ_SETZ(rahmenradius), ohne_grenze_min, ohne_grenze_max,
                25),
      f_ganz<K>(SZ_HOL(lage), SZ_SETZ(lage), ohne_grenze_min, ohne_grenze_max, 4),
      f_real<K>(SZ_FELD(anschluss_x), SZ_DIREKT(anschluss_x), 1.0),
      f_real<K>(SZ_FELD(anschluss_y), SZ_DIREKT(anschluss_y), 1.0),
      f_real_voll<K>(SZ_HOL(winkel), SZ_DIREKT(winkel), pi),
      f_real<K>(SZ_FELD(teilverhaeltnis), SZ_DIREKT(teilverhaeltnis), 1.0),
      f_flag<K>(SZ_HOL(komplementwinkel), SZ_SETZ(komplementwinkel)),
      f_flag<K>(SZ_HOL(nebenwinkel), SZ_SETZ(nebenwinkel)),
      SZ_RAHMEN_UND_SCHRIFT,
      f_real<K>(SZ_HOL(abstand), SZ_DIREKT(abstand), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi / 2),
      f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
      f_flag<K>(SZ_FELD(gleiche_linie), SZ_DIREKT(gleiche_linie)),
      f_flag<K>(SZ_HOL(transparent), SZ_SETZ(transparent)),
      f_flag<K>(SZ_HOL(rahmenlinie_sichtbar), SZ_SETZ(rahmenlinie_sichtbar)),
      f_flag<K>(SZ_HOL(verbindungslinie_sichtbar), SZ_SETZ(verbindungslinie_sichtbar)),
  };
}

// punkt2's setter recomputes, and the end points after it are stored directly. abstand and anteil
// still go through their setters, and laenge is stored as read in the full form.
template <>
constexpr auto szenen_feldzugriff::felder<TLaengenelement>() {
  using K = TLaengenelement;
  // The frame and font fields keep their own order here, with rahmenstrichbreite before
  // rahmenfarbe and the switches at the end. SZ_RAHMEN_UND_SCHRIFT therefore cannot stand in for
  // them.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),
      f_text<K>(SZ_HOL(punkt2), SZ_SETZ(punkt2)),  // recomputes
      f_real<K>(SZ_HOL(x), SZ_DIREKT(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_DIREKT(y), 1.0),
      f_real<K>(SZ_HOL(x1), SZ_DIREKT(x1), 1.0),
      f_real<K>(SZ_HOL(y1), SZ_DIREKT(y1), 1.0),
      f_real<K>(SZ_HOL(x2), SZ_DIREKT(x2), 1.0),
      f_real<K>(SZ_HOL(y2), SZ_DIREKT(y2), 1.0),
      f_ganz<K>(SZ_HOL(rahmenradius), SZ_SETZ(rahmenradius), ohne_grenze_min, ohne_grenze_max,
                25),
      f_real_voll<K>(SZ_HOL(abstand), SZ_SETZ(abstand), 1.0),
      f_real_voll<K>(SZ_HOL(anteil), SZ_SETZ(anteil), 0.5),
      f_ganz<K>(SZ_HOL(lage1), SZ_SETZ(lage1), ohne_grenze_min, ohne_grenze_max, 3),
      f_ganz<K>(SZ_HOL(lage2), SZ_SETZ(lage2), ohne_grenze_min, ohne_grenze_max, 5),
      f_real_voll<K>(SZ_HOL(laenge), SZ_DIREKT(laenge), 2.0),
      f_ganz<K>(SZ_HOL(rahmenstil), SZ_SETZ(rahmenstil), 1, 127, 1),
      f_ganz<K>(SZ_HOL(rahmenstrichbreite), SZ_SETZ(rahmenstrichbreite), 1, 5, 1),
      f_farbe<K>(SZ_HOL(rahmenfarbe), SZ_SETZ(rahmenfarbe), 0),
      f_farbe<K>(SZ_HOL(hintergrundfarbe), SZ_SETZ(hintergrundfarbe), weiss),
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),
      f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), ohne_grenze_min,
                ohne_grenze_max, 8),
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)),
      f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)),
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen)),
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar)),
      f_flag<K>(SZ_HOL(rahmenlinie_sichtbar), SZ_SETZ(rahmenlinie_sichtbar)),
      f_flag<K>(SZ_HOL(verbindungslinie_sichtbar), SZ_SETZ(verbindungslinie_sichtbar)),
      f_flag<K>(SZ_HOL(transparent), SZ_SETZ(transparent)),
      f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
  };
}

// The line at an angle reads and writes through this same table, because its row names
// TWinkelstrahl as the record class.
template <>
constexpr auto szenen_feldzugriff::felder<TWinkelstrahl>() {
  using K = TWinkelstrahl;
  // After `linie` has recomputed, the end points, the angle, the slope and the direction are
  // stored as read. `merker` is written through its keyed getter but read through its setter.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(linie), SZ_SETZ(linie)),  // recomputes
      f_real<K>(SZ_HOL(x1), SZ_DIREKT(x1), 1.0),
      f_real<K>(SZ_HOL(y1), SZ_DIREKT(y1), 1.0),
      f_real<K>(SZ_HOL(x2), SZ_DIREKT(x2), 1.0),
      f_real<K>(SZ_HOL(y2), SZ_DIREKT(y2), 1.0),
      // Stored without the setter's recompute.
      f_real<K>(SZ_HOL(winkel), SZ_DIREKT(winkel), pi),
      f_flag<K>(SZ_HOL(richtungsumkehr), SZ_SETZ(richtungsumkehr)),
      f_flag<K>(SZ_FELD(merker), SZ_SETZ(merker)),
      f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, 127, 3),
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),
      f_ganz<K>(SZ_HOL(breite), SZ_SETZ(breite), 1, 5, 1),
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar)),
      f_flag<K>(SZ_HOL(winkel_sichtbar), SZ_SETZ(winkel_sichtbar)),
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi),
      f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv)),
      SZ_SCHRIFT,
  };
}

namespace {

// The blank text element that each [Text] record is read into.
std::unique_ptr<TTextelement> leerer_text() { return std::make_unique<TTextelement>(""); }

// The term is stored without sampling; each curve is sampled once, after its whole record.
// A curve whose term does not parse (or whose range is unusable) is kept as stored,
// undrawn, and reported once after the read instead of once each.
lese_ausgang kurve_lesen(const satzart_zeile& a, std::string_view zeile) {
  // roh keeps access to the curve after the owning pointer has been passed to objekt_eintragen.
  std::unique_ptr<TKurve> o = ohne_angaben<TKurve>();
  TKurve* roh = o.get();
  // A failed registration aborts the whole read, because the reader turns misslungen into a read
  // that takes nothing.
  if (!objekt_eintragen(o, a.etikett.code)) return lese_ausgang::misslungen;
  a.aus_zeile(zeile, *roh);
  // A failed sampling keeps the curve and returns fehlerhaft. The reader counts these per row and,
  // after a successful read, appends one kurven_hinweis text for the count.
  return roh->abtasten(false) ? lese_ausgang::gelesen : lese_ausgang::fehlerhaft;
}

// Called only with a count above zero. For example, 3 gives " 3 Kurven mit fehlerhaftem Term
// werden nicht gezeichnet". The leading space separates it from hints appended before it.
std::string kurven_hinweis(std::size_t anzahl) {
  return anzahl == 1 ? " Eine Kurve mit fehlerhaftem Term wird nicht gezeichnet"
                     : " " + std::to_string(anzahl) +
                           " Kurven mit fehlerhaftem Term werden nicht gezeichnet";
}

// Trace curves are not kept: their vertices come from dragging.
void kurve_schreiben(schreib_lauf& l, const satzart_zeile& a, std::int32_t) {
  // A null pointer writes nothing. Only implicit curves are written, so a trace curve's action
  // leaves no record.
  const TKurve* c = naechstes<TKurve>(l);
  if (c != nullptr && c->kurvenart() == objektart_implizite_kurve)
    satz_anhaengen(l.text, a.etikett.etikett, a.als_zeile(*c));
}

constexpr satzart_zeile kurven_satz() {
  // TKurve serves as both the object and the field class, with the wide curve width; reading and
  // writing use the two functions above.
  satzart_zeile a = satzart<TKurve, TKurve, satzbreite_kurve>(
      "[Kurve]", objektart_implizite_kurve, kurve_lesen, kurve_schreiben);
  // Once a read counts more [Kurve] records than this, the reader returns a read that takes
  // nothing, so the whole file is refused rather than cut short.
  a.hoechstzahl = szene_hoechstkurven;
  // The hint is applied only to the count of records that came back fehlerhaft.
  a.hinweis = kurven_hinweis;
  return a;
}

// A scene that holds a line at an angle shows the triangle's coordinates, not its guide
// lines.
void dreieck_anzeige_setzen(einstellungen_zustand& e) {
  // Runs only after a successful read in which at least one [Winkelgerade] record was read.
  e.dreieck_koordinaten_sichtbar = true;
  e.dreieck_hilfslinien_sichtbar = false;
}

// The same record as the ray's; the tag decides the class.
constexpr satzart_zeile winkelgeraden_satz() {
  // Only the tag and the kind code are given, so the remaining settings are satzart's defaults, as
  // on the ray's row.
  satzart_zeile a =
      satzart<TWinkelgerade, TWinkelstrahl>("[Winkelgerade]", objektart_winkelgerade);
  // lesen_und_uebernehmen calls this once per read, after the construction has been handed over,
  // and not once per record.
  a.nach_der_lesung = dreieck_anzeige_setzen;
  return a;
}

// clang-format off
constexpr std::array saetze = {
    satzart<TTextelement, TTextelement, satzbreite_anzeige>(
        "[Text]", objektart_textelement, satz_lesen<TTextelement, leerer_text>),
    kurven_satz(),
    satzart<TWinkelelement, TWinkelelement, satzbreite_anzeige>(
        "[Winkelanzeige]", objektart_winkelanzeige,
        satz_lesen<TWinkelelement, ohne_angaben<TWinkelelement>>),
    satzart<TLaengenelement, TLaengenelement, satzbreite_anzeige>(
        "[Laengenanzeige]", objektart_laengenanzeige,
        satz_lesen<TLaengenelement, ohne_angaben<TLaengenelement>>),
    satzart<TWinkelstrahl>("[Winkelstrahl]", objektart_winkelstrahl),
    winkelgeraden_satz(),
};
// clang-format on

}  // namespace

// The span views the static array. tabelle() copies these rows after the point and line families,
// and its asserts require each kind to appear in exactly one row.
std::span<const satzart_zeile> texte_kurven_saetze() { return saetze; }

}  // namespace zirko
