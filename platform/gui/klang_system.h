#pragma once
// The production sound sink (needs QtWidgets and QtMultimedia, hence its own file in
// zanvo_platform_gui).
#include "platform/kern/klang.h"

#include <optional>
#include <string>

namespace klang {

// The sink of the running programs: `piepen` gives the system beep
// (QApplication::beep); `abspielen` plays a WAV file of the program folder with
// QSoundEffect at the given volume, stopping any sound still playing (one sound at a
// time), and returns at once; `stoppen` stops it. Without an audio output, or when the
// file is missing or unplayable, nothing is heard and nothing is reported.
senke& systemklang();
// Installs `systemklang()` as the sink; every main block calls it once at start. It also
// asks `tonausgabe_vorhanden` then, so that a missing output is told once, at the start.
void systemklang_einrichten();

// Whether the machine has an audio output: one the multimedia layer lists, or an ALSA
// playback device (a node "pcmC<n>D<m>p" in /dev/snd; the speech engine can use those
// directly). Asked once, then remembered. When there is none, one line on the error
// output says that sounds and speech stay silent; the multimedia layer's own complaint
// about the missing sound server is swallowed. Without an output nothing tries to open
// one, so nothing is printed per sound or utterance.
bool tonausgabe_vorhanden();
// The ALSA part: whether `geraete_ordner` holds a playback device node.
bool alsa_wiedergabe_vorhanden(const std::string& geraete_ordner);

// The file a sound name stands for: `name` in `ordner` when it is a bare file name
// (no folder part, not "." or "..") and that file exists. Sounds are looked up in the
// program folder only, never in the working directory: a file planted in a folder the
// user happens to open must not decide what plays.
std::optional<std::string> klang_datei(const std::string& ordner, const std::string& name);

}  // namespace klang
