#pragma once
// The speech sink of the running program: German through libespeak-ng, synchronous.
// Lives in its own library (zanvo_sprache_espeak), so that only the program that speaks
// links the speech engine.
#include "platform/kern/sprache.h"

namespace sprache {

// One engine, started at the first text and kept for the program's life. Texts are
// converted from Windows-1252 to UTF-8 and spoken as plain text (no markup, no phoneme
// input), with the voice "de"; the call returns once the text has been played.
// When the engine, the German voice or the audio output cannot be set up, this and
// every later text is dropped at once: speech is silent and never blocks.
sprecher& espeak_sprecher();
// Installs `espeak_sprecher()` as the sink; the children's edition calls it at start.
void espeak_einrichten();

}  // namespace sprache
