/*
 * Splits a source into lines, reading a file through an 8192-byte buffer or a memory view byte by
 * byte. The constructors set `offen_` and `fehler_`, `byte()` feeds `naechste()`, and once a
 * failure is recorded every later call returns false.
 */
#include "calculator/zeilenleser.h"

#include <filesystem>
#include <system_error>

namespace kalkulixo {

zeilenleser::zeilenleser(const std::string& pfad, std::uint64_t hoechstgroesse)
    : grenze_(hoechstgroesse) {
  std::error_code ec;
  // A folder, a pipe or a missing path leaves `offen_` false.
  if (!std::filesystem::is_regular_file(pfad, ec)) return;
  datei_ = std::fopen(pfad.c_str(), "rb");
  if (!datei_) return;
  offen_ = true;
  const std::uintmax_t groesse = std::filesystem::file_size(pfad, ec);
  // A file whose size cannot be read or is too large stays open but yields no line.
  if (ec || groesse > grenze_) fehler_ = true;
}

zeilenleser::zeilenleser(std::string_view inhalt, std::uint64_t hoechstgroesse)
    : speicher_(inhalt), offen_(true), grenze_(hoechstgroesse) {
  if (inhalt.size() > grenze_) fehler_ = true;
}

zeilenleser::~zeilenleser() {
  if (datei_) std::fclose(datei_);
}

int zeilenleser::byte() {
  if (!offen_ || fehler_ || am_ende_) return -1;
  if (!datei_) {
    if (speicher_pos_ >= speicher_.size()) {
      am_ende_ = true;
      return -1;
    }
    return static_cast<unsigned char>(speicher_[speicher_pos_++]);
  }
  if (puffer_pos_ == puffer_ende_) {
    puffer_ende_ = std::fread(puffer_, 1, sizeof puffer_, datei_);
    puffer_pos_ = 0;
    if (puffer_ende_ == 0) {
      if (std::ferror(datei_)) fehler_ = true;
      am_ende_ = true;
      return -1;
    }
    // The file may have grown since its size was looked at.
    gelesen_ += puffer_ende_;
    // Counted per buffer fill: with a limit of 10000, reads of 8192 and then 1808 bytes still
    // pass.
    if (gelesen_ > grenze_) {
      fehler_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(puffer_[puffer_pos_++]);
}

bool zeilenleser::naechste(std::string& zeile) {
  zeile.clear();
  int b = byte();
  // Only the end of the source gives false: "\n" gives one empty line.
  if (b < 0) return false;
  bool gekuerzt = false;
  while (b >= 0 && b != '\n') {
    if (zeile.size() < zeile_hoechstlaenge)
      zeile.push_back(static_cast<char>(b));
    else
      gekuerzt = true;
    b = byte();
  }
  // A failure in the middle of a line drops the part already read.
  if (fehler_) {
    zeile.clear();
    return false;
  }
  // CR LF: the CR belongs to the line end (a cut line has lost its end already).
  if (b == '\n' && !gekuerzt && !zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return true;
}

}  // namespace kalkulixo
