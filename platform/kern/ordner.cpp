#include "platform/kern/ordner.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/datei_stand.h"
#include "platform/kern/klang.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <string_view>
#include <tuple>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* herkunft_notiz = "herkunft.txt";
// A note is a path and a line end; anything longer is not one of ours.
constexpr std::size_t notiz_hoechstgroesse = 64 * 1024;
// The second line of a note this version writes: the origin stands in it as the user named
// it. Notes of older versions hold the origin alone, and for a "/INI" folder the oldest
// wrote its resolved path: only those may be taken over by another origin's run.
constexpr const char* notiz_kennung = "wie benannt";

std::string dokumente_umgelenkt;
std::string cache_umgelenkt;

std::string ohne_schraegstrich(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

std::string umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert ? std::string(wert) : std::string();
}

// The home folder as the system names it, byte for byte.
std::string heim_ordner() {
  std::string heim = umgebung("HOME");
  if (heim.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) heim = pw->pw_dir;
  }
  return heim.empty() ? std::string() : ohne_schraegstrich(heim);
}

// An XDG base folder: the variable when it holds an absolute path, else home + `sonst`.
std::string xdg_ordner(const char* variable, const char* sonst) {
  const std::string wert = umgebung(variable);
  if (!wert.empty() && wert.front() == '/') return ohne_schraegstrich(wert);
  const std::string heim = heim_ordner();
  return heim.empty() ? std::string() : (heim == "/" ? std::string() : heim) + sonst;
}

// XDG_DOCUMENTS_DIR of the user's "user-dirs.dirs", read as bytes ("$HOME/Dokumente" or
// an absolute path); empty when the file does not name one.
std::string xdg_dokumente() {
  const std::string config = xdg_ordner("XDG_CONFIG_HOME", "/.config");
  if (config.empty()) return {};
  std::ifstream datei(config + "/user-dirs.dirs", std::ios::binary);
  std::string zeile;
  const std::string schluessel = "XDG_DOCUMENTS_DIR=";
  std::string wert;
  while (std::getline(datei, zeile)) {
    const std::size_t a = zeile.find_first_not_of(" \t");
    if (a == std::string::npos || zeile.compare(a, schluessel.size(), schluessel) != 0) continue;
    wert = zeile.substr(a + schluessel.size());
  }
  while (!wert.empty() && (wert.back() == '\r' || wert.back() == ' ')) wert.pop_back();
  if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"')
    wert = wert.substr(1, wert.size() - 2);
  if (wert.rfind("$HOME", 0) == 0) {
    const std::string heim = heim_ordner();
    if (heim.empty()) return {};
    wert = (heim == "/" ? std::string() : heim) + wert.substr(5);
  }
  if (wert.empty() || wert.front() != '/') return {};
  return ohne_schraegstrich(fs::path(wert).lexically_normal().string());
}

std::string dokumente_wurzel() {
  if (!dokumente_umgelenkt.empty()) return dokumente_umgelenkt;
  const std::string xdg = xdg_dokumente();
  if (!xdg.empty()) return xdg;
  const std::string heim = heim_ordner();
  return heim.empty() ? std::string() : (heim == "/" ? std::string() : heim) + "/Documents";
}

std::string cache_wurzel() {
  if (!cache_umgelenkt.empty()) return cache_umgelenkt;
  // The generic cache folder, not a per-program one: all four programs share the
  // fallback folders as they shared the drive folders.
  return xdg_ordner("XDG_CACHE_HOME", "/.cache");
}

// mkdir with mode 0700 (set again afterwards: the umask may have taken bits away).
// 1 = created now, 0 = was there as a folder, -1 = failed.
int privat_anlegen(const std::string& pfad) {
  if (::mkdir(pfad.c_str(), 0700) == 0) {
    ::chmod(pfad.c_str(), 0700);
    return 1;
  }
  if (errno != EEXIST) return -1;
  struct stat st;
  return (::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 0 : -1;
}

// What the note of a fallback subfolder says.
struct notiz {
  std::string herkunft;
  bool wie_benannt = false;  // written by this version (`notiz_kennung`)
};

std::string notiz_text(const std::string& herkunft) {
  return herkunft + "\n" + notiz_kennung + "\n";
}

// The note of a fallback subfolder, or nothing when it is missing, too large or not a
// plain file.
bool notiz_lesen(const std::string& ordner, notiz& n) {
  const std::string pfad = ordner + "/" + herkunft_notiz;
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > notiz_hoechstgroesse)
    return false;
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return false;
  std::string inhalt(std::istreambuf_iterator<char>(datei), {});
  if (datei.bad()) return false;
  const std::string kennung = std::string("\n") + notiz_kennung + "\n";
  n.wie_benannt = inhalt.size() > kennung.size() &&
                  inhalt.compare(inhalt.size() - kennung.size(), kennung.size(), kennung) == 0;
  if (n.wie_benannt)
    inhalt.resize(inhalt.size() - kennung.size());
  else if (!inhalt.empty() && inhalt.back() == '\n')
    inhalt.pop_back();
  n.herkunft = std::move(inhalt);
  return true;
}

