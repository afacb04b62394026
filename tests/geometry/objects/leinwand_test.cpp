// The canvas: colours, pen widths and caps, dash patterns, clipping of far lines and huge
// ellipses, text placement and background, not-xor mode, clamps, and drawing without a
// bitmap.
#include "geometry/objects/leinwand.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/gui/schriften.h"

namespace zirko {
namespace {

constexpr QRgb weiss = 0xFFFFFFFF;

class Leinwand : public ::testing::Test {
 protected:
  void SetUp() override {
    bild = QImage(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    l.bitmap_setzen(&bild);
  }
  void TearDown() override { l.bitmap_setzen(nullptr); }

  QRgb px(int x, int y) const { return bild.pixel(x, y); }
  bool tinte(int x, int y) const { return bild.pixel(x, y) != weiss; }
  int tinte_in_spalte(int x) const {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) n += tinte(x, y);
    return n;
  }
  bool tinte_nahe(int x, int y, int umkreis) const {
    for (int dy = -umkreis; dy <= umkreis; ++dy)
      for (int dx = -umkreis; dx <= umkreis; ++dx) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < bild.width() && yy < bild.height() && tinte(xx, yy))
          return true;
      }
    return false;
  }
  // Lengths of the alternating ink and gap runs along a row, from the first ink on.
  std::vector<int> laeufe(int y, int von, int bis) const {
    std::vector<int> aus;
    int x = von;
    while (x < bis && !tinte(x, y)) ++x;
    while (x < bis) {
      const bool art = tinte(x, y);
      int n = 0;
      while (x < bis && tinte(x, y) == art) ++x, ++n;
      aus.push_back(n);
    }
    return aus;
  }

  QImage bild;
  leinwand l;
};

// 0x00BBGGRR: red is the low byte (a swap would read blue).
TEST_F(Leinwand, FarbwerteUndSystemfarben) {
  const std::pair<farbwert, QRgb> faelle[] = {
      {0x0000FF, qRgb(255, 0, 0)}, {0x00FF00, qRgb(0, 255, 0)}, {0xFF0000, qRgb(0, 0, 255)},
      {0x336699, qRgb(0x99, 0x66, 0x33)}};
  int y = 10;
  for (const auto& [farbe, rgb] : faelle) {
    l.pinsel_setzen(farbe);
    l.rechteck_fuellen(10, y, 30, y + 10);
    EXPECT_EQ(px(20, y + 5), rgb) << std::hex << farbe;
    y += 20;
  }
  l.pinsel_setzen(0xFF000005);  // system colour: window background
  l.rechteck_fuellen(100, 100, 120, 120);
  EXPECT_EQ(px(110, 110), QGuiApplication::palette().color(QPalette::Active, QPalette::Base).rgb());
}

TEST_F(Leinwand, StiftbreiteMalVierUndRundeEnden) {
  l.nutzerstift_setzen(0, 1);
  EXPECT_EQ(l.stift_breite(), 4);
  l.linie(50, 100, 150, 100);
  EXPECT_EQ(tinte_in_spalte(100), 4);

  // Width 5 draws 20 pixels; the round cap reaches 10 past the end but not into the
  // corners a square cap would fill.
  l.nutzerstift_setzen(0, 5);
  l.linie(50, 200, 150, 200);
  EXPECT_EQ(tinte_in_spalte(100), 4 + 20);
  EXPECT_TRUE(tinte(157, 200));
  EXPECT_FALSE(tinte(162, 200));
  EXPECT_FALSE(tinte(158, 192));
  EXPECT_FALSE(tinte(158, 208));
}

TEST_F(Leinwand, StiftbreiteWirdBegrenzt) {
  l.stift_setzen(0, 0);
  EXPECT_EQ(l.stift_breite(), 1);  // never 0, which would be a hairline
  l.stift_setzen(0, -7);
  EXPECT_EQ(l.stift_breite(), 1);
  l.nutzerstift_setzen(0, 1 << 30);
  EXPECT_EQ(l.stift_breite(), 100);
  l.linie(20, 150, 380, 150);
  EXPECT_EQ(tinte_in_spalte(200), 100);
}

