// The steps of the tools that pick a point and then a line: the perpendicular segment and
// line with their foot point, the perpendicular through a point, the parallel, the ray and
// line at an angle, and the mirror point; with the pointer rows of their kinds, then their
// list editors, their context menus with their commands and their "&Optionen" rows.
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "common/kern/zahlformat.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko::schritte {

namespace {

// The opening pick the six line kinds share: the object is made, takes the point and its
// name, and is registered.
template <class T>
bool linienobjekt_oeffnen(const std::string& punkt, std::string (*name)()) {
  // The object is made and given its point and a fresh name before registrieren sees it, so every
  // check made on registration already has both. The name generator is called once for each
  // opening.
  auto o = neues_objekt<T>();
  o->setze_punkt(punkt);
  o->setze_name(name());
  // This result is what oeffnen tests: when registration fails, oeffnen returns before
  // konstruktion_begonnen is set, so the tool stays at its first step and the next click is again
  // a point pick.
  return registrieren(o);
}

// The opening pick of the point-and-line tools: a point is needed.
template <class T, class V>
void oeffnen(V& v, std::string (*name)(), std::string_view hinweis) {
  // Shared by the perpendicular segment and line tools at their first click. V is the kind's
  // defaults record and name is the generator of new names. hinweis becomes the prompt once a
  // point has been taken.
  einstellungen_zustand& e = einstellungen();
  // Only the point shapes count here. When nothing of that group is picked, falscher_griff is
  // signalled, and nothing is made or coloured.
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  // The defaults record goes to farbe_ziehen before the object exists, so the drawing state is set
  // up before the new object is registered.
  farbe_ziehen(v);
  if (!linienobjekt_oeffnen<T>(p->name, name)) return;
  // The tool moves to its second step only after the object is registered. lot_schritt reads
  // konstruktion_begonnen to tell the closing line pick from the opening point pick, and the hint
  // is switched to the line prompt.
  e.konstruktion_begonnen = true;
  e.eingabehinweis = hinweis;
}

}  // namespace

// --- The kinds' pointer rows -------------------------------------------------------------

namespace {

using namespace beschreibungsteile;
using treffer::linienregel;

// The hover text for a perpendicular segment has a head with name and label, then the point and
// line parents in brackets, then a new line with slope, length and equation. An index that holds
// no segment gives an empty string, so the row shows nothing.
std::string lotstrecke_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TLotStrecke>(i);
  if (!o) return {};
  return kopf("Lotstrecke", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
         umbruch() + " \xDF=" + alpha(o->steigung()) + "\xB0  l=" + zahl_n(o->laenge()) +
         gleichung(o->gleichung());
}

// Uses the same richtungslinie layout as the perpendicular through a point, with the point and
// line as parents. The text is empty when the index holds no perpendicular line.
std::string lotgerade_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TLotgerade>(i);
  return o ? richtungslinie("Lotgerade", *o, o->punkt(), o->linie()) : std::string();
}

// This is the cursor rule of the foot point's row, used in place of treffer::punkt_zeiger. The row
// answers according to whether the current tool takes a point or a foot point, and both conditions
// go to treffer::zeiger_wenn.
std::int32_t lotfusspunkt_zeiger() {
  return treffer::zeiger_wenn(werkzeug_nimmt(nimmt_punkt) || werkzeug_nimmt(nimmt_fusspunkt));
}

// Gives the head, then the coordinates, then the trace line built from spur and spurkurve. The
// text is empty when the index holds no foot point.
std::string lotfusspunkt_beschreibung(std::int32_t i) {
  const TLotfusspunkt* p = objekt_bei<TLotfusspunkt>(i);
  if (!p) return {};
  return kopf("Lotfusspunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
         spur_eigene_zeile(p->spur(), p->spurkurve());
}

// Uses the richtungslinie layout with the point and line parents. The text is empty when the index
// holds another kind.
std::string senkrechte_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TSenkrechte>(i);
  return o ? richtungslinie("Senkrechte", *o, o->punkt(), o->linie()) : std::string();
}

// The distance is printed as its absolute value, so parallels at 2.5 and -2.5 both read d=2.5. "
// fest" is appended only while the distance is fixed, and the equation comes last.
std::string parallele_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TParallele>(i);
  if (!o) return {};
  return kopf("Parallele", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
         umbruch() + " \xDF=" + alpha(o->steigung()) + "\xB0  d=" + zahl_n(std::abs(o->abstand())) +
         (o->fester_abstand() ? " fest" : "") + gleichung(o->gleichung());
}

