/*
 * Turns the computed triangle into drawing objects. dreieck_anlegen makes three named points and
 * three sides and stores their names in the shared dreieck_zustand record. The ten constructions
 * then read those names to add midpoints, segments, perpendiculars, feet, bisectors, intersection
 * points and circles. Each object gets a fresh automatic name, and a random colour written into
 * the global defaults when its kind asks for one, and is then registered and drawn. The host hooks
 * then refresh a list window, shrink the picture and enable undo. Objects refer to their parents
 * by name, so each parent is made before the child that names it.
 */
#include "geometry/dialogs/dreieck_konstruktion.h"

#include <memory>

#include "geometry/files/programm_helfer.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko {

dreieck_konstruktion_zustand& dreieck_zustand() {
  // Built on the first call; every construction and the colour save and restore work on this one
  // instance.
  static dreieck_konstruktion_zustand z;
  return z;
}

namespace {

// The list windows of the kinds made here.
constexpr std::string_view punktliste = fenstername<TPunkt>;
constexpr std::string_view mittelpunktliste = fenstername<TMittelpunkt>;
constexpr std::string_view lotfusspunktliste = fenstername<TLotfusspunkt>;
constexpr std::string_view schnittpunktliste = fenstername<TSchnittpunkt>;
constexpr std::string_view streckenliste = fenstername<TStrecke>;
constexpr std::string_view mittelsenkrechtenliste = fenstername<TMittelsenkrechte>;
constexpr std::string_view lotstreckenliste = fenstername<TLotStrecke>;
constexpr std::string_view winkelhalbierendenliste = fenstername<TWinkelhalbierende2>;
constexpr std::string_view kreisliste = fenstername<TKreis>;

// Each hook is a std::function that may be empty; these wrappers call it only when it is set, so a
// host can leave out any of the three.
void liste(const dreieck_konstruktion_wirt& w, std::string_view klasse) {
  if (w.listenfenster_aktualisieren) w.listenfenster_aktualisieren(klasse);
}

void verkleinern(const dreieck_konstruktion_wirt& w) {
  if (w.bild_verkleinern) w.bild_verkleinern();
}

void rueck_ein(const dreieck_konstruktion_wirt& w) {
  if (w.rueck_knopf_ein) w.rueck_knopf_ein();
}

// The end of every button's objects.
void abschliessen(const dreieck_konstruktion_wirt& w) {
  // The picture is shrunk before the undo button is enabled, the same order seitenhalbierende uses
  // when it does the two steps by hand.
  verkleinern(w);
  rueck_ein(w);
}

template <class V>
void zufallsfarbe_ziehen(V& v) {
  // The new colour replaces the stored default in the global settings and is not put back here,
  // which is why dreieck_farben_merken and dreieck_farben_zurueckgeben keep a copy of five of
  // these defaults.
  if (v.autofarbe) v.farbe = zufallsfarbe(false);
}

// Registers the object and draws it; nothing is drawn when there was no room for it.
template <class T, class... Art>
T* eintragen_und_zeichnen(std::unique_ptr<T>& o, Art... art) {
  // The raw pointer is taken before eintragen because eintragen gets the owning pointer by
  // reference; roh is what the caller uses afterwards for drawing and for the return value.
  T* roh = o.get();
  // A failed registration leaves the object undrawn and gives nullptr, which lot_anlegen passes on
  // and fusspunkt_anlegen checks.
  if (!T::eintragen(o, art...)) return nullptr;
  roh->zeichnen();
  return roh;
}

const TVektor& ecke(const einstellungen_zustand& e, int i) {
  // Index 0 gives dreieck_a, 1 gives dreieck_b, and every other index gives dreieck_c.
  return i == 0 ? e.dreieck_a : i == 1 ? e.dreieck_b : e.dreieck_c;
}

// A midpoint of two named points, its name kept in `gemerkt`.
std::string mittelpunkt_anlegen(std::string_view p1, std::string_view p2, bool sichtbar,
                                std::string& gemerkt) {
  zufallsfarbe_ziehen(einstellungen().mittelpunkt_vorgaben);
  auto m = neues_objekt<TMittelpunkt>();
  std::string name, beschriftung;
  neuer_mittelpunktname(name, beschriftung);
  // The name is stored in gemerkt before registration, so the state keeps it whether or not the
  // midpoint can be registered.
  gemerkt = name;
  m->setze_name(name, beschriftung);
  m->setze_punkt1(p1);
  m->setze_punkt2(p2);
  m->setze_sichtbar(sichtbar);
  // The registration result is not used; the name is returned either way.
  eintragen_und_zeichnen(m);
  return name;
}

// A median: the midpoint of the side, then the segment from the opposite vertex to it.
void seitenhalbierende(const dreieck_konstruktion_wirt& w, std::string_view ecke_name,
                       std::string_view p1, std::string_view p2, std::string& gemerkt) {
  // The midpoint comes first so the segment below can name it; for example, sa_zeichnen passes A,
  // B, C and gets the segment from A to the midpoint of BC.
  const std::string m = mittelpunkt_anlegen(p1, p2, true, gemerkt);
  verkleinern(w);
  liste(w, mittelpunktliste);
  rueck_ein(w);
  const TLinienVorgaben& s = einstellungen().strecken_vorgaben;
  // strecke_anlegen refreshes the segment list and calls abschliessen itself, so nothing more
  // follows here for the segment.
  strecke_anlegen(w, ecke_name, m, s.stil, s.breite, s.beschriftung_sichtbar, true);
}

// The perpendicular from a named point onto a named side (`basisart` 1: the side as a
// segment, 3: as a line).
TLotStrecke* lot_anlegen(std::string_view punkt, std::string_view seite, std::int32_t basisart,
                         bool sichtbar) {
  auto l = neues_objekt<TLotStrecke>();
  l->setze_basisart(basisart);
  l->setze_punkt(punkt);
  l->setze_linie(seite);
  l->setze_name(neuer_lotstreckenname());
  l->setze_sichtbar(sichtbar);
  // Gives nullptr when registration fails; callers hand that straight to fusspunkt_anlegen, which
  // then makes nothing and returns an empty name.
  return eintragen_und_zeichnen(l);
}

// The foot point of `lot` (nothing without one); `fixieren` says whether the foot gets
// the explicit "not fixed". Its name.
std::string fusspunkt_anlegen(TLotStrecke* lot, bool fixieren, bool sichtbar) {
  if (!lot) return {};
  zufallsfarbe_ziehen(einstellungen().lotfusspunkt_vorgaben);
  std::string name, beschriftung;
  auto f = TLotfusspunkt::neu_zu(*lot, name, beschriftung);
  // With fixieren false the fixed state stays as neu_zu set it.
  if (fixieren) f->setze_fixiert(false);
  f->setze_sichtbar(sichtbar);
  // The perpendicular records its foot only when the foot was registered; the foot's name is
  // returned either way.
  if (eintragen_und_zeichnen(f)) lot->setze_fusspunkt(name);
  return name;
}

// An altitude: the perpendicular from the vertex onto its side as a segment, then its foot.
void hoehe(const dreieck_konstruktion_wirt& w, std::string_view ecke_name,
           std::string_view seite) {
  // The perpendicular and its foot are always visible here, unlike in hsp_zeichnen, where
  // alles_zeichnen decides.
  TLotStrecke* l = lot_anlegen(ecke_name, seite, 1, true);
  liste(w, lotstreckenliste);
  fusspunkt_anlegen(l, true, true);
  liste(w, lotfusspunktliste);
  abschliessen(w);
}

// The intersection point of two named lines, shown; its name.
std::string schnittpunkt_anlegen(std::string_view linie1, std::string_view linie2,
                                 std::int32_t schnittart) {
  zufallsfarbe_ziehen(einstellungen().schnittpunkt_vorgaben);
  auto s = neues_objekt<TSchnittpunkt>();
  std::string name, beschriftung;
  neuer_schnittpunktname(name, beschriftung);
  s->setze_linie1(linie1);
  s->setze_linie2(linie2);
  s->setze_schnittart(schnittart);
  s->setze_sichtbar(true);
  s->setze_name(name, beschriftung);
  // Both line names come from objects made earlier in the same construction, as umkreis, inkreis,
  // sp and hsp arrange.
  eintragen_und_zeichnen(s);
  return name;
}

// Draws the circle about mitte through punkt; it is always visible, unlike the helper objects, and
// its name is not returned because nothing refers to it.
void kreis_anlegen(std::string_view mitte, std::string_view punkt) {
  zufallsfarbe_ziehen(einstellungen().kreis_vorgaben);
  auto k = neues_objekt<TKreis>();
  k->setze_punkte(mitte, punkt);
  k->setze_name(neuer_kreisname());
  eintragen_und_zeichnen(k);
}

// Makes the perpendicular bisector of the two named points and returns its name for the
// intersection point that follows.
std::string mittelsenkrechte_anlegen(std::string_view p1, std::string_view p2, bool sichtbar) {
  zufallsfarbe_ziehen(einstellungen().mittelsenkrechten_vorgaben);
  auto m = neues_objekt<TMittelsenkrechte>();
  const std::string name = neuer_mittelsenkrechtenname();
  m->setze_punkte(p1, p2);
  m->setze_sichtbar(sichtbar);
  m->setze_name(name);
  eintragen_und_zeichnen(m);
  return name;
}

// An angle bisector drawn as a line between two named sides, taken as lines.
std::string winkelhalbierende_anlegen(std::string_view seite1, std::string_view seite2,
                                      bool nebenwinkel, bool sichtbar) {
  zufallsfarbe_ziehen(einstellungen().winkelhalbierende2_vorgaben);
  auto h = neues_objekt<TWinkelhalbierende2>();
  h->setze_schnittart(33);
  h->setze_linie1(seite1);
  h->setze_linie2(seite2);
  const std::string name = neuer_winkelhalbierende2name();
  h->setze_name(name);
  if (nebenwinkel) h->schalte_nebenwinkel();
  h->setze_sichtbar(sichtbar);
  eintragen_und_zeichnen(h);
  return name;
}

}  // namespace

