#pragma once
// Constructions that scenarios with several zirko windows give each window: free points
// whose x coordinate is the window's mark, so that each window's work is known again in
// whatever file it ends up.
#include <filesystem>
#include <string>
#include <vector>

#include "x11_szenario.h"

namespace x11_szenario {

// A scene file's text with `anzahl` free points at x = `marke`, y = 0, 1, 2, ...
inline std::string punkt_szene(int marke, int anzahl) {
  std::string text = "ZIRKO_V1.2\r\n";
  for (int i = 0; i < anzahl; ++i) {
    const std::string nummer = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    text += "[Punkt]\r\nP" + nummer + "|" + std::string(1, static_cast<char>('A' + i)) + "|" +
            std::to_string(marke) + ".000000|" + std::to_string(i) +
            ".000000|114|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|0.000000|AUS|?|8|0|AUS|"
            "AUS|AUS|\r\n";
  }
  return text;
}

// How many point records of the scene text `szene` lie at x = `marke`.
inline int punkte_mit_marke(const std::string& szene, int marke) {
  const std::string x = "|" + std::to_string(marke) + ".000000|";
  int anzahl = 0;
  std::size_t anfang = 0;
  while (anfang < szene.size()) {
    std::size_t ende = szene.find('\n', anfang);
    if (ende == std::string::npos) ende = szene.size();
    const std::string zeile = szene.substr(anfang, ende - anfang);
    // "P01|A|<x>|...": the x field follows the name and the label.
    const std::size_t zweites = zeile.find('|', zeile.find('|') + 1);
    if (zeile.rfind("P", 0) == 0 && zweites != std::string::npos &&
        zeile.compare(zweites, x.size(), x) == 0)
      ++anzahl;
    anfang = ende + 1;
  }
  return anzahl;
}

// Every construction file of zirko ("zirko.psi" and those kept beside it,
// "zirko-<date and time>.psi") anywhere under `ordner`, links not followed.
inline std::vector<std::filesystem::path> konstruktionsdateien(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::vector<fs::path> dateien;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(ordner, fs::directory_options::skip_permission_denied,
                                           ec),
       ende;
       it != ende; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && name.rfind("zirko", 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".psi") == 0)
      dateien.push_back(it->path());
  }
  return dateien;
}

// The construction files under `ordner` that hold exactly `anzahl` points at x = `marke`.
inline std::vector<std::filesystem::path> dateien_mit_konstruktion(
    const std::filesystem::path& ordner, int marke, int anzahl) {
  std::vector<std::filesystem::path> treffer;
  for (const auto& d : konstruktionsdateien(ordner))
    if (punkte_mit_marke(datei_lesen(d), marke) == anzahl) treffer.push_back(d);
  return treffer;
}

}  // namespace x11_szenario
