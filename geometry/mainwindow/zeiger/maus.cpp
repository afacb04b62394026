#include "geometry/mainwindow/zeiger/maus.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"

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

std::vector<zeigerfamilie>& familien() {
  static std::vector<zeigerfamilie> f;
  return f;
}

// Each family file brings the rows of its kinds; here they stand in hover order, by rising
// rank.
std::array<zeigerart, anzahl_listen> tabelle_bauen() {
  std::vector<zeigerart> reihe;
  for (const zeigerfamilie& f : familien())
    reihe.insert(reihe.end(), f.arten.begin(), f.arten.end());
  assert(reihe.size() == anzahl_listen && "every kind's row was handed down before the first use");
  std::ranges::sort(reihe, {}, &zeigerart::rang);
  assert(std::ranges::adjacent_find(reihe, {}, &zeigerart::rang) == reihe.end() &&
         "one row per rank");
  std::array<zeigerart, anzahl_listen> tabelle{};
  std::copy_n(reihe.begin(), std::min(reihe.size(), tabelle.size()), tabelle.begin());
  return tabelle;
}

// The place of each kind's row in hover order, by list number.
std::array<std::size_t, anzahl_listen> plaetze_bauen() {
  std::array<std::size_t, anzahl_listen> plaetze{};
  for (std::size_t i = 0; i < anzahl_listen; ++i) plaetze[zeigerarten()[i].listennummer] = i;
  return plaetze;
}

}  // namespace

void familie_eintragen(zeigerfamilie f) { familien().push_back(f); }

std::span<const zeigerfamilie> eingetragene_familien() { return familien(); }

const std::array<zeigerart, anzahl_listen>& zeigerarten() {
  static const std::array<zeigerart, anzahl_listen> tabelle = tabelle_bauen();
  return tabelle;
}

const zeigerart& zeigerart_von(std::size_t listennummer) {
  static const std::array<std::size_t, anzahl_listen> plaetze = plaetze_bauen();
  return zeigerarten()[plaetze[listennummer]];
}

std::optional<gewaehlt> gewaehlt_von(const hauptfenster_zustand& z, const zeigerart& r) {
  const std::int32_t i = z.auswahl[r.listennummer];
  if (i < 0) return std::nullopt;
  if (const objekt_basis* o = r.objekt(i)) return gewaehlt{r.listennummer, i, o->name()};
  return std::nullopt;
}

std::optional<gewaehlt> erstes_gewaehlt(const hauptfenster_zustand& z, gestalten reihe) {
  return erstes_gewaehlt_wenn(z, [reihe](const zeigerart& r) { return (r.form & reihe) != 0; });
}

std::int32_t klasse_von(std::size_t listennummer) {
  return zeigerart_von(listennummer).linienklasse;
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

}  // namespace schritte

// --- Routines of the press ------------------------------------------------------------------

std::int32_t linienklasse(const hauptfenster_zustand& z) {
  auto g = schritte::erstes_gewaehlt(z, schritte::linien_und_kreise);
  return g ? schritte::klasse_von(g->liste) : 0;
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

void blinken_beenden(maus_umgebung& u) {
  if (gewaehlter_punkt_stil_zurueck(hauptzustand())) u.blinkuhr_stoppen();
}

namespace {

// The segment, ray and line tools start from the press position and end at the release.
bool linienwerkzeug_an(const einstellungen_zustand& e) {
  return schritte::laufende_linienart(e) >= 0;
}
int linienart(const einstellungen_zustand& e) { return schritte::laufende_linienart(e); }

// The row of the first dragged kind whose selection is set, or nullptr.
const schritte::zeigerart* ziehbar_gewaehlt(const hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.zug_schritt && z.auswahl[r.listennummer] >= 0) return &r;
  return nullptr;
}

// Left press, item 4: the drag of a free point, text box or display.
void ziehen_beginnen(const schritte::zeigerart& r) {
  hauptfenster_zustand& z = hauptzustand();
  const std::int32_t i = z.auswahl[r.listennummer];
  if (r.zug_beginnen && !r.zug_beginnen(i)) return;
  z.zieht[r.listennummer] = true;
  z.gezogen[r.listennummer] = i;
}

// The tool that builds from picks and is on, first by its rank; or nullptr. The segment,
// ray and line tools start from the press position instead (`linie_beginnen`).
const schritte::werkzeugzeile* laufendes_werkzeug(einstellungen_zustand& e) {
  const schritte::werkzeugzeile* laufend = nullptr;
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen())
    if (w.schritt && (!laufend || w.schrittrang < laufend->schrittrang) && w.flag(e)) laufend = &w;
  return laufend;
}

// The tool that is on and takes the press position itself (the point tool; the text tool
// once its anchor is picked), or nullptr.
const schritte::werkzeugzeile* ortswerkzeug(einstellungen_zustand& e) {
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen())
    if (w.ort_schritt && w.flag(e) && (!w.ort_erst_begonnen || e.konstruktion_begonnen)) return &w;
  return nullptr;
}

// A tool that places freely is on: the move looks for nothing under the pointer.
bool setzt_frei(einstellungen_zustand& e) {
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen())
    if (w.setzt_frei && w.flag(e)) return true;
  return false;
}

