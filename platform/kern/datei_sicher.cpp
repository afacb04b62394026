#include "platform/kern/datei_sicher.h"

#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

datei_fehler eingespielt = datei_fehler::keiner;
int eingespielt_anzahl = 0;
std::string eingespielt_ordner;

// The failure the write of `pfad` is to suffer, counting it off.
datei_fehler fehler_fuer_diesen_lauf(const std::string& pfad) {
  if (eingespielt == datei_fehler::keiner || eingespielt_anzahl == 0) return datei_fehler::keiner;
  if (!eingespielt_ordner.empty() &&
      std::filesystem::path(pfad).parent_path().string() != eingespielt_ordner)
    return datei_fehler::keiner;
  const datei_fehler f = eingespielt;
  if (eingespielt_anzahl > 0 && --eingespielt_anzahl == 0) eingespielt = datei_fehler::keiner;
  return f;
}

constexpr int zufall_stellen = 8;

bool hex_ziffer(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// True when `name` is the temporary name this writer gives for `datei`.
bool temp_name_von(const std::string& name, const std::string& datei) {
  const std::string anfang = "." + datei + ".";
  const std::string ende = ".tmp";
  if (name.size() != anfang.size() + zufall_stellen + ende.size()) return false;
  if (name.compare(0, anfang.size(), anfang) != 0) return false;
  if (name.compare(name.size() - ende.size(), ende.size(), ende) != 0) return false;
  for (std::size_t i = anfang.size(); i < anfang.size() + zufall_stellen; ++i)
    if (!hex_ziffer(name[i])) return false;
  return true;
}

// Whether a save may write through the link `pfad` (`st` its own lstat): only a link of the
// user's own in a folder that no one else may write to. In a sticky or world-writable
// folder, or for a link someone else made, another user could point it at any file of
// ours; there the link itself is replaced instead.
bool verknuepfung_folgen(const std::string& pfad, const struct stat& st) {
  if (st.st_uid != ::geteuid()) return false;
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  struct stat o;
  if (::stat(ordner.empty() ? "." : ordner.c_str(), &o) != 0) return false;
  return (o.st_mode & (S_ISVTX | S_IWOTH)) == 0;
}

// The file that is really replaced: the target of a symbolic link where the link may be
// followed (hop by hop), else the link itself.
std::string ziel_der_verknuepfung(const std::string& pfad) {
  std::string aktuell = pfad;
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat st;
    if (::lstat(aktuell.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return aktuell;
    if (!verknuepfung_folgen(aktuell, st)) return aktuell;
    std::error_code ec;
    std::filesystem::path ziel = std::filesystem::read_symlink(aktuell, ec);
    if (ec) return aktuell;
    if (ziel.is_relative()) {
      // Relative to the link's real folder, as the system resolves it.
      const std::filesystem::path ordner = std::filesystem::path(aktuell).parent_path();
      const std::filesystem::path echt =
          std::filesystem::canonical(ordner.empty() ? std::filesystem::path(".") : ordner, ec);
      if (ec) return aktuell;
      ziel = echt / ziel;
    }
    aktuell = ziel.lexically_normal().string();
  }
  // A loop of links: the first one is replaced.
  return pfad;
}

// Creates a new temporary file beside `ziel` (mode 0666 less the umask, as any new file);
// -1 when the folder takes none.
int temp_datei_oeffnen(const std::string& ziel, std::string& temp_pfad) {
  const std::filesystem::path p(ziel);
  const std::string ordner = p.has_parent_path() ? p.parent_path().string() : ".";
  for (int versuch = 0; versuch < 100; ++versuch) {
    char zufall[zufall_stellen + 1];
    std::snprintf(zufall, sizeof zufall, "%08x", QRandomGenerator::global()->generate());
    temp_pfad = ordner + "/." + p.filename().string() + "." + zufall + ".tmp";
    const int fd = ::open(temp_pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

bool alles_schreiben(int fd, std::string_view stueck) {
  while (!stueck.empty()) {
    const ssize_t n = ::write(fd, stueck.data(), stueck.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    stueck.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

void datei_fehler_einspielen(datei_fehler schritt, int anzahl, std::string nur_in) {
  eingespielt = schritt;
  eingespielt_anzahl = schritt == datei_fehler::keiner ? 0 : anzahl;
  eingespielt_ordner = std::move(nur_in);
}

bool umbenennen_eingespielt_gesperrt(const std::string& ordner) {
  return eingespielt == datei_fehler::umbenennen && eingespielt_anzahl < 0 &&
         (eingespielt_ordner.empty() || eingespielt_ordner == ordner);
}

bool datei_sicher_schreiben(const std::string& pfad,
                            const std::function<bool(const stueck_ausgabe& ausgabe)>& inhalt) {
  if (pfad.empty()) return false;
  const datei_fehler fehler = fehler_fuer_diesen_lauf(pfad);
  const std::string ziel = ziel_der_verknuepfung(pfad);

  std::string temp_pfad;
  int fd = temp_datei_oeffnen(ziel, temp_pfad);
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces.
  struct stat alt;
  if (::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) ::fchmod(fd, alt.st_mode & 07777);

  bool gut = true;
  const stueck_ausgabe ausgabe = [&](std::string_view stueck) {
    if (gut && (fehler == datei_fehler::schreiben || !alles_schreiben(fd, stueck))) gut = false;
    return gut;
  };
  try {
    if (!inhalt(ausgabe) || fehler == datei_fehler::schreiben) gut = false;
  } catch (...) {
    ::close(fd);
    ::unlink(temp_pfad.c_str());
    throw;
  }

  // Flushed to the disk before the rename, so that a crash cannot leave an empty file
  // under the old name.
  if (gut && (::fsync(fd) != 0 || fehler == datei_fehler::schliessen)) gut = false;
  if (::close(fd) != 0) gut = false;

  if (gut && (fehler == datei_fehler::umbenennen || ::rename(temp_pfad.c_str(), ziel.c_str()) != 0))
    gut = false;
  if (!gut) ::unlink(temp_pfad.c_str());
  return gut;
}

int umbenennen_ohne_ersetzen(const std::string& von, const std::string& nach) {
  if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::link(von.c_str(), nach.c_str()) == 0) {
    ::unlink(von.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  const int fd = ::open(nach.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  // The name is ours now: the rename replaces only the empty file just made.
  if (::rename(von.c_str(), nach.c_str()) == 0) return 0;
  const int fehler = errno;
  ::unlink(nach.c_str());
  return fehler;
}

int zum_lesen_oeffnen(const std::string& pfad, int zusatz) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | zusatz;
  std::string aktuell = pfad;
  for (int schritt = 0; schritt < 40; ++schritt) {
    const int fd = ::open(aktuell.c_str(), flags | O_NOFOLLOW);
    if (fd >= 0 || errno != ELOOP) return fd;
    // ELOOP: the last component is a link (or the path runs in circles).
    struct stat st;
    if (::lstat(aktuell.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return -1;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) {
      errno = ELOOP;
      return -1;
    }
    std::error_code ec;
    std::filesystem::path ziel = std::filesystem::read_symlink(aktuell, ec);
    if (ec) return -1;
    if (ziel.is_relative()) ziel = std::filesystem::path(aktuell).parent_path() / ziel;
    aktuell = ziel.string();
  }
  errno = ELOOP;
  return -1;
}

bool datei_sicher_schreiben(const std::string& pfad, std::string_view bytes) {
  return datei_sicher_schreiben(pfad, [bytes](const stueck_ausgabe& ausgabe) {
    return ausgabe(bytes);
  });
}

int alte_temp_dateien_entfernen(const std::string& ordner,
                                const std::vector<std::string>& dateinamen,
                                int mindestalter_s) {
  namespace fs = std::filesystem;
  if (ordner.empty()) return 0;
  std::error_code ec;
  fs::directory_iterator it(ordner, ec);
  if (ec) return 0;
  const auto grenze = fs::file_time_type::clock::now() - std::chrono::seconds(mindestalter_s);
  int entfernt = 0;
  for (const fs::directory_entry& eintrag : it) {
    const std::string name = eintrag.path().filename().string();
    bool unser = false;
    for (const std::string& datei : dateinamen) unser = unser || temp_name_von(name, datei);
    if (!unser) continue;
    // Only plain files; a link of that name is left as it is.
    if (!eintrag.is_regular_file(ec) || eintrag.is_symlink(ec)) continue;
    const fs::file_time_type t = eintrag.last_write_time(ec);
    if (ec || t > grenze) continue;
    if (fs::remove(eintrag.path(), ec)) ++entfernt;
  }
  return entfernt;
}
