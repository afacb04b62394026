/*
 * Checks sprache::aufnahme, which logs each spoken text with the time its clock callback returns
 * and then moves that clock on by its duration through the second callback.
 */
#include "platform/kern/sprache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kern/uhr.h"

namespace {

using eintrag = sprache::aufnahme::eintrag;

TEST(Sprache, RecorderLogsTimesOnTheCallersClockAndLetsItRun) {
  std::int64_t uhr = 1000;
  // Starting at 1000 with 1500 per text, "abbruch" is logged at 1000 and "stop" at 2500, and the
  // clock ends at 4000.
  sprache::aufnahme rec([&] { return uhr; }, [&](std::int64_t ms) { uhr += ms; }, 1500);
  sprache::sprecher_setzen(&rec);
  sprache::sprechen("abbruch");
  sprache::sprechen("stop");
  sprache::sprecher_setzen(nullptr);
  sprache::sprechen("verloren");  // no sink: dropped, not logged
  EXPECT_EQ(rec.protokoll, (std::vector<eintrag>{{"abbruch", 1000}, {"stop", 2500}}));
  EXPECT_EQ(rec.texte(), (std::vector<std::string>{"abbruch", "stop"}));
  EXPECT_EQ(uhr, 4000);
}

TEST(Sprache, RecorderRunsTheSuitesTestClock) {
  // The simulated runs hand in the clock of platform/uhr.
  uhr::test_uhr u(0, /*laeuft=*/false, 500);
  sprache::aufnahme rec([&] { return u.millisekunden(); },
                        [&](std::int64_t ms) { u.vorstellen(ms); }, 800);
  // The stopped test clock starts at 500, and the 800 ms duration moves it to 1300 before "stop".
  rec.sprechen("mach dich bereit ANNA");
  rec.dauer_ms = 0;  // the duration may change between texts
  rec.sprechen("stop");
  EXPECT_EQ(rec.protokoll,
            (std::vector<eintrag>{{"mach dich bereit ANNA", 500}, {"stop", 1300}}));
  EXPECT_EQ(u.millisekunden(), 1300);
}

TEST(Sprache, RecorderWithoutAClockLogsTimeZero) {
  sprache::aufnahme rec;
  rec.sprechen("x");
  EXPECT_EQ(rec.protokoll, (std::vector<eintrag>{{"x", 0}}));
}

}  // namespace
