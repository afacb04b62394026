// The name index answers every lookup as a scan of the lists would, whatever happened to
// the lists: registration, undo (which also removes end points from the middle of the
// point list), cancelling a half-built end point, renaming, rebinding, giving segments
// other end points and intersection points other first parents, switching objects off, clearing, and loading scenes (replacing through the staging construction, or
// appending); and while memory for the index runs out, the finders scan instead.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/linie_aufloesen.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/strecke.h"
#include "platform/kern/klang.h"

namespace zirko {
namespace {

template <class T>
using liste_von = std::vector<std::unique_ptr<T>>;

// The scan the finders did before the index: every namesake in list order writes its
// position, the first usable one ends the walk.
template <class T>
bool punkt_scan(const liste_von<T>& liste, std::string_view name, double& x, double& y) {
  name = name.substr(0, name_laenge);
  for (const auto& p : liste) {
    if (p->name() != name) continue;
    x = p->x();
    y = p->y();
    if (brauchbar(*p)) return true;
  }
  return false;
}

template <class T>
const T* erster_scan(const liste_von<T>& liste, std::string_view name) {
  name = name.substr(0, name_laenge);
  for (const auto& o : liste)
    if (o->name() == name && brauchbar(*o)) return o.get();
  return nullptr;
}

// Names drawn for new objects and renames: few, so that namesakes are common; one of the
// wrong case and one too long (cut to "P0123").
constexpr std::array<std::string_view, 6> punktnamen = {"P01", "P02", "P03", "p01", "P0123456",
                                                        "M01"};
constexpr std::array<std::string_view, 4> liniennamen = {"s01", "s02", "k01", "P01"};

class Namensverzeichnis : public ::testing::Test {
 protected:
  void SetUp() override {
    startwerte_setzen();
    konstruktion().zuruecksetzen();
    klang::senke_setzen(&klaenge);
    ASSERT_TRUE(verzeichnis_pruefung_an());  // every change below is checked as it happens
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    konstruktion().zuruecksetzen();
    einstellungen() = einstellungen_zustand{};
  }

  // Every finder asked for every name of the pools gives what the scans give.
  void wie_scan(int schritt) {
    konstruktion_zustand& k = konstruktion();
    if (!detail::verzeichnis_ohne_speicher) {
      ASSERT_TRUE(k.verzeichnis.stimmt(k)) << "step " << schritt;
    }
    std::array<std::string_view, 10> namen{};
    std::size_t n = 0;
    for (std::string_view s : punktnamen) namen[n++] = s;
    for (std::string_view s : liniennamen) namen[n++] = s;
    for (std::string_view name : namen) {
      SCOPED_TRACE(testing::Message() << "step " << schritt << ", name " << name);
      double x = 7, y = 7, rx = 7, ry = 7;
      EXPECT_EQ(punkt_suchen(name, x, y), punkt_scan(k.punkt_liste, name, rx, ry));
      EXPECT_EQ(x, rx);
      EXPECT_EQ(y, ry);
      x = y = rx = ry = 7;
      EXPECT_EQ(mittelpunkt_suchen(name, x, y), punkt_scan(k.mittelpunkt_liste, name, rx, ry));
      EXPECT_EQ(x, rx);
      EXPECT_EQ(y, ry);
      // The single walk over the namesakes against the point kinds' finders in turn.
      x = y = rx = ry = 7;
      const bool einmal = punkt_aufloesen(name, x, y);
      detail::punkte_ueber_finder = true;
      const bool finder = punkt_aufloesen(name, rx, ry);
      detail::punkte_ueber_finder = false;
      EXPECT_EQ(einmal, finder);
      EXPECT_EQ(x, rx);
      EXPECT_EQ(y, ry);

      double x1, y1, x2, y2;
      const TStrecke* s = erster_scan(k.strecken_liste, name);
      double ax = 0, ay = 0, bx = 0, by = 0;
      const bool strecke_erwartet = s && punkt_aufloesen(s->punkt1(), ax, ay) &&
                                    punkt_aufloesen(s->punkt2(), bx, by);
      EXPECT_EQ(strecke_suchen(name, x1, y1, x2, y2), strecke_erwartet);
      if (strecke_erwartet) {
        EXPECT_EQ(x1, ax);
      }

      const TKreis* kr = erster_scan(k.kreis_liste, name);
      double r = 0;
      bool fest = false;
      EXPECT_EQ(kreis_suchen(name, x1, y1, x2, y2, r, fest), kr != nullptr);
      if (kr) {
        EXPECT_EQ(r, kr->radius());
      }

      // The bound points of a carrier: the index's positions are the scan's.
      std::vector<std::uint32_t> erwartet;
      for (std::uint32_t i = 0; i < k.punkt_liste.size(); ++i)
        if (k.punkt_liste[i]->gebunden_an() == name) erwartet.push_back(i);
      const auto gebunden = k.verzeichnis.gebundene(k, name);
      if (detail::verzeichnis_ohne_speicher) continue;  // the finders scan meanwhile
      ASSERT_TRUE(gebunden.has_value());
      EXPECT_EQ(std::vector<std::uint32_t>(gebunden->begin(), gebunden->end()), erwartet);

      // The segments ending in a point, as the pulls of a moved point walk them.
      erwartet.clear();
      for (std::uint32_t i = 0; i < k.strecken_liste.size(); ++i)
        if (k.strecken_liste[i]->punkt1() == name || k.strecken_liste[i]->punkt2() == name)
          erwartet.push_back(i);
      std::vector<std::uint32_t> gegangen;
      for (std::int64_t i = strecke_mit_ende(name); i >= 0;
           i = strecke_mit_ende(name, static_cast<std::size_t>(i) + 1))
        gegangen.push_back(static_cast<std::uint32_t>(i));
      EXPECT_EQ(gegangen, erwartet);

      // The intersection points of a first parent, as an intersection seeks its sibling.
      erwartet.clear();
      for (std::uint32_t i = 0; i < k.schnittpunkt_liste.size(); ++i)
        if (k.schnittpunkt_liste[i]->linie1() == name) erwartet.push_back(i);
      const auto schnitte = k.verzeichnis.schnitte_mit_linie1(k, name);
      ASSERT_TRUE(schnitte.has_value());
      EXPECT_EQ(std::vector<std::uint32_t>(schnitte->begin(), schnitte->end()), erwartet);
    }
  }

