#include "platform/gui/modern_knopf.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

const QColor schwarz(0, 0, 0);

// A window with one button at a fixed place, shown and active, so that real pointer,
// mouse and key events reach it.
struct knopf_fenster {
  QWidget fenster;
  modern_knopf* knopf;

  explicit knopf_fenster(const QString& text = "&rechnen") {
    fenster.resize(200, 60);
    knopf = new modern_knopf(text, &fenster);
    knopf->setGeometry(10, 10, 79, 25);
    QWidget* rest = new QWidget(&fenster);  // somewhere for the pointer to leave to
    rest->setGeometry(120, 10, 60, 40);
    fenster.show();
    fenster.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    // A window shown under the pointer gives its button an enter event that Qt's pointer
    // tracking does not follow with a leave; one real pass over it sets that straight.
    zeiger_weg();
    zeiger_drauf();
    zeiger_weg();
  }

  QImage bild() const { return knopf->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  void zeiger_drauf() { QTest::mouseMove(knopf, QPoint(5, 5)); }
  void zeiger_weg() { QTest::mouseMove(&fenster, QPoint(150, 30)); }
};

QColor pixel(const QImage& bild, int x, int y) { return bild.pixelColor(x, y); }

bool hat_farbe(const QImage& bild, const QColor& c) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixelColor(x, y) == c) return true;
  return false;
}

TEST(ModernKnopf, WindowsColourValuesQColorsAndNamedColours) {
  modern_knopf k;
  k.hotfarbe_setzen(std::uint32_t{0x0000FF});  // 0x00BBGGRR: red
  EXPECT_EQ(k.hotfarbe(), QColor(255, 0, 0));
  k.hotfarbe_setzen(0xDCCFBA);  // a plain literal is a Windows value too
  EXPECT_EQ(k.hotfarbe(), QColor(186, 207, 220));
  k.hotfarbe_setzen(QColor(1, 2, 3));
  EXPECT_EQ(k.hotfarbe(), QColor(1, 2, 3));
  // A named colour is an enum and would silently convert to the number 2 without its
  // own overload.
  k.hotfarbe_setzen(Qt::black);
  EXPECT_EQ(k.hotfarbe(), schwarz);
  k.farbe_setzen(Qt::white);
  EXPECT_EQ(k.farbe(), QColor(255, 255, 255));
  // A system colour by its index: the button face of the palette.
  k.schattenfarbe_setzen(0xFF00000F);
  EXPECT_EQ(k.schattenfarbe(), QGuiApplication::palette().color(QPalette::Button));
}

TEST(ModernKnopf, UnsetColoursFollowThePalette) {
  modern_knopf k;
  QPalette p = k.palette();
  p.setColor(QPalette::Button, QColor(200, 100, 50));
  p.setColor(QPalette::Dark, QColor(10, 20, 30));
  p.setColor(QPalette::Light, QColor(240, 241, 242));
  p.setColor(QPalette::ButtonText, QColor(0, 0, 99));
  k.setPalette(p);
  EXPECT_EQ(k.farbe(), QColor(200, 100, 50));
  EXPECT_EQ(k.hotfarbe(), QColor(200, 100, 50));  // no hot-track change by default
  EXPECT_LT(k.farbe_gedrueckt().value(), k.farbe().value());
  EXPECT_EQ(k.schattenfarbe(), QColor(10, 20, 30));
  EXPECT_EQ(k.lichtfarbe(), QColor(240, 241, 242));
  EXPECT_EQ(k.schriftfarbe(), QColor(0, 0, 99));
  EXPECT_FALSE(k.hotschrift());
}

