// Perpendiculars through a point and parallels: slopes and directions for each direction
// of the parent, the fixed distance and its sign, unusable parents, the bound points, and
// no NaN anywhere when parents coincide.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt_linie_gerade.h"
#include "geometry/objects/senkrechte.h"
#include "tests/geometry/objects/konstruierte_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;

using Senkrechte = test::Konstruierte;
using Parallele = test::Konstruierte;

// --- Perpendicular through a point -------------------------------------------------------------

struct SenkrechteFall {
  const char* name;
  double ax, ay, bx, by;
  double steigung, richtung, x2, y2, achsenabschnitt;
};

class SenkrechteFaelle : public Senkrechte,
                         public ::testing::WithParamInterface<SenkrechteFall> {};

TEST_P(SenkrechteFaelle, DurchDenPunkt) {
  const SenkrechteFall& f = GetParam();
  punkt("P01", f.ax, f.ay);
  punkt("P02", f.bx, f.by);
  punkt("P03", 1, 3);
  linie("s01", "P01", "P02");
  TSenkrechte& n = senkrechte("n01", "P03", "s01");
  EXPECT_TRUE(n.definiert());
  EXPECT_EQ(n.x1(), 1);
  EXPECT_EQ(n.y1(), 3);
  EXPECT_DOUBLE_EQ(n.steigung(), f.steigung);
  EXPECT_NEAR(n.richtung(), f.richtung, 1e-12);
  EXPECT_NEAR(n.x2(), f.x2, 1e-12);
  EXPECT_NEAR(n.y2(), f.y2, 1e-12);
  EXPECT_NEAR(test::achsenabschnitt(n), f.achsenabschnitt, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, SenkrechteFaelle,
    ::testing::Values(
        // Onto a horizontal parent: dy is pushed to 1e-6, so the slope is large but finite,
        // not the vertical marker; the two points share x exactly, which the drawing reads
        // as vertical.
        SenkrechteFall{"waagerecht", 0, 0, 2, 0, -2000000, pi / 2, 1, 4, 1e25},
        SenkrechteFall{"waagerecht_rueckwaerts", 2, 0, 0, 0, 2000000, 3 * pi / 2, 1, 2, 1e25},
        SenkrechteFall{"senkrecht", 0, 0, 0, 2, 0, pi, 0, 3, 3},
        SenkrechteFall{"schraeg", 0, 0, 1, 1, -1, 3 * pi / 4, 1 - std::sqrt(0.5),
                       3 + std::sqrt(0.5), 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Senkrechte, SetzerUndUnbrauchbareEltern) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  TPunkt& p = punkt("P03", 1, 3);
  punkt("P04", 5, 5);
  linie("s01", "P01", "P02");
  TSenkrechte& n = senkrechte("n01", "P03", "s00");
  EXPECT_FALSE(n.definiert());
  n.setze_linie("s01");
  EXPECT_TRUE(n.definiert());
  n.setze_punkt("P04");
  EXPECT_EQ(n.x1(), 1);  // no recompute
  n.setze_punkt("P03");

  TPunkt& g = gebundener_punkt("P05", "n01", 1, 5);
  p.verschieben(2, 3);
  n.berechnen();
  EXPECT_EQ(g.x(), 2);  // follows the perpendicular
  EXPECT_NEAR(g.y(), 5, 1e-12);

  p.setze_aktiv(false);
  p.verschieben(4, 4);
  n.berechnen();
  EXPECT_FALSE(n.definiert());
  EXPECT_EQ(n.x1(), 2);
  EXPECT_EQ(g.x(), 2);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  EXPECT_FALSE(senkrechte_suchen("n01", x1, y1, x2, y2));
}

// --- Parallel --------------------------------------------------------------------------------

// Through a point: `abstand` is the distance from the parent, positive on the left of its
// direction, negative on the right, 0 on it.
TEST_F(Parallele, DurchDenPunkt) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 1, 2);
  linie("s01", "P01", "P02");
  TParallele& par = parallele("p01", "P03", "s01");
  EXPECT_TRUE(par.definiert());
  EXPECT_EQ(par.x1(), 1);
  EXPECT_EQ(par.y1(), 2);
  EXPECT_EQ(par.x2(), 2);
  EXPECT_EQ(par.y2(), 2);
  EXPECT_EQ(par.richtung(), 0);
  EXPECT_EQ(par.steigung(), 0);
  EXPECT_EQ(par.abstand(), 2);
  EXPECT_EQ(test::achsenabschnitt(par), 2);
  EXPECT_EQ(par.gleichung(), "y=2");

  p.verschieben(1, -2);
  par.berechnen();
  EXPECT_EQ(par.y1(), -2);
  EXPECT_EQ(par.y2(), -2);
  EXPECT_EQ(par.abstand(), -2);

  p.verschieben(3, 0);
  par.berechnen();
  EXPECT_EQ(par.abstand(), 0);
}

