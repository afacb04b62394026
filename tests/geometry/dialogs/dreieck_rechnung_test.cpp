#include "geometry/dialogs/dreieck_rechnung.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace zirko {
namespace {

TVektor v(double x, double y, double z = 0) { return {x, y, z}; }

dreieck_texte texte(TVektor a, TVektor b, TVektor c) {
  return dreieck_texte_bilden(dreieck_rechnen(a, b, c));
}

// The right triangle with legs 4 and 3: every text the window shows.
TEST(DreieckRechnung, RechtwinkligesDreieckVollstaendig) {
  const dreieck_texte t = texte(v(0, 0), v(4, 0), v(0, 3));
  EXPECT_EQ(t.s_a, "5");
  EXPECT_EQ(t.s_b, "3");
  EXPECT_EQ(t.s_c, "4");
  EXPECT_EQ(t.s_alpha, "90\xB0");
  EXPECT_EQ(t.s_beta, "36.8699\xB0");
  EXPECT_EQ(t.s_gamma, "53.1301\xB0");
  EXPECT_EQ(t.s_ma, "(2/1.5)");
  EXPECT_EQ(t.s_mb, "(0/1.5)");
  EXPECT_EQ(t.s_mc, "(2/0)");
  EXPECT_EQ(t.s_sa, "2.5");
  EXPECT_EQ(t.s_sb, "4.272");
  EXPECT_EQ(t.s_sc, "3.6056");
  EXPECT_EQ(t.s_schwerpunkt, "(1.3333/1)");
  EXPECT_EQ(t.s_hfa, "(1.44/1.92)");
  EXPECT_EQ(t.s_hfb, "(0/0)");
  EXPECT_EQ(t.s_hfc, "(0/0)");
  EXPECT_EQ(t.s_ha, "2.4");
  EXPECT_EQ(t.s_hb, "4");
  EXPECT_EQ(t.s_hc, "3");
  // A genuine origin is shown: the flag decides, not the zero vector.
  EXPECT_EQ(t.s_hoehensp, "(0/0)");
  EXPECT_EQ(t.s_inkreismp, "(1/1)");
  EXPECT_EQ(t.s_inkr, "1");
  EXPECT_EQ(t.s_umkreismp, "(2/1.5)");
  EXPECT_EQ(t.s_umkr, "2.5");
  EXPECT_EQ(t.s_flaeche, "6");
  EXPECT_EQ(t.inkreis_hinweis,
            "Koordinaten des Schnittpunktes der Winkelhalbierenden\n"
            "Ber\xFChrpunkt auf a: (1.6/1.8)\n"
            "Ber\xFChrpunkt auf b: (0/1)\n"
            "Ber\xFChrpunkt auf c: (1/0)");
}

// Special points of triangles away from the origin and with an obtuse angle.
TEST(DreieckRechnung, BesonderePunkte) {
  const dreieck_texte v10 = texte(v(10, 10), v(14, 10), v(10, 13));
  EXPECT_EQ(v10.s_hoehensp, "(10/10)");
  EXPECT_EQ(v10.s_inkreismp, "(11/11)");
  EXPECT_EQ(v10.s_umkreismp, "(12/11.5)");
  EXPECT_EQ(v10.s_schwerpunkt, "(11.3333/11)");
  EXPECT_EQ(v10.s_flaeche, "6");

  const dreieck_texte t = texte(v(0, 0), v(4, 0), v(5, 2));
  EXPECT_EQ(t.s_alpha, "21.8014\xB0");
  EXPECT_EQ(t.s_beta, "116.5651\xB0");
  EXPECT_EQ(t.s_gamma, "41.6335\xB0");
  EXPECT_EQ(t.s_hfc, "(5/0)");  // on the line through A and B, beyond B
  EXPECT_EQ(t.s_hoehensp, "(5/-2.5)");
  EXPECT_EQ(t.s_umkreismp, "(2/2.25)");
  EXPECT_EQ(t.s_umkr, "3.0104");
  EXPECT_EQ(t.s_inkreismp, "(3.5745/0.6884)");
  EXPECT_EQ(t.s_inkr, "0.6884");
  EXPECT_EQ(t.s_flaeche, "4");
}

// Degenerate triangles bring no failure; what rests on an undefined result stays empty.
TEST(DreieckRechnung, EntarteteDreiecke) {
  // Collinear, A between B and C: the cosine comes out as -1.0000000000000002.
  const dreieck_texte k = texte(v(1.5, 0), v(1.9, 2.3), v(0.7, -4.6));
  EXPECT_EQ(k.s_alpha, "180\xB0");
  EXPECT_EQ(k.s_flaeche, "0");
  for (const std::string* s : {&k.s_hoehensp, &k.s_inkreismp, &k.s_umkreismp, &k.s_inkr, &k.s_umkr})
    EXPECT_EQ(*s, "");
  EXPECT_EQ(k.inkreis_hinweis,
            "Koordinaten des Schnittpunktes der Winkelhalbierenden\n"
            "Ber\xFChrpunkt auf a: \nBer\xFChrpunkt auf b: \nBer\xFChrpunkt auf c: ");

  const dreieck_texte g = texte(v(1, 1), v(1, 1), v(1, 1));
  for (const std::string* s : {&g.s_a, &g.s_b, &g.s_c, &g.s_sa, &g.s_sb, &g.s_sc, &g.s_flaeche})
    EXPECT_EQ(*s, "0");
  for (const std::string* s : {&g.s_alpha, &g.s_beta, &g.s_gamma}) EXPECT_EQ(*s, "0\xB0");
  EXPECT_EQ(g.s_schwerpunkt, "(1/1)");
  EXPECT_EQ(g.s_ma, "(1/1)");
  for (const std::string* s : {&g.s_hfa, &g.s_hfb, &g.s_hfc, &g.s_ha, &g.s_hb, &g.s_hc,
                               &g.s_hoehensp, &g.s_inkreismp, &g.s_umkreismp, &g.s_inkr, &g.s_umkr})
    EXPECT_EQ(*s, "");

  // Two equal vertices: the side between them has no altitude foot, the others do.
  const dreieck_texte z = texte(v(0, 0), v(0, 0), v(3, 4));
  EXPECT_EQ(z.s_c, "0");
  EXPECT_EQ(z.s_hfc, "");
  EXPECT_EQ(z.s_hc, "");
  EXPECT_EQ(z.s_flaeche, "0");
  EXPECT_EQ(z.s_hfa, "(0/0)");
  EXPECT_EQ(z.s_gamma, "0\xB0");
}

TEST(DreieckRechnung, Vektorwinkel) {
  double w = -1;
  // The straight angle at A of the collinear triangle above: its cosine lies just below -1
  // in doubles, so without the clamp it would come out as 0.
  const TVektor u = vektor_differenz(v(1.5, 0), v(1.9, 2.3));
  const TVektor gegen = vektor_differenz(v(1.5, 0), v(0.7, -4.6));
  const double punkt = u.x * gegen.x + u.y * gegen.y;
  EXPECT_LT(punkt / (vektor_betrag(u) * vektor_betrag(gegen)), -1.0);
  EXPECT_DOUBLE_EQ(vektorwinkel(u, gegen, w), punkt);
  EXPECT_DOUBLE_EQ(w, std::numbers::pi);
  vektorwinkel(v(1, 0), v(0, 2), w);
  EXPECT_DOUBLE_EQ(w, std::numbers::pi / 2);
  // Below 1e-6 for the product of both lengths the angle is 0.
  vektorwinkel(v(0.0009, 0), v(0, 0.001), w);
  EXPECT_EQ(w, 0);
  vektorwinkel(v(0.002, 0), v(0, 0.001), w);
  EXPECT_DOUBLE_EQ(w, std::numbers::pi / 2);
}

TEST(DreieckRechnung, VektorenUndIhreSchranken) {
  TVektor e = v(9, 9, 9);
  EXPECT_FALSE(vektor_normieren(v(0.000001, 0), e));
  EXPECT_EQ(e, v(0, 0));
  ASSERT_TRUE(vektor_normieren(v(0.000002, 0), e));
  EXPECT_EQ(e, v(1, 0));

  // The foot's threshold is the squared length: points up to 0.001 apart count as one.
  e = v(9, 9);
  EXPECT_FALSE(vektor_lotfusspunkt(v(0, 0), v(0.0009, 0), v(1, 1), e));
  EXPECT_EQ(e, v(0, 0));
  ASSERT_TRUE(vektor_lotfusspunkt(v(0, 0), v(0.0011, 0), v(1, 1), e));
  EXPECT_NEAR(e.x, 1, 1e-12);
  EXPECT_EQ(e.y, 0);

  ASSERT_TRUE(vektor_mittelsenkrechte(v(0, 0), v(2, 0), v(1, 1), e));  // along the diagonal
  EXPECT_EQ(e, v(1, 1));
  EXPECT_FALSE(vektor_mittelsenkrechte(v(0, 0), v(2, 0), v(0, 3), e));  // perpendicular to PQ
  EXPECT_EQ(e, v(0, 0));

  EXPECT_EQ(vektor_differenz(v(1, 2, 3), v(4, 6, 8)), v(3, 4, 5));
  EXPECT_EQ(vektor_betrag(v(3, 4, 12)), 13);
  EXPECT_EQ(vektor_abstand(v(1, 1), v(4, 5)), 5);
  EXPECT_EQ(vektor_mitte(v(1, 2, 3), v(3, 4, 5)), v(2, 3, 4));
  EXPECT_EQ(vektor_summe(v(1, 2, 3), v(3, 4, 5)), v(4, 6, 8));
}

// The components of the cross product are tried in the order z, x, y.
TEST(DreieckRechnung, GeradenschnittInAllenEbenen) {
  struct fall {
    const char* ebene;
    TVektor p1, p2, p3, p4, erwartet;
  };
  const fall faelle[] = {
      {"xy", v(0, 0), v(1, 1), v(0, 2), v(2, 0), v(1, 1)},
      {"yz", v(0, 0, 0), v(0, 1, 0), v(0, 0, 1), v(0, 1, -1), v(0, 0.5, 0)},
      {"xz", v(0, 0, 0), v(1, 0, 0), v(0, 0, 1), v(1, 0, 0), v(1, 0, 0)},
  };
  for (const fall& f : faelle) {
    TVektor e;
    ASSERT_TRUE(vektor_geradenschnitt(f.p1, f.p2, f.p3, f.p4, e)) << f.ebene;
    EXPECT_EQ(e, f.erwartet) << f.ebene;
  }
  TVektor e = v(9, 9);
  EXPECT_FALSE(vektor_geradenschnitt(v(0, 0), v(1, 1), v(0, 1), v(1, 2), e));  // parallel
  EXPECT_EQ(e, v(0, 0));
}

TEST(DreieckRechnung, Zahltexte) {
  EXPECT_EQ(dreieck_zahltext(-0.00001), "0");
  EXPECT_EQ(dreieck_zahltext(2.123456), "2.1235");
  EXPECT_EQ(dreieck_punkttext(v(1.23456, -2), 3), "(1.235/-2)");
  EXPECT_EQ(dreieck_feldtext(1), "1");
  EXPECT_EQ(dreieck_feldtext(-0.25), "-0.25");
  EXPECT_EQ(dreieck_feldtext(1.0 / 3), "0.333333");
}

// The printed window: the rectangle of the formula, and the window's proportions when
// the formula turns it upside down at low resolutions.
TEST(DreieckRechnung, Druckrechteck) {
  EXPECT_EQ(dreieck_druckrechteck(4960, 7016, 600, 300), (druck_rechteck_werte{496, 1001, 3968, 1587}));
  EXPECT_EQ(dreieck_druckrechteck(595, 842, 600, 300), (druck_rechteck_werte{59, 384, 476, 238}));
  EXPECT_EQ(dreieck_druckrechteck(0, 0, 0, 0), (druck_rechteck_werte{0, 300, 0, 0}));
}

}  // namespace
}  // namespace zirko
