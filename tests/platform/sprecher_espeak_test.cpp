#include "platform/sprecher_espeak.h"

#include <gtest/gtest.h>

namespace {

// With an audio device the texts are heard; without one (as on a build machine) the
// engine turns silent. Either way every call returns, and the test ends instead of
// hanging.
TEST(SprecherEspeak, GermanTextReturnsWithOrWithoutAnAudioDevice) {
  sprache::espeak_einrichten();
  EXPECT_EQ(sprache::aktueller_sprecher(), &sprache::espeak_sprecher());
  sprache::sprechen("stop");
  sprache::sprechen("Zahlen zwischen null und f\xFCnfzig");  // Windows-1252 in, UTF-8 out
  sprache::sprechen("");
  sprache::sprecher_setzen(nullptr);
}

}  // namespace
