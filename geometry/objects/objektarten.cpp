#include "geometry/objects/objektarten.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objekt_suche.h"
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

namespace {

template <class T>
auto& liste_von() {
  return konstruktion().*(objektart_angaben<T>::liste);
}

// --- Undo forms ------------------------------------------------------------------------

// Removes the first object of the list named exactly `name`; true when one went.
template <class V>
bool benanntes_entfernen(V& liste, const std::string& name) {
  for (auto it = liste.begin(); it != liste.end(); ++it) {
    if ((*it)->name() == name) {
      liste.erase(it);
      return true;
    }
  }
  return false;
}

// The letter of a removed point is handed out again (never below A).
void buchstabe_zurueckgeben() {
  einstellungen_zustand& e = einstellungen();
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

// The last object goes; an empty list is left alone.
template <class T>
void letztes_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (!liste.empty()) liste.pop_back();
}

// A point: the last one goes and gives its letter back.
template <class T>
void punkt_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  liste.pop_back();
  buchstabe_zurueckgeben();
}

// A segment, ray or line, with the end points its code says were made with it: first
// code both, +1 only the second, +2 only the first, +3 none.
template <class T>
void linie_entfernen(std::int32_t art) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  const std::int32_t versatz = art - objektart_angaben<T>::erste_art;
  konstruktion_zustand& k = konstruktion();
  // Copies: removing the points must not touch the line's own texts.
  const std::string p1 = liste.back()->punkt1();
  const std::string p2 = liste.back()->punkt2();
  if (versatz == 0 || versatz == 2) benanntes_entfernen(k.punkt_liste, p1);
  if (versatz == 0 || versatz == 1) benanntes_entfernen(k.punkt_liste, p2);
  liste.pop_back();
}

// A perpendicular with the foot point made with it.
template <class T>
void lot_entfernen(std::int32_t) {
  auto& liste = liste_von<T>();
  if (liste.empty()) return;
  const std::string fuss = liste.back()->fusspunkt();
  if (benanntes_entfernen(konstruktion().lotfusspunkt_liste, fuss)) buchstabe_zurueckgeben();
  liste.pop_back();
}

// The foot point's own entry: the point goes with its perpendicular, so only the entry.
void nur_eintrag(std::int32_t) {}

// --- New objects ----------------------------------------------------------------------

template <class T, class V>
std::unique_ptr<T> mit_linienattributen(std::unique_ptr<T> o, const V& v) {
  o->setze_attribute(v.stil, v.breite, v.farbe, v.beschriftung_sichtbar);
  return o;
}

template <class T, class V>
std::unique_ptr<T> mit_punktattributen(std::unique_ptr<T> o, const V& v) {
  o->setze_attribute(v.stil, v.farbe, v.koordinaten_sichtbar, v.hilfslinien_sichtbar,
                     v.beschriftung_sichtbar);
  return o;
}

template <class T, class V>
std::unique_ptr<T> mit_kastenattributen(std::unique_ptr<T> o, const V& v) {
  o->setze_attribute(v.rahmenstil, v.rahmenstrichbreite, v.rahmenfarbe, v.hintergrundfarbe,
                     v.schriftfarbe, v.schriftgroesse, v.beschriftung_sichtbar,
                     v.rahmenlinie_sichtbar, v.verbindungslinie_sichtbar, v.transparent);
  return o;
}

// The displays take their font style with them; a text box takes it when it is placed.
template <class T, class V>
std::unique_ptr<T> mit_anzeigeattributen(std::unique_ptr<T> o, const V& v) {
  o = mit_kastenattributen(std::move(o), v);
  o->setze_fett(v.fett);
  o->setze_kursiv(v.kursiv);
  o->setze_unterstrichen(v.unterstrichen);
  return o;
}

// --- The redraw's walks ----------------------------------------------------------------

// The count is taken before the loop; the bound check only guards against a list that
// shrank meanwhile, which no recompute or drawing does.
template <class K, class R>
void alle_berechnen() {
  static_assert(std::is_base_of_v<R, K>, "a list is recomputed by its own class or a base");
  auto& liste = liste_von<K>();
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i)
    if (liste[i]) liste[i]->R::berechnen();
}

template <class K>
void alle_zeichnen() {
  auto& liste = liste_von<K>();
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n && i < liste.size(); ++i)
    if (liste[i]) liste[i]->zeichnen();
}

