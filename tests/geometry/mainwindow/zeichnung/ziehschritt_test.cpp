// A drag step runs only the calls that can change something and draws only the tiles that
// can differ. On random constructions of every kind, each drag step is compared with the
// plain pipeline of a whole redraw (three sweeps, erase, every object drawn, reduction)
// after the same moves: every object's values bit for bit, and every pixel of both bitmaps.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/mainwindow/zeichnung/neuberechnung.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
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
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"
#include "tests/support/lehrer_szene.h"
#include "tests/support/zufalls_szene.h"

namespace zirko {
namespace {

// The values of one object, as bit patterns: position, ends, slope, radius, length, angle,
// the flags lookups and drawing test, and a curve's vertices.
template <class K>
void werte_von(const K& o, std::vector<std::uint64_t>& w) {
  const auto d = [&](double v) { w.push_back(std::bit_cast<std::uint64_t>(v)); };
  w.push_back(o.definiert() * 1u + o.sichtbar() * 2u);
  if constexpr (requires { o.aktiv(); }) w.push_back(o.aktiv());
  if constexpr (requires { o.x(); }) d(o.x()), d(o.y());
  if constexpr (requires { o.x1(); }) d(o.x1()), d(o.y1()), d(o.x2()), d(o.y2());
  if constexpr (requires { o.steigung(); }) d(o.steigung());
  if constexpr (requires { o.achsenabschnitt(); }) d(o.achsenabschnitt());
  if constexpr (requires { o.radius(); }) d(o.radius());
  if constexpr (requires { o.laenge(); }) d(o.laenge());
  if constexpr (requires { o.winkel(); }) d(o.winkel());
  if constexpr (requires { o.richtung(); }) d(o.richtung());
  if constexpr (requires { o.abstand(); }) d(o.abstand());
  if constexpr (requires { o.teilverhaeltnis(); }) d(o.teilverhaeltnis());
  if constexpr (requires { o.punkte(); }) {
    w.push_back(static_cast<std::uint64_t>(o.anzahl()));
    for (std::int32_t k = 1; k <= o.anzahl() && k <= kurvenpunkte_max; ++k)
      d(o.punkte().nr(k).x), d(o.punkte().nr(k).y);
  }
}

// Every object of every list, in table order: its name and its values.
using objektwerte = std::vector<std::pair<std::string, std::vector<std::uint64_t>>>;

objektwerte alle_werte() {
  objektwerte w;
  const konstruktion_zustand& k = konstruktion();
#define ZIRKO_WERTE(klasse, liste, ...) \
  for (const auto& o : k.liste) {       \
    w.emplace_back(o->name(), std::vector<std::uint64_t>{}); \
    werte_von(*o, w.back().second);     \
  }
  ZIRKO_OBJEKTARTEN(ZIRKO_WERTE)
#undef ZIRKO_WERTE
  return w;
}

// The first object whose values differ, for the failure message.
std::string erster_unterschied(const objektwerte& a, const objektwerte& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      std::string t = a[i].first + ":";
      for (std::size_t k = 0; k < std::min(a[i].second.size(), b[i].second.size()); ++k)
        if (a[i].second[k] != b[i].second[k])
          t += " value " + std::to_string(k) + " " +
               std::to_string(std::bit_cast<double>(a[i].second[k])) + " against " +
               std::to_string(std::bit_cast<double>(b[i].second[k]));
      return t;
    }
  return "the count of objects";
}

std::uint64_t bildwert(const QImage& b) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (int y = 0; y < b.height(); ++y) {
    const auto* z = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
    for (int x = 0; x < b.width(); ++x) h = (h ^ z[x]) * 0x100000001B3ull;
  }
  return h;
}

struct zug {
  std::string punkt;
  double dx = 0, dy = 0;
};

struct stand {
  objektwerte werte;
  std::uint64_t gross = 0, klein = 0;
};

