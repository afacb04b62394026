#pragma once
// The settings file "zirko.ini": line 1 "ZIRKO_V1.2", then one value per line at a fixed
// position (lines 2 to `ini_zeilenzahl`, described by
// geometry/einstellungen/einstellungs_tabelle.h, which also gives the length), no keys.
// Written with CR LF; read with CR LF or LF. A missing or bad value line takes the line's
// default silently.
//
// Reading is staged: the file is read into memory first (at most `ini_zeilenzahl` lines,
// each cut at 64 KiB), so a read error never leaves half a file applied. Writing goes through the
// atomic writer, so a failed write leaves the previous file as it was.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/einstellungen/einstellungs_tabelle.h"

namespace zirko {

inline constexpr const char* ini_kennung = "ZIRKO_V1.2";
// The table's highest line (261 for today's kinds).
inline constexpr int ini_zeilenzahl = einstellungs_zeilenzahl;
// Longest line the reader keeps; the rest of a longer line is skipped.
inline constexpr std::size_t ini_zeile_hoechstens = 64 * 1024;

// Applies the built-in defaults, then reads the file. True when line 1 is exactly
// "ZIRKO_V1.2" and the file was read without an error; `titelzusatz` then gets
// `nutzer_hinweistext`. A missing, unreadable or empty file or another first line: one
// message beep and false. A read error after line 1: false without a beep, and the state
// keeps the built-in defaults (values without one keep what they held). `dateiname` is a
// file-system path (UTF-8).
bool ini_laden(const std::string& dateiname, einstellungen_zustand& z, bildschirm_mass schirm);
bool ini_laden(const std::string& dateiname, bildschirm_mass schirm);

// The reading without the file: applies the built-in defaults, then the lines of `text`
// when its first line is exactly "ZIRKO_V1.2" (then also `titelzusatz`). No beep.
bool ini_aus_text(std::string_view text, einstellungen_zustand& z, bildschirm_mass schirm);

// Writes the `ini_zeilenzahl` lines. True only when the new file replaced the old one completely;
// on failure the old file stays as it was. No message.
bool ini_speichern(const std::string& dateiname, const einstellungen_zustand& z);
bool ini_speichern(const std::string& dateiname);

// The `ini_zeilenzahl` lines as written, each ended by CR LF.
std::string ini_als_text(const einstellungen_zustand& z);

// Lines 4 and 5 hold the main window's client-area size at the time of writing. The main
// window sets this once it exists; without it (or after resetting with an empty
// function) the writer takes `fenster_hoehe` and `fenster_breite`.
struct klientflaeche {
  int hoehe = 0;
  int breite = 0;
};
void klientflaeche_geber_setzen(std::function<klientflaeche()> geber);

// "x|y|z", each with 8 decimals and cut to 20 characters, the whole cut to 60.
std::string vektor_als_text(const TVektor& v);
// Blank, "|" and CR separate the three parts (a run counts as one, a leading separator
// gives an empty first part); a part that is not a number gives 0. The empty text gives
// (0, 0, 0) and false; any other text true.
bool vektor_aus_text(std::string_view text, TVektor& v);

// Test seam: the next read of a file fails once `nach_bytes` bytes have been read
// (std::nullopt ends it).
void ini_lesefehler_einspielen(std::optional<std::size_t> nach_bytes);

}  // namespace zirko
