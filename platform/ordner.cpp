/*
 * Works out the folders the programs read from and write to, and walks candidate lists of them.
 * The documents root and the cache root come from the system unless ordner_wurzeln_setzen has
 * redirected them. leseordner and schreibordner build ordered lists from those roots and the
 * program folder. neueste_kopie_lesen reorders existing copies so that the newest is read first,
 * and entlang_schreiben tries each folder in turn, creating a fallback folder just before its try
 * and reporting through speicher_meldung.
 */
#include "platform/ordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/datei_sicher.h"
#include "platform/klang.h"
#include "platform/speicher_meldung.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Redirected roots, already stripped of trailing slashes; an empty string means the system's
// folder is used.
std::string dokumente_umgelenkt;
std::string cache_umgelenkt;

// At least one character is kept, so "/" stays "/" instead of becoming empty, while "a//" becomes
// "a".
std::string ohne_schraegstrich(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}

// The system's folder, or "" when it has none.
std::string qt_ort(QStandardPaths::StandardLocation ort) {
  const QString p = QStandardPaths::writableLocation(ort);
  return p.isEmpty() ? std::string() : ohne_schraegstrich(QDir::cleanPath(p).toStdString());
}

std::string dokumente_wurzel() {
  return dokumente_umgelenkt.empty() ? qt_ort(QStandardPaths::DocumentsLocation)
                                     : dokumente_umgelenkt;
}

std::string cache_wurzel() {
  if (!cache_umgelenkt.empty()) return cache_umgelenkt;
  // The generic cache folder, not the per-program one: all four programs share the
  // fallback folders as they shared the drive folders.
  const std::string p = qt_ort(QStandardPaths::GenericCacheLocation);
  if (!p.empty()) return p;
  const std::string heim = ohne_schraegstrich(QDir::homePath().toStdString());
  // A home of "/" yields "/.cache" rather than "//.cache".
  return (heim == "/" ? std::string() : heim) + "/.cache";
}

// mkdir with mode 0700 (set again afterwards: the umask may have taken bits away).
// 1 = created now, 0 = was there as a folder, -1 = failed.
int privat_anlegen(const std::string& pfad) {
  if (::mkdir(pfad.c_str(), 0700) == 0) {
    ::chmod(pfad.c_str(), 0700);
    return 1;
  }
  // errno is read straight after the failed mkdir. A path that exists but is not a folder counts
  // as a failure.
  if (errno != EEXIST) return -1;
  struct stat st;
  return (::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 0 : -1;
}

}  // namespace

std::string programm_ordner() {
  if (QCoreApplication::instance())
    return ohne_schraegstrich(QCoreApplication::applicationDirPath().toStdString());
  // Plain programs without an application object (tests of plain code).
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // On Linux, /proc/self/exe links to the running executable; if the link cannot be read, the
  // result is "".
  return ec ? std::string() : exe.parent_path().string();
}

std::string standard_dokumentordner() {
  const std::string p = dokumente_wurzel();
  return p.empty() ? ohne_schraegstrich(QDir::homePath().toStdString()) : p;
}

bool ordner_anlegen(const std::string& pfad) {
  if (pfad.empty()) return false;
  const QString q = QString::fromStdString(pfad);
  // The result of mkpath is not used; checking afterwards counts any folder that exists by now,
  // including one that was already there.
  QDir().mkpath(q);
  return QFileInfo(q).isDir();
}

std::string datenordner_bestimmen() {
  const std::string dokumente = standard_dokumentordner();
  const std::string zanvo = dokumente + "/Zanvo";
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
  // The cache root gets default permissions; only Zanvo and the temp folder below it get mode
  // 0700. An existing Zanvo is accepted, but the temp folder must be new: a second call for the
  // same code returns false.
  if (!ordner_anlegen(wurzel)) return false;
  if (privat_anlegen(wurzel + "/Zanvo") < 0) return false;
  return privat_anlegen(pfad) == 1;
}

