// The kinds of points, segments, rays, lines, perpendicular bisectors, midpoints, circles,
// curves and length displays in the window. Their pointer rows, and the steps of the tools
// that pick points: the point, the perpendicular bisector, the midpoint, the circle and the
// length display (the segment, ray and line tools take the press and the release,
// zeiger/linienzug.cpp; the curve's tool opens a dialog).
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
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

namespace zirko::schritte {


// --- The kinds' pointer rows -------------------------------------------------------------

namespace {

using namespace beschreibungsteile;
using treffer::linienregel;

constexpr double kurven_abstand = 48;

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
  return treffer::suchen<TPunkt>(
      treffer::aktiv_definiert<TPunkt>,
      [&](const TPunkt& o) {
        const double c = bild_x(o.x()), d = bild_y(o.y());
        return c >= 0 && d >= 0 && punkt_nahe(a, b, c, d);
      },
      [] {
        if (werkzeug_nimmt(nimmt_punkt)) return zeiger_nehmbar;
        if (werkzeug_nimmt(nimmt_fusspunkt) || zeichenaktion_aktiv()) return zeiger_nicht_nehmbar;
        return zeiger_ziehbar;
      });
}

std::string punkt_beschreibung(std::int32_t i) {
  const TPunkt* p = objekt_bei<TPunkt>(i);
  if (!p) return {};
  return kopf("Punkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) + bindung(*p) +
         spur_eigene_zeile(p->spur(), p->spurkurve());
}

// A free point is dragged when it exists; it keeps where the drag began and ended.
void zug_merken(TPunkt& p) {
  p.setze_alt_x(p.x());
  p.setze_alt_y(p.y());
  p.setze_zugrichtung(-1000000);
}

bool punktzug_beginnen(std::int32_t i) {
  TPunkt* p = objekt_bei<TPunkt>(i);
  if (p) zug_merken(*p);
  return p != nullptr;
}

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
  konstruktion_zustand& k = konstruktion();
  k.zieh_tiefe = 0;
  p->setze_ziehende_strecke("");
  automatisch_rollen(f, x, y);
  k.gezogener_punktname = p->name().substr(0, gezogener_punktname_laenge);
  p->verschieben(welt_x(x), welt_y(y));
  f.neuzeichnen();
}

constexpr zeigerart punktzeile() {
  zeigerart r =
      als_punkt<TPunkt>(zeigerzeile<TPunkt>(0, "TForm15", gestalt_punkt,
                                            0, punkt_unter_maus, punkt_beschreibung,
          {.rang = 1, .caption = "&Punkt-Liste", .name = "punkt_liste_zeigen",
           .breite = 297, .hoehe = 201, .dx = -321, .dy = 60}));
  r.zug_beginnen = punktzug_beginnen;
  r.zug_enden = punktzug_enden;
  r.zug_schritt = punktzug_schritt;
  return r;
}

std::string mittelpunkt_beschreibung(std::int32_t i) {
  const TMittelpunkt* p = objekt_bei<TMittelpunkt>(i);
  return p ? punkt_aus_zweien("Mittelpunkt", *p, p->punkt1(), p->punkt2()) : std::string();
}

// Segments, rays and lines: head, ends, direction (a segment also its length and whether it
// is fixed) and equation.
template <class T>
std::string zweipunktlinie_beschreibung(std::int32_t i) {
  const TStrecke* s = objekt_bei<T>(i);
  if (!s) return {};
  const std::string kopfzeile = kopf(std::is_same_v<T, TStrecke>  ? "Strecke"
                                     : std::is_same_v<T, TStrahl> ? "Strahl"
                                                                  : "Gerade",
                                     s->name(), s->beschriftung()) +
                                klammer(s->punkt1(), s->punkt2()) + umbruch() +
                                " \xDF=" + grad(s->neigung()) + "\xB0";
  if constexpr (std::is_same_v<T, TStrecke>)
    return kopfzeile + "  l=" + zahl_n(s->laenge()) + gleichung(s->gleichung()) +
           (s->feste_laenge() ? umbruch() + "feste L\xE4nge" : "");
  else
    return kopfzeile + gleichung(s->gleichung());
}

std::string mittelsenkrechte_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TMittelsenkrechte>(i);
  return o ? richtungslinie("Mittelsenkrechte", *o, o->punkt1(), o->punkt2()) : std::string();
}