struct ohne_neuberechnung {};

// --- Lookups by name ---------------------------------------------------------------------

using punktfinder = bool (*)(std::string_view, double&, double&);
using traegerfinder = std::int32_t (*)(std::string_view, double&, double&, double&, double&,
                                       double&);
using linienfinder = bool (*)(std::string_view, double&, double&, double&, double&);

// A straight carrier: its two points, and the code it reports (the first of its group).
template <linienfinder suchen, std::int32_t code>
std::int32_t gerader_traeger(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double&) {
  return suchen(name, x1, y1, x2, y2) ? code : -1;
}

std::int32_t mittelsenkrechte_traeger(std::string_view name, double& x1, double& y1, double& x2,
                                      double& y2, double&) {
  double steigung = 0;  // not passed on
  return mittelsenkrechte_suchen(name, x1, y1, x2, y2, steigung) ? objektart_mittelsenkrechte
                                                                  : -1;
}

std::int32_t kreis_traeger(std::string_view name, double& x1, double& y1, double& x2,
                           double& y2, double& radius) {
  bool fester_radius = false;  // not passed on
  return kreis_suchen(name, x1, y1, x2, y2, radius, fester_radius) ? objektart_kreis : -1;
}

// A curve is copied into the construction's carrier copy; its x1..y2 are zero.
std::int32_t kurven_traeger(std::string_view name, double& x1, double& y1, double& x2,
                            double& y2, double&) {
  TKurvenkopie& k = konstruktion().traeger_kurve;
  x1 = y1 = x2 = y2 = 0;
  return kurve_suchen(name, k.punkte, k.steigungen, k.gueltig, k.anzahl)
             ? objektart_implizite_kurve
             : -1;
}

// One row. `R` is the class whose `berechnen` the sweep calls (rays and lines use the
// segment's, the perpendicular line the perpendicular segment's, the second bisector the
// first's, the angle line the angle ray's), or `ohne_neuberechnung`.
template <class K, class R>
constexpr objektart_beschreibung zeile(void (*zuruecknehmen)(std::int32_t), int zeichenrang,
                                       punktfinder punkt, traegerfinder traeger) {
  using a = objektart_angaben<K>;
  objektart_beschreibung b{a::klasse,
                           a::listenname,
                           a::kennbuchstabe,
                           a::erste_art,
                           a::letzte_art,
                           a::nummer,
                           [] { return liste_von<K>().size(); },
                           zuruecknehmen,
                           zeichenrang,
                           {},
                           nullptr,
                           alle_zeichnen<K>,
                           punkt,
                           traeger};
  if constexpr (!std::is_same_v<R, ohne_neuberechnung>) {
    b.rechner = objektart_angaben<R>::klasse;
    b.berechnen = alle_berechnen<K, R>;
  }
  return b;
}

