/*
 * Checks that bildschirm_groesse reports the primary screen's size until a test sets one, and
 * returns to it once bildschirm_groesse_setzen receives nullopt.
 */
#include "platform/gui/bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Bildschirm, PrimaryScreenOrTheSizeATestSets) {
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  const QSize echt = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(bildschirm_groesse(), echt);
  bildschirm_groesse_setzen(QSize(640, 480));
  EXPECT_EQ(bildschirm_groesse(), QSize(640, 480));
  bildschirm_groesse_setzen(std::nullopt);
  EXPECT_EQ(bildschirm_groesse(), echt);
}

}  // namespace
