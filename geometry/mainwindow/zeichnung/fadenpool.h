#pragma once
// A few worker threads, started once and kept for the program's life, that the redraw hands
// its band work to (erasing the drawing bitmap, the 4:1 reduction): no thread is created
// per redraw.
//
// A job is a number of bands; the calling thread takes bands too, so a job always finishes
// even when no helper could be started or every helper sleeps on a busy machine. Bands are
// handed out one at a time from a shared counter, so a helper that starts late holds up one
// band at most. Which thread does which band does not change the result as long as the
// bands write disjoint memory, which is the callers' part.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace zirko {

class fadenpool {
 public:
  // Starts up to `helfer` threads; those that cannot be started are left out.
  explicit fadenpool(unsigned helfer);
  ~fadenpool();
  fadenpool(const fadenpool&) = delete;
  fadenpool& operator=(const fadenpool&) = delete;

  // Threads a job can use: the helpers that run, plus the calling thread.
  unsigned faeden() const { return static_cast<unsigned>(helfer_.size()) + 1; }

  // Runs `arbeit(band)` for every band 0 .. baender-1 on at most `faeden` threads (the
  // caller included; 0 and 1 mean the caller alone) and returns when all are done. Not
  // re-entrant: one job at a time, from one thread.
  template <class Arbeit>
  void verteilen(int baender, unsigned faeden, Arbeit&& arbeit) {
    using A = std::remove_reference_t<Arbeit>;
    ausfuehren(baender, faeden, &aufrufen<A>, const_cast<void*>(static_cast<const void*>(&arbeit)));
  }

  // The same job handed to the helpers alone, returning at once, so that the calling thread
  // can do other work meanwhile; `abwarten` then takes the bands still left and returns when
  // all are done. `arbeit` must live until then. A job begun so is waited for before the
  // pool's next job starts; without helpers it runs whole in `abwarten`.
  template <class Arbeit>
  void beginnen(int baender, unsigned faeden, Arbeit& arbeit) {
    ausschreiben(baender, faeden, &aufrufen<Arbeit>, static_cast<void*>(&arbeit));
  }
  void abwarten();

  // Times a helper was woken and found no band of a job meant for it: a job that uses some
  // of the helpers must not wake the others (each such wake is a thread switched in and out
  // for nothing, on every redraw).
  std::uint64_t vergeblich_geweckt() const { return vergeblich_.load(std::memory_order_relaxed); }

 private:
  using aufruf_t = void (*)(void*, int);
  template <class A>
  static void aufrufen(void* a, int band) {
    (*static_cast<A*>(a))(band);
  }
  void ausfuehren(int baender, unsigned faeden, aufruf_t aufruf, void* arbeit);
  // Publishes a job to the helpers; the calling thread joins in `abwarten`.
  void ausschreiben(int baender, unsigned faeden, aufruf_t aufruf, void* arbeit);
  void helfer_schleife(unsigned nummer);
  // Takes the next band of job `auftrag` of `baender` bands; false when that job has none
  // left (or is over).
  bool band_nehmen(std::uint32_t auftrag, int baender, int& band);
  void band_erledigt();

  std::vector<std::thread> helfer_;
  std::mutex sperre_;
  // One per helper: a job wakes the helpers it uses and no other.
  std::unique_ptr<std::condition_variable[]> wecker_;
  std::condition_variable fertig_;
  bool ende_ = false;
  // The current job, published under `sperre_`.
  std::uint32_t auftrag_ = 0;
  unsigned mithelfer_ = 0;  // helpers 0 .. mithelfer_-1 take part
  aufruf_t aufruf_ = nullptr;
  void* arbeit_ = nullptr;
  std::atomic<int> baender_{0};
  // Job number (high half) and next band (low half): a helper that wakes late sees that
  // the job it was woken for is over and takes nothing from the next one.
  std::atomic<std::uint64_t> naechstes_{0};
  std::atomic<int> erledigt_{0};
  std::atomic<std::uint64_t> vergeblich_{0};
  // The job begun and not yet waited for: its number (0: none), bands and work.
  std::uint32_t offen_ = 0;
  int offen_baender_ = 0;
  aufruf_t offen_aufruf_ = nullptr;
  void* offen_arbeit_ = nullptr;
};

// The processors this process may run on (its affinity: a process pinned to two of eight
// runs as on a machine of two, and threads beyond them only wait for one another); at
// least 1.
unsigned prozessoren();

// The redraw's pool: as many helpers as the process has processors beyond the first, at
// most 7.
// How many of them a job uses is the caller's choice; those left out sleep. Global because
// its threads are started once for the run, not per redraw.
fadenpool& zeichen_pool();

namespace detail {
// Test seam: pools made while this is set start no thread, as when the system refuses.
inline bool faeden_verweigert = false;
}  // namespace detail

}  // namespace zirko
