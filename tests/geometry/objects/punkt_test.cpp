// Free and bound points: placing on carriers, following them, tracing, and the pulls of
// fixed-length segments.
#include "geometry/objects/punkt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

using Punkt = test::Konstruktion;

// A point outside the lists with a view of the fields that have no getters.
struct PunktEinblick : TPunkt {
  using TPunkt::TPunkt;
  double alt_x() const { return alt_x_; }
  double alt_y() const { return alt_y_; }
  double zugrichtung() const { return zugrichtung_; }
  double spur_x() const { return spur_x_; }
};

void ohne_nan(const TPunkt& p) {
  EXPECT_FALSE(std::isnan(p.x()) || std::isnan(p.y()) || std::isnan(p.teilverhaeltnis()) ||
               std::isnan(p.abstand()))
      << p.name();
}

// --- Placing on a carrier ------------------------------------------------------------------

struct Platzierung {
  const char* fall;
  double nach_x, nach_y;  // the requested position
  double x, y;            // where the point lands
  double teilverhaeltnis, abstand;
};

class AufStrecke : public Punkt, public ::testing::WithParamInterface<Platzierung> {};

// Segment (0, 0)-(4, 0): beyond either end the point stops at the end.
TEST_P(AufStrecke, LandetAufDerStrecke) {
  const Platzierung& f = GetParam();
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  linie("s01", "P01", "P02");
  TPunkt& p = gebundener_punkt("P03", "s01", 2, 0);
  p.verschieben(f.nach_x, f.nach_y);
  EXPECT_DOUBLE_EQ(p.x(), f.x);
  EXPECT_DOUBLE_EQ(p.y(), f.y);
  EXPECT_DOUBLE_EQ(p.teilverhaeltnis(), f.teilverhaeltnis);
  EXPECT_DOUBLE_EQ(p.abstand(), f.abstand);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, AufStrecke,
    ::testing::Values(Platzierung{"hinter_dem_ende", 6, 3, 4, 0, 1000, 4},
                      Platzierung{"vor_dem_anfang", -2, 1, 0, 0, 0, 0},
                      Platzierung{"dazwischen", 1, 5, 1, 0, 1.0 / 3, 1}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(Punkt, AufStrahlUndKreis) {
  punkt("P01", 0, 0);
  punkt("P02", -1, 0);
  auto h = std::make_unique<TStrahl>("P01", "P02");
  h->setze_name("h01");
  eintragen(std::move(h), objektart_strahl).berechnen();
  TPunkt& p = gebundener_punkt("P03", "h01", -1, 0);
  p.verschieben(-5, 2);
  EXPECT_DOUBLE_EQ(p.x(), -5);
  EXPECT_DOUBLE_EQ(p.y(), 0);
  p.verschieben(3, 0);  // behind the start
  EXPECT_DOUBLE_EQ(p.x(), 0);
  EXPECT_DOUBLE_EQ(p.y(), 0);

  kreis("k01", 2);
  TPunkt& q = gebundener_punkt("P04", "k01", 2, 0);
  q.setze_teilverhaeltnis(0.25);
  q.verschieben(3, 4);
  EXPECT_NEAR(q.x(), 1.2, 1e-12);
  EXPECT_NEAR(q.y(), 1.6, 1e-12);
  EXPECT_EQ(q.teilverhaeltnis(), 0.25);  // circles keep ratio and distance
}

// Three passes over the carrier curve's vertices: within 0.25, else within 0.1 in x, else
// within 0.1 in y; with no such vertex the requested position stands.
TEST_F(Punkt, AufKurve) {
  TKurve& k = spurkurve("K01", "");
  k.setze_kurvenpunkt(1, 5, 5, false);  // valid flags are not consulted
  k.setze_kurvenpunkt(2, 1, 3, true);
  k.setze_kurvenpunkt(3, 0.2, 0, true);
  k.setze_anzahl(3);
  TPunkt& p = gebundener_punkt("P01", "K01", 5, 5);

  struct fall {
    double nach_x, nach_y, x, y;
  };
  for (const fall& f : {fall{0.1, 0.15, 0.2, 0}, fall{1.05, -4, 1, 3}, fall{-7, 5.08, 5, 5},
                        fall{-7, -7, -7, -7}}) {
    p.verschieben(f.nach_x, f.nach_y);
    EXPECT_EQ(p.x(), f.x) << f.nach_x << ", " << f.nach_y;
    EXPECT_EQ(p.y(), f.y) << f.nach_x << ", " << f.nach_y;
  }
}

// --- Following the carrier ------------------------------------------------------------------

TEST_F(Punkt, FolgtDemTraegerMitVerhaeltnisOderAbstand) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 4, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  TPunkt& p = gebundener_punkt("P03", "s01", 1, 0);   // ratio 1/3: a quarter of the way
  TPunkt& q = gebundener_punkt("P04", "s01", 1, 0);
  q.setze_fixiert(true);                              // one unit from P01

  b.verschieben(8, 4);
  a.verschieben(0, 0);
  s.berechnen();
  EXPECT_DOUBLE_EQ(p.x(), 2);
  EXPECT_DOUBLE_EQ(p.y(), 1);
  EXPECT_NEAR(q.x(), 2 / std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(q.y(), 1 / std::sqrt(5.0), 1e-12);

  b.verschieben(0, -3);
  s.berechnen();
  EXPECT_DOUBLE_EQ(p.x(), 0);
  EXPECT_DOUBLE_EQ(p.y(), -0.75);
  EXPECT_NEAR(q.x(), 0, 1e-12);
  EXPECT_NEAR(q.y(), -1, 1e-12);
}

// A point held at a distance behind P1 on a line stays behind it when the line turns.
TEST_F(Punkt, FesterAbstandBehaeltSeinVorzeichen) {
  punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 1, 0);
  TGerade& g = linie<TGerade>("g01", "P01", "P02");
  TPunkt& p = gebundener_punkt("P03", "g01", -2, 1);
  p.setze_fixiert(true);
  EXPECT_DOUBLE_EQ(p.x(), -2);
  EXPECT_DOUBLE_EQ(p.abstand(), -2);

  b.verschieben(0, 1);
  g.berechnen();
  EXPECT_NEAR(p.x(), 0, 1e-12);
  EXPECT_NEAR(p.y(), -2, 1e-12);
}

// A carrier whose two points coincide has no direction: the point sits on them, keeps
// ratio and distance, and gets no NaN, whether it is moved or re-placed.
TEST_F(Punkt, ZusammenfallenderTraegerSetztAufDenErstenPunkt) {
  TPunkt& a = punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  TPunkt& p = gebundener_punkt("P03", "s01", 1, 0);
  TPunkt& q = gebundener_punkt("P04", "s01", 3, 0);
  q.setze_fixiert(true);

  a.verschieben(4, 0);
  s.berechnen();
  for (TPunkt* r : {&p, &q}) {
    EXPECT_EQ(r->x(), 4);
    EXPECT_EQ(r->y(), 0);
    ohne_nan(*r);
  }
  EXPECT_DOUBLE_EQ(p.teilverhaeltnis(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(q.abstand(), 3);

  p.verschieben(7, 7);
  EXPECT_EQ(p.x(), 4);
  EXPECT_EQ(p.y(), 0);
  EXPECT_DOUBLE_EQ(p.teilverhaeltnis(), 1.0 / 3);
  ohne_nan(p);
}

// dx of 1e-9 on a segment 4 long: the point lands on the segment, not beside it.
TEST_F(Punkt, FastSenkrechterTraegerNimmtDenPunktAuf) {
  punkt("P01", 1, 0);
  punkt("P02", 1 + 1e-9, 4);
  linie("s01", "P01", "P02");
  TPunkt& p = gebundener_punkt("P03", "s01", 1, 1);
  p.verschieben(5, 2);
  EXPECT_NEAR(p.x(), 1, 1e-9);
  EXPECT_DOUBLE_EQ(p.y(), 2);
  EXPECT_NEAR(p.teilverhaeltnis(), 1, 1e-9);
  p.verschieben(-3, 9);
  EXPECT_NEAR(p.x(), 1 + 1e-9, 1e-12);
  EXPECT_DOUBLE_EQ(p.y(), 4);
}

TEST_F(Punkt, OhneTraegerBleibtDiePosition) {
  TPunkt& p = gebundener_punkt("P01", "s09", 1, 2);
  p.verschieben(3, 4);
  EXPECT_EQ(p.x(), 3);
  EXPECT_EQ(p.y(), 4);
  p.nachfuehren(5, 6);
  EXPECT_EQ(p.x(), 5);
}

// --- Free points and setters ---------------------------------------------------------------

TEST_F(Punkt, FixierterFreierPunktMerktSichNurDieAltePosition) {
  PunktEinblick p(3, 1, 2, 0, false, false, "P01");
  p.setze_fixiert(true);
  p.verschieben(5, 6);
  EXPECT_EQ(p.x(), 1);
  EXPECT_EQ(p.y(), 2);
  EXPECT_EQ(p.alt_x(), 1);
  EXPECT_EQ(p.alt_y(), 2);
  EXPECT_EQ(p.spur_x(), -1000000);  // stopped before the trace step
  p.nachfuehren(5, 6);
  EXPECT_EQ(p.x(), 1);
}

TEST_F(Punkt, SetzerMitWirkung) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  linie("s01", "P01", "P02");
  TPunkt& p = punkt("P03", 2, 3);
  p.setze_gebunden_an("s01");  // not bound yet: stays
  EXPECT_EQ(p.y(), 3);
  p.setze_gebunden(true);
  EXPECT_EQ(p.y(), 0);
  p.setze_gebunden(false);
  p.verschieben(2, 3);
  EXPECT_EQ(p.y(), 3);  // free again
  p.setze_gebunden(true);
  p.setze_gebunden_an("s09");  // a carrier that does not exist: stays where it is
  EXPECT_EQ(p.y(), 0);

  p.setze_aktiv(true);
  EXPECT_TRUE(p.sichtbar());
  p.setze_aktiv(false);
  EXPECT_FALSE(p.sichtbar());
}

// Carriers re-place only the points of `punkt_liste`; derived point kinds have their own
// positions.
TEST_F(Punkt, TraegerFuehrenNurPunkteDerPunktlisteNach) {
  TPunkt& b = punkt("P02", 4, 0);
  punkt("P01", 0, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  auto sp = std::make_unique<TSchnittpunkt>();
  sp->setze_gebunden_an("s01");
  sp->setze_x(2);
  sp->setze_gebunden(true);
  TSchnittpunkt& schnitt = eintragen(std::move(sp));
  b.verschieben(4, 4);
  s.berechnen();
  EXPECT_EQ(schnitt.x(), 2);
  EXPECT_EQ(schnitt.y(), 0);
}

// --- Trace -----------------------------------------------------------------------------------

TEST_F(Punkt, SpurZeichnetAbSchrittweiteAuf) {
  TPunkt& p = punkt("P01", 0, 0);
  p.verschieben(0, 0);  // tracing off: the position is kept as the last one
  TKurve& k = spurkurve("K01", "P01");
  p.setze_spurkurve("K01");
  p.setze_spur(true);

  p.verschieben(0.1, 0);
  EXPECT_EQ(k.anzahl(), 1);
  p.verschieben(0.3, 0);
  ASSERT_EQ(k.anzahl(), 2);
  EXPECT_EQ(k.punkte().nr(2), (TKurvenpunkt{0.3, 0}));
  EXPECT_TRUE(k.gueltig().nr(2));
  // Vertex 1 takes the first recorded position, so nothing finds a phantom at the origin;
  // its flag keeps it out of the drawing.
  EXPECT_EQ(k.punkte().nr(1), (TKurvenpunkt{0.3, 0}));
  EXPECT_FALSE(k.gueltig().nr(1));
  p.verschieben(0.6, 0);
  ASSERT_EQ(k.anzahl(), 3);
  EXPECT_EQ(k.punkte().nr(1), (TKurvenpunkt{0.3, 0}));

  k.setze_anzahl(600);
  p.verschieben(5, 5);
  EXPECT_EQ(k.anzahl(), 600);
  EXPECT_EQ(k.punkte().nr(600), TKurvenpunkt{});
}

// Curves that cannot take the vertex record nothing: another point's, an inactive one, a
// count that leaves no valid vertex number.
TEST_F(Punkt, SpurNurInDieEigeneBrauchbareKurve) {
  TKurve& fremd = spurkurve("K01", "P09");
  TKurve& aus = spurkurve("K02", "P01");
  aus.setze_aktiv(false);
  TKurve& kaputt = spurkurve("K03", "P01");
  kaputt.setze_anzahl(-5);
  double sx = -1000000, sy = -1000000;
  for (const char* kurve : {"K01", "K02", "K03", "K04"}) {
    sx = sy = -1000000;
    EXPECT_FALSE(spur_schritt("P01", true, sx, sy, kurve, 1, 1, true)) << kurve;
    EXPECT_EQ(sx, 1) << kurve;  // the position counts as recorded all the same
  }
  EXPECT_EQ(fremd.anzahl(), 1);
  EXPECT_EQ(aus.anzahl(), 1);
  EXPECT_EQ(kaputt.anzahl(), -5);

  // Tracing off: only free points keep their position.
  sx = sy = 7;
  EXPECT_FALSE(spur_schritt("P01", false, sx, sy, "K01", 1, 1, false));
  EXPECT_EQ(sx, 7);
  EXPECT_FALSE(spur_schritt("P01", false, sx, sy, "K01", 1, 1, true));
  EXPECT_EQ(sx, 1);
}

// --- Pulls of fixed-length segments -------------------------------------------------------

// The far end goes to the segment's length from the new place, on the way towards its old
// place.
TEST_F(Punkt, FesteLaengeZiehtDasAndereEnde) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  feste_strecke("s01", "P01", "P02");
  a.verschieben(0, 4);
  EXPECT_NEAR(b.x(), 1.8, 1e-12);
  EXPECT_NEAR(b.y(), 1.6, 1e-12);
}

TEST_F(Punkt, KetteEndetNachEinundzwanzigZuegen) {
  for (int i = 0; i <= 25; ++i) punkt("P" + std::to_string(10 + i), i, 0);
  for (int i = 0; i < 25; ++i)
    feste_strecke("s" + std::to_string(10 + i), "P" + std::to_string(10 + i),
                  "P" + std::to_string(11 + i));
  konstruktion().punkt_liste[0]->verschieben(-1, 0);
  const auto& liste = konstruktion().punkt_liste;
  EXPECT_DOUBLE_EQ(liste[21]->x(), 20);  // the 21st pull
  EXPECT_DOUBLE_EQ(liste[22]->x(), 22);  // stays
  EXPECT_DOUBLE_EQ(liste[25]->x(), 25);
}

// A far end that is no free or bound point skips only its own segment.
TEST_F(Punkt, FernesEndeOhnePunktUeberspringtNurSeineStrecke) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  eintragen(std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01"));
  feste_strecke("s01", "M01", "P01");
  feste_strecke("s02", "P01", "P02");
  a.verschieben(0, 4);
  EXPECT_NEAR(b.x(), 1.8, 1e-12);
  EXPECT_NEAR(b.y(), 1.6, 1e-12);
}

// A full trace curve records nothing, but the move still pulls.
TEST_F(Punkt, VolleSpurkurveHaeltDieZuegeNichtAuf) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  feste_strecke("s01", "P01", "P02");
  TKurve& k = spurkurve("K01", "P01");
  k.setze_anzahl(600);
  a.setze_spurkurve("K01");
  a.setze_spur(true);
  a.verschieben(0, 4);
  EXPECT_EQ(k.anzahl(), 600);
  EXPECT_NEAR(b.x(), 1.8, 1e-12);
}

// A bound far end that cannot be placed at the length: the mover goes back, with the ratio
// and distance it had.
TEST_F(Punkt, UnerreichbaresGebundenesEndeNimmtDenZugZurueck) {
  punkt("P10", 0, 0);
  punkt("P11", 10, 0);
  linie("s10", "P10", "P11");
  kreis("k01", 1);
  TPunkt& a = gebundener_punkt("P01", "s10", 5, 0);
  TPunkt& b = gebundener_punkt("P02", "k01", 1, 0);
  feste_strecke("s01", "P01", "P02");  // length 4
  ASSERT_DOUBLE_EQ(a.teilverhaeltnis(), 1);
  ASSERT_DOUBLE_EQ(a.abstand(), 5);

  a.verschieben(8, 0);
  EXPECT_EQ(a.x(), 5);
  EXPECT_EQ(a.y(), 0);
  EXPECT_DOUBLE_EQ(a.teilverhaeltnis(), 1);
  EXPECT_DOUBLE_EQ(a.abstand(), 5);
  EXPECT_EQ(b.x(), 1);
}

// A bound far end that can be placed goes to its carrier at the segment's length.
TEST_F(Punkt, GebundenesEndeWirdAufSeinemTraegerGezogen) {
  punkt("P10", -10, 0);
  punkt("P11", 10, 0);
  linie("s10", "P10", "P11");
  TPunkt& a = punkt("P01", 0, 3);
  TPunkt& b = gebundener_punkt("P02", "s10", 4, 0);
  feste_strecke("s01", "P01", "P02");  // length 5
  a.verschieben(0, 4);
  EXPECT_NEAR(b.x(), 3, 1e-9);
  EXPECT_NEAR(b.y(), 0, 1e-9);
}

// A counter left over from an earlier move does not stop the pulls of a new one.
TEST_F(Punkt, VerschiebenZaehltDieZuegeNeu) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  feste_strecke("s01", "P01", "P02");
  konstruktion().zieh_tiefe = 50;
  a.verschieben(0, 4);
  EXPECT_NEAR(b.x(), 1.8, 1e-12);
  EXPECT_EQ(konstruktion().zieh_tiefe, 1);
}

