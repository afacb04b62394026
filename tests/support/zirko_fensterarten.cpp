// Hands the kinds' rows of the geometry window down before main, as the program's start
// does, for test programs that make the windows or the pointer's steps themselves.
#include "geometry/mainwindow/arten/arten.h"

namespace {

const bool eingetragen = [] {
  zirko::fensterarten_eintragen();
  return true;
}();

}  // namespace
