#include "platform/espeak/sprecher_espeak.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gui/klang_system.h"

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

// Without an output nothing is printed per utterance (the one line at the first question
// for the output is all).
TEST(SprecherEspeak, WithoutAnOutputSpeechIsSilentOnTheConsole) {
  if (klang::tonausgabe_vorhanden()) GTEST_SKIP() << "this machine has an audio output";
  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() / ("espeak-fehler-" + std::to_string(getpid()));
  std::fflush(stderr);
  const int vorher = dup(STDERR_FILENO);
  FILE* f = std::fopen(datei.c_str(), "w");
  ASSERT_NE(f, nullptr);
  dup2(fileno(f), STDERR_FILENO);
  for (const char* text : {"mach dich bereit Anna", "stop", "abbruch"})
    sprache::espeak_sprecher().sprechen(text);
  std::fflush(stderr);
  dup2(vorher, STDERR_FILENO);
  close(vorher);
  std::fclose(f);
  std::ifstream ein(datei);
  const std::string ausgabe{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  std::filesystem::remove(datei);
  EXPECT_EQ(ausgabe, "");
}

}  // namespace
