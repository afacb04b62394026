// The redraw of a drag step that draws only the rows that can have changed: its pixels
// against those of the whole redraw, after random drags of small labelled scenes.
#include <gtest/gtest.h>

#include <QImage>

#include <random>
#include <string>
#include <vector>

#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"
#include "tests/support/anforderungen_zaehlen.h"
#include "tests/support/lehrer_szene.h"

namespace zirko {
namespace {

using test::punkt_dazu;
using test::strecke_dazu;

class Teilweise : public test::Zeichenflaeche {
 protected:
  // Blocks around one hub point H, as a teacher builds them; some points show their
  // coordinates and guide lines, some lines are dashed or wide.
  void szene(std::mt19937& zufall) {
    std::uniform_real_distribution<double> ort(-4.5, 4.5);
    std::uniform_int_distribution<int> wahl(0, 5);
    freie.push_back(punkt_dazu(0.2, 0.1));
    const std::string hub = freie.front();
    for (int b = 0; b < 3; ++b) {
      const double x = ort(zufall), y = ort(zufall) * 0.6;
      const test::lehrer_block block = test::lehrer_block_dazu(hub, x, y, x + 0.9, y + 0.6);
      freie.push_back(block.p->name());
      freie.push_back(block.q->name());
      if (wahl(zufall) == 0) {
        block.q->setze_koordinaten_sichtbar(true);
        block.q->setze_hilfslinien_sichtbar(true);
      }
      if (wahl(zufall) < 2) block.gerade->setze_attribute(stiftstil_strich, 2, 0x008000, true);
    }
  }

  std::vector<std::string> freie;
};

TEST_F(Teilweise, GleichDemGanzenNeuzeichnenNachZufaelligenZuegen) {
  einstellungen().raster_sichtbar = true;
  // Every changed area is drawn in part here, however large, to compare as many partial
  // redraws as there are steps.
  zeichenflaeche().teil_hoechstens = 1.0;
  long teilweise = 0, schritte = 0;
  for (unsigned saat = 1; saat <= 6; ++saat) {
    SCOPED_TRACE(::testing::Message() << "seed " << saat);
    konstruktion().zuruecksetzen();
    freie.clear();
    std::mt19937 zufall(saat);
    szene(zufall);
    neuzeichnen();
    std::uniform_int_distribution<std::size_t> welcher(0, freie.size() - 1);
    std::uniform_real_distribution<double> schritt(-0.3, 0.3);
    const std::uint64_t vorher = neuzeichnen_zaehlung().teilweise;
    for (int zug = 0; zug < 8; ++zug) {
      // The hub as often as all the others together.
      const std::string name = zug % 2 == 0 ? freie.front() : freie[welcher(zufall)];
      TPunkt* p = nullptr;
      for (const auto& q : konstruktion().punkt_liste)
        if (q->name() == name) p = q.get();
      ASSERT_NE(p, nullptr);
      // A drag: a few moves, each its own redraw; the whole redraw to compare with comes
      // after the last, so partial redraws build on partial ones.
      for (int z = 0; z < 3; ++z) {
        p->verschieben(p->x() + schritt(zufall), p->y() + schritt(zufall));
        {
          nur_geaendertes_zeichnen nur_geaendertes;
          neuzeichnen();
        }
        ++schritte;
      }
      const QImage teil_gross = gross().copy(), teil_klein = klein().copy();
      neuzeichnen();
      ASSERT_TRUE(gross() == teil_gross) << "drag " << zug << " of " << name;
      ASSERT_TRUE(klein() == teil_klein) << "drag " << zug << " of " << name;
    }
    teilweise += static_cast<long>(neuzeichnen_zaehlung().teilweise - vorher);
  }
  // Nearly every step was drawn in part (a step that happens to change nothing is not).
  EXPECT_GT(teilweise, schritte * 3 / 4);
}

// Whatever drew on the bitmap outside a redraw (the blinking point, a rubber line) makes
// the next drag step draw the whole picture; so does a redraw with nothing to compare.
TEST_F(Teilweise, FremdesZeichnenErzwingtDasGanzeBild) {
  zeichenflaeche().teil_hoechstens = 1.0;
  const std::string p = punkt_dazu(1, 1);
  neuzeichnen();
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  zeichen_leinwand().stift_setzen(0x0000FF, 4);
  zeichen_leinwand().linie(10, 10, 300, 300);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().ganz, vorher.ganz + 1);
  const QImage ganz = gross().copy();
  neuzeichnen();
  EXPECT_TRUE(gross() == ganz);
  // Nothing moved: nothing is drawn, and the picture is presented again.
  const int darstellungen = fenster.darstellungen;
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().unveraendert, vorher.unveraendert + 1);
  EXPECT_EQ(fenster.darstellungen, darstellungen + 1);
}

