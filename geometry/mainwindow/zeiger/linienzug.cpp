// The press and release of the segment, ray and line tools, which take the press position
// (a free point is made there when no point is picked) and finish at the release, and the
// binding of a free point to a carrier. The pointer's frame calls them itself, so they sit
// here, not among the kinds' steps (geometry/mainwindow/arten/).
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "platform/kern/klang.h"

namespace zirko::schritte {

namespace {

// What differs between the segment, ray and line tools. Their prompts come from their
// tool rows, which have them from the kinds' declared parents.
struct linienwerkzeug {
  TLinienVorgaben einstellungen_zustand::*vorgaben;
  std::string (*name)();
  std::int32_t erster_code;  // both ends new; +1 only the second, +2 only the first, +3 none
  std::string_view liste;
  werkzeug art;
};

const linienwerkzeug linienwerkzeuge[] = {
    {&einstellungen_zustand::strecken_vorgaben, neuer_streckenname, objektart_strecke,
     fenstername<TStrecke>, werkzeug{listennummer_strecken_liste}},
    {&einstellungen_zustand::strahl_vorgaben, neuer_strahlname, objektart_strahl,
     fenstername<TStrahl>, werkzeug{listennummer_strahl_liste}},
    {&einstellungen_zustand::geraden_vorgaben, neuer_geradenname, objektart_gerade,
     fenstername<TGerade>, werkzeug{listennummer_geraden_liste}},
};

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
    if (!h.empty() && h.back() >= w.erster_code && h.back() <= w.erster_code + 3) {
      const bool erstes_neu = h.back() == w.erster_code || h.back() == w.erster_code + 2;
      h.back() = w.erster_code + (erstes_neu ? 0 : 1) + (punkt2_neu ? 0 : 2);
    }
  }
  einstellungen_zustand& e = einstellungen();
  if (e.werkzeug_wiederholen)
    e.eingabehinweis = std::string(werkzeugzeile_von(w.art).wiederholung);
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

// --- End points of a segment, ray or line -----------------------------------------------------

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
  u.listenfenster_aktualisieren(fenstername<TPunkt>);
  return true;
}

void endpunkt_entfernen() {
  auto& liste = konstruktion().punkt_liste;
  if (liste.empty()) return;
  buchstabe_zurueckgeben(liste.back()->name(), liste.back()->beschriftung());
  liste.pop_back();
  konstruktion().verzeichnis.abgleichen(konstruktion());
}

// --- Binding a free point to a carrier ---------------------------------------------------------

}  // namespace zirko::schritte

namespace zirko {

void binden_vorbereiten(maus_umgebung& u, std::int32_t index) {
  const TPunkt* p = schritte::objekt_bei<TPunkt>(index);
  if (!p) return;
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  e.binden_modus = true;
  z.gezogen[listennummer_punkt_liste] = index;
  mauszustand().bindepunkt_name = p->name();
  u.fuss_anzeige("Modus Punkt an Linienobjekt binden aktiv");
  e.eingabehinweis = " Linienelement w\xE4hlen";
}

}  // namespace zirko

namespace zirko::schritte {

// Left press, item 1: the carrier of the point to be bound.
void binden(maus_umgebung& u) {
  hauptfenster_zustand& z = hauptzustand();
  einstellungen_zustand& e = einstellungen();
  const auto ziel = erstes_gewaehlt(z, traeger);
  if (!ziel) {
    falscher_griff();
    return;
  }
  // The point is held by index and name; when the index no longer names that point (it
  // was undone or the lists changed), the mode ends without binding anything.
  TPunkt* p = objekt_bei<TPunkt>(z.gezogen[listennummer_punkt_liste]);
  if (p && p->name() == mauszustand().bindepunkt_name) {
    const gestalt form = zeigerart_von(ziel->liste).form;
    if (form == gestalt_kreis || form == gestalt_kurve) p->setze_fixiert(false);
    p->setze_gebunden_an(ziel->name);
    p->setze_gebunden(true);
  }
  u.neuzeichnen();
  e.binden_modus = false;
  mauszustand().bindepunkt_name.clear();
  u.werkzeug_beenden();
}

// --- Segment, ray and line ---------------------------------------------------------------------

void linie_beginnen(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y) {
  const linienwerkzeug& w = linienwerkzeuge[linienart];
  std::string punkt1;
  maus_zustand& m = mauszustand();
  std::string wartend = std::exchange(m.wartender_punkt1, {});
  double wx = 0, wy = 0;
  if (std::exchange(m.wartende_linienart, -1) != linienart || !punkt_aufloesen(wartend, wx, wy))
    wartend.clear();
  const auto gewaehlt = erstes_gewaehlt(hauptzustand(), punkte);
  const bool neu = !gewaehlt && wartend.empty();
  if (!wartend.empty())
    punkt1 = wartend;
  else if (gewaehlt)
    punkt1 = gewaehlt->name;
  else if (!endpunkt_anlegen(u, x, y, punkt1))
    return;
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
  einstellungen().eingabehinweis = std::string(werkzeugzeile_von(w.art).zweiter_hinweis);
  mauszustand().linie_begonnen = true;
}

bool linie_beenden(maus_umgebung& u, int linienart, std::int32_t x, std::int32_t y) {
  const linienwerkzeug& w = linienwerkzeuge[linienart];
  std::string punkt2;
  const auto gewaehlt = erstes_gewaehlt(hauptzustand(), punkte);
  const bool neu = !gewaehlt;
  if (gewaehlt && gewaehlt->name == erstes_ende(linienart)) {
    // A line from a point to itself has no direction: it is taken back, and its first end
    // waits for a second, different point.
    falscher_griff();
    linie_zuruecknehmen(linienart);
    mauszustand().wartender_punkt1 = gewaehlt->name;
    mauszustand().wartende_linienart = linienart;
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

int laufende_linienart(const einstellungen_zustand& e) {
  for (int i = 0; i < 3; ++i)
    if ((e.*(linienwerkzeuge[i].vorgaben)).werkzeug_aktiv) return i;
  return -1;
}

farbwert linienfarbe(const einstellungen_zustand& e, int linienart) {
  return (e.*(linienwerkzeuge[linienart].vorgaben)).farbe;
}

}  // namespace zirko::schritte
