#include "platform/kern/uhr.h"
#include "platform/kern/warten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

// The elapsed time is checked against Qt's own clock, not the one warten reads.
class Warten : public ::testing::Test {
 protected:
  void SetUp() override { warten_zeitfaktor_setzen(1.0); }
  void TearDown() override {
    warten_zeitfaktor_setzen(1.0);
    uhr::quelle_setzen(nullptr);
  }
};

TEST_F(Warten, LastsItsTimeAndHandlesEventsMeanwhile) {
  bool sofort = false, mittendrin = false;
  QTimer::singleShot(0, [&] { sofort = true; });
  QTimer::singleShot(50, [&] { mittendrin = true; });
  QElapsedTimer t;
  t.start();
  const std::clock_t cpu = std::clock();
  warten(200);
  const qint64 dauer = t.elapsed();
  EXPECT_GE(dauer, 200);
  EXPECT_TRUE(sofort);
  EXPECT_TRUE(mittendrin);
  // It sleeps in the event loop: a spinning wait would burn about 200 ms of CPU.
  EXPECT_LT(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC, 100.0);
}

TEST_F(Warten, ZeroStillHandlesPendingEvents) {
  bool gelaufen = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { gelaufen = true; },
                            Qt::QueuedConnection);
  warten(0);
  EXPECT_TRUE(gelaufen);
}

TEST_F(Warten, FullTimeAcrossTheWrapOfTheCounter) {
  // Started just below 2^32 (and just below 2^31, where a signed difference turns
  // negative), the counter passes its limit during the wait.
  for (std::uint32_t start : {0xFFFFFFFFu - 99u, 0x7FFFFFFFu - 99u}) {
    SCOPED_TRACE(start);
    // Qt's clock starts before the test clock: a pause between the two can only lengthen
    // what it measures.
    QElapsedTimer t;
    t.start();
    uhr::test_uhr u(start);
    uhr::quelle_setzen(&u);
    const std::uint32_t vorher = uhr::ticks();
    warten(200);
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_GT(uhr::ticks() - vorher, 200u);
    uhr::quelle_setzen(nullptr);
  }
}

TEST_F(Warten, TimeScaleShortensEveryWait) {
  warten_zeitfaktor_setzen(0.05);
  QElapsedTimer t;
  t.start();
  warten(1000);
  EXPECT_GE(t.elapsed(), 50);
  EXPECT_LT(t.elapsed(), 900);
  warten_zeitfaktor_setzen(-1);  // nonsense counts as 0: the shortest wait
  EXPECT_EQ(warten_zeitfaktor(), 0.0);
}

TEST_F(Warten, CommandInsideItsOwnWaitIsRefused) {
  warten_zeitfaktor_setzen(0.25);
  int gestartet = 0, abgewiesen = 0, anderer = 0;
  bool wiederholen = true;
  const int anderer_befehl = 0;
  std::function<void()> knopf = [&] {
    befehlssperre sperre(&knopf);
    if (!sperre) {
      ++abgewiesen;
      return;
    }
    ++gestartet;
    if (wiederholen) {
      wiederholen = false;
      QTimer::singleShot(0, [&] { knopf(); });  // a key repeat during the press
      QTimer::singleShot(0, [&] {               // another command is not held up
        befehlssperre s(&anderer_befehl);
        if (s) ++anderer;
      });
    }
    EXPECT_TRUE(befehlssperre::laeuft(&knopf));
    warten(200);
  };
  knopf();
  EXPECT_EQ(gestartet, 1);
  EXPECT_EQ(abgewiesen, 1);
  EXPECT_EQ(anderer, 1);
  EXPECT_FALSE(befehlssperre::laeuft(&knopf));
  knopf();  // free again once its wait is over
  EXPECT_EQ(gestartet, 2);
}

}  // namespace