// A step that changes most of the rows draws the whole picture at the default bound.
TEST_F(Teilweise, GrosseAenderungZeichnetGanz) {
  const std::string a = punkt_dazu(-4, -3), b = punkt_dazu(4, 3);
  strecke_dazu(a, b);
  neuzeichnen();
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  konstruktion().punkt_liste.front()->verschieben(-4, 3.2);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().ganz, vorher.ganz + 1);
  EXPECT_EQ(neuzeichnen_zaehlung().teilweise, vorher.teilweise);
}

// Two journals: calls that stay and keep their order leave their rows alone; a call that
// comes, goes or changes marks its rows; calls in another order mark everything.
TEST(GeaenderteZeilen, PaarungUndOrdnung) {
  using e = leinwand::protokolleintrag;
  const std::vector<e> alt = {{1, 0, 100}, {2, 10, 20}, {3, 50, 60}, {2, 10, 20}};
  int von = -1, bis = -1;
  ASSERT_TRUE(geaenderte_zeilen(alt, alt, von, bis));
  EXPECT_EQ(von, bis);
  ASSERT_TRUE(geaenderte_zeilen(alt, std::vector<e>{{1, 0, 100}, {2, 10, 20}, {4, 70, 75}, {2, 10, 20}},
                                von, bis));
  EXPECT_EQ(von, 50);
  EXPECT_EQ(bis, 75);
  // One of two equal calls gone: its rows.
  ASSERT_TRUE(geaenderte_zeilen(alt, std::vector<e>{{1, 0, 100}, {2, 10, 20}, {3, 50, 60}}, von, bis));
  EXPECT_EQ(von, 10);
  EXPECT_EQ(bis, 20);
  EXPECT_FALSE(geaenderte_zeilen(alt, std::vector<e>{{1, 0, 100}, {3, 50, 60}, {2, 10, 20}, {2, 10, 20}},
                                 von, bis));
}

// The comparison of every drag step keeps its memory: journals of a large scene (here
// beyond the size that the allocator takes fresh from the kernel) are compared again and
// again without one allocation after the first.
TEST(GeaenderteZeilen, VergleichBehaeltSeinenSpeicher) {
  using e = leinwand::protokolleintrag;
  std::vector<e> alt, neu;
  for (std::uint64_t i = 0; i < 40000; ++i) {
    const int oben = static_cast<int>(i % 900);
    alt.push_back({i * 7919 % 40009, oben, oben + 5});
    neu.push_back({i % 3 == 0 ? (std::uint64_t{1} << 40) + i : i * 7919 % 40009, oben, oben + 5});
  }
  int von = 0, bis = 0;
  ASSERT_TRUE(geaenderte_zeilen(alt, neu, von, bis));
  const long vorher = anforderungen_bisher();
  for (int schritt = 0; schritt < 3; ++schritt) {
    ASSERT_TRUE(geaenderte_zeilen(neu, alt, von, bis));
    ASSERT_TRUE(geaenderte_zeilen(alt, std::span(neu).first(30000), von, bis));
  }
  EXPECT_EQ(anforderungen_bisher(), vorher);
  EXPECT_EQ(von, 0);
}

}  // namespace
}  // namespace zirko