// --- The triangle -----------------------------------------------------------------------------

void dreieck_anlegen(const dreieck_konstruktion_wirt& w) {
  // The vertices come from the coordinates stored in the settings; each gets the triangle window's
  // flags for fixing, coordinates and guide lines.
  einstellungen_zustand& e = einstellungen();
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  TPunktVorgaben& pv = e.punkt_vorgaben;
  // The colour is drawn once, outside the loop, so all three vertices share it.
  zufallsfarbe_ziehen(pv);
  // These pointers into z let the loop store each new name in its own field: index 0 writes name_a
  // with dreieck_a, 1 writes name_b with dreieck_b, and 2 writes name_c with dreieck_c.
  std::string* punktnamen[] = {&z.name_a, &z.name_b, &z.name_c};
  for (int i = 0; i < 3; ++i) {
    auto p = neues_objekt<TPunkt>();
    std::string name, beschriftung;
    neuer_punktname(name, beschriftung);
    *punktnamen[i] = name;
    p->setze_name(name, beschriftung);
    p->setze_fixiert(e.dreieck_punkte_fixieren);
    // The triangle's own choice of coordinates and guide lines, not the point record's.
    p->setze_koordinaten_sichtbar(e.dreieck_koordinaten_sichtbar);
    p->setze_hilfslinien_sichtbar(e.dreieck_hilfslinien_sichtbar);
    const TVektor& v = ecke(e, i);
    p->setze_x(v.x);
    p->setze_y(v.y);
    // The point is drawn first and registered afterwards, the reverse of the order
    // eintragen_und_zeichnen uses.
    p->zeichnen();
    TPunkt::eintragen(p);
  }
  liste(w, punktliste);

  struct seite {
    const std::string* p1;
    const std::string* p2;
    std::string* name;
  };
  // Sides are named after the opposite vertex and created in this order: A–B is c, A–C is b, B–C
  // is a, all after the points they name.
  const seite seiten[] = {{&z.name_a, &z.name_b, &z.name_seite_c},
                          {&z.name_a, &z.name_c, &z.name_seite_b},
                          {&z.name_b, &z.name_c, &z.name_seite_a}};
  for (const seite& s : seiten) {
    // The colour is drawn per side, so the three sides can differ when segments are coloured at
    // random.
    zufallsfarbe_ziehen(e.strecken_vorgaben);
    auto strecke = neues_objekt<TStrecke>();
    const std::string name = neuer_streckenname();
    *s.name = name;
    strecke->setze_name(name);
    strecke->setze_punkt1(*s.p1);
    strecke->setze_punkt2(*s.p2);
    // Kind code 5 is passed on to TStrecke::eintragen.
    eintragen_und_zeichnen(strecke, 5);
  }
  liste(w, streckenliste);
  abschliessen(w);
}

