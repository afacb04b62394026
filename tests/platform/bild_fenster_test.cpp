// A picture opened from another window comes up in front of it: always on top when the
// opener is, a transient of the opener, active; a click on the picture closes it.
#include "platform/gui/bild_fenster.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct oeffner_fall {
  const char* name;
  Qt::WindowFlags oeffner;
  bool immer_oben;
};

TEST(BildFenster, OpensInFrontOfItsOpenerAndAClickClosesIt) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString bild = ordner.filePath("bild.png");
  QImage(40, 30, QImage::Format_RGB32).save(bild);

  const oeffner_fall faelle[] = {
      {"always-on-top info window", Qt::Tool | Qt::WindowStaysOnTopHint, true},
      {"ordinary dialog", Qt::Dialog, false},
  };
  QWidget haupt;
  haupt.show();
  // The picture belongs to the main window, as the programs create it.
  bild_fenster fenster(&haupt, Qt::Tool, bild);
  for (const oeffner_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QDialog oeffner(&haupt, f.oeffner);
    oeffner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&oeffner));
    bool gesehen = false;
    QTimer klick;
    QObject::connect(&klick, &QTimer::timeout, [&] {
      if (!fenster.isVisible()) return;
      klick.stop();
      gesehen = true;
      EXPECT_EQ(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint), f.immer_oben);
      ASSERT_NE(fenster.windowHandle(), nullptr);
      EXPECT_EQ(fenster.windowHandle()->transientParent(), oeffner.windowHandle());
      EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
      QTest::mouseClick(fenster.findChild<QLabel*>(), Qt::LeftButton);
    });
    klick.start(5);
    modal_davor(fenster, &oeffner);
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(fenster.isVisible());
  }
}

}  // namespace
