// The paint box shows a window of the screen bitmap at the scroll position; checked with
// grab() on the headless platform.
#include "geometry/mainwindow/zeichnung/paintbox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <vector>

#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"

namespace zirko {
namespace {

// Every pixel a different colour, so a shifted copy shows.
QImage muster(int breite, int hoehe) {
  QImage b(breite, hoehe, QImage::Format_RGB32);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      b.setPixel(x, y, qRgb(x * 2 % 256, y * 3 % 256, (x + y) % 256));
  return b;
}

QImage bild_von(PaintBox& box) {
  return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb hintergrund = 0xFFFF00FF;

class PaintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QPalette p = box.palette();
    p.setColor(box.backgroundRole(), QColor::fromRgb(hintergrund));
    box.setPalette(p);
  }
  PaintBox box;
  QImage quelle = muster(100, 80);
};

TEST_F(PaintBoxTest, ZeigtDenAusschnittAnDerScrollposition) {
  box.resize(40, 30);
  box.zeigen(&quelle, QPoint(10, 20));
  const QImage b = bild_von(box);
  ASSERT_EQ(b.size(), QSize(40, 30));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(b.pixel(x, y), quelle.pixel(x + 10, y + 20)) << x << "," << y;
}

// A box larger than the bitmap, or a window reaching past its edge: the region inside is
// copied, the rest shows background, nothing outside the bitmap is read.
TEST_F(PaintBoxTest, GroesserAlsDasBild) {
  struct fall {
    QSize box;
    QPoint quelle;
  };
  for (const fall f :
       {fall{{150, 100}, {0, 0}}, fall{{40, 30}, {90, 70}}, fall{{40, 30}, {200, 0}}}) {
    SCOPED_TRACE(::testing::Message() << f.quelle.x() << "," << f.quelle.y());
    box.resize(f.box);
    box.zeigen(&quelle, f.quelle);
    const QImage b = bild_von(box);
    for (int y = 0; y < f.box.height(); ++y)
      for (int x = 0; x < f.box.width(); ++x) {
        const QPoint q = QPoint(x, y) + f.quelle;
        const QRgb erwartet = quelle.rect().contains(q) ? quelle.pixel(q) : hintergrund;
        ASSERT_EQ(b.pixel(x, y), erwartet) << x << "," << y;
      }
  }
}

TEST_F(PaintBoxTest, OhneBildNurHintergrund) {
  box.resize(20, 10);
  box.zeigen(nullptr, QPoint());
  EXPECT_EQ(bild_von(box).pixel(5, 5), hintergrund);
}

// The main window's part: the drawing surface presents into a real paint box.
struct paintbox_fenster : test::aufnahme_fenster {
  PaintBox* box = nullptr;
  QSize malflaeche_groesse() const override { return box->size(); }
  void darstellen(const QImage& bild, QPoint quelle) override {
    aufnahme_fenster::darstellen(bild, quelle);
    box->zeigen(&bild, quelle);
  }
};

class PaintBoxNeuzeichnen : public test::Zeichenflaeche {};

TEST_F(PaintBoxNeuzeichnen, ZeigtDasVerkleinerteBild) {
  PaintBox box;
  box.resize(200, 150);
  paintbox_fenster f;
  f.box = &box;
  f.hmax = 56;
  f.hpos = 56;  // right edge
  f.vmax = 42;
  f.vpos = 10;
  zeichenflaeche().fenster = &f;
  punkt("P01", 1, 1);
  neuzeichnen();
  EXPECT_EQ(f.darstellungen, 1);
  const QImage b = bild_von(box);
  EXPECT_TRUE(b == klein().copy(56, 10, 200, 150));
}

// After a redraw of some rows only those rows are painted again; from another source point,
// or for another image, the whole box.
TEST_F(PaintBoxTest, NurGeaenderteZeilenNeuGemalt) {
  struct malzaehler : QObject {
    std::vector<QRect> rechtecke;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) rechtecke.push_back(static_cast<QPaintEvent*>(e)->rect());
      return false;
    }
  } zaehler;
  box.resize(40, 30);
  box.installEventFilter(&zaehler);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.zeigen(&quelle, QPoint(10, 20));
  zaehler.rechtecke.clear();
  box.zeigen_zeilen(&quelle, QPoint(10, 20), 25, 31);
  ASSERT_EQ(zaehler.rechtecke.size(), 1u);
  EXPECT_EQ(zaehler.rechtecke[0], QRect(0, 5, 40, 6));
  // Rows the box does not show: nothing to paint.
  box.zeigen_zeilen(&quelle, QPoint(10, 20), 60, 70);
  EXPECT_EQ(zaehler.rechtecke.size(), 1u);
  box.zeigen_zeilen(&quelle, QPoint(10, 21), 25, 31);
  ASSERT_EQ(zaehler.rechtecke.size(), 2u);
  EXPECT_EQ(zaehler.rechtecke[1], box.rect());
  EXPECT_EQ(box.quelle(), QPoint(10, 21));
}

// A drag sets its pointer on every move: only a change of it reaches the window.
TEST_F(PaintBoxTest, ZeigerNurBeiAenderungGesetzt) {
  struct zeigerzaehler : QObject {
    int aenderungen = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::CursorChange) ++aenderungen;
      return false;
    }
  } zaehler;
  QPixmap bild(16, 16);
  bild.fill(Qt::black);
  const QCursor eigener(bild, 3, 4), anderer(bild, 5, 6);
  box.installEventFilter(&zaehler);
  // The box shows its parent's pointer until it gets one of its own, even an equal one.
  box.zeiger_setzen(QCursor(Qt::ArrowCursor));
  EXPECT_EQ(zaehler.aenderungen, 1);
  EXPECT_TRUE(box.testAttribute(Qt::WA_SetCursor));
  for (const QCursor& z : {eigener, QCursor(eigener), anderer, anderer, eigener})
    box.zeiger_setzen(z);
  EXPECT_EQ(zaehler.aenderungen, 4);
  EXPECT_EQ(box.cursor().hotSpot(), QPoint(3, 4));
  box.unsetCursor();
  const int vorher = zaehler.aenderungen;
  box.zeiger_setzen(eigener);
  EXPECT_EQ(zaehler.aenderungen, vorher + 1);
}

}  // namespace
}  // namespace zirko