// The pattern is given in bitmap pixels: dash 72, gap 24 whatever the width, because the
// round caps are taken off the dashes.
TEST_F(Leinwand, StrichmusterWaechstNichtMitDerBreite) {
  struct fall {
    int stil, breite;
    std::vector<int> erwartet;  // first ink and gap runs
  };
  const fall faelle[] = {
      {stiftstil_strich, 4, {72, 24, 72, 24}},
      {stiftstil_strich, 20, {72, 24, 72, 24}},
      {stiftstil_punkt, 4, {12, 12, 12, 12}},
      {stiftstil_strichpunkt, 4, {36, 24, 12, 24, 36}},
      {stiftstil_strichpunktpunkt, 8, {36, 12, 12, 12, 12, 12, 36}},
  };
  int y = 30;
  for (const fall& f : faelle) {
    l.stift_setzen(0, f.breite, f.stil);
    l.linie(40, y, 390, y);
    const std::vector<int> r = laeufe(y, 0, 390);
    ASSERT_GE(r.size(), f.erwartet.size()) << f.stil << "/" << f.breite;
    for (std::size_t i = 0; i < f.erwartet.size(); ++i)
      EXPECT_NEAR(r[i], f.erwartet[i], 2) << f.stil << "/" << f.breite << " run " << i;
    y += 50;
  }
  // Unknown codes are solid.
  l.stift_setzen(0, 4, 9);
  EXPECT_EQ(l.stift_stil(), stiftstil_durchgezogen);
}

// A far end keeps the line's direction: the pixel where the true line leaves the bitmap
// is set.
TEST_F(Leinwand, FerneLinieBehaeltIhreRichtung) {
  l.stift_setzen(0, 4);
  l.linie(10, 20, 1e12, 5e11 + 20);
  EXPECT_TRUE(tinte_nahe(399, 215, 2));  // y = 20 + (399 - 10) / 2
  EXPECT_TRUE(tinte_nahe(200, 115, 2));

  // Both ends far, through (200, 150) with slope 1/4.
  l.linie(200 - 1e15, 150 - 2.5e14, 200 + 1e15, 150 + 2.5e14);
  EXPECT_TRUE(tinte_nahe(200, 150, 1));
  EXPECT_TRUE(tinte_nahe(0, 100, 2));
  EXPECT_TRUE(tinte_nahe(399, 200, 2));

  // NaN ends draw nothing.
  const QImage vorher = bild;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  l.linie(nan, 0, 100, 100);
  l.linie(0, 0, 100, nan);
  EXPECT_EQ(bild, vorher);
}

TEST_F(Leinwand, LinienzugMitFernemPunkt) {
  l.stift_setzen(0, 4);
  const std::array<QPointF, 3> zug = {QPointF(10, 10), QPointF(100, 100), QPointF(1e12, 100)};
  l.linienzug(zug);
  EXPECT_TRUE(tinte(50, 50));
  EXPECT_TRUE(tinte(300, 100));
  EXPECT_TRUE(tinte(399, 100));
}

// An ellipse far larger than the painter can take: its visible arc at the right place,
// in bounded time; just below the limit the painter draws it itself.
TEST_F(Leinwand, RiesigerKreisZeigtSeinenBogen) {
  l.pinsel_leeren();
  l.stift_setzen(0x0000FF, 4);
  for (const double r : {1e7, 2e6, 1e12}) {
    bild.fill(Qt::white);
    // Centre left of the bitmap, rightmost point at (200, 150).
    l.ellipse(200 - 2 * r, 150 - r, 200, 150 + r);
    for (const int y : {5, 150, 295}) EXPECT_TRUE(tinte_nahe(200, y, 2)) << r << " row " << y;
    EXPECT_FALSE(tinte(190, 150)) << r;
    EXPECT_FALSE(tinte(210, 150)) << r;
    EXPECT_EQ(px(200, 150), qRgb(255, 0, 0)) << r;
  }
  // Filled: the visible area is filled row by row.
  bild.fill(Qt::white);
  l.pinsel_setzen(0x00FF00);
  l.ellipse(200 - 1e7, 150, 200 + 1e7, 150 + 2e7);  // top at (200, 150)
  EXPECT_EQ(px(200, 250), qRgb(0, 255, 0));
  EXPECT_EQ(px(5, 295), qRgb(0, 255, 0));
  EXPECT_FALSE(tinte(200, 140));
  EXPECT_EQ(px(200, 150), qRgb(255, 0, 0));
}

TEST_F(Leinwand, UmgekehrterKastenGibtDieselbeEllipse) {
  l.pinsel_leeren();
  l.stift_setzen(0, 4);
  l.ellipse(100, 100, 140, 140);
  const QImage richtig = bild;
  bild.fill(Qt::white);
  l.ellipse(140, 140, 100, 100);
  EXPECT_EQ(bild, richtig);
}

TEST_F(Leinwand, BogenGegenDenUhrzeigersinn) {
  l.stift_setzen(0, 4);
  // From east to north: the upper right quarter.
  l.bogen(100, 100, 200, 200, 200, 150, 150, 100);
  EXPECT_TRUE(tinte_nahe(185, 115, 1));
  EXPECT_FALSE(tinte_nahe(115, 115, 3));
  EXPECT_FALSE(tinte_nahe(115, 185, 3));
  EXPECT_FALSE(tinte_nahe(185, 185, 3));
  // Equal radials: the whole ellipse.
  bild.fill(Qt::white);
  l.bogen(100, 100, 200, 200, 200, 150, 200, 150);
  EXPECT_TRUE(tinte_nahe(115, 185, 1));
  EXPECT_TRUE(tinte_nahe(185, 115, 1));
}