// A vertical parent: the parallel through (2, 1) is vertical as well, on the right.
TEST_F(Parallele, SenkrechteEltern) {
  punkt("P01", 0, 0);
  punkt("P02", 0, 4);
  punkt("P03", 2, 1);
  linie("s01", "P01", "P02");
  TParallele& par = parallele("p01", "P03", "s01");
  EXPECT_EQ(par.x1(), 2);
  EXPECT_EQ(par.x2(), 2);
  EXPECT_EQ(par.steigung(), 1e25);
  EXPECT_EQ(test::achsenabschnitt(par), 1e25);
  EXPECT_EQ(par.abstand(), -2);
}

// The fixed mode places the parallel at `abstand` from the parent's midpoint, left of its
// direction when positive, right when negative, also on a sloped parent; the point is not
// looked up.
TEST_F(Parallele, FesterAbstand) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  punkt("P03", 1, 2);
  punkt("P04", 3, 4);
  linie("s01", "P01", "P02");
  linie("s02", "P01", "P04");
  struct Zeile {
    const char* linie;
    double abstand, x1, y1, x2, y2;
  };
  const Zeile zeilen[] = {
      {"s01", 3, 2, 3, 3, 3},
      {"s01", -3, 2, -3, 3, -3},
      {"s02", 2, -0.1, 3.2, 0.5, 4.0},
      {"s02", -2, 3.1, 0.8, 3.7, 1.6},
  };
  TParallele& par = parallele("p01", "P03", "s01");
  par.setze_fester_abstand(true);
  punkt_loeschen("P03");
  for (const Zeile& z : zeilen) {
    par.setze_linie(z.linie);
    par.setze_abstand(z.abstand);
    EXPECT_TRUE(par.definiert());
    EXPECT_EQ(par.abstand(), z.abstand);
    EXPECT_NEAR(par.x1(), z.x1, 1e-12) << z.linie << " " << z.abstand;
    EXPECT_NEAR(par.y1(), z.y1, 1e-12) << z.linie << " " << z.abstand;
    EXPECT_NEAR(par.x2(), z.x2, 1e-12) << z.linie << " " << z.abstand;
    EXPECT_NEAR(par.y2(), z.y2, 1e-12) << z.linie << " " << z.abstand;
  }
}

// A parallel through a point on either side of a horizontal or sloped parent stays where
// it is when it is switched to the fixed distance.
TEST_F(Parallele, UmschaltenAufFestenAbstandSpringtNicht) {
  punkt("P01", -1, 0.5);
  punkt("P02", 3, 2);
  punkt("P03", 4, 0.5);
  TPunkt& p = punkt("P04", 0, 3);
  linie("s01", "P01", "P02");
  linie("s02", "P01", "P03");
  struct Zeile {
    const char* linie;
    double px, py;
  };
  for (const Zeile& z : {Zeile{"s01", 0, 3}, Zeile{"s01", 2, -1}, Zeile{"s02", 1, 2},
                         Zeile{"s02", 1, -2}}) {
    p.verschieben(z.px, z.py);
    TParallele& par = parallele("p01", "P04", z.linie);
    const double x1 = par.x1(), y1 = par.y1(), x2 = par.x2(), y2 = par.y2();
    const double richtung = par.richtung();
    par.setze_fester_abstand(true);
    par.berechnen();
    EXPECT_NEAR(kreuz(x1, y1, x2, y2, par.x1(), par.y1()), 0, 1e-12) << z.linie << z.py;
    EXPECT_NEAR(kreuz(x1, y1, x2, y2, par.x2(), par.y2()), 0, 1e-12) << z.linie << z.py;
    EXPECT_EQ(par.richtung(), richtung);
  }
}

TEST_F(Parallele, SetzerUndUnbrauchbareEltern) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TPunkt& p = punkt("P03", 1, 2);
  punkt("P04", 1, 5);
  TStrecke& s = linie("s01", "P01", "P02");
  TParallele& par = parallele("p01", "P03", "s01");
  TPunkt& g = gebundener_punkt("P05", "p01", 3, 2);

  par.setze_abstand(7);  // recomputed over from the point at once
  EXPECT_EQ(par.abstand(), 2);
  par.setze_punkt("P04");
  par.setze_fester_abstand(true);
  EXPECT_EQ(par.y1(), 2);  // neither recomputes
  par.setze_fester_abstand(false);

  par.setze_punkt("P03");
  p.verschieben(1, 3);
  par.berechnen();
  EXPECT_NEAR(g.x(), 3, 1e-12);  // follows the parallel
  EXPECT_EQ(g.y(), 3);

  s.setze_aktiv(false);
  p.verschieben(1, 4);
  par.berechnen();
  EXPECT_FALSE(par.definiert());
  EXPECT_EQ(par.y1(), 3);
  EXPECT_EQ(g.y(), 3);
  s.setze_aktiv(true);
  p.setze_aktiv(false);
  par.berechnen();
  EXPECT_FALSE(par.definiert());
}

// --- All kinds ---------------------------------------------------------------------------------

