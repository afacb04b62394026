#include "geometry/mainwindow/zeiger/maus.h"

#include <cmath>

#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

maus_zustand& mauszustand() {
  static maus_zustand m;
  return m;
}

maus_erweiterungen& mauserweiterungen() {
  static maus_erweiterungen e;
  return e;
}

// --- Picked objects ------------------------------------------------------------------------

namespace schritte {

namespace {

template <class T>
std::optional<gewaehlt> name_bei(art a, std::int32_t index) {
  if (const T* o = objekt_bei<T>(index)) return gewaehlt{a, index, o->name()};
  return std::nullopt;
}

std::optional<gewaehlt> gewaehltes_objekt(const hauptfenster_zustand& z, art a) {
  const std::int32_t i = auswahl(z, a);
  if (i < 0) return std::nullopt;
  switch (a) {
    case art::punkt: return name_bei<TPunkt>(a, i);
    case art::mittelpunkt: return name_bei<TMittelpunkt>(a, i);
    case art::lotfusspunkt: return name_bei<TLotfusspunkt>(a, i);
    case art::schnittpunkt: return name_bei<TSchnittpunkt>(a, i);
    case art::spiegelpunkt: return name_bei<TSpiegelpunkt>(a, i);
    case art::strecke: return name_bei<TStrecke>(a, i);
    case art::strahl: return name_bei<TStrahl>(a, i);
    case art::gerade: return name_bei<TGerade>(a, i);
    case art::mittelsenkrechte: return name_bei<TMittelsenkrechte>(a, i);
    case art::lotstrecke: return name_bei<TLotStrecke>(a, i);
    case art::lotgerade: return name_bei<TLotgerade>(a, i);
    case art::winkelhalbierende1: return name_bei<TWinkelhalbierende1>(a, i);
    case art::winkelhalbierende2: return name_bei<TWinkelhalbierende2>(a, i);
    case art::senkrechte: return name_bei<TSenkrechte>(a, i);
    case art::parallele: return name_bei<TParallele>(a, i);
    case art::kreis: return name_bei<TKreis>(a, i);
    case art::kurve: return name_bei<TKurve>(a, i);
    case art::textelement: return name_bei<TTextelement>(a, i);
    case art::winkelanzeige: return name_bei<TWinkelelement>(a, i);
    case art::laengenanzeige: return name_bei<TLaengenelement>(a, i);
    case art::winkelstrahl: return name_bei<TWinkelstrahl>(a, i);
    case art::winkelgerade: return name_bei<TWinkelgerade>(a, i);
  }
  return std::nullopt;
}

}  // namespace

std::int32_t auswahl(const hauptfenster_zustand& z, art a) {
  switch (a) {
    case art::punkt: return z.auswahl_punkt;
    case art::mittelpunkt: return z.auswahl_mittelpunkt;
    case art::lotfusspunkt: return z.auswahl_lotfusspunkt;
    case art::schnittpunkt: return z.auswahl_schnittpunkt;
    case art::spiegelpunkt: return z.auswahl_spiegelpunkt;
    case art::strecke: return z.auswahl_strecke;
    case art::strahl: return z.auswahl_strahl;
    case art::gerade: return z.auswahl_gerade;
    case art::mittelsenkrechte: return z.auswahl_mittelsenkrechte;
    case art::lotstrecke: return z.auswahl_lotstrecke;
    case art::lotgerade: return z.auswahl_lotgerade;
    case art::winkelhalbierende1: return z.auswahl_winkelhalbierende1;
    case art::winkelhalbierende2: return z.auswahl_winkelhalbierende2;
    case art::senkrechte: return z.auswahl_senkrechte;
    case art::parallele: return z.auswahl_parallele;
    case art::kreis: return z.auswahl_kreis;
    case art::kurve: return z.auswahl_kurve;
    case art::textelement: return z.auswahl_textelement;
    case art::winkelanzeige: return z.auswahl_winkelanzeige;
    case art::laengenanzeige: return z.auswahl_laengenanzeige;
    case art::winkelstrahl: return z.auswahl_winkelstrahl;
    case art::winkelgerade: return z.auswahl_winkelgerade;
  }
  return -1;
}

std::int32_t klasse_von(art a) {
  switch (a) {
    case art::strecke:
    case art::lotstrecke: return 1;
    case art::strahl:
    case art::winkelhalbierende1:
    case art::winkelstrahl: return 2;
    case art::gerade:
    case art::mittelsenkrechte:
    case art::lotgerade:
    case art::winkelhalbierende2:
    case art::senkrechte:
    case art::parallele:
    case art::winkelgerade: return 3;
    case art::kreis: return 4;
    default: return 0;
  }
}

std::optional<gewaehlt> erstes_gewaehlt(const hauptfenster_zustand& z,
                                        std::initializer_list<art> reihe) {
  for (art a : reihe)
    if (auto g = gewaehltes_objekt(z, a)) return g;
  return std::nullopt;
}

// --- The frame ---------------------------------------------------------------------------

void falscher_griff() { klang_abspielen(); }

void schritt_beenden(maus_umgebung& u, bool nur_punkte, std::string_view wiederholung) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  if (nur_punkte)
    punktauswahl_zuruecksetzen(z);
  else
    auswahl_zuruecksetzen(z);
  gewaehlte_punkte_zuruecksetzen(z);
  e.konstruktion_begonnen = false;
  if (e.werkzeug_wiederholen)
    e.eingabehinweis = std::string(wiederholung);
  else
    u.werkzeug_beenden();
}