// The centre is printed through elternname, so a point, a line or a curve as centre all show here
// by their name. The trace line comes after the centre.
std::string spiegelpunkt_beschreibung(std::int32_t i) {
  const TSpiegelpunkt* p = objekt_bei<TSpiegelpunkt>(i);
  if (!p) return {};
  return kopf("Spiegelpunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
         umbruch() + " gespiegelt an " + elternname(p->spiegelzentrum()) +
         spur_eigene_zeile(p->spur(), p->spurkurve());
}

// The ray and line at an angle: head, parents, direction, angle and equation.
template <class T>
std::string winkellinie_beschreibung(std::int32_t i) {
  // One body serves the rows of both angle kinds. The head word is chosen at compile time from T,
  // and the direction and the angle are both printed through grad before the equation.
  const TWinkelstrahl* o = objekt_bei<T>(i);
  if (!o) return {};
  return kopf(std::is_same_v<T, TWinkelstrahl> ? "Winkelstrahl" : "Winkelgerade", o->name(),
              o->beschriftung()) +
         klammer(o->punkt(), o->linie()) + umbruch() + " \xDF=" + grad(o->richtung()) +
         "\xB0  winkel=" + grad(o->winkel()) + "\xB0" + gleichung(o->gleichung());
}

// The mirror point is an anchor of the text tool only after the lines and circles.
constexpr zeigerart spiegelpunktzeile() {
  // The row is built like the other point rows with als_punkt. spaeter_anker is then set on the
  // finished value, and because the function is constexpr the result can still stand in the
  // constant table zeigerzeilen.
  zeigerart r = als_punkt<TSpiegelpunkt>(zeigerzeile<TSpiegelpunkt>(
      gestalt_punkt, 0, treffer::punkt_unter_maus<TSpiegelpunkt, treffer::punkt_zeiger>,
      spiegelpunkt_beschreibung,
      {.caption = "Spiegelp&unkt-Liste",
       .name = "SpiegelpunktListe1Click",
       .breite = 293,
       .hoehe = 272,
       .dx = -317,
       .dy = 180}));
  r.spaeter_anker = true;
  return r;
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    zeigerzeile<TLotStrecke>(gestalt_linie, 1,
        treffer::linie_unter_maus<TLotStrecke, linienregel::strecke, treffer::linien_zeiger>,
        lotstrecke_beschreibung,
        {.caption = "Lotstr&ecken-Liste", .name = "LotstreckenListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 330}),
    als_punkt<TLotfusspunkt>(
        zeigerzeile<TLotfusspunkt>(gestalt_punkt, 0, treffer::punkt_unter_maus<TLotfusspunkt,
            lotfusspunkt_zeiger>,
            lotfusspunkt_beschreibung,
            {.caption = "&Lotfusspunkt-Liste", .name = "Lotfusspunkt_liste_zeigen",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 150})),
    zeigerzeile<TLotgerade>(gestalt_linie, 3,
        treffer::linie_unter_maus<TLotgerade, linienregel::ganz, treffer::linien_zeiger>,
        lotgerade_beschreibung,
        {.caption = "L&otgeraden-Liste", .name = "LotgeradenListe1Click",
         .breite = 273, .hoehe = 218, .dx = -297, .dy = 360}),
    zeigerzeile<TSenkrechte>(gestalt_linie, 3,
        treffer::linie_unter_maus<TSenkrechte, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        senkrechte_beschreibung,
        {.caption = "Senkre&chten-Liste", .name = "SenkrechtenListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 450}),
    zeigerzeile<TParallele>(gestalt_linie, 3,
        treffer::linie_unter_maus<TParallele, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        parallele_beschreibung,
        {.caption = "P&arallelen-Liste", .name = "ParallelenListe1Click",
         .breite = 273, .hoehe = 241, .dx = -297, .dy = 460}),
    spiegelpunktzeile(),
    zeigerzeile<TWinkelstrahl>(gestalt_linie, 2,
        treffer::linie_unter_maus<TWinkelstrahl, linienregel::strahl,
                                  treffer::linien_oder_senkrechte_zeiger>,
        winkellinie_beschreibung<TWinkelstrahl>,
        {.caption = "Winkelstrahl-Liste", .name = "WinkelstrahlListe1Click",
         .breite = 273, .hoehe = 235, .dx = -297, .dy = 440, .frischt_selbst_auf = true}),
    zeigerzeile<TWinkelgerade>(gestalt_linie, 3,
        treffer::linie_unter_maus<TWinkelgerade, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        winkellinie_beschreibung<TWinkelgerade>,
        {.caption = "Winkelgeraden-Liste", .name = "WinkelgeradenListe1Click",
         .breite = 273, .hoehe = 235, .dx = -297, .dy = 440, .frischt_selbst_auf = true}),
};
// clang-format on
static_assert(raenge_passen(zeigerzeilen), "a kind's hover rank lies outside its shape's group");

}  // namespace

// --- Their parents: a point, then a line ----------------------------------------------------

template <class T>
constexpr elternteil<T> punkt_von(std::string_view hinweis) {
  // The first pick of every tool in this group is a point. The setter and getter act on the
  // object's point name, and "Punkt: " with "s_punkt" are the caption and control name that
  // arten::eltern_combos gives the point combo in the list editors.
  return {punkte, hinweis, [](T& o, std::string_view n) { o.setze_punkt(n); },
          [](const T& o) -> const std::string& { return o.punkt(); }, "Punkt: ", "s_punkt"};
}
// The second pick accepts any shape in the linien group. Its name goes through setze_linie, and
// "Linie:" with "s_linie" name the line combo in the editors.
template <class T>
constexpr elternteil<T> linie_von(std::string_view hinweis) {
  return {linien, hinweis, [](T& o, std::string_view n) { o.setze_linie(n); },
          [](const T& o) -> const std::string& { return o.linie(); }, "Linie:", "s_linie"};
}

// The perpendicular segment and line pick theirs with a step of their own, which also makes
// the foot point.
constexpr eltern_reihe<TLotStrecke> lotstrecke_eltern{
    .teile = {punkt_von<TLotStrecke>(" Punkt der Lotstrecke festlegen"),
              linie_von<TLotStrecke>(" Strecke f\xFCr das Lot w\xE4hlen")}};
// teile[1].hinweis is the prompt oeffnen shows after the point is taken. wiederholen() gives the
// text that lot_abschliessen passes to schritt_beenden when the step closes.
constexpr eltern_reihe<TLotgerade> lotgerade_eltern{
    .teile = {punkt_von<TLotgerade>(" Punkt der Lotgeraden festlegen"),
              linie_von<TLotgerade>(" Linienobjekt f\xFCr Lot w\xE4hlen")}};

// --- Perpendicular segment and line ------------------------------------------------------

namespace {

// This is the second click of both perpendicular tools, and T is TLotStrecke or TLotgerade. The
// picked line completes the object registered at the first click, then a foot point is made from
// it. liste is the list window to refresh.
template <class T>
void lot_abschliessen(maus_umgebung& u, const char* liste, std::string_view wiederholung) {
  // When no line is picked, the function returns before anything changes and konstruktion_begonnen
  // stays true. The next click therefore tries the line pick again on the same half-made object.
  const auto l = erstes_gewaehlt(hauptzustand(), linien);
  if (!l) return falscher_griff();
  // letztes<T>() is expected to be the object oeffnen registered. When none is found, only the
  // blinking ends, and the step still closes below.
  if (T* lot = letztes<T>()) {
    // The object is made visible and its list refreshed once both parents are known.
    lot->setze_sichtbar(true);
    u.listenfenster_aktualisieren(liste);
    // The base kind first: setting the line recomputes with it.
    lot->setze_basisart(klasse_von(l->liste));
    lot->setze_linie(l->name);
    blinken_beenden(u);
    // The foot point draws its colours from its own defaults record, not from the perpendicular's
    // record used at the first click.
    farbe_ziehen(einstellungen().lotfusspunkt_vorgaben);
    std::string name, beschriftung;
    // neu_zu builds the foot point from the finished perpendicular and fills name and
    // beschriftung. These out-parameters are what a failed registration hands back below.
    auto f = TLotfusspunkt::neu_zu(*lot, name, beschriftung);
    if (registrieren(f)) {
      u.listenfenster_aktualisieren(fenstername<TLotfusspunkt>);
      // The foot point's name is stored on the perpendicular only after registration succeeds. On
      // failure the perpendicular keeps no foot point name, and the name and label go back through
      // buchstabe_zurueckgeben.
      lot->setze_fusspunkt(name);
    } else {
      buchstabe_zurueckgeben(name, beschriftung);
    }
  } else {
    blinken_beenden(u);
  }
  schritt_beenden(u, false, wiederholung);
}

// This is one entry for both perpendicular tools; gerade selects the line kind over the segment.
// Example: with the segment tool, a click on point A finds konstruktion_begonnen false, so oeffnen
// registers a TLotStrecke on A and shows the line prompt. The next click, on a line, goes to
// lot_abschliessen with the segment's list and wiederholen text.
void lot_schritt(maus_umgebung& u, bool gerade) {
  einstellungen_zustand& e = einstellungen();
  if (!gerade) {
    if (!e.konstruktion_begonnen)
      return oeffnen<TLotStrecke>(e.lotstrecken_vorgaben, neuer_lotstreckenname,
                                  lotstrecke_eltern.teile[1].hinweis);
    return lot_abschliessen<TLotStrecke>(u, fenstername<TLotStrecke>,
                                         lotstrecke_eltern.wiederholen());
  }
  if (!e.konstruktion_begonnen)
    return oeffnen<TLotgerade>(e.lotgeraden_vorgaben, neuer_lotgeradenname,
                               lotgerade_eltern.teile[1].hinweis);
  lot_abschliessen<TLotgerade>(u, fenstername<TLotgerade>, lotgerade_eltern.wiederholen());
}

// --- Perpendicular through a point, parallel, ray and line at an angle: a point, then a line

constexpr eltern_reihe<TSenkrechte> senkrechte_eltern{
    .teile = {punkt_von<TSenkrechte>(" Punkt der Senkrechten festlegen"),
              linie_von<TSenkrechte>(" Linienobjekt f\xFCr Senkrechte w\xE4hlen")}};
constexpr eltern_reihe<TParallele> parallele_eltern{
    .teile = {punkt_von<TParallele>(" Punkt der Parallelen festlegen"),
              linie_von<TParallele>(" Linienobjekt f\xFCr Parallele w\xE4hlen")}};
constexpr eltern_reihe<TWinkelstrahl> winkelstrahl_eltern{
    .teile = {punkt_von<TWinkelstrahl>(" Punkt des Winkelstrahls festlegen"),
              linie_von<TWinkelstrahl>(" Linienobjekt f\xFCr Winkelstrahl w\xE4hlen")}};
constexpr eltern_reihe<TWinkelgerade> winkelgerade_eltern{
    .teile = {punkt_von<TWinkelgerade>(" Punkt der Winkelgerade festlegen"),
              linie_von<TWinkelgerade>(" Linienobjekt f\xFCr Winkelgerade w\xE4hlen")}};

// --- Mirror point ----------------------------------------------------------------------------

// A point, then its centre: a point, a straight line or a curve; no circles.
constexpr eltern_reihe<TSpiegelpunkt> spiegelpunkt_eltern{
    .teile = {punkt_von<TSpiegelpunkt>(" Punktobjekt zur Spiegelung festlegen"),
              {punkte | linien | gestalt_kurve,
               " Spiegelzentrum als Punkt- oder Linienobjekt w\xE4hlen",
               [](TSpiegelpunkt& o, std::string_view n) { o.setze_spiegelzentrum(n); },
               [](const TSpiegelpunkt& o) -> const std::string& { return o.spiegelzentrum(); },
               "Spiegelzentrum:", "s_spiegelzentrum"}}};

// Written out instead of using oeffnen, because the mirror point takes its name and label together
// from neuer_spiegelpunktname, and a failed registration must hand both back.
// konstruktion_begonnen again tells the first click from the second.
void spiegelpunkt_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  if (!e.konstruktion_begonnen) {
    // The first pick accepts only the shapes of teile[0], the point group. With nothing of it
    // picked, falscher_griff is signalled and nothing is made.
    const auto p = erstes_gewaehlt(z, spiegelpunkt_eltern.teile[0].formen);
    if (!p) return falscher_griff();
    TSpiegelpunktVorgaben& v = e.spiegelpunkt_vorgaben;
    farbe_ziehen(v);
    auto q = neues_objekt<TSpiegelpunkt>();
    // The point goes in through the elternteil's own setter, the same one the list editor's combo
    // is built from.
    spiegelpunkt_eltern.teile[0].setzen(*q, p->name);
    std::string name, beschriftung;
    neuer_spiegelpunktname(name, beschriftung);
    q->setze_name(name, beschriftung);
    // On failure the name and label go back, and konstruktion_begonnen stays false, so the next
    // click is again a point pick.
    if (!registrieren(q)) return buchstabe_zurueckgeben(name, beschriftung);
    e.konstruktion_begonnen = true;
    e.eingabehinweis = spiegelpunkt_eltern.teile[1].hinweis;
    return;
  }
  // The centre may be a point, a line or a curve, as teile[1].formen allows. A wrong pick returns
  // and leaves the step open for another try.
  const auto zentrum = erstes_gewaehlt(z, spiegelpunkt_eltern.teile[1].formen);
  if (!zentrum) return falscher_griff();
  // When no mirror point is found, the centre is not set, but the blinking ends and the step
  // closes all the same.
  if (TSpiegelpunkt* q = letztes<TSpiegelpunkt>()) {
    q->setze_sichtbar(true);
    u.listenfenster_aktualisieren(fenstername<TSpiegelpunkt>);
    spiegelpunkt_eltern.teile[1].setzen(*q, zentrum->name);
  }
  blinken_beenden(u);
  // true is passed here, where both perpendicular tools pass false to schritt_beenden.
  schritt_beenden(u, true, spiegelpunkt_eltern.wiederholen());
}

// --- The tools' pointer rows -------------------------------------------------------------

using v = einstellungen_zustand;
using g = werkzeuggruppe;
using enum halbes_objekt;

// clang-format off
constexpr werkzeugzeile werkzeugzeilen_hier[] = {
    mit_eltern(lotstrecke_eltern,
    {.angaben = {.art = werkzeug{listennummer_lotstrecken_liste},
                 .knopf = "lotstrecken_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::lotstrecken_vorgaben>,
     .schritt = [](maus_umgebung& u) { lot_schritt(u, false); },
     .schrittrang = stellen_von<TLotStrecke>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TLotStrecke>.knopf, g::andere, "lotstrecken_knopfClick", "Lotstrecke",
               "Modus Lotstrecke zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TLotStrecke>.zeichnen, "Lotstrecke2", "&Lotstrecke"}}),
    mit_eltern(lotgerade_eltern,
    {.angaben = {.art = werkzeug{listennummer_lotgeraden_liste},
                 .knopf = "lotgeraden_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::lotgeraden_vorgaben>,
     .schritt = [](maus_umgebung& u) { lot_schritt(u, true); },
     .schrittrang = stellen_von<TLotgerade>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TLotgerade>.knopf, g::andere, "lotgeraden_knopfClick", "Lotgerade",
               "Modus Lotgerade zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TLotgerade>.zeichnen, "Lotgerade2", "Lotgera&de"}}),
    // The perpendicular tool takes no point as the cursor tells it.
    nach_eltern<TSenkrechte, senkrechte_eltern, &v::senkrechten_vorgaben>(
    {.angaben = {werkzeug{listennummer_senkrechten_liste}, "senkrechten_knopf", zuruecknehmen},
     .flag = flag_von<&v::senkrechten_vorgaben>, .nimmt = nimmt_linie_durch_punkt,
     .schrittrang = stellen_von<TSenkrechte>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TSenkrechte>.knopf, g::andere, "senkrechte_darstellen", "Senkrechte",
               "Modus Senkrechte zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TSenkrechte>.zeichnen, "Senkrechte1", "Senk&rechte"}}),
    nach_eltern<TParallele, parallele_eltern, &v::parallelen_vorgaben>(
    {.angaben = {werkzeug{listennummer_parallelen_liste}, "parallelen_knopf", zuruecknehmen},
     .flag = flag_von<&v::parallelen_vorgaben>,
     .schrittrang = stellen_von<TParallele>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TParallele>.knopf, g::andere, "Parallele_darstellen", "parallele Gerade",
               "Modus Parallele zeichnen aktiv", {}, true},
     .zeichnen = {stellen_von<TParallele>.zeichnen, "Parallele1", "P&arallele"}}),
    mit_eltern(spiegelpunkt_eltern,
    {.angaben = {werkzeug{listennummer_spiegelpunkt_liste}, "spiegel_knopf", zuruecknehmen},
     .flag = flag_von<&v::spiegelpunkt_vorgaben>,
     .schritt = spiegelpunkt_schritt, .schrittrang = stellen_von<TSpiegelpunkt>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TSpiegelpunkt>.knopf, g::andere, "Spiegelpunkt_setzen",
               "Punkt-, Achsen- oder Kurvenspiegelung ",
               "Modus Punkt- oder Achsenspiegelung aktiv", {}, true},
     .zeichnen = {stellen_von<TSpiegelpunkt>.zeichnen, "Spiegelpunkt1", "Spiegelpunkt", true}}),
    nach_eltern<TWinkelstrahl, winkelstrahl_eltern, &v::winkelstrahl_vorgaben>(
    {.angaben = {werkzeug{listennummer_winkelstrahl_liste}, "winkelstrahl_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelstrahl_vorgaben>,
     .schrittrang = stellen_von<TWinkelstrahl>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TWinkelstrahl>.knopf, g::andere, "winkelstrahl_darstellen",
               "Strahl mit festem Winkel",
               "Modus Winkelstrahl zeichnen aktiv", {}, false}}),
    nach_eltern<TWinkelgerade, winkelgerade_eltern, &v::winkelgeraden_vorgaben>(
    {.angaben = {werkzeug{listennummer_winkelgeraden_liste}, "winkelgeraden_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelgeraden_vorgaben>,
     .schrittrang = stellen_von<TWinkelgerade>.schritt,
     .erster_punkt_blinkt = true,
     .knopf = {stellen_von<TWinkelgerade>.knopf, g::andere, "winkelgerade_darstellen",
               "Gerade mit festem Winkel",
               "Modus Winkelgerade zeichnen aktiv", {}, false}}),
};
// clang-format on

}  // namespace


}  // namespace zirko::schritte

// --- The kinds' list editors ---------------------------------------------------------------

namespace zirko::editoren {

namespace {

// Editor for the foot points. Two combos for the parent point and line come first, under the same
// captions and control names as punkt_von and linie_von. Then come the shared point columns and
// the context menu that the foot points share with the computed points.
editor_beschreibung lotfusspunkte() {
  editor_beschreibung b = grundlage("Lotfusspunkte bearbeiten", "Lotfusspunkte", {273, 242},
                                    "p_kontext_menu", 10, 60, "Punkt- und Linienelement");
  // Its combos show nothing and change nothing.
  b.zeilen_index = false;
  b.combos_traege = true;
  tabelle<TLotfusspunkt> t(b);
  t.combo("Punkt: ", "s_punkt", quelle_punkte, {}, {});
  t.combo("Linie:", "s_linie", quelle_linien, {}, {});
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Lotfu\xDFpunktfarbe", true);
  // punktmenue<TLotfusspunkt> fills the items of p_kontext_menu, the menu named in the grundlage
  // call above.
  t.menue(punktmenue<TLotfusspunkt>);
  return b;
}

// Editor for the mirror points. It has the parent combos, then the point style, the colour, five
// flags and four columns of the connecting line. Each column passes an action number (1 to 13) to
// its double-click action or toggle.
editor_beschreibung spiegelpunkte() {
  editor_beschreibung b = grundlage("Spiegelpunkte bearbeiten", "Spiegelpunkte", {313, 310},
                                    "spl_kontext_menu", 50, 40, "Punkt und Spiegelzentrum");
  using S = TSpiegelpunkt;
  tabelle<S> t(b);
  t.mit_stil();
  // The combos come from spiegelpunkt_eltern, so the centre combo offers the same points, lines
  // and curves the tool accepts.
  arten::eltern_combos(t, schritte::spiegelpunkt_eltern);
  t.text("Koordinaten:", "s_koordinaten1", "aktuelle Koordinaten des Spiegelpunktes",
         [](const S& o) { return listen_paar(o.x(), o.y()); }).paar();
  t.text("Spiegelzentrum:", "s_zentrum", "", [](const S& o) { return o.spiegelzentrum(); });
  // stil packs three decimal fields: the units are the form, the tens are the size minus one, and
  // the hundreds say whether the point is filled. Example: stil 142 gives form 2, size 42/10+1 =
  // 5, and voll because 142/100 is 1.
  t.text("Form:", "s_form", "", [](const S& o) {
     return ganz(o.stil() % 10);
   }).aktion(doppelklick::punktstil, 1);
  // The size is shown one above the stored tens digit, so a stored 0 reads 1 and a stored 9 reads
  // 10.
  t.text(
       "Gr\xF6\xDF"
       "e:",
       "s_groesse", "", [](const S& o) { return ganz((o.stil() % 100) / 10 + 1); })
      .aktion(doppelklick::punktstil, 2);
  t.farbe("Farbe:", "pfarbe_bild", "aktuelle Spiegelpunktfarbe", true, [](const S& o) {
     return o.farbe();
   }).aktion(doppelklick::punktfarbe, 3);
  // Reads yes only when stil/100 equals 1 exactly.
  t.text("voll:", "s_voll", "", [](const S& o) {
     return listen_janein(o.stil() / 100 == 1);
   }).aktion(doppelklick::voll, 4);
  // Columns 5 to 9 toggle through the getter and setter pairs given to schalter, so a click flips
  // the object's own flag.
  t.flag("sichtbar:", "s_sichtbar", "", [](const S& o) {
     return o.sichtbar();
   }).schalter(5, &S::sichtbar, &S::setze_sichtbar);
  t.flag("aktiv:", "s_aktiv", "", [](const S& o) {
     return o.aktiv();
   }).schalter(6, &S::aktiv, &S::setze_aktiv);
  t.flag("Koordinaten:", "s_koord", "", [](const S& o) {
     return o.koordinaten_sichtbar();
   }).schalter(7, &S::koordinaten_sichtbar, &S::setze_koordinaten_sichtbar);
  t.flag("Hilfslinien:", "s_hili", "", [](const S& o) {
     return o.hilfslinien_sichtbar();
   }).schalter(8, &S::hilfslinien_sichtbar, &S::setze_hilfslinien_sichtbar);
  t.flag("Beschriftung:", "s_schrift", "", [](const S& o) {
     return o.beschriftung_sichtbar();
   }).schalter(9, &S::beschriftung_sichtbar, &S::setze_beschriftung_sichtbar);
  // trenner() puts a separator above the connecting line's columns 10 to 13. Form and width both
  // open the line-style action.
  t.text("Form:", "s_vform", "Form der Verbindungslinie",
         [](const S& o) { return ganz(o.verbindungslinie_stil()); })
      .trenner()
      .aktion(doppelklick::linienstil, 10);
  t.text("Dicke:", "s_vdicke", "Breite der Verbindungslinie", [](const S& o) {
     return ganz(o.verbindungslinie_breite());
   }).aktion(doppelklick::linienstil, 11);
  t.farbe("Farbe:", "vfarbe_bild", "aktuelle Farbe der Verbindungslinie", true, [](const S& o) {
     return o.verbindungslinie_farbe();
   }).aktion(doppelklick::linienfarbe, 12);
  t.flag("sichtbar:", "s_vsichtbar", "Verbindungslinie wird dargestellt", [](const S& o) {
     return o.verbindungslinie_sichtbar();
   }).schalter(13, &S::verbindungslinie_sichtbar, &S::setze_verbindungslinie_sichtbar);
  // The ticks use the rm_spl item names of spl_zeilen below. The trace item is not ticked here,
  // while spl_menue in the context menu does tick it.
  t.menue([](const S& o, const menue_vorbereitung& m) {
    m.haken("rm_splko_ausgeben", o.koordinaten_sichtbar());
    m.haken("rm_splhi_ausgeben", o.hilfslinien_sichtbar());
    m.haken("rm_splna_ausgeben", o.beschriftung_sichtbar());
    m.haken("rm_spl_sichtbar", o.sichtbar());
    m.haken("rm_spl_aktiv", o.aktiv());
    m.haken("rm_vl_sichtbar", o.verbindungslinie_sichtbar());
  });
  return b;
}

// Shared editor for perpendicular segments and lines. eltern is the static parent row, so the
// combos match the tool's two picks. The first point column is labelled as the foot point's
// coordinates, and art becomes the word in the menu's captions through s_menue.
template <class T, const schritte::eltern_reihe<T>& eltern>
editor_beschreibung lot_art(std::string caption, std::string plural, QSize groesse,
                            std::string art) {
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<T> t(b);
  arten::eltern_combos(t, eltern);
  linien_felder(t, punkt_1, "Koordinaten des Lotfusspunktes");
  t.menue(s_menue<T>(std::move(art)));
  return b;
}

// Uses the same layout as lot_art, but both point columns are labelled with punkt_1 and punkt_2,
// and the menu word is Senkrechte.
editor_beschreibung senkrechten() {
  editor_beschreibung b = linien_grundlage("Senkrechte bearbeiten", "Senkrechten", {272, 220},
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<TSenkrechte> t(b);
  arten::eltern_combos(t, schritte::senkrechte_eltern);
  linien_felder(t, punkt_1, punkt_2);
  t.menue(s_menue<TSenkrechte>("Senkrechte"));
  return b;
}

// Editor for parallels, which adds the fixed-distance flag and the signed distance to the shared
// line columns. The distance is shown to three places through listen_zahl.
editor_beschreibung parallelen() {
  editor_beschreibung b = linien_grundlage("Parallelen bearbeiten", "Parallelen", {341, 298},
                                           "pa_kontext_menu", "Punkt- und Linienelement");
  tabelle<TParallele> t(b);
  arten::eltern_combos(t, schritte::parallele_eltern);
  linien_felder(t, punkt_1, "Koordinaten des Hilfspunktes");
  t.flag("fester Abstand:", "s_fest", "", [](const TParallele& o) { return o.fester_abstand(); });
  t.text("Abstand:", "s_abstand", "",
         [](const TParallele& o) { return listen_zahl(o.abstand(), 3); });
  // The menu's fixed-distance caption carries the current distance while the distance is fixed,
  // and plain text otherwise.
  t.menue([](const TParallele& o, const menue_vorbereitung& m) {
    m.haken("rm_pana_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_pasichtbar", "Parallele s&ichtbar");
    m.haken("rm_pasichtbar", o.sichtbar());
    m.text("rm_paaktiv", "Parallele ak&tiv");
    m.haken("rm_paaktiv", o.aktiv());
    m.haken("rmpafestabstand_setzen", o.fester_abstand());
    m.text("rmpafestabstand_setzen", o.fester_abstand()
                                         ? "fester Abstan&d (" + listen_zahl(o.abstand(), 3) + ")"
                                         : std::string("fester Abstan&d"));
    // Abstand angeben is enabled only while the fixed-distance item is ticked. It reads the tick
    // set two lines above, so the haken call must stay before it.
    m.frei("paAbstand_angeben", m.hat_haken("rmpafestabstand_setzen"));
  });
  return b;
}

// The segment editor is lot_art with the segment's parent row, and Lotstrecke as the menu word.
editor_beschreibung lotstrecken() {
  return lot_art<TLotStrecke, schritte::lotstrecke_eltern>("Lotstrecken bearbeiten", "Lotstrecken", {272, 220}, "Lotstrecke");
}
// The perpendicular line editor is lot_art with its own parent row and size.
editor_beschreibung lotgeraden() {
  return lot_art<TLotgerade, schritte::lotgerade_eltern>("Lotgeraden bearbeiten", "Lotgeraden", {272, 218}, "Lotgerade");
}
// Editor for both angle kinds. It has the parent combos, the start and helper point columns, and
// the angle through listen_grad to 2 places. The menu lambda captures art by copy to build
// captions such as "Winkelstrahl s&ichtbar".
template <class T, const schritte::eltern_reihe<T>& eltern>
editor_beschreibung winkel_art(std::string caption, std::string plural, std::string art) {
  editor_beschreibung b = grundlage(std::move(caption), std::move(plural), {272, 235},
                                    "wis_kontext_menu", 10, 60, "Punkt- und Linienelement");
  tabelle<T> t(b);
  arten::eltern_combos(t, eltern);
  linien_felder(t, "Koordinaten des Anfangspunktes", "Koordinaten des Hilfspunktes");
  t.text("Winkel:", "s_winkel", "", [](const T& o) { return listen_grad(o.winkel(), 2, false); });
  t.menue([art](const T& o, const menue_vorbereitung& m) {
    // The angle item's caption carries the object's angle and name through winkel_angeben_caption,
    // which is the same call wis_menue makes for the context menu.
    m.text("rm_wisWinkelangeben", winkel_angeben_caption(o.winkel(), o.name()));
    m.haken("rm_wisna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wissichtbar", art + " s&ichtbar");
    m.haken("rm_wissichtbar", o.sichtbar());
    m.text("rm_wisaktiv", art + " ak&tiv");
    m.haken("rm_wisaktiv", o.aktiv());
  });
  return b;
}

// Angle rays: winkel_art with the ray's parent row.
editor_beschreibung winkelstrahlen() {
  return winkel_art<TWinkelstrahl, schritte::winkelstrahl_eltern>("Winkelstrahlen bearbeiten", "Winkelstrahlen", "Winkelstrahl");
}

// Angle lines: the same editor as the rays, with the line's parent row and word.
editor_beschreibung winkelgeraden() {
  return winkel_art<TWinkelgerade, schritte::winkelgerade_eltern>("Winkelgeraden bearbeiten", "Winkelgeraden", "Winkelgerade");
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt spl_namen[] = {{"rm_splform", "Punkt&form ("}};
// For parallels only the form item has its object's name added after its prefix.
constexpr namens_punkt pa_namen[] = {{"rm_paform", "&Form ("}};
// Each point kind is a parent of the point source and has its point record; each straight
// line kind is a parent of the line source and has its line record.
constexpr listen_art zeilen[] = {
    punktart_zeile<TLotfusspunkt, &E::lotfusspunkt_vorgaben>(
        {fenstername<TLotfusspunkt>, lotfusspunkte}, "Lotfusspunkt", p_namen),
    punktart_zeile<TSpiegelpunkt, &E::spiegelpunkt_vorgaben>(
        {fenstername<TSpiegelpunkt>, spiegelpunkte}, "Spiegelpunkt", spl_namen),
    linienart_zeile<TLotStrecke, &E::lotstrecken_vorgaben>({fenstername<TLotStrecke>, lotstrecken}, "Lotstrecken", s_namen),
    linienart_zeile<TLotgerade, &E::lotgeraden_vorgaben>({fenstername<TLotgerade>, lotgeraden}, "Lotgeraden", s_namen),
    linienart_zeile<TSenkrechte, &E::senkrechten_vorgaben>({fenstername<TSenkrechte>, senkrechten}, "Senkrechten", s_namen),
    linienart_zeile<TParallele, &E::parallelen_vorgaben>({fenstername<TParallele>, parallelen}, "Parallelen", pa_namen),
    // Their menu names its object in the angle's item (`winkel_angeben_caption`).
    linienart_zeile<TWinkelstrahl, &E::winkelstrahl_vorgaben>(
        {fenstername<TWinkelstrahl>, winkelstrahlen}, "Winkelstrahlen"),
    linienart_zeile<TWinkelgerade, &E::winkelgeraden_vorgaben>(
        {fenstername<TWinkelgerade>, winkelgeraden}, "Winkelgeraden"),
};
}  // namespace

}  // namespace zirko::editoren
// --- The context menus and "&Optionen" rows -------------------------------------------------
// Mirror points, perpendicular segments, foot points, perpendicular lines, perpendiculars,
// parallels, angle rays and angle lines: their menus, their kinds' rows and their
// commands. The foot points share the computed points' menu and the perpendicular lines
// the straight lines' menu (kontextmenue/geteilte_menues.h).

namespace zirko::kontext {

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile spl_zeilen[] = {
    {"rm_splform", "Punkt&form", "rm_form_setzen", false},
    {"rm_splfarbe", "Punktf&arbe", "rm_farbe_setzen", false},
    {"rm_splbeschriftung", "Punktbes&chriftung", "rm_beschriftung_setzen", false},
    trenner,
    {"rm_splvlform", "F&orm der Verbindungslinie", "rmsform_setzen", false},
    {"rm_splvlfarbe", "Fa&rbe der Verbindungslinie", "rmsfarbe_setzen", false},
    {"rm_splvlbreite", "Strichbreite der Verbin&dungslinie", "rmsform_setzen", false},
    {"rm_vl_sichtbar", "&Verbindungslinie sichtbar", "rm_vlsichtbar_setzen", true},
    trenner,
    {"rm_splko_ausgeben", "&Koordinaten ausgeben", "rm_ko_ausgeben", true},
    {"rm_splhi_ausgeben", "&Hilfslinien ausgeben", "rm_hi_ausgeben", true},
    {"rm_splna_ausgeben", "&Beschriftung anzeigen", "rm_na_ausgeben", true},
    trenner,
    {"rm_spl_sichtbar", "s&ichtbar", "rm_sichtbar_setzen", true},
    {"rm_spl_aktiv", "ak&tiv", "rm_aktiv_setzen", true},
    trenner,
    {"rm_splspur_ziehen", "&Spur ziehen", "rmsplspurziehen_setzen", true},
    trenner,
    {"rm_splListe", "&Liste aller Spiegelpunkte", "rmsplliste_anzeigen", false},
    trenner,
    {"schliessen3", "schli&e\xDF" "en", nullptr, false},
};

// The parallels' menu. Form and Strichbreite both run rmpaform_setzen. The last field is true for
// the items that pa_menue and the editor tick.
constexpr menue_zeile pa_zeilen[] = {
    {"rm_paform", "&Form", "rmpaform_setzen", false},
    {"rm_paFarbe", "F&arbe", "rmpafarbe_setzen", false},
    {"rm_paStrichbreite", "&Strichbreite", "rmpaform_setzen", false},
    {"rm_paBeschriftung", "Bes&chriftung", "rmpabeschriftung_setzen", false},
    trenner,
    {"rm_pana_ausgeben", "&Beschriftung anzeigen", "rmpana_ausgeben", true},
    {"rm_pasichtbar", "s&ichtbar", "rmpasichtbar_setzen", true},
    {"rm_paaktiv", "ak&tiv", "rmpaAktiv_setzen", true},
    trenner,
    {"paAbstand_angeben", "Abstand a&ngeben", "rmpaAbstand_setzen", false},
    {"rmpafestabstand_setzen", "fester Abstan&d", "rmpa_festabstand_setzen", true},
    trenner,
    {"rm_paListe", "&Liste aller Parallelen", "rmpaListe_anzeigen", false},
    trenner,
    {"MenuItem26", "schli&e\xDF" "en", nullptr, false},
};

// A single menu serves both angle kinds. Form and Strichbreite share rmwisform_setzen. The reverse
// item is ticked only for rays and is disabled for lines by wis_menue.
constexpr menue_zeile wis_zeilen[] = {
    {"rm_wisWinkelangeben", "&Winkel in \xB0", "rmwisWinkel_setzen", false},
    {"rm_wisKomp180", "&Richtungsumkehr", "rmwisKomp180_setzen", true},
    trenner,
    {"rm_wisform", "&Form", "rmwisform_setzen", false},
    {"rm_wisfarbe", "F&arbe", "rmwisfarbe_setzen", false},
    {"rm_wisstrichbreite", "&Strichbreite", "rmwisform_setzen", false},
    {"rm_wisbeschriftung", "Bes&chriftung", "rm_wisBeschriftung_setzen", false},
    trenner,
    {"rm_wisna_ausgeben", "&Beschriftung anzeigen", "rmwisna_ausgeben", true},
    {"rm_wisWi_ausgeben", "&Winkelangabe anzeigen", "rmwisWi_ausgeben", true},
    {"rm_wissichtbar", "s&ichtbar", "rmwisichtbar_setzen", true},
    {"rm_wisaktiv", "ak&tiv", "rmwisaktiv_setzen", true},
    trenner,
    {"rm_WisListe", "&Liste aller Winkelstrahlen", "rmwisliste_anzeigen", false},
    trenner,
    {"schliessen9", "schli&e\xDF" "en", nullptr, false},
};

// This group's own menus. Each name matches a menu given to an editor's grundlage call and to a
// kontext_art row below.
constexpr menue_angaben menues[] = {
    {"spl_kontext_menu", false, spl_zeilen},
    {"pa_kontext_menu", false, pa_zeilen},
    {"wis_kontext_menu", false, wis_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void spl_menue(const TSpiegelpunkt& p, const kontext_art&) {
  // The form item's caption gets the point's name through namens_caption. The marks follow the
  // point's flags, including its trace and its connecting line.
  caption("rm_splform", namens_caption("rm_splform", p.name()));
  marke("rm_splko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_splhi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_splna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_spl_sichtbar", p.sichtbar());
  marke("rm_spl_aktiv", p.aktiv());
  marke("rm_splspur_ziehen", p.spur());
  marke("rm_vl_sichtbar", p.verbindungslinie_sichtbar());
}

// The visible and active captions come from the kind's row in arten (a.sichtbar, a.aktiv), not
// from fixed text here.
void pa_menue(const TParallele& pa, const kontext_art& a) {
  caption("rm_paform", namens_caption("rm_paform", pa.name()));
  caption("rm_pasichtbar", a.sichtbar);
  caption("rm_paaktiv", a.aktiv);
  // In the context menu the distance is formatted through zahl_text, while the editor's menu uses
  // listen_zahl with three places.
  caption("rmpafestabstand_setzen",
          pa.fester_abstand() ? "fester Abstan&d (" + zahl_text(pa.abstand()) + ")"
                              : std::string("fester Abstan&d"));
  marke("rm_pana_ausgeben", pa.beschriftung_sichtbar());
  marke("rm_pasichtbar", pa.sichtbar());
  marke("rm_paaktiv", pa.aktiv());
  marke("rmpafestabstand_setzen", pa.fester_abstand());
  // The distance item is enabled straight from the object's flag, where the editor's menu reads
  // the tick instead.
  frei("paAbstand_angeben", pa.fester_abstand());
}

// Angle rays and angle lines; only the ray's direction can be reversed.
template <class W, bool strahl>
void wis_menue(const W& w, const kontext_art& a) {
  // strahl is fixed for each kind in arten: true for the ray and false for the angle line. The
  // form caption is reset to the plain text each time.
  caption("rm_wisWinkelangeben", winkel_angeben_caption(w.winkel(), w.name()));
  caption("rm_wisform", "&Form");
  caption("rm_wissichtbar", a.sichtbar);
  caption("rm_wisaktiv", a.aktiv);
  caption("rm_WisListe", a.liste);
  marke("rm_wisna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wissichtbar", w.sichtbar());
  marke("rm_wisaktiv", w.aktiv());
  // The angle text's mark too, so that its toggle inverts this object's own flag.
  marke("rm_wisWi_ausgeben", w.winkel_sichtbar());
  // With if constexpr the richtungsumkehr call is not instantiated for the angle line, so W needs
  // that member only when strahl is true. For lines the reverse item is disabled, and its mark is
  // not touched.
  if constexpr (strahl) marke("rm_wisKomp180", w.richtungsumkehr());
  frei("rm_wisKomp180", strahl);
}

// --- The kinds' share of the shared line style and colour ------------------------------------
// The lines take part with their own style and colour (`linienstil_von`, `linienfarbe_von`),
// the mirror point with its connecting line.

bool verbindungslinie_form() {
  // Applies to the selected mirror point. linienstil_fuer gets the connecting line's kind code,
  // its current style and width, and a setter that writes both back.
  return anwenden<TSpiegelpunkt>([](TSpiegelpunkt& p, wahl<TSpiegelpunkt> w) {
    linienstil_fuer(w, objektart_spiegel_verbindungslinie, p.verbindungslinie_stil(),
                    p.verbindungslinie_breite(),
                    [](TSpiegelpunkt& q, std::int32_t s, std::int32_t b) {
                      q.setze_verbindungslinie_stil(s);
                      q.setze_verbindungslinie_breite(b);
                    });
  });
}

// The current connecting line colour seeds the dialog. A cancelled dialog (an empty result)
// returns before anything is set or redrawn. The write goes through w.holen(), and a null result
// skips it, though the drawing is still refreshed.
bool verbindungslinie_farbe() {
  return anwenden<TSpiegelpunkt>([](TSpiegelpunkt& p, wahl<TSpiegelpunkt> w) {
    const auto c = farbe_waehlen(p.verbindungslinie_farbe());
    if (!c) return;
    if (TSpiegelpunkt* q = w.holen()) q->setze_verbindungslinie_farbe(*c);
    neu_zeichnen();
  });
}

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    linien_zeile<TLotStrecke>("Lotstrecke s&ichtbar", "Lotstrecke ak&tiv",
                              "&Liste aller Lotstrecken"),
    art_zeile<TLotfusspunkt, p_menue<TLotfusspunkt>>("p_kontext_menu", "Lotfusspunkt s&ichtbar",
                                                     "Lotfusspunkt ak&tiv",
                                                     "&Liste aller Lotfusspunkte"),
    // (its active caption is spelt as its users know it)
    linien_zeile<TLotgerade>("Lotgerade s&ichtbar", "Logerade ak&tiv",
                             "&Liste aller Lotgeraden"),
    linien_zeile<TSenkrechte>("Senkrechte s&ichtbar", "Senkrechte ak&tiv",
                              "&Liste aller Senkrechten"),
    art_zeile<TSpiegelpunkt, spl_menue>("spl_kontext_menu", nullptr, nullptr, nullptr,
                                        verbindungslinie_form, verbindungslinie_farbe),
    art_zeile<TParallele, pa_menue>("pa_kontext_menu", "Parallele s&ichtbar",
                                    "Parallele ak&tiv", nullptr),
    art_zeile<TWinkelstrahl, wis_menue<TWinkelstrahl, true>>("wis_kontext_menu", "Winkelstrahl s&ichtbar", "Winkelstrahl ak&tiv",
        "&Liste aller Winkelstrahlen"),
    art_zeile<TWinkelgerade, wis_menue<TWinkelgerade, false>>("wis_kontext_menu", "Winkelgerade s&ichtbar", "Winkelgerade ak&tiv",
        "&Liste aller Winkelgeraden"),
};

// --- What the commands share ----------------------------------------------------------------

template <class F>
bool wis_alle(F&& f) {
  // Runs f on whichever angle kind is selected, with the ray listed first. The commands below pass
  // generic lambdas so that one body serves TWinkelstrahl and TWinkelgerade.
  return anwenden<TWinkelstrahl, TWinkelgerade>(f);
}

// --- The commands --------------------------------------------------------------------------

void befehle(befehlstabelle& t) {
  // --- Mirror points (the other items of their menu are shared with the points) ---
  t["rm_vlsichtbar_setzen"] = [](QAction& a) {
    // umschalten gets a runner over the selected mirror point and a setter for the new state of
    // the connecting line.
    umschalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); },
               [](TSpiegelpunkt& p, bool an) { p.setze_verbindungslinie_sichtbar(an); });
  };
  t["rmsplspurziehen_setzen"] = [](QAction& a) {
    spur_schalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); }, true);
  };
  t["rmsplliste_anzeigen"] = [](QAction&) {
    // The list opens only when a mirror point is selected.
    if (gewaehlt<TSpiegelpunkt>()) liste_zeigen(fenstername<TSpiegelpunkt>);
  };

  // --- Parallels ---
  t["rmpaform_setzen"] = [](QAction&) { linienstil_von<TParallele>(); };
  t["rmpafarbe_setzen"] = [](QAction&) { linienfarbe_von<TParallele>(); };
  t["rmpabeschriftung_setzen"] = [](QAction&) {
    // The label dialog gets the parallel's kind code and is placed through platz_angepasst(200,
    // 150), like the other value dialogs here.
    anwenden<TParallele>([](TParallele&, wahl<TParallele> w) {
      beschriftung_bearbeiten(w, objektart_parallele, platz_angepasst(200, 150));
    });
  };
  t["rmpana_ausgeben"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmpasichtbar_setzen"] = [](QAction& a) {
    // Visible and active are coupled: each toggle passes the other item's name, so the two menu
    // marks can be kept in step.
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { sichtbar_koppeln(p, an, "rm_paaktiv"); });
  };
  t["rmpaAktiv_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { aktiv_koppeln(p, an, "rm_pasichtbar"); });
  };
  // The distance is signed (it gives the side); the dialog keeps it within -1500 ... 1500.
  t["rmpaAbstand_setzen"] = [](QAction&) {
    // The current distance prefills the value dialog. An empty answer returns at once, leaving the
    // parallel unchanged and not redrawn.
    anwenden<TParallele>([](TParallele& p, wahl<TParallele> w) {
      const auto v = wert_abfragen(zahl_text(p.abstand()), "Abstand einer Parallelen \xE4ndern",
                                   "Abstand", "Abstand der Parallelen", "Abstand:",
                                   "festen Abstand der Parallelen eingeben", platz_angepasst(200, 150));
      if (!v) return;
      // The answer is converted to double, and the write goes through w.holen(), so a null result
      // skips it.
      if (TParallele* q = w.holen()) q->setze_abstand(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmpa_festabstand_setzen"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_fester_abstand(an); });
  };
  // Unlike the mirror point's list item, this one opens the list without checking the selection.
  t["rmpaListe_anzeigen"] = [](QAction&) { liste_zeigen(fenstername<TParallele>); };

  // --- Angle rays and angle lines (the ray first) ---
  t["rmwisWinkel_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      // The kind is decided at compile time from klasse_von<decltype(o)>, and it picks the ray's
      // or the line's dialog texts.
      const bool strahl = std::is_same_v<klasse_von<decltype(o)>, TWinkelstrahl>;
      // The stored angle is in radians and is shown in degrees: 0.5236 gives about 30.
      const auto v = wert_abfragen(
          zahl_text(o.winkel() / std::numbers::pi * 180),
          strahl ? "Winkel eines Winkelstrahls \xE4ndern" : "Winkel einer Winkelgeraden \xE4ndern",
          "Winkel in \xB0", strahl ? "Winkel des Winkelstrahls" : "Winkel der Winkelgeraden",
          "Winkel:",
          strahl ? "Winkel des Winkelstrahls in \xB0 eingeben"
                 : "Winkel der Winkelgeraden in \xB0 eingeben",
          platz_angepasst(200, 150));
      if (!v) return;
      // The answer is turned back into radians in long double before narrowing: 45 gives 45/180·π,
      // about 0.7854.
      if (auto* q = w.holen()) q->setze_winkel(static_cast<double>(*v / 180 * std::numbers::pi_v<long double>));
      neu_zeichnen();
    });
  };
  // A runner over both angle kinds. The toggles below capture it, so each one reaches whichever
  // kind is selected.
  const auto wis = [](auto f) { return wis_alle(f); };
  t["rmwisKomp180_setzen"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_richtungsumkehr(an); });
  };
  t["rmwisform_setzen"] = [](QAction&) {
    // The style command goes to the angle line only when the call for the ray yields false.
    if (!linienstil_von<TWinkelstrahl>()) linienstil_von<TWinkelgerade>();
  };
  // A cancelled colour dialog leaves the drawing alone.
  t["rmwisfarbe_setzen"] = [](QAction&) {
    if (!linienfarbe_von<TWinkelstrahl>()) linienfarbe_von<TWinkelgerade>();
  };
  t["rm_wisBeschriftung_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      // art_von gives the kind code of whichever kind o is, so the label dialog names the right
      // kind.
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(o)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmwisna_ausgeben"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_beschriftung_sichtbar(an); });
  };
  // This toggle flips the object's own winkel_sichtbar; wis_menue sets its mark from that flag.
  t["rmwisWi_ausgeben"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_winkel_sichtbar(an); });
  };
  t["rmwisichtbar_setzen"] = [wis](QAction& a) {
    // Visible and active are coupled in the same way as for parallels, each naming the other's
    // item.
    umschalten(a, wis, [](auto& o, bool an) { sichtbar_koppeln(o, an, "rm_wisaktiv"); });
  };
  t["rmwisaktiv_setzen"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { aktiv_koppeln(o, an, "rm_wissichtbar"); });
  };
  // The only list item that opens while a construction tool is on.
  t["rmwisliste_anzeigen"] = [](QAction&) {
    // The ray is checked first. With neither kind selected nothing opens, and both calls pass true
    // to liste_zeigen.
    if (gewaehlt<TWinkelstrahl>())
      liste_zeigen(fenstername<TWinkelstrahl>, true);
    else if (gewaehlt<TWinkelgerade>())
      liste_zeigen(fenstername<TWinkelgerade>, true);
  };
}

}  // namespace

}  // namespace zirko::kontext

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// The mirror point's submenu ends with its connecting line.
void verbindungslinie(eintrag& spl, umgebung_zeiger u) {
  // The mirror point's options submenu gets a separator and then four items for the connecting
  // line. Form and width both call linienstil with this kind code, under different item names.
  const std::int32_t art = objektart_spiegel_verbindungslinie;
  spl.kinder.push_back(trenner());
  spl.kinder.push_back(linienstil("F&orm der Verbindungslinie", "vl_form_edit", u, art));
  // The colour and the show toggle edit fields of spiegelpunkt_vorgaben through the references
  // their lambdas return.
  spl.kinder.push_back(einzelfarbe("Fa&rbe der Verbindungslinie", "vl_farbe_edit", u,
                                   [](E& z) -> farbwert& {
                                     return z.spiegelpunkt_vorgaben.verbindungslinie_farbe;
                                   }));
  spl.kinder.push_back(linienstil("S&trichbreite der Verbindungslinie", "vl_breite_edit", u, art));
  spl.kinder.push_back(umschalter("Verbindungslinie an&zeigen", "vl_anzeigen", marke_folgt,
                                  [](E& z) -> bool& {
                                    return z.spiegelpunkt_vorgaben.verbindungslinie_sichtbar;
                                  }));
}

