/*
 * Samples an implicit curve's term into stored vertices, draws those vertices and exposes curves
 * by name. `setze_term` stores the term and then samples it. `abtasten` checks the range, samples
 * in radians and replaces the stored vertices only when sampling succeeds. `zeichnen` only draws
 * what is stored. Every failure reports through one shared error notice.
 */
#include "geometry/objects/kurve.h"

#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/kurve_abtasten.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektart_teile.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/zeichnen_anzeigen.h"

namespace zirko {

namespace {

constexpr int symbol_fehler = 4;

void fehler_zeigen(const std::string& zeile_1, const std::string& zeile_2) {
  hinweis_zeigen(symbol_fehler, zeile_1, zeile_2, "", "Auswertefehler", 1, 1, false);
}

}  // namespace

void kurventerm_fehler_zeigen(std::string_view term) {
  // Spaces are removed while preparing, so a term of blanks alone counts as empty and gets its own
  // message.
  if (kurventerm_vorbereiten(term).text.empty()) {
    fehler_zeigen("Der Kurventerm ist leer.", "Bitte einen Term f(x,y) eingeben.");
    return;
  }
  // The position is counted in characters of the term as typed, not of the rewritten text handed
  // to the parser.
  fehler_zeigen(
      "Fehler im Funktionsterm an Position " + std::to_string(kurventerm_fehlerstelle(term)), "");
}

void TKurve::setze_term(std::string_view term) {
  setze_term_ohne_abtastung(term);
  // Trace curves get their vertices from recording, so only implicit curves are sampled here.
  if (kurvenart_ == objektart_implizite_kurve && !term_.empty()) berechnen();
}

bool TKurve::abtasten(bool melden) {
  if (kurvenart_ == objektart_spurkurve || term_.empty()) return true;
  const bogenmass_sicherung im_bogenmass(true);
  // A refused range marks the curve undefined even when older vertices are still stored.
  if (!abtastbereich_zulaessig(von_, bis_, schrittweite_)) {
    definiert_ = false;
    if (melden) {
      fehler_zeigen("Die Kurve kann nicht berechnet werden:",
                    "ung\xFCltiger x-Bereich oder ung\xFCltige Schrittweite.");
    }
    return false;
  }
  const einstellungen_zustand& e = einstellungen();
  term_kurven_auswerter auswerter;
  // Roots are sought only within the visible y window, so branches above or below it give no
  // vertices.
  const abtast_ergebnis a = kurve_abtasten(kurventerm_vorbereiten(term_), von_, bis_,
                                           schrittweite_, e.welt_ymin, e.welt_ymax, auswerter);
  if (a.status == abtast_status::syntaxfehler) {
    // Never sampled: there is nothing to draw, not even the label at the unset vertex.
    if (!abgetastet_) definiert_ = false;
    if (melden) kurventerm_fehler_zeigen(term_);
    return false;
  }
  // All four arrays are replaced together, keeping the slopes and valid flags matched to their
  // vertices.
  punkte_ = a.punkte;
  gueltig_ = a.gueltig;
  steigungen_ = a.steigungen;
  anzahl_ = a.anzahl;
  definiert_ = true;
  abgetastet_ = true;
  return true;
}

void TKurve::zeichnen() const {
  if (!definiert_ || !sichtbar_) return;
  kurvenzug_zeichnen(aussehen_, punkte_, gueltig_, erster_punkt_, anzahl_, kurvenart_);
}

bool kurve_suchen(std::string_view name, TKurvenpunkte& punkte, TKurvensteigungen& steigungen,
                  TKurvengueltig& gueltig, std::int32_t& anzahl) {
  return suche::erster_brauchbarer<TKurve>(name, [&](const TKurve& k) {
           punkte = k.punkte();
           steigungen = k.steigungen();
           gueltig = k.gueltig();
           anzahl = k.anzahl();
         }) != nullptr;
}

std::int32_t kurve_als_traeger(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2, double&) {
  // The construction's single carrier copy is overwritten on each call; a curve has no defining
  // points, so x1 through y2 are zero.
  TKurvenkopie& k = konstruktion().traeger_kurve;
  x1 = y1 = x2 = y2 = 0;
  return kurve_suchen(name, k.punkte, k.steigungen, k.gueltig, k.anzahl)
             ? objektart_implizite_kurve
             : -1;
}

std::unique_ptr<TKurve> TKurve::neu_nach_vorgaben() {
  // No attribute step follows, since the constructor already takes width, colour and label from
  // the settings.
  return std::make_unique<TKurve>();  // takes its record in its constructor
}

ZIRKO_OBJEKTART_TEILE(TKurve);

}  // namespace zirko