// One row per kind: its class and the class that recomputes it; how undo takes it back;
// its drawing rank; its finder by name as a point, or as a carrier. The drawing ranks put
// free points under every line, text elements and displays over curves, angle rays and
// angle lines last; a dependency against that order (a midpoint of an intersection point)
// is settled by the next of the redraw's three sweeps.
constexpr std::array beschreibungen = {
    zeile<TPunkt, ohne_neuberechnung>(punkt_entfernen<TPunkt>, 0, punkt_suchen, nullptr),
    zeile<TStrecke, TStrecke>(linie_entfernen<TStrecke>, 2, nullptr,
                              gerader_traeger<strecke_suchen, objektart_strecke>),
    zeile<TStrahl, TStrecke>(linie_entfernen<TStrahl>, 3, nullptr,
                             gerader_traeger<strahl_suchen, objektart_strahl>),
    zeile<TGerade, TStrecke>(linie_entfernen<TGerade>, 4, nullptr,
                             gerader_traeger<gerade_suchen, objektart_gerade>),
    zeile<TMittelsenkrechte, TMittelsenkrechte>(letztes_entfernen<TMittelsenkrechte>, 5, nullptr,
                                                mittelsenkrechte_traeger),
    zeile<TMittelpunkt, TMittelpunkt>(punkt_entfernen<TMittelpunkt>, 1, mittelpunkt_suchen,
                                      nullptr),
    zeile<TLotStrecke, TLotStrecke>(lot_entfernen<TLotStrecke>, 6, nullptr,
                                    gerader_traeger<lotstrecke_suchen, objektart_lotstrecke>),
    zeile<TLotfusspunkt, TLotfusspunkt>(nur_eintrag, 7, lotfusspunkt_suchen, nullptr),
    zeile<TLotgerade, TLotStrecke>(lot_entfernen<TLotgerade>, 8, nullptr,
                                   gerader_traeger<lotgerade_suchen, objektart_lotgerade>),
    zeile<TSchnittpunkt, TSchnittpunkt>(punkt_entfernen<TSchnittpunkt>, 9, schnittpunkt_suchen,
                                        nullptr),
    zeile<TWinkelhalbierende1, TWinkelhalbierende1>(
        letztes_entfernen<TWinkelhalbierende1>, 10, nullptr,
        gerader_traeger<winkelhalbierende1_suchen, objektart_winkelhalbierende1>),
    zeile<TWinkelhalbierende2, TWinkelhalbierende1>(
        letztes_entfernen<TWinkelhalbierende2>, 11, nullptr,
        gerader_traeger<winkelhalbierende2_suchen, objektart_winkelhalbierende2>),
    zeile<TSenkrechte, TSenkrechte>(letztes_entfernen<TSenkrechte>, 12, nullptr,
                                    gerader_traeger<senkrechte_suchen, objektart_senkrechte>),
    zeile<TParallele, TParallele>(letztes_entfernen<TParallele>, 13, nullptr,
                                  gerader_traeger<parallele_suchen, objektart_parallele>),
    zeile<TKreis, TKreis>(letztes_entfernen<TKreis>, 14, nullptr, kreis_traeger),
    zeile<TTextelement, ohne_neuberechnung>(letztes_entfernen<TTextelement>, 17, nullptr, nullptr),
    zeile<TSpiegelpunkt, TSpiegelpunkt>(punkt_entfernen<TSpiegelpunkt>, 15, spiegelpunkt_suchen,
                                        nullptr),
    zeile<TKurve, ohne_neuberechnung>(letztes_entfernen<TKurve>, 16, nullptr, kurven_traeger),
    zeile<TWinkelelement, TWinkelelement>(letztes_entfernen<TWinkelelement>, 18, nullptr, nullptr),
    zeile<TLaengenelement, TLaengenelement>(letztes_entfernen<TLaengenelement>, 19, nullptr,
                                            nullptr),
    zeile<TWinkelstrahl, TWinkelstrahl>(
        letztes_entfernen<TWinkelstrahl>, 20, nullptr,
        gerader_traeger<winkelstrahl_suchen, objektart_winkelstrahl>),
    zeile<TWinkelgerade, TWinkelstrahl>(
        letztes_entfernen<TWinkelgerade>, 21, nullptr,
        gerader_traeger<winkelgerade_suchen, objektart_winkelgerade>),
};

constexpr bool tabelle_stimmt() {
  for (std::size_t i = 0; i < beschreibungen.size(); ++i) {
    if (beschreibungen[i].nummer != i) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (beschreibungen[j].zeichenrang == beschreibungen[i].zeichenrang) return false;
  }
  return beschreibungen.size() == anzahl_listen;
}
static_assert(tabelle_stimmt(),
              "one row per kind, in the order of ZIRKO_OBJEKTARTEN, each with its own rank");

}  // namespace

