#pragma once
// The shape both trainers' settings readers share: a fixed number of lines, each read
// with its own length limit and applied to a fresh copy of the defaults, so that what the
// file does not set keeps its default and never an old value; a source that does not
// open or fails while read leaves the defaults. Each edition gives its lines' meaning.
#include <cstddef>
#include <istream>
#include <string>
#include <utility>

#include "platform/kern/zeilen_datei.h"

namespace trainer {

template <class Vorgaben>
struct vorgaben_format {
  int zeilen = 0;                                                  // lines of the file
  std::size_t (*behalten)(int nr) = nullptr;                       // bytes line nr keeps
  void (*anwenden)(int nr, const std::string& zeile, Vorgaben& v) = nullptr;
  Vorgaben (*standard)() = nullptr;                                // the defaults
  // Whether line nr, as kept, is of the file's form; an empty line always is (a value
  // the file leaves out).
  bool (*passt)(int nr, const std::string& zeile) = nullptr;
};

// Whether a text line (a name, a term, a folder) holds no control byte: a NUL byte or the
// like comes from damage (a block of zeros after a crash), never from the program.
inline bool ohne_steuerzeichen(const std::string& zeile) {
  for (const char c : zeile)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// Reads the lines of `leser` into `vorgaben`. False, with the defaults in `vorgaben`,
// when the source did not open or reading failed. `beschaedigt`, where given, tells
// whether a line could not be taken as it stands (not of the form, or cut: the file
// ends inside it); the lines that could are taken all the same.
template <class Vorgaben>
bool vorgaben_zeilen_lesen(zeilen_leser leser, const vorgaben_format<Vorgaben>& format,
                           Vorgaben& vorgaben, bool* beschaedigt = nullptr) {
  Vorgaben neu = format.standard();
  std::string zeile;
  bool schaden = false;
  for (int nr = 1; nr <= format.zeilen; ++nr) {
    const bool abgeschnitten = leser.naechste(zeile, format.behalten(nr)) && leser.ohne_zeilenende();
    if (abgeschnitten || (!zeile.empty() && format.passt && !format.passt(nr, zeile))) {
      // A value of no form, or one the file ends inside, is no value: the default stands.
      schaden = true;
      zeile.clear();
    }
    format.anwenden(nr, zeile, neu);
  }
  if (beschaedigt) *beschaedigt = schaden;
  if (!leser.in_ordnung()) {
    vorgaben = format.standard();
    return false;
  }
  vorgaben = std::move(neu);
  return true;
}

}  // namespace trainer
