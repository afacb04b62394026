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
};

// Reads the lines of `leser` into `vorgaben`. False, with the defaults in `vorgaben`,
// when the source did not open or reading failed.
template <class Vorgaben>
bool vorgaben_zeilen_lesen(zeilen_leser leser, const vorgaben_format<Vorgaben>& format,
                           Vorgaben& vorgaben) {
  Vorgaben neu = format.standard();
  std::string zeile;
  for (int nr = 1; nr <= format.zeilen; ++nr) {
    leser.naechste(zeile, format.behalten(nr));
    format.anwenden(nr, zeile, neu);
  }
  if (!leser.in_ordnung()) {
    vorgaben = format.standard();
    return false;
  }
  vorgaben = std::move(neu);
  return true;
}

}  // namespace trainer
