#pragma once
// Reads a line file with bounded memory: every line is kept up to 64 KiB and the rest
// of it skipped, and a source may be given a total size above which it counts as
// unreadable. Lines end in LF or CR LF; the last line needs no end. Only regular files
// are opened (a folder or a pipe named like a settings file is "not there").
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace kalkulixo {

// Longest part of a line that is kept.
inline constexpr std::size_t zeile_hoechstlaenge = 64 * 1024;
// Without a limit of its own a source may be of any size.
inline constexpr std::uint64_t ohne_grenze = std::numeric_limits<std::uint64_t>::max();

class zeilenleser {
 public:
  // A file (UTF-8 path). A file larger than `hoechstgroesse` bytes is not read at all.
  zeilenleser(const std::string& pfad, std::uint64_t hoechstgroesse);
  // Bytes in memory (fuzz targets and tests).
  explicit zeilenleser(std::string_view inhalt, std::uint64_t hoechstgroesse = ohne_grenze);
  ~zeilenleser();
  zeilenleser(const zeilenleser&) = delete;
  zeilenleser& operator=(const zeilenleser&) = delete;

  // The source could be opened.
  bool offen() const { return offen_; }
  // Puts the next line (without its end) into `zeile`; false at the end of the source
  // and after a failure.
  bool naechste(std::string& zeile);
  // The source was opened and nothing has gone wrong so far: no read error and the size
  // limit kept.
  bool in_ordnung() const { return offen_ && !fehler_; }

 private:
  // The next byte, or -1 at the end or on a failure.
  int byte();

  std::FILE* datei_ = nullptr;
  std::string_view speicher_;
  std::size_t speicher_pos_ = 0;
  bool offen_ = false;
  bool fehler_ = false;
  bool am_ende_ = false;
  std::uint64_t gelesen_ = 0;
  std::uint64_t grenze_ = ohne_grenze;
  char puffer_[8192];
  std::size_t puffer_pos_ = 0;
  std::size_t puffer_ende_ = 0;
};

}  // namespace kalkulixo