class Ziehschritt : public test::Zeichenflaeche {
 protected:
  // A fresh drawing surface and settings, the construction of `saat`, and its whole
  // picture.
  std::vector<std::string> aufbauen(unsigned saat, int objekte) {
    konstruktion().zuruecksetzen();
    startwerte_setzen();
    standardwerte(bildschirm_mass{});
    einstellungen().raster_sichtbar = (saat % 3) == 0;
    std::mt19937 zufall(saat);
    const std::vector<std::string> freie = test::zufalls_konstruktion(zufall, objekte);
    alle_neu_berechnen();
    neuzeichnen();
    return freie;
  }

  static TPunkt* punkt(const std::string& name) {
    for (const auto& p : konstruktion().punkt_liste)
      if (p->name() == name) return p.get();
    return nullptr;
  }

  // The moves, then after each the state: with `teilweise` each as a drag step's redraw,
  // else through the plain pipeline.
  std::vector<stand> ziehen(const std::vector<zug>& zuege, bool teilweise) {
    std::vector<stand> s;
    for (const zug& z : zuege) {
      TPunkt* p = punkt(z.punkt);
      if (!p) {
        ADD_FAILURE() << "no point " << z.punkt;
        return s;
      }
      p->verschieben(p->x() + z.dx, p->y() + z.dy);
      if (teilweise) {
        nur_geaendertes_zeichnen nur_geaendertes;
        neuzeichnen();
      } else {
        alle_neu_berechnen();
        bitmap_loeschen(0);
        alle_zeichnen();
        bild_verkleinern();
      }
      zeichen_bitmap_bereit();  // as every reader of the whole bitmap
      s.push_back({alle_werte(), bildwert(gross()), bildwert(klein())});
    }
    return s;
  }

  // The moves made on the construction `bauen` builds, each drag step compared with the
  // plain pipeline after the same moves from the same construction. The count of steps
  // drawn in part; false in `gleich` at the first step that differs.
  template <class Bauen>
  std::uint64_t vergleichen(Bauen&& bauen, const std::vector<zug>& zuege, bool& gleich) {
    bauen();
    const std::uint64_t vorher = neuzeichnen_zaehlung().teilweise;
    const std::vector<stand> teil = ziehen(zuege, true);
    const std::uint64_t teilweise = neuzeichnen_zaehlung().teilweise - vorher;
    bauen();
    const std::vector<stand> ganz = ziehen(zuege, false);
    EXPECT_EQ(teil.size(), ganz.size());
    gleich = teil.size() == ganz.size();
    for (std::size_t i = 0; i < std::min(teil.size(), ganz.size()); ++i) {
      EXPECT_TRUE(teil[i].werte == ganz[i].werte)
          << "move " << i << " of " << zuege[i].punkt << ": "
          << erster_unterschied(teil[i].werte, ganz[i].werte);
      EXPECT_EQ(teil[i].gross, ganz[i].gross) << "move " << i << " of " << zuege[i].punkt;
      EXPECT_EQ(teil[i].klein, ganz[i].klein) << "move " << i << " of " << zuege[i].punkt;
      if (teil[i].werte != ganz[i].werte || teil[i].gross != ganz[i].gross ||
          teil[i].klein != ganz[i].klein) {
        gleich = false;
        break;
      }
    }
    return teilweise;
  }

  // Random drags of the constructions of seeds 1 .. saaten, each drag step compared with
  // the plain pipeline; with `anteil`, the share of tiles beyond which a step draws the
  // whole picture from its journal. The count of steps drawn in part.
  std::uint64_t vergleichen(unsigned saaten, double anteil) {
    zeichenflaeche().teil_hoechstens = anteil;
    std::uint64_t teilweise = 0;
    for (unsigned saat = 1; saat <= saaten; ++saat) {
      SCOPED_TRACE(::testing::Message() << "seed " << saat);
      const int objekte = 40 + static_cast<int>(saat % 4) * 15;
      std::vector<std::string> freie = aufbauen(saat, objekte);
      std::mt19937 zufall(saat * 7919);
      std::uniform_int_distribution<std::size_t> welcher(0, freie.size() - 1);
      std::uniform_real_distribution<double> schritt(-0.4, 0.4);
      std::vector<zug> zuege;
      for (int z = 0; z < 24; ++z) {
        // A drag of a few moves on one point, then another point.
        const std::string name = freie[welcher(zufall)];
        for (int k = 0; k < 3; ++k) zuege.push_back({name, schritt(zufall), schritt(zufall)});
      }
      bool gleich = true;
      teilweise += vergleichen([&] { aufbauen(saat, objekte); }, zuege, gleich);
      if (!gleich) return teilweise;
    }
    return teilweise;
  }
};

