/*
 * Wraps the best list's file read and write in a sanduhr object held only while the file is
 * accessed.
 */
#include "trainer/bestenliste_sanduhr.h"

#include "platform/sanduhr.h"
#include "platform/speicher_meldung.h"

namespace trainer {

int bestenliste_lesen_mit_sanduhr(TBestenliste& liste, const std::string& ordner,
                                  const std::string& dateiname) {
  sanduhr s;
  return bestenliste_lesen(liste, ordner, dateiname);
}

bool bestenliste_schreiben_mit_sanduhr(const TBestenliste& liste, const std::string& ordner,
                                       const std::string& dateiname) {
  bool geschrieben;
  {
    sanduhr s;
    geschrieben = bestenliste_schreiben(liste, ordner, dateiname);
  }
  // The reported path joins folder and file name with "/".
  if (!geschrieben) nicht_gespeichert_melden(ordner + "/" + dateiname);
  return geschrieben;
}

}  // namespace trainer
