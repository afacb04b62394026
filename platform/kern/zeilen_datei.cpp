/*
 * Reads line files from a regular file, from bytes in memory or from a stream through one refill
 * routine that exposes a window of bytes between `pos_` and `ende_`; `naechste` splits lines only
 * within that window. A file is read in 64 KiB chunks into an owned buffer, memory is exposed in
 * one piece without copying, and a stream one byte at a time. Each refill counts bytes against
 * `hoechstgroesse` and the test seam, and any failure sets `fehler_` and empties the window. The
 * file also writes CR LF lines and reads the settings' two-byte number lines.
 */
#include "platform/kern/zeilen_datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "common/kern/zahlformat.h"
#include "platform/kern/datei_sicher.h"

namespace {

constexpr std::size_t puffer_groesse = 64 * 1024;

}  // namespace

zeilen_leser::zeilen_leser(art a, const zeilen_optionen& optionen)
    : art_(a), optionen_(optionen) {}

zeilen_leser zeilen_leser::datei(const std::string& pfad, const zeilen_optionen& optionen) {
  zeilen_leser leser(art::datei, optionen);
  // Without O_NONBLOCK a pipe would block the open until a writer comes. Another user's
  // link is not followed (platform/kern/datei_sicher.h).
  const int fd = zum_lesen_oeffnen(pfad, O_NONBLOCK);
  if (fd < 0) return leser;
  struct stat st {};
  // The check uses the open descriptor, not the path, so it concerns the file actually opened;
  // anything but a regular file is closed and the reader stays unopened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return leser;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // O_NONBLOCK matters only for the open; it is cleared so that later reads block as usual, and it
  // stays set if F_GETFL fails.
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  leser.datei_ = datei_griff(fd);
  leser.offen_ = true;
  leser.puffer_ = std::make_unique<char[]>(puffer_groesse);
  // An oversized file is still opened, but marked failed, so the first refill refuses and no line
  // is given.
  if (static_cast<std::uint64_t>(st.st_size) > optionen.hoechstgroesse) leser.fehler_ = true;
  return leser;
}

zeilen_leser zeilen_leser::text(std::string_view bytes, const zeilen_optionen& optionen) {
  zeilen_leser leser(art::text, optionen);
  leser.text_ = bytes;
  leser.offen_ = true;
  if (bytes.size() > optionen.hoechstgroesse) leser.fehler_ = true;
  return leser;
}

zeilen_leser zeilen_leser::strom(std::istream& ein, const zeilen_optionen& optionen) {
  zeilen_leser leser(art::strom, optionen);
  leser.strom_ = &ein;
  // One byte is taken per refill, so the stream is never read past the end of the line just taken.
  leser.puffer_ = std::make_unique<char[]>(1);
  leser.offen_ = true;
  return leser;
}

zeilen_leser::datei_griff::~datei_griff() {
  if (fd_ >= 0) ::close(fd_);
}

bool zeilen_leser::datei_griff::schliessen() {
  // The descriptor is set to -1 whether or not the close succeeded, so a second call returns true
  // and does not close again.
  if (fd_ < 0) return true;
  const bool gut = ::close(fd_) == 0;
  fd_ = -1;
  return gut;
}

bool zeilen_leser::fehler() const {
  return fehler_ || (strom_ && strom_->bad());
}

// The seam cuts a read to what remains before its limit: with a limit of 10 and 8 bytes read, at
// most 2 more are asked for, and once 10 are read the answer is 0, which the callers treat as a
// failed read.
std::size_t zeilen_leser::lesewunsch(std::size_t wunsch) {
  if (!optionen_.lesefehler_nach) return wunsch;
  const std::uint64_t nach = *optionen_.lesefehler_nach;
  if (gelesen_ >= nach) return 0;
  return static_cast<std::size_t>(std::min<std::uint64_t>(wunsch, nach - gelesen_));
}

// The count is added before the check, so the read that passes the limit fails even though its
// bytes arrived: with a limit of 100 the read bringing byte 101 fails.
bool zeilen_leser::gelesen_zaehlen(std::size_t anzahl) {
  gelesen_ += anzahl;
  return gelesen_ <= optionen_.hoechstgroesse;
}