TEST(ModernKnopf, ReadyMadeLooks) {
  modern_knopf kfx;
  kfx.farbe_setzen(QColor(1, 2, 3));
  kfx.schattenfarbe_setzen(QColor(4, 5, 6));
  aussehen_kfx(kfx);
  EXPECT_EQ(kfx.hotfarbe(), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(kfx.farbe_gedrueckt(), QColor(0x9B, 0x9B, 0x9B));
  EXPECT_TRUE(kfx.hotschrift());
  EXPECT_EQ(kfx.hotschriftfarbe(), schwarz);
  EXPECT_EQ(kfx.farbe(), QColor(1, 2, 3));  // the kfx look leaves face and edge alone
  EXPECT_EQ(kfx.schattenfarbe(), QColor(4, 5, 6));

  modern_knopf minis;
  minis.hotschriftfarbe_setzen(QColor(0, 200, 0));
  aussehen_kfxminis(minis);
  EXPECT_EQ(minis.farbe(), QColor(230, 230, 230));
  EXPECT_EQ(minis.farbe_gedrueckt(), QColor(149, 149, 149));
  EXPECT_EQ(minis.schattenfarbe(), QColor(128, 128, 128));
  EXPECT_EQ(minis.lichtfarbe(), QColor(230, 230, 230));
  EXPECT_EQ(minis.hotfarbe(), QColor(186, 207, 220));
  EXPECT_TRUE(minis.hotschrift());
  EXPECT_EQ(minis.hotschriftfarbe(), schwarz);
}

TEST(ModernKnopf, LooksForAWindowReachOnlyItsOwnButtons) {
  QWidget fenster;
  auto* a = new modern_knopf("a", &fenster);
  auto* feld = new QWidget(&fenster);
  auto* b = new modern_knopf("b", feld);       // deeper inside the same window
  auto* schlicht = new QPushButton("c", &fenster);
  auto* dialog = new QDialog(&fenster);         // another window parented to this one
  auto* fremd = new modern_knopf("d", dialog);
  const QColor vorher = fremd->hotfarbe();

  EXPECT_EQ(aussehen_kfxminis(fenster), 2);
  EXPECT_EQ(a->hotfarbe(), QColor(186, 207, 220));
  EXPECT_EQ(b->hotfarbe(), QColor(186, 207, 220));
  EXPECT_EQ(fremd->hotfarbe(), vorher);
  EXPECT_FALSE(schlicht->isFlat());  // plain buttons are left as they are

  EXPECT_EQ(aussehen_kfx(*dialog), 1);
  EXPECT_EQ(fremd->hotfarbe(), QColor(0xC0, 0xC0, 0xC0));
}

// Face and edge pixels by state, with real pointer and mouse events. The pixel (6, 6)
// lies inside the edge and away from caption and focus rectangle.
TEST(ModernKnopf, StatesPaintFaceAndEdge) {
  knopf_fenster f;
  modern_knopf& k = *f.knopf;
  k.setFocusPolicy(Qt::NoFocus);
  aussehen_kfxminis(k);
  k.schattenfarbe_setzen(QColor(100, 0, 0));  // edge colours apart from the face
  k.lichtfarbe_setzen(QColor(0, 100, 0));
  const int r = k.width() - 1, u = k.height() - 1;

  struct fall {
    const char* name;
    bool flach, hot, unten, frei;
    QColor flaeche, oben_links, unten_rechts;
  };
  const QColor normal(230, 230, 230), hot(186, 207, 220), gedrueckt(149, 149, 149);
  const QColor schatten(100, 0, 0), licht(0, 100, 0);
  const fall faelle[] = {
      {"raised at rest", false, false, false, true, normal, licht, schatten},
      {"raised hot", false, true, false, true, hot, licht, schatten},
      {"raised down", false, true, true, true, gedrueckt, schatten, licht},
      {"flat at rest: no edge", true, false, false, true, normal, normal, normal},
      {"flat hot: edge shows", true, true, false, true, hot, licht, schatten},
      {"flat down", true, true, true, true, gedrueckt, schatten, licht},
      {"disabled: no hot, no down", true, true, false, false, normal, normal, normal},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    k.setFlat(c.flach);
    k.setEnabled(c.frei);
    if (c.hot) f.zeiger_drauf(); else f.zeiger_weg();
    if (c.unten) QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage b = f.bild();
    EXPECT_EQ(k.ist_hot(), c.hot && c.frei);
    EXPECT_EQ(pixel(b, 6, 6), c.flaeche);
    EXPECT_EQ(k.aktuelle_flaeche(), c.flaeche);
    EXPECT_EQ(pixel(b, 0, 0), c.oben_links);
    EXPECT_EQ(pixel(b, r, u), c.unten_rechts);
    if (c.unten) QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(5, 5));
  }
}