// rank, title, record, kind code, item names (form, colour, coordinates, help lines,
// label), further items
constexpr punktart_zeile punktarten[] = {
    {stellen_von<TLotfusspunkt>.optionen,
     "Lot&fusspunkt-Parameter",
     [](E& z) { return punktfelder_von(z.lotfusspunkt_vorgaben); },
     objektart_lotfusspunkt,
     {"lfp_form_edit", "lfp_farbe_setzen", "lfpko_ausgeben", "lfphi_ausgeben", "lfpna_ausgeben"},
     nullptr},
    {stellen_von<TSpiegelpunkt>.optionen,
     "Spiegelp&unkt-Parameter",
     [](E& z) { return punktfelder_von(z.spiegelpunkt_vorgaben); },
     objektart_spiegelpunkt,
     {"spl_form_edit", "spl_farbe_setzen", "splko_ausgeben", "splhi_ausgeben", "splNa_ausgeben"},
     verbindungslinie},
};

// The default angle of new angle rays or lines, in degrees through the value dialog.
eintrag standardwinkel(std::string name, umgebung_zeiger u, feld<double> winkel, bool strahl) {
  // The value dialog comes from u. When u gives no dialog, the item does nothing.
  return punkt("&Winkel in \xB0", std::move(name), [u, winkel, strahl](QAction&) {
    TForm12* d = u->wert_dialog ? u->wert_dialog() : nullptr;
    if (!d) return;
    // The default is stored in radians and shown in degrees: π/6 shows as 30, formatted through
    // fix with 1 and 3, and cut to 25 characters.
    double& w = winkel(einstellungen());
    const double grad = w * 180 / std::numbers::pi;
    d->wert = zahltext_grob(fix(grad, 1, 3)).substr(0, 25);
    if (strahl)
      d->texte_setzen("Winkel eines Winkelstrahls \xE4ndern", "Winkel in \xB0",
                      "Winkel des Winkelstrahls", "Winkel:",
                      "Winkel des Winkelstrahls in \xB0 eingeben");
    else
      d->texte_setzen("Winkel einer Winkelgeraden \xE4ndern", "Winkel in \xB0",
                      "Winkel der Winkelgeraden", "Winkel:",
                      "Winkel der Winkelgeraden in \xB0 eingeben");
    d->move(zeiger_platz(*d, 200, 150));
    // d->wert is read back after exec. A text that zahl_umwandeln cannot parse sets the default to
    // π/4, that is 45 degrees. A readable 60 becomes 60·π/180, about 1.0472.
    d->exec();
    long double v = 0;
    winkel(einstellungen()) = zahl_umwandeln(d->wert, v)
                                  ? static_cast<double>(v) * std::numbers::pi / 180
                                  : std::numbers::pi / 4;
  });
}