bool zeilen_leser::nachfuellen() {
  // Once at the end or failed, every later call returns false without reading.
  if (!offen_ || am_ende_ || fehler()) return false;
  switch (art_) {
    case art::text: {
      const std::size_t rest = text_.size() - text_pos_;
      // Like a file read, the seam fails also the read that would find the end.
      const std::size_t n = lesewunsch(std::max<std::size_t>(rest, 1));
      if (n == 0) break;
      if (rest == 0) {
        am_ende_ = true;
        return false;
      }
      if (!gelesen_zaehlen(n)) break;
      // The whole rest of the caller's bytes becomes the window at once.
      pos_ = text_.data() + text_pos_;
      ende_ = pos_ + n;
      text_pos_ += n;
      return true;
    }
    case art::datei: {
      const std::size_t wunsch = lesewunsch(puffer_groesse);
      if (wunsch == 0) break;
      ssize_t n;
      do {
        n = ::read(datei_.fd(), puffer_.get(), wunsch);
      } while (n < 0 && errno == EINTR);
      if (n < 0) break;
      if (n == 0) {
        am_ende_ = true;
        return false;
      }
      // The file may have grown since its size was looked at.
      if (!gelesen_zaehlen(static_cast<std::size_t>(n))) break;
      pos_ = puffer_.get();
      ende_ = pos_ + n;
      return true;
    }
    case art::strom: {
      std::streambuf* quelle = strom_->rdbuf();
      // A stream already at end of file or failed ends the reading quietly; only its badbit counts
      // as an error through `fehler()`.
      if (!strom_->good() || !quelle) {
        am_ende_ = true;
        return false;
      }
      if (lesewunsch(1) == 0) {
        strom_->setstate(std::ios::badbit);
        break;
      }
      int c;
      try {
        c = quelle->sbumpc();
      } catch (...) {
        // A file buffer reports a failing read by throwing.
        strom_->setstate(std::ios::badbit);
        break;
      }
      if (c == std::char_traits<char>::eof()) {
        strom_->setstate(std::ios::eofbit);
        am_ende_ = true;
        return false;
      }
      if (!gelesen_zaehlen(1)) break;
      puffer_[0] = static_cast<char>(c);
      pos_ = puffer_.get();
      ende_ = pos_ + 1;
      return true;
    }
  }
  // Every failing case breaks to here: the error is recorded and the window emptied, so `naechste`
  // stops.
  fehler_ = true;
  pos_ = ende_;
  return false;
}

bool zeilen_leser::naechste(std::string& zeile) {
  return naechste(zeile, optionen_.hoechstlaenge);
}

bool zeilen_leser::naechste(std::string& zeile, std::size_t hoechstlaenge) {
  zeile.clear();
  // The LF of a CR LF whose CR ended the last line at the end of a buffer.
  if (cr_offen_) {
    cr_offen_ = false;
    if ((pos_ != ende_ || nachfuellen()) && *pos_ == '\n') ++pos_;
  }
  // `begonnen` turns true once any byte was available for this call, so an input of just "\n"
  // gives one empty line and true, while an exhausted source gives false.
  bool begonnen = false;
  ohne_zeilenende_ = false;
  for (;;) {
    if (pos_ == ende_ && !nachfuellen()) {
      ohne_zeilenende_ = begonnen;
      break;
    }
    begonnen = true;
    const char* treffer = std::find_if(pos_, ende_, [](char c) { return c == '\n' || c == '\r'; });
    const std::size_t n = static_cast<std::size_t>(treffer - pos_);
    // Bytes past `hoechstlaenge` are scanned for the line end but not stored, so the rest of a
    // long line is skipped.
    if (zeile.size() < hoechstlaenge) zeile.append(pos_, std::min(n, hoechstlaenge - zeile.size()));
    pos_ = treffer;
    // The line goes on past the window; the next refill continues it.
    if (treffer == ende_) continue;
    ++pos_;
    if (*treffer == '\r') lf_nach_cr_ueberspringen();
    break;
  }
  // A line cut by an error is dropped, so the caller sees the same as a missing line.
  if (fehler()) {
    zeile.clear();
    return false;
  }
  return begonnen;
}

// Inside the window the LF is taken at once. At the window's end a file or memory source defers
// the check to the next call through `cr_offen_`, which avoids a read just for one byte; a stream
// instead peeks with `sgetc` and takes the byte only when it is an LF.
void zeilen_leser::lf_nach_cr_ueberspringen() {
  if (pos_ != ende_) {
    if (*pos_ == '\n') ++pos_;
    return;
  }
  if (art_ == art::strom) {
    // A stream must stand right after the line: look at its next byte without taking it.
    std::streambuf* quelle = strom_->rdbuf();
    try {
      if (strom_->good() && quelle && quelle->sgetc() == '\n') nachfuellen();
    } catch (...) {
      strom_->setstate(std::ios::badbit);
      fehler_ = true;
      return;
    }
    // When the refill failed the window is empty and nothing is taken.
    if (pos_ != ende_) ++pos_;
    return;
  }
  cr_offen_ = true;
}

// For memory and streams the descriptor is -1 and closing succeeds; the empty window and
// `am_ende_` make every later `naechste` return false.
bool zeilen_leser::schliessen() {
  if (!datei_.schliessen()) fehler_ = true;
  am_ende_ = true;
  pos_ = ende_;
  return in_ordnung();
}

// CR and LF are dropped, not replaced, so "a\r\nb" is written as "ab" followed by CR LF.
void zeile_anhaengen(std::string& text, std::string_view wert) {
  for (char c : wert)
    if (c != '\r' && c != '\n') text.push_back(c);
  text += "\r\n";
}

// Only the first two bytes reach the parser, so a line "123" is judged on "12" alone.
bool zeilenzahl_lesen(std::string_view zeile, int unten, int oben, int& wert) {
  long double z = 0;
  if (!zahl_umwandeln(zeile.substr(0, 2), z)) return false;
  // Wholeness and bounds are checked on the long double before the cast, so the cast never meets a
  // value outside [unten, oben].
  if (z != std::floor(z) || z < unten || z > oben) return false;
  wert = static_cast<int>(z);
  return true;
}
