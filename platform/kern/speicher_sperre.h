#pragma once
// One save at a time per data folder. A run of the suite that replaces one of its files
// holds the folder's save lock from the moment it looks at what lies there (another run's
// newer copy, a file this run did not read) until the new file has taken its place, so
// that no other run (a second window, another program of the suite) can write in between
// and have its work replaced unseen. A logout ends every window at once: their saves then
// follow one another.
//
// The lock is an advisory lock (flock) on a file that every run of the same folder finds:
//   - ".zanvo-sperre" in the folder itself, where the folder is the suite's own (the data
//     folder "Zanvo") or one the user named with "/INI", exists, is not refused for this
//     run and is not shared with everybody (neither sticky nor world-writable: no fixed
//     name is put into such a folder). Every spelling of the folder, and every user who
//     may write there, meets the same file; a folder that is read-only now uses the file
//     made while it was writable. The documents folder, when it has to serve as the data
//     folder itself, is the user's and gets no file of ours beyond the data files.
//   - otherwise (a missing, read-only or refused folder, a shared one, the documents
//     folder) a file in the user's private fallback folder temp-d, named after the
//     folder's identity (device and inode) or, where it does not exist, after its origin
//     (platform/kern/ordner.h).
// The system releases it when the guard ends or the process dies: a killed run never
// leaves it held.
//
// A lock that is not had within `speicher_sperre_frist` (five seconds: another run hangs
// in its save, or the file system keeps no locks) is not waited for any longer, so that
// no end hangs: the guard then holds nothing, and one line on standard error says so
// (for whoever reads a session's log: the end took these seconds). A caller that holds nothing never replaces
// a file that holds work (a construction, a term history, a best list): it writes it
// beside, under a new name (`daneben_schreiben`, platform/kern/ordner.h), and tells the
// user where. Settings, which the last ending run writes anyway, are written as usual.
//
// Guards of one process for the same lock may nest; the inner ones share the outer one's.
// While a `sperren_halten` lives, a lock that a guard took stays held after the guard
// ends, and a later guard of the same folder shares it (or shares the wait that failed):
// one end step writes all its files in a folder after one wait at most.
// GUI thread only.
#include <chrono>
#include <vector>

#include "platform/kern/ordner.h"

class speicher_sperre {
 public:
  // The lock of the folder that `schreibordner` (as `schreibordner` gives them) write for,
  // waited for up to the time below.
  // Without `warten` the lock is tried once: what needs it can wait for a later run.
  explicit speicher_sperre(const std::vector<datenordner_kandidat>& schreibordner,
                           bool warten = true);
  ~speicher_sperre();
  speicher_sperre(const speicher_sperre&) = delete;
  speicher_sperre& operator=(const speicher_sperre&) = delete;

  // True when this run holds the folder's lock now.
  bool gehalten() const { return gehalten_; }

 private:
  bool gehalten_ = false;
  // This guard's entry among the locks the process holds: the lock file's identity.
  bool eingetragen_ = false;
  unsigned long long geraet_ = 0, knoten_ = 0;
};

// Keeps the locks taken while it lives (see above) until it ends. May nest.
class sperren_halten {
 public:
  sperren_halten();
  ~sperren_halten();
  sperren_halten(const sperren_halten&) = delete;
  sperren_halten& operator=(const sperren_halten&) = delete;
};

// How long a save waits for the lock (5 s). Test seam: a short wait for a lock that
// another process holds on purpose.
void speicher_sperre_frist_setzen(std::chrono::milliseconds frist);
std::chrono::milliseconds speicher_sperre_frist();
