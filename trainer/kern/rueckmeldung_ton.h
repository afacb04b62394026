#pragma once
// The feedback windows of the children's edition: their texts and the sound each plays
// when it is shown. The windows ("FALSCH" after a wrong answer, "RICHTIG" after a right
// one) call `zeigen` from their show event and `verbergen` from their hide event.
#include <array>
#include <string>

#include "trainer/kern/vorgaben_kfx.h"

namespace kfxminis {

// Praise pairs of the "RICHTIG" window; the second line is empty in all twelve.
using lobpaar = kfx::lobpaar;
inline constexpr std::array<lobpaar, 12> lobtexte = {{
    {"PRIMA!", ""},
    {"TOLL!", ""},
    {"SUPER!", ""},
    {"KLASSE!", ""},
    {"SEHR GUT!", ""},
    {"RICHTIG!", ""},
    {"STARK!", ""},
    {"RICHTIG!", ""},
    {"SEHR GUT!", ""},
    {"SUPER!", ""},
    {"TOLL!", ""},
    {"PRIMA!", ""},
}};
// Messages of the "FALSCH" window, followed there by `richtiges_ergebnis_text`, the task
// and the expected result.
inline constexpr std::array<const char*, 5> tadeltexte = {
    "DEIN ERGEBNIS IST LEIDER FALSCH.",      "DU HAST LEIDER EINEN FEHLER GEMACHT.",
    "DEINE RECHNUNG GING ETWAS DANEBEN.",    "DU HAST DICH WOHL IM ERGEBNIS GEIRRT.",
    "DEIN ERGEBNIS STIMMT LEIDER NICHT.",
};
inline constexpr const char* richtiges_ergebnis_text = "DAS RICHTIGE ERGEBNIS F\xDCR";

inline constexpr int tondateien_max = 20;

// The sounds of one feedback window: file names (bare, looked up in the program folder)
// with a volume factor each, used from the first entry on.
struct rueckmeldung_ton {
  std::array<std::string, tondateien_max> tondatei;
  std::array<double, tondateien_max> lautfaktor;
  int tondatei_anzahl = 0;

  // Every factor 1.0, no files.
  rueckmeldung_ton();

  // The show event: reseeds the random source, draws i uniformly from
  // 1..tondatei_anzahl and plays file i at `lautstaerke_wert(laut_faktor, factor i)`,
  // without waiting for it. Returns i (0 when there is no file).
  int zeigen(int laut_faktor) const;
  // The hide event: stops the sound still playing.
  void verbergen() const;
};

// "leiderfalsch01.wav" and "leiderfalsch02.wav" (factor 1.8).
rueckmeldung_ton ton_falsch();
// "fanfare01.wav" to "fanfare15.wav" (1.2 for "fanfare11.wav", 1.4 for "fanfare13.wav").
rueckmeldung_ton ton_richtig();

// The volume step of a sound: the integer part of laut_faktor x faktor + 0.5, within
// 0..65535 (`laut_faktor` is the volume step of the command line times 6553).
int lautstaerke_wert(int laut_faktor, double faktor);

}  // namespace kfxminis