void buchstabe_zurueckgeben(const std::string& name, const std::string& beschriftung) {
  einstellungen_zustand& e = einstellungen();
  if (beschriftung != name && e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

bool endpunkt_anlegen(maus_umgebung& u, std::int32_t x, std::int32_t y, std::string& name) {
  konstruktion_zustand& k = konstruktion();
  auto p = neues_objekt<TPunkt>();
  try {
    detail::platz_schaffen(k.punkt_liste);
    if (detail::eintragen_scheitert) {
      detail::eintragen_scheitert = false;
      throw std::bad_alloc();
    }
  } catch (const std::bad_alloc&) {
    klang::meldungston();
    return false;
  }
  std::string beschriftung;
  neuer_punktname(name, beschriftung);
  p->setze_name(name, beschriftung);
  p->setze_x(welt_x(x));
  p->setze_y(welt_y(y));
  p->zeichnen();
  ohne_eintrag_anhaengen(std::move(p));  // room reserved above
  u.listenfenster_aktualisieren("TForm15");
  return true;
}

void endpunkt_entfernen() {
  auto& liste = konstruktion().punkt_liste;
  if (liste.empty()) return;
  buchstabe_zurueckgeben(liste.back()->name(), liste.back()->beschriftung());
  liste.pop_back();
  konstruktion().verzeichnis.abgleichen(konstruktion());
}

}  // namespace schritte

using schritte::art;

// --- Routines of the press ------------------------------------------------------------------

std::int32_t linienklasse(const hauptfenster_zustand& z) {
  auto g = schritte::erstes_gewaehlt(z, schritte::linien_und_kreise);
  return g ? schritte::klasse_von(g->a) : 0;
}

void koordinatensystem_verschieben(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                   std::int32_t y1) {
  const double dx = welt_x(x1) - welt_x(x0);
  const double dy = welt_y(y1) - welt_y(y0);
  einstellungen_zustand& e = einstellungen();
  e.welt_xmin -= dx;
  e.welt_xmax -= dx;
  e.welt_ymin -= dy;
  e.welt_ymax -= dy;
}

namespace {

template <class T>
bool stil_zurueck(std::int32_t index, std::int32_t stil) {
  if (index < 0) return false;
  if (T* p = schritte::objekt_bei<T>(index)) p->setze_stil(stil);
  return true;
}

}  // namespace

void blinken_beenden(maus_umgebung& u) {
  const hauptfenster_zustand& z = hauptzustand();
  const std::int32_t s = z.gewaehlter_stil;
  if (stil_zurueck<TPunkt>(z.gewaehlter_punkt, s) ||
      stil_zurueck<TMittelpunkt>(z.gewaehlter_mittelpunkt, s) ||
      stil_zurueck<TLotfusspunkt>(z.gewaehlter_lotfusspunkt, s) ||
      stil_zurueck<TSchnittpunkt>(z.gewaehlter_schnittpunkt, s) ||
      stil_zurueck<TSpiegelpunkt>(z.gewaehlter_spiegelpunkt, s))
    u.blinkuhr_stoppen();
}

void binden_vorbereiten(maus_umgebung& u, std::int32_t index) {
  const TPunkt* p = schritte::objekt_bei<TPunkt>(index);
  if (!p) return;
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  e.binden_modus = true;
  z.gezogener_punkt = index;
  mauszustand().bindepunkt_name = p->name();
  u.fuss_anzeige("Modus Punkt an Linienobjekt binden aktiv");
  e.eingabehinweis = " Linienelement w\xE4hlen";
}

namespace {

bool linienwerkzeug_an(einstellungen_zustand& e) {
  return werkzeug_flag(werkzeug::strecke, e) || werkzeug_flag(werkzeug::strahl, e) ||
         werkzeug_flag(werkzeug::gerade, e);
}

int linienart(einstellungen_zustand& e) {
  if (werkzeug_flag(werkzeug::strecke, e)) return 0;
  if (werkzeug_flag(werkzeug::strahl, e)) return 1;
  return 2;
}

// Left press, item 1: the carrier of the point to be bound.
void binden(maus_umgebung& u) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  auto traeger = schritte::erstes_gewaehlt(z, schritte::traeger);
  if (!traeger) {
    schritte::falscher_griff();
    return;
  }
  // The point is held by index and name; when the index no longer names that point (it
  // was undone or the lists changed), the mode ends without binding anything.
  TPunkt* p = schritte::objekt_bei<TPunkt>(z.gezogener_punkt);
  if (p && p->name() == mauszustand().bindepunkt_name) {
    if (traeger->a == art::kreis || traeger->a == art::kurve) p->setze_fixiert(false);
    p->setze_gebunden_an(traeger->name);
    p->setze_gebunden(true);
  }
  u.neuzeichnen();
  e.binden_modus = false;
  mauszustand().bindepunkt_name.clear();
  u.werkzeug_beenden();
}

// Left press, item 4: the drag of a free point, text box or display.
void ziehen_beginnen() {
  hauptfenster_zustand& z = hauptzustand();
  if (z.auswahl_punkt >= 0) {
    if (TPunkt* p = schritte::objekt_bei<TPunkt>(z.auswahl_punkt)) {
      z.ziehen_punkt = true;
      z.gezogener_punkt = z.auswahl_punkt;
      p->setze_alt_x(p->x());
      p->setze_alt_y(p->y());
      p->setze_zugrichtung(-1000000);
    }
  } else if (z.auswahl_textelement >= 0) {
    z.ziehen_text = true;
    z.gezogenes_textelement = z.auswahl_textelement;
  } else if (z.auswahl_winkelanzeige >= 0) {
    z.ziehen_winkelanzeige = true;
    z.gezogene_winkelanzeige = z.auswahl_winkelanzeige;
  } else {
    z.ziehen_laengenanzeige = true;
    z.gezogene_laengenanzeige = z.auswahl_laengenanzeige;
  }
}

// The construction tools that build from picks, in the order a pick asks them, with their
// step and whether the point they start from blinks. The segment, ray and line tools
// start from the press position instead (`linie_beginnen`).
struct werkzeugschritt {
  werkzeug art;
  void (*schritt)(maus_umgebung& u);
  bool erster_punkt_blinkt;
};

// clang-format off
constexpr werkzeugschritt werkzeugschritte[] = {
    {werkzeug::mittelsenkrechte,   schritte::mittelsenkrechte_schritt, true},
    {werkzeug::mittelpunkt,        schritte::mittelpunkt_schritt, true},
    {werkzeug::lotstrecke,         [](maus_umgebung& u) { schritte::lot_schritt(u, false); }, true},
    {werkzeug::lotgerade,          [](maus_umgebung& u) { schritte::lot_schritt(u, true); }, true},
    {werkzeug::schnittpunkt,       schritte::schnittpunkt_schritt, false},
    {werkzeug::winkelhalbierende1,
     [](maus_umgebung& u) { schritte::winkelhalbierende_schritt(u, false); }, false},
    {werkzeug::winkelhalbierende2,
     [](maus_umgebung& u) { schritte::winkelhalbierende_schritt(u, true); }, false},
    {werkzeug::senkrechte,         schritte::senkrechte_schritt, true},
    {werkzeug::parallele,          schritte::parallele_schritt, true},
    {werkzeug::kreis,              schritte::kreis_schritt, true},
    {werkzeug::text,               schritte::text_anker_schritt, true},
    {werkzeug::winkelanzeige,      schritte::winkelanzeige_schritt, false},
    {werkzeug::laengenanzeige,     schritte::laengenanzeige_schritt, true},
    {werkzeug::spiegelpunkt,       schritte::spiegelpunkt_schritt, true},
    {werkzeug::winkelstrahl,
     [](maus_umgebung& u) { schritte::winkelstrahl_schritt(u, false); }, true},
    {werkzeug::winkelgerade,
     [](maus_umgebung& u) { schritte::winkelstrahl_schritt(u, true); }, true},
};
// clang-format on

// The row of the tool that is on, or nullptr.
const werkzeugschritt* laufendes_werkzeug(einstellungen_zustand& e) {
  for (const werkzeugschritt& w : werkzeugschritte)
    if (werkzeug_flag(w.art, e)) return &w;
  return nullptr;
}

// Item 6.1: the point picked first blinks for the tools that build from it.
void ersten_punkt_merken(einstellungen_zustand& e) {
  hauptfenster_zustand& z = hauptzustand();
  auto p = schritte::erstes_gewaehlt(z, schritte::punkte);
  if (!p) return;
  gewaehlte_punkte_zuruecksetzen(z);
  std::int32_t stil = 0;
  auto merken = [&](auto* objekt, std::int32_t& feld) {
    feld = p->index;
    stil = objekt->stil();
    return objekt;
  };
  const werkzeugschritt* w = laufendes_werkzeug(e);
  const bool blinkt = w != nullptr && w->erster_punkt_blinkt;
  auto setzen = [&](auto* objekt) {
    if (blinkt) objekt->setze_stil(0);
  };
  switch (p->a) {
    case art::punkt:
      setzen(merken(schritte::objekt_bei<TPunkt>(p->index), z.gewaehlter_punkt));
      break;
    case art::mittelpunkt:
      setzen(merken(schritte::objekt_bei<TMittelpunkt>(p->index), z.gewaehlter_mittelpunkt));
      break;
    case art::lotfusspunkt:
      setzen(merken(schritte::objekt_bei<TLotfusspunkt>(p->index), z.gewaehlter_lotfusspunkt));
      break;
    case art::schnittpunkt:
      setzen(merken(schritte::objekt_bei<TSchnittpunkt>(p->index), z.gewaehlter_schnittpunkt));
      break;
    default:
      setzen(merken(schritte::objekt_bei<TSpiegelpunkt>(p->index), z.gewaehlter_spiegelpunkt));
      break;
  }
  z.gewaehlter_stil = stil;
}

// Item 6.2: the step of the first tool that is on.
void konstruktionsschritt(maus_umgebung& u, einstellungen_zustand& e, std::int32_t x,
                          std::int32_t y) {
  if (linienwerkzeug_an(e)) return schritte::linie_beginnen(u, linienart(e), x, y);
  if (const werkzeugschritt* w = laufendes_werkzeug(e)) w->schritt(u);
}

bool ein_werkzeug_an(einstellungen_zustand& e) {
  for (const werkzeug_angaben& w : werkzeuge())
    if (w.art != werkzeug::bildausschnitt && w.art != werkzeug::kurve && werkzeug_flag(w.art, e))
      return true;
  return false;
}

// Anything of the 19 pickable kinds (all but text boxes and displays) under the pointer.
bool etwas_nehmbares(const hauptfenster_zustand& z) {
  for (art a : {art::punkt, art::mittelpunkt, art::lotfusspunkt, art::schnittpunkt,
                art::spiegelpunkt, art::strecke, art::strahl, art::gerade, art::mittelsenkrechte,
                art::lotstrecke, art::lotgerade, art::winkelhalbierende1,
                art::winkelhalbierende2, art::senkrechte, art::parallele, art::kreis, art::kurve,
                art::winkelstrahl, art::winkelgerade})
    if (schritte::auswahl(z, a) >= 0) return true;
  return false;
}

void linke_taste(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  if (e.binden_modus) return binden(u);
  if (werkzeug_flag(werkzeug::punkt, e)) return schritte::punkt_setzen(u, x, y);
  if (werkzeug_flag(werkzeug::text, e) && e.konstruktion_begonnen)
    return schritte::text_platzieren(u, x, y);
  const bool werkzeug_an = ein_werkzeug_an(e);
  if (!werkzeug_an && (z.auswahl_punkt >= 0 || z.auswahl_textelement >= 0 ||
                       z.auswahl_winkelanzeige >= 0 || z.auswahl_laengenanzeige >= 0))
    return ziehen_beginnen();
  if (!etwas_nehmbares(z) || !werkzeug_an) {
    if (linienwerkzeug_an(e)) return schritte::linie_beginnen(u, linienart(e), x, y);
    u.verschieben_beginnen();
    u.bildschirm_zeiger(zeiger_verschieben);
    e.verschieben_aktiv = true;
    z.ausschnitt_x1 = x;
    z.ausschnitt_y1 = y;
    u.fuss_anzeige("Koordinatensystem schieben aktiv");
    return;
  }
  if (!e.konstruktion_begonnen) ersten_punkt_merken(e);
  konstruktionsschritt(u, e, x, y);
  // The step may have moved the construction on: panel 1 shows its prompt at once.
  if (!e.eingabehinweis.empty()) u.statusfeld(1, e.eingabehinweis);
}

}  // namespace

