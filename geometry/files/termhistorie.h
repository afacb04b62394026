#pragma once
// The term histories "zirko.pti": the four history lists of the term fields of the
// dynamic-calculation dialog, kept between runs.
//
//   ZIRKO_V1.2
//   [term_1]
//   <entries of list 1, one a line>
//   [term_2]
//   ...
//   [term_4]
//   <entries of list 4>
//
// Written atomically with CR LF; read with CR LF or LF. The first line is not tested. Only
// the exact lines "[term_1]" to "[term_4]" switch lists; every other line after the first
// header, an empty one too, is an entry (cut to 200 bytes). Reading appends to the lists;
// it does not clear them first. Texts are Windows-1252, paths UTF-8.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zirko {

using term_liste = std::vector<std::string>;
using term_listen = std::array<term_liste, 4>;

inline constexpr std::size_t term_eintrag_laenge = 200;
// A larger file is refused (false, lists unchanged).
inline constexpr std::uint64_t terme_hoechstgroesse = 4u * 1024u * 1024u;

// The program's four lists. The term fields of the dynamic-calculation dialog show them
// as their item lists (one copy: the dialog's boxes are views over these). Global because
// the main window reads them at start and writes them at exit, and the dialog knows neither.
term_listen& term_historien();
// Whoever shows the lists hears here when `terme_laden(datei)` has appended to them. One
// watcher, named by its owner; an empty function removes the owner's watch.
void term_historien_beobachten(const void* besitzer, std::function<void()> geaendert);

// Writes the four lists. True when the file replaced the old one completely; on failure
// the old file stays.
bool terme_speichern(const std::string& datei, const term_listen& listen);
bool terme_speichern(const std::string& datei);
// Appends the file's entries to the four lists. False for a missing, unreadable or too
// large file and for a read error; the lists are then unchanged.
bool terme_laden(const std::string& datei, term_listen& listen);
bool terme_laden(const std::string& datei);

// The file bytes of the four lists, and the reading of such bytes (appending, as above).
std::string terme_als_text(const term_listen& listen);
bool terme_aus_text(std::string_view bytes, term_listen& listen);

}  // namespace zirko
