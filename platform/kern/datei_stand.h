#pragma once
// What a run last saw of one of its files, so that at its end it can tell whether another
// run of the same program (a second window) has written the file since: two windows must
// never erase each other's work.
//
// A file's stamp is its device, inode, size, modification and status-change times
// (nanoseconds) and a 64-bit FNV-1a hash of its bytes. The suite's writers replace a file
// by renaming a new one over it, and the system changes the status-change time on every
// write (nobody can set it back), so the same inode, size and times mean the same bytes;
// otherwise the bytes decide: a copy written again with the same bytes is no change,
// since nothing of it would be lost. The hash costs one more read of a file the program
// reads anyway.
//
// How a program keeps its own work when the file changed is its own: a construction is
// written beside the other one, history lists and best lists take the other run's
// entries and add this run's new ones (`neue_eintraege`). Settings are preferences: the
// run that ends last writes them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kern/ordner.h"

struct datei_stempel {
  bool vorhanden = false;  // a regular file that could be read whole
  std::uint64_t geraet = 0, knoten = 0;
  std::uint64_t groesse = 0;
  std::int64_t geaendert_ns = 0, status_ns = 0;
  std::uint64_t streuwert = 0;
};

// The stamp of the file at `pfad` (links followed where a read follows them).
datei_stempel datei_stempel_nehmen(const std::string& pfad);
// True when both stamps stand for the same bytes (two missing files too).
bool gleicher_inhalt(const datei_stempel& a, const datei_stempel& b);

// One file of a program as this run last read or wrote it.
class datei_stand {
 public:
  // This run read, or wrote, the copy at `pfad`.
  void merken(const std::string& pfad);
  // This run read no copy.
  void vergessen();
  const std::string& pfad() const { return pfad_; }
  // True when `pfad` is the copy this run last read or wrote, with the same bytes.
  bool unveraendert(const std::string& pfad) const;
  // Before the end's write: the newest copy of `dateiname` along `kandidaten` (as
  // `neueste_kopie_lesen` finds it) is read with `lesen`, unless it is the copy this run
  // last saw, unchanged. True when another run's copy was read: the caller keeps both
  // runs' work (that copy then counts as taken in, platform/kern/ordner.h
  // `kopie_eingelesen`). False when nothing changed, or the newest copy does not read (it
  // is left as it lies).
  bool fremde_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                          const std::string& dateiname,
                          const std::function<bool(const std::string& pfad)>& lesen) const;

 private:
  std::string pfad_;
  datei_stempel stempel_;
};

// The local date and time as a piece of the name of a file kept beside another:
// "2026-12-13-221503".
std::string zeitstempel_jetzt();

// The entries of `jetzt` that `vorher` does not hold, each as often as it is there more,
// in their order in `jetzt`: what a run added to a list since it read it.
std::vector<std::string> neue_eintraege(const std::vector<std::string>& vorher,
                                        const std::vector<std::string>& jetzt);