void maus_runter(maus_umgebung& u, maustaste taste, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  z.ausschnitt_x1 = treffer_a(x);
  z.ausschnitt_y1 = treffer_b(y);
  z.linke_taste = taste == maustaste::links;
  z.rechte_taste = taste == maustaste::rechts;
  z.erste_bewegung = true;
  // A line is finished by the release of the press that began it, never by a later one.
  mauszustand().linie_begonnen = false;
  if (e.bildausschnitt_modus && !e.konstruktion_begonnen) {
    e.konstruktion_begonnen = true;
    z.ausschnitt_x1 = z.ausschnitt_x2 = x;
    z.ausschnitt_y1 = z.ausschnitt_y2 = y;
    return;
  }
  switch (taste) {
    case maustaste::links:
      linke_taste(u, x, y);
      break;
    case maustaste::rechts:
      if (!linienwerkzeug_an(e)) u.kontextmenue(x, y);
      break;
    case maustaste::mitte:
      break;
  }
}

// --- The move --------------------------------------------------------------------------------

namespace {

// The chain of hit tests in hover order, each into its selection.
void trefferkette(hauptfenster_zustand& z, bool nur_punkte, std::int32_t a, std::int32_t b) {
  struct glied {
    std::int32_t (*test)(std::int32_t, std::int32_t);
    std::int32_t hauptfenster_zustand::*auswahl;
  };
  static constexpr glied punktglieder[] = {
      {punkt_unter_maus, &hauptfenster_zustand::auswahl_punkt},
      {mittelpunkt_unter_maus, &hauptfenster_zustand::auswahl_mittelpunkt},
      {lotfusspunkt_unter_maus, &hauptfenster_zustand::auswahl_lotfusspunkt},
      {schnittpunkt_unter_maus, &hauptfenster_zustand::auswahl_schnittpunkt},
      {spiegelpunkt_unter_maus, &hauptfenster_zustand::auswahl_spiegelpunkt},
  };
  static constexpr glied objektglieder[] = {
      {strecke_unter_maus, &hauptfenster_zustand::auswahl_strecke},
      {strahl_unter_maus, &hauptfenster_zustand::auswahl_strahl},
      {gerade_unter_maus, &hauptfenster_zustand::auswahl_gerade},
      {mittelsenkrechte_unter_maus, &hauptfenster_zustand::auswahl_mittelsenkrechte},
      {lotstrecke_unter_maus, &hauptfenster_zustand::auswahl_lotstrecke},
      {lotgerade_unter_maus, &hauptfenster_zustand::auswahl_lotgerade},
      {winkelhalbierende1_unter_maus, &hauptfenster_zustand::auswahl_winkelhalbierende1},
      {winkelhalbierende2_unter_maus, &hauptfenster_zustand::auswahl_winkelhalbierende2},
      {senkrechte_unter_maus, &hauptfenster_zustand::auswahl_senkrechte},
      {parallele_unter_maus, &hauptfenster_zustand::auswahl_parallele},
      {kreis_unter_maus, &hauptfenster_zustand::auswahl_kreis},
      {kurve_unter_maus, &hauptfenster_zustand::auswahl_kurve},
      {textelement_unter_maus, &hauptfenster_zustand::auswahl_textelement},
      {winkelanzeige_unter_maus, &hauptfenster_zustand::auswahl_winkelanzeige},
      {laengenanzeige_unter_maus, &hauptfenster_zustand::auswahl_laengenanzeige},
      {winkelstrahl_unter_maus, &hauptfenster_zustand::auswahl_winkelstrahl},
      {winkelgerade_unter_maus, &hauptfenster_zustand::auswahl_winkelgerade},
  };
  for (const glied& g : punktglieder)
    if ((z.*g.auswahl = g.test(a, b)) >= 0) return;
  for (const glied& g : objektglieder) {
    // The segment, ray and line tools see points only; the test still runs and may have
    // set its cursor.
    const std::int32_t i = g.test(a, b);
    z.*g.auswahl = nur_punkte ? -1 : i;
    if (z.*g.auswahl >= 0) return;
  }
}

bool etwas_gewaehlt(const hauptfenster_zustand& z) {
  for (int a = 0; a <= static_cast<int>(art::winkelgerade); ++a)
    if (schritte::auswahl(z, static_cast<art>(a)) >= 0) return true;
  return false;
}

}  // namespace

