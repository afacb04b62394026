/*
 * Checks farbe_als_qcolor. Plain values hold red in the lowest byte, then green and blue. A high
 * byte of 0xFF instead selects a system colour by index from the application palette, and indexes
 * with no colour give black.
 */
#include "platform/gui/farben.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(Farben, StoredOrderIsBlueGreenRed) {
  // The low byte 0xFF maps to full red.
  EXPECT_EQ(farbe_als_qcolor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(farbe_als_qcolor(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(farbe_als_qcolor(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(farbe_als_qcolor(0x02123456), QColor(0x56, 0x34, 0x12));  // other high bytes ignored
}

TEST(Farben, SystemColoursFollowTheApplicationPalette) {
  // The palette is saved first and restored at the end so later tests see the original.
  const QPalette vorher = QGuiApplication::palette();
  QPalette p = vorher;
  p.setColor(QPalette::Base, QColor(1, 2, 3));
  p.setColor(QPalette::Button, QColor(4, 5, 6));
  p.setColor(QPalette::ButtonText, QColor(7, 8, 9));
  p.setColor(QPalette::Highlight, QColor(10, 11, 12));
  QGuiApplication::setPalette(p);

  EXPECT_EQ(farbe_als_qcolor(0xFF000005), QColor(1, 2, 3));     // window background
  EXPECT_EQ(farbe_als_qcolor(0xFF00000F), QColor(4, 5, 6));     // button face
  EXPECT_EQ(farbe_als_qcolor(0xFF000012), QColor(7, 8, 9));     // button text
  EXPECT_EQ(farbe_als_qcolor(0xFF00000D), QColor(10, 11, 12));  // highlight
  EXPECT_EQ(farbe_als_qcolor(0xFF000019), QColor(0, 0, 0));     // index without a colour
  EXPECT_EQ(farbe_als_qcolor(0xFF0000FF), QColor(0, 0, 0));     // beyond the table
  QGuiApplication::setPalette(vorher);
}

}  // namespace
