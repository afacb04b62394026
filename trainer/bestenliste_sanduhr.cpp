#include "trainer/bestenliste_sanduhr.h"

#include "platform/sanduhr.h"

namespace trainer {

int bestenliste_lesen_mit_sanduhr(TBestenliste& liste, const std::string& ordner,
                                  const std::string& dateiname) {
  sanduhr s;
  return bestenliste_lesen(liste, ordner, dateiname);
}

bool bestenliste_schreiben_mit_sanduhr(const TBestenliste& liste, const std::string& ordner,
                                       const std::string& dateiname) {
  sanduhr s;
  return bestenliste_schreiben(liste, ordner, dateiname);
}

}  // namespace trainer