std::string strecke_anlegen(const dreieck_konstruktion_wirt& w, std::string_view punkt1,
                            std::string_view punkt2, std::int32_t stil, std::int32_t breite,
                            bool beschriftung_sichtbar, bool sichtbar) {
  TLinienVorgaben& v = einstellungen().strecken_vorgaben;
  zufallsfarbe_ziehen(v);
  auto s = neues_objekt<TStrecke>();
  const std::string name = neuer_streckenname();
  s->setze_punkt1(punkt1);
  s->setze_punkt2(punkt2);
  // v.farbe is read after zufallsfarbe_ziehen, so a freshly drawn random colour reaches this
  // segment.
  s->setze_attribute(stil, breite, v.farbe, beschriftung_sichtbar);
  s->setze_name(name);
  s->setze_sichtbar(sichtbar);
  eintragen_und_zeichnen(s, 5);
  liste(w, streckenliste);
  // Each call refreshes the list and finishes by itself, so each of sp_zeichnen's two segments
  // shrinks the picture and enables undo.
  abschliessen(w);
  // The caller gets at most the first 10 characters of the name; sp_zeichnen hands this shortened
  // form to schnittpunkt_anlegen.
  return name.substr(0, 10);
}

// --- The ten constructions ------------------------------------------------------------------

