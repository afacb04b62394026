#pragma once
// The production sound sink (needs QtWidgets and QtMultimedia, hence its own file in
// zanvo_platform_gui).
#include "platform/klang.h"

#include <optional>
#include <string>

namespace klang {

// The sink of the running programs: `piepen` gives the system beep
// (QApplication::beep); `abspielen` plays a WAV file of the program folder with
// QSoundEffect at the given volume, stopping any sound still playing (one sound at a
// time), and returns at once; `stoppen` stops it. Without an audio output, or when the
// file is missing or unplayable, nothing is heard and nothing is reported.
senke& systemklang();
// Installs `systemklang()` as the sink; every main block calls it once at start.
void systemklang_einrichten();

// The file a sound name stands for: `name` in `ordner` when it is a bare file name
// (no folder part, not "." or "..") and that file exists. Sounds are looked up in the
// program folder only, never in the working directory: a file planted in a folder the
// user happens to open must not decide what plays.
std::optional<std::string> klang_datei(const std::string& ordner, const std::string& name);

}  // namespace klang