std::int32_t kreis_unter_maus(std::int32_t a, std::int32_t b) {
  return treffer::suchen<TKreis>(
      treffer::aktiv_definiert<TKreis>,
      [&](const TKreis& o) {
        const double cx = bild_x(o.x1()), cy = bild_y(o.y1());
        double r;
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
        if (n < 1) return false;
        const TKurvenpunkte& p = o.punkte();
        auto nahe = [&](std::int32_t k) {
          return std::hypot(a - bild_x(p.nr(k).x), b - bild_y(p.nr(k).y)) <= kurven_abstand;
        };
        for (std::int32_t k = 1; k <= n; k += 10)
          if (nahe(k)) return true;
        return nahe(n);
      },
      [] {
        return treffer::zeiger_wenn(werkzeug_nimmt(nimmt_kurve) || einstellungen().binden_modus);
      });
}

std::string kurve_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TKurve>(i);
  if (!o) return {};
  if (o->kurvenart() == objektart_spurkurve)
    return kopf("Kurve", o->name(), o->beschriftung()) + umbruch() + " gezogen von " +
           elternname(o->spurpunkt());
  return kopf("Kurve", o->name(), o->beschriftung()) + ": 0=" + o->term();
}

// Every curve, traced or implicit, shows as an implicit one in the hover's identity.
constexpr zeigerart kurvenzeile() {
  zeigerart r = zeigerzeile<TKurve>(16, "TForm34", gestalt_kurve, 0,
                                    kurve_unter_maus, kurve_beschreibung,
          {.rang = 19, .caption = "Kur&ven-Liste", .name = "KurvenListe1Click",
           .trenner_davor = true, .breite = 273, .hoehe = 163, .dx = -297, .dy = 360});
  r.kennziffer = objektart_implizite_kurve;
  return r;
}

std::string laengenanzeige_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TLaengenelement>(i);
  if (!o) return {};
  return kopf("L\xE4ngenanzeige", o->name(), o->beschriftung()) + umbruch() + " d(" +
         elternname(o->punkt1()) + "," + elternname(o->punkt2()) + ")";
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    punktzeile(),
    als_punkt<TMittelpunkt>(
        zeigerzeile<TMittelpunkt>(1, "TForm16",
                                  gestalt_punkt, 0,
                                  treffer::punkt_unter_maus<TMittelpunkt, treffer::punkt_zeiger>,
                                  mittelpunkt_beschreibung,
          {.rang = 2, .caption = "&Mittelpunkt-Liste", .name = "mittelpunkt_liste_zeigen",
           .breite = 273, .hoehe = 244, .dx = -297, .dy = 90})),
    zeigerzeile<TStrecke>(5, "TForm20", gestalt_linie, 1,
        treffer::linie_unter_maus<TStrecke, linienregel::strecke, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TStrecke>,
        {.rang = 6, .caption = "&Strecken-Liste", .name = "StreckenListe1Click",
         .trenner_davor = true, .breite = 273, .hoehe = 231, .dx = -297, .dy = 210}),
    zeigerzeile<TStrahl>(6, "TForm21", gestalt_linie, 2,
        treffer::linie_unter_maus<TStrahl, linienregel::strahl, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TStrahl>,
        {.rang = 7, .caption = "S&trahl-Liste", .name = "StrahlListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 240}),
    zeigerzeile<TGerade>(7, "TForm22", gestalt_linie, 3,
        treffer::linie_unter_maus<TGerade, linienregel::ganz, treffer::linien_zeiger>,
        zweipunktlinie_beschreibung<TGerade>,
        {.rang = 8, .caption = "&Geraden-Liste", .name = "GeradenListe1Click",
         .breite = 273, .hoehe = 219, .dx = -297, .dy = 270}),
    zeigerzeile<TMittelsenkrechte>(8, "TForm23", gestalt_linie, 3,
        treffer::linie_unter_maus<TMittelsenkrechte, linienregel::ganz, treffer::linien_zeiger>,
        mittelsenkrechte_beschreibung,
        {.rang = 9, .caption = "M&ittelsenkrechten-Liste", .name = "MittelsenkrechtenListe1Click",
         .breite = 273, .hoehe = 217, .dx = -297, .dy = 300}),
    zeigerzeile<TKreis>(15, "TForm30", gestalt_kreis, 4,
        kreis_unter_maus, kreis_beschreibung,
        {.rang = 16, .caption = "&Kreis-Liste", .name = "KreisListe1Click",
         .breite = 273, .hoehe = 241, .dx = -297, .dy = 440}),
    kurvenzeile(),
    als_kasten<TLaengenelement>(
        zeigerzeile<TLaengenelement>(19, "TForm36",
            gestalt_kasten, 0, treffer::anzeige_unter_maus<TLaengenelement>,
            laengenanzeige_beschreibung,
            {.rang = 22, .caption = "L\xE4ngenanzeigen-Liste", .name = "laengen_elemente_edit",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 320})),
};
// clang-format on

}  // namespace