// True when `ordner` holds a note naming `herkunft`. A note an older version wrote for it
// gets this version's mark now, so that no run of another origin takes it over as an older
// version's copies of its own.
bool eigene_notiz(const std::string& ordner, const std::string& herkunft) {
  notiz n;
  if (herkunft.empty() || !notiz_lesen(ordner, n) || n.herkunft != herkunft) return false;
  if (!n.wie_benannt) datei_sicher_schreiben(ordner + "/" + herkunft_notiz, notiz_text(herkunft));
  return true;
}

// Only the temporary files of a killed write of the note itself may lie in a subfolder
// that has no note yet; anything else belongs to somebody we cannot name.
bool ohne_fremde_dateien(const std::string& ordner) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(ordner, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(std::string(".") + herkunft_notiz + ".", 0) != 0) return false;
  }
  return !ec;
}

// True when `ordner` holds nothing but its note (and the temporary files of a killed write
// of it).
bool ohne_fremde_dateien_ausser_notiz(const std::string& ordner) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(ordner, ec)) {
    const std::string name = e.path().filename().string();
    if (name != herkunft_notiz && name.rfind(std::string(".") + herkunft_notiz + ".", 0) != 0)
      return false;
  }
  return !ec;
}

// What a file was when this run read it fully or wrote it: a file lying at a place with
// the same identity needs no new check before a save replaces it.
struct datei_kennung {
  dev_t geraet;
  ino_t knoten;
  off_t groesse;
  std::int64_t sekunden;
  long nanosekunden;
  auto operator<=>(const datei_kennung&) const = default;
};

struct sitzung {
  // The files read fully or written by this run.
  std::set<datei_kennung> bekannt;
  // The copies whose content reached this run: taken by its read, merged into its own at
  // the end, or written by it. A superseded copy that is not among them holds a save this
  // run never saw.
  std::set<datei_kennung> eingelesen;
  // Copies taken but read only in part: path and the last line read.
  std::map<std::string, std::size_t> teilweise;
};

sitzung& diese_sitzung() {
  static sitzung s;
  return s;
}

std::optional<datei_kennung> kennung_von(const std::string& pfad) {
  struct stat st;
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return datei_kennung{st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
                       st.st_mtim.tv_nsec};
}

// `pfad` as it lies now was read fully or written by this run.
void als_bekannt_vermerken(const std::string& pfad) {
  if (const auto k = kennung_von(pfad)) diese_sitzung().bekannt.insert(*k);
}

bool bekannt(const std::string& pfad) {
  const auto k = kennung_von(pfad);
  return k && diese_sitzung().bekannt.count(*k) != 0;
}

bool eingelesen(const std::string& pfad) {
  const auto k = kennung_von(pfad);
  return k && diese_sitzung().eingelesen.count(*k) != 0;
}

// The bytes of `pfad`; false in `gelesen` when it could not be read whole.
std::string inhalt_von(const std::string& pfad, bool& gelesen) {
  std::ifstream datei(pfad, std::ios::binary);
  std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  gelesen = datei.good() || datei.eof();
  return inhalt;
}

// A copy that did not read (or was read only in part): moved aside and told, or kept and
// told. True when it is out of the way.
bool unlesbare_kopie(const std::string& pfad) {
  sitzung& s = diese_sitzung();
  auto teil = s.teilweise.find(pfad);
  const std::string neu = beiseite_legen(pfad);
  // A file whose damage lies in no one line (lines left out here and there) is told as
  // one that did not read.
  if (teil != s.teilweise.end() && teil->second == 0) {
    s.teilweise.erase(teil);
    teil = s.teilweise.end();
  }
  if (neu.empty()) {
    if (teil != s.teilweise.end()) teilweise_gelesen_behalten_melden(pfad, teil->second);
    else unlesbar_behalten_melden(pfad);
    return false;
  }
  if (teil != s.teilweise.end()) {
    const std::size_t zeile = teil->second;
    s.teilweise.erase(teil);
    teilweise_gelesen_beiseite_melden(pfad, neu, zeile);
  } else {
    unlesbar_beiseite_melden(pfad, neu);
  }
  return true;
}

// True when nothing at `pfad` could be lost by replacing or removing it: no file lies
// there, or the one lying there was read fully or written by this run, or it reads now
// with `pruefen`; otherwise it is moved aside. False when it had to be kept.
bool platz_frei(const std::string& pfad, const std::function<bool(const std::string&)>& pruefen) {
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0) return true;
  // A link is replaced by the writer's own rules (platform/kern/datei_sicher.h); the file it
  // points at is looked at like any file, a dangling one holds nothing.
  if (S_ISLNK(st.st_mode) ? !kennung_von(pfad) : !S_ISREG(st.st_mode)) return true;
  if (diese_sitzung().teilweise.count(pfad) == 0) {
    if (bekannt(pfad)) return true;
    if (pruefen && pruefen(pfad)) {
      als_bekannt_vermerken(pfad);
      return true;
    }
  }
  return unlesbare_kopie(pfad);
}

