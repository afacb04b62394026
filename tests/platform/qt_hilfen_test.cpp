#include "platform/gui/qt_hilfen.h"

#include <QCursor>
#include <QLineEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(QtHilfen, PointerPositionCanBeSetByTests) {
  zeiger_position_setzen(QPoint(640, 480));
  EXPECT_EQ(zeiger_position(), QPoint(640, 480));
  zeiger_position_setzen(std::nullopt);
  EXPECT_EQ(zeiger_position(), QCursor::pos());
}

TEST(QtHilfen, ProgressIsClampedToTheBar) {
  QProgressBar balken;
  balken.setRange(0, 82);
  fortschritt_setzen(balken, 40);
  EXPECT_EQ(balken.value(), 40);
  fortschritt_setzen(balken, 96);  // QProgressBar alone would keep 40
  EXPECT_EQ(balken.value(), 82);
  fortschritt_setzen(balken, -8);
  EXPECT_EQ(balken.value(), 0);
}

TEST(QtHilfen, LineBreaksNeverStayInAOneLineField) {
  QLineEdit feld;
  zeilenumbrueche_abweisen(&feld);
  feld.setText("xy");
  feld.setCursorPosition(1);
  feld.insert("a\r\nb\n");  // as a paste inserts it
  EXPECT_EQ(feld.text(), "xaby");
  EXPECT_EQ(feld.cursorPosition(), 3);  // behind the inserted text
  feld.setText("\n");
  EXPECT_EQ(feld.text(), "");
}

// What a paste adds beyond the limit goes; texts the program sets stay whole.
TEST(QtHilfen, APasteKeepsOnlyWhatFits) {
  QLineEdit feld;
  zeilenumbrueche_abweisen(&feld, 10);
  feld.insert(QString(15, 'a'));
  EXPECT_EQ(feld.text(), QString(10, 'a'));

  feld.setText("12345678");
  feld.setCursorPosition(4);
  feld.insert("ab\ncd");  // the line break goes first, then "ab" fits and "cd" does not
  EXPECT_EQ(feld.text(), "1234ab5678");
  EXPECT_EQ(feld.cursorPosition(), 6);

  ungekuerzt_setzen(&feld, QString(12, 'x'));
  EXPECT_EQ(feld.text().size(), 12);
  feld.backspace();  // shorter, still over the limit: no cut
  EXPECT_EQ(feld.text().size(), 11);
}

TEST(QtHilfen, WheelDeltasBecomeWholeSteps) {
  struct fall {
    std::vector<int> deltas;
    std::vector<int> schritte;
    int rest;
  };
  const fall faelle[] = {
      {{120}, {1}, 0},
      {{40, 40, 40}, {0, 0, 1}, 0},  // a fine wheel: three parts make one notch
      {{240}, {2}, 0},
      {{100, 100}, {0, 1}, 80},  // the rest is kept
      {{-120, -50}, {-1, 0}, -50},
      {{80, -100}, {0, 0}, -20},  // directions cancel
      // INT_MAX is 17895697 notches and 7: the second sum does not overflow.
      {{INT_MAX, INT_MAX}, {17895697, 17895697}, 14},
  };
  for (const fall& f : faelle) {
    rad_schritte rad;
    std::vector<int> schritte;
    for (int d : f.deltas) schritte.push_back(rad.hinzu(d));
    EXPECT_EQ(schritte, f.schritte);
    EXPECT_EQ(rad.rest(), f.rest);
  }
}

}  // namespace
