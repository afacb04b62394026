// Text elements, angle displays and length displays: lookup of their objects by first
// letter, recompute, dragging, and what an undefined annotation keeps. Plain: no bitmap is
// attached, so `zeichnen` only recomputes. World -4..4 by -3..3 on 800 x 600 bitmap
// pixels: 25 screen pixels per world unit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "geometry/objects/anzeigen_regeln.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180; }
double grad(double rad) { return rad * 180 / pi; }

// Stored fields that only the scene reader and other classes' recomputes write; the
// tests set them through member pointers taken in a derived scope.
struct kreis_felder : TKreis {
  static constexpr double TKreis::*x1 = &kreis_felder::x1_;
  static constexpr double TKreis::*y1 = &kreis_felder::y1_;
  static constexpr double TKreis::*x2 = &kreis_felder::x2_;
  static constexpr double TKreis::*y2 = &kreis_felder::y2_;
};
struct text_felder : TTextelement {
  static constexpr double TTextelement::*teilverhaeltnis = &text_felder::teilverhaeltnis_;
  static constexpr double TTextelement::*ecke_x = &text_felder::ecke_x_;
  static constexpr double TTextelement::*ecke_y = &text_felder::ecke_y_;
};

class Anzeigen : public test::Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    e.textelement_vorgaben.rahmenbreite = 50;  // 2 world units
    e.textelement_vorgaben.rahmenhoehe = 20;   // 0.8 world units
    e.winkelanzeige_vorgaben.rahmenradius = 25;  // 1 world unit
    e.winkelanzeige_vorgaben.abstand = 1;
    e.winkelanzeige_vorgaben.richtung = 0;
    e.laengenanzeige_vorgaben.rahmenradius = 25;
    e.laengenanzeige_vorgaben.anteil = 0.5;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
  }
  void TearDown() override {
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }

  static TTextelement& textelement(std::string_view element) {
    auto t = std::make_unique<TTextelement>(element);
    t->setze_sichtbar(true);
    return eintragen(std::move(t));
  }
  static TWinkelelement& winkelanzeige(std::string_view l1, std::string_view l2) {
    auto w = std::make_unique<TWinkelelement>();
    w->setze_linie1(l1);
    w->setze_linie2(l2);
    return eintragen(std::move(w));
  }
  static TLaengenelement& laengenanzeige(std::string_view p1, std::string_view p2) {
    auto d = std::make_unique<TLaengenelement>();
    d->setze_punkt1(p1);
    d->setze_punkt2(p2);
    return eintragen(std::move(d));
  }
  static TKreis& kreis_durch(std::string_view name, double mx, double my, double kx, double ky) {
    TKreis& k = kreis(name, 1);
    k.*kreis_felder::x1 = mx;
    k.*kreis_felder::y1 = my;
    k.*kreis_felder::x2 = kx;
    k.*kreis_felder::y2 = ky;
    return k;
  }
};

// --- Lookup by first letter --------------------------------------------------------------

TEST_F(Anzeigen, SucheNachKennbuchstabe) {
  punkt("P01", 1, 2);
  punkt("M07", 5, 5);  // a free point with a midpoint's letter: not looked for there
  auto m = std::make_unique<TMittelpunkt>("P01", "P01", 3, 0, false, false, "M01");
  m->setze_x(-1);
  m->setze_y(-2);
  eintragen(std::move(m));
  punkt("P02", 3, 2);
  linie<TGerade>("g01", "P01", "P02");
  kreis_durch("k01", 0, 0, 1, 0);

  double x = 9, y = 9;
  EXPECT_TRUE(punkt_nach_kennbuchstabe("P01", x, y));
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(punkt_nach_kennbuchstabe("M01", x, y));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -2);
  x = y = 9;
  for (const char* name : {"M07", "X01", "", "g01"}) {
    EXPECT_FALSE(punkt_nach_kennbuchstabe(name, x, y)) << name;
    EXPECT_EQ(x, 9) << name;  // a failure writes nothing
  }

  double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
  EXPECT_TRUE(linie_nach_kennbuchstabe("g01", x1, y1, x2, y2));
  EXPECT_EQ(x2, 3);
  x1 = 9;
  for (const char* name : {"k01", "K01", "P01", "g02", ""}) {
    EXPECT_FALSE(linie_nach_kennbuchstabe(name, x1, y1, x2, y2)) << name;
    EXPECT_EQ(x1, 9) << name;
  }
}