TEST_F(Leinwand, NichtXorZweimalStelltDasBildWiederHer) {
  const QImage vorher = bild;
  l.stift_setzen(0x0000FF, 8, stiftstil_durchgezogen, stiftmodus::nicht_xor);
  l.linie(20, 20, 300, 200);
  EXPECT_TRUE(tinte(160, 110));
  l.linie(20, 20, 300, 200);
  EXPECT_EQ(bild, vorher);

  // A frame as one path: its corners are inverted once, not twice.
  const std::array<QPointF, 5> rahmen = {QPointF(50, 50), QPointF(150, 50), QPointF(150, 120),
                                         QPointF(50, 120), QPointF(50, 50)};
  l.linienzug(rahmen);
  EXPECT_TRUE(tinte(150, 50));
  EXPECT_TRUE(tinte(50, 120));
  l.linienzug(rahmen);
  EXPECT_EQ(bild, vorher);
}

TEST_F(Leinwand, SchriftUndText) {
  schriften_einrichten();
  const QFontInfo info(QFont(QStringLiteral("Arial")));
  EXPECT_FALSE(info.family().isEmpty());
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));

  EXPECT_EQ(leinwand::pixelgroesse(8), 11);
  EXPECT_EQ(leinwand::pixelgroesse(32), 43);
  EXPECT_EQ(leinwand::pixelgroesse(0), 1);
  EXPECT_EQ(leinwand::pixelgroesse(-40), 1);
  EXPECT_EQ(leinwand::pixelgroesse(1 << 30), 1000);

  // Opaque: the cell is filled in the brush colour, the ink starts at or below the top.
  l.schrift_setzen({"Arial", 32, 0x000000, false, false, false});
  l.pinsel_setzen(0x00FFFF);  // yellow
  const QRgb gelb = qRgb(255, 255, 0);
  const int w = l.text_breite("P01"), h = l.text_hoehe("P01");
  ASSERT_GT(w, 10);
  ASSERT_GT(h, 10);
  l.text_ausgeben(50, 60, "P01");
  EXPECT_EQ(px(50, 60), gelb);
  EXPECT_EQ(px(50 + w - 1, 60 + h - 1), gelb);
  EXPECT_EQ(px(49, 60), weiss);
  EXPECT_EQ(px(50, 59), weiss);
  EXPECT_EQ(px(50 + w, 60), weiss);
  int erste_tinte = -1;
  for (int y = 40; y < 60 + h && erste_tinte < 0; ++y)
    for (int x = 50; x < 50 + w; ++x)
      if (px(x, y) == qRgb(0, 0, 0)) {
        erste_tinte = y;
        break;
      }
  EXPECT_GE(erste_tinte, 60);
  EXPECT_LT(erste_tinte, 60 + h / 2);

  // Transparent: no fill, only ink; glyphs are not antialiased.
  l.pinsel_leeren();
  l.schrift_farbe_setzen(0x0000FF);
  l.text_ausgeben(200, 60, "W\xC4");
  bool rot = false;
  for (int y = 60; y < 60 + h; ++y)
    for (int x = 200; x < 200 + w; ++x) {
      const QRgb p = px(x, y);
      EXPECT_TRUE(p == weiss || p == qRgb(255, 0, 0)) << x << "," << y;
      rot = rot || p == qRgb(255, 0, 0);
    }
  EXPECT_TRUE(rot);

  // A corrupt size is clamped; the text still draws.
  l.schrift_groesse_setzen(std::numeric_limits<int>::max());
  l.text_ausgeben(0, 0, "x");
  l.schrift_groesse_setzen(-5);
  l.text_ausgeben(0, 0, "x");
}

