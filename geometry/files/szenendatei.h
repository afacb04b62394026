#pragma once
// Scene files ("*.psd", and "zirko.psi" written on exit): the whole construction as lines.
//
//   ZIRKO_V1.2
//   [Punkt]
//   P01|A|1.500000|-2.000000|114|255|AUS|...|
//   [Strecke]
//   ...
//
// Line 1 is the magic; then a tag line and a record line per object. Lines end in CR LF;
// the reader takes CR LF or LF. A record holds the object's fields in a fixed order, each
// followed by "|"; an empty text is written "?". The records of each kind are made and
// parsed by the record rows of geometry/files/szenen_zeilen.h.
//
// Writing walks the creation history, so objects come back in creation order with each
// line's own end points just before it; the history read back holds only the codes of
// the tag table (segments 5, rays 9, lines 13, curves 30; end points 1). Trace curves are
// not written. A file is written atomically: a failed write keeps the old file.
//
// Reading is staged: the records build a fresh document (geometry/objects/dokument.h), whose
// construction replaces the current one only when the file was read. A file that cannot
// be opened, does not begin with "ZIRKO" or exceeds the bounds below leaves the
// construction on screen exactly as it was. Malformed fields take their defaults and are
// no error. A file that breaks off after its first line, with a read error or at a
// damaged record (a line holding a zero byte, which no writer makes), is read in part: the
// objects before it are taken, and the result says so and names the last line
// read, so that the caller can keep the file from being written over unseen.
//
// Paths are UTF-8 (platform/kern/ordner.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zirko {

struct geometrie_dokument;

inline constexpr std::string_view szene_kennung = "ZIRKO_V1.2";
// The reader looks at the first five bytes only (case-sensitive).
inline constexpr std::string_view szene_kennung_anfang = "ZIRKO";

// Bounds of what the reader accepts; a file beyond any of them is refused as a whole.
inline constexpr std::uint64_t szene_hoechstgroesse = 16u * 1024u * 1024u;  // bytes
inline constexpr std::size_t szene_hoechstobjekte = 100000;
inline constexpr std::size_t szene_hoechstkurven = 500;

// --- The tag table ------------------------------------------------------------------------
// One row per tag, in file-format order: the tag, the code its objects are registered
// with when read, the number of fields of its record, and the widths: the writer cuts
// every field text to `schreibbreite`, the reader keeps at most `lesebreite` bytes of a
// field.
struct szenen_etikett {
  std::string_view etikett;  // "[Punkt]"
  std::int32_t code;         // kind code of the objects read
  int felder;                // fields of a record
  std::size_t schreibbreite;
  std::size_t lesebreite;
};

// The 22 rows.
std::span<const szenen_etikett> szenen_etiketten();
// The row whose tag equals the whole line; nullptr for any other line.
const szenen_etikett* szenen_etikett_suchen(std::string_view zeile);

// Position in `punkt_liste` of the first free point whose name is `name` (cut to 5
// bytes; whole name, case-sensitive), or -1.
int punktindex_suchen(std::string_view name);

// --- Writing --------------------------------------------------------------------------------
// The current construction as file bytes. False (and `text` untouched) when
// `werkzeug_wartet`: a construction tool waits for its next pick, its half-built object
// is not to be written.
bool szene_als_text(std::string& text, bool werkzeug_wartet = false);
// Writes the current construction to `datei`. False when `werkzeug_wartet` (the file is
// not touched) and when the file could not be written (the old file stays).
bool szene_schreiben(const std::string& datei, bool werkzeug_wartet = false);

// --- Reading --------------------------------------------------------------------------------
// Parses file bytes into the construction of `ziel` (a staging document, usually fresh) and
// nothing else: no redraw, no message, no main-window service. `ziel` is the current
// document meanwhile; objects are registered in it with the codes of the tag table and
// every curve is sampled once after its record. False when the magic is missing, the
// bytes exceed a bound or a read fails; `ziel` then holds what was read so far and the
// caller throws it away.
bool szene_einlesen(std::string_view bytes, geometrie_dokument& ziel);

// What a read leaves to the main window. Read or not, the picks of the tools refer to the
// construction as it was and are reset. Read: full redraw, list windows refreshed, undo
// enabled exactly when `rueckgaengig`, and `hinweis` (when not empty) to the status bar.
struct szenen_lesung {
  bool gelesen = false;
  // Read to its end; false when the reader stopped early and took only the objects of
  // lines 1 to `bis_zeile`.
  bool vollstaendig = true;
  std::size_t bis_zeile = 0;
  bool rueckgaengig = false;  // the history is not empty
  // " Eine Kurve mit fehlerhaftem Term wird nicht gezeichnet", or the same for n curves.
  std::string hinweis;
  explicit operator bool() const { return gelesen; }
};

// Reads `datei`. With `loeschen` the file's objects replace the current construction,
// without it they are appended to it. On success the next letter label is set from the
// five point lists. On failure nothing has changed.
szenen_lesung szene_lesen(const std::string& datei, bool loeschen);
// The same from bytes in memory.
szenen_lesung szene_aus_text(std::string_view bytes, bool loeschen);
// Whether `datei` reads fully, without changing anything (no construction, no sound).
bool szene_pruefen(const std::string& datei);

// Test seam: the next read fails as a broken disk would once `nach_bytes` bytes of the
// source have been read. std::nullopt ends it.
void szene_lesefehler_einspielen(std::optional<std::uint64_t> nach_bytes);

}  // namespace zirko
