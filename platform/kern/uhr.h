#pragma once
// The suite's one clock. Every reading of time goes through here, so that tests can put
// in a clock of their own: the 32-bit millisecond tick of `warten`, a steady millisecond
// count for run loops, and the local date and time.
#include <cstdint>

namespace uhr {

struct datum_zeit {
  int jahr = 0;
  int monat = 0;  // 1..12
  int tag = 0;    // 1..31
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
  int millisekunde = 0;
  bool operator==(const datum_zeit&) const = default;
};

// Milliseconds since an arbitrary start, as an unsigned 32-bit number: it wraps after
// about 49.7 days. Compare two readings only through their unsigned difference
// (`b - a`), which stays right across the wrap.
std::uint32_t ticks();
// Milliseconds of a steady clock: never jumps, never wraps.
std::int64_t millisekunden();
// The local date and time.
datum_zeit lokalzeit();

// A source of time. The real one reads the system's clocks.
class quelle {
 public:
  virtual ~quelle() = default;
  virtual std::uint32_t ticks() = 0;
  virtual std::int64_t millisekunden() = 0;
  virtual datum_zeit lokalzeit() = 0;
};

// Puts in another source; nullptr brings back the real one. The caller keeps ownership
// and must reset before the source dies.
void quelle_setzen(quelle* q);
quelle& echte_quelle();

// A clock for tests. Its readings start at the given values and then either run with
// the real time (`laeuft`, for waits that must really pass) or stand still; `vorstellen`
// moves both counts on. A clock that stands still never ends a `warten`.
class test_uhr : public quelle {
 public:
  explicit test_uhr(std::uint32_t ticks_start, bool laeuft = true,
                    std::int64_t millisekunden_start = 0);
  std::uint32_t ticks() override;
  std::int64_t millisekunden() override;
  datum_zeit lokalzeit() override { return lokal_; }

  void vorstellen(std::int64_t ms) { vorgestellt_ += ms; }
  void lokalzeit_setzen(const datum_zeit& d) { lokal_ = d; }

 private:
  std::int64_t vergangen();
  std::uint32_t ticks_start_;
  std::int64_t ms_start_;
  bool laeuft_;
  std::int64_t echt_start_;
  std::int64_t vorgestellt_ = 0;
  datum_zeit lokal_{};
};

}  // namespace uhr
