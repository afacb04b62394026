// Objects recompute and draw themselves onto a small bitmap: world -4..4 by -3..3 on
// 800 x 600 pixels, one world unit is 100 pixels, the origin at (400, 300).
#include <gtest/gtest.h>

#include <QImage>

#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

class ObjekteZeichnen : public test::Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
    bild = QImage(800, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    zeichen_leinwand().bitmap_setzen(&bild);
    blinkpunkt().timer_starten = nullptr;
  }
  void TearDown() override {
    zeichen_leinwand().bitmap_setzen(nullptr);
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }
  // Any ink within 3 pixels of the bitmap position of world (x, y).
  bool tinte_bei(double x, double y) const {
    const int bx = bild_x(x), by = bild_y(y);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (bild.valid(bx + dx, by + dy) && bild.pixel(bx + dx, by + dy) != 0xFFFFFFFF)
          return true;
    return false;
  }
  void leeren() { bild.fill(Qt::white); }

  QImage bild;
};

// The points are moved after the lines were made: `zeichnen` recomputes first.
TEST_F(ObjekteZeichnen, StreckeStrahlUndGeradeRechnenUndZeichnen) {
  TPunkt& a = punkt("P01", 0, 0);
  TPunkt& b = punkt("P02", 0, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  TStrahl& h = linie<TStrahl>("h01", "P01", "P02");
  TGerade& g = linie<TGerade>("g01", "P01", "P02");
  a.verschieben(-1, -0.5);
  b.verschieben(1, 0.5);

  s.zeichnen();
  EXPECT_TRUE(tinte_bei(0, 0));
  EXPECT_FALSE(tinte_bei(3, 1.5));
  EXPECT_FALSE(tinte_bei(-3, -1.5));

  leeren();
  h.zeichnen();
  EXPECT_TRUE(tinte_bei(0, 0));
  EXPECT_TRUE(tinte_bei(3, 1.5));
  EXPECT_FALSE(tinte_bei(-3, -1.5));

  leeren();
  g.zeichnen();
  EXPECT_TRUE(tinte_bei(3, 1.5));
  EXPECT_TRUE(tinte_bei(-3, -1.5));
}

// Undefined or hidden objects draw nothing; a point draws its stored position.
TEST_F(ObjekteZeichnen, NurDefinierteSichtbareObjekte) {
  TPunkt& a = punkt("P01", -1, 1);
  punkt("P02", 1, 1);
  TStrecke& s = linie("s01", "P01", "P02");
  a.setze_aktiv(false);
  s.zeichnen();
  a.zeichnen();
  EXPECT_FALSE(tinte_bei(0, 1));
  EXPECT_FALSE(tinte_bei(-1, 1));

  a.setze_aktiv(true);
  a.setze_sichtbar(true);
  s.setze_sichtbar(false);
  s.zeichnen();
  EXPECT_FALSE(tinte_bei(0, 1));
  a.setze_x(-2);  // drawn where it is stored, without a recompute
  a.zeichnen();
  EXPECT_TRUE(tinte_bei(-2, 1));
  EXPECT_FALSE(tinte_bei(-1, 1));
}

TEST_F(ObjekteZeichnen, PositionUndAttributeSetzenZeichnet) {
  TPunkt& p = punkt("P01", 0, 0);
  p.setze_position_und_attribute(104, 0x0000FF, 2, -2, false, false, false);
  EXPECT_EQ(p.x(), 2);
  EXPECT_EQ(p.stil(), 104);
  EXPECT_EQ(bild.pixel(bild_x(2), bild_y(-2)) & 0xFFFFFF, 0xFF0000u);  // a filled red circle
}

}  // namespace
}  // namespace zirko
