#pragma once
// Another process that holds a folder's save lock (platform/kern/speicher_sperre.h) as a run
// hung in its save does: it takes the lock file ".zanvo-sperre" in `ordner` and keeps it
// until this object ends (the process is killed then).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class fremde_sperre {
 public:
  explicit fremde_sperre(const std::string& ordner) {
    int bereit[2];
    if (::pipe(bereit) != 0) return;
    prozess_ = ::fork();
    if (prozess_ == 0) {
      const int fd = ::open((ordner + "/.zanvo-sperre").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      const char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
      [[maybe_unused]] const ssize_t n = ::write(bereit[1], &c, 1);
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

 private:
  pid_t prozess_ = -1;
  bool gehalten_ = false;
};
