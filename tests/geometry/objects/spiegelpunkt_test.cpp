// Mirror points: in a point, a line object (unbounded) and a hand-made curve; sources on
// the mirror; unusable mirrors that keep the position and record no trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "geometry/objects/kurve.h"
#include "geometry/objects/objekt_suche.h"
#include "tests/geometry/objects/schnitt_hilfen.h"

namespace zirko {
namespace {

using Spiegel = test::SchnittKonstruktion;

struct SpiegelFall {
  double qx, qy;
  const char* zentrum;
  double x, y;
};

TEST_F(Spiegel, AmPunktUndAnDerLinie) {
  punkt("P02", 3, 3);
  punkt("P03", 0, 0);
  punkt("P04", 4, 0);
  linie("s01", "P03", "P04");
  linie<TGerade>("g01", "P03", "P02");  // y = x
  for (const SpiegelFall f : {SpiegelFall{1, 2, "P02", 5, 4}, SpiegelFall{1, 2, "s01", 1, -2},
                              SpiegelFall{9, 2, "s01", 9, -2},  // off the segment: unbounded
                              SpiegelFall{1, 2, "g01", 2, 1},
                              SpiegelFall{2, 0, "s01", 2, 0},  // on the line
                              SpiegelFall{3, 3, "P02", 3, 3}}) {  // on the mirror point
    konstruktion().spiegelpunkt_liste.clear();
    konstruktion().punkt_liste.entfernen_wenn([](const TPunkt& p) { return p.name() == "P01"; });
    punkt("P01", f.qx, f.qy);
    TSpiegelpunkt& q = spiegelpunkt("Q01", "P01", f.zentrum);
    q.berechnen();
    SCOPED_TRACE(f.zentrum);
    EXPECT_TRUE(q.definiert());
    EXPECT_NEAR(q.x(), f.x, 1e-9);
    EXPECT_NEAR(q.y(), f.y, 1e-9);
    EXPECT_EQ(q.punkt_x(), f.qx);
    EXPECT_EQ(q.punkt_y(), f.qy);
  }
}

// The curve of the vertex-choice test: seen from the origin, vertex 1 is the first within
// 2 degrees of a right angle and vertex 3 meets exactly at 90 degrees.
class SpiegelKurve : public Spiegel {
 protected:
  static TKurve& kurve(std::string_view name, std::initializer_list<TKurvenpunkt> ecken) {
    TKurve& k = spurkurve(name, "");
    std::int32_t i = 0;
    for (const TKurvenpunkt& p : ecken) k.setze_kurvenpunkt(++i, p.x, p.y, true);
    k.setze_anzahl(i);
    return k;
  }
};

TEST_F(SpiegelKurve, BildAnDerGewaehltenEcke) {
  punkt("P01", 0, 0);
  kurve("K01", {{0.03, 1}, {-0.5, 1}, {-1, 1}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}});
  TSpiegelpunkt& q = spiegelpunkt("Q01", "P01", "K01");
  q.berechnen();
  EXPECT_TRUE(q.definiert());
  EXPECT_NEAR(q.x(), -2, 1e-9);  // 2F - Q with F the vertex 3, (-1, 1)
  EXPECT_NEAR(q.y(), 2, 1e-9);
}

TEST_F(SpiegelKurve, UnbrauchbareSpiegelBehaltenDiePosition) {
  punkt("P01", 1, 2);
  punkt("P05", 0, 0);
  punkt("P06", 4, 0);
  kreis_durch("k01", "P05", "P06");
  kurve("K01", {{0, 0}});  // one vertex
  // Neither meets the way from (1, 2) at right angles at its vertex.
  kurve("K02", {{-5, 5}, {5, 5}});
  kurve("K03", {{-5, 0}, {5, 0}});
  linie("s01", "P05", "P06");
  TKurve& spur = spurkurve("K09", "Q01");
  for (const char* zentrum : {"P09", "Ps01", "k01", "K01", "K02", "", "x", "P00"}) {
    konstruktion().spiegelpunkt_liste.clear();
    TSpiegelpunkt& q = spiegelpunkt("Q01", "P01", zentrum);
    q.setze_x(7);
    q.setze_y(8);
    q.setze_spurkurve("K09");
    q.setze_spur(true);
    q.berechnen();
    SCOPED_TRACE(zentrum);
    EXPECT_FALSE(q.definiert());
    EXPECT_EQ(q.x(), 7);
    EXPECT_EQ(q.y(), 8);
    EXPECT_EQ(spur.anzahl(), 1);
  }
  // A source that does not resolve.
  TSpiegelpunkt& q = spiegelpunkt("Q02", "P07", "s01");
  q.berechnen();
  EXPECT_FALSE(q.definiert());
  double x = 0, y = 0;
  EXPECT_FALSE(spiegelpunkt_suchen("Q02", x, y));
}

TEST_F(Spiegel, SpurNachErfolg) {
  punkt("P01", 1, 2);
  punkt("P02", 3, 3);
  TSpiegelpunkt& q = spiegelpunkt("Q01", "P01", "P02");
  TKurve& spur = spurkurve("K09", "Q01");
  q.setze_spurkurve("K09");
  q.setze_spur(true);
  q.berechnen();
  ASSERT_EQ(spur.anzahl(), 2);
  EXPECT_EQ(spur.punkte().nr(2), (TKurvenpunkt{5, 4}));
}

}  // namespace
}  // namespace zirko
