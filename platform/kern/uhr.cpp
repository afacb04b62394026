/*
 * Routes every time reading through one source pointer and falls back to a process-wide system
 * clock when none is set. It also provides a test clock whose counts start at given values and
 * move with real time, with explicit steps, or both.
 */
#include "platform/kern/uhr.h"

#include <QDateTime>

#include <chrono>

namespace uhr {
namespace {

std::int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class system_uhr : public quelle {
 public:
  // The steady clock counts from boot, as the tick counter did; only its low 32 bits.
  std::uint32_t ticks() override { return static_cast<std::uint32_t>(steady_ms()); }
  std::int64_t millisekunden() override { return steady_ms(); }
  datum_zeit lokalzeit() override {
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDate d = jetzt.date();
    const QTime t = jetzt.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
  }
};

quelle* aktuelle = nullptr;

}  // namespace

quelle& echte_quelle() {
  static system_uhr u;
  return u;
}

void quelle_setzen(quelle* q) { aktuelle = q; }

// The source is chosen anew on each call, so a change by `quelle_setzen` takes effect on the next
// reading.
std::uint32_t ticks() { return (aktuelle ? *aktuelle : echte_quelle()).ticks(); }
std::int64_t millisekunden() { return (aktuelle ? *aktuelle : echte_quelle()).millisekunden(); }
datum_zeit lokalzeit() { return (aktuelle ? *aktuelle : echte_quelle()).lokalzeit(); }

test_uhr::test_uhr(std::uint32_t ticks_start, bool laeuft, std::int64_t millisekunden_start)
    : ticks_start_(ticks_start),
      ms_start_(millisekunden_start),
      laeuft_(laeuft),
      echt_start_(steady_ms()) {}

// Real steady milliseconds since construction (only while `laeuft_`) plus all steps given to
// `vorstellen`: a standing clock moved by 300 reads 300.
std::int64_t test_uhr::vergangen() {
  return (laeuft_ ? steady_ms() - echt_start_ : 0) + vorgestellt_;
}

// The sum keeps only 32 bits, so this clock wraps like the real one: a start of 0xFFFFFF00 and 512
// ms elapsed read 0x100.
std::uint32_t test_uhr::ticks() {
  return ticks_start_ + static_cast<std::uint32_t>(vergangen());
}

std::int64_t test_uhr::millisekunden() { return ms_start_ + vergangen(); }

}  // namespace uhr