// Removes the copy `pfad` of an older save, which the save just made (`geschrieben`, in
// `ziel_ordner`) supersedes; one that does not read is moved aside instead, one that must
// be kept stays. A copy whose content never reached this run holds work nobody has seen
// since (another spelling of the same folder fell back there, and this run took the newer
// file that a run by the folder's path brought home): it is kept beside the file just
// saved and the user is told where, unless it holds the same bytes.
void ueberholte_kopie_entfernen(const std::string& pfad, const std::string& dateiname,
                                const std::string& geschrieben, const std::string& ziel_ordner,
                                const std::function<bool(const std::string&)>& pruefen) {
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0) return;
  if (!platz_frei(pfad, pruefen)) return;
  if (!eingelesen(pfad)) {
    bool gelesen = false, auch = false;
    const std::string inhalt = inhalt_von(pfad, gelesen);
    if (!gelesen) return;
    if (inhalt != inhalt_von(geschrieben, auch) || !auch) {
      const std::string neu = daneben_schreiben(
          {datenordner_kandidat(ziel_ordner)}, dateiname,
          [&inhalt](const std::string& p) { return datei_sicher_schreiben(p, inhalt); }, false);
      if (neu.empty()) return;
      ausweichkopie_behalten_melden(dateiname, neu);
    }
  }
  ::unlink(pfad.c_str());
}

void veraltete_ausweichkopien_entfernen(const std::vector<datenordner_kandidat>& kandidaten,
                                        const std::string& dateiname, bool auch_eigene,
                                        const std::string& geschrieben,
                                        const std::string& ziel_ordner,
                                        const std::function<bool(const std::string&)>& pruefen) {
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.laufwerk_code == 0 || k.herkunft.empty() || (!k.alt && !auch_eigene) ||
        !ausweichordner_gehoert(k.pfad, k.herkunft))
      continue;
    ueberholte_kopie_entfernen(k.pfad + "/" + dateiname, dateiname, geschrieben, ziel_ordner,
                               pruefen);
    // An older version's subfolder that holds nothing but its note any more goes too.
    if (k.alt && ohne_fremde_dateien_ausser_notiz(k.pfad)) {
      ::unlink((k.pfad + "/" + herkunft_notiz).c_str());
      ::rmdir(k.pfad.c_str());
    }
  }
}

// --- Older versions' subfolders of the same origin --------------------------------------------

// Whether `notiz` names `ordner` as the oldest versions recorded a folder: its resolved
// path where it exists, else its path made absolute and normal by its text.
bool aufgeloest_benannt(const std::string& notiz, const std::string& ordner) {
  std::error_code ec;
  const fs::path echt = fs::canonical(ordner, ec);
  if (!ec) return notiz == echt.string();
  return notiz == herkunft_normalisieren(ordner);
}

// Whether an older version's note `notiz` stood for the origin `herkunft`: for the data
// folder the documents folder or the data folder, for a "/INI" folder its path, each as
// that version recorded it (resolved). A note this version wrote never stands for another
// origin than its own, and nothing is decided by following another user's link.
bool alte_notiz_fuer(const notiz& n, const std::string& herkunft) {
  const std::string& text = n.herkunft;
  if (n.wie_benannt || text.empty() || text.front() != '/' || text == herkunft) return false;
  if (herkunft == datenordner_herkunft) {
    const std::string dokumente = standard_dokumentordner();
    if (fremdes_im_pfad(dokumente) != fremder_pfad::keiner) return false;
    const std::string zanvo = (dokumente == "/" ? std::string() : dokumente) + "/Zanvo";
    return aufgeloest_benannt(text, dokumente) || aufgeloest_benannt(text, zanvo);
  }
  return aufgeloest_benannt(text, herkunft);
}

// A subfolder of temp-d or temp-c with its note.
struct ausweich_unterordner {
  std::string pfad;
  int laufwerk_code = 0;
  notiz n;
};

