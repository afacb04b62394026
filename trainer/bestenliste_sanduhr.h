#pragma once
// The best list's file routines as the windows call them: with the hourglass cursor
// while the file is read or written (platform/sanduhr.h, which does not stack). A
// best list that could not be written is told to the user (platform/speicher_meldung.h).
#include <string>

#include "trainer/bestenliste.h"

namespace trainer {

int bestenliste_lesen_mit_sanduhr(TBestenliste& liste, const std::string& ordner,
                                  const std::string& dateiname);
bool bestenliste_schreiben_mit_sanduhr(const TBestenliste& liste, const std::string& ordner,
                                       const std::string& dateiname);

}  // namespace trainer