  klang::aufnahme klaenge;
};

TEST_F(Namensverzeichnis, AnswersAsAScanAfterRandomChangesOfTheLists) {
  for (unsigned saat : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << saat);
    std::mt19937 zufall(saat);
    const auto wahl = [&](std::size_t n) {
      return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall));
    };
    const auto punktname = [&] { return punktnamen[wahl(punktnamen.size())]; };
    const auto linienname = [&] { return liniennamen[wahl(liniennamen.size())]; };
    const auto koordinate = [&] { return static_cast<double>(wahl(17)) - 8; };
    konstruktion().zuruecksetzen();
    std::string gespeichert;
    for (int schritt = 0; schritt < 300; ++schritt) {
      konstruktion_zustand& k = konstruktion();
      switch (wahl(16)) {
        case 0:
        case 1: {
          auto p = std::make_unique<TPunkt>(3, koordinate(), koordinate(), 0, false, false,
                                            punktname());
          TPunkt& r = *p;
          ASSERT_TRUE(TPunkt::eintragen(p));
          if (wahl(3) == 0) {
            r.setze_gebunden_an(linienname());
            r.setze_gebunden(true);
          }
          break;
        }
        case 2:
        case 3: {
          auto s = std::make_unique<TStrecke>(punktname(), punktname());
          s->setze_name(linienname());
          // Codes 2 to 5: undo takes 0, 1 or 2 end points out of the point list by name.
          const auto code = static_cast<std::int32_t>(objektart_strecke + wahl(4));
          TStrecke& r = *s;
          ASSERT_TRUE(TStrecke::eintragen(s, code));
          r.berechnen();
          break;
        }
        case 4: {
          auto kreis = std::make_unique<TKreis>(punktname(), punktname());
          kreis->setze_name(wahl(2) ? "k01" : "s01");
          kreis->setze_radius(1 + static_cast<double>(wahl(3)));
          kreis->setze_fester_radius(true);
          ASSERT_TRUE(TKreis::eintragen(kreis));
          break;
        }
        case 5: {
          auto m = std::make_unique<TMittelpunkt>(punktname(), punktname(), 3, 0, false, false,
                                                  wahl(2) ? "M01" : "P02");
          TMittelpunkt& r = *m;
          ASSERT_TRUE(TMittelpunkt::eintragen(m));
          r.berechnen();
          break;
        }
        case 6:
        case 7: letzten_schritt_zuruecknehmen(); break;
        case 8: {
          // A half-built line's end point, taken back when the tool is cancelled.
          ohne_eintrag_anhaengen(
              std::make_unique<TPunkt>(115, 0, 0, 0, false, false, punktname()));
          if (wahl(4)) schritte::endpunkt_entfernen();
          break;
        }
        case 9: {
          if (!k.punkt_liste.empty()) {
            const std::string n(punktname());
            k.punkt_liste[wahl(k.punkt_liste.size())]->setze_name(n, n);
          }
          if (!k.strecken_liste.empty())
            k.strecken_liste[wahl(k.strecken_liste.size())]->setze_name(linienname());
          if (!k.strecken_liste.empty()) {
            TStrecke& s = *k.strecken_liste[wahl(k.strecken_liste.size())];
            if (wahl(2))
              s.setze_punkt1(punktname());
            else
              s.setze_punkt2(punktname());
          }
          break;
        }
        case 10: {
          if (k.punkt_liste.empty()) break;
          TPunkt& p = *k.punkt_liste[wahl(k.punkt_liste.size())];
          if (wahl(2)) p.setze_gebunden_an(linienname());
          p.setze_aktiv(wahl(3) != 0);
          break;
        }
        case 11:
          if (wahl(5) == 0) k.listen_leeren();
          break;
        case 12: ASSERT_TRUE(szene_als_text(gespeichert)); break;
        case 13:
          if (!gespeichert.empty()) {
            ASSERT_TRUE(szene_aus_text(gespeichert, wahl(2) == 0));
          }
          break;
        case 14: {
          auto s = std::make_unique<TSchnittpunkt>();
          s->setze_linie1(linienname());
          s->setze_linie2(linienname());
          ASSERT_TRUE(TSchnittpunkt::eintragen(s));
          break;
        }
        case 15:
          if (!k.schnittpunkt_liste.empty())
            k.schnittpunkt_liste[wahl(k.schnittpunkt_liste.size())]->setze_linie1(linienname());
          break;
      }
      // Now and then memory runs out for the index: the finders scan until it is back.
      if (saat == 4 && wahl(8) == 0)
        detail::verzeichnis_ohne_speicher = !detail::verzeichnis_ohne_speicher;
      wie_scan(schritt);
      if (HasFailure()) break;
    }
    detail::verzeichnis_ohne_speicher = false;
    if (HasFailure()) return;
  }
}