// The subfolders of temp-d and temp-c that hold a readable note, but those of `herkunft`
// itself; in the order of their names.
std::vector<ausweich_unterordner> fremde_ausweichordner(const std::string& herkunft) {
  std::vector<ausweich_unterordner> folge;
  for (const int code : {laufwerk_d, laufwerk_c}) {
    const std::string wurzel = temp_ordner_pfad(code);
    const std::string eigener = ausweichordner_pfad(code, herkunft);
    DIR* d = wurzel.empty() ? nullptr : ::opendir(wurzel.c_str());
    if (!d) continue;
    std::vector<std::string> namen;
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != ".." && (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN))
        namen.push_back(name);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    for (const std::string& name : namen) {
      const std::string pfad = wurzel + "/" + name;
      if (pfad == eigener) continue;
      struct stat st;
      if (::lstat(pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
      ausweich_unterordner u{pfad, code, {}};
      if (notiz_lesen(pfad, u.n)) folge.push_back(std::move(u));
    }
  }
  return folge;
}

// The subfolders of temp-d and temp-c that an older version made for `herkunft`; none for
// a refused folder.
std::vector<datenordner_kandidat> alte_ausweichordner(const std::string& herkunft, bool gesperrt) {
  std::vector<datenordner_kandidat> alte;
  if (gesperrt) return alte;
  for (ausweich_unterordner& u : fremde_ausweichordner(herkunft))
    if (alte_notiz_fuer(u.n, herkunft))
      alte.push_back({std::move(u.pfad), u.laufwerk_code, std::move(u.n.herkunft), false, true});
  return alte;
}

// The folder an origin stands for today: for the data folder the one it is now (not made
// here), for a "/INI" folder its path.
std::string ordner_der_herkunft(const std::string& herkunft) {
  if (herkunft != datenordner_herkunft) return herkunft;
  const std::string dokumente = standard_dokumentordner();
  const std::string zanvo = (dokumente == "/" ? std::string() : dokumente) + "/Zanvo";
  std::error_code ec;
  return fs::is_directory(zanvo, ec) ? zanvo : dokumente;
}

// Device and node of the folder at `pfad`, following links; nothing where there is none.
std::optional<std::pair<dev_t, ino_t>> ordner_knoten(const std::string& pfad) {
  struct stat st;
  if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return std::make_pair(st.st_dev, st.st_ino);
}

// The origin of the fallback subfolders among `kandidaten` (as `schreibordner` gives them).
std::string herkunft_von(const std::vector<datenordner_kandidat>& kandidaten) {
  for (const datenordner_kandidat& k : kandidaten)
    if (k.laufwerk_code != 0 && !k.alt) return k.herkunft;
  return {};
}

// This version's fallback subfolders of other spellings of the folder `kandidaten` write
// to first: their notes name another origin that is, today, the same existing folder (a
// link of the user's to it, or the data folder named with "/INI"). Their copies are never
// read for this folder; a start only keeps what they hold and its own file would hide.
// None for a refused folder, and none reached through another user's link.
std::vector<datenordner_kandidat> andere_schreibweisen(
    const std::vector<datenordner_kandidat>& kandidaten) {
  std::vector<datenordner_kandidat> andere;
  const std::string herkunft = herkunft_von(kandidaten);
  if (kandidaten.empty() || kandidaten.front().gesperrt || herkunft.empty()) return andere;
  const auto eigener = ordner_knoten(kandidaten.front().pfad);
  if (!eigener) return andere;
  for (ausweich_unterordner& u : fremde_ausweichordner(herkunft)) {
    const std::string& fuer = u.n.herkunft;
    if (!u.n.wie_benannt || fuer == herkunft ||
        (fuer != datenordner_herkunft && (fuer.empty() || fuer.front() != '/')))
      continue;
    const std::string ordner = ordner_der_herkunft(fuer);
    if (fremdes_im_pfad(ordner) != fremder_pfad::keiner || ordner_knoten(ordner) != eigener)
      continue;
    andere.push_back({std::move(u.pfad), u.laufwerk_code, fuer});
  }
  return andere;
}

// The fallback copies of `dateiname` that a start read past and nobody would read again:
// those of its own origin and of an older version that its read did not take (a newer file
// lay elsewhere), and those of another spelling of the same folder that are older than the
// folder's own file, which that spelling's runs read instead. A newer one is left to them.
std::vector<std::string> uebergangene_kopien(const std::vector<datenordner_kandidat>& kandidaten,
                                             const std::string& dateiname) {
  std::vector<std::string> folge;
  const auto datei_zeit = [](const std::string& pfad) -> std::optional<timespec> {
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mtim;
  };
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.laufwerk_code == 0 || k.herkunft.empty() ||
        (!k.alt && !ausweichordner_gehoert(k.pfad, k.herkunft)))
      continue;
    const std::string pfad = k.pfad + "/" + dateiname;
    if (datei_zeit(pfad) && !eingelesen(pfad)) folge.push_back(pfad);
  }
  if (kandidaten.empty()) return folge;
  const auto zu_hause = datei_zeit(kandidaten.front().pfad + "/" + dateiname);
  if (!zu_hause) return folge;
  for (const datenordner_kandidat& k : andere_schreibweisen(kandidaten)) {
    const std::string pfad = k.pfad + "/" + dateiname;
    const auto t = datei_zeit(pfad);
    if (t && !eingelesen(pfad) &&
        std::tie(t->tv_sec, t->tv_nsec) < std::tie(zu_hause->tv_sec, zu_hause->tv_nsec))
      folge.push_back(pfad);
  }
  return folge;
}

// --- "/INI" folders behind another user's link ----------------------------------------------

// Whether a link that `besitzer` owns may lead a run of this user: its own, or the
// administrator's (who could do anything anyway).
bool verweis_vertraut(uid_t besitzer) { return besitzer == ::geteuid() || besitzer == 0; }

// The origin of this run and whether its folder may be used.
struct ursprung_angaben {
  std::string pfad;
  std::string herkunft;
  bool gesperrt = false;
};

ursprung_angaben ursprung_bestimmen(const std::string& ini_ordner) {
  if (ini_ordner.empty()) return {datenordner_bestimmen(), datenordner_herkunft, false};
  ursprung_angaben u{ini_ordner, herkunft_normalisieren(ini_ordner), false};
  switch (fremdes_im_pfad(ini_ordner)) {
    case fremder_pfad::keiner:
      break;
    case fremder_pfad::verweis:
      u.gesperrt = true;
      ordner_verweis_melden(ini_ordner);
      break;
    case fremder_pfad::ordner:
      u.gesperrt = true;
      fremder_ordner_melden(ini_ordner);
      break;
  }
  return u;
}

}  // namespace

