// The steps of the tools that pick a point and then a line: the perpendicular segment and
// line with their foot point, the perpendicular through a point, the parallel, the ray and
// line at an angle, and the mirror point; with the pointer rows of their kinds.
#include <cmath>
#include <memory>
#include <span>
#include <type_traits>

#include "geometry/mainwindow/arten/arten_intern.h"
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
  auto o = neues_objekt<T>();
  o->setze_punkt(punkt);
  o->setze_name(name());
  return registrieren(o);
}

// The opening pick of the point-and-line tools: a point is needed.
template <class T, class V>
void oeffnen(V& v, std::string (*name)(), const char* hinweis) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  farbe_ziehen(v);
  if (!linienobjekt_oeffnen<T>(p->name, name)) return;
  e.konstruktion_begonnen = true;
  e.eingabehinweis = hinweis;
}

// The completing pick of the perpendicular, parallel and the rays and lines at an angle.
template <class T>
void linie_setzen(maus_umgebung& u, const char* liste, const char* wiederholung) {
  const auto l = erstes_gewaehlt(hauptzustand(), linien);
  if (!l) return falscher_griff();
  if (T* o = letztes<T>()) {
    o->setze_sichtbar(true);
    u.listenfenster_aktualisieren(liste);
    o->setze_linie(l->name);
  }
  blinken_beenden(u);
  schritt_beenden(u, false, wiederholung);
}

}  // namespace

// --- The kinds' pointer rows -------------------------------------------------------------

namespace {

using namespace beschreibungsteile;
using treffer::linienregel;

std::string lotstrecke_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TLotStrecke>(i);
  if (!o) return {};
  return kopf("Lotstrecke", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
         umbruch() + " \xDF=" + alpha(o->steigung()) + "\xB0  l=" + zahl_n(o->laenge()) +
         gleichung(o->gleichung());
}

std::string lotgerade_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TLotgerade>(i);
  return o ? richtungslinie("Lotgerade", *o, o->punkt(), o->linie()) : std::string();
}

std::int32_t lotfusspunkt_zeiger() {
  return treffer::zeiger_wenn(werkzeug_nimmt(nimmt_punkt) || werkzeug_nimmt(nimmt_fusspunkt));
}

std::string lotfusspunkt_beschreibung(std::int32_t i) {
  const TLotfusspunkt* p = objekt_bei<TLotfusspunkt>(i);
  if (!p) return {};
  return kopf("Lotfusspunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
         spur_eigene_zeile(p->spur(), p->spurkurve());
}

std::string senkrechte_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TSenkrechte>(i);
  return o ? richtungslinie("Senkrechte", *o, o->punkt(), o->linie()) : std::string();
}

std::string parallele_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TParallele>(i);
  if (!o) return {};
  return kopf("Parallele", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
         umbruch() + " \xDF=" + alpha(o->steigung()) + "\xB0  d=" + zahl_n(std::abs(o->abstand())) +
         (o->fester_abstand() ? " fest" : "") + gleichung(o->gleichung());
}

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
  const TWinkelstrahl* o = objekt_bei<T>(i);
  if (!o) return {};
  return kopf(std::is_same_v<T, TWinkelstrahl> ? "Winkelstrahl" : "Winkelgerade", o->name(),
              o->beschriftung()) +
         klammer(o->punkt(), o->linie()) + umbruch() + " \xDF=" + grad(o->richtung()) +
         "\xB0  winkel=" + grad(o->winkel()) + "\xB0" + gleichung(o->gleichung());
}