// Two objects of one name (a hand-edited scene): the first usable one in list order is
// found, before and after the first one is switched off, renamed away and back.
TEST_F(Namensverzeichnis, ADuplicatedNameFindsTheFirstUsableInListOrder) {
  for (const char* name : {"P01", "P02"}) {
    auto p = std::make_unique<TPunkt>(3, name[2] == '1' ? 1.0 : 2.0, 0, 0, false, false, "P07");
    ASSERT_TRUE(TPunkt::eintragen(p));
  }
  TPunkt& erster = *konstruktion().punkt_liste[0];
  double x = 0, y = 0;
  struct fall {
    const char* was;
    bool aktiv;
    const char* name;
    bool gefunden;
    double x;
  };
  for (const fall& f : {fall{"both usable", true, "P07", true, 1},
                        fall{"first switched off", false, "P07", true, 2},
                        fall{"first renamed away", true, "P08", true, 2},
                        fall{"renamed back", true, "P07", true, 1}}) {
    SCOPED_TRACE(f.was);
    erster.setze_aktiv(f.aktiv);
    erster.setze_name(f.name, f.name);
    EXPECT_EQ(punkt_suchen("P07", x, y), f.gefunden);
    EXPECT_EQ(x, f.x);
  }
}

// The flat table under the index against an ordered map, through random inserts and
// removals of many keys: the table grows several times, keys collide and wrap around its
// end, removals shift later keys back, and lists outgrow the slot and shrink into it again.
TEST(KurzlistenKarte, AnswersAsAnOrderedMapThroughGrowthAndRemovals) {
  std::mt19937 zufall(7);
  detail::kurzlisten_karte<std::uint32_t> karte;
  std::map<std::uint64_t, std::vector<std::uint32_t>> vorbild;
  // Keys spread over few values, so that lists get long; some keys collide in the hash.
  const auto schluessel = [&] { return std::uint64_t{zufall() % 700} << (zufall() % 2 ? 8 : 40); };
  for (int schritt = 0; schritt < 20000; ++schritt) {
    const std::uint64_t s = schluessel();
    const auto wert = static_cast<std::uint32_t>(zufall() % 4);
    if (zufall() % 3 != 0) {
      karte.einsortieren(s, wert);
      auto& v = vorbild[s];
      v.insert(std::upper_bound(v.begin(), v.end(), wert), wert);
    } else {
      karte.austragen(s, wert);
      if (auto it = vorbild.find(s); it != vorbild.end()) {
        std::erase(it->second, wert);
        if (it->second.empty()) vorbild.erase(it);
      }
    }
    if (schritt % 1000 != 999) continue;
    for (std::uint64_t k = 0; k < 700; ++k) {
      for (const std::uint64_t key : {k << 8, k << 40}) {
        const auto it = vorbild.find(key);
        const auto gefunden = karte.finden(key);
        const std::vector<std::uint32_t> erwartet =
            it == vorbild.end() ? std::vector<std::uint32_t>{} : it->second;
        ASSERT_EQ(std::vector<std::uint32_t>(gefunden.begin(), gefunden.end()), erwartet)
            << "step " << schritt << ", key " << key;
      }
    }
  }
  detail::kurzlisten_karte<std::uint32_t> andere;
  for (const auto& [s, werte] : vorbild)
    for (const std::uint32_t w : werte) andere.einsortieren(s, w);
  EXPECT_TRUE(karte == andere);
  andere.austragen(vorbild.begin()->first, vorbild.begin()->second.front());
  EXPECT_FALSE(karte == andere);
  karte.leeren();
  EXPECT_TRUE(karte.finden(vorbild.begin()->first).empty());
}

}  // namespace
}  // namespace zirko