// A font's name draws in the face Qt itself gives that name: a Windows face by its first
// installed stand-in, an installed family as it is, an unknown name without stand-ins by
// fontconfig's choice. The painter's text with QFont(name) is the reference.
TEST_F(Leinwand, SchriftNameWieQtIhnAufloest) {
  schriften_einrichten();
  for (const char* name : {"Arial", "Tahoma", "Times New Roman", "DejaVu Serif", "Zirko Keine"}) {
    SCOPED_TRACE(name);
    bild.fill(Qt::white);
    l.schrift_setzen({name, 32, 0x000000, false, false, false});
    l.pinsel_leeren();
    l.text_ausgeben(20, 40, "Wag1");
    QImage soll(bild.size(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    soll.setDotsPerMeterX(bild.dotsPerMeterX());
    soll.setDotsPerMeterY(bild.dotsPerMeterY());
    QFont f(QString::fromLatin1(name));
    f.setPixelSize(leinwand::pixelgroesse(32));
    f.setStyleStrategy(QFont::NoAntialias);
    {
      QPainter p(&soll);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(QPoint(20, 40 + QFontMetrics(f, &soll).ascent()), QStringLiteral("Wag1"));
    }
    EXPECT_EQ(bild, soll);
  }
}

TEST_F(Leinwand, KoordinatenWerdenBegrenzt) {
  l.stift_setzen(0, 4);
  l.pinsel_setzen(0x0000FF);
  l.rechteck(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(px(200, 150), qRgb(255, 0, 0));
  const std::array<QPoint, 3> weit = {QPoint(2000000000, 0), QPoint(-2000000000, 5),
                                      QPoint(0, 2000000000)};
  l.vieleck(weit);
  l.text_ausgeben(2000000000, -2000000000, "fern");
  l.bogen(-2000000000, 0, 2000000000, 10, 0, 0, 5, 5);
  l.pixel_setzen(-1, 5, 0);
  l.pixel_setzen(400, 5, 0);
  l.pixel_setzen(7, 8, 0x00FF00);
  EXPECT_EQ(px(7, 8), qRgb(0, 255, 0));
}

// Without a bitmap nothing is drawn, and the state is kept.
TEST(LeinwandOhneBitmap, ZeichnetNichtsUndMerktSichDenZustand) {
  leinwand l;
  EXPECT_EQ(l.bitmap(), nullptr);
  l.stift_setzen(0x123456, 12, stiftstil_punkt, stiftmodus::nicht_xor);
  l.pinsel_leeren();
  l.schrift_nutzergroesse_setzen(10);
  l.schrift_stil_setzen(true, false, true);
  l.linie(0, 0, 10, 10);
  l.ellipse(0, 0, 1e30, 1e30);
  l.rechteck(0, 0, 5, 5);
  l.text_ausgeben(0, 0, "P01");
  EXPECT_EQ(l.stift_farbe(), 0x123456u);
  EXPECT_EQ(l.stift_breite(), 12);
  EXPECT_EQ(l.stift_stil(), stiftstil_punkt);
  EXPECT_EQ(l.stift_modus(), stiftmodus::nicht_xor);
  EXPECT_FALSE(l.pinsel_voll());
  EXPECT_EQ(l.schrift().groesse, 40);
  EXPECT_TRUE(l.schrift().fett);
  EXPECT_TRUE(l.schrift().unterstrichen);
  EXPECT_EQ(l.schrift().name, "Arial");  // the label face, "Arial" when unset
}

// The state's number in the running journal is kept between calls: after every kind of
// change, back to an earlier state included, it is the number the journal's index gives.
TEST(LeinwandOhneBitmap, ProtokollzustandFolgtJederAenderung) {
  leinwand l;
  leinwand::protokoll p;
  l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
  const leinwand::malzustand anfang = l.zustand();
  leinwand::malzustand klarer_pinsel = anfang;
  klarer_pinsel.pinsel_voll = false;
  leinwand::malzustand andere_pinselfarbe = klarer_pinsel;
  andere_pinselfarbe.pinsel_farbe = 0x00FF00;  // differs in the clear brush's colour alone
  const std::vector<std::function<void()>> aenderungen = {
      [&] {},
      [&] { l.stift_farbe_setzen(0x0000FF); },
      [&] { l.stift_breite_setzen(12); },
      [&] { l.stift_stil_setzen(stiftstil_strich); },
      [&] { l.stift_modus_setzen(stiftmodus::nicht_xor); },
      [&] { l.pinsel_setzen(0x123456); },
      [&] { l.pinsel_leeren(); },
      [&] { l.schrift_name_setzen("Courier New"); },
      [&] { l.schrift_groesse_setzen(33); },
      [&] { l.schrift_farbe_setzen(0x654321); },
      [&] { l.schrift_stil_setzen(true, true, false); },
      [&] { l.eigenes_raster_setzen(false); },
      [&] { l.text_vorrat_setzen(false); },
      [&] { l.zustand_setzen(anfang); },
      [&] { l.zustand_setzen(klarer_pinsel); },
      [&] { l.zustand_setzen(andere_pinselfarbe); },
      [&] { l.zustand_setzen(klarer_pinsel); },
      [&] { l.stift_farbe_setzen(0x0000FF); },
  };
  for (std::size_t i = 0; i < aenderungen.size(); ++i) {
    SCOPED_TRACE(i);
    aenderungen[i]();
    const std::uint32_t n = l.protokollzustand();
    EXPECT_EQ(n, p.zustand_nummer(l.zustand()));
    ASSERT_LT(n, p.zustaende.size());
    EXPECT_EQ(p.zustaende[n], l.zustand());
  }
  l.protokoll_beenden();
}

}  // namespace
}  // namespace zirko