// Every changed area drawn in part, however large: most steps are (a step that changes
// nothing is not).
TEST_F(Ziehschritt, TeilweiseGleichDerGanzenPipelineAufZufaelligenKonstruktionen) {
  EXPECT_GT(vergleichen(10, 1.0), 10u * 72 / 2);
}

// Every changed step drawn whole from the journal: the erase of only the blocks the old
// picture held and the reduction of only those the new one holds.
TEST_F(Ziehschritt, AusDemProtokollGleichDerGanzenPipelineAufZufaelligenKonstruktionen) {
  zeichenflaeche().dicht_ab = 1.0;
  EXPECT_EQ(vergleichen(5, 0.0), 0u);
}

// The lookups of a drag step may keep what the name index found while nothing changed the
// lists or names; a parent of an intersection deleted, renamed or replaced between two
// drags must be seen by the next one. Segments s1 (A to B) and s2 (C to D) cross at S1;
// after the change A is dragged again, and S1 must follow what the lists hold then.
TEST_F(Ziehschritt, EinZwischenZweiZuegenGeaenderterElternteilWirdImNaechstenGesehen) {
  struct fall {
    const char* was;
    void (*aendern)();
    bool definiert;  // S1 after the second drag
    double x, y;
  };
  const auto neue_strecke = [](const char* name, const char* p1, const char* p2) {
    auto s = std::make_unique<TStrecke>(p1, p2);
    s->setze_name(name);
    ASSERT_TRUE(TStrecke::eintragen(s, objektart_strecke + 3));
  };
  const fall faelle[] = {
      {"deleted",
       [] {
         konstruktion().strecken_liste.entfernen_wenn(
             [](const TStrecke& s) { return s.name() == "s2"; });
       },
       false, 0, 0},
      {"renamed", [] { konstruktion().strecken_liste[1]->setze_name("s7"); }, false, 0, 0},
      // The last segment taken back and another one of the same place in the list
      // registered: the crossing is with the new one.
      {"replaced by another name",
       [] {
         konstruktion().strecken_liste.pop_back();
         auto s = std::make_unique<TStrecke>("C", "E");  // named s00
         TStrecke::eintragen(s, objektart_strecke + 3);
       },
       false, 0, 0},
      {"replaced by the same name",
       [] {
         auto s = std::make_unique<TStrecke>("C", "E");
         s->setze_name("s2");
         konstruktion().strecken_liste.pop_back();
         TStrecke::eintragen(s, objektart_strecke + 3);
       },
       true, 8.0 / 3, 8.0 / 3},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    konstruktion().zuruecksetzen();
    startwerte_setzen();
    standardwerte(bildschirm_mass{});
    for (const auto& [name, x, y] : {std::tuple{"A", 0.0, 0.0}, std::tuple{"B", 4.0, 4.0},
                                     std::tuple{"C", 0.0, 4.0}, std::tuple{"D", 4.0, 0.0},
                                     std::tuple{"E", 4.0, 2.0}}) {
      auto p = std::make_unique<TPunkt>(3, x, y, 0, false, false, name);
      ASSERT_TRUE(TPunkt::eintragen(p));
    }
    neue_strecke("s1", "A", "B");
    neue_strecke("s2", "C", "D");
    auto schnitt = std::make_unique<TSchnittpunkt>();
    schnitt->setze_name("S1", "S1");
    schnitt->setze_linie1("s1");
    schnitt->setze_linie2("s2");
    schnitt->setze_schnittart(11);
    ASSERT_TRUE(TSchnittpunkt::eintragen(schnitt));
    alle_neu_berechnen();
    neuzeichnen();
    const TSchnittpunkt& s1 = *konstruktion().schnittpunkt_liste[0];
    ziehen({{"A", 0.5, 0.0}, {"A", -0.5, 0.0}}, true);
    ASSERT_TRUE(s1.definiert());
    EXPECT_EQ(s1.x(), 2.0);
    f.aendern();
    neuzeichnen();  // as after every edit: the whole redraw
    ziehen({{"A", 0.0, 1.0}, {"A", 0.0, -1.0}}, true);
    EXPECT_EQ(s1.definiert(), f.definiert);
    if (f.definiert) {
      EXPECT_DOUBLE_EQ(s1.x(), f.x);
      EXPECT_DOUBLE_EQ(s1.y(), f.y);
    }
    EXPECT_TRUE(konstruktion().verzeichnis.stimmt(konstruktion()));
  }
}

