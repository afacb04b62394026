#include "platform/kern/speicher_sperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <utility>

namespace {

constexpr const char* sperrdatei = ".zanvo-sperre";

std::chrono::milliseconds frist{5000};

// How many `sperren_halten` live now.
int halten_tiefe = 0;

// A lock this process holds, and how many guards share it.
struct gehaltene_sperre {
  int fd = -1;
  int guards = 0;
  bool gehalten = false;
};

std::map<std::pair<unsigned long long, unsigned long long>, gehaltene_sperre>& sperren() {
  static std::map<std::pair<unsigned long long, unsigned long long>, gehaltene_sperre> s;
  return s;
}

// A plain file to lock, opened without following a link and without blocking on a pipe;
// -1 when there is none.
int sperrdatei_oeffnen(const std::string& pfad, mode_t modus) {
  constexpr int immer = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | immer, modus);
  // A folder that is read-only now still has the file it got while it was writable.
  if (fd < 0) fd = ::open(pfad.c_str(), O_RDONLY | immer);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// True when `schreibordner` are the data folder's and it is the documents folder itself,
// not the suite's own subfolder.
bool dokumentordner_selbst(const std::vector<datenordner_kandidat>& schreibordner) {
  if (schreibordner.size() < 2 || schreibordner[1].herkunft != datenordner_herkunft) return false;
  return std::filesystem::path(schreibordner.front().pfad).filename() != "Zanvo";
}

// The lock file in the folder itself, where every run of it finds the same one.
int im_ordner_oeffnen(const std::vector<datenordner_kandidat>& schreibordner) {
  const datenordner_kandidat& ursprung = schreibordner.front();
  if (ursprung.pfad.empty() || ursprung.gesperrt) return -1;
  if (dokumentordner_selbst(schreibordner)) return -1;
  struct stat st;
  if (::stat(ursprung.pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  if ((st.st_mode & (S_ISVTX | S_IWOTH)) != 0) return -1;
  // Readable for the others who may write there, so that their runs can lock it too.
  return sperrdatei_oeffnen(ursprung.pfad + "/" + sperrdatei, 0644);
}

// The lock file in the user's private fallback folder, by the folder's identity where it
// exists (so that every spelling of it meets there), else by its origin.
int im_cache_oeffnen(const std::vector<datenordner_kandidat>& kandidaten) {
  std::string name;
  const datenordner_kandidat& ursprung = kandidaten.front();
  struct stat st;
  if (!ursprung.gesperrt && !ursprung.pfad.empty() && ::stat(ursprung.pfad.c_str(), &st) == 0) {
    char text[64];
    std::snprintf(text, sizeof text, "%llx-%llx", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    name = text;
  } else {
    for (const datenordner_kandidat& k : kandidaten) {
      if (k.laufwerk_code != 0 && !k.alt && !k.pfad.empty()) {
        name = std::filesystem::path(k.pfad).filename().string();
        break;
      }
    }
  }
  if (name.empty()) return -1;
  temp_ordner_anlegen(laufwerk_d);
  const std::string ordner = temp_ordner_pfad(laufwerk_d);
  if (ordner.empty()) return -1;
  return sperrdatei_oeffnen(ordner + "/.sperre-" + name, 0600);
}

void kurz_schlafen(long ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// The folder whose lock `fd` is, for the line on standard error.
std::string sperrdatei_name(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  std::error_code ec;
  const std::filesystem::path ziel = std::filesystem::read_symlink(link, ec);
  return ec ? std::string() : ziel.string();
}

// Takes the lock of `fd`, waiting up to the time set; false when it could not be had.
bool sperren_innerhalb_der_frist(int fd, bool warten) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  long pause_ms = 1;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    // ENOLCK, EINVAL and the like: this file system keeps no locks.
    if (errno != EWOULDBLOCK || !warten) return false;
    if (std::chrono::steady_clock::now() >= ende) {
      const std::string text = "Speichersperre nach " + std::to_string(frist.count()) +
                               " ms nicht erhalten, gespeichert wird ohne sie: " +
                               sperrdatei_name(fd) + "\n";
      std::fputs(text.c_str(), stderr);
      std::fflush(stderr);
      return false;
    }
    kurz_schlafen(pause_ms);
    pause_ms = std::min(pause_ms * 2, 20L);
  }
}

}  // namespace

speicher_sperre::speicher_sperre(const std::vector<datenordner_kandidat>& schreibordner,
                                 bool warten) {
  if (schreibordner.empty()) return;
  int fd = im_ordner_oeffnen(schreibordner);
  if (fd < 0) fd = im_cache_oeffnen(schreibordner);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return;
  }
  geraet_ = static_cast<unsigned long long>(st.st_dev);
  knoten_ = static_cast<unsigned long long>(st.st_ino);
  eingetragen_ = true;
  gehaltene_sperre& s = sperren()[{geraet_, knoten_}];
  ++s.guards;
  if (s.fd >= 0) {
    // An outer guard of this process has it already, or an earlier file of the same end
    // step kept it: a second lock on another descriptor would wait for ourselves.
    ::close(fd);
    gehalten_ = s.gehalten;
    return;
  }
  s.fd = fd;
  s.gehalten = sperren_innerhalb_der_frist(fd, warten);
  gehalten_ = s.gehalten;
}

speicher_sperre::~speicher_sperre() {
  if (!eingetragen_) return;
  auto& alle = sperren();
  const auto it = alle.find({geraet_, knoten_});
  if (it == alle.end() || --it->second.guards > 0) return;
  // Kept for the next file of the same end step.
  if (halten_tiefe > 0) return;
  // Closing the last descriptor of the file releases the lock.
  ::close(it->second.fd);
  alle.erase(it);
}

sperren_halten::sperren_halten() { ++halten_tiefe; }

sperren_halten::~sperren_halten() {
  if (--halten_tiefe > 0) return;
  auto& alle = sperren();
  for (auto it = alle.begin(); it != alle.end();) {
    if (it->second.guards > 0) {
      ++it;
      continue;
    }
    ::close(it->second.fd);
    it = alle.erase(it);
  }
}

void speicher_sperre_frist_setzen(std::chrono::milliseconds f) { frist = f; }

std::chrono::milliseconds speicher_sperre_frist() { return frist; }