// Nor does the name of the segment that pulled the point last, left over from an earlier
// move outside a drag (which clears it itself).
TEST_F(Punkt, VerschiebenVergisstDieZiehendeStrecke) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 3, 0);
  feste_strecke("s01", "P01", "P02");
  a.setze_ziehende_strecke("s01");
  a.verschieben(0, 4);
  EXPECT_NEAR(b.x(), 1.8, 1e-12);
}

// The direction of the last pull: towards a far punkt2, or turned by pi for a far punkt1.
TEST_F(Punkt, ZugrichtungJeNachFernemEnde) {
  for (const bool fern_ist_punkt2 : {true, false}) {
    konstruktion().zuruecksetzen();
    PunktEinblick p(3, 0, 0, 0, false, false, "P01");
    punkt("P02", 0, 2);
    auto s = std::make_unique<TStrecke>(fern_ist_punkt2 ? "P01" : "P02",
                                        fern_ist_punkt2 ? "P02" : "P01");
    s->setze_feste_laenge(true);  // defined and 1 long from its creation
    eintragen(std::move(s), objektart_strecke);
    p.verschieben(0, 0);
    const double w = std::numbers::pi / 2;
    EXPECT_DOUBLE_EQ(p.zugrichtung(), fern_ist_punkt2 ? w : w + std::numbers::pi);
  }
}

}  // namespace
}  // namespace zirko