// A dependency chain three sweeps do not settle: the circle moves after the intersection
// that reads it, the midpoint of that intersection lies before it, and the line at an
// angle through the midpoint changes in the last sweep, after the angle display that reads
// it has run. The whole pipeline takes the line's last value into the display in the next
// redraw, whatever moves then; a drag step must too, also when the next move is of a point
// the chain does not hold.
TEST_F(Ziehschritt, EineImLetztenSweepGeaenderteLinieErreichtIhreAnzeigeImNaechstenSchritt) {
  std::string kreispunkt, allein;
  const auto bauen = [&] {
    konstruktion().zuruecksetzen();
    startwerte_setzen();
    standardwerte(bildschirm_mass{});
    const std::string a = test::punkt_dazu(-3, -1), b = test::punkt_dazu(3, -0.5);
    const std::string c = test::punkt_dazu(0.5, 0), d = test::punkt_dazu(0.5, 2);
    kreispunkt = d;
    allein = test::punkt_dazu(-3, 3);
    auto g = std::make_unique<TGerade>(a, b);
    g->setze_name(neuer_name(objektart_angaben<TGerade>::nummer));
    const std::string gerade = g->name();
    ASSERT_TRUE(TGerade::eintragen(g, objektart_gerade));
    auto k = std::make_unique<TKreis>(c, d);
    k->setze_name(neuer_name(objektart_angaben<TKreis>::nummer));
    const std::string kreis = k->name();
    ASSERT_TRUE(TKreis::eintragen(k));
    std::string schnitt;
    for (int i = 0; i < 2; ++i) {
      auto s = neues_objekt<TSchnittpunkt>();
      std::string name, beschriftung;
      neuer_name_mit_beschriftung(objektart_angaben<TSchnittpunkt>::nummer, name, beschriftung);
      s->setze_name(name, beschriftung);
      s->setze_linie1(kreis);
      s->setze_linie2(gerade);
      s->setze_schnittart(43);
      if (i == 0) schnitt = name;
      ASSERT_TRUE(TSchnittpunkt::eintragen(s));
    }
    auto m = neues_objekt<TMittelpunkt>();
    std::string name, beschriftung;
    neuer_name_mit_beschriftung(objektart_angaben<TMittelpunkt>::nummer, name, beschriftung);
    m->setze_name(name, beschriftung);
    m->setze_punkt1(schnitt);
    m->setze_punkt2(a);
    m->setze_sichtbar(true);
    ASSERT_TRUE(TMittelpunkt::eintragen(m));
    auto f = std::make_unique<TWinkelgerade>(name, gerade);
    f->setze_name(neuer_name(objektart_angaben<TWinkelgerade>::nummer));
    f->setze_sichtbar(true);
    const std::string winkelgerade = f->name();
    ASSERT_TRUE(TWinkelgerade::eintragen(f));
    auto w = neues_objekt<TWinkelelement>();
    w->setze_name(neuer_name(objektart_angaben<TWinkelelement>::nummer));
    w->setze_linie1(gerade);
    w->setze_linie2(winkelgerade);
    w->setze_sichtbar(true);
    ASSERT_TRUE(TWinkelelement::eintragen(w));
    alle_neu_berechnen();
    neuzeichnen();
  };
  static std::vector<std::string> abweichungen;
  abweichungen.clear();
  const auto melden = neuberechnung::bei_abweichung;
  neuberechnung::bei_abweichung = [](const std::string& t) { abweichungen.push_back(t); };
  bauen();
  const std::vector<zug> zuege = {{kreispunkt, 0.3, 0.1}, {allein, 0.2, 0}, {allein, 0.2, 0}};
  bool gleich = true;
  vergleichen(bauen, zuege, gleich);
  neuberechnung::bei_abweichung = melden;
  EXPECT_TRUE(gleich);
  EXPECT_TRUE(abweichungen.empty()) << abweichungen.front();
}