// --- Text element --------------------------------------------------------------------

TEST_F(Anzeigen, TextAnkerJeObjektart) {
  punkt("P01", 1, 2);
  punkt("P02", 0, 0);
  punkt("P03", 4, 2);
  linie("s01", "P02", "P03");
  linie<TStrahl>("h01", "P02", "P03");
  kreis_durch("k01", 1, 1, 3, 1);

  const struct {
    const char* element;
    double t;
    double x, y;
  } faelle[] = {
      {"P01", 1, 1, 2},      // the point itself
      {"s01", 1, 2, 1},      // the segment's midpoint
      {"s01", 3, 3, 1.5},    // three quarters of the way
      {"h01", 1, 2, 1},      // any line kind by its two points
      {"k01", 1, 2, 1},      // halfway from the centre to the point on the circle
  };
  for (const auto& f : faelle) {
    TTextelement& t = textelement(f.element);
    t.*text_felder::teilverhaeltnis = f.t;
    t.berechnen();
    EXPECT_TRUE(t.definiert()) << f.element;
    EXPECT_DOUBLE_EQ(t.element_x(), f.x) << f.element << " t=" << f.t;
    EXPECT_DOUBLE_EQ(t.element_y(), f.y) << f.element << " t=" << f.t;
  }
}

// Only the letter decides: a curve, an unknown letter or an empty name is no anchor.
TEST_F(Anzeigen, TextOhneAnkerBleibtUndefiniert) {
  spurkurve("K01", "P01");
  for (const char* element : {"", "K01", "Z01", "P09", "T00"}) {
    TTextelement& t = textelement(element);
    t.berechnen();
    EXPECT_FALSE(t.definiert()) << element;
  }
}

// A box dragged keeps its distance and direction from the anchor from then on.
TEST_F(Anzeigen, TextVerschiebenUndFolgen) {
  TPunkt& p = punkt("P01", 1, 1);
  TTextelement& t = textelement("P01");
  t.verschieben(3, 2);
  EXPECT_TRUE(t.definiert());
  EXPECT_DOUBLE_EQ(t.abstand(), std::sqrt(5.0));
  EXPECT_NEAR(t.richtung(), std::atan2(1.0, 2.0), 1e-12);

  t.berechnen();
  EXPECT_NEAR(t.x(), 3, 1e-12);
  EXPECT_NEAR(t.y(), 2, 1e-12);

  p.verschieben(2, 0);
  t.zeichnen();  // recomputes first
  EXPECT_NEAR(t.x(), 4, 1e-12);
  EXPECT_NEAR(t.y(), 1, 1e-12);
  EXPECT_EQ(t.element_x(), 2);
}

// Box 2 x 0.8 world units. Its centre right of the anchor: code 2, the line ends at the
// middle of the left edge; straight below: code 8, middle of the top edge.
TEST_F(Anzeigen, TextLageUndEcke) {
  punkt("P01", 0, 0);
  TTextelement& t = textelement("P01");
  t.verschieben(1, 0.4);
  EXPECT_EQ(t.lage(), 2);
  EXPECT_NEAR(t.*text_felder::ecke_x, 1, 1e-12);
  EXPECT_NEAR(t.*text_felder::ecke_y, 0, 1e-12);
  t.verschieben(-1, -1);
  EXPECT_EQ(t.lage(), 8);
  EXPECT_NEAR(t.*text_felder::ecke_x, 0, 1e-12);
  EXPECT_NEAR(t.*text_felder::ecke_y, -1, 1e-12);
}

