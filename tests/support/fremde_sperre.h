#pragma once
// Another process that holds a folder's save lock (platform/kern/speicher_sperre.h) as a run
// hung in its save does: it takes the lock file ".zanvo-sperre" in `ordner` and keeps it
// until this object ends (the process is killed then), or, given a rename to make, until
// this process waits for it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

class fremde_sperre {
 public:
  // With `von` and `nach`: a window that ends at the same moment and has the lock first.
  // Once this process has opened the lock file to wait for it, the other process renames
  // `von` to `nach` (its save, e.g. a fallback folder it makes) and lets the lock go.
  explicit fremde_sperre(const std::string& ordner, const std::string& von = {},
                         const std::string& nach = {}) {
    // Everything the child needs is made before the fork: it only makes system calls.
    const std::string sperrdatei = ordner + "/.zanvo-sperre";
    char eigene_fds[64];
    std::snprintf(eigene_fds, sizeof eigene_fds, "/proc/%d/fd/", static_cast<int>(::getpid()));
    int bereit[2];
    if (::pipe(bereit) != 0) return;
    prozess_ = ::fork();
    if (prozess_ == 0) {
      // A read-only folder's lock file (made while it was writable) is locked as it is.
      int fd = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0) fd = ::open(sperrdatei.c_str(), O_RDONLY | O_CLOEXEC);
      const char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
      [[maybe_unused]] const ssize_t n = ::write(bereit[1], &c, 1);
      if (c == '1' && !von.empty()) {
        struct stat sperre;
        ::fstat(fd, &sperre);
        while (!offen_in(eigene_fds, sperre)) {
          const timespec t{0, 1000000L};
          ::nanosleep(&t, nullptr);
        }
        ::rename(von.c_str(), nach.c_str());
        ::_exit(0);
      }
      for (;;) ::pause();
    }
    char c = '0';
    gehalten_ = prozess_ > 0 && ::read(bereit[0], &c, 1) == 1 && c == '1';
    ::close(bereit[0]);
    ::close(bereit[1]);
  }
  ~fremde_sperre() {
    if (prozess_ <= 0) return;
    ::kill(prozess_, SIGKILL);
    ::waitpid(prozess_, nullptr, 0);
  }
  fremde_sperre(const fremde_sperre&) = delete;
  fremde_sperre& operator=(const fremde_sperre&) = delete;

  // The other process holds the lock now.
  bool gehalten() const { return gehalten_; }
  // The holding process (to stop it, as a holder hung in its save: SIGSTOP, SIGCONT).
  pid_t prozess() const { return prozess_; }

 private:
  // True when a descriptor listed in `fds` ("/proc/<pid>/fd/") is the file `datei`.
  static bool offen_in(const char* fds, const struct stat& datei) {
    for (int n = 0; n < 1024; ++n) {
      char pfad[96];
      std::snprintf(pfad, sizeof pfad, "%s%d", fds, n);
      struct stat st;
      if (::stat(pfad, &st) == 0 && st.st_dev == datei.st_dev && st.st_ino == datei.st_ino)
        return true;
    }
    return false;
  }

  pid_t prozess_ = -1;
  bool gehalten_ = false;
};
