// A sampled curve draws its stored vertices when it is defined and shown, without sampling.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "common/kern/hinweis.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/leinwand.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

class KurveZeichnen : public test::Konstruktion {
 protected:
  void SetUp() override {
    Konstruktion::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -4;
    e.welt_xmax = 4;
    e.welt_ymin = -3;
    e.welt_ymax = 3;
    e.bild_hintergrundfarbe = 0xFFFFFF;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = 800;
    ansicht().zeichen_bitmap_hoehe = 600;
    transformation_berechnen();
    bild = QImage(800, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    zeichen_leinwand().bitmap_setzen(&bild);
  }
  void TearDown() override {
    zeichen_leinwand().bitmap_setzen(nullptr);
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }
  bool tinte(double x, double y) const {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if ((bild.pixel(bild_x(x) + dx, bild_y(y) + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  }

  QImage bild;
  hinweis_aufnahme hinweise;
};

TEST_F(KurveZeichnen, ZeichnetDieGespeichertenPunkte) {
  TKurve k;
  k.setze_kurvenart(objektart_implizite_kurve);
  k.setze_breite(1);
  k.setze_farbe(0xFF);
  k.setze_von(-4);
  k.setze_bis(4);
  k.setze_schrittweite(8.0 / 601);
  k.setze_term("x-y");
  k.setze_sichtbar(false);
  k.zeichnen();
  EXPECT_FALSE(tinte(1, 1));

  k.setze_sichtbar(true);
  k.setze_term_ohne_abtastung("x+y");  // drawing does not sample again
  k.zeichnen();
  EXPECT_TRUE(tinte(1, 1));
  EXPECT_FALSE(tinte(1, -1));

  bild.fill(Qt::white);
  k.setze_schrittweite(0);  // refused: undefined, not drawn
  k.berechnen();
  k.zeichnen();
  EXPECT_FALSE(tinte(1, 1));
}

// A curve whose term never parsed has no vertex: nothing is drawn, its label neither.
TEST_F(KurveZeichnen, OhneKurvenpunkteKeineBeschriftung) {
  TKurve k;
  k.setze_name("K01");
  k.setze_kurvenart(objektart_implizite_kurve);
  k.setze_von(-4);
  k.setze_bis(4);
  k.setze_schrittweite(8.0 / 601);
  k.setze_beschriftung_sichtbar(true);
  k.setze_term_ohne_abtastung("?");
  EXPECT_FALSE(k.abtasten(false));
  k.zeichnen();
  const auto tintenpunkte = [&] {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) n += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  };
  EXPECT_EQ(tintenpunkte(), 0);

  // A term without a real point: sampled, defined, and still nothing to label.
  k.setze_term("x^2+y^2+1");
  ASSERT_TRUE(k.definiert());
  ASSERT_EQ(k.anzahl(), 0);
  k.zeichnen();
  EXPECT_EQ(tintenpunkte(), 0);
  EXPECT_TRUE(hinweise.protokoll.empty());
}

}  // namespace
}  // namespace zirko