// Renaming the anchor leaves the box undefined with every setting and position as it was;
// it comes back when the name exists again.
TEST_F(Anzeigen, TextAnkerWegUndWieder) {
  punkt("P02", 0, 0);
  punkt("P03", 4, 2);
  TStrecke& s = linie("s01", "P02", "P03");
  TTextelement& t = textelement("s01");
  t.verschieben(2, 2);
  const double x = t.x(), y = t.y(), a = t.abstand(), r = t.richtung();
  const std::int32_t lage = t.lage();

  s.setze_name("s02");
  t.berechnen();
  EXPECT_FALSE(t.definiert());
  t.verschieben(3, -2);  // a drag without an anchor stores the corner only
  EXPECT_FALSE(t.definiert());
  EXPECT_EQ(t.abstand(), a);
  EXPECT_EQ(t.richtung(), r);
  EXPECT_EQ(t.lage(), lage);
  EXPECT_EQ(t.element_x(), 2);

  s.setze_name("s01");
  t.berechnen();
  EXPECT_TRUE(t.definiert());
  EXPECT_NEAR(t.x(), x, 1e-12);
  EXPECT_NEAR(t.y(), y, 1e-12);
}

TEST_F(Anzeigen, TextSetzenLaesstRahmenWachsen) {
  punkt("P01", 0, 0);
  TTextelement& t = textelement("P01");
  t.setze_rahmenbreite(10);
  t.setze_rahmenhoehe(10);
  t.setze_schriftgroesse(8);
  t.setze_text({"0123456789", "", "", ""});
  EXPECT_EQ(t.rahmenbreite(), 60);
  EXPECT_EQ(t.rahmenhoehe(), 23);
  t.setze_text({"0123456789", "", "dritte", ""});
  EXPECT_EQ(t.rahmenhoehe(), 45);
  t.setze_text({"kurz", "", "", ""});
  EXPECT_EQ(t.rahmenbreite(), 60);
  EXPECT_EQ(t.rahmenhoehe(), 45);
  EXPECT_EQ(t.text()[0], "kurz");
  EXPECT_EQ(t.text()[2], "");
  // Lines hold 60 characters.
  t.setze_text({std::string(70, 'x'), "", "", ""});
  EXPECT_EQ(t.text()[0].size(), 60u);
  EXPECT_EQ(t.rahmenbreite(), 360);
}

// --- Angle display ---------------------------------------------------------------------

class Winkelanzeige : public Anzeigen {
 protected:
  void SetUp() override {
    Anzeigen::SetUp();
    punkt("P01", 0, 0);
    punkt("P02", std::cos(rad(30)), std::sin(rad(30)));
    punkt("P03", 0, 1);
    linie("s01", "P01", "P02");          // 30 degrees
    linie<TGerade>("g01", "P01", "P03");  // 90 degrees
  }
};

// The angle from the second line's direction to the first's, counter-clockwise.
TEST_F(Winkelanzeige, WinkelZwischenZweiLinien) {
  TWinkelelement& w = winkelanzeige("s01", "g01");
  EXPECT_TRUE(w.definiert());
  EXPECT_NEAR(grad(w.winkel()), 300, 1e-9);
  EXPECT_NEAR(w.scheitel_x(), 0, 1e-12);
  EXPECT_NEAR(w.scheitel_y(), 0, 1e-12);

  TWinkelelement& v = winkelanzeige("g01", "s01");
  EXPECT_NEAR(grad(v.winkel()), 60, 1e-9);
}

// The same name twice: the line's direction, vertex at the midpoint (t = 1).
TEST_F(Winkelanzeige, GleicheLinieZeigtRichtung) {
  punkt("P04", 2, 1);
  punkt("P05", 0, 1);
  linie<TStrahl>("h01", "P04", "P05");
  TWinkelelement& w = winkelanzeige("h01", "h01");
  EXPECT_TRUE(w.definiert());
  EXPECT_NEAR(grad(w.winkel()), 180, 1e-9);
  EXPECT_NEAR(w.scheitel_x(), 1, 1e-12);
  EXPECT_NEAR(w.scheitel_y(), 1, 1e-12);
}

// The frame keeps its distance and direction from the vertex; right of it: code 2.
TEST_F(Winkelanzeige, RahmenFolgtDemScheitel) {
  TWinkelelement& w = winkelanzeige("s01", "g01");
  EXPECT_NEAR(w.x(), 1, 1e-12);  // distance 1, direction 0 from the settings
  EXPECT_NEAR(w.y(), 0, 1e-12);
  EXPECT_EQ(w.lage(), 2);

  konstruktion().punkt_liste[0]->verschieben(1, -1);  // P01 carries both lines' vertex
  w.berechnen();
  EXPECT_NEAR(w.scheitel_x(), 1, 1e-9);
  EXPECT_NEAR(w.x(), 2, 1e-9);
  EXPECT_NEAR(w.y(), -1, 1e-9);

  w.verschieben(1, 1);  // above the vertex
  EXPECT_NEAR(w.abstand(), 2, 1e-9);
  EXPECT_NEAR(grad(w.richtung()), 90, 1e-9);
  EXPECT_EQ(w.lage(), 4);
}

