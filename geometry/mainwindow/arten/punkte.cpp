// The kinds of points, segments, rays, lines, perpendicular bisectors, midpoints, circles,
// curves and length displays in the window. Their pointer rows, and the steps of the tools
// that pick points: the point, the perpendicular bisector, the midpoint, the circle and the
// length display (the segment, ray and line tools take the press and the release,
// zeiger/linienzug.cpp; the curve's tool opens a dialog); then their list editors, their
// context menus with their commands and their "&Optionen" rows.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "platform/kern/klang.h"

namespace zirko::schritte {


// --- The kinds' pointer rows -------------------------------------------------------------

namespace {

using namespace beschreibungsteile;
using treffer::linienregel;

constexpr double kurven_abstand = 48;

// Builds the extra lines of a point's hover text from its binding and fixing, each piece starting
// with umbruch(). The checks run in order and the first match wins. A bound point whose carrier
// name begins with 'k' shows only the carrier, with no TV or d even when fixed. A bound, unfixed
// point with a carrier adds its TV. A fixed, unbound one adds "fixiert". A fixed, bound one adds
// carrier, TV and d. Any other state, such as bound and unfixed with an empty carrier, adds
// nothing.
std::string bindung(const TPunkt& p) {
  const std::string n = umbruch();
  const std::string& traeger = p.gebunden_an();
  if (!traeger.empty() && traeger[0] == 'k' && p.gebunden()) return n + " gebunden an " + traeger;
  if (p.gebunden() && !p.fixiert() && !traeger.empty())
    return n + " gebunden an " + traeger + n + " TV=" + zahl_r(p.teilverhaeltnis());
  if (p.fixiert() && !p.gebunden()) return n + " fixiert";
  if (p.fixiert() && p.gebunden())
    return n + " gebunden an " + traeger + n + " TV=" + zahl_r(p.teilverhaeltnis()) + n +
           " fixiert mit d=" + zahl_r(p.abstand());
  return {};
}

// Free points left of or above the bitmap cannot be hit.
std::int32_t punkt_unter_maus(std::int32_t a, std::int32_t b) {
  // treffer::suchen gets three callables: the filter, the hit test and the pointer choice. The hit
  // test maps the point's world coordinates to bitmap pixels with bild_x and bild_y before
  // punkt_nahe compares them with the mouse position a, b.
  return treffer::suchen<TPunkt>(
      treffer::aktiv_definiert<TPunkt>,
      [&](const TPunkt& o) {
        const double c = bild_x(o.x()), d = bild_y(o.y());
        return c >= 0 && d >= 0 && punkt_nahe(a, b, c, d);
      },
      [] {
        // The order decides the pointer. A tool that takes points wins even while a drawing action
        // runs. A tool taking a foot point, or a running drawing action, makes the point
        // untakeable. Only with neither is the point offered for dragging.
        if (werkzeug_nimmt(nimmt_punkt)) return zeiger_nehmbar;
        if (werkzeug_nimmt(nimmt_fusspunkt) || zeichenaktion_aktiv()) return zeiger_nicht_nehmbar;
        return zeiger_ziehbar;
      });
}

std::string punkt_beschreibung(std::int32_t i) {
  // A stale index yields an empty text in place of a description.
  const TPunkt* p = objekt_bei<TPunkt>(i);
  if (!p) return {};
  return kopf("Punkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) + bindung(*p) +
         spur_eigene_zeile(p->spur(), p->spurkurve());
}

// A free point is dragged when it exists; it keeps where the drag began and ended.
void zug_merken(TPunkt& p) {
  // Both drag hooks call this with the same effect: the old-position fields get the current
  // position and the drag direction goes back to -1000000. After the end hook, the old fields hold
  // the position the point came to rest at.
  p.setze_alt_x(p.x());
  p.setze_alt_y(p.y());
  p.setze_zugrichtung(-1000000);
}

// Returns false for a stale index without touching any point.
bool punktzug_beginnen(std::int32_t i) {
  TPunkt* p = objekt_bei<TPunkt>(i);
  if (p) zug_merken(*p);
  return p != nullptr;
}

// A stale index at the end is ignored silently.
void punktzug_enden(std::int32_t i) {
  if (TPunkt* p = objekt_bei<TPunkt>(i)) zug_merken(*p);
}

// The dragged point moves with what hangs on it; a stale index ends the drag.
void punktzug_schritt(bewegen_fenster& f, bool& zieht, std::int32_t index, std::int32_t x,
                      std::int32_t y) {
  TPunkt* p = objekt_bei<TPunkt>(index);
  if (!p) {
    zieht = false;
    return;
  }
  f.bildschirm_zeiger(zeiger_ziehen);
  f.paintbox_zeiger(zeiger_ziehen);
  // On every step, not only the first, the shared construction state's drag depth returns to 0 and
  // the point's dragging-segment name is emptied before the point moves.
  konstruktion_zustand& k = konstruktion();
  k.zieh_tiefe = 0;
  p->setze_ziehende_strecke("");
  // The view may scroll first. The world position is then computed from the same pixel x, y.
  automatisch_rollen(f, x, y);
  // Keeps at most gezogener_punktname_laenge characters; substr leaves a shorter name whole.
  k.gezogener_punktname = p->name().substr(0, gezogener_punktname_laenge);
  p->verschieben(welt_x(x), welt_y(y));
  f.neuzeichnen();
}

constexpr zeigerart punktzeile() {
  // Wraps the generic row as a point row and then adds the three drag hooks. No other row built
  // here sets them, so only free points are dragged through this path.
  zeigerart r =
      als_punkt<TPunkt>(zeigerzeile<TPunkt>(gestalt_punkt, 0, punkt_unter_maus, punkt_beschreibung,
                                            {.caption = "&Punkt-Liste",
                                             .name = "punkt_liste_zeigen",
                                             .breite = 297,
                                             .hoehe = 201,
                                             .dx = -321,
                                             .dy = 60}));
  r.zug_beginnen = punktzug_beginnen;
  r.zug_enden = punktzug_enden;
  r.zug_schritt = punktzug_schritt;
  return r;
}

std::string mittelpunkt_beschreibung(std::int32_t i) {
  // punkt_aus_zweien gets the midpoint and the names of both end points; a stale index gives an
  // empty text.
  const TMittelpunkt* p = objekt_bei<TMittelpunkt>(i);
  return p ? punkt_aus_zweien("Mittelpunkt", *p, p->punkt1(), p->punkt2()) : std::string();
}

// Segments, rays and lines: head, ends, direction (a segment also its length and whether it
// is fixed) and equation.
template <class T>
std::string zweipunktlinie_beschreibung(std::int32_t i) {
  // The T* from objekt_bei is held as const TStrecke*, so the template only builds for kinds that
  // convert to TStrecke. The head's word is picked at compile time from T.
  const TStrecke* s = objekt_bei<T>(i);
  if (!s) return {};
  const std::string kopfzeile = kopf(std::is_same_v<T, TStrecke>  ? "Strecke"
                                     : std::is_same_v<T, TStrahl> ? "Strahl"
                                                                  : "Gerade",
                                     s->name(), s->beschriftung()) +
                                klammer(s->punkt1(), s->punkt2()) + umbruch() +
                                " \xDF=" + grad(s->neigung()) + "\xB0";
  // Only the segment adds its length, formatted by zahl_n, and an extra line when its length is
  // fixed. Rays and lines go straight to their equation.
  if constexpr (std::is_same_v<T, TStrecke>)
    return kopfzeile + "  l=" + zahl_n(s->laenge()) + gleichung(s->gleichung()) +
           (s->feste_laenge() ? umbruch() + "feste L\xE4nge" : "");
  else
    return kopfzeile + gleichung(s->gleichung());
}

std::string mittelsenkrechte_beschreibung(std::int32_t i) {
  // richtungslinie formats the bisector from its two defining points; a stale index gives an empty
  // text.
  const auto* o = objekt_bei<TMittelsenkrechte>(i);
  return o ? richtungslinie("Mittelsenkrechte", *o, o->punkt1(), o->punkt2()) : std::string();
}

std::int32_t kreis_unter_maus(std::int32_t a, std::int32_t b) {
  return treffer::suchen<TKreis>(
      treffer::aktiv_definiert<TKreis>,
      [&](const TKreis& o) {
        const double cx = bild_x(o.x1()), cy = bild_y(o.y1());
        double r;
        // A fixed-radius circle takes its on-screen radius from the stored radius scaled on each
        // axis. Each product is rounded half up with trunc(+0.5), then the two are averaged.
        // Example: radius 2 at massstab_x 40 and massstab_y 41 gives (80 + 82) / 2 = 81 pixels.
        // Any other circle uses the bitmap distance from the centre to its circle point.
        if (o.fester_radius()) {
          const ansicht_zustand& an = ansicht();
          r = (std::trunc(o.radius() * an.massstab_x + 0.5) +
               std::trunc(o.radius() * an.massstab_y + 0.5)) /
              2;
        } else {
          r = std::hypot(bild_x(o.x2()) - cx, bild_y(o.y2()) - cy);
        }
        return kreis_nahe(a, b, cx, cy, r);
      },
      [] {
        // The circle offers the pointer when the tool takes circles or binding mode is on.
        return treffer::zeiger_wenn(werkzeug_nimmt(nimmt_kreis) || einstellungen().binden_modus);
      });
}

std::string kreis_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TKreis>(i);
  if (!o) return {};
  return kopf("Kreis", o->name(), o->beschriftung()) + klammer(o->punkt1(), o->punkt2()) +
         umbruch() + " r=" + zahl_n(o->radius()) + (o->fester_radius() ? " fest" : "");
}

std::int32_t kurve_unter_maus(std::int32_t a, std::int32_t b) {
  return treffer::suchen<TKurve>(
      treffer::aktiv_definiert<TKurve>,
      [&](const TKurve& o) {
        // Every tenth vertex from the first, then the last; a stored count beyond the
        // array is read as the full array.
        const std::int32_t n = std::min(o.anzahl(), kurvenpunkte_max);
        // A curve with no vertices is never hit.
        if (n < 1) return false;
        const TKurvenpunkte& p = o.punkte();
        auto nahe = [&](std::int32_t k) {
          // Distance is measured in bitmap pixels, and up to kurven_abstand counts as a hit. A
          // vertex 30 to the right of and 40 below the mouse is 50 away and misses.
          return std::hypot(a - bild_x(p.nr(k).x), b - bild_y(p.nr(k).y)) <= kurven_abstand;
        };
        // Vertices are numbered from 1 through nr(k). With 25 vertices, k runs 1, 11, 21 and then
        // 25 is tried. With 21 vertices, the last is tested twice, once in the loop and once after
        // it.
        for (std::int32_t k = 1; k <= n; k += 10)
          if (nahe(k)) return true;
        return nahe(n);
      },
      [] {
        // Curves offer the pointer under the same rule as circles, with the curve tool in place of
        // the circle tool.
        return treffer::zeiger_wenn(werkzeug_nimmt(nimmt_kurve) || einstellungen().binden_modus);
      });
}

std::string kurve_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TKurve>(i);
  if (!o) return {};
  // A trace curve names its parent point through elternname. Any other curve shows its term after
  // "0=".
  if (o->kurvenart() == objektart_spurkurve)
    return kopf("Kurve", o->name(), o->beschriftung()) + umbruch() + " gezogen von " +
           elternname(o->spurpunkt());
  return kopf("Kurve", o->name(), o->beschriftung()) + ": 0=" + o->term();
}

// Every curve, traced or implicit, shows as an implicit one in the hover's identity.
constexpr zeigerart kurvenzeile() {
  // The curve list opens a new group in the list menu (trenner_davor), as the segment list does.
  zeigerart r = zeigerzeile<TKurve>(gestalt_kurve, 0, kurve_unter_maus, kurve_beschreibung,
                                    {.caption = "Kur&ven-Liste",
                                     .name = "KurvenListe1Click",
                                     .trenner_davor = true,
                                     .breite = 273,
                                     .hoehe = 163,
                                     .dx = -297,
                                     .dy = 360});
  r.kennziffer = objektart_implizite_kurve;
  return r;
}

std::string laengenanzeige_beschreibung(std::int32_t i) {
  // The text names the two points whose distance is shown, each through elternname.
  const auto* o = objekt_bei<TLaengenelement>(i);
  if (!o) return {};
  return kopf("L\xE4ngenanzeige", o->name(), o->beschriftung()) + umbruch() + " d(" +
         elternname(o->punkt1()) + "," + elternname(o->punkt2()) + ")";
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    punktzeile(),
    als_punkt<TMittelpunkt>(
        zeigerzeile<TMittelpunkt>(gestalt_punkt, 0,
                                  treffer::punkt_unter_maus<TMittelpunkt, treffer::punkt_zeiger>,
                                  mittelpunkt_beschreibung,
          {.caption = "&Mittelpunkt-Liste", .name = "mittelpunkt_liste_zeigen",
           .breite = 273, .hoehe = 244, .dx = -297, .dy = 90})),
    zeigerzeile<TStrecke>(gestalt_linie, 1,
        treffer::linie_unter_maus<TStrecke, linienregel::strecke, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TStrecke>,
        {.caption = "&Strecken-Liste", .name = "StreckenListe1Click",
         .trenner_davor = true, .breite = 273, .hoehe = 231, .dx = -297, .dy = 210}),
    zeigerzeile<TStrahl>(gestalt_linie, 2,
        treffer::linie_unter_maus<TStrahl, linienregel::strahl, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TStrahl>,
        {.caption = "S&trahl-Liste", .name = "StrahlListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 240}),
    zeigerzeile<TGerade>(gestalt_linie, 3,
        treffer::linie_unter_maus<TGerade, linienregel::ganz, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TGerade>,
        {.caption = "&Geraden-Liste", .name = "GeradenListe1Click",
         .breite = 273, .hoehe = 219, .dx = -297, .dy = 270}),
    zeigerzeile<TMittelsenkrechte>(gestalt_linie, 3,
        treffer::linie_unter_maus<TMittelsenkrechte, linienregel::ganz, treffer::linien_zeiger>,
        mittelsenkrechte_beschreibung,
        {.caption = "M&ittelsenkrechten-Liste", .name = "MittelsenkrechtenListe1Click",
         .breite = 273, .hoehe = 217, .dx = -297, .dy = 300}),
    zeigerzeile<TKreis>(gestalt_kreis, 4,
        kreis_unter_maus, kreis_beschreibung,
        {.caption = "&Kreis-Liste", .name = "KreisListe1Click",
         .breite = 273, .hoehe = 241, .dx = -297, .dy = 440}),
    kurvenzeile(),
    als_kasten<TLaengenelement>(
        zeigerzeile<TLaengenelement>(gestalt_kasten, 0,
            treffer::anzeige_unter_maus<TLaengenelement>,
            laengenanzeige_beschreibung,
            {.caption = "L\xE4ngenanzeigen-Liste", .name = "laengen_elemente_edit",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 320})),
};
// clang-format on
static_assert(raenge_passen(zeigerzeilen), "a kind's hover rank lies outside its shape's group");

}  // namespace

namespace {

// --- The kinds' declared parents: two points each ---------------------------------------------

// The first and the second point of a kind, with the captions of its editor's combos.
template <class T>
constexpr elternteil<T> punkt1_von(std::string_view hinweis, std::string_view combo) {
  // Binds the first parent slot: the setter and getter reach punkt1, and the editor's combo field
  // is s_punkt1. The bisector tool uses the same getter to compare its second pick with the first.
  return {punkte, hinweis, [](T& o, std::string_view n) { o.setze_punkt1(n); },
          [](const T& o) -> const std::string& { return o.punkt1(); }, combo, "s_punkt1"};
}
template <class T>
constexpr elternteil<T> punkt2_von(std::string_view hinweis, std::string_view combo) {
  // Mirrors punkt1_von for the second slot and the s_punkt2 field.
  return {punkte, hinweis, [](T& o, std::string_view n) { o.setze_punkt2(n); },
          [](const T& o) -> const std::string& { return o.punkt2(); }, combo, "s_punkt2"};
}

// wiederholung holds a separate prompt for the first point, used once a midpoint is complete and
// the tool starts over.
constexpr eltern_reihe<TMittelpunkt> mittelpunkt_eltern{
    .teile = {punkt1_von<TMittelpunkt>(" 1. Punkt der Strecke f\xFCr Mittelpunkt festlegen",
                                       "1. Punkt: "),
              punkt2_von<TMittelpunkt>(" 2. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen",
                                       "2. Punkt:")},
    .wiederholung = " 1. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen"};

// Centre first, then the point on the arc. The circle editor's combos take their captions from
// these two parts.
constexpr eltern_reihe<TKreis> kreis_eltern{
    .teile = {punkt1_von<TKreis>(" Mittelpunkt des Kreises festlegen", "Mittelpunkt: "),
              punkt2_von<TKreis>(" Punkt auf dem Kreisbogen w\xE4hlen", "Kreispunkt:")}};

// Segments, rays and lines are drawn by a drag (zeiger/linienzug.cpp), which asks with
// these prompts; neither the drag nor the editor takes one point twice.
template <class T>
constexpr eltern_reihe<T> linie_durch(std::string_view erster, std::string_view zweiter) {
  // All three kinds share the combo captions, and only the prompts differ. verschieden asks that
  // the two points differ.
  return {.teile = {punkt1_von<T>(erster, "1. Punkt: "), punkt2_von<T>(zweiter, "2. Punkt:")},
          .verschieden = true};
}
// Each list editor in zirko::editoren uses the same row as its tool, so the prompts and combo
// captions live in one place.
constexpr eltern_reihe<TStrecke> strecke_eltern = linie_durch<TStrecke>(
    " 1. Punkt der Strecke festlegen", " 2. Punkt der Strecke festlegen");
constexpr eltern_reihe<TStrahl> strahl_eltern = linie_durch<TStrahl>(
    " 1. Punkt des Strahls festlegen", " 2. Punkt des Strahls festlegen");
constexpr eltern_reihe<TGerade> geraden_eltern = linie_durch<TGerade>(
    " 1. Punkt der Geraden festlegen", " 2. Punkt der Geraden festlegen");

// The same point twice has no bisector.
constexpr eltern_reihe<TMittelsenkrechte> mittelsenkrechte_eltern{
    .teile = {punkt1_von<TMittelsenkrechte>(" 1. Punkt der Mittelsenkrechten festlegen",
                                            "1. Punkt: "),
              punkt2_von<TMittelsenkrechte>(" 2. Punkt der Mittelsenkrechten w\xE4hlen",
                                            "2. Punkt:")},
    .wiederholung = " 1. Punkt der Mittelsenkrechten w\xE4hlen",
    .verschieden = true};

// Unlike the bisector's row, this row sets neither wiederholung nor verschieden.
constexpr eltern_reihe<TLaengenelement> laengenanzeige_eltern{
    .teile = {punkt1_von<TLaengenelement>(" 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen",
                                          "1. Punkt: "),
              punkt2_von<TLaengenelement>(" 2. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen",
                                          "2. Punkt:")}};

// --- Point tool ------------------------------------------------------------------------------

void punkt_setzen(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  // Places a free point at the click. The default colour is pulled first, the world position comes
  // from the pixel through welt_x and welt_y, and the point is drawn before it is named and
  // registered. If registration fails, the name and label just taken go back through
  // buchstabe_zurueckgeben, and the list window and tool are left as they were. After a success,
  // the tool ends unless werkzeug_wiederholen is set.
  einstellungen_zustand& e = einstellungen();
  farbe_ziehen(e.punkt_vorgaben);
  auto p = neues_objekt<TPunkt>();
  p->setze_x(welt_x(x));
  p->setze_y(welt_y(y));
  p->zeichnen();
  std::string name, beschriftung;
  neuer_punktname(name, beschriftung);
  p->setze_name(name, beschriftung);
  if (!registrieren(p)) {
    buchstabe_zurueckgeben(name, beschriftung);
    return;
  }
  u.listenfenster_aktualisieren(fenstername<TPunkt>);
  if (!e.werkzeug_wiederholen) u.werkzeug_beenden();
}

// --- Perpendicular bisector ---------------------------------------------------------------

void mittelsenkrechte_schritt(maus_umgebung& u) {
  // The bisector takes two clicks, and konstruktion_begonnen tells them apart. The same flag picks
  // which part's shapes erstes_gewaehlt accepts. A pick of a wrong shape ends in falscher_griff
  // and changes nothing.
  einstellungen_zustand& e = einstellungen();
  constexpr const auto& eltern = mittelsenkrechte_eltern;
  const auto p =
      erstes_gewaehlt(hauptzustand(), eltern.teile[e.konstruktion_begonnen ? 1 : 0].formen);
  if (!p) return falscher_griff();
  // First click: the bisector is created with only its first point. If registration fails,
  // konstruktion_begonnen stays false, so the next click counts as a first click again.
  if (!e.konstruktion_begonnen) {
    TLinienVorgaben& v = e.mittelsenkrechten_vorgaben;
    farbe_ziehen(v);
    auto m = neues_objekt<TMittelsenkrechte>();
    eltern.teile[0].setzen(*m, p->name);
    m->setze_name(neuer_mittelsenkrechtenname());
    if (!registrieren(m)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = std::string(eltern.teile[1].hinweis);
    return;
  }
  // Second click: letztes returns the bisector registered last, which is taken to be the one the
  // first click made.
  TMittelsenkrechte* s = letztes<TMittelsenkrechte>();
  // The tool waits for a different second point.
  if (s && p->name == eltern.teile[0].lesen(*s)) return falscher_griff();
  // With both points set, a midpoint is created from the bisector's two points. If it registers,
  // its name is stored in the bisector. If not, its letter goes back and the bisector keeps no
  // midpoint name. A missing bisector skips all this but still ends the step.
  if (s) {
    s->setze_sichtbar(true);
    u.listenfenster_aktualisieren(fenstername<TMittelsenkrechte>);
    eltern.teile[1].setzen(*s, p->name);
    farbe_ziehen(e.mittelpunkt_vorgaben);
    auto m = neues_objekt<TMittelpunkt>();
    std::string name, beschriftung;
    neuer_mittelpunktname(name, beschriftung);
    m->setze_name(name, beschriftung);
    m->setze_punkt1(s->punkt1());
    m->setze_punkt2(s->punkt2());
    m->setze_sichtbar(true);
    if (registrieren(m)) {
      u.listenfenster_aktualisieren(fenstername<TMittelpunkt>);
      s->setze_mittelpunkt(name);
    } else {
      buchstabe_zurueckgeben(name, beschriftung);
    }
  }
  // Every second click that passes the checks stops the blinking and ends the step, with
  // eltern.wiederholen() passed for the repeat.
  blinken_beenden(u);
  schritt_beenden(u, true, eltern.wiederholen());
}

// --- Length display --------------------------------------------------------------------------

void laengenanzeige_schritt(maus_umgebung& u) {
  // Follows the bisector's two-click pattern but has no colour pull and no check that the second
  // point differs from the first. It also creates no midpoint.
  einstellungen_zustand& e = einstellungen();
  constexpr const auto& eltern = laengenanzeige_eltern;
  const auto p =
      erstes_gewaehlt(hauptzustand(), eltern.teile[e.konstruktion_begonnen ? 1 : 0].formen);
  if (!p) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    auto d = neues_objekt<TLaengenelement>();
    eltern.teile[0].setzen(*d, p->name);
    d->setze_name(neuer_laengenanzeigename());
    if (!registrieren(d)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = std::string(eltern.teile[1].hinweis);
    return;
  }
  // The list refresh below runs even when no length display is found.
  if (TLaengenelement* d = letztes<TLaengenelement>()) {
    eltern.teile[1].setzen(*d, p->name);
    d->setze_sichtbar(true);
  }
  blinken_beenden(u);
  u.listenfenster_aktualisieren(fenstername<TLaengenelement>);
  schritt_beenden(u, false, eltern.wiederholen());
}

// --- The tools' pointer rows -------------------------------------------------------------

using v = einstellungen_zustand;
using g = werkzeuggruppe;
using enum halbes_objekt;

// clang-format off
constexpr werkzeugzeile werkzeugzeilen_hier[] = {
    {.angaben = {.art = werkzeug{listennummer_punkt_liste},
                 .knopf = "punkt_knopf",
                 .halb = nichts, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::punkt_vorgaben>,
     .ort_schritt = punkt_setzen, .setzt_frei = true,
     .knopf = {stellen_von<TPunkt>.knopf, g::punkt, "punkt_darstellen", "Punkt setzen",
               "Modus Punkt zeichnen aktiv", "", true},
     .zeichnen = {stellen_von<TPunkt>.zeichnen, "Punkt2", "&Punkt"}},
    mit_eltern(strecke_eltern,
    {.angaben = {.art = werkzeug{listennummer_strecken_liste},
                 .knopf = "strecken_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::strecken_vorgaben>,
     .knopf = {stellen_von<TStrecke>.knopf, g::linie, "strecke_darstellen", "Strecke",
               "Modus Strecke zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TStrecke>.zeichnen, "Strecke1", "&Strecke"}}),
    mit_eltern(strahl_eltern,
    {.angaben = {.art = werkzeug{listennummer_strahl_liste},
                 .knopf = "strahl_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::strahl_vorgaben>,
     .knopf = {stellen_von<TStrahl>.knopf, g::linie, "strahl_darstellen", "Strahl durch 2 Punkte",
               "Modus Strahl zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TStrahl>.zeichnen, "Strahl1", "S&trahl"}}),
    mit_eltern(geraden_eltern,
    {.angaben = {.art = werkzeug{listennummer_geraden_liste},
                 .knopf = "geraden_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::geraden_vorgaben>,
     .knopf = {stellen_von<TGerade>.knopf, g::linie, "gerade_darstellen", "Gerade durch 2 Punkte",
               "Modus Gerade zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TGerade>.zeichnen, "Gerade1", "&Gerade"}}),
    mit_eltern(mittelsenkrechte_eltern,
    {.angaben = {.art = werkzeug{listennummer_mittelsenkrechten_liste},
                 .knopf = "mittelsenk_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::mittelsenkrechten_vorgaben>,
     .schritt = mittelsenkrechte_schritt, .schrittrang = stellen_von<TMittelsenkrechte>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TMittelsenkrechte>.knopf, g::andere, "mittelsenkrechte_darstellen",
               "Mittelsenkrechte einer Strecke",
               "Modus Mittelsenkrechte zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TMittelsenkrechte>.zeichnen, "Mittelsenkrechte2",
                  "Mittelsenkre&chte"}}),
    nach_eltern<TMittelpunkt, mittelpunkt_eltern, &v::mittelpunkt_vorgaben>(
    {.angaben = {werkzeug{listennummer_mittelpunkt_liste}, "mittelpunkt_knopf", zuruecknehmen},
     .flag = flag_von<&v::mittelpunkt_vorgaben>,
     .schrittrang = stellen_von<TMittelpunkt>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TMittelpunkt>.knopf, g::andere, "mittelpunkt_darstellen",
               "Mittelpunkt einer Strecke",
               "Modus Strecken-Mittelpunkt zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TMittelpunkt>.zeichnen, "MIttelpunkt1", "&Mittelpunkt"}}),
    nach_eltern<TKreis, kreis_eltern, &v::kreis_vorgaben>(
    {.angaben = {werkzeug{listennummer_kreis_liste}, "kreis_knopf", zuruecknehmen},
     .flag = flag_von<&v::kreis_vorgaben>,
     .schrittrang = stellen_von<TKreis>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TKreis>.knopf, g::andere, "kreis_darstellen", "Kreis durch Punkt",
               "Modus Kreis zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TKreis>.zeichnen, "Kreis1", "&Kreis"}}),
    {.angaben = {werkzeug{listennummer_kurven_liste}, "kurven_knopf", nichts},
     .flag = flag_von<&v::kurven_vorgaben>, .nur_dialog = true},
    mit_eltern(laengenanzeige_eltern,
    {.angaben = {werkzeug{listennummer_laengenanzeige_liste}, "laengen_knopf", zuruecknehmen},
     .flag = flag_von<&v::laengenanzeige_vorgaben>,
     .schritt = laengenanzeige_schritt, .schrittrang = stellen_von<TLaengenelement>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TLaengenelement>.knopf, g::andere, "laengen_anzeige",
               "Abstandsanzeige/L\xE4nge",
               "Modus L\xE4ngenanzeige plazieren aktiv", {}, true},
     .zeichnen = {stellen_von<TLaengenelement>.zeichnen, "Laengenelement1", "L\xE4ngen&element",
                  true}}),
};
// clang-format on

}  // namespace



}  // namespace zirko::schritte

// --- The kinds' list editors ---------------------------------------------------------------

namespace zirko::editoren {

namespace {

editor_beschreibung punkte() {
  // The free points' editor turns off the row index and the always-selected mode. The coordinate
  // field's double-click runs the koordinaten action with its position. The two switches below
  // write through setze_fixiert and setze_gebunden.
  editor_beschreibung b =
      grundlage("Punkte bearbeiten", "Punkte", {300, 222}, "pp_kontext_menu", 10, 60, "");
  b.zeilen_index = false;
  b.auswahl_immer = false;
  tabelle<TPunkt> t(b);
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild", "aktuelle Punktfarbe",
               true, [](tabelle<TPunkt>& k) { k.aktion(doppelklick::koordinaten, 0).mit_position(); });
  t.flag("fixiert:", "s_fixiert", "Punkt kann nicht bewegt werden", [](const TPunkt& o) {
     return o.fixiert();
   }).schalter(10, &TPunkt::fixiert, &TPunkt::setze_fixiert);
  // Switching it on snaps the point onto its carrier at once.
  t.flag("gebunden:", "s_gebunden", "Punkt ist an ein Linienobjekt gebunden", [](const TPunkt& o) {
     return o.gebunden();
   }).schalter(11, &TPunkt::gebunden, &TPunkt::setze_gebunden);
  // The carrier name is shown with at most 10 characters.
  t.text("gebunden an:", "s_gebunden_an", "gebunden an das genannte Linienobjekt",
         [](const TPunkt& o) { return o.gebunden_an().substr(0, 10); });
  // The checks are set before the binding caption is chosen, because that caption reads the
  // rm_pp_gebunden check back with hat_haken. Moved below the text call, it would read the check
  // as it stood before. The whole caption is cut to 30 characters, and its prefix alone takes 24.
  // A carrier "s12" therefore shows whole, while "strecke1" ends as "(streck" without the closing
  // parenthesis.
  t.menue([](const TPunkt& o, const menue_vorbereitung& m) {
    m.haken("rm_ppko_ausgeben", o.koordinaten_sichtbar());
    m.haken("rm_pphi_ausgeben", o.hilfslinien_sichtbar());
    m.haken("rm_ppna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_pp_sichtbar", "Punkt s&ichtbar");
    m.haken("rm_pp_sichtbar", o.sichtbar());
    m.text("rm_pp_aktiv", "Punkt ak&tiv");
    m.haken("rm_pp_aktiv", o.aktiv());
    m.haken("rm_pp_fixiert", o.fixiert());
    m.haken("rm_pp_gebunden", o.gebunden());
    m.text("rm_pp_linie", m.hat_haken("rm_pp_gebunden")
                              ? ("binden an Linienobjekt (" + o.gebunden_an() + ")").substr(0, 30)
                              : std::string("binden an Linienobjekt"));
  });
  return b;
}

editor_beschreibung mittelpunkte() {
  // The midpoint editor's combos come from the tool's own parent row, and its menu is the shared
  // punktmenue.
  editor_beschreibung b = grundlage("Mittelpunkte bearbeiten", "Mittelpunkte", {289, 265},
                                    "p_kontext_menu", 10, 60, "Punkte");
  tabelle<TMittelpunkt> t(b);
  arten::eltern_combos(t, schritte::mittelpunkt_eltern);
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Mittelpunktfarbe", true);
  t.menue(punktmenue<TMittelpunkt>);
  return b;
}

// A segment offers them only with a free end point.
void feste_laenge(const TStrecke& o, const menue_vorbereitung& m) {
  // An end counts as free when its name begins with 'P', and either end suffices. The length item
  // is enabled from the rm_sfest check just set, so the haken call must come before the last frei
  // call.
  const bool frei = (!o.punkt1().empty() && o.punkt1()[0] == 'P') ||
                    (!o.punkt2().empty() && o.punkt2()[0] == 'P');
  if (!frei) {
    ohne_feste_laenge(m);
    return;
  }
  m.frei("rm_sfest", true);
  m.haken("rm_sfest", o.feste_laenge());
  m.text("rm_sfest", o.feste_laenge() ? "feste &L\xE4nge (" + listen_zahl(o.laenge(), 3) + ")"
                                      : std::string("feste &L\xE4nge"));
  m.frei("rm_slaenge", m.hat_haken("rm_sfest"));
}

// Segments, rays and lines share the class `TStrecke`'s fields and setters; the segment
// (`strecke`) adds length and angle, the double-click actions and the fixed length.
template <class T, const schritte::eltern_reihe<T>& eltern>
editor_beschreibung strecken_art(std::string caption, std::string plural, QSize groesse,
                                 std::string art, bool strecke) {
  // Builds one editor for the three TStrecke-based kinds, whose parent combos use the same row as
  // their tool. With strecke set, it adds length (listen_zahl, 4) and angle (listen_grad, 2, true)
  // columns. It also adds a menu that sets the shared checks through s_haken and then the
  // fixed-length items. Rays and lines take the generic s_menue. art is captured by value, so the
  // lambda keeps its own copy after the function returns.
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkte");
  tabelle<T> t(b);
  arten::eltern_combos(t, eltern);
  linien_koordinaten(t, punkt_1, punkt_2);
  if (strecke) {
    t.text("L\xE4nge:", "s_laenge", "", [](const T& o) { return listen_zahl(o.laenge(), 4); });
    t.text("Winkel:", "s_winkel", "", [](const T& o) { return listen_grad(o.neigung(), 2, true); });
  }
  // The same flag feeds both style switches; only segments get a colour tooltip.
  linien_stil_felder(t, strecke, strecke, strecke ? "aktuelle Streckenfarbe" : "");
  if (strecke)
    t.menue([art](const T& o, const menue_vorbereitung& m) {
      s_haken(o, m, art);
      feste_laenge(o, m);
    });
  else
    t.menue(s_menue<T>(std::move(art)));
  return b;
}

editor_beschreibung mittelsenkrechten() {
  // Bisectors reuse the line base, and their two coordinate rows are the midpoint and a helper
  // point.
  editor_beschreibung b = linien_grundlage("Mittelsenkrechten bearbeiten", "Mittelsenkrechten",
                                           {320, 266}, "s_kontext_menu", "Punkte");
  tabelle<TMittelsenkrechte> t(b);
  arten::eltern_combos(t, schritte::mittelsenkrechte_eltern);
  linien_felder(t, "Koordinaten des Mittelpunktes", "Koordinaten des Hilfspunktes");
  t.menue(s_menue<TMittelsenkrechte>("Mittelsenkrechte"));
  return b;
}

editor_beschreibung strecken() {
  // Each kind passes its own parent row as a template argument, so its combo captions match that
  // tool's prompts.
  return strecken_art<TStrecke, schritte::strecke_eltern>("Strecken bearbeiten", "Strecken",
                                                        {272, 231}, "Strecke", true);
}
editor_beschreibung strahlen() {
  return strecken_art<TStrahl, schritte::strahl_eltern>("Strahlen bearbeiten", "Strahlen",
                                                      {296, 255}, "Strahl", false);
}
editor_beschreibung geraden() {
  return strecken_art<TGerade, schritte::geraden_eltern>("Geraden bearbeiten", "Geraden",
                                                       {283, 242}, "Gerade", false);
}
editor_beschreibung kreise() {
  editor_beschreibung b =
      grundlage("Kreise bearbeiten", "Kreise", {272, 241}, "k_kontext_menu", 10, 60, "Punkte");
  tabelle<TKreis> t(b);
  arten::eltern_combos(t, schritte::kreis_eltern);
  // The two coordinate rows are joined as a pair: the centre, then the arc point.
  t.text("Koordinaten:", "s_koordinaten1", "Koordinaten des Mittelpunktes",
         [](const TKreis& o) { return listen_paar(o.x1(), o.y1()); }).paar();
  t.text("", "s_koordinaten2", "Koordinaten des Punktes auf dem Kreisbogen",
         [](const TKreis& o) { return listen_paar(o.x2(), o.y2()); }).paar();
  // The reset leaves radius and fixed radius of the circle shown last.
  t.text("Radius:", "s_radius", "", [](const TKreis& o) {
     return listen_zahl(o.radius(), 4);
   }).behalten();
  // Form and width are shown as whole numbers through ganz.
  t.text("Form:", "s_form", "", [](const TKreis& o) { return ganz(o.stil()); });
  t.text("Dicke:", "s_dicke", "", [](const TKreis& o) { return ganz(o.breite()); });
  t.farbe("Farbe:", "farbe_bild", "", false, [](const TKreis& o) { return o.farbe(); });
  t.flag("sichtbar:", "s_sichtbar", "", [](const TKreis& o) { return o.sichtbar(); });
  t.flag("aktiv:", "s_aktiv", "", [](const TKreis& o) { return o.aktiv(); });
  t.flag("Beschriftung:", "s_schrift", "",
         [](const TKreis& o) { return o.beschriftung_sichtbar(); });
  t.flag("fester Radius:", "s_fest", "", [](const TKreis& o) {
     return o.fester_radius();
   }).behalten();
  // rmkradius_angeben is enabled from the fixed-radius check just set, so that haken call must
  // stay before the frei call. The caption shows the radius through listen_zahl with 3.
  t.menue([](const TKreis& o, const menue_vorbereitung& m) {
    m.haken("rm_kna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_ksichtbar", "Kreis s&ichtbar");
    m.haken("rm_ksichtbar", o.sichtbar());
    m.text("rm_kaktiv", "Kreis ak&tiv");
    m.haken("rm_kaktiv", o.aktiv());
    m.haken("rmkfestkreis_setzen", o.fester_radius());
    m.text("rmkfestkreis_setzen", o.fester_radius()
                                      ? "fester Ra&dius (" + listen_zahl(o.radius(), 3) + ")"
                                      : std::string("fester Ra&dius"));
    m.frei("rmkradius_angeben", m.hat_haken("rmkfestkreis_setzen"));
  });
  return b;
}

editor_beschreibung kurven() {
  // Curves have no parent combos. Their editor shows the x interval, the step, colour, width and
  // the switches, with no row index and activation through rows only.
  editor_beschreibung b =
      grundlage("Kurven bearbeiten", "Kurven", {304, 205}, "ku_kontext_menu", 50, 40, "");
  b.zeilen_index = false;
  b.aktivierung_nur_zeilen = true;
  tabelle<TKurve> t(b);
  t.text("von:", "s_von_x", "linke Intervallgrenze f\xFCr x",
         [](const TKurve& o) { return listen_zahl(o.von(), 4); });
  t.text("bis:", "s_bis_x", "rechte Intervallgrenze f\xFCr x",
         [](const TKurve& o) { return listen_zahl(o.bis(), 4); });
  t.text("Schrittweite:", "s_sw", "",
         [](const TKurve& o) { return listen_zahl(o.schrittweite(), 4); });
  t.farbe("Farbe:", "farbe_bild", "Kurvenfarbe", false, [](const TKurve& o) { return o.farbe(); });
  t.text("Dicke:", "s_dicke", "Dicke der Kurvenlinie",
         [](const TKurve& o) { return ganz(o.breite()); });
  t.flag("sichtbar:", "s_sichtbar", "Kurve ist sichtbar",
         [](const TKurve& o) { return o.sichtbar(); });
  t.flag("aktiv:", "s_aktiv", "Kurve ist aktiv", [](const TKurve& o) { return o.aktiv(); });
  t.flag("Beschriftung:", "s_schrift", "Beschriftung anzeigen",
         [](const TKurve& o) { return o.beschriftung_sichtbar(); });
  // The tracing point's name is cut to 10 characters.
  t.text("gezogen von:", "s_gezogen", "Kurve wurde als Spurkurve gezogen von Punkt",
         [](const TKurve& o) { return o.spurpunkt().substr(0, 10); });
  // Both lines act on felder.back(), the field added last, so they must directly follow the
  // gezogen-von text. That field's caption then follows its value under the name s_gezogen_von.
  b.felder.back().caption_nach_wert = true;
  b.felder.back().caption_name = "s_gezogen_von";
  t.menue([](const TKurve& o, const menue_vorbereitung& m) {
    m.haken("rm_kuna_ausgeben", o.beschriftung_sichtbar());
    m.haken("rm_kusichtbar", o.sichtbar());
    m.haken("rm_kuaktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung laengenanzeigen() {
  // The length display's editor shows its parent combos, then the frame corner, radius and line
  // fields; rahmen_linie_felder gets false.
  editor_beschreibung b = grundlage("L\xE4ngenanzeigen bearbeiten", "L\xE4ngenanzeigen",
                                    {306, 273}, "la_kontext_menu", 50, 40, "Punkte");
  using L = TLaengenelement;
  tabelle<L> t(b);
  arten::eltern_combos(t, schritte::laengenanzeige_eltern);
  rahmen_ecke(t);
  rahmen_radius(t);
  rahmen_linie_felder(t, false);
  t.menue([](const L& o, const menue_vorbereitung& m) {
    m.haken("rm_rlla_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vlla_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_lana_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_lasichtbar", o.sichtbar());
    m.haken("rm_latransparent", o.transparent());
  });
  return b;
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt pp_namen[] = {{"rm_ppwerte", "Koordinaten&werte ("}};
// Each entry pairs a menu item with a caption prefix ending in an open parenthesis. namens_caption
// below uses such items to put the object's name into the caption.
constexpr namens_punkt k_namen[] = {{"rm_krform", "&Form ("}};
constexpr namens_punkt ku_namen[] = {{"rm_kuFarbe", "F&arbe ("}};
constexpr namens_punkt la_namen[] = {{"rm_laRahmenradius", "&Rahmenradius ("}};
// Each point kind is a parent of the point source and has its point record; each straight
// line kind is a parent of the line source and has its line record. The circles have
// their line record, the length displays the frame of theirs; the curves' style codes are
// no list of their own (stil_ziele.cpp). Circles and displays are no parents.
constexpr listen_art zeilen[] = {
    punktart_zeile<TPunkt, &E::punkt_vorgaben>({fenstername<TPunkt>, punkte}, "Punkt", pp_namen),
    punktart_zeile<TMittelpunkt, &E::mittelpunkt_vorgaben>(
        {fenstername<TMittelpunkt>, mittelpunkte}, "Mittelpunkt", p_namen),
    linienart_zeile<TStrecke, &E::strecken_vorgaben>({fenstername<TStrecke>, strecken}, "Strecken", s_namen),
    linienart_zeile<TStrahl, &E::strahl_vorgaben>({fenstername<TStrahl>, strahlen}, "Strahlen", s_namen),
    linienart_zeile<TGerade, &E::geraden_vorgaben>({fenstername<TGerade>, geraden}, "Geraden", s_namen),
    linienart_zeile<TMittelsenkrechte, &E::mittelsenkrechten_vorgaben>(
        {fenstername<TMittelsenkrechte>, mittelsenkrechten}, "Mittelsenkrechten",
        s_namen),
    linienart_zeile<TKreis, &E::kreis_vorgaben>({fenstername<TKreis>, kreise}, "Kreise", k_namen),
    art_zeile<TKurve>({fenstername<TKurve>, kurven}, ku_namen),
    rahmenart_zeile<TLaengenelement, &E::laengenanzeige_vorgaben>(
        {fenstername<TLaengenelement>, laengenanzeigen}, "L\xE4ngenelementrahmen",
        la_namen),
};
}  // namespace

}  // namespace zirko::editoren
// --- The context menus and "&Optionen" rows -------------------------------------------------
// Free points, segments, rays, lines, perpendicular bisectors, midpoints, circles, curves
// and length displays: their menus, their kinds' rows and their commands. The midpoints
// share the computed points' menu and the lines the straight lines' menu
// (kontextmenue/geteilte_menues.h).

namespace zirko::kontext {

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile pp_zeilen[] = {
    {"rm_ppwerte", "Koordinaten&werte", "rm_pwerte_setzen", false},
    trenner,
    {"MenuItem4", "&Form", "rm_form_setzen", false},
    {"MenuItem6", "F&arbe", "rm_farbe_setzen", false},
    {"MenuItem8", "Bes&chriftung", "rm_beschriftung_setzen", false},
    trenner,
    {"rm_ppko_ausgeben", "&Koordinaten ausgeben", "rmppko_ausgeben", true},
    {"rm_pphi_ausgeben", "&Hilfslinien darstellen", "rmpphi_ausgeben", true},
    {"rm_ppna_ausgeben", "&Beschriftung anzeigen", "rmppna_ausgeben", true},
    trenner,
    {"rm_pp_sichtbar", "s&ichtbar", "rmppsichtbar_setzen", true},
    {"rm_pp_aktiv", "ak&tiv", "rmppaktiv_setzen", true},
    trenner,
    {"rm_ppspur_ziehen", "&Spur ziehen", "rmppspurziehen_setzen", true},
    trenner,
    {"rm_pp_fixiert", "fi&xiert", "rmppfixiert_setzen", true},
    {"rm_pp_gebunden", "geb&unden", "rmppgebunden_setzen", true},
    {"rm_pp_linie", "bi&nden an Linienobjekt", "rmpplinie_setzen", false},
    trenner,
    {"rm_ppListe", "&Liste aller Punkte", "rmppliste_anzeigen", false},
    trenner,
    {"schliessen1", "schli&e\xDF" "en", nullptr, false},
};

// Each row gives the item name, its caption, the key of its command in befehle (nullptr for the
// closing item) and whether it is checkable. Form and stroke width both run rmkform_setzen, that
// is, linienstil_von<TKreis>.
constexpr menue_zeile k_zeilen[] = {
    {"rm_krform", "&Form", "rmkform_setzen", false},
    {"kfarbe1", "F&arbe", "rmkfarbe_setzen", false},
    {"kstrichbreite1", "&Strichbreite", "rmkform_setzen", false},
    {"kbeschriftung1", "Bes&chriftung", "rmkbeschriftung_setzen", false},
    trenner,
    {"rm_kna_ausgeben", "&Beschriftung anzeigen", "rmkna_ausgeben", true},
    {"rm_ksichtbar", "s&ichtbar", "rmksichtbar_setzen", true},
    {"rm_kaktiv", "ak&tiv", "rmkaktiv_setzen", true},
    trenner,
    {"rmkradius_angeben", "Radius a&ngeben", "rmkradius_setzen", false},
    {"rmkfestkreis_setzen", "fester Ra&dius", "rmk_festkreis_setzen", true},
    trenner,
    {"rm_krListe", "&Liste aller Kreise", "rmkrListe_anzeigen", false},
    trenner,
    {"MenuItem19", "schli&e\xDF" "en", nullptr, false},
};

// The curve items' keys match the commands registered in the curve section of befehle.
constexpr menue_zeile ku_zeilen[] = {
    {"rm_kuFarbe", "F&arbe", "kufarbe_setzen", false},
    {"Strichbreite11", "&Strichbreite", "rmkudicke_setzen", false},
    {"Beschriftung1", "&Beschriftung", "rmkubeschriftung_setzen", false},
    trenner,
    {"rm_kuna_ausgeben", "Beschriftung anzeigen", "rmkunamen_ausgeben", true},
    {"rm_kusichtbar", "Kurve sichtbar", "rmkusichtbar_setzen", true},
    {"rm_kuaktiv", "Kurve aktiv", "rmkuaktiv_setzen", true},
    trenner,
    {"rm_KuListe", "&Liste aller Kurven", "rmkuliste_anzeigen", false},
    trenner,
    {"rm_ku_schliessen", "schlie\xDF" "en", nullptr, false},
};

// Frame form and frame stroke width both end in rmsform_setzen. Transparency, the two line
// switches, the label and visibility are registered together by anzeige_befehle.
constexpr menue_zeile la_zeilen[] = {
    {"rm_laRahmenradius", "&Rahmenradius", "rm_laRahmenradiusClick", false},
    {"rm_laRahmenform", "Rahmen&form", "Rahmenform3Click", false},
    {"rm_laRahmenstrichbreite", "Rahmen&strichbreite", "Rahmenstrichbreite2Click", false},
    {"rm_laRahmenfarbe", "Rahmenf&arbe", "rm_laRahmenfarbeClick", false},
    {"rm_laHintergrundfarbe", "&Hintergrundfarbe", "rm_laHintergrundfarbeClick", false},
    {"rm_latransparent", "&transparent", "rm_latransparentClick", true},
    trenner,
    {"rm_rlla_anzeigen", "Rahmen&linie anzeigen", "rm_rlla_anzeigenClick", true},
    {"rm_vlla_anzeigen", "&Verbindungslinie anzeigen", "rm_vlla_anzeigenClick", true},
    trenner,
    {"rm_lana_anzeigen", "&Beschriftung anzeigen", "rm_lana_anzeigenClick", true},
    {"rm_lasichtbar", "L\xE4ngenanzeige s&ichtbar", "rm_lasichtbarClick", true},
    trenner,
    {"rm_laListe", "&Liste aller L\xE4ngenanzeigen", "rmLaListe_anzeigen", false},
    trenner,
    {"schliessen8", "schli&e\xDF" "en", nullptr, false},
};

// The length display pops up in the wide box.
constexpr menue_angaben menues[] = {
    {"pp_kontext_menu", false, pp_zeilen},
    {"k_kontext_menu", false, k_zeilen},
    {"ku_kontext_menu", false, ku_zeilen},
    {"la_kontext_menu", true, la_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void pp_menue(const TPunkt& p, const kontext_art& a) {
  // Renames the coordinate item after the point and takes the visible and active captions from the
  // kind row. Unlike the editor's menu, the binding caption here is not cut to 30 characters.
  caption("rm_ppwerte", namens_caption("rm_ppwerte", p.name()));
  caption("rm_pp_sichtbar", a.sichtbar);
  caption("rm_pp_aktiv", a.aktiv);
  caption("rm_pp_linie", p.gebunden() ? "binden an Linienobjekt (" + p.gebunden_an() + ")"
                                      : std::string("binden an Linienobjekt"));
  marke("rm_ppko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_pphi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_ppna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_pp_sichtbar", p.sichtbar());
  marke("rm_pp_aktiv", p.aktiv());
  marke("rm_pp_gebunden", p.gebunden());
  marke("rm_pp_fixiert", p.fixiert());
  marke("rm_ppspur_ziehen", p.spur());
}

// The segment's own items come first; its other items are shared with the lines.
void strecke_menue(const TStrecke& s, const kontext_art& a) {
  caption("rm_sform_setzen", namens_caption("rm_sform_setzen", s.name()));
  caption("rm_ssichtbar", a.sichtbar);
  caption("rm_saktiv", a.aktiv);
  caption("rm_sListe", a.liste);
  marke("rm_sna_ausgeben", s.beschriftung_sichtbar());
  marke("rm_ssichtbar", s.sichtbar());
  marke("rm_saktiv", s.aktiv());
  // Only a free end (name letter "P") can be pulled to a fixed length.
  const bool freies_ende = s.punkt1().starts_with('P') || s.punkt2().starts_with('P');
  const bool fest = freies_ende && s.feste_laenge();
  marke("rm_sfest", fest);
  frei("rm_sfest", freies_ende);
  caption("rm_sfest", fest ? "feste &L\xE4nge (" + kontext::zahl_text(s.laenge()) + ")"
                           : std::string("feste &L\xE4nge"));
  frei("rm_slaenge", fest);
}

// The radius item is enabled only for a fixed-radius circle, whose caption then shows the radius
// through zahl_text.
void k_menue(const TKreis& k, const kontext_art& a) {
  caption("rm_krform", namens_caption("rm_krform", k.name()));
  caption("rm_ksichtbar", a.sichtbar);
  caption("rm_kaktiv", a.aktiv);
  caption("rmkfestkreis_setzen",
          k.fester_radius() ? "fester Ra&dius (" + zahl_text(k.radius()) + ")"
                            : std::string("fester Ra&dius"));
  marke("rm_kna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_ksichtbar", k.sichtbar());
  marke("rm_kaktiv", k.aktiv());
  marke("rmkfestkreis_setzen", k.fester_radius());
  frei("rmkradius_angeben", k.fester_radius());
}

// The curve row passes nullptr for the visible, active and list captions, so only the name and the
// marks are set here.
void ku_menue(const TKurve& k, const kontext_art&) {
  caption("rm_kuFarbe", namens_caption("rm_kuFarbe", k.name()));
  marke("rm_kuna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_kusichtbar", k.sichtbar());
  marke("rm_kuaktiv", k.aktiv());
}

// The length display's row also passes nullptr captions; its frame-radius item is renamed after
// the display.
void la_menue(const TLaengenelement& l, const kontext_art&) {
  caption("rm_laRahmenradius", namens_caption("rm_laRahmenradius", l.name()));
  marke("rm_rlla_anzeigen", l.rahmenlinie_sichtbar());
  marke("rm_vlla_anzeigen", l.verbindungslinie_sichtbar());
  marke("rm_lana_anzeigen", l.beschriftung_sichtbar());
  marke("rm_lasichtbar", l.sichtbar());
  marke("rm_latransparent", l.transparent());
}

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    art_zeile<TPunkt, pp_menue>("pp_kontext_menu", "Punkt s&ichtbar", "Punkt ak&tiv", nullptr),
    art_zeile<TStrecke, strecke_menue>("s_kontext_menu", "Strecke s&ichtbar", "Strecke ak&tiv",
                                       "&Liste aller Strecken", linienstil_von<TStrecke>,
                                       linienfarbe_von<TStrecke>),
    linien_zeile<TStrahl>("Strahl s&ichtbar", "Strahl ak&tiv", "&Liste aller Strahlen"),
    linien_zeile<TGerade>("Gerade s&ichtbar", "Gerade ak&tiv", "&Liste aller Geraden"),
    linien_zeile<TMittelsenkrechte>("Mittelsenkrechte s&ichtbar", "Mittelsenkrechte ak&tiv",
                                    "&Liste aller Mittelsenkrechten"),
    art_zeile<TMittelpunkt, p_menue<TMittelpunkt>>("p_kontext_menu", "Mittelpunkt s&ichtbar",
                                                   "Mittelpunkt ak&tiv",
                                                   "&Liste aller Mittelpunkte"),
    art_zeile<TKreis, k_menue>("k_kontext_menu", "Kreis s&ichtbar", "Kreis ak&tiv", nullptr),
    art_zeile<TKurve, ku_menue>("ku_kontext_menu", nullptr, nullptr, nullptr),
    art_zeile<TLaengenelement, la_menue>("la_kontext_menu", nullptr, nullptr, nullptr,
                                         rahmen_form<TLaengenelement>),
};

// --- What the commands share ----------------------------------------------------------------

// What the binding pick needs of the window: the mode text in status panel 0.
class binde_umgebung : public maus_umgebung {
 public:
  // Holds the main form by reference. It forwards only the footer text, the OK display, redraw,
  // list refresh and status panels. Ending the tool, cursors, blinking, undo, the context menu,
  // the text dialog and the move start do nothing.
  explicit binde_umgebung(TForm1& f) : form_(f) {}
  void fuss_anzeige(std::string_view text) override { form_.fuss_anzeige(text); }
  void werkzeug_beenden() override {}
  void ok_anzeige() override { form_.ok_anzeige(); }
  void neuzeichnen() override { neu_zeichnen(); }
  // The list name is ignored: the form refreshes its list windows as a whole.
  void listenfenster_aktualisieren(std::string_view) override {
    form_.listenfenster_aktualisieren();
  }
  void verschieben_beginnen() override {}
  void paintbox_zeiger(std::int32_t) override {}
  void bildschirm_zeiger(std::int32_t) override {}
  void statusfeld(int panel, std::string_view text) override {
    // Without a footer on the form, the text is dropped.
    if (form_.fuss) form_.fuss->text_setzen(panel, text);
  }
  void blinkuhr_stoppen() override {}
  void rueckgaengig_freigeben() override {}
  void kontextmenue(std::int32_t, std::int32_t) override {}
  void textdialog() override {}

 private:
  TForm1& form_;
};

// --- The commands --------------------------------------------------------------------------

void befehle(befehlstabelle& t) {
  // --- Free points ---
  t["rm_pwerte_setzen"] = [](QAction&) {
    // The coordinate dialog is looked up by name; if it cannot be found, the command does nothing.
    // The dialog's object kind is set to point before it opens.
    auto* d = dialog<TForm10>("TForm10");
    if (!d) return;
    anwenden<TPunkt>([d](TPunkt& p, wahl<TPunkt> w) {
      einstellungen().dialog_objektart = objektart_punkt;
      d->beschriftung = p.beschriftung();
      d->x = p.x();
      d->y = p.y();
      // After the modal dialog, the point is fetched again through w rather than used through p,
      // and it is skipped if it no longer resolves.
      modal_zeigen(*d, platz_angepasst(200, 100));
      // The dialog leaves x and y as they were unless OK took valid numbers; the point is
      // moved either way (a fixed point stays, a bound one goes onto its carrier).
      if (TPunkt* q = w.holen()) q->verschieben(d->x, d->y);
      neu_zeichnen();
    });
  };
  t["rmppko_ausgeben"] = [](QAction& a) {
    // schalten hands its lambda a bool from the action for the selected point; the three display
    // items each write one flag.
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_koordinaten_sichtbar(an); });
  };
  t["rmpphi_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_hilfslinien_sichtbar(an); });
  };
  t["rmppna_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmppsichtbar_setzen"] = [](QAction& a) {
    // Visibility and activity are coupled: each setter also gets the name of the other item.
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { sichtbar_koppeln(p, an, "rm_pp_aktiv"); });
  };
  t["rmppaktiv_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { aktiv_koppeln(p, an, "rm_pp_sichtbar"); });
  };
  t["rmppfixiert_setzen"] = [](QAction& a) {
    // Fixing and binding are plain switches here; binding to a chosen line object is
    // rmpplinie_setzen.
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_fixiert(an); });
  };
  t["rmppgebunden_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_gebunden(an); });
  };
  // Without a selected point not even the mark changes; no redraw (the trace grows when
  // the point moves).
  t["rmppspurziehen_setzen"] = [](QAction& a) {
    TPunkt* p = gewaehlt<TPunkt>();
    if (!p) {
      marke_zuruecknehmen(a);
      return;
    }
    // Turning the trace on creates its curve with spurkurve_anlegen. The returned name is stored
    // on the point fetched again by its selection index. Turning it off only clears the curve name
    // on the point and deletes no curve here. The lists are refreshed either way.
    const bool an = a.isChecked();
    p->setze_spur(an);
    if (an) {
      const std::int32_t i = auswahl_von<TPunkt>();
      const std::string kurve = spurkurve_anlegen(p->name(), true);
      if (TPunkt* q = schritte::objekt_bei<TPunkt>(i)) q->setze_spurkurve(kurve);
    } else {
      p->setze_spurkurve("");
    }
    listen_auffrischen();
  };
  t["rmpplinie_setzen"] = [](QAction&) {
    TForm1* f = fenster();
    // Needs both the main window and a selected point. The pick is prepared with a local
    // binde_umgebung and the point's selection index.
    if (!f || !gewaehlt<TPunkt>()) return;
    binde_umgebung u(*f);
    binden_vorbereiten(u, auswahl_von<TPunkt>());
  };
  t["rmppliste_anzeigen"] = [](QAction&) {
    // The point list toggles, while the circle and curve lists below are only shown.
    if (TForm1* f = fenster()) listenfenster_umschalten(*f, fenstername<TPunkt>);
  };

  // --- Segments (the other items of their menu are shared with the lines) ---
  // No redraw: the length takes effect with the next move of an end point.
  t["rmsfest_setzen"] = [](QAction& a) {
    TStrecke* s = gewaehlt<TStrecke>();
    if (!s) {
      marke_zuruecknehmen(a);
      return;
    }
    // The checked state is stored as it is; an unchecked item clears the fixed length.
    s->setze_feste_laenge(a.isChecked());
  };
  t["slaenge_setzen"] = [](QAction&) {
    anwenden<TStrecke>([](TStrecke& s, wahl<TStrecke> w) {
      // The dialog opens with the current length, and a cancel gives an empty result that changes
      // nothing. Entering 2.5 sets the length 2.5 and redraws; entering 0 or -1 only sounds the
      // tone.
      const auto v = wert_abfragen(zahl_text(s.laenge()), "L\xE4nge einer Strecke \xE4ndern",
                                   "Streckenl\xE4nge", "feste L\xE4nge der Strecke",
                                   "L\xE4nge:", "feste L\xE4nge der Strecke eingeben",
                                   platz_angepasst(200, 150));
      if (!v) return;
      // A length of zero or less would fold the segment onto one point: refused.
      if (*v <= 0) {
        klang::meldungston();
        return;
      }
      if (TStrecke* q = w.holen()) q->setze_laenge(static_cast<double>(*v));
      neu_zeichnen();
    });
  };

  // --- Circles ---
  t["rmkform_setzen"] = [](QAction&) { linienstil_von<TKreis>(); };
  // Circle form and colour use the same helpers as the lines, linienstil_von and linienfarbe_von.
  t["rmkfarbe_setzen"] = [](QAction&) { linienfarbe_von<TKreis>(); };
  t["rmkbeschriftung_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis&, wahl<TKreis> w) {
      // The label dialog works through w, with the circle's kind code.
      beschriftung_bearbeiten(w, objektart_kreis, platz_angepasst(200, 150));
    });
  };
  t["rmkna_ausgeben"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmksichtbar_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { sichtbar_koppeln(k, an, "rm_kaktiv"); });
  };
  t["rmkaktiv_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { aktiv_koppeln(k, an, "rm_ksichtbar"); });
  };
  t["rmkradius_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis& k, wahl<TKreis> w) {
      // Same flow as the segment length. The dialog is preset to the current radius, a cancel does
      // nothing, and a value at or below 0 only sounds the tone.
      const auto v = wert_abfragen(zahl_text(k.radius()), "Kreisradius \xE4ndern",
                                   "Kreisradius", "Radius des Kreises", "Radius:",
                                   "festen Radius des Kreises eingeben",
                                   platz_angepasst(200, 150));
      if (!v) return;
      // A radius of zero or less leaves no circle: refused.
      if (*v <= 0) {
        klang::meldungston();
        return;
      }
      if (TKreis* q = w.holen()) q->setze_radius(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmk_festkreis_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_fester_radius(an); });
  };
  // Shows the circle list whether or not a circle is selected, unlike the length displays' list.
  t["rmkrListe_anzeigen"] = [](QAction&) { liste_zeigen(fenstername<TKreis>); };

  // --- Curves ---
  t["kufarbe_setzen"] = [](QAction&) {
    // The curve's own colour is read and written by the two lambdas.
    objektfarbe<TKurve>(true, [](TKurve& k) { return k.farbe(); },
                        [](TKurve& k, farbwert c) { k.setze_farbe(c); });
  };
  // The width alone: curves keep no form of their own.
  t["rmkudicke_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve& k, wahl<TKurve> w) {
      // The dialog starts from the curve defaults' style and the curve's width. The first callback
      // reports whether the curve still resolves. The second writes only the width and ignores the
      // style value.
      linienstil_bearbeiten(
          objektart_implizite_kurve, einstellungen().kurven_vorgaben.stil, k.breite(),
          [w] { return w.holen() != nullptr; },
          [w](std::int32_t, std::int32_t b) {
            if (TKurve* q = w.holen()) q->setze_breite(b);
          });
    });
  };
  t["rmkubeschriftung_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve&, wahl<TKurve> w) {
      beschriftung_bearbeiten(w, objektart_implizite_kurve, platz_angepasst(200, 150));
    });
  };
  t["rmkunamen_ausgeben"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmkusichtbar_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { sichtbar_koppeln(k, an, "rm_kuaktiv"); });
  };
  t["rmkuaktiv_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { aktiv_koppeln(k, an, "rm_kusichtbar"); });
  };
  t["rmkuliste_anzeigen"] = [](QAction&) { liste_zeigen(fenstername<TKurve>); };

  // --- Length displays ---
  t["rm_laRahmenradiusClick"] = [](QAction&) {
    // rahmenradius gets the dialog title, field caption and hint for the length displays' frame.
    rahmenradius<TLaengenelement>("Rahmenradius bei L\xE4ngenanzeige \xE4ndern",
                                  "Radius des L\xE4ngenelement-Rahmens",
                                  "Radius des L\xE4ngenelement-Rahmens eingeben");
  };
  // Frame form and frame width open the same style command.
  t["Rahmenform3Click"] = [](QAction&) { rmsform_setzen(); };
  t["Rahmenstrichbreite2Click"] = [](QAction&) { rmsform_setzen(); };
  t["rm_laRahmenfarbeClick"] = [](QAction&) {
    objektfarbe<TLaengenelement>(
        true, [](TLaengenelement& o) { return o.rahmenfarbe(); },
        [](TLaengenelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_laHintergrundfarbeClick"] = [](QAction&) {
    objektfarbe<TLaengenelement>(
        true, [](TLaengenelement& o) { return o.hintergrundfarbe(); },
        [](TLaengenelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  // Registers the transparency, frame line, connecting line, label and visibility switches under
  // these five keys, in that order.
  anzeige_befehle<TLaengenelement>(t, "rm_latransparentClick", "rm_rlla_anzeigenClick",
                                   "rm_vlla_anzeigenClick", "rm_lana_anzeigenClick",
                                   "rm_lasichtbarClick");
  t["rmLaListe_anzeigen"] = [](QAction&) {
    // The list opens only while a length display is selected.
    if (gewaehlt<TLaengenelement>()) liste_zeigen(fenstername<TLaengenelement>);
  };
}

}  // namespace

}  // namespace zirko::kontext

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// rank, title, record, kind code, item names (form, colour, coordinates, help lines,
// label), further items
constexpr punktart_zeile punktarten[] = {
    {stellen_von<TPunkt>.optionen,
     "&Punkt-Parameter",
     [](E& z) { return punktfelder_von(z.punkt_vorgaben); },
     objektart_punkt,
     {"punktform_edit", "punkt_farbe_setzen", "pko_ausgeben", "phi_ausgeben", "puna_ausgeben"},
     nullptr},
    {stellen_von<TMittelpunkt>.optionen,
     "&Mittelpunkt-Parameter",
     [](E& z) { return punktfelder_von(z.mittelpunkt_vorgaben); },
     objektart_mittelpunkt,
     {"mp_form_edit", "mp_farbe_setzen", "mpko_ausgeben", "mphi_ausgeben", "mpu_namen_ausgeben"},
     nullptr},
};

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {stellen_von<TStrecke>.optionen,
     "&Strecken-Parameter",
     [](E& z) { return linienfelder_von(z.strecken_vorgaben); },
     objektart_strecke,
     {"str_form_setzen", "str_farbe_setzen", "str_dicke_setzen", "str_namen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TStrahl>.optionen,
     "S&trahl-Parameter",
     [](E& z) { return linienfelder_von(z.strahl_vorgaben); },
     objektart_strahl,
     {"stra_form_edit", "stra_farbe_setzen", "stra_dicke_setzen", "stra_namen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TGerade>.optionen,
     "&Geraden-Parameter",
     [](E& z) { return linienfelder_von(z.geraden_vorgaben); },
     objektart_gerade,
     {"g_form_setzen", "g_farbe_setzen", "g_dicke_setzen", "ge_namen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TMittelsenkrechte>.optionen,
     "M&ittelsenkrechten-Parameter",
     [](E& z) { return linienfelder_von(z.mittelsenkrechten_vorgaben); },
     objektart_mittelsenkrechte,
     {"ms_form_setzen", "ms_farbe_setzen", "ms_dicke_setzen", "msnamen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TKreis>.optionen,
     "&Kreis-Parameter",
     [](E& z) { return linienfelder_von(z.kreis_vorgaben); },
     objektart_kreis,
     {"kr_form_setzen", "kr_farbe_setzen", "kr_dicke_setzen", "krnamen_ausgeben"},
     folgt_marke,
     true,
     true,
     nullptr},
    // Curves keep no form of their own: no form item.
    {stellen_von<TKurve>.optionen,
     "Kurven-Parameter",
     [](E& z) { return linienfelder_von(z.kurven_vorgaben); },
     objektart_implizite_kurve,
     {nullptr, "ku_farbe_setzen", "ku_dicke_setzen", "kuna_ausgeben"},
     folgt_marke,
     false,
     false,
     nullptr},
};

// Builds the length display's options submenu from its defaults member and kind code. The item
// names are passed in the order the helper takes them, followed by the connecting-lines caption
// and false.
eintrag laengenanzeige(umgebung_zeiger u) {
  return anzeige("L\xE4ngenanzeige-Parameter", &E::laengenanzeige_vorgaben,
                 objektart_laengenanzeige,
                 {"la_", "Rahmenradius1Click", "la_SchrifthoeheClick", "laenge_rl_ausgeben",
                  "laenge_vl_ausgeben", "laenge_trans_ausgeben"},
                 "&Verbindungslinien anzeigen", false, u);
}

// rank, submenu
constexpr untermenue_zeile weitere[] = {
    {stellen_von<TLaengenelement>.optionen, laengenanzeige},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::arten {

fensterfamilie punkte() {
  // Gathers every table here into one window family: the hover and tool rows, the list editors,
  // the context menus with their commands, and the option rows. It is the one function outside an
  // anonymous namespace, so the rest is reached only through it.
  return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier},
          .listen = editoren::zeilen,
          .menues = {kontext::arten, kontext::menues, kontext::befehle},
          .optionszeilen = {optionen::punktarten, optionen::linienarten, optionen::weitere}};
}

}  // namespace zirko::arten