// Item 6.1: the point picked first blinks for the tools that build from it.
void ersten_punkt_merken(einstellungen_zustand& e) {
  hauptfenster_zustand& z = hauptzustand();
  auto p = schritte::erstes_gewaehlt(z, schritte::punkte);
  if (!p) return;
  gewaehlte_punkte_zuruecksetzen(z);
  const schritte::zeigerart& r = schritte::zeigerart_von(p->liste);
  punkt_basis* punkt = r.punkt(p->index);
  z.gewaehlte_punkte[p->liste] = p->index;
  const std::int32_t stil = punkt->stil();
  const schritte::werkzeugzeile* w = laufendes_werkzeug(e);
  if (w != nullptr && w->erster_punkt_blinkt) punkt->setze_stil(0);
  z.gewaehlter_stil = stil;
}

// Item 6.2: the step of the first tool that is on.
void konstruktionsschritt(maus_umgebung& u, einstellungen_zustand& e, std::int32_t x,
                          std::int32_t y) {
  if (linienwerkzeug_an(e)) return schritte::linie_beginnen(u, linienart(e), x, y);
  if (const schritte::werkzeugzeile* w = laufendes_werkzeug(e)) w->schritt(u);
}

bool ein_werkzeug_an(einstellungen_zustand& e) {
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen())
    if (w.angaben.art != werkzeug::bildausschnitt && !w.nur_dialog && w.flag(e)) return true;
  return false;
}

// Anything pickable (all but text boxes and displays) under the pointer.
bool etwas_nehmbares(const hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.form != schritte::gestalt_kasten && z.auswahl[r.listennummer] >= 0) return true;
  return false;
}

void linke_taste(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  if (e.binden_modus) return schritte::binden(u);
  if (const schritte::werkzeugzeile* w = ortswerkzeug(e)) return w->ort_schritt(u, x, y);
  const bool werkzeug_an = ein_werkzeug_an(e);
  if (const schritte::zeigerart* r = ziehbar_gewaehlt(z); r && !werkzeug_an)
    return ziehen_beginnen(*r);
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
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    // The segment, ray and line tools see points only; the other tests still run and may
    // have set their cursor.
    const std::int32_t i = r.unter_maus(a, b);
    z.auswahl[r.listennummer] = nur_punkte && r.form != schritte::gestalt_punkt ? -1 : i;
    if (z.auswahl[r.listennummer] >= 0) return;
  }
}

bool etwas_gewaehlt(const hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (z.auswahl[r.listennummer] >= 0) return true;
  return false;
}

bool zieht_etwas(const hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.zug_schritt && z.zieht[r.listennummer]) return true;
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
  std::int32_t zeiger = zeiger_normal;
  const bool frei = setzt_frei(e);
  if (frei)
    zeiger = zeiger_punktwerkzeug;
  else if (linienwerkzeug_an(e))
    zeiger = zeiger_linienwerkzeug;
  treffer_zeiger() = -1;
  // A drag step shows its own pointer on every move: the usual one set first would change
  // the pointer twice a move, each time a request to the display. It is set only where the
  // step ended the drag (its object gone).
  const bool zieht = zieht_etwas(z) && erw.ziehen_oder_gummilinie;
  if (!zieht) {
    u.bildschirm_zeiger(0);
    if (!frei && !zieht_etwas(z)) trefferkette(z, linienwerkzeug_an(e), a, b);
    u.paintbox_zeiger(treffer_zeiger() >= 0 ? treffer_zeiger() : zeiger);
  }
  konstruktion().gezogener_punktname.clear();
  if (erw.ziehen_oder_gummilinie) erw.ziehen_oder_gummilinie(x, y);
  if (zieht && !zieht_etwas(z)) {
    u.bildschirm_zeiger(0);
    u.paintbox_zeiger(zeiger);
  }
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

void status_nach_geste(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen()) {
    if (w.nur_dialog || w.knopf.modustext.empty() || !w.flag(e)) continue;
    u.fuss_anzeige(w.knopf.modustext);
    u.statusfeld(1, e.eingabehinweis);
    u.bildschirm_zeiger(zeiger_kein_eigener);
    return;
  }
  u.ok_anzeige();
}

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
  if (zieht_etwas(z)) {
    // The drag ends. A kind that settles its object (the free point) ends its drag alone;
    // otherwise every drag of the boxes ends together.
    const schritte::zeigerart* setzt = nullptr;
    for (const schritte::zeigerart& r : schritte::zeigerarten()) {
      if (r.zug_schritt && r.zug_enden && z.zieht[r.listennummer]) {
        setzt = &r;
        break;
      }
    }
    if (setzt) {
      setzt->zug_enden(z.auswahl[setzt->listennummer]);
      z.zieht[setzt->listennummer] = false;
    } else {
      for (const schritte::zeigerart& r : schritte::zeigerarten()) z.zieht[r.listennummer] = false;
    }
  } else if (linie && linienwerkzeug_an(e)) {
    // Without memory for a new end point the release stops before the redraw.
    if (!schritte::linie_beenden(u, linienart(e), x, y)) return;
  } else if (e.verschieben_aktiv) {
    e.verschieben_aktiv = false;
    status_nach_geste(u);
  }
  u.neuzeichnen();
  if (!konstruktion().aktionsliste.empty()) u.rueckgaengig_freigeben();
}

}  // namespace zirko