bool sonderordner_pfad(int id, std::string& pfad) {
  if (id != CSIDL_COMMON_DOCUMENTS && id != CSIDL_PERSONAL) return false;
  const std::string p = dokumente_wurzel();
  // A known id still returns true when the system names no documents folder, leaving pfad as it
  // was.
  if (!p.empty()) pfad = p;
  return true;
}

std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner) {
  if (!ini_ordner.empty()) return {{ini_ordner, 0}};
  // datenordner_bestimmen creates documents/Zanvo as a side effect, even when only a list for
  // reading is wanted.
  return {{datenordner_bestimmen(), 0},
          {programm_ordner(), 0},
          {temp_ordner_pfad(laufwerk_d), laufwerk_d},
          {temp_ordner_pfad(laufwerk_c), laufwerk_c}};
}

std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner) {
  // Code 0 for the first entry means entlang_schreiben never creates the "/INI" folder or the data
  // folder.
  return {{ini_ordner.empty() ? datenordner_bestimmen() : ini_ordner, 0},
          {temp_ordner_pfad(laufwerk_d), laufwerk_d},
          {temp_ordner_pfad(laufwerk_c), laufwerk_c}};
}

void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache) {
  dokumente_umgelenkt = ohne_schraegstrich(dokumente);
  cache_umgelenkt = ohne_schraegstrich(cache);
}

ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen) {
  namespace fs = std::filesystem;
  using zeit = fs::file_time_type;
  const zeit jetzt = zeit::clock::now();
  // A timestamp later than now + 24 h is treated as now. For example, a copy dated a week ahead
  // ranks as written at this moment, not ahead of everything else.
  const zeit spaetestens = jetzt + std::chrono::hours(24);

  struct kopie {
    std::string ordner;
    bool vorhanden = false;
    zeit geschrieben{};
  };
  std::vector<kopie> folge;
  for (const datenordner_kandidat& k : kandidaten) {
    // Unnamed folders are dropped entirely; they are neither tried nor reported.
    if (k.pfad.empty()) continue;
    kopie c{k.pfad};
    std::error_code ec;
    const fs::path pfad = fs::path(k.pfad) / dateiname;
    // Any error from is_regular_file or last_write_time leaves vorhanden false, so the folder is
    // still tried, but among those without a copy.
    if (fs::is_regular_file(pfad, ec)) {
      const zeit t = fs::last_write_time(pfad, ec);
      if (!ec) {
        c.vorhanden = true;
        c.geschrieben = t > spaetestens ? jetzt : t;
      }
    }
    folge.push_back(std::move(c));
  }
  // Folders with a copy come before those without, newer copies first. The stable sort keeps
  // candidate order for equal times and among missing copies: A at 5, B missing, C at 9 becomes C,
  // A, B.
  std::stable_sort(folge.begin(), folge.end(), [](const kopie& a, const kopie& b) {
    if (a.vorhanden != b.vorhanden) return a.vorhanden;
    return a.vorhanden && a.geschrieben > b.geschrieben;
  });

  ordner_ergebnis ergebnis;
  for (const kopie& c : folge) {
    // The folder is recorded before each try, so after a failure it names the last folder tried.
    ergebnis.ordner = c.ordner;
    if (lesen(c.ordner + "/" + dateiname)) {
      ergebnis.erfolg = true;
      break;
    }
  }
  return ergebnis;
}

ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen) {
  ordner_ergebnis ergebnis;
  bool erster = true;
  std::string erster_ordner;
  for (const datenordner_kandidat& k : kandidaten) {
    // The first candidate is remembered even when its path is empty. Every later candidate
    // therefore counts as a fallback, and an empty first folder makes the failure message name
    // only dateiname.
    if (erster) erster_ordner = k.pfad;
    const bool ausweichend = !erster;
    erster = false;
    if (k.pfad.empty()) continue;
    ergebnis.ordner = k.pfad;
    // The creation result is ignored; whether the write worked is decided by schreiben alone.
    if (k.laufwerk_code != 0) temp_ordner_anlegen(k.laufwerk_code);
    if (schreiben(k.pfad)) {
      ergebnis.erfolg = true;
      if (ausweichend) ausweichordner_melden(k.pfad);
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
