#pragma once
// The best list's file as the main windows keep it: read once at start from the newest
// copy for its folder (the data folder or the "/INI" folder, and the fallback copies
// recorded for that folder: the same origin as the settings, platform/kern/ordner.h),
// written at the end along the same folders under the folder's save lock
// (platform/kern/speicher_sperre.h), with the hourglass cursor while the file is read or
// written (platform/gui/sanduhr.h). A
// best list that had to fall back, or could not be written, is told to the user
// (platform/kern/speicher_meldung.h).
#include <string>
#include <utility>

#include "platform/kern/datei_stand.h"
#include "trainer/kern/bestenliste.h"

namespace trainer {

class besten_datei {
 public:
  besten_datei() = default;
  // `ini_ordner` the "/INI" folder, empty for the data folder.
  besten_datei(std::string ini_ordner, std::string dateiname)
      : ini_ordner_(std::move(ini_ordner)), dateiname_(std::move(dateiname)) {}

  // Reads the list; the count, or -1 when no copy reads (the list is then empty).
  int lesen(TBestenliste& liste);
  // Writes the list. A copy written since it was read (another run of the program) is
  // never written over: it is read again and the entries this run added are entered into
  // it, and `liste` becomes that list. Without the folder's lock a changed list is written
  // beside the file instead, and told. False when it could not be written anywhere.
  bool schreiben(TBestenliste& liste);

 private:
  std::string ini_ordner_, dateiname_;
  // The list as last read or written, and that copy (platform/kern/datei_stand.h).
  TBestenliste stand_;
  datei_stand kopie_;
};

}  // namespace trainer