TEST(ModernKnopf, CaptionColours) {
  knopf_fenster f("&rechnen");
  modern_knopf& k = *f.knopf;
  k.setFocusPolicy(Qt::NoFocus);
  k.farbe_setzen(QColor(255, 255, 255));
  k.hotfarbe_setzen(QColor(255, 255, 255));
  k.schriftfarbe_setzen(QColor(0, 0, 255));
  k.schattenfarbe_setzen(QColor(128, 128, 128));
  k.hotschriftfarbe_setzen(QColor(255, 0, 0));

  f.zeiger_weg();
  EXPECT_EQ(k.aktuelle_schrift(), QColor(0, 0, 255));
  EXPECT_TRUE(hat_farbe(f.bild(), QColor(0, 0, 255)));

  f.zeiger_drauf();
  EXPECT_EQ(k.aktuelle_schrift(), QColor(255, 0, 0));
  QImage b = f.bild();
  EXPECT_TRUE(hat_farbe(b, QColor(255, 0, 0)));
  EXPECT_FALSE(hat_farbe(b, QColor(0, 0, 255)));

  k.hotschrift_setzen(false);  // hot-track font off: the caption keeps its colour
  EXPECT_EQ(k.aktuelle_schrift(), QColor(0, 0, 255));

  // Disabled: grey (the shadow colour), even with the pointer on it.
  k.hotschrift_setzen(true);
  k.setEnabled(false);
  EXPECT_EQ(k.aktuelle_schrift(), QColor(128, 128, 128));
  b = f.bild();
  EXPECT_TRUE(hat_farbe(b, QColor(128, 128, 128)));
  EXPECT_FALSE(hat_farbe(b, QColor(255, 0, 0)));
  EXPECT_FALSE(hat_farbe(b, QColor(0, 0, 255)));
}

// A disabled toggle (the kind buttons during a run) still shows whether it is on, and
// each disabled look differs from the enabled one, also for a caption that is grey when
// enabled (the training button while off).
TEST(ModernKnopf, DisabledTogglesShowTheirState) {
  knopf_fenster f("Training");
  modern_knopf& k = *f.knopf;
  k.setFocusPolicy(Qt::NoFocus);
  aussehen_kfxminis(k);
  k.setCheckable(true);
  k.schriftfarbe_setzen(k.schattenfarbe());
  f.zeiger_weg();
  const QColor normal(230, 230, 230), gedrueckt(149, 149, 149);
  for (const bool an : {false, true}) {
    SCOPED_TRACE(an ? "on" : "off");
    k.setChecked(an);
    k.setEnabled(true);
    const QImage frei = f.bild();
    k.setEnabled(false);
    const QImage gesperrt = f.bild();
    EXPECT_EQ(pixel(gesperrt, 6, 6), an ? gedrueckt : normal);
    EXPECT_EQ(pixel(gesperrt, 0, 0), an ? k.schattenfarbe() : k.lichtfarbe());
    EXPECT_NE(frei, gesperrt);
    EXPECT_TRUE(hat_farbe(gesperrt, QColor(255, 255, 255)));
  }
}

