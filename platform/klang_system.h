#pragma once
// The production sound sink (needs QtWidgets, hence its own file in zanvo_platform_gui).
#include "platform/klang.h"

namespace klang {

// The sink of the running programs: `piepen` gives the system beep
// (QApplication::beep); `abspielen` and `stoppen` do nothing until the WAV playback
// joins it.
senke& systemklang();
// Installs `systemklang()` as the sink; every main block calls it once at start.
void systemklang_einrichten();

}  // namespace klang