// --- Point tool ------------------------------------------------------------------------------

namespace {

void punkt_setzen(maus_umgebung& u, std::int32_t x, std::int32_t y) {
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
  u.listenfenster_aktualisieren("TForm15");
  if (!e.werkzeug_wiederholen) u.werkzeug_beenden();
}

// --- Perpendicular bisector ---------------------------------------------------------------

void mittelsenkrechte_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    TLinienVorgaben& v = e.mittelsenkrechten_vorgaben;
    farbe_ziehen(v);
    auto m = neues_objekt<TMittelsenkrechte>();
    m->setze_punkt1(p->name);
    m->setze_name(neuer_mittelsenkrechtenname());
    if (!registrieren(m)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " 2. Punkt der Mittelsenkrechten w\xE4hlen";
    return;
  }
  TMittelsenkrechte* s = letztes<TMittelsenkrechte>();
  // The same point twice has no bisector: the tool waits for a different second point.
  if (s && p->name == s->punkt1()) return falscher_griff();
  if (s) {
    s->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm23");
    s->setze_punkt2(p->name);
    farbe_ziehen(e.mittelpunkt_vorgaben);
    auto m = neues_objekt<TMittelpunkt>();
    std::string name, beschriftung;
    neuer_mittelpunktname(name, beschriftung);
    m->setze_name(name, beschriftung);
    m->setze_punkt1(s->punkt1());
    m->setze_punkt2(s->punkt2());
    m->setze_sichtbar(true);
    if (registrieren(m)) {
      u.listenfenster_aktualisieren("TForm16");
      s->setze_mittelpunkt(name);
    } else {
      buchstabe_zurueckgeben(name, beschriftung);
    }
  }
  blinken_beenden(u);
  schritt_beenden(u, true, " 1. Punkt der Mittelsenkrechten w\xE4hlen");
}

// --- Midpoint ----------------------------------------------------------------------------------

void mittelpunkt_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    farbe_ziehen(e.mittelpunkt_vorgaben);
    auto m = neues_objekt<TMittelpunkt>();
    m->setze_punkt1(p->name);
    std::string name, beschriftung;
    neuer_mittelpunktname(name, beschriftung);
    m->setze_name(name, beschriftung);
    if (!registrieren(m)) return buchstabe_zurueckgeben(name, beschriftung);
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " 2. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen";
    return;
  }
  if (TMittelpunkt* m = letztes<TMittelpunkt>()) {
    m->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm16");
    m->setze_punkt2(p->name);
  }
  blinken_beenden(u);
  schritt_beenden(u, true, " 1. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen");
}

// --- Circle --------------------------------------------------------------------------------------

void kreis_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    farbe_ziehen(e.kreis_vorgaben);
    auto k = neues_objekt<TKreis>();
    k->setze_punkt1(p->name);
    k->setze_name(neuer_kreisname());
    if (!registrieren(k)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " Punkt auf dem Kreisbogen w\xE4hlen";
    return;
  }
  if (TKreis* k = letztes<TKreis>()) {
    k->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm30");
    k->setze_punkt2(p->name);
  }
  blinken_beenden(u);
  schritt_beenden(u, true, " Mittelpunkt des Kreises festlegen");
}

// --- Length display --------------------------------------------------------------------------

