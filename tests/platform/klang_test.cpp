/*
 * Checks that sound calls go through one global sink set by senke_setzen. A klang::aufnahme sink
 * logs each call in order in protokoll, volumes are clamped into 0..1 with NaN as 0, steps
 * 0..65535 map linearly onto that range, and with no sink the calls are dropped. Each test sets
 * the sink back to nullptr before its recorder is destroyed.
 */
#include "platform/kern/klang.h"
#include "platform/gui/klang_system.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using eintrag = klang::aufnahme::eintrag;
using art = klang::aufnahme::art;

TEST(Klang, RecorderLogsInOrderWithClampedVolume) {
  klang::aufnahme rec;
  klang::senke_setzen(&rec);
  klang::meldungston();
  klang::abspielen("chord.wav", 0.5);
  klang::stoppen();
  klang::abspielen("laut.wav", 1.5);
  klang::abspielen("leise.wav", -0.2);
  klang::abspielen("kaputt.wav", std::numeric_limits<double>::quiet_NaN());
  // Resetting here also keeps the global sink from pointing at rec once it goes out of scope.
  klang::senke_setzen(nullptr);
  klang::meldungston();  // no sink: dropped, not logged

  const std::vector<eintrag> erwartet = {
      {art::piep, "", 0},           {art::abspielen, "chord.wav", 0.5},
      {art::stoppen, "", 0},        {art::abspielen, "laut.wav", 1.0},
      {art::abspielen, "leise.wav", 0.0}, {art::abspielen, "kaputt.wav", 0.0},
  };
  EXPECT_EQ(rec.protokoll, erwartet);
}

TEST(Klang, VolumeStepsMapOntoTheSoundsOwnVolume) {
  klang::aufnahme rec;
  klang::senke_setzen(&rec);
  // 13106 gives 13106 / 65535, about 0.2; -5 and 70000 lie outside the range and land on 0 and 1.
  for (int stufe : {0, 13106, 65535, -5, 70000}) klang::abspielen_stufe("fanfare01.wav", stufe);
  klang::senke_setzen(nullptr);
  const std::vector<eintrag> erwartet = {
      {art::abspielen, "fanfare01.wav", 0.0},
      {art::abspielen, "fanfare01.wav", 13106.0 / 65535.0},
      {art::abspielen, "fanfare01.wav", 1.0},
      {art::abspielen, "fanfare01.wav", 0.0},  // outside 0..65535: the nearest end
      {art::abspielen, "fanfare01.wav", 1.0},
  };
  EXPECT_EQ(rec.protokoll, erwartet);
}

TEST(Klang, SystemSinkIsInstalledAndBeepsWithoutADevice) {
  klang::systemklang_einrichten();
  // systemklang_einrichten makes the object returned by systemklang() the current sink.
  EXPECT_EQ(klang::aktuelle_senke(), &klang::systemklang());
  klang::meldungston();  // headless: must simply return
  klang::abspielen("chord.wav", 1.0);
  klang::stoppen();
  klang::senke_setzen(nullptr);
}

}  // namespace