void maus_bewegen(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  maus_erweiterungen& erw = mauserweiterungen();
  if (e.bildausschnitt_modus) {
    if (erw.bereich_rechteck) erw.bereich_rechteck(x, y);
    mauskoordinaten_anzeigen(x, y);
    return;
  }
  auswahl_zuruecksetzen(z);
  const std::int32_t a = treffer_a(x), b = treffer_b(y);
  u.bildschirm_zeiger(0);
  std::int32_t zeiger = zeiger_normal;
  if (werkzeug_flag(werkzeug::punkt, e))
    zeiger = zeiger_punktwerkzeug;
  else if (linienwerkzeug_an(e))
    zeiger = zeiger_linienwerkzeug;
  treffer_zeiger() = -1;
  const bool zieht =
      z.ziehen_punkt || z.ziehen_text || z.ziehen_winkelanzeige || z.ziehen_laengenanzeige;
  if (!werkzeug_flag(werkzeug::punkt, e) && !zieht) trefferkette(z, linienwerkzeug_an(e), a, b);
  u.paintbox_zeiger(treffer_zeiger() >= 0 ? treffer_zeiger() : zeiger);
  konstruktion().gezogener_punktname.clear();
  if (erw.ziehen_oder_gummilinie) erw.ziehen_oder_gummilinie(x, y);
  if (etwas_gewaehlt(z)) {
    if (erw.beschreibung) erw.beschreibung(x, y);
  } else if (e.verschieben_aktiv) {
    if (erw.verschieben_schritt) erw.verschieben_schritt(x, y);
  } else {
    if (erw.keine_beschreibung) erw.keine_beschreibung();
    u.statusfeld(1, e.eingabehinweis);
  }
  mauskoordinaten_anzeigen(x, y);
}

