#include "geometry/mainwindow/zeichnung/fadenpool.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

namespace zirko {

fadenpool::fadenpool(unsigned helfer) {
  if (detail::faeden_verweigert) return;
  wecker_ = std::make_unique<std::condition_variable[]>(helfer);
  helfer_.reserve(helfer);
  for (unsigned i = 0; i < helfer; ++i) {
    try {
      helfer_.emplace_back([this, i] { helfer_schleife(i); });
    } catch (const std::system_error&) {
      break;  // no further thread to be had: the others and the caller share the bands
    }
  }
}

fadenpool::~fadenpool() {
  abwarten();
  {
    const std::lock_guard<std::mutex> l(sperre_);
    ende_ = true;
  }
  for (std::size_t i = 0; i < helfer_.size(); ++i) wecker_[i].notify_one();
  for (std::thread& t : helfer_) t.join();
}

bool fadenpool::band_nehmen(std::uint32_t auftrag, int baender, int& band) {
  std::uint64_t v = naechstes_.load(std::memory_order_acquire);
  for (;;) {
    if (static_cast<std::uint32_t>(v >> 32) != auftrag) return false;
    const int b = static_cast<int>(v & 0xFFFFFFFFu);
    // The count of this job, as read with it: the next job's, set up while the counter
    // still names this one, would hand a helper that woke late a band past this job's end,
    // to run with this job's data, which are gone.
    if (b >= baender) return false;
    if (naechstes_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) {
      band = b;
      return true;
    }
  }
}

void fadenpool::band_erledigt() {
  if (erledigt_.fetch_add(1, std::memory_order_acq_rel) + 1 ==
      baender_.load(std::memory_order_relaxed)) {
    const std::lock_guard<std::mutex> l(sperre_);
    fertig_.notify_one();
  }
}

void fadenpool::helfer_schleife(unsigned nummer) {
  std::uint32_t gesehen = 0;
  for (;;) {
    std::uint32_t auftrag;
    aufruf_t aufruf;
    void* arbeit;
    int baender;
    {
      std::unique_lock<std::mutex> l(sperre_);
      const auto bereit = [&] { return ende_ || (auftrag_ != gesehen && nummer < mithelfer_); };
      while (!bereit()) {
        wecker_[nummer].wait(l);
        if (!bereit()) vergeblich_.fetch_add(1, std::memory_order_relaxed);
      }
      if (ende_) return;
      gesehen = auftrag = auftrag_;
      aufruf = aufruf_;
      arbeit = arbeit_;
      baender = baender_.load(std::memory_order_relaxed);
    }
    // The job's data stay valid while it has bands left: the caller waits for all of them.
    int band;
    while (band_nehmen(auftrag, baender, band)) {
      aufruf(arbeit, band);
      band_erledigt();
    }
  }
}

void fadenpool::ausfuehren(int baender, unsigned faeden, aufruf_t aufruf, void* arbeit) {
  ausschreiben(baender, faeden, aufruf, arbeit);
  abwarten();
}

void fadenpool::ausschreiben(int baender, unsigned faeden, aufruf_t aufruf, void* arbeit) {
  abwarten();  // one job at a time
  if (baender <= 0) return;
  offen_baender_ = baender;
  offen_aufruf_ = aufruf;
  offen_arbeit_ = arbeit;
  const unsigned mit = std::min(faeden > 0 ? faeden - 1 : 0u, static_cast<unsigned>(helfer_.size()));
  if (mit == 0 || baender == 1) {
    offen_ = 0;  // the calling thread does it alone, in `abwarten`
    return;
  }
  {
    const std::lock_guard<std::mutex> l(sperre_);
    offen_ = ++auftrag_;
    mithelfer_ = mit;
    aufruf_ = aufruf;
    arbeit_ = arbeit;
    baender_.store(baender, std::memory_order_relaxed);
    erledigt_.store(0, std::memory_order_relaxed);
    naechstes_.store(std::uint64_t{offen_} << 32, std::memory_order_release);
  }
  for (unsigned i = 0; i < mit; ++i) wecker_[i].notify_one();
}

void fadenpool::abwarten() {
  const int baender = offen_baender_;
  if (baender <= 0) return;
  offen_baender_ = 0;
  if (offen_ == 0) {
    for (int b = 0; b < baender; ++b) offen_aufruf_(offen_arbeit_, b);
    return;
  }
  const std::uint32_t auftrag = offen_;
  offen_ = 0;
  int band;
  while (band_nehmen(auftrag, baender, band)) {
    offen_aufruf_(offen_arbeit_, band);
    band_erledigt();
  }
  std::unique_lock<std::mutex> l(sperre_);
  // Every band is taken by now; a helper that wakes late finds none left, and the next
  // job's number tells it apart from this one.
  fertig_.wait(l, [&] { return erledigt_.load(std::memory_order_acquire) == baender; });
}

unsigned prozessoren() {
  cpu_set_t menge;
  CPU_ZERO(&menge);
  if (sched_getaffinity(0, sizeof menge, &menge) == 0) {
    const int n = CPU_COUNT(&menge);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(std::thread::hardware_concurrency(), 1u);
}

fadenpool& zeichen_pool() {
  // Never destroyed: a redraw may still run while static objects go at the program's end.
  static fadenpool* pool = new fadenpool(std::min(prozessoren(), 8u) - 1);
  return *pool;
}

}  // namespace zirko
