#include "platform/gui/hinweis_zeiten.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(HinweisZeiten, DelayAndDurationApplyToEveryWidget) {
  hinweis_zeiten_setzen(100, 15000);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
  EXPECT_EQ(hinweis_pause(), 100);
  EXPECT_EQ(hinweis_dauer(), 15000);

  // Again, as a second program part would: the values change, the style stays.
  const QStyle* stil = QApplication::style();
  hinweis_zeiten_setzen(200, 8000);
  EXPECT_EQ(QApplication::style(), stil);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
  EXPECT_EQ(hinweis_dauer(), 8000);

  hinweis_zeiten_setzen(-5, 0);
  EXPECT_EQ(hinweis_pause(), 0);
  EXPECT_EQ(hinweis_dauer(), -1);  // Qt's own, by the length of the text
}

// Counts the tooltip events that get as far as the widget's own filters.
class beobachter : public QObject {
 public:
  int gesehen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ToolTip) ++gesehen;
    return false;
  }
};

TEST(HinweisZeiten, TooltipIsShownWithTheProgramsDuration) {
  hinweis_zeiten_setzen(100, 15000);
  QWidget w;
  beobachter b;
  w.installEventFilter(&b);
  w.setToolTip("Kreis zeichnen");
  w.show();
  QHelpEvent hilfe(QEvent::ToolTip, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
  EXPECT_TRUE(QApplication::sendEvent(&w, &hilfe));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Kreis zeichnen");
  EXPECT_EQ(b.gesehen, 0);  // shown by the application's filter, not by Qt's default
  QToolTip::hideText();

  // A widget with a duration of its own keeps Qt's handling.
  w.setToolTipDuration(500);
  QApplication::sendEvent(&w, &hilfe);
  EXPECT_EQ(b.gesehen, 1);
  QToolTip::hideText();
}

}  // namespace