// --- The release -----------------------------------------------------------------------------

void maus_hoch(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  maus_zustand& m = mauszustand();
  if (z.rechte_taste) return;
  z.linke_taste = false;
  z.erste_bewegung = false;
  if (e.bildausschnitt_modus) {
    if (mauserweiterungen().bereich_loslassen) mauserweiterungen().bereich_loslassen(x, y);
    return;
  }
  const bool linie = m.linie_begonnen;
  m.linie_begonnen = false;
  if (z.ziehen_punkt) {
    if (TPunkt* p = schritte::objekt_bei<TPunkt>(z.auswahl_punkt)) {
      p->setze_alt_x(p->x());
      p->setze_alt_y(p->y());
      p->setze_zugrichtung(-1000000);
    }
    z.ziehen_punkt = false;
  } else if (z.ziehen_text || z.ziehen_winkelanzeige || z.ziehen_laengenanzeige) {
    z.ziehen_text = z.ziehen_winkelanzeige = z.ziehen_laengenanzeige = false;
  } else if (linie && linienwerkzeug_an(e)) {
    // Without memory for a new end point the release stops before the redraw.
    if (!schritte::linie_beenden(u, linienart(e), x, y)) return;
  } else if (e.verschieben_aktiv) {
    e.verschieben_aktiv = false;
    u.ok_anzeige();
  }
  u.neuzeichnen();
  if (!konstruktion().aktionsliste.empty()) u.rueckgaengig_freigeben();
}

}  // namespace zirko