void sa_zeichnen(const dreieck_konstruktion_wirt& w) {
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  // Uses vertex A with side BC: the median from A ends at the midpoint of B and C, whose name goes
  // to name_ma.
  seitenhalbierende(w, z.name_a, z.name_b, z.name_c, z.name_ma);
}

void sb_zeichnen(const dreieck_konstruktion_wirt& w) {
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  seitenhalbierende(w, z.name_b, z.name_a, z.name_c, z.name_mb);
}

void sc_zeichnen(const dreieck_konstruktion_wirt& w) {
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  seitenhalbierende(w, z.name_c, z.name_a, z.name_b, z.name_mc);
}

void ha_zeichnen(const dreieck_konstruktion_wirt& w) {
  // Each altitude pairs a vertex with its opposite side: A with a, B with b, C with c.
  hoehe(w, dreieck_zustand().name_a, dreieck_zustand().name_seite_a);
}

void hb_zeichnen(const dreieck_konstruktion_wirt& w) {
  hoehe(w, dreieck_zustand().name_b, dreieck_zustand().name_seite_b);
}

void hc_zeichnen(const dreieck_konstruktion_wirt& w) {
  hoehe(w, dreieck_zustand().name_c, dreieck_zustand().name_seite_c);
}

void umkreis_zeichnen(const dreieck_konstruktion_wirt& w) {
  const dreieck_konstruktion_zustand& z = dreieck_zustand();
  // The bisectors of BC and AC meet in the circumcentre, and the circle passes through A. The two
  // bisectors are visible only while alles_zeichnen is set; the centre and the circle always are.
  const std::string m1 = mittelsenkrechte_anlegen(z.name_b, z.name_c, z.alles_zeichnen);
  const std::string m2 = mittelsenkrechte_anlegen(z.name_a, z.name_c, z.alles_zeichnen);
  liste(w, mittelsenkrechtenliste);
  const std::string mitte = schnittpunkt_anlegen(m1, m2, 33);
  liste(w, schnittpunktliste);
  kreis_anlegen(mitte, z.name_a);
  liste(w, kreisliste);
  abschliessen(w);
}