// The setters that recompute cut their names to five characters like the plain ones.
TEST_F(Senkrechte, RechnendeSetzerKuerzenNamen) {
  TMittelpunkt mp("P01", "P02", 3, 0, false, false, "M01");
  mp.setze_punkt2("P0123456");
  TMittelsenkrechte m("P01", "P02");
  m.setze_punkt2("P0223456");
  TMittelsenkrechte m2("P01", "P02");
  m2.setze_punkte("P0323456", "P0423456");
  TLotStrecke l("P01", "s01");
  l.setze_linie("s0123456");
  TSenkrechte n("P01", "s01");
  n.setze_linie("s0223456");
  TParallele p("P01", "s01");
  p.setze_linie("s0323456");
  EXPECT_EQ(mp.punkt2(), "P0123");
  EXPECT_EQ(m.punkt2(), "P0223");
  EXPECT_EQ(m2.punkt1(), "P0323");
  EXPECT_EQ(m2.punkt2(), "P0423");
  EXPECT_EQ(l.linie(), "s0123");
  EXPECT_EQ(n.linie(), "s0223");
  EXPECT_EQ(p.linie(), "s0323");
}

// Parents at one place: every kind stays defined with finite values (no NaN may reach a
// field, a finder or the drawing).
TEST_F(Senkrechte, ZusammenfallendeElternOhneNaN) {
  punkt("P01", 1, 1);
  punkt("P02", 1, 1);
  linie("s01", "P01", "P02");
  const TMittelsenkrechte& m = mittelsenkrechte("m01", "P01", "P02");
  const TSenkrechte& n = senkrechte("n01", "P01", "s01");
  const TParallele& p = parallele("p01", "P01", "s01");
  TParallele& pf = parallele("p02", "P01", "s01");
  pf.setze_fester_abstand(true);
  pf.setze_abstand(-2);
  const TLotStrecke& l = lot("l01", "P01", "s01", 1);
  const TLotStrecke& lm = lot("l02", "P01", "m01", 3);
  const TKreis& k = kreis_durch("k01", "P01", "P02");
  const TMittelpunkt& mp = mittelpunkt("M01", "P01", "P02");

  EXPECT_TRUE(m.definiert() && n.definiert() && p.definiert() && pf.definiert() &&
              l.definiert() && lm.definiert() && k.definiert() && mp.definiert());
  EXPECT_EQ(m.steigung(), 0);
  EXPECT_DOUBLE_EQ(m.richtung(), pi / 2);
  EXPECT_EQ(n.steigung(), 0);
  EXPECT_DOUBLE_EQ(n.richtung(), pi / 2);
  EXPECT_EQ(l.steigung(), 0);
  EXPECT_EQ(l.x2(), 1);
  EXPECT_EQ(p.abstand(), 0);
  EXPECT_EQ(k.radius(), 0);
  const double werte[] = {
      m.x1(), m.y1(), m.x2(), m.y2(), m.steigung(), m.richtung(), test::achsenabschnitt(m),
      n.x1(), n.y1(), n.x2(), n.y2(), n.steigung(), n.richtung(), test::achsenabschnitt(n),
      p.x1(), p.y1(), p.x2(), p.y2(), p.steigung(), p.richtung(), test::achsenabschnitt(p),
      pf.x1(), pf.y1(), pf.x2(), pf.y2(), pf.abstand(), test::achsenabschnitt(pf),
      l.x2(), l.y2(), l.steigung(), l.richtung(), l.laenge(), test::achsenabschnitt(l),
      lm.x2(), lm.y2(), lm.steigung(), lm.richtung(), lm.laenge(), test::achsenabschnitt(lm),
      k.x1(), k.radius(), mp.x(), mp.y()};
  for (std::size_t i = 0; i < std::size(werte); ++i)
    EXPECT_FALSE(std::isnan(werte[i])) << "Wert " << i;
}

// --- A kind of a point and a circle on the same template ----------------------------------

// A test-only kind: its second parent is a circle, and is named so.
struct punkt_und_kreis
    : punkt_linie_art<punkt_und_kreis, &einstellungen_zustand::parallelen_vorgaben,
                      punkt_kreis_basis> {
  using punkt_linie_art::punkt_linie_art;
  static constexpr art_vorgaben vorgaben{.name = "t00"};
  void berechnen() { ++berechnet; }
  int berechnet = 0;
};
template <class T>
concept hat_linie = requires(T& o) { o.linie(); } || requires(T& o) { o.setze_linie(""); };
static_assert(!hat_linie<punkt_und_kreis>);
static_assert(hat_linie<TParallele>);

TEST(PunktUndKreis, DerZweiteElternteilHeisstKreis) {
  punkt_und_kreis o("P01", "k01");
  EXPECT_EQ(o.punkt(), "P01");
  EXPECT_EQ(o.kreis(), "k01");
  o.setze_kreis("k02");
  EXPECT_EQ(o.kreis(), "k02");
  EXPECT_EQ(o.berechnet, 1);
  // Started as a tool starts it: placeholders for a point and a circle.
  const auto neu = punkt_und_kreis::neu_nach_vorgaben();
  EXPECT_EQ(neu->punkt(), "P00");
  EXPECT_EQ(neu->kreis(), "k00");
}

}  // namespace
}  // namespace zirko
