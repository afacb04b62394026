#include "platform/gui/auf_ab_knopf.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

TEST(AufAbKnopf, KlicksHaltenAnDenEnden) {
  auf_ab_knopf k;
  k.resize(16, 22);
  k.bereich_setzen(10, 100);
  k.position_setzen(98);
  QSignalSpy klicks(&k, &auf_ab_knopf::geklickt);

  // Real clicks on the arrows; past the end the position stays and the click is reported.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(k.hoch_pfeil(), Qt::LeftButton);
  EXPECT_EQ(k.position(), 100);
  EXPECT_EQ(klicks.count(), 3);

  k.position_setzen(11);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(k.runter_pfeil(), Qt::LeftButton);
  EXPECT_EQ(k.position(), 10);
  EXPECT_EQ(klicks.count(), 6);

  k.schritt_setzen(5);
  k.klicken(true);
  EXPECT_EQ(k.position(), 15);
}

TEST(AufAbKnopf, PositionBleibtImBereich) {
  auf_ab_knopf k;
  k.bereich_setzen(10, 100);
  for (auto [gesetzt, erwartet] : {std::pair{5, 10}, {150, 100}, {55, 55}, {-2147483647 - 1, 10}}) {
    k.position_setzen(gesetzt);
    EXPECT_EQ(k.position(), erwartet) << gesetzt;
  }
  // A narrower range pulls the position in.
  k.position_setzen(90);
  k.bereich_setzen(10, 50);
  EXPECT_EQ(k.position(), 50);
  // A huge step cannot overflow.
  k.schritt_setzen(2147483647);
  k.klicken(true);
  EXPECT_EQ(k.position(), 50);
  k.klicken(false);
  EXPECT_EQ(k.position(), 10);
}

TEST(AufAbKnopf, PfeileNehmenKeinenFokus) {
  auf_ab_knopf k;
  EXPECT_EQ(k.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(k.hoch_pfeil()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(k.runter_pfeil()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