// The mirror point is an anchor of the text tool only after the lines and circles.
constexpr zeigerart spiegelpunktzeile() {
  zeigerart r = als_punkt<TSpiegelpunkt>(
      zeigerzeile<TSpiegelpunkt>(4, "TForm19",
                                 gestalt_punkt, 0,
                                 treffer::punkt_unter_maus<TSpiegelpunkt, treffer::punkt_zeiger>,
                                 spiegelpunkt_beschreibung,
          {.rang = 5, .caption = "Spiegelp&unkt-Liste", .name = "SpiegelpunktListe1Click",
           .breite = 293, .hoehe = 272, .dx = -317, .dy = 180}));
  r.spaeter_anker = true;
  return r;
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    zeigerzeile<TLotStrecke>(9, "TForm24", gestalt_linie, 1,
        treffer::linie_unter_maus<TLotStrecke, linienregel::strecke, treffer::linien_zeiger>,
        lotstrecke_beschreibung,
        {.rang = 10, .caption = "Lotstr&ecken-Liste", .name = "LotstreckenListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 330}),
    als_punkt<TLotfusspunkt>(
        zeigerzeile<TLotfusspunkt>(2, "TForm17",
            gestalt_punkt, 0, treffer::punkt_unter_maus<TLotfusspunkt, lotfusspunkt_zeiger>,
            lotfusspunkt_beschreibung,
            {.rang = 4, .caption = "&Lotfusspunkt-Liste", .name = "Lotfusspunkt_liste_zeigen",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 150})),
    zeigerzeile<TLotgerade>(10, "TForm25", gestalt_linie, 3,
        treffer::linie_unter_maus<TLotgerade, linienregel::ganz, treffer::linien_zeiger>,
        lotgerade_beschreibung,
        {.rang = 11, .caption = "L&otgeraden-Liste", .name = "LotgeradenListe1Click",
         .breite = 273, .hoehe = 218, .dx = -297, .dy = 360}),
    zeigerzeile<TSenkrechte>(13, "TForm28", gestalt_linie, 3,
        treffer::linie_unter_maus<TSenkrechte, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        senkrechte_beschreibung,
        {.rang = 14, .caption = "Senkre&chten-Liste", .name = "SenkrechtenListe1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 450}),
    zeigerzeile<TParallele>(14, "TForm29", gestalt_linie, 3,
        treffer::linie_unter_maus<TParallele, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        parallele_beschreibung,
        {.rang = 15, .caption = "P&arallelen-Liste", .name = "ParallelenListe1Click",
         .breite = 273, .hoehe = 241, .dx = -297, .dy = 460}),
    spiegelpunktzeile(),
    zeigerzeile<TWinkelstrahl>(20, "TForm37",
        gestalt_linie, 2,
        treffer::linie_unter_maus<TWinkelstrahl, linienregel::strahl,
                                  treffer::linien_oder_senkrechte_zeiger>,
        winkellinie_beschreibung<TWinkelstrahl>,
        {.rang = 17, .caption = "Winkelstrahl-Liste", .name = "WinkelstrahlListe1Click",
         .breite = 273, .hoehe = 235, .dx = -297, .dy = 440, .frischt_selbst_auf = true}),
    zeigerzeile<TWinkelgerade>(21, "TForm38",
        gestalt_linie, 3,
        treffer::linie_unter_maus<TWinkelgerade, linienregel::ganz,
                                  treffer::linien_oder_senkrechte_zeiger>,
        winkellinie_beschreibung<TWinkelgerade>,
        {.rang = 18, .caption = "Winkelgeraden-Liste", .name = "WinkelgeradenListe1Click",
         .breite = 273, .hoehe = 235, .dx = -297, .dy = 440, .frischt_selbst_auf = true}),
};
// clang-format on

}  // namespace

// --- Perpendicular segment and line ------------------------------------------------------

namespace {

template <class T>
void lot_abschliessen(maus_umgebung& u, const char* liste, const char* wiederholung) {
  const auto l = erstes_gewaehlt(hauptzustand(), linien);
  if (!l) return falscher_griff();
  if (T* lot = letztes<T>()) {
    lot->setze_sichtbar(true);
    u.listenfenster_aktualisieren(liste);
    // The base kind first: setting the line recomputes with it.
    lot->setze_basisart(klasse_von(l->liste));
    lot->setze_linie(l->name);
    blinken_beenden(u);
    farbe_ziehen(einstellungen().lotfusspunkt_vorgaben);
    auto f = neues_objekt<TLotfusspunkt>();
    std::string name, beschriftung;
    neuer_lotfusspunktname(name, beschriftung);
    f->setze_name(name, beschriftung);
    f->setze_lot(lot->name());
    f->verschieben(lot->x2(), lot->y2());
    if (registrieren(f)) {
      u.listenfenster_aktualisieren("TForm17");
      lot->setze_fusspunkt(name);
    } else {
      buchstabe_zurueckgeben(name, beschriftung);
    }
  } else {
    blinken_beenden(u);
  }
  schritt_beenden(u, false, wiederholung);
}

void lot_schritt(maus_umgebung& u, bool gerade) {
  einstellungen_zustand& e = einstellungen();
  if (!gerade) {
    if (!e.konstruktion_begonnen)
      return oeffnen<TLotStrecke>(e.lotstrecken_vorgaben, neuer_lotstreckenname,
                                  " Strecke f\xFCr das Lot w\xE4hlen");
    return lot_abschliessen<TLotStrecke>(u, "TForm24", " Punkt der Lotstrecke festlegen");
  }
  if (!e.konstruktion_begonnen)
    return oeffnen<TLotgerade>(e.lotgeraden_vorgaben, neuer_lotgeradenname,
                               " Linienobjekt f\xFCr Lot w\xE4hlen");
  lot_abschliessen<TLotgerade>(u, "TForm25", " Punkt der Lotgeraden festlegen");
}

// --- Perpendicular through a point, parallel ----------------------------------------------

void senkrechte_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  if (!e.konstruktion_begonnen)
    return oeffnen<TSenkrechte>(e.senkrechten_vorgaben, neuer_senkrechtenname,
                                " Linienobjekt f\xFCr Senkrechte w\xE4hlen");
  linie_setzen<TSenkrechte>(u, "TForm28", " Punkt der Senkrechten festlegen");
}

void parallele_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  if (!e.konstruktion_begonnen)
    return oeffnen<TParallele>(e.parallelen_vorgaben, neuer_parallelenname,
                               " Linienobjekt f\xFCr Parallele w\xE4hlen");
  linie_setzen<TParallele>(u, "TForm29", " Punkt der Parallelen festlegen");
}

// --- Ray and line at an angle -------------------------------------------------------------

void winkelstrahl_schritt(maus_umgebung& u, bool gerade) {
  einstellungen_zustand& e = einstellungen();
  TWinkellinienVorgaben& v = gerade ? e.winkelgeraden_vorgaben : e.winkelstrahl_vorgaben;
  if (!gerade) {
    if (!e.konstruktion_begonnen)
      return oeffnen<TWinkelstrahl>(v, neuer_winkelstrahlname,
                                    " Linienobjekt f\xFCr Winkelstrahl w\xE4hlen");
    return linie_setzen<TWinkelstrahl>(u, "TForm37", " Punkt des Winkelstrahls festlegen");
  }
  if (!e.konstruktion_begonnen)
    return oeffnen<TWinkelgerade>(v, neuer_winkelgeradenname,
                                  " Linienobjekt f\xFCr Winkelgerade w\xE4hlen");
  linie_setzen<TWinkelgerade>(u, "TForm38", " Punkt der Winkelgerade festlegen");
}

// --- Mirror point ----------------------------------------------------------------------------

void spiegelpunkt_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  if (!e.konstruktion_begonnen) {
    const auto p = erstes_gewaehlt(z, punkte);
    if (!p) return falscher_griff();
    TSpiegelpunktVorgaben& v = e.spiegelpunkt_vorgaben;
    farbe_ziehen(v);
    auto q = neues_objekt<TSpiegelpunkt>();
    q->setze_punkt(p->name);
    std::string name, beschriftung;
    neuer_spiegelpunktname(name, beschriftung);
    q->setze_name(name, beschriftung);
    if (!registrieren(q)) return buchstabe_zurueckgeben(name, beschriftung);
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " Spiegelzentrum als Punkt- oder Linienobjekt w\xE4hlen";
    return;
  }
  // Points, straight lines and curves; no circles.
  const auto zentrum = erstes_gewaehlt(z, punkte | linien | gestalt_kurve);
  if (!zentrum) return falscher_griff();
  if (TSpiegelpunkt* q = letztes<TSpiegelpunkt>()) {
    q->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm19");
    q->setze_spiegelzentrum(zentrum->name);
  }
  blinken_beenden(u);
  schritt_beenden(u, true, " Punktobjekt zur Spiegelung festlegen");
}

// --- The tools' pointer rows -------------------------------------------------------------

using v = einstellungen_zustand;
using g = werkzeuggruppe;
using enum halbes_objekt;
constexpr unsigned punkt_und_linie = nimmt_punkt | nimmt_linie;

// clang-format off
constexpr werkzeugzeile werkzeugzeilen_hier[] = {
    {.angaben = {.art = werkzeug{listennummer_lotstrecken_liste},
                 .knopf = "lotstrecken_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::lotstrecken_vorgaben>, .nimmt = punkt_und_linie,
     .schritt = [](maus_umgebung& u) { lot_schritt(u, false); }, .schrittrang = 3,
     .erster_punkt_blinkt = true,
     .knopf = {7, g::andere, "lotstrecken_knopfClick", "Lotstrecke",
               "Modus Lotstrecke zeichnen aktiv", " Punkt der Lotstrecke festlegen", true},
     .zeichnen = {8, "Lotstrecke2", "&Lotstrecke"}},
    {.angaben = {.art = werkzeug{listennummer_lotgeraden_liste},
                 .knopf = "lotgeraden_knopf",
                 .halb = zuruecknehmen, .beim_ersten_zeigen_aus = true},
     .flag = flag_von<&v::lotgeraden_vorgaben>, .nimmt = punkt_und_linie,
     .schritt = [](maus_umgebung& u) { lot_schritt(u, true); }, .schrittrang = 4,
     .erster_punkt_blinkt = true,
     .knopf = {8, g::andere, "lotgeraden_knopfClick", "Lotgerade", "Modus Lotgerade zeichnen aktiv",
               " Punkt der Lotgeraden festlegen", true},
     .zeichnen = {9, "Lotgerade2", "Lotgera&de"}},
    // The perpendicular tool takes no point as the cursor tells it.
    {.angaben = {werkzeug{listennummer_senkrechten_liste}, "senkrechten_knopf", zuruecknehmen},
     .flag = flag_von<&v::senkrechten_vorgaben>, .nimmt = nimmt_linie_durch_punkt,
     .schritt = senkrechte_schritt, .schrittrang = 8, .erster_punkt_blinkt = true,
     .knopf = {12, g::andere, "senkrechte_darstellen", "Senkrechte",
               "Modus Senkrechte zeichnen aktiv", " Punkt der Senkrechten festlegen", true},
     .zeichnen = {12, "Senkrechte1", "Senk&rechte"}},
    {.angaben = {werkzeug{listennummer_parallelen_liste}, "parallelen_knopf", zuruecknehmen},
     .flag = flag_von<&v::parallelen_vorgaben>, .nimmt = punkt_und_linie,
     .schritt = parallele_schritt, .schrittrang = 9, .erster_punkt_blinkt = true,
     .knopf = {13, g::andere, "Parallele_darstellen", "parallele Gerade",
               "Modus Parallele zeichnen aktiv", " Punkt der Parallelen festlegen", true},
     .zeichnen = {14, "Parallele1", "P&arallele"}},
    {.angaben = {werkzeug{listennummer_spiegelpunkt_liste}, "spiegel_knopf", zuruecknehmen},
     .flag = flag_von<&v::spiegelpunkt_vorgaben>, .nimmt = punkt_und_linie | nimmt_kurve,
     .schritt = spiegelpunkt_schritt, .schrittrang = 14, .erster_punkt_blinkt = true,
     .knopf = {18, g::andere, "Spiegelpunkt_setzen", "Punkt-, Achsen- oder Kurvenspiegelung ",
               "Modus Punkt- oder Achsenspiegelung aktiv", " Punktobjekt zur Spiegelung festlegen",
               true},
     .zeichnen = {15, "Spiegelpunkt1", "Spiegelpunkt", true}},
    {.angaben = {werkzeug{listennummer_winkelstrahl_liste}, "winkelstrahl_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelstrahl_vorgaben>, .nimmt = punkt_und_linie,
     .schritt = [](maus_umgebung& u) { winkelstrahl_schritt(u, false); }, .schrittrang = 15,
     .erster_punkt_blinkt = true,
     .knopf = {19, g::andere, "winkelstrahl_darstellen", "Strahl mit festem Winkel",
               "Modus Winkelstrahl zeichnen aktiv", " Punkt des Winkelstrahls festlegen", false}},
    {.angaben = {werkzeug{listennummer_winkelgeraden_liste}, "winkelgeraden_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelgeraden_vorgaben>, .nimmt = punkt_und_linie,
     .schritt = [](maus_umgebung& u) { winkelstrahl_schritt(u, true); }, .schrittrang = 16,
     .erster_punkt_blinkt = true,
     .knopf = {20, g::andere, "winkelgerade_darstellen", "Gerade mit festem Winkel",
               "Modus Winkelgerade zeichnen aktiv", " Punkt der Winkelgerade festlegen", false}},
};
// clang-format on

}  // namespace


}  // namespace zirko::schritte

namespace zirko::arten {

fensterfamilie punkt_linie() { return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier}, .menues = {}, .optionszeilen = {}}; }

}  // namespace zirko::arten