bool ausweichordner_anlegen(const datenordner_kandidat& k) {
  if (k.herkunft.empty() || k.pfad.empty()) return false;
  const std::string wurzel = temp_ordner_pfad(k.laufwerk_code);
  if (wurzel.empty()) return false;
  temp_ordner_anlegen(k.laufwerk_code);
  if (privat_anlegen(k.pfad) < 0) return false;
  notiz n;
  if (notiz_lesen(k.pfad, n)) return eigene_notiz(k.pfad, k.herkunft);
  if (!ohne_fremde_dateien(k.pfad)) return false;
  return datei_sicher_schreiben(k.pfad + "/" + herkunft_notiz, notiz_text(k.herkunft));
}

std::string programm_ordner() {
  // From the link itself, so that the path keeps the system's bytes.
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : programm_ordner_fuer(exe.parent_path().string());
}

std::string programm_ordner_fuer(const std::string& programmdatei_ordner) {
  const std::string bei_programm = ohne_schraegstrich(programmdatei_ordner);
  if (bei_programm.empty()) return {};
  std::error_code ec;
  if (fs::is_regular_file(fs::path(bei_programm) / "chord.wav", ec)) return bei_programm;
  const fs::path installiert =
      (fs::path(bei_programm) / ".." / "share" / "zanvo").lexically_normal();
  if (fs::is_directory(installiert, ec)) return ohne_schraegstrich(installiert.string());
  return bei_programm;
}

std::string standard_dokumentordner() {
  const std::string p = dokumente_wurzel();
  if (!p.empty()) return p;
  const std::string heim = heim_ordner();
  return heim.empty() ? std::string("/") : heim;
}

bool ordner_anlegen(const std::string& pfad) {
  if (pfad.empty()) return false;
  std::error_code ec;
  fs::create_directories(pfad, ec);
  return fs::is_directory(pfad, ec);
}

std::string datenordner_bestimmen() {
  const std::string dokumente = standard_dokumentordner();
  const std::string zanvo = (dokumente == "/" ? std::string() : dokumente) + "/Zanvo";
  return ordner_anlegen(zanvo) ? zanvo : dokumente;
}

std::string temp_ordner_pfad(int laufwerk_code) {
  if (laufwerk_code == laufwerk_d) return cache_wurzel() + "/Zanvo/temp-d";
  if (laufwerk_code == laufwerk_c) return cache_wurzel() + "/Zanvo/temp-c";
  return std::string();
}

bool temp_ordner_anlegen(int laufwerk_code) {
  const std::string pfad = temp_ordner_pfad(laufwerk_code);
  if (pfad.empty()) return false;
  const std::string wurzel = cache_wurzel();
  if (!ordner_anlegen(wurzel)) return false;
  if (privat_anlegen(wurzel + "/Zanvo") < 0) return false;
  return privat_anlegen(pfad) == 1;
}

bool sonderordner_pfad(int id, std::string& pfad) {
  if (id != CSIDL_COMMON_DOCUMENTS && id != CSIDL_PERSONAL) return false;
  const std::string p = dokumente_wurzel();
  if (!p.empty()) pfad = p;
  return true;
}

std::string herkunft_normalisieren(const std::string& ordner) {
  if (ordner.empty()) return {};
  std::error_code ec;
  const fs::path absolut = fs::absolute(fs::path(ordner), ec);
  if (ec) return {};
  std::string p = absolut.lexically_normal().string();
  // POSIX lets a path begin with exactly two "/"; it is the root all the same.
  while (p.size() > 1 && p[0] == '/' && p[1] == '/') p.erase(0, 1);
  return ohne_schraegstrich(p);
}

std::string ausweichordner_pfad(int laufwerk_code, const std::string& herkunft) {
  const std::string wurzel = temp_ordner_pfad(laufwerk_code);
  if (wurzel.empty() || herkunft.empty()) return {};
  const QByteArray streuwert =
      QCryptographicHash::hash(QByteArray(herkunft.data(), static_cast<qsizetype>(herkunft.size())),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  return wurzel + "/" + streuwert.toStdString();
}

bool ausweichordner_gehoert(const std::string& ordner, const std::string& herkunft) {
  notiz n;
  return !herkunft.empty() && notiz_lesen(ordner, n) && n.herkunft == herkunft;
}

std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner,
                                             bool mit_programmordner) {
  const ursprung_angaben u = ursprung_bestimmen(ini_ordner);
  std::vector<datenordner_kandidat> folge = {{u.pfad}};
  folge.front().gesperrt = u.gesperrt;
  if (ini_ordner.empty() && mit_programmordner) folge.push_back({programm_ordner(), 0, {}, true});
  for (const int code : {laufwerk_d, laufwerk_c}) {
    const std::string pfad = ausweichordner_pfad(code, u.herkunft);
    if (!pfad.empty() && eigene_notiz(pfad, u.herkunft)) folge.push_back({pfad, code, u.herkunft});
  }
  for (datenordner_kandidat& alt : alte_ausweichordner(u.herkunft, u.gesperrt))
    folge.push_back(std::move(alt));
  return folge;
}