void laengenanzeige_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    auto d = neues_objekt<TLaengenelement>();
    d->setze_punkt1(p->name);
    d->setze_name(neuer_laengenanzeigename());
    if (!registrieren(d)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " 2. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen";
    return;
  }
  if (TLaengenelement* d = letztes<TLaengenelement>()) {
    d->setze_punkt2(p->name);
    d->setze_sichtbar(true);
  }
  blinken_beenden(u);
  u.listenfenster_aktualisieren("TForm36");
  schritt_beenden(u, false, " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen");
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
     .knopf = {1, g::punkt, "punkt_darstellen", "Punkt setzen", "Modus Punkt zeichnen aktiv", "",
               true},
     .zeichnen = {1, "Punkt2", "&Punkt"}},
    {.angaben = {.art = werkzeug{listennummer_strecken_liste},
                 .knopf = "strecken_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::strecken_vorgaben>, .nimmt = nimmt_punkt,
     .knopf = {2, g::linie, "strecke_darstellen", "Strecke", "Modus Strecke zeichnen aktiv",
               " 1. Punkt der Strecke festlegen", true},
     .zeichnen = {4, "Strecke1", "&Strecke"}},
    {.angaben = {.art = werkzeug{listennummer_strahl_liste},
                 .knopf = "strahl_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::strahl_vorgaben>, .nimmt = nimmt_punkt,
     .knopf = {3, g::linie, "strahl_darstellen", "Strahl durch 2 Punkte",
               "Modus Strahl zeichnen aktiv", " 1. Punkt des Strahls festlegen", true},
     .zeichnen = {5, "Strahl1", "S&trahl"}},
    {.angaben = {.art = werkzeug{listennummer_geraden_liste},
                 .knopf = "geraden_knopf",
                 .halb = vergessen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::geraden_vorgaben>, .nimmt = nimmt_punkt,
     .knopf = {4, g::linie, "gerade_darstellen", "Gerade durch 2 Punkte",
               "Modus Gerade zeichnen aktiv", " 1. Punkt der Geraden festlegen", true},
     .zeichnen = {6, "Gerade1", "&Gerade"}},
    {.angaben = {.art = werkzeug{listennummer_mittelsenkrechten_liste},
                 .knopf = "mittelsenk_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::mittelsenkrechten_vorgaben>, .nimmt = nimmt_punkt,
     .schritt = mittelsenkrechte_schritt, .schrittrang = 1, .erster_punkt_blinkt = true,
     .knopf = {5, g::andere, "mittelsenkrechte_darstellen", "Mittelsenkrechte einer Strecke",
               "Modus Mittelsenkrechte zeichnen aktiv", " 1. Punkt der Mittelsenkrechten festlegen",
               true},
     .zeichnen = {7, "Mittelsenkrechte2", "Mittelsenkre&chte"}},
    {.angaben = {werkzeug{listennummer_mittelpunkt_liste}, "mittelpunkt_knopf", zuruecknehmen},
     .flag = flag_von<&v::mittelpunkt_vorgaben>, .nimmt = nimmt_punkt,
     .schritt = mittelpunkt_schritt, .schrittrang = 2, .erster_punkt_blinkt = true,
     .knopf = {6, g::andere, "mittelpunkt_darstellen", "Mittelpunkt einer Strecke",
               "Modus Strecken-Mittelpunkt zeichnen aktiv",
               " 1. Punkt der Strecke f\xFCr Mittelpunkt festlegen", true},
     .zeichnen = {2, "MIttelpunkt1", "&Mittelpunkt"}},
    {.angaben = {werkzeug{listennummer_kreis_liste}, "kreis_knopf", zuruecknehmen},
     .flag = flag_von<&v::kreis_vorgaben>, .nimmt = nimmt_punkt,
     .schritt = kreis_schritt, .schrittrang = 10, .erster_punkt_blinkt = true,
     .knopf = {14, g::andere, "kreis_darstellen", "Kreis durch Punkt", "Modus Kreis zeichnen aktiv",
               " Mittelpunkt des Kreises festlegen", true},
     .zeichnen = {13, "Kreis1", "&Kreis"}},
    {.angaben = {werkzeug{listennummer_kurven_liste}, "kurven_knopf", nichts},
     .flag = flag_von<&v::kurven_vorgaben>, .nur_dialog = true},
    {.angaben = {werkzeug{listennummer_laengenanzeige_liste}, "laengen_knopf", zuruecknehmen},
     .flag = flag_von<&v::laengenanzeige_vorgaben>, .nimmt = nimmt_punkt,
     .schritt = laengenanzeige_schritt, .schrittrang = 13, .erster_punkt_blinkt = true,
     .knopf = {17, g::andere, "laengen_anzeige", "Abstandsanzeige/L\xE4nge",
               "Modus L\xE4ngenanzeige plazieren aktiv",
               " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen", true},
     .zeichnen = {18, "Laengenelement1", "L\xE4ngen&element", true}},
};
// clang-format on

}  // namespace



}  // namespace zirko::schritte

// --- The kinds' list editors ---------------------------------------------------------------

namespace zirko::editoren {

namespace {

editor_beschreibung punkte() {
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
  t.text("gebunden an:", "s_gebunden_an", "gebunden an das genannte Linienobjekt",
         [](const TPunkt& o) { return o.gebunden_an().substr(0, 10); });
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
  editor_beschreibung b = grundlage("Mittelpunkte bearbeiten", "Mittelpunkte", {289, 265},
                                    "p_kontext_menu", 10, 60, "Punkte");
  tabelle<TMittelpunkt> t(b);
  t.combo("1. Punkt: ", "s_punkt1", quelle_punkte, lies<TMittelpunkt>(&TMittelpunkt::punkt1),
          setze<TMittelpunkt>(&TMittelpunkt::setze_punkt1));
  t.combo("2. Punkt:", "s_punkt2", quelle_punkte, lies<TMittelpunkt>(&TMittelpunkt::punkt2),
          setze<TMittelpunkt>(&TMittelpunkt::setze_punkt2));
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Mittelpunktfarbe", true);
  t.menue(punktmenue<TMittelpunkt>);
  return b;
}

// A segment offers them only with a free end point.
void feste_laenge(const TStrecke& o, const menue_vorbereitung& m) {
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

template <class T>
void punktpaar(tabelle<T>& t) {
  t.combo("1. Punkt: ", "s_punkt1", quelle_punkte, lies<T>(&T::punkt1), setze<T>(&T::setze_punkt1));
  t.combo("2. Punkt:", "s_punkt2", quelle_punkte, lies<T>(&T::punkt2), setze<T>(&T::setze_punkt2));
}
// Segments, rays and lines share the class `TStrecke`'s fields and setters; the segment
// (`strecke`) adds length and angle, the double-click actions and the fixed length.
template <class T>
editor_beschreibung strecken_art(std::string caption, std::string plural, QSize groesse,
                                 std::string art, bool strecke) {
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkte");
  tabelle<T> t(b);
  punktpaar(t);
  linien_koordinaten(t, punkt_1, punkt_2);
  if (strecke) {
    t.text("L\xE4nge:", "s_laenge", "", [](const T& o) { return listen_zahl(o.laenge(), 4); });
    t.text("Winkel:", "s_winkel", "", [](const T& o) { return listen_grad(o.neigung(), 2, true); });
  }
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
  editor_beschreibung b = linien_grundlage("Mittelsenkrechten bearbeiten", "Mittelsenkrechten",
                                           {320, 266}, "s_kontext_menu", "Punkte");
  tabelle<TMittelsenkrechte> t(b);
  punktpaar(t);
  linien_felder(t, "Koordinaten des Mittelpunktes", "Koordinaten des Hilfspunktes");
  t.menue(s_menue<TMittelsenkrechte>("Mittelsenkrechte"));
  return b;
}

editor_beschreibung strecken() {
  return strecken_art<TStrecke>("Strecken bearbeiten", "Strecken", {272, 231}, "Strecke", true);
}
editor_beschreibung strahlen() {
  return strecken_art<TStrahl>("Strahlen bearbeiten", "Strahlen", {296, 255}, "Strahl", false);
}
editor_beschreibung geraden() {
  return strecken_art<TGerade>("Geraden bearbeiten", "Geraden", {283, 242}, "Gerade", false);
}
editor_beschreibung kreise() {
  editor_beschreibung b =
      grundlage("Kreise bearbeiten", "Kreise", {272, 241}, "k_kontext_menu", 10, 60, "Punkte");
  tabelle<TKreis> t(b);
  t.combo("Mittelpunkt: ", "s_punkt1", quelle_punkte, lies<TKreis>(&TKreis::punkt1),
          setze<TKreis>(&TKreis::setze_punkt1));
  t.combo("Kreispunkt:", "s_punkt2", quelle_punkte, lies<TKreis>(&TKreis::punkt2),
          setze<TKreis>(&TKreis::setze_punkt2));
  t.text("Koordinaten:", "s_koordinaten1", "Koordinaten des Mittelpunktes",
         [](const TKreis& o) { return listen_paar(o.x1(), o.y1()); }).paar();
  t.text("", "s_koordinaten2", "Koordinaten des Punktes auf dem Kreisbogen",
         [](const TKreis& o) { return listen_paar(o.x2(), o.y2()); }).paar();
  // The reset leaves radius and fixed radius of the circle shown last.
  t.text("Radius:", "s_radius", "", [](const TKreis& o) {
     return listen_zahl(o.radius(), 4);
   }).behalten();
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
  t.text("gezogen von:", "s_gezogen", "Kurve wurde als Spurkurve gezogen von Punkt",
         [](const TKurve& o) { return o.spurpunkt().substr(0, 10); });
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
  editor_beschreibung b = grundlage("L\xE4ngenanzeigen bearbeiten", "L\xE4ngenanzeigen",
                                    {306, 273}, "la_kontext_menu", 50, 40, "Punkte");
  using L = TLaengenelement;
  tabelle<L> t(b);
  t.combo("1. Punkt: ", "s_punkt1", quelle_punkte, lies<L>(&L::punkt1), setze<L>(&L::setze_punkt1));
  t.combo("2. Punkt:", "s_punkt2", quelle_punkte, lies<L>(&L::punkt2), setze<L>(&L::setze_punkt2));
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
constexpr namens_punkt k_namen[] = {{"rm_krform", "&Form ("}};
constexpr namens_punkt ku_namen[] = {{"rm_kuFarbe", "F&arbe ("}};
constexpr namens_punkt la_namen[] = {{"rm_laRahmenradius", "&Rahmenradius ("}};
// Each point kind is a parent of the point source and has its point record; each straight
// line kind is a parent of the line source and has its line record. The circles have
// their line record, the length displays the frame of theirs; the curves' style codes are
// no list of their own (stil_ziele.cpp). Circles and displays are no parents.
constexpr listen_art zeilen[] = {
    punktart_zeile<TPunkt, &E::punkt_vorgaben>({"TForm15", punkte}, quelle_punkte, pp_namen),
    punktart_zeile<TMittelpunkt, &E::mittelpunkt_vorgaben>({"TForm16", mittelpunkte},
                                                           quelle_punkte, p_namen),
    linienart_zeile<TStrecke, &E::strecken_vorgaben>({"TForm20", strecken}, quelle_linien,
                                                     "Strecken", s_namen),
    linienart_zeile<TStrahl, &E::strahl_vorgaben>({"TForm21", strahlen}, quelle_linien,
                                                  "Strahlen", s_namen),
    linienart_zeile<TGerade, &E::geraden_vorgaben>({"TForm22", geraden}, quelle_linien,
                                                   "Geraden", s_namen),
    linienart_zeile<TMittelsenkrechte, &E::mittelsenkrechten_vorgaben>(
        {"TForm23", mittelsenkrechten}, quelle_linien, "Mittelsenkrechten", s_namen),
    linienart_zeile<TKreis, &E::kreis_vorgaben>({"TForm30", kreise}, quelle_keine, "Kreise",
                                                k_namen),
    art_zeile<TKurve>({"TForm34", kurven}, quelle_kurven, ku_namen),
    rahmenart_zeile<TLaengenelement, &E::laengenanzeige_vorgaben>(
        {"TForm36", laengenanzeigen}, quelle_keine, "L\xE4ngenelementrahmen", la_namen),
};
}  // namespace

}  // namespace zirko::editoren

namespace zirko::arten {

fensterfamilie punkte() {
  return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier},
          .listen = editoren::zeilen};
}

}  // namespace zirko::arten
