// Linked into every test program of the geometry object model: the name index of each
// construction is compared with a full scan of the lists after every change it takes in.
#include "geometry/objects/namensverzeichnis.h"

namespace {
const bool pruefung_an = [] {
  zirko::verzeichnis_pruefung_setzen(true);
  return true;
}();
}  // namespace
