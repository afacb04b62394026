#pragma once
// The record lines of the scene file: one writer and one reader per tag, the tokenizer
// they share and the number forms of their fields.
//
// A writer returns the record line of an object without changing it: every field in the
// kind's order, turned into text, cut to the kind's writer width and followed by "|". An
// empty text is written "?"; a "|", CR or LF inside a text becomes the broken bar (byte
// 166) or a blank, so it cannot shift the later fields or lines.
//
// A reader fills a freshly created object from a record line. Only an empty line fails
// (false, object untouched); any other line succeeds, however malformed: a missing or bad
// field takes its row's default. Fields go through the class's setters in record order,
// so their side effects happen in that order (clearing `aktiv` hides a point, binding a
// point snaps it onto its carrier, a parent setter may recompute; the cached geometry read
// afterwards overwrites what a recompute gave until the next redraw).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/szenendatei.h"

namespace zirko {

class objekt_basis;
struct einstellungen_zustand;
struct schreib_lauf;

// --- Tokenizer ------------------------------------------------------------------------------
// Splits a record line into `anzahl` tokens of at most `breite` bytes. "|" and CR separate;
// a run of separators counts as one (so an empty field shifts the later ones left), a
// leading separator gives an empty first token, excess bytes of a token are dropped, and
// tokens the line does not reach stay empty.
std::vector<std::string> zeile_zerlegen(std::string_view zeile, std::size_t anzahl,
                                        std::size_t breite);

// --- Number forms ---------------------------------------------------------------------------
// A real: six decimals (fix(v, 1, 6)) when that fits into `breite`, else the shortest text
// that reads back to the same double (at most 24 bytes). Not finite: "NAN", "INF", "-INF".
std::string real_als_text(double v, std::size_t breite);
// The full scientific form of the displays: sign place, d.14 digits, "E", sign, four
// exponent digits (pi/4 gives " 7.85398163397448E-0001").
std::string real_voll_als_text(double v);
// The suite's strict reading: a finite double, or false and `v` unchanged.
bool real_lesen(std::string_view text, double& v);
// A signed decimal integer, optionally after blanks; nothing else. False when it does not
// fit into 64 bits.
bool ganz_lesen(std::string_view text, std::int64_t& v);

// --- The record rows -------------------------------------------------------------------------
// One row per tag carries all that the scene file knows of a kind: its tag with code, field
// count and widths, its list, its record codec and the container's two steps. Each family
// file (points, lines, texts and curves) holds the whole codec of its kinds and exports its
// rows; the container joins the families and walks the rows, naming no kind itself.

// How a record step went: `fehlerhaft` is read and registered, but with a fault the
// container reports once after the whole read (a curve whose term does not parse).
enum class lese_ausgang { misslungen, gelesen, fehlerhaft };

struct satzart_zeile;
// Makes an object of the row's class from a record line and registers it under the tag's
// code; `misslungen` only when registering failed (memory).
using satz_leser = lese_ausgang (*)(const satzart_zeile& a, std::string_view zeile);
// Writes the object of the history entry `code` (and what goes before it) to the scene.
using satz_schreiber = void (*)(schreib_lauf& l, const satzart_zeile& a, std::int32_t code);

struct satzart_zeile {
  szenen_etikett etikett;  // tag, code of the objects read, field count, widths
  std::size_t liste;       // the kind's row in the kind table (objects/objektarten.h)
  // The record line of one object, and an object filled from a line. `o` must be an object
  // of the row's class.
  std::string (*als_zeile)(const objekt_basis& o);
  bool (*aus_zeile)(std::string_view zeile, objekt_basis& o);
  satz_leser lesen;
  satz_schreiber schreiben;
  // At most this many records of the tag in one file (0: only the file's bound).
  std::size_t hoechstzahl = 0;
  // The status bar's hint for the `anzahl` records of the read that were `fehlerhaft`.
  std::string (*hinweis)(std::size_t anzahl) = nullptr;
  // What a whole, successful read that held the tag changes in the settings.
  void (*nach_der_lesung)(einstellungen_zustand& e) = nullptr;
};

// The 22 rows in file-format order (the order of `szenen_etiketten()`).
std::span<const satzart_zeile> satzarten();
// The row whose tag equals `etikett` (brackets included); nullptr for any other text.
const satzart_zeile* satzart_suchen(std::string_view etikett);

// The rows of each family, as its file exports them.
std::span<const satzart_zeile> punkte_saetze();
std::span<const satzart_zeile> linien_saetze();
std::span<const satzart_zeile> texte_kurven_saetze();

}  // namespace zirko