TEST(ModernKnopf, ClickMnemonicAndKeyboard) {
  knopf_fenster f("&rechnen");
  modern_knopf& k = *f.knopf;
  QSignalSpy klicks(&k, &QAbstractButton::clicked);

  QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(klicks.count(), 1);

  // A mnemonic clicks the way a key-pressed button does: shown down briefly, then the
  // click.
  QTest::keyClick(&f.fenster, Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(k.isDown());
  EXPECT_TRUE(klicks.wait(2000));
  EXPECT_EQ(klicks.count(), 2);
  QTest::keyClick(&f.fenster, Qt::Key_X, Qt::AltModifier);  // no such mnemonic
  EXPECT_FALSE(k.isDown());

  k.setFocus();
  QTest::keyClick(&k, Qt::Key_Space);
  EXPECT_EQ(klicks.count(), 3);

  k.setEnabled(false);
  QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClick(&f.fenster, Qt::Key_R, Qt::AltModifier);
  EXPECT_FALSE(k.isDown());
  EXPECT_EQ(klicks.count(), 3);
}

// The dotted focus rectangle lies three pixels inside the edge; the default button has a
// dark line around its edge.
TEST(ModernKnopf, FocusRectangleAndDefaultLine) {
  knopf_fenster f("OK");
  modern_knopf& k = *f.knopf;
  k.setFlat(true);
  k.farbe_setzen(QColor(255, 255, 255));
  k.hotfarbe_setzen(QColor(255, 255, 255));
  k.schriftfarbe_setzen(QColor(0, 0, 255));
  f.zeiger_weg();

  k.clearFocus();
  QImage b = f.bild();
  EXPECT_EQ(pixel(b, 3, 3), QColor(255, 255, 255));
  EXPECT_EQ(pixel(b, 0, 0), QColor(255, 255, 255));

  k.setFocus();
  ASSERT_TRUE(k.hasFocus());
  b = f.bild();
  int punkte = 0;
  for (int x = 3; x < k.width() - 4; ++x) punkte += pixel(b, x, 3) == QColor(0, 0, 255);
  EXPECT_GE(punkte, (k.width() - 8) / 2 - 1);  // every other pixel
  EXPECT_LE(punkte, (k.width() - 8) / 2 + 1);

  k.setDefault(true);
  b = f.bild();
  const QRgb linie = k.palette().color(QPalette::Shadow).rgb();
  EXPECT_EQ(pixel(b, 0, 0).rgb(), linie);
  EXPECT_EQ(pixel(b, k.width() - 1, k.height() - 1).rgb(), linie);
}

// A sheet of the looks and states. With ZANVO_BILDER set to a folder the picture is
// saved there for a look by eye.
TEST(ModernKnopf, SheetOfLooksAndStates) {
  QWidget blatt;
  blatt.setWindowTitle("modern_knopf");
  auto* raster = new QGridLayout(&blatt);
  const char* zeilen[] = {"standard", "kfx (flat)", "kfxminis"};
  const char* spalten[] = {"normal", "hot", "down", "disabled", "focus"};
  modern_knopf* knoepfe[3][5];
  for (int s = 0; s < 5; ++s) raster->addWidget(new QLabel(spalten[s]), 0, s + 1);
  for (int z = 0; z < 3; ++z) {
    raster->addWidget(new QLabel(zeilen[z]), z + 1, 0);
    for (int s = 0; s < 5; ++s) {
      auto* k = new modern_knopf(s == 4 ? QStringLiteral("schli&e\u00DFen") : QStringLiteral("&rechnen"));
      k->setFixedSize(79, 25);
      if (z == 1) {
        k->setFlat(true);
        aussehen_kfx(*k);
      }
      if (z == 2) aussehen_kfxminis(*k);
      raster->addWidget(k, z + 1, s + 1);
      knoepfe[z][s] = k;
    }
  }
  blatt.show();
  blatt.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&blatt));
  for (int z = 0; z < 3; ++z) {
    knoepfe[z][3]->setEnabled(false);
    knoepfe[z][2]->setDown(true);
  }
  QImage bilder[3];
  for (int z = 0; z < 3; ++z) {
    // One button can be hot at a time: grab each row while its hot button is hot.
    QTest::mouseMove(knoepfe[z][1], QPoint(5, 5));
    EXPECT_TRUE(knoepfe[z][1]->ist_hot());
    knoepfe[z][4]->setFocus();
    bilder[z] = blatt.grab().toImage();
  }
  EXPECT_EQ(knoepfe[2][1]->aktuelle_flaeche(), QColor(186, 207, 220));

  const QByteArray ordner = qgetenv("ZANVO_BILDER");
  if (!ordner.isEmpty()) {
    for (int z = 0; z < 3; ++z)
      bilder[z].save(QDir(QString::fromLocal8Bit(ordner))
                         .filePath(QString("modern_knopf_%1.png").arg(z)));
  }
}

}  // namespace