// A midpoint and a segment of the dragged point change only themselves: each recomputes once
// a step, not once more to find it changes nothing. A midpoint that reads itself (its first
// point is its own name) moves halfway each run, and runs in every sweep as the whole
// sweeps run it.
TEST_F(Ziehschritt, WasNurSichSelbstAendertRechnetEinmalWasSichSelbstLiestInJedemSweep) {
  struct fall {
    const char* name;
    bool selbst;
    std::size_t aufrufe;  // of the first drag step: the midpoint's and the segment's
  };
  for (const fall& f : {fall{"plain", false, 2}, fall{"reads itself", true, 3 + 1}}) {
    SCOPED_TRACE(f.name);
    std::string a;
    const auto bauen = [&] {
      konstruktion().zuruecksetzen();
      startwerte_setzen();
      standardwerte(bildschirm_mass{});
      a = test::punkt_dazu(-2, -1);
      const std::string b = test::punkt_dazu(2, 1.5);
      auto m = neues_objekt<TMittelpunkt>();
      std::string name, beschriftung;
      neuer_name_mit_beschriftung(objektart_angaben<TMittelpunkt>::nummer, name, beschriftung);
      m->setze_name(name, beschriftung);
      m->setze_punkt1(b);
      m->setze_punkt2(a);
      m->setze_sichtbar(true);
      ASSERT_TRUE(TMittelpunkt::eintragen(m));
      test::strecke_dazu(a, b);
      alle_neu_berechnen();
      // Defined first, so that it finds itself usable.
      if (f.selbst) konstruktion().mittelpunkt_liste.back()->setze_punkt1(name);
      alle_neu_berechnen();
      // The first picture's sweeps ran before the view was set; the next runs everything.
      neuzeichnen();
      neuzeichnen();
    };
    bauen();
    TPunkt* p = punkt(a);
    ASSERT_NE(p, nullptr);
    p->verschieben(p->x() + 0.25, p->y());
    {
      nur_geaendertes_zeichnen nur_geaendertes;
      neuzeichnen();
    }
    EXPECT_EQ(neuberechnung_aufrufe(), f.aufrufe);
    bool gleich = true;
    vergleichen(bauen, {{a, 0.3, 0.1}, {a, -0.2, 0.15}, {a, 0.1, 0}}, gleich);
    EXPECT_TRUE(gleich);
  }
}

// A point nothing depends on moves: no recompute runs, only its own tiles are drawn.
TEST_F(Ziehschritt, EinEinzelnerPunktRechnetNichtsUndZeichnetSeineKacheln) {
  const std::string hub = test::punkt_dazu(0.2, 0.1);
  for (int b = 0; b < 6; ++b)
    test::lehrer_block_dazu(hub, -4 + 1.4 * b, -2 + 0.5 * b, -3.4 + 1.4 * b, -1.4 + 0.5 * b);
  const std::string allein = test::punkt_dazu(3, 2.5);
  // The first picture's sweeps ran before the view was set; the next recomputes everything.
  neuzeichnen();
  neuzeichnen();
  TPunkt* p = punkt(allein);
  ASSERT_NE(p, nullptr);
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  p->verschieben(3.1, 2.45);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().teilweise, vorher.teilweise + 1);
  EXPECT_EQ(neuberechnung_aufrufe(), 0u);
  // The point's symbol and label, old and new: a few tiles of some 190.
  EXPECT_GT(neuzeichnen_zaehlung().letzte_kacheln, 0u);
  EXPECT_LE(neuzeichnen_zaehlung().letzte_kacheln, 12u);
  // A block's point: its dependants recompute, the others do not.
  TPunkt& blatt = *konstruktion().punkt_liste[1];
  blatt.verschieben(blatt.x() + 0.1, blatt.y());
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_GT(neuberechnung_aufrufe(), 0u);
  EXPECT_LT(neuberechnung_aufrufe(), 3 * 8u);
}

}  // namespace
}  // namespace zirko