std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner) {
  const ursprung_angaben u = ursprung_bestimmen(ini_ordner);
  std::vector<datenordner_kandidat> folge = {
      {u.pfad},
      {ausweichordner_pfad(laufwerk_d, u.herkunft), laufwerk_d, u.herkunft},
      {ausweichordner_pfad(laufwerk_c, u.herkunft), laufwerk_c, u.herkunft}};
  folge.front().gesperrt = u.gesperrt;
  for (datenordner_kandidat& alt : alte_ausweichordner(u.herkunft, u.gesperrt))
    folge.push_back(std::move(alt));
  return folge;
}

fremder_pfad fremdes_im_pfad(const std::string& ordner) {
  if (ordner.empty()) return fremder_pfad::keiner;
  std::error_code ec;
  const fs::path absolut = fs::absolute(fs::path(ordner), ec);
  if (ec) return fremder_pfad::keiner;
  // The components still to walk, the next one first; the path walked so far is real
  // (every link in it resolved), so ".." goes up as the system goes.
  std::vector<std::string> rest;
  for (const fs::path& teil : absolut.relative_path()) rest.push_back(teil.string());
  std::reverse(rest.begin(), rest.end());
  std::string bisher;  // "" stands for "/"
  int verweise = 0;
  while (!rest.empty()) {
    const std::string teil = std::move(rest.back());
    rest.pop_back();
    if (teil.empty() || teil == ".") continue;
    if (teil == "..") {
      const std::size_t schnitt = bisher.find_last_of('/');
      bisher = schnitt == std::string::npos ? std::string() : bisher.substr(0, schnitt);
      continue;
    }
    const std::string naechster = bisher + "/" + teil;
    struct stat st;
    // What does not exist yet holds nothing foreign; it is looked at again at the next use.
    if (::lstat(naechster.c_str(), &st) != 0) return fremder_pfad::keiner;
    if (!S_ISLNK(st.st_mode)) {
      // Another user's folder where everybody may make one: its owner decides what lies
      // in it (a link to a file of the user's, which a read would take in).
      struct stat oben;
      if (!verweis_vertraut(st.st_uid) && ::stat(bisher.empty() ? "/" : bisher.c_str(), &oben) == 0 &&
          (oben.st_mode & (S_ISVTX | S_IWOTH)) != 0)
        return fremder_pfad::ordner;
      bisher = naechster;
      continue;
    }
    if (!verweis_vertraut(st.st_uid)) return fremder_pfad::verweis;
    // A loop of links leads nowhere: the folder cannot be used anyway.
    if (++verweise > 40) return fremder_pfad::keiner;
    const fs::path ziel = fs::read_symlink(naechster, ec);
    if (ec) return fremder_pfad::keiner;
    if (ziel.is_absolute()) bisher.clear();
    std::vector<std::string> teile;
    for (const fs::path& t : ziel.relative_path()) teile.push_back(t.string());
    for (auto it = teile.rbegin(); it != teile.rend(); ++it) rest.push_back(*it);
  }
  return fremder_pfad::keiner;
}

void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache) {
  dokumente_umgelenkt = ohne_schraegstrich(dokumente);
  cache_umgelenkt = ohne_schraegstrich(cache);
}

void unlesbare_kopien_vergessen() { diese_sitzung() = sitzung{}; }

std::string beiseite_legen(const std::string& pfad) {
  const std::string anfang = pfad + ".unlesbar-" + zeitstempel_jetzt();
  if (umbenennen_eingespielt_gesperrt(fs::path(pfad).parent_path().string())) return {};
  for (int nummer = 1; nummer < 100; ++nummer) {
    const std::string neu = nummer == 1 ? anfang : anfang + "-" + std::to_string(nummer);
    const int fehler = umbenennen_ohne_ersetzen(pfad, neu);
    if (fehler == 0) return neu;
    if (fehler != EEXIST) return {};
  }
  return {};
}

std::string daneben_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                              const std::string& dateiname,
                              const std::function<bool(const std::string& pfad)>& schreiben,
                              bool verlust_nennen) {
  const std::size_t punkt = dateiname.find_last_of('.');
  const std::string stamm = punkt == std::string::npos ? dateiname : dateiname.substr(0, punkt);
  const std::string endung = punkt == std::string::npos ? std::string() : dateiname.substr(punkt);
  const std::string anfang = stamm + "-" + zeitstempel_jetzt();
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.pfad.empty() || k.nur_lesen || k.alt || k.gesperrt) continue;
    if (k.laufwerk_code != 0 && !ausweichordner_anlegen(k)) continue;
    if (umbenennen_eingespielt_gesperrt(k.pfad)) continue;
    // Written whole under a temporary name of the writer's kind, which the clean-up at a
    // later start knows (a run killed meanwhile leaves nothing else behind). The name is
    // made exclusively first: no other run writes under it meanwhile.
    std::string temp;
    for (int versuch = 0; versuch < 100 && temp.empty(); ++versuch) {
      char zufall[16];
      std::snprintf(zufall, sizeof zufall, "%08x", QRandomGenerator::global()->generate());
      const std::string name = k.pfad + "/." + dateiname + "." + zufall + ".tmp";
      const int fd =
          ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
      if (fd >= 0) {
        ::close(fd);
        temp = name;
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (temp.empty()) continue;
    if (!schreiben(temp)) {
      ::unlink(temp.c_str());
      continue;
    }
    for (int nummer = 1; nummer < 1000; ++nummer) {
      const std::string name =
          (nummer == 1 ? anfang : anfang + "-" + std::to_string(nummer)) + endung;
      const std::string neu = k.pfad + "/" + name;
      const int fehler = umbenennen_ohne_ersetzen(temp, neu);
      if (fehler == 0) {
        als_bekannt_vermerken(neu);
        return neu;
      }
      if (fehler != EEXIST) break;
    }
    ::unlink(temp.c_str());
  }
  const std::string erster = kandidaten.empty() ? std::string() : kandidaten.front().pfad;
  if (verlust_nennen) nicht_gespeichert_melden(erster.empty() ? dateiname : erster + "/" + dateiname);
  return {};
}

