#pragma once
// Line files: settings, histories and best lists, one value a line, no keys.
//
// Reading keeps at most a given number of bytes of each line and skips the rest without
// storing it, so a line of any length costs no more memory than the kept part. A line
// ends at CR LF, LF or a CR alone (old Macintosh files); the last line needs no end. A
// read error is told apart from the end of the source.
//
// Writing joins the lines with CR LF and drops any CR or LF inside a value, so that no
// value can shift the lines after it.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Bytes of a line kept when neither the reader nor the call names a length of its own.
inline constexpr std::size_t zeile_standardlaenge = 64 * 1024;
// Without a limit of its own a source may be of any size.
inline constexpr std::uint64_t zeilen_ohne_grenze = std::numeric_limits<std::uint64_t>::max();

struct zeilen_optionen {
  // Bytes kept of each line when `naechste` names no length.
  std::size_t hoechstlaenge = zeile_standardlaenge;
  // A source of more bytes than this counts as unreadable: a file larger than this is
  // not read at all, and one that grows past it while being read fails there.
  std::uint64_t hoechstgroesse = zeilen_ohne_grenze;
  // Test seam: a read fails once this many bytes have been read.
  std::optional<std::uint64_t> lesefehler_nach;
};

class zeilen_leser {
 public:
  // A regular file (UTF-8 path). Anything else (missing, a folder, a pipe, a device, a
  // link another user made) is not opened: the reader gives no line and `offen` answers
  // false.
  static zeilen_leser datei(const std::string& pfad, const zeilen_optionen& optionen = {});
  // Bytes in memory; they must outlive the reader.
  static zeilen_leser text(std::string_view bytes, const zeilen_optionen& optionen = {});
  static zeilen_leser text(std::string&& bytes, const zeilen_optionen& optionen = {}) = delete;
  // A stream, read byte by byte so that it stands right after the last line taken. An
  // exception from its buffer counts as a read error and sets its badbit.
  static zeilen_leser strom(std::istream& ein, const zeilen_optionen& optionen = {});

  zeilen_leser(zeilen_leser&&) noexcept = default;
  zeilen_leser& operator=(zeilen_leser&&) = delete;

  // The next line without its end, at most the reader's length of it (or `hoechstlaenge`
  // bytes). False at the end of the source and after a read error; `zeile` is then
  // empty, as a missing line reads.
  bool naechste(std::string& zeile);
  bool naechste(std::string& zeile, std::size_t hoechstlaenge);

  // The last line given ended with the source, without a line end: a file cut while it
  // was written (the suite's writers end every line).
  bool ohne_zeilenende() const { return ohne_zeilenende_; }

  // The source could be opened (memory and streams always can).
  bool offen() const { return offen_; }
  // A read error happened or the size limit was passed (not merely the end).
  bool fehler() const;
  // Opened and nothing has gone wrong so far.
  bool in_ordnung() const { return offen() && !fehler(); }

  // Ends the reading now: no further line comes. A file is closed, and a failing close
  // counts as a read error. Answers `in_ordnung()`.
  bool schliessen();

 private:
  enum class art { datei, text, strom };
  zeilen_leser(art a, const zeilen_optionen& optionen);

  // Makes bytes available at `pos_`; false at the end and on a failure.
  bool nachfuellen();
  // How many bytes the next read may take (the test seam cuts it); 0 means it fails.
  std::size_t lesewunsch(std::size_t wunsch);
  // Counts what was read against the size limit; false when it is passed.
  bool gelesen_zaehlen(std::size_t anzahl);
  // After a CR that ended a line: takes the LF of a CR LF.
  void lf_nach_cr_ueberspringen();

  // Owns an open file descriptor, -1 for none.
  class datei_griff {
   public:
    datei_griff() = default;
    explicit datei_griff(int fd) : fd_(fd) {}
    datei_griff(datei_griff&& anderer) noexcept : fd_(anderer.fd_) { anderer.fd_ = -1; }
    datei_griff& operator=(datei_griff&& anderer) noexcept {
      std::swap(fd_, anderer.fd_);
      return *this;
    }
    ~datei_griff();
    int fd() const { return fd_; }
    // False when closing failed.
    bool schliessen();

   private:
    int fd_ = -1;
  };

  art art_;
  zeilen_optionen optionen_;
  bool offen_ = false;
  bool fehler_ = false;
  bool am_ende_ = false;
  // A CR ended the last line at the end of the bytes read: an LF that follows belongs to it.
  bool cr_offen_ = false;
  bool ohne_zeilenende_ = false;
  std::uint64_t gelesen_ = 0;

  datei_griff datei_;
  // Files read into it; a stream puts its one byte there.
  std::unique_ptr<char[]> puffer_;
  std::string_view text_;
  std::size_t text_pos_ = 0;
  std::istream* strom_ = nullptr;

  // The bytes read but not yet taken (in `puffer_` or in the caller's memory).
  const char* pos_ = nullptr;
  const char* ende_ = nullptr;
};

// Appends `wert` without CR and LF, then CR LF.
void zeile_anhaengen(std::string& text, std::string_view wert);

// A number line of the trainers' settings: its first two bytes as a whole number (the
// suite's strict reader) within [unten, oben]. True and `wert` set; otherwise false and
// `wert` stays.
bool zeilenzahl_lesen(std::string_view zeile, int unten, int oben, int& wert);
