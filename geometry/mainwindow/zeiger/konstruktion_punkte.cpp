// The steps of the tools that pick points: the point, the press and release of the
// segment, ray and line tools, the perpendicular bisector, the midpoint, the circle and
// the length display.
#include <memory>
#include <utility>

#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"

namespace zirko::schritte {

namespace {

// What differs between the segment, ray and line tools.
struct linienwerkzeug {
  // Pointer to the tool's member in einstellungen_zustand: linie_anlegen takes the colour from it
  // at the press, linie_abschliessen takes style, width, colour and label visibility at the
  // release.
  TLinienVorgaben einstellungen_zustand::*vorgaben;
  std::string (*name)();
  std::int32_t erster_code;  // both ends new; +1 only the second, +2 only the first, +3 none
  // Name of the list window that linie_abschliessen refreshes once the line has both ends.
  const char* liste;
  // Shown after the press, while the line waits for its second end; erster_hinweis is shown after
  // the release when the tool repeats.
  const char* zweiter_hinweis;
  const char* erster_hinweis;
};

// Indexed directly by linienart, so the index must be 0 (segment), 1 (ray) or 2 (line), matching
// the switches below.
const linienwerkzeug linienwerkzeuge[] = {
    {&einstellungen_zustand::strecken_vorgaben, neuer_streckenname, objektart_strecke, "TForm20",
     " 2. Punkt der Strecke festlegen", " 1. Punkt der Strecke festlegen"},
    {&einstellungen_zustand::strahl_vorgaben, neuer_strahlname, objektart_strahl, "TForm21",
     " 2. Punkt des Strahls festlegen", " 1. Punkt des Strahls festlegen"},
    {&einstellungen_zustand::geraden_vorgaben, neuer_geradenname, objektart_gerade, "TForm22",
     " 2. Punkt der Geraden festlegen", " 1. Punkt der Geraden festlegen"},
};

// Registers the line with only its first end and a new name; the second end comes at the release,
// and code becomes its history entry.
template <class T>
bool linie_anlegen(const linienwerkzeug& w, const std::string& punkt1, std::int32_t code) {
  TLinienVorgaben& v = einstellungen().*(w.vorgaben);
  farbe_ziehen(v);
  auto l = neues_objekt<T>();
  l->setze_punkt1(punkt1);
  l->setze_name(w.name());
  return registrieren(l, code);
}

template <class T>
void linie_abschliessen(maus_umgebung& u, const linienwerkzeug& w, const std::string& punkt2,
                        bool punkt2_neu) {
  // The line begun by the press is taken to be the last of its kind's list.
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  if (!liste.empty()) {
    T& l = *liste.back();
    l.setze_punkt2(punkt2);
    const TLinienVorgaben& v = einstellungen().*(w.vorgaben);
    l.setze_attribute(v.stil, v.breite, v.farbe, v.beschriftung_sichtbar);
    u.listenfenster_aktualisieren(w.liste);
    // The code of the press said whether the first end was new; now the second end is
    // known too.
    std::vector<std::int32_t>& h = konstruktion().aktionsliste;
    // The range check only rewrites an entry that belongs to this tool. Example with erster_code
    // c: the press picked an existing first end and recorded c+1; the release makes a new second
    // end, so c+1+0 gives c+1.
    if (!h.empty() && h.back() >= w.erster_code && h.back() <= w.erster_code + 3) {
      // Of the four codes, only c and c+2 stand for a new first end.
      const bool erstes_neu = h.back() == w.erster_code || h.back() == w.erster_code + 2;
      h.back() = w.erster_code + (erstes_neu ? 0 : 1) + (punkt2_neu ? 0 : 2);
    }
  }
  // When the tool repeats, the prompt goes back to the first end; otherwise the tool ends.
  einstellungen_zustand& e = einstellungen();
  if (e.werkzeug_wiederholen)
    e.eingabehinweis = w.erster_hinweis;
  else
    u.werkzeug_beenden();
}

// The first end of the line the press began (the last of the tool's list), or "".
std::string erstes_ende(int linienart) {
  const konstruktion_zustand& k = konstruktion();
  switch (linienart) {
    case 0: return k.strecken_liste.empty() ? "" : k.strecken_liste.back()->punkt1();
    case 1: return k.strahl_liste.empty() ? "" : k.strahl_liste.back()->punkt1();
    default: return k.geraden_liste.empty() ? "" : k.geraden_liste.back()->punkt1();
  }
}

// Removes the line the press began with its history entry; its name is free again.
template <class T>
void letzte_linie_entfernen() {
  auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  std::vector<std::int32_t>& h = konstruktion().aktionsliste;
  using a = objektart_angaben<T>;
  // On an empty list nothing is removed, not even a history entry; the entry is popped only when
  // its code lies in the kind's range.
  if (liste.empty()) return;
  liste.pop_back();
  if (!h.empty() && h.back() >= a::erste_art && h.back() <= a::letzte_art) h.pop_back();
}

void linie_zuruecknehmen(int linienart) {
  switch (linienart) {
    case 0: return letzte_linie_entfernen<TStrecke>();
    case 1: return letzte_linie_entfernen<TStrahl>();
    default: return letzte_linie_entfernen<TGerade>();
  }
}

}  // namespace

// --- Point tool ------------------------------------------------------------------------------

void punkt_setzen(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  einstellungen_zustand& e = einstellungen();
  // The point takes its colour from the point settings; the pixel position is turned into world
  // coordinates before it is drawn.
  farbe_ziehen(e.punkt_vorgaben);
  auto p = neues_objekt<TPunkt>();
  p->setze_x(welt_x(x));
  p->setze_y(welt_y(y));
  p->zeichnen();
  std::string name, beschriftung;
  // Name and label are drawn before registration, so a failed registration hands the letter back
  // for the next point to use.
  neuer_punktname(name, beschriftung);
  p->setze_name(name, beschriftung);
  if (!registrieren(p)) {
    buchstabe_zurueckgeben(name, beschriftung);
    return;
  }
  u.listenfenster_aktualisieren("TForm15");
  // Without repetition the tool ends after one point.
  if (!e.werkzeug_wiederholen) u.werkzeug_beenden();
}

// --- Segment, ray and line ---------------------------------------------------------------------

void linie_beginnen(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y) {
  const linienwerkzeug& w = linienwerkzeuge[linienart];
  std::string punkt1;
  maus_zustand& m = mauszustand();
  // std::exchange clears the waiting point in every case, so it serves at most one press.
  std::string wartend = std::exchange(m.wartender_punkt1, {});
  double wx = 0, wy = 0;
  // It is kept only if it was left for this same kind of line and still resolves to a point.
  if (std::exchange(m.wartende_linienart, -1) != linienart || !punkt_aufloesen(wartend, wx, wy))
    wartend.clear();
  const auto gewaehlt = erstes_gewaehlt(hauptzustand(), punkte);
  // The first end counts as new only when it is made here; a waiting point wins over a picked one.
  const bool neu = !gewaehlt && wartend.empty();
  if (!wartend.empty())
    punkt1 = wartend;
  else if (gewaehlt)
    punkt1 = gewaehlt->name;
  else if (!endpunkt_anlegen(u, x, y, punkt1))
    return;
  // c for a new first end, c+1 for an existing one; linie_abschliessen adds the second end's part.
  const std::int32_t code = w.erster_code + (neu ? 0 : 1);
  bool ok = false;
  switch (linienart) {
    case 0: ok = linie_anlegen<TStrecke>(w, punkt1, code); break;
    case 1: ok = linie_anlegen<TStrahl>(w, punkt1, code); break;
    default: ok = linie_anlegen<TGerade>(w, punkt1, code); break;
  }
  if (!ok) {
    // Nothing of the press stays behind.
    if (neu) endpunkt_entfernen();
    return;
  }
  einstellungen().eingabehinweis = w.zweiter_hinweis;
  // maus_hoch finishes the line on the release only while this flag is set.
  mauszustand().linie_begonnen = true;
}

bool linie_beenden(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y) {
  const linienwerkzeug& w = linienwerkzeuge[linienart];
  std::string punkt2;
  const auto gewaehlt = erstes_gewaehlt(hauptzustand(), punkte);
  const bool neu = !gewaehlt;
  // The second end is compared with the first end of the line the press began.
  if (gewaehlt && gewaehlt->name == erstes_ende(linienart)) {
    // A line from a point to itself has no direction: it is taken back, and its first end
    // waits for a second, different point.
    falscher_griff();
    linie_zuruecknehmen(linienart);
    mauszustand().wartender_punkt1 = gewaehlt->name;
    mauszustand().wartende_linienart = linienart;
    // true lets the release still redraw after the line is taken back.
    return true;
  }
  if (gewaehlt)
    punkt2 = gewaehlt->name;
  else if (!endpunkt_anlegen(u, x, y, punkt2))
    return false;
  switch (linienart) {
    case 0: linie_abschliessen<TStrecke>(u, w, punkt2, neu); break;
    case 1: linie_abschliessen<TStrahl>(u, w, punkt2, neu); break;
    default: linie_abschliessen<TGerade>(u, w, punkt2, neu); break;
  }
  return true;
}

// --- Perpendicular bisector ---------------------------------------------------------------

void mittelsenkrechte_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  // The first pick creates the bisector with one point; the second pick completes it and adds the
  // midpoint of the two points.
  if (!e.konstruktion_begonnen) {
    TLinienVorgaben& v = e.mittelsenkrechten_vorgaben;
    farbe_ziehen(v);
    auto m = neues_objekt<TMittelsenkrechte>();
    m->setze_punkt1(p->name);
    m->setze_name(neuer_mittelsenkrechtenname());
    // Nothing is handed back on failure, since this name uses no point letter.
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
    // The midpoint of the same two points is registered, and its name is stored in the bisector
    // only when registration succeeds.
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
  // true resets only the point selection; konstruktion_begonnen is cleared, so the next pick
  // starts a new bisector.
  schritt_beenden(u, true, " 1. Punkt der Mittelsenkrechten w\xE4hlen");
}

// --- Midpoint ----------------------------------------------------------------------------------

void mittelpunkt_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto p = erstes_gewaehlt(hauptzustand(), punkte);
  if (!p) return falscher_griff();
  // First pick: the first end of the segment whose midpoint is made; the second pick sets the
  // other end.
  if (!e.konstruktion_begonnen) {
    farbe_ziehen(e.mittelpunkt_vorgaben);
    auto m = neues_objekt<TMittelpunkt>();
    m->setze_punkt1(p->name);
    std::string name, beschriftung;
    neuer_mittelpunktname(name, beschriftung);
    m->setze_name(name, beschriftung);
    // Returns the midpoint's letter when registration fails.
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
  // The first picked point is the centre; the second lies on the arc.
  if (!e.konstruktion_begonnen) {
    farbe_ziehen(e.kreis_vorgaben);
    auto k = neues_objekt<TKreis>();
    k->setze_punkt1(p->name);
    k->setze_name(neuer_kreisname());
    // On failure the state stays as it was, so the next pick tries again as a centre.
    if (!registrieren(k)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " Punkt auf dem Kreisbogen w\xE4hlen";
    return;
  }
  // Second pick: the circle the first pick registered becomes visible with its arc point.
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
  // The length display takes no colour from the settings, unlike the other tools.
  if (!e.konstruktion_begonnen) {
    auto d = neues_objekt<TLaengenelement>();
    d->setze_punkt1(p->name);
    d->setze_name(neuer_laengenanzeigename());
    if (!registrieren(d)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " 2. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen";
    return;
  }
  // The second point completes the display begun by the first pick.
  if (TLaengenelement* d = letztes<TLaengenelement>()) {
    d->setze_punkt2(p->name);
    d->setze_sichtbar(true);
  }
  blinken_beenden(u);
  u.listenfenster_aktualisieren("TForm36");
  // false resets the whole selection, not only the picked points.
  schritt_beenden(u, false, " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen");
}

}  // namespace zirko::schritte
