#pragma once
// Line files of the trainers: settings and best lists, one value a line, no keys.
//
// Reading keeps at most a given number of bytes of each line and skips the rest without
// storing it, so a line of any length costs no more memory than the kept part. A line
// ends at LF; a CR right before the LF (or before the end of the input) belongs to the
// line break. Writing joins the lines with CR LF and drops any CR or LF inside a value,
// so that no value can shift the lines after it.
#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace trainer {

class zeilen_leser {
 public:
  explicit zeilen_leser(std::istream& ein) : ein_(ein) {}

  // The next line, at most `hoechstlaenge` bytes of it. False at the end of the input
  // (or after a read error); `zeile` is then empty, as a missing line reads.
  bool naechste(std::string& zeile, std::size_t hoechstlaenge);

  // True when the stream reported a read error (not merely its end).
  bool fehler() const { return ein_.bad(); }

 private:
  std::istream& ein_;
};

// Appends `wert` without CR and LF, then CR LF.
void zeile_anhaengen(std::string& text, std::string_view wert);

// Opens `pfad` for reading and hands the stream to `lesen`; false when the file does not
// open, when `lesen` answers false or when reading hit an I/O error (a folder, for
// example, opens but does not read).
bool datei_lesen(const std::string& pfad, const std::function<bool(std::istream&)>& lesen);

}  // namespace trainer