void inkreis_zeichnen(const dreieck_konstruktion_wirt& w) {
  const dreieck_konstruktion_zustand& z = dreieck_zustand();
  // At A between b and c; at B between a and c, whose directions enclose the adjacent
  // angle of the interior one.
  const std::string h1 =
      winkelhalbierende_anlegen(z.name_seite_b, z.name_seite_c, false, z.alles_zeichnen);
  const std::string h2 =
      winkelhalbierende_anlegen(z.name_seite_a, z.name_seite_c, true, z.alles_zeichnen);
  liste(w, winkelhalbierendenliste);
  const std::string mitte = schnittpunkt_anlegen(h1, h2, 33);
  liste(w, schnittpunktliste);
  // The radius point is the foot of the perpendicular from the incentre onto side b, taken as a
  // line (kind 3).
  TLotStrecke* l = lot_anlegen(mitte, z.name_seite_b, 3, z.alles_zeichnen);
  liste(w, lotstreckenliste);
  // With fixieren false the foot's fixed state is left alone; if the perpendicular was not
  // registered, fuss is empty and goes to kreis_anlegen as it is.
  const std::string fuss = fusspunkt_anlegen(l, false, z.alles_zeichnen);
  liste(w, lotfusspunktliste);
  kreis_anlegen(mitte, fuss);
  liste(w, kreisliste);
  abschliessen(w);
}

void sp_zeichnen(const dreieck_konstruktion_wirt& w) {
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  const TLinienVorgaben& s = einstellungen().strecken_vorgaben;
  // The centroid is found from two medians, A to the midpoint of BC and B to the midpoint of AC;
  // the midpoints overwrite name_ma and name_mb just as sa_zeichnen and sb_zeichnen do.
  const std::string m1 = mittelpunkt_anlegen(z.name_b, z.name_c, z.alles_zeichnen, z.name_ma);
  const std::string s1 =
      strecke_anlegen(w, z.name_a, m1, s.stil, s.breite, s.beschriftung_sichtbar, z.alles_zeichnen);
  const std::string m2 = mittelpunkt_anlegen(z.name_a, z.name_c, z.alles_zeichnen, z.name_mb);
  liste(w, mittelpunktliste);
  const std::string s2 =
      strecke_anlegen(w, z.name_b, m2, s.stil, s.breite, s.beschriftung_sichtbar, z.alles_zeichnen);
  // s1 and s2 are the names strecke_anlegen returned, at most 10 characters each.
  schnittpunkt_anlegen(s1, s2, 11);
  liste(w, schnittpunktliste);
  abschliessen(w);
}

void hsp_zeichnen(const dreieck_konstruktion_wirt& w) {
  const dreieck_konstruktion_zustand& z = dreieck_zustand();
  TLotStrecke* l1 = lot_anlegen(z.name_a, z.name_seite_a, 1, z.alles_zeichnen);
  // The name is read right after creation; without a registered perpendicular it stays empty and
  // is passed as it is to schnittpunkt_anlegen.
  const std::string n1 = l1 ? l1->name() : std::string();
  fusspunkt_anlegen(l1, false, z.alles_zeichnen);
  TLotStrecke* l2 = lot_anlegen(z.name_b, z.name_seite_b, 1, z.alles_zeichnen);
  const std::string n2 = l2 ? l2->name() : std::string();
  liste(w, lotstreckenliste);
  fusspunkt_anlegen(l2, false, z.alles_zeichnen);
  liste(w, lotfusspunktliste);
  // The orthocentre is the intersection of the altitudes from A and B, made with code 33 like the
  // circle centres; the centroid uses code 11 on its two segments.
  schnittpunkt_anlegen(n1, n2, 33);
  liste(w, schnittpunktliste);
  abschliessen(w);
}

