#include "platform/kern/ordner.h"

#include <QByteArray>
#include <QCryptographicHash>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/speicher_meldung.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <set>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* herkunft_notiz = "herkunft.txt";
// A note is a path and a line end; anything longer is not one of ours.
constexpr std::size_t notiz_hoechstgroesse = 64 * 1024;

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

// The note of a fallback subfolder, or nothing when it is missing, too large or not a
// plain file.
bool notiz_lesen(const std::string& ordner, std::string& inhalt) {
  const std::string pfad = ordner + "/" + herkunft_notiz;
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > notiz_hoechstgroesse)
    return false;
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return false;
  inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  if (datei.bad()) return false;
  if (!inhalt.empty() && inhalt.back() == '\n') inhalt.pop_back();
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

// Copies of this session that exist but did not read and could not be moved aside: no
// save may replace them.
std::set<std::string>& unlesbare_kopien() {
  static std::set<std::string> s;
  return s;
}

// A copy that did not read: moved aside and told, or kept from every later save.
void unlesbare_kopie(const std::string& pfad) {
  const std::string neu = beiseite_legen(pfad);
  if (neu.empty()) {
    unlesbare_kopien().insert(pfad);
    return;
  }
  unlesbar_beiseite_melden(pfad, neu);
}

// True when a save may write `pfad`: it is not an unread copy, or that copy has been moved
// aside by now.
bool darf_schreiben(const std::string& pfad) {
  auto& offen = unlesbare_kopien();
  const auto it = offen.find(pfad);
  if (it == offen.end()) return true;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(pfad, ec))) {
    offen.erase(it);
    return true;
  }
  const std::string neu = beiseite_legen(pfad);
  if (neu.empty()) return false;
  offen.erase(it);
  unlesbar_beiseite_melden(pfad, neu);
  return true;
}

void veraltete_ausweichkopien_entfernen(const std::vector<datenordner_kandidat>& kandidaten,
                                        const std::string& dateiname) {
  for (const datenordner_kandidat& k : kandidaten) {
    if (k.laufwerk_code == 0 || k.herkunft.empty() || !ausweichordner_gehoert(k.pfad, k.herkunft))
      continue;
    const std::string pfad = k.pfad + "/" + dateiname;
    // A copy that did not read has been moved aside or is kept from every save.
    if (unlesbare_kopien().count(pfad) != 0) continue;
    ::unlink(pfad.c_str());
  }
}

}  // namespace

bool ausweichordner_anlegen(const datenordner_kandidat& k) {
  if (k.herkunft.empty() || k.pfad.empty()) return false;
  const std::string wurzel = temp_ordner_pfad(k.laufwerk_code);
  if (wurzel.empty()) return false;
  temp_ordner_anlegen(k.laufwerk_code);
  if (privat_anlegen(k.pfad) < 0) return false;
  std::string inhalt;
  if (notiz_lesen(k.pfad, inhalt)) return inhalt == k.herkunft;
  if (!ohne_fremde_dateien(k.pfad)) return false;
  return datei_sicher_schreiben(k.pfad + "/" + herkunft_notiz, k.herkunft + "\n");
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
  fs::path p = fs::canonical(absolut, ec);
  if (ec) p = absolut.lexically_normal();
  return ohne_schraegstrich(p.string());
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
  std::string inhalt;
  return !herkunft.empty() && notiz_lesen(ordner, inhalt) && inhalt == herkunft;
}

std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner,
                                             bool mit_programmordner) {
  const std::string ursprung = ini_ordner.empty() ? datenordner_bestimmen() : ini_ordner;
  std::vector<datenordner_kandidat> folge = {{ursprung}};
  if (ini_ordner.empty() && mit_programmordner) folge.push_back({programm_ordner(), 0, {}, true});
  const std::string herkunft = herkunft_normalisieren(ursprung);
  for (const int code : {laufwerk_d, laufwerk_c}) {
    const std::string pfad = ausweichordner_pfad(code, herkunft);
    if (!pfad.empty() && ausweichordner_gehoert(pfad, herkunft))
      folge.push_back({pfad, code, herkunft});
  }
  return folge;
}

std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner) {
  const std::string ursprung = ini_ordner.empty() ? datenordner_bestimmen() : ini_ordner;
  const std::string herkunft = herkunft_normalisieren(ursprung);
  return {{ursprung},
          {ausweichordner_pfad(laufwerk_d, herkunft), laufwerk_d, herkunft},
          {ausweichordner_pfad(laufwerk_c, herkunft), laufwerk_c, herkunft}};
}

void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache) {
  dokumente_umgelenkt = ohne_schraegstrich(dokumente);
  cache_umgelenkt = ohne_schraegstrich(cache);
}

void unlesbare_kopien_vergessen() { unlesbare_kopien().clear(); }

std::string beiseite_legen(const std::string& pfad) {
  char stempel[32];
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&jetzt, &t);
  std::strftime(stempel, sizeof stempel, "%Y-%m-%d-%H%M%S", &t);
  const std::string anfang = pfad + ".unlesbar-" + stempel;
  for (int nummer = 1; nummer < 100; ++nummer) {
    const std::string neu = nummer == 1 ? anfang : anfang + "-" + std::to_string(nummer);
    if (::renameat2(AT_FDCWD, pfad.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0)
      return neu;
    if (errno == EINVAL) {
      // A file system without the no-replace rename: look first, then rename.
      std::error_code ec;
      if (fs::exists(fs::symlink_status(neu, ec))) continue;
      if (::rename(pfad.c_str(), neu.c_str()) == 0) return neu;
      return {};
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen) {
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
    if (k.pfad.empty()) continue;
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
  for (const kopie& c : folge) {
    ergebnis.ordner = c.ordner->pfad;
    const std::string pfad = c.ordner->pfad + "/" + dateiname;
    if (lesen(pfad)) {
      ergebnis.erfolg = true;
      break;
    }
    if (c.vorhanden && !c.ordner->nur_lesen) unlesbare_kopie(pfad);
  }
  return ergebnis;
}

ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen) {
  ordner_ergebnis ergebnis;
  const std::string erster_ordner = kandidaten.empty() ? std::string() : kandidaten.front().pfad;
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    const datenordner_kandidat& k = kandidaten[i];
    if (k.pfad.empty() || k.nur_lesen) continue;
    ergebnis.ordner = k.pfad;
    if (k.laufwerk_code != 0 && !ausweichordner_anlegen(k)) continue;
    if (!darf_schreiben(k.pfad + "/" + dateiname)) continue;
    if (schreiben(k.pfad)) {
      ergebnis.erfolg = true;
      if (i == 0) veraltete_ausweichkopien_entfernen(kandidaten, dateiname);
      else ausweichordner_melden(k.pfad);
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
    alte_temp_dateien_entfernen(k.pfad, dateinamen);
}
