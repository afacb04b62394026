// A placed window on a screen too small for it: it gets the screen and lies on it whole,
// title bar included; one that only lies off an edge moves 20 px inside it; a window that
// lies on the screen stays as placed.
#include "platform/gui/fenster_einpassen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include "platform/gui/bildschirm.h"

namespace {

class FensterEinpassen : public ::testing::Test {
 protected:
  void TearDown() override { bildschirm_groesse_setzen(std::nullopt); }
};

TEST_F(FensterEinpassen, OnlyAWindowOffOrLargerThanTheScreenChanges) {
  struct fall {
    const char* was;
    QSize schirm;
    QRect vorher;        // client area as placed
    QSize mindestens;    // minimum size
    bool fest;           // fixed size
    QRect nachher;       // empty: as placed
  };
  // The frame assumed before a window manager framed the window: a title of the bold
  // font's height (`titel` below).
  QFont f = QApplication::font();
  f.setBold(true);
  const int titel = QFontMetrics(f).height();
  const fall faelle[] = {
      {"fits: unchanged", {1920, 1080}, {510, 190, 900, 700}, {900, 700}, false, {}},
      {"fits exactly below its title", {960, 540}, {0, titel, 960, 540 - titel}, {}, false, {}},
      {"too tall: the screen's height, its top below the title",
       {960, 540},
       {30, -70, 900, 700},
       {900, 700},
       false,
       {30, titel, 900, 540 - titel}},
      {"fixed size too tall",
       {960, 540},
       {161, -80, 638, 700},
       {},
       true,
       {161, titel, 638, 540 - titel}},
      {"too wide and too tall",
       {800, 600},
       {-50, -50, 1000, 700},
       {1000, 700},
       false,
       {0, titel, 800, 600 - titel}},
      {"title above the top edge: 20 px inside it",
       {1024, 768},
       {100, 5, 400, 300},
       {},
       false,
       {100, titel + 20, 400, 300}},
      {"off the right and bottom edges: 20 px inside them",
       {1024, 768},
       {900, 700, 400, 300},
       {},
       false,
       {1024 - 20 - 400, 768 - 20 - 300, 400, 300}},
      {"off the right edge, 10 px to spare: as far inside as there is room",
       {410, 768},
       {100, 100, 400, 300},
       {},
       false,
       {0, 100, 400, 300}},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.was);
    bildschirm_groesse_setzen(c.schirm);
    QWidget w;
    w.setWindowTitle("Fenster");
    w.setGeometry(c.vorher);
    if (c.fest)
      w.setFixedSize(c.vorher.size());
    else
      w.setMinimumSize(c.mindestens);
    auf_bildschirm_einpassen(w);
    const QRect erwartet = c.nachher.isEmpty() ? c.vorher : c.nachher;
    EXPECT_EQ(w.geometry(), erwartet);
    // Its content keeps working at that size: the window may be made larger again up to
    // its designed size, no smaller than the screen allows.
    EXPECT_LE(w.minimumWidth(), erwartet.width());
    EXPECT_LE(w.minimumHeight(), erwartet.height());
  }
}

// A frameless window (a trainer's feedback) is all client area: it is fitted by that alone.
// A control inside a window is no window to fit.
TEST_F(FensterEinpassen, FramelessWindowsFitByTheirClientAreaControlsAreLeftAlone) {
  bildschirm_groesse_setzen(QSize(640, 480));
  QWidget rahmenlos(nullptr, Qt::FramelessWindowHint);
  rahmenlos.setGeometry(-20, -20, 700, 500);
  auf_bildschirm_einpassen(rahmenlos);
  EXPECT_EQ(rahmenlos.geometry(), QRect(0, 0, 640, 480));
  QWidget klein(nullptr, Qt::FramelessWindowHint);
  klein.setGeometry(400, 400, 500, 164);
  auf_bildschirm_einpassen(klein);
  EXPECT_EQ(klein.geometry(), QRect(640 - 20 - 500, 480 - 20 - 164, 500, 164));
  QWidget kind;
  QWidget innen(&kind);
  innen.setGeometry(-5, -5, 900, 900);
  auf_bildschirm_einpassen(innen);
  EXPECT_EQ(innen.geometry(), QRect(-5, -5, 900, 900));
}

}  // namespace