// The default angle first and the angle text last, for angle rays and angle lines.
template <double E::*winkel, TWinkellinienVorgaben E::*satz, bool strahl>
void winkel_zusatz(eintrag& e, umgebung_zeiger u) {
  // satzfeld binds the closing toggle to winkel_sichtbar of the kind's defaults record. The item
  // names switch between the wis and wig forms with strahl.
  e.kinder.insert(e.kinder.begin(),
                  standardwinkel(strahl ? "wiswinkel_setzen" : "wigwinkel_setzen", u,
                                 [](E& z) -> double& { return z.*winkel; }, strahl));
  e.kinder.push_back(umschalter("Win&kelangabe anzeigen",
                                strahl ? "wiswinkel_ausgeben" : "wigwinkel_ausgeben", folgt_marke,
                                satzfeld(satz, &TWinkellinienVorgaben::winkel_sichtbar)));
}

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {stellen_von<TLotStrecke>.optionen,
     "&Lotstrecken-Parameter",
     [](E& z) { return linienfelder_von(z.lotstrecken_vorgaben); },
     objektart_lotstrecke,
     {"ls_form_setzen", "ls_farbe_setzen", "ls_dicke_setzen", "lstr_namen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TLotgerade>.optionen,
     "L&otgeraden-Parameter",
     [](E& z) { return linienfelder_von(z.lotgeraden_vorgaben); },
     objektart_lotgerade,
     {"lg_form_setzen", "lg_farbe_setzen", "lg_dicke_setzen", "lg_namen_ausgeben"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TSenkrechte>.optionen,
     "Senkre&chten-Parameter",
     [](E& z) { return linienfelder_von(z.senkrechten_vorgaben); },
     objektart_senkrechte,
     {"sr_form_setzen", "sr_farbe_setzen", "sr_dicke_setzen", "srnamen_ausgeben"},
     folgt_marke,
     true,
     false,
     nullptr},
    {stellen_von<TParallele>.optionen,
     "P&arallelen-Parameter",
     [](E& z) { return linienfelder_von(z.parallelen_vorgaben); },
     objektart_parallele,
     {"Pa_form_setzen", "Pa_farbe_setzen", "Pa_dicke_setzen", "panamen_ausgeben"},
     folgt_marke,
     true,
     false,
     nullptr},
    {stellen_von<TWinkelstrahl>.optionen,
     "Winkelstrahl-Parameter",
     [](E& z) { return linienfelder_von(z.winkelstrahl_vorgaben); },
     objektart_winkelstrahl,
     {"wis_form_setzen", "wis_farbe_setzen", "wis_dicke_setzen", "wisnamen_ausgeben"},
     folgt_marke,
     false,
     false,
     winkel_zusatz<&E::winkelstrahl_winkel, &E::winkelstrahl_vorgaben, true>},
    {stellen_von<TWinkelgerade>.optionen,
     "Winkelgeraden-Parameter",
     [](E& z) { return linienfelder_von(z.winkelgeraden_vorgaben); },
     objektart_winkelgerade,
     {"wig_form_setzen", "wig_farbe_setzen", "wig_dicke_setzen", "wignamen_ausgeben"},
     folgt_marke,
     false,
     false,
     winkel_zusatz<&E::winkelgeraden_winkel, &E::winkelgeraden_vorgaben, false>},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::arten {

// Gathers this group's tables for the main window: the kinds' and tools' pointer rows, the list
// editors, the context menus with their kind rows and commands, and the point and line option
// tables. The third option slot is left empty.
fensterfamilie punkt_linie() {
  return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier},
          .listen = editoren::zeilen,
          .menues = {kontext::arten, kontext::menues, kontext::befehle},
          .optionszeilen = {optionen::punktarten, optionen::linienarten, {}}};
}

}  // namespace zirko::arten