void dreieck_bauen(dreieck_bau b, const dreieck_konstruktion_wirt& w) {
  // Each enumerator maps to its button's function; a value outside the enum matches no case and
  // does nothing.
  switch (b) {
    case dreieck_bau::sa: return sa_zeichnen(w);
    case dreieck_bau::sb: return sb_zeichnen(w);
    case dreieck_bau::sc: return sc_zeichnen(w);
    case dreieck_bau::ha: return ha_zeichnen(w);
    case dreieck_bau::hb: return hb_zeichnen(w);
    case dreieck_bau::hc: return hc_zeichnen(w);
    case dreieck_bau::umkreis: return umkreis_zeichnen(w);
    case dreieck_bau::inkreis: return inkreis_zeichnen(w);
    case dreieck_bau::schwerpunkt: return sp_zeichnen(w);
    case dreieck_bau::hoehenschnittpunkt: return hsp_zeichnen(w);
  }
}

farbwert& dreieck_baufarbe(dreieck_bau b) {
  einstellungen_zustand& e = einstellungen();
  switch (b) {
    case dreieck_bau::sa:
    case dreieck_bau::sb:
    case dreieck_bau::sc: return e.strecken_vorgaben.farbe;
    case dreieck_bau::ha:
    case dreieck_bau::hb:
    case dreieck_bau::hc: return e.lotstrecken_vorgaben.farbe;
    case dreieck_bau::umkreis:
    case dreieck_bau::inkreis: return e.kreis_vorgaben.farbe;
    case dreieck_bau::schwerpunkt:
    // The centroid and orthocentre buttons, and any value outside the enum, fall through to the
    // intersection-point colour.
    case dreieck_bau::hoehenschnittpunkt: break;
  }
  return e.schnittpunkt_vorgaben.farbe;
}

bool dreieck_alles_moeglich(dreieck_bau b) {
  // These are the four constructions whose helper objects follow alles_zeichnen.
  return b == dreieck_bau::umkreis || b == dreieck_bau::inkreis || b == dreieck_bau::schwerpunkt ||
         b == dreieck_bau::hoehenschnittpunkt;
}

void dreieck_farben_merken() {
  // Copies five defaults into z, so colours drawn at random or edited through dreieck_baufarbe can
  // later be put back. Midpoint, foot, perpendicular-bisector and angle-bisector colours are not
  // saved.
  const einstellungen_zustand& e = einstellungen();
  dreieck_konstruktion_zustand& z = dreieck_zustand();
  z.kreis_farbe = e.kreis_vorgaben.farbe;
  z.strecken_farbe = e.strecken_vorgaben.farbe;
  z.lotstrecken_farbe = e.lotstrecken_vorgaben.farbe;
  z.punkt_farbe = e.punkt_vorgaben.farbe;
  z.schnittpunkt_farbe = e.schnittpunkt_vorgaben.farbe;
}

void dreieck_farben_zurueckgeben() {
  einstellungen_zustand& e = einstellungen();
  const dreieck_konstruktion_zustand& z = dreieck_zustand();
  // Writes back exactly the five saved values; before the first dreieck_farben_merken these are
  // the fields' initial 0.
  e.kreis_vorgaben.farbe = z.kreis_farbe;
  e.strecken_vorgaben.farbe = z.strecken_farbe;
  e.lotstrecken_vorgaben.farbe = z.lotstrecken_farbe;
  e.punkt_vorgaben.farbe = z.punkt_farbe;
  e.schnittpunkt_vorgaben.farbe = z.schnittpunkt_farbe;
}

}  // namespace zirko