bool zu_hause_gelesen(const std::string& pfad,
                      const std::vector<datenordner_kandidat>& schreibordner) {
  if (pfad.empty()) return true;
  if (schreibordner.empty()) return false;
  const std::size_t schnitt = pfad.rfind('/');
  return schnitt != std::string::npos && pfad.substr(0, schnitt) == schreibordner.front().pfad;
}

std::vector<std::string> daneben_gelegte(const std::vector<datenordner_kandidat>& kandidaten,
                                         const std::string& dateiname) {
  const std::size_t punkt = dateiname.find_last_of('.');
  const std::string stamm = punkt == std::string::npos ? dateiname : dateiname.substr(0, punkt);
  const std::string endung = punkt == std::string::npos ? std::string() : dateiname.substr(punkt);
  // "stamm-" + "2026-12-13-221503" + optional "-n" + ending.
  const auto passt = [&](const std::string& name) {
    if (name.size() < stamm.size() + 1 + 17 + endung.size()) return false;
    if (name.compare(0, stamm.size() + 1, stamm + "-") != 0) return false;
    if (name.compare(name.size() - endung.size(), endung.size(), endung) != 0) return false;
    const std::string mitte =
        name.substr(stamm.size() + 1, name.size() - stamm.size() - 1 - endung.size());
    static constexpr std::string_view form = "dddd-dd-dd-dddddd";
    if (mitte.size() < form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i)
      if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(mitte[i])) : mitte[i] != '-')
        return false;
    const std::string rest = mitte.substr(form.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  std::vector<std::string> gefunden;
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.pfad.empty() || k.nur_lesen || k.alt || k.gesperrt) continue;
    std::vector<std::string> hier;
    std::error_code ec;
    for (fs::directory_iterator it(k.pfad, ec), ende; !ec && it != ende; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (passt(name) && it->is_regular_file(ec)) hier.push_back(k.pfad + "/" + name);
    }
    std::sort(hier.begin(), hier.end());
    gefunden.insert(gefunden.end(), hier.begin(), hier.end());
  }
  return gefunden;
}

int daneben_heimholen(const std::vector<datenordner_kandidat>& kandidaten,
                      const std::string& dateiname,
                      const std::function<bool(const std::string& pfad)>& einlesen,
                      const std::function<bool()>& speichern) {
  if (daneben_gelegte(kandidaten, dateiname).empty() &&
      uebergangene_kopien(kandidaten, dateiname).empty())
    return 0;
  const speicher_sperre sperre(kandidaten, false);
  if (!sperre.gehalten()) return 0;
  // Listed again under the lock: another start may have taken them home meanwhile.
  std::vector<std::string> genommen;
  for (const std::string& pfad : daneben_gelegte(kandidaten, dateiname))
    if (einlesen(pfad)) genommen.push_back(pfad);
  // A fallback copy goes only as it was taken: the save may have put the merged file in
  // its place (a folder still read-only saves to the same fallback subfolder).
  std::vector<std::pair<std::string, datei_kennung>> ausweich;
  for (const std::string& pfad : uebergangene_kopien(kandidaten, dateiname)) {
    const auto kennung = kennung_von(pfad);
    if (!kennung || !einlesen(pfad)) continue;
    kopie_eingelesen(pfad);
    ausweich.emplace_back(pfad, *kennung);
  }
  if ((genommen.empty() && ausweich.empty()) || !speichern()) return 0;
  for (const std::string& pfad : genommen) ::unlink(pfad.c_str());
  for (const auto& [pfad, kennung] : ausweich)
    if (kennung_von(pfad) == kennung) ::unlink(pfad.c_str());
  return static_cast<int>(genommen.size() + ausweich.size());
}

