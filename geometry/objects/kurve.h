#pragma once
// TKurve: a curve of at most 600 vertices. An implicit curve (kind code 30) is sampled
// from its term F(x, y) = 0 when the term is set; a trace curve (29) has no term and grows
// by the trace recording of the point named in `spurpunkt`. Curves are not recomputed on
// redraw; they draw their stored vertices.
//
// Letter "K", `kurven_liste`; registered with 29 or 30.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kurvenpunkte.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/objektnamen.h"

namespace zirko {

class TKurve : public linien_basis {
 public:
  // Under the kind code `art` (29 trace, 30 implicit).
  static bool eintragen(std::unique_ptr<TKurve>& objekt, std::int32_t art) {
    return objekt_eintragen(objekt, art);
  }
  // A new object as tools and dialogs start it; they call it through `neues_objekt`.
  static std::unique_ptr<TKurve> neu_nach_vorgaben();
  // Width, colour and label switch from the curves' record of the settings.
  TKurve() : linien_basis({.name = "K00", .breite = 0}) {
    const einstellungen_zustand& e = einstellungen();
    aussehen_.breite = e.kurven_vorgaben.breite;
    aussehen_.farbe = e.kurven_vorgaben.farbe;
    aussehen_.beschriftung_sichtbar = e.kurven_vorgaben.beschriftung_sichtbar;
  }

  // The label becomes a copy of the (cut) name.
  void setze_name(std::string_view name) { name_setzen(name, text_kuerzen(name, name_laenge)); }
  // Writes vertex k (1 to 600) and its valid flag; other numbers write nothing and give
  // false. `anzahl` is left to the caller.
  bool setze_kurvenpunkt(std::int32_t k, double x, double y, bool gueltig) {
    if (!TKurvenpunkte::gueltige_nummer(k)) return false;
    punkte_.nr(k) = {x, y};
    gueltig_.nr(k) = gueltig;
    return true;
  }

  // Stores the term (at most 150 characters) and samples an implicit curve with a term.
  void setze_term(std::string_view term);
  // Stores the term only; for readers that restore the range afterwards and then call
  // `berechnen` once.
  void setze_term_ohne_abtastung(std::string_view term) {
    term_ = text_kuerzen(term, kurventerm_laenge);
  }
  // Samples an implicit curve over its x interval and the visible y window of the world.
  // Trace curves and empty terms are left alone. A term that does not parse and an
  // unusable range or step show a notice and keep the old vertices; a refused run also
  // marks the curve undefined until a later sampling succeeds, and so does a term that
  // does not parse when the curve has no vertices of its own yet. The angle mode is radians
  // while sampling and the user's mode afterwards.
  void berechnen() { abtasten(true); }
  // The same; false when the term does not parse or the range is unusable, told in a
  // notice only `melden` (a scene being read stays quiet and counts its faults).
  bool abtasten(bool melden);

  // Draws the stored vertices as a polyline when the curve is defined and shown; it never
  // samples.
  void zeichnen() const;

  void setze_spurpunkt(std::string_view name) { spurpunkt_ = text_kuerzen(name, name_laenge); }
  void setze_von(double v) { von_ = v; }
  void setze_bis(double v) { bis_ = v; }
  void setze_schrittweite(double v) { schrittweite_ = v; }
  void setze_erster_punkt(std::int32_t v) { erster_punkt_ = v; }
  void setze_anzahl(std::int32_t v) { anzahl_ = v; }
  void setze_max_punkte(std::int32_t v) { max_punkte_ = v; }
  void setze_kurvenart(std::int32_t v) { kurvenart_ = v; }

  const std::string& term() const { return term_; }
  const std::string& spurpunkt() const { return spurpunkt_; }
  std::int32_t max_punkte() const { return max_punkte_; }
  double von() const { return von_; }
  double bis() const { return bis_; }
  double schrittweite() const { return schrittweite_; }
  const TKurvenpunkte& punkte() const { return punkte_; }
  const TKurvensteigungen& steigungen() const { return steigungen_; }
  const TKurvengueltig& gueltig() const { return gueltig_; }
  std::int32_t erster_punkt() const { return erster_punkt_; }
  std::int32_t anzahl() const { return anzahl_; }
  std::int32_t kurvenart() const { return kurvenart_; }

 protected:
  std::string term_ = "x-y";  // at most 150 characters
  std::string spurpunkt_;     // the point a trace curve records
  std::int32_t max_punkte_ = kurvenpunkte_max;
  double von_ = -10;
  double bis_ = 10;
  double schrittweite_ = 0.1;
  TKurvenpunkte punkte_;
  TKurvensteigungen steigungen_;
  TKurvengueltig gueltig_;
  std::int32_t erster_punkt_ = 1;
  std::int32_t anzahl_ = 1;
  std::int32_t kurvenart_ = 0;  // 30 implicit, 29 trace; set by the creator
  // An implicit curve got its vertices from a successful sampling at least once.
  bool abgetastet_ = false;
};

// The notice for a curve term that cannot be drawn: an empty term, or the position of
// the fault in the term as typed.
void kurventerm_fehler_zeigen(std::string_view term);

// Copies of the vertices, slopes, valid flags and count of the first usable curve of that
// name; it writes every namesake it meets.
bool kurve_suchen(std::string_view name, TKurvenpunkte& punkte, TKurvensteigungen& steigungen,
                  TKurvengueltig& gueltig, std::int32_t& anzahl);

// The curve as a carrier (a row of objektarten.h): copied into the construction's carrier
// copy `traeger_kurve`, x1..y2 zero; the code of implicit curves for either kind, or -1
// when there is none.
std::int32_t kurve_als_traeger(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2, double& radius);

// The automatic name of a new one (objektnamen.h).
inline std::string neuer_kurvenname() { return neuer_name(objektart_angaben<TKurve>::nummer); }

}  // namespace zirko
