#include "platform/ordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

std::string dokumente_umgelenkt;
std::string cache_umgelenkt;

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
  return (heim == "/" ? std::string() : heim) + "/.cache";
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

}  // namespace

std::string programm_ordner() {
  if (QCoreApplication::instance())
    return ohne_schraegstrich(QCoreApplication::applicationDirPath().toStdString());
  // Plain programs without an application object (tests of plain code).
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string standard_dokumentordner() {
  const std::string p = dokumente_wurzel();
  return p.empty() ? ohne_schraegstrich(QDir::homePath().toStdString()) : p;
}

bool ordner_anlegen(const std::string& pfad) {
  if (pfad.empty()) return false;
  const QString q = QString::fromStdString(pfad);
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

std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner) {
  if (!ini_ordner.empty()) return {{ini_ordner, 0}};
  return {{datenordner_bestimmen(), 0},
          {programm_ordner(), 0},
          {temp_ordner_pfad(laufwerk_d), laufwerk_d},
          {temp_ordner_pfad(laufwerk_c), laufwerk_c}};
}

std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner) {
  if (!ini_ordner.empty()) return {{ini_ordner, 0}};
  return {{datenordner_bestimmen(), 0},
          {temp_ordner_pfad(laufwerk_d), laufwerk_d},
          {temp_ordner_pfad(laufwerk_c), laufwerk_c}};
}

void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache) {
  dokumente_umgelenkt = ohne_schraegstrich(dokumente);
  cache_umgelenkt = ohne_schraegstrich(cache);
}