// Deleting a line leaves the display undefined with its values; a new line of that name
// brings it back.
TEST_F(Winkelanzeige, LinieGeloeschtUndNeu) {
  TWinkelelement& w = winkelanzeige("s01", "g01");
  const double winkel = w.winkel(), x = w.x();
  konstruktion_zustand& k = konstruktion();
  k.geraden_liste.pop_back();

  w.berechnen();
  EXPECT_FALSE(w.definiert());
  EXPECT_EQ(w.winkel(), winkel);
  EXPECT_EQ(w.x(), x);

  linie<TGerade>("g01", "P01", "P03");
  w.berechnen();
  EXPECT_TRUE(w.definiert());
  EXPECT_NEAR(grad(w.winkel()), 300, 1e-9);
}

// Only the twelve line letters: a circle or a point is no side of an angle; an empty
// name neither.
TEST_F(Winkelanzeige, NurLinienarten) {
  kreis_durch("k01", 0, 0, 1, 0);
  for (const auto& [l1, l2] : {std::pair{"k01", "s01"}, std::pair{"s01", "P01"},
                               std::pair{"", "s01"}, std::pair{"s01", ""}}) {
    TWinkelelement& w = winkelanzeige(l1, l2);
    EXPECT_FALSE(w.definiert()) << l1 << "/" << l2;
  }
}

// setze_linie2 recomputes, setze_linie1 only stores the name; `punkt` plays no part.
TEST_F(Winkelanzeige, SetzerMitUndOhneNeuberechnung) {
  TWinkelelement& w = winkelanzeige("s01", "g01");
  w.setze_linie1("g01");
  w.setze_punkt("P99");
  EXPECT_NEAR(grad(w.winkel()), 300, 1e-9);
  w.setze_linie2("s01");
  EXPECT_TRUE(w.definiert());
  EXPECT_NEAR(grad(w.winkel()), 60, 1e-9);
}

// Parallel lines: the kernel reports no intersection and (0, 0); the display sits there.
TEST_F(Winkelanzeige, ParalleleLinien) {
  punkt("P04", 2, 2);
  punkt("P05", 2, 3);
  linie<TGerade>("g02", "P04", "P05");
  TWinkelelement& w = winkelanzeige("g01", "g02");
  EXPECT_TRUE(w.definiert());
  EXPECT_NEAR(grad(w.winkel()), 0, 1e-9);
  EXPECT_EQ(w.scheitel_x(), 0);
  EXPECT_EQ(w.scheitel_y(), 0);
}

// zeichnen takes the frame's position over but does not look the lines up again.
TEST_F(Winkelanzeige, ZeichnenRechnetNichtNeu) {
  TWinkelelement& w = winkelanzeige("s01", "g01");
  w.setze_sichtbar(true);
  konstruktion().punkt_liste[0]->verschieben(1, -1);
  w.zeichnen();
  EXPECT_EQ(w.scheitel_x(), 0);
  EXPECT_TRUE(w.definiert());
}

// --- Length display --------------------------------------------------------------------

class Laengenanzeige : public Anzeigen {
 protected:
  // The frame's centre: its corner plus the radius (1 world unit).
  static double mitte_x(const TLaengenelement& d) { return d.x() + welt_dx(0, d.rahmenradius()); }
  static double mitte_y(const TLaengenelement& d) { return d.y() - welt_dy(0, d.rahmenradius()); }
};

// The frame lies on the left of P1 -> P2, at `abstand` from the foot point.
TEST_F(Laengenanzeige, LaengeUndRahmenmitte) {
  punkt("P01", 0, 0);
  punkt("P02", 3, 4);
  TLaengenelement& d = laengenanzeige("P01", "P02");
  const double a = d.abstand();
  EXPECT_TRUE(d.definiert());
  EXPECT_DOUBLE_EQ(d.laenge(), 5);
  EXPECT_NEAR(mitte_x(d), 1.5 - 0.8 * a, 1e-9);
  EXPECT_NEAR(mitte_y(d), 2 + 0.6 * a, 1e-9);
  EXPECT_EQ(d.x2(), 3);
  EXPECT_EQ(d.y2(), 4);
}

