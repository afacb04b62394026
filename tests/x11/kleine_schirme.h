#pragma once
// The small screens the programs are tried on, as a class meets them: an X screen of a size
// and the programs' scale on it.
#include <QRect>
#include <QSize>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace x11_szenario {

struct schirm_fall {
  QSize groesse;  // of the X screen, in its pixels
  int skalierung;
  std::string name() const {
    return std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()) + " bei " +
           std::to_string(100 * skalierung) + " %";
  }
  // The screen in a test's name: "1024x600_100".
  std::string kennung() const {
    return std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()) + "_" +
           std::to_string(100 * skalierung);
  }
  std::vector<std::pair<std::string, std::string>> umgebung() const {
    if (skalierung == 1) return {};
    return {{"QT_SCALE_FACTOR", std::to_string(skalierung)}};
  }
};

// The screen by its name in a test's listing, not by its bytes.
inline void PrintTo(const schirm_fall& f, std::ostream* o) { *o << f.name(); }

inline std::string rechteck(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

}  // namespace x11_szenario