int ausweichkopien_daneben_legen(const std::vector<datenordner_kandidat>& kandidaten,
                                 const std::string& dateiname, const std::string& gelesen,
                                 const std::function<bool(const std::string& pfad)>& pruefen) {
  if (uebergangene_kopien(kandidaten, dateiname).empty()) return 0;
  const speicher_sperre sperre(kandidaten, false);
  if (!sperre.gehalten()) return 0;
  bool auch = false;
  const std::string gelesener_inhalt = gelesen.empty() ? std::string() : inhalt_von(gelesen, auch);
  int gelegt = 0;
  for (const std::string& pfad : uebergangene_kopien(kandidaten, dateiname)) {
    const auto kennung = kennung_von(pfad);
    bool ganz = false;
    if (!kennung || !pruefen(pfad)) continue;
    const std::string inhalt = inhalt_von(pfad, ganz);
    if (!ganz) continue;
    if (!auch || inhalt != gelesener_inhalt) {
      const std::string neu = daneben_schreiben(
          kandidaten, dateiname,
          [&inhalt](const std::string& p) { return datei_sicher_schreiben(p, inhalt); }, false);
      if (neu.empty()) continue;
      ausweichkopie_behalten_melden(dateiname, neu);
      ++gelegt;
    }
    if (kennung_von(pfad) == kennung) ::unlink(pfad.c_str());
  }
  return gelegt;
}

ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen,
                                    const std::function<bool(const std::string& pfad)>& pruefen) {
  using zeit = fs::file_time_type;
  const zeit jetzt = zeit::clock::now();
  const zeit spaetestens = jetzt + std::chrono::hours(24);

  struct kopie {
    const datenordner_kandidat* ordner;
    bool vorhanden = false;
    zeit geschrieben{};
  };
  std::vector<kopie> folge;
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.pfad.empty() || k.gesperrt) continue;
    kopie c{&k};
    std::error_code ec;
    const fs::path pfad = fs::path(k.pfad) / dateiname;
    if (fs::is_regular_file(pfad, ec)) {
      const zeit t = fs::last_write_time(pfad, ec);
      if (!ec) {
        c.vorhanden = true;
        c.geschrieben = t > spaetestens ? jetzt : t;
      }
    }
    folge.push_back(c);
  }
  std::stable_sort(folge.begin(), folge.end(), [](const kopie& a, const kopie& b) {
    if (a.vorhanden != b.vorhanden) return a.vorhanden;
    return a.vorhanden && a.geschrieben > b.geschrieben;
  });

  ordner_ergebnis ergebnis;
  std::size_t i = 0;
  for (; i < folge.size(); ++i) {
    const kopie& c = folge[i];
    ergebnis.ordner = c.ordner->pfad;
    const std::string pfad = c.ordner->pfad + "/" + dateiname;
    diese_sitzung().teilweise.erase(pfad);
    if (lesen(pfad)) {
      ergebnis.erfolg = true;
      if (diese_sitzung().teilweise.count(pfad) == 0) als_bekannt_vermerken(pfad);
      kopie_eingelesen(pfad);
      break;
    }
    if (c.vorhanden && !c.ordner->nur_lesen) unlesbare_kopie(pfad);
  }
  // The other copies that a save could replace or remove: each one reads, or goes aside.
  if (ergebnis.erfolg) {
    for (++i; i < folge.size() && folge[i].vorhanden; ++i) {
      if (folge[i].ordner->nur_lesen) continue;
      platz_frei(folge[i].ordner->pfad + "/" + dateiname, pruefen);
    }
  }
  return ergebnis;
}

void kopie_eingelesen(const std::string& pfad) {
  if (const auto k = kennung_von(pfad)) diese_sitzung().eingelesen.insert(*k);
}

void teilweise_gelesen(const std::string& pfad, std::size_t zeile) {
  diese_sitzung().teilweise[pfad] = zeile;
}

ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen,
                                  const std::function<bool(const std::string& pfad)>& pruefen) {
  ordner_ergebnis ergebnis;
  const std::string erster_ordner = kandidaten.empty() ? std::string() : kandidaten.front().pfad;
  // The look at what lies at each place and the file taking its place are one step against
  // every other run (within the caller's hold of the same lock, where it has one).
  const speicher_sperre sperre(kandidaten);
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    const datenordner_kandidat& k = kandidaten[i];
    if (k.pfad.empty() || k.nur_lesen || k.alt || k.gesperrt) continue;
    ergebnis.ordner = k.pfad;
    if (k.laufwerk_code != 0 && !ausweichordner_anlegen(k)) continue;
    const std::string ziel = k.pfad + "/" + dateiname;
    if (!platz_frei(ziel, pruefen)) continue;
    if (schreiben(k.pfad)) {
      ergebnis.erfolg = true;
      als_bekannt_vermerken(ziel);
      kopie_eingelesen(ziel);
      diese_sitzung().teilweise.erase(ziel);
      veraltete_ausweichkopien_entfernen(kandidaten, dateiname, i == 0, ziel, k.pfad, pruefen);
      if (i != 0) ausweichordner_melden(k.pfad);
      return ergebnis;
    }
  }
  if (piepen) klang::meldungston();
  nicht_gespeichert_melden(erster_ordner.empty() ? dateiname : erster_ordner + "/" + dateiname);
  return ergebnis;
}

void alte_temp_dateien_aufraeumen(const std::string& ini_ordner,
                                  const std::vector<std::string>& dateinamen) {
  for (const datenordner_kandidat& k : schreibordner(ini_ordner))
    if (!k.gesperrt) alte_temp_dateien_entfernen(k.pfad, dateinamen);
}