template <class T>
std::unique_ptr<T> neues_objekt() {
  const einstellungen_zustand& e = einstellungen();
  auto neu = [](auto... parameter) { return std::make_unique<T>(parameter...); };
  if constexpr (std::is_same_v<T, TPunkt>)
    return mit_punktattributen(neu(115, 0, 0, 0, false, false, "P00"), e.punkt_vorgaben);
  else if constexpr (std::is_same_v<T, TStrecke>)
    return mit_linienattributen(neu("P00", "P00"), e.strecken_vorgaben);
  else if constexpr (std::is_same_v<T, TStrahl>)
    return mit_linienattributen(neu("P00", "P00"), e.strahl_vorgaben);
  else if constexpr (std::is_same_v<T, TGerade>)
    return mit_linienattributen(neu("P00", "P00"), e.geraden_vorgaben);
  else if constexpr (std::is_same_v<T, TMittelsenkrechte>)
    return mit_linienattributen(neu("P00", "P00"), e.mittelsenkrechten_vorgaben);
  else if constexpr (std::is_same_v<T, TMittelpunkt>)  // grey until it takes its record's look
    return mit_punktattributen(neu("P00", "P00", 114, 0x808080, false, false, "M00"),
                               e.mittelpunkt_vorgaben);
  else if constexpr (std::is_same_v<T, TLotStrecke>)
    return mit_linienattributen(neu("P00", "l00"), e.lotstrecken_vorgaben);
  else if constexpr (std::is_same_v<T, TLotfusspunkt>)
    return mit_punktattributen(neu(), e.lotfusspunkt_vorgaben);
  else if constexpr (std::is_same_v<T, TLotgerade>)
    return mit_linienattributen(neu("P00", "l00"), e.lotgeraden_vorgaben);
  else if constexpr (std::is_same_v<T, TSchnittpunkt>)
    return mit_punktattributen(neu(), e.schnittpunkt_vorgaben);
  else if constexpr (std::is_same_v<T, TWinkelhalbierende1>)
    return mit_linienattributen(neu("s00", "s00"), e.winkelhalbierende1_vorgaben);
  else if constexpr (std::is_same_v<T, TWinkelhalbierende2>)
    return mit_linienattributen(neu("s00", "s00"), e.winkelhalbierende2_vorgaben);
  else if constexpr (std::is_same_v<T, TSenkrechte>)
    return mit_linienattributen(neu("P00", "s00"), e.senkrechten_vorgaben);
  else if constexpr (std::is_same_v<T, TParallele>)
    return mit_linienattributen(neu("P00", "s00"), e.parallelen_vorgaben);
  else if constexpr (std::is_same_v<T, TKreis>)
    return mit_linienattributen(neu("P00", "P00"), e.kreis_vorgaben);
  else if constexpr (std::is_same_v<T, TTextelement>)
    return mit_kastenattributen(neu("P00"), e.textelement_vorgaben);
  else if constexpr (std::is_same_v<T, TSpiegelpunkt>) {
    const TSpiegelpunktVorgaben& v = e.spiegelpunkt_vorgaben;
    auto q = mit_punktattributen(neu(), v);
    q->setze_verbindungslinie(v.verbindungslinie_stil, v.verbindungslinie_breite,
                              v.verbindungslinie_farbe, v.verbindungslinie_sichtbar);
    return q;
  } else if constexpr (std::is_same_v<T, TKurve>)  // takes its record in its constructor
    return neu();
  else if constexpr (std::is_same_v<T, TWinkelelement>)
    return mit_anzeigeattributen(neu(), e.winkelanzeige_vorgaben);
  else if constexpr (std::is_same_v<T, TLaengenelement>)
    return mit_anzeigeattributen(neu(), e.laengenanzeige_vorgaben);
  else if constexpr (std::is_same_v<T, TWinkelstrahl> || std::is_same_v<T, TWinkelgerade>) {
    const TWinkellinienVorgaben& v =
        std::is_same_v<T, TWinkelstrahl> ? e.winkelstrahl_vorgaben : e.winkelgeraden_vorgaben;
    auto o = neu("P00", "s00");
    o->setze_attribute(v.stil, v.breite, v.farbe, v.beschriftung_sichtbar, v.winkel_sichtbar);
    return o;
  } else {
    static_assert(sizeof(T) == 0, "every kind of the table says how a new object starts");
  }
}

#define ZIRKO_NEUES_OBJEKT(klasse, liste, buchstabe, erste, letzte) \
  template std::unique_ptr<klasse> neues_objekt<klasse>();
ZIRKO_OBJEKTARTEN(ZIRKO_NEUES_OBJEKT)
#undef ZIRKO_NEUES_OBJEKT

std::span<const objektart_beschreibung> objektarten() { return beschreibungen; }

const objektart_beschreibung* objektart_zu_code(std::int32_t art) {
  for (const objektart_beschreibung& b : beschreibungen)
    if (art >= b.erste_art && art <= b.letzte_art) return &b;
  return nullptr;
}

const objektart_beschreibung* objektart_zu_kennbuchstabe(char buchstabe) {
  for (const objektart_beschreibung& b : beschreibungen)
    if (b.kennbuchstabe == buchstabe) return &b;
  return nullptr;
}

}  // namespace zirko
