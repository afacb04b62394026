#pragma once
// What the children's edition says, and when it may say it. Every announcement goes
// through platform/kern/sprache.h and returns only once it has been spoken.
//
// Nothing is spoken while `sprache` of the settings is off. The rounds and range
// announcements of the settings window also keep silent while `sprachsperre` is set, so
// that the program's own setting of those controls at start is not announced; every
// other announcement, the kind buttons included, ignores the lock.
#include <string>

#include "trainer/kern/vorgaben_minis.h"

namespace kfxminis {

// The fixed texts (Windows-1252).
namespace ansage {
inline constexpr const char* training_beginnt = "das Training beginnt";
inline constexpr const char* wettkampf_beginnt = "der Wettkampf beginnt";
inline constexpr const char* abbruch = "abbruch";
inline constexpr const char* stop = "stop";
inline constexpr const char* training = "Training";   // training switch turned on
inline constexpr const char* wettkampf = "wettkampf";  // training switch turned off
inline constexpr const char* kalkulo_rufen = "Kalkulo rufen";
inline constexpr const char* programm_beenden = "Programm beenden";

// "mach dich bereit " + name
std::string bereit(const std::string& spielername);
// "es werden " + n + " Runden gelaufen"
std::string runden(int anzahl);
// "Zahlen zwischen null und zehn" ... "Zahlen zwischen minus hundert und hundert" for
// range 1..8; empty for any other code.
std::string sportplatz(int code);
// "Addition durchführen" / "keine Addition durchführen" for kind 1..4 (Subtraktion,
// Multiplikation, Division); empty for any other code.
std::string sportart(int code, bool an);
}  // namespace ansage

// Speaks `text` when speech is switched on, whatever the lock says.
void ansagen(const kfxminis_einheit& einheit, const std::string& text);
// Speaks `text` only when speech is on and the lock is off.
void ansagen_ohne_sperre(const kfxminis_einheit& einheit, const std::string& text);

// The settings window's announcements: the rounds field changed to `anzahl` and range
// 1..8 chosen (both silent while locked), a kind button now down (`an`) or up.
void runden_ansagen(const kfxminis_einheit& einheit, int anzahl);
void sportplatz_ansagen(const kfxminis_einheit& einheit, int code);
void sportart_ansagen(const kfxminis_einheit& einheit, int code, bool an);

// "mach dich bereit " + name, before every turn of a competition.
void bereit_ansagen(const kfxminis_einheit& einheit, const std::string& spielername);

}  // namespace kfxminis
