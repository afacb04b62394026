#pragma once
// The suite's reader for its help texts: a small, bounded subset of RTF, read into a
// plain document model (paragraphs of formatted runs). No Qt here; common/gui/rtf_dokument.h
// turns the model into a QTextDocument.
//
// The help files are written by this project, but they lie beside the program where
// anyone can replace them, so the reader treats them as outside input: one pass over the
// bytes with an explicit group stack (no recursion), work and memory linear in the input,
// and fixed limits.
//
// What it understands:
//   - header: the input must begin with "{\rtf"; \ansi, \ansicpg1252 and \deff0 are
//     accepted (like every other word it does not use);
//   - groups "{ }" save and restore the character formatting and the \uc count;
//   - paragraphs: \par ends one, \line breaks the line inside it (U+2028), \tab; \pard,
//     \ql \qc \qr \qj, \liN \sbN \saN (twips, 15 twips = 1 pixel). A paragraph takes the
//     paragraph formatting in force when it ends; that formatting lasts until \pard;
//   - characters: \plain, \b \i \ul (\b0 \i0 \ul0 \ulnone switch off), \fsN (half
//     points, 4 to 72 pt), \cfN (index into \colortbl; 0 or out of range = the default
//     colour). \fN is ignored: the document has one font;
//   - \'hh and raw bytes from 0x80 are Windows-1252; \\ \{ \} literal, \~ no-break
//     space, \_ hyphen, \- ignored, a backslash before a line end is \par;
//   - \uN (signed 16 bits: a negative N adds 65536), surrogate pairs combined, a lone
//     surrogate becomes U+FFFD; then \ucN fallback characters are skipped (default 1; a
//     \'hh or a control word counts as one, a group brace ends the skipping);
//   - skipped whole: \fonttbl, \stylesheet, \info, \pict, \header*, \footer* and every
//     {\* ...} group; \binN skips N bytes (never beyond the input);
//   - unknown control words are ignored together with their parameter; CR and LF in the
//     source and other control bytes are not text.
//
// Limits: input at most 4 MiB, at most 100 nested groups (both errors); a control word
// has at most 32 letters (a longer one is ignored) and its parameter at most 10 digits
// (further digits are text), clamped into 32 bits; at most 256 colours (further entries
// are ignored). A file that ends inside open groups keeps what was read; text after the
// outermost group is ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t rtf_hoechstgroesse = 4u * 1024u * 1024u;
inline constexpr int rtf_hoechsttiefe = 100;
inline constexpr int rtf_wortlaenge = 32;
inline constexpr int rtf_ziffernzahl = 10;
inline constexpr std::size_t rtf_farben_hoechstzahl = 256;
// Character sizes in half points: 10 pt by default, 4 to 72 pt allowed.
inline constexpr int rtf_standardgroesse = 20;
inline constexpr int rtf_kleinste_groesse = 8;
inline constexpr int rtf_groesste_groesse = 144;

enum class rtf_ausrichtung { links, mitte, rechts, block };

struct rtf_farbe {
  std::uint8_t rot = 0;
  std::uint8_t gruen = 0;
  std::uint8_t blau = 0;
  bool operator==(const rtf_farbe&) const = default;
};

// A stretch of text in one formatting.
struct rtf_lauf {
  std::string text;  // UTF-8
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  int halbpunkte = rtf_standardgroesse;
  std::optional<rtf_farbe> farbe;  // none: the default text colour

  bool gleich_formatiert(const rtf_lauf& b) const {
    return fett == b.fett && kursiv == b.kursiv && unterstrichen == b.unterstrichen &&
           halbpunkte == b.halbpunkte && farbe == b.farbe;
  }
};

struct rtf_absatz {
  rtf_ausrichtung ausrichtung = rtf_ausrichtung::links;
  // In pixels.
  int einzug_links = 0;
  int abstand_vor = 0;
  int abstand_nach = 0;
  std::vector<rtf_lauf> laeufe;

  // The runs' texts joined.
  std::string text() const;
};

struct rtf_dokument {
  std::vector<rtf_absatz> absaetze;

  // The paragraphs' texts, each followed by "\n".
  std::string text() const;
};

enum class rtf_fehler {
  keiner,
  // The file could not be opened or read.
  nicht_lesbar,
  // The input does not begin with "{\rtf".
  kein_rtf,
  // The input is larger than 4 MiB.
  zu_gross,
  // More than 100 groups are open at once.
  zu_tief,
};

// Either the document (fehler == keiner) or the error with an empty document.
struct rtf_ergebnis {
  rtf_fehler fehler = rtf_fehler::keiner;
  rtf_dokument dokument;
  bool ok() const { return fehler == rtf_fehler::keiner; }
};

rtf_ergebnis rtf_lesen(std::string_view daten);

// Reads the file (at most 4 MiB of it: a larger file gives zu_gross without being read
// whole) and then `rtf_lesen`. `pfad` is a file-system path (UTF-8).
rtf_ergebnis rtf_datei_lesen(const std::string& pfad);
