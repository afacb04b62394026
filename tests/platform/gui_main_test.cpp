// Proves the GUI test main: a real widget is shown and painted without a display.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Flaeche : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(200, 30, 40));
  }
};

TEST(GuiMain, AWidgetIsExposedAndPainted) {
  Flaeche w;
  w.resize(40, 30);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage bild = w.grab().toImage();
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(bild.pixelColor(5, 5), QColor(200, 30, 40));
  EXPECT_FALSE(qgetenv("XDG_RUNTIME_DIR").isEmpty());
}

}  // namespace
