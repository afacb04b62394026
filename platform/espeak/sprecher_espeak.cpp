#include "platform/espeak/sprecher_espeak.h"

#include <espeak-ng/speak_lib.h>

#include "platform/gui/klang_system.h"
#include "platform/kern/text_1252.h"

namespace sprache {
namespace {

class espeak_senke : public sprecher {
 public:
  ~espeak_senke() override {
    if (zustand_ == zustand::bereit) espeak_Terminate();
  }

  void sprechen(const std::string& text) override {
    if (text.empty() || !bereit()) return;
    const std::string utf8 = utf8_aus_1252(text);
    // Plain text only: no SSML, no phoneme input, so a typed name is read as it stands.
    // The size counts the closing NUL, as the engine expects.
    const espeak_ERROR fehler = espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER,
                                             0, espeakCHARS_UTF8, nullptr, nullptr);
    if (fehler != EE_OK) {
      // The audio output did not open: it will not open for the next text either, and
      // every try costs time and noise on the console.
      stumm_schalten();
      return;
    }
    espeak_Synchronize();
  }

 private:
  enum class zustand { neu, bereit, stumm };

  bool bereit() {
    if (zustand_ == zustand::neu) {
      // Without an output the engine would try to open one for every text (and once
      // more when it ends), each time with a screenful of complaints.
      if (!klang::tonausgabe_vorhanden() ||
          espeak_Initialize(AUDIO_OUTPUT_SYNCH_PLAYBACK, 0, nullptr, 0) < 0) {
        zustand_ = zustand::stumm;
      } else {
        zustand_ = zustand::bereit;
        if (espeak_SetVoiceByName("de") != EE_OK) stumm_schalten();
      }
    }
    return zustand_ == zustand::bereit;
  }

  void stumm_schalten() {
    if (zustand_ == zustand::bereit) espeak_Terminate();
    zustand_ = zustand::stumm;
  }

  zustand zustand_ = zustand::neu;
};

}  // namespace

sprecher& espeak_sprecher() {
  static espeak_senke s;
  return s;
}

void espeak_einrichten() { sprecher_setzen(&espeak_sprecher()); }

}  // namespace sprache