// Kept as it is: a frame dragged to the right side goes back to the left at the next
// recompute, at the same distance and foot point.
TEST_F(Laengenanzeige, ZiehenUndZurueckNachLinks) {
  punkt("P01", 0, 0);
  punkt("P02", 4, 0);
  TLaengenelement& d = laengenanzeige("P01", "P02");
  d.verschieben(3 - 1, -2 + 1);  // centre (3, -2): below the segment, on its right side
  EXPECT_NEAR(d.anteil(), 0.75, 1e-9);
  EXPECT_NEAR(d.abstand(), 2, 1e-9);
  d.berechnen();
  // The difference guard turns dy = 0 into 1e-6, which moves the foot by anteil x 1e-6.
  EXPECT_NEAR(mitte_x(d), 3, 1e-9);
  EXPECT_NEAR(mitte_y(d), 2, 1e-6);
}

// Points above each other: dx is only the guard value, so `anteil` comes from y.
TEST_F(Laengenanzeige, SenkrechtAnteilAusY) {
  punkt("P01", 1, 0);
  punkt("P02", 1, 4);
  TLaengenelement& d = laengenanzeige("P01", "P02");
  EXPECT_NEAR(d.laenge(), 4, 1e-9);
  d.verschieben(2 - 1, 3 + 1);  // centre (2, 3): foot (1, 3)
  EXPECT_NEAR(d.anteil(), 0.75, 1e-9);
  EXPECT_NEAR(d.abstand(), 1, 1e-9);
}

TEST_F(Laengenanzeige, AbstandAusDemWeltfenster) {
  einstellungen_zustand& e = einstellungen();
  e.welt_xmin = e.welt_ymin = -8.2;
  e.welt_xmax = e.welt_ymax = 8.2;
  TLaengenelement d;
  EXPECT_NEAR(d.abstand(), 0.35 * std::sqrt(2 * 1.64 * 1.64), 1e-12);
  EXPECT_NEAR(d.abstand(), 0.81, 0.005);
}

// Equal, empty, unknown or missing names: undefined, nothing else changes.
TEST_F(Laengenanzeige, UndefiniertBehaeltWerte) {
  TPunkt& p = punkt("P01", 0, 0);
  punkt("P02", 3, 4);
  TLaengenelement& d = laengenanzeige("P01", "P02");
  const double x = d.x(), laenge = d.laenge();

  for (const auto& [p1, p2] : {std::pair{"P01", "P01"}, std::pair{"", "P02"},
                               std::pair{"P01", "s01"}, std::pair{"P01", "P07"}}) {
    d.setze_punkt1(p1);
    d.setze_punkt2(p2);
    EXPECT_FALSE(d.definiert()) << p1 << "/" << p2;
    EXPECT_EQ(d.x(), x);
    EXPECT_EQ(d.laenge(), laenge);
    EXPECT_EQ(d.x2(), 3);
  }
  d.setze_punkt1("P01");
  d.setze_punkt2("P01");
  d.setze_sichtbar(true);
  d.verschieben(1, 1);  // equal names: a drag leaves it undefined too
  EXPECT_FALSE(d.definiert());

  p.setze_aktiv(false);
  d.setze_punkt2("P02");
  EXPECT_FALSE(d.definiert());
  p.setze_aktiv(true);
  d.berechnen();
  EXPECT_TRUE(d.definiert());
}

// zeichnen draws what the last recompute found; it does not look the points up.
TEST_F(Laengenanzeige, ZeichnenRechnetNichtNeu) {
  TPunkt& p = punkt("P01", 0, 0);
  punkt("P02", 3, 4);
  TLaengenelement& d = laengenanzeige("P01", "P02");
  d.setze_sichtbar(true);
  p.verschieben(1, 1);
  d.zeichnen();
  EXPECT_EQ(d.x1(), 0);
  EXPECT_DOUBLE_EQ(d.laenge(), 5);
}

}  // namespace
}  // namespace zirko
