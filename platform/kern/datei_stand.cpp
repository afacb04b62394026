/*
 * Takes stamps of files and compares them, to tell whether another run wrote a copy since this run
 * last saw it. A stamp is made by opening through `zum_lesen_oeffnen`, hashing every byte with
 * FNV-1a and taking the identity and times from `fstat` of the same descriptor. `datei_stand`
 * keeps the path and stamp of the copy last read or written; `unveraendert` and
 * `fremde_kopie_lesen` compare a fresh stamp against it. It also gives a local time stamp for file
 * names and what a list gained against an older one.
 */
#include "platform/kern/datei_stand.h"

#include "platform/kern/datei_sicher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <map>

namespace {

constexpr std::uint64_t fnv_anfang = 14695981039346656037ull;
constexpr std::uint64_t fnv_faktor = 1099511628211ull;

}  // namespace

datei_stempel datei_stempel_nehmen(const std::string& pfad) {
  datei_stempel s;
  // O_NONBLOCK keeps the open of a FIFO under that name from waiting for a writer; the S_ISREG
  // test below then turns it away.
  const int fd = zum_lesen_oeffnen(pfad, O_NONBLOCK);
  if (fd < 0) return s;
  struct stat st;
  // The descriptor's own fstat, so the identity and times belong to the very file whose bytes are
  // hashed.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return s;
  }
  std::uint64_t h = fnv_anfang;
  char puffer[64 * 1024];
  bool gelesen = true;
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // A read error leaves `vorhanden` false, the same as a missing file, so a partly read file
      // never gets a hash.
      gelesen = false;
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      h ^= static_cast<unsigned char>(puffer[i]);
      h *= fnv_faktor;
    }
  }
  ::close(fd);
  if (!gelesen) return s;
  s.vorhanden = true;
  s.geraet = static_cast<std::uint64_t>(st.st_dev);
  s.knoten = static_cast<std::uint64_t>(st.st_ino);
  s.groesse = static_cast<std::uint64_t>(st.st_size);
  s.geaendert_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.status_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  s.streuwert = h;
  return s;
}

bool gleicher_inhalt(const datei_stempel& a, const datei_stempel& b) {
  if (a.vorhanden != b.vorhanden) return false;
  // Two missing files count as the same content.
  if (!a.vorhanden) return true;
  // Different sizes cannot hold the same bytes, whatever the hash says.
  if (a.groesse != b.groesse) return false;
  if (a.geraet == b.geraet && a.knoten == b.knoten && a.geaendert_ns == b.geaendert_ns &&
      a.status_ns == b.status_ns)
    return true;
  // Another inode or other times: the hash decides, so a copy renamed over with identical bytes is
  // no change.
  return a.streuwert == b.streuwert;
}

void datei_stand::merken(const std::string& pfad) {
  pfad_ = pfad;
  stempel_ = datei_stempel_nehmen(pfad);
}

void datei_stand::vergessen() {
  pfad_.clear();
  stempel_ = {};
}

bool datei_stand::unveraendert(const std::string& pfad) const {
  // A stamp of a missing file never counts as unchanged, so a file that has since appeared is
  // another run's.
  return !pfad_.empty() && pfad == pfad_ && stempel_.vorhanden &&
         gleicher_inhalt(stempel_, datei_stempel_nehmen(pfad));
}

bool datei_stand::fremde_kopie_lesen(
    const std::vector<datenordner_kandidat>& kandidaten, const std::string& dateiname,
    const std::function<bool(const std::string& pfad)>& lesen) const {
  // The newest copy decides, found by its time alone: reading it here must not count it as
  // read for the save (a copy read only in part, or one another run left that does not
  // read, is still moved aside before anything is written over it).
  std::string neueste;
  struct timespec neueste_zeit {};
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.pfad.empty() || k.gesperrt) continue;
    const std::string pfad = k.pfad + "/" + dateiname;
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Only a strictly later time replaces the choice, so of two copies with equal times the
    // earlier candidate wins.
    const bool neuer = neueste.empty() || st.st_mtim.tv_sec > neueste_zeit.tv_sec ||
                       (st.st_mtim.tv_sec == neueste_zeit.tv_sec &&
                        st.st_mtim.tv_nsec > neueste_zeit.tv_nsec);
    if (neuer) {
      neueste = pfad;
      neueste_zeit = st.st_mtim;
    }
  }
  if (neueste.empty() || unveraendert(neueste)) return false;
  if (!lesen(neueste)) return false;
  // The caller keeps its work (merged into its own, or left where it lies).
  kopie_eingelesen(neueste);
  return true;
}

std::string zeitstempel_jetzt() {
  char stempel[32];
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&jetzt, &t);
  std::strftime(stempel, sizeof stempel, "%Y-%m-%d-%H%M%S", &t);
  return stempel;
}

std::vector<std::string> neue_eintraege(const std::vector<std::string>& vorher,
                                        const std::vector<std::string>& jetzt) {
  std::map<std::string, int> alt;
  for (const std::string& e : vorher) ++alt[e];
  std::vector<std::string> neu;
  for (const std::string& e : jetzt) {
    // `alt` counts what is still unmatched; with vorher {a,a,b} and jetzt {a,b,a,a,c} the counts
    // run a 2→1→0, b 1→0, then the third a and c are new: {a,c}.
    int& zahl = alt[e];
    if (zahl > 0)
      --zahl;
    else
      neu.push_back(e);
  }
  return neu;
}
