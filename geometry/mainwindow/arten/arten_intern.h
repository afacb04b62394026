#pragma once
// What one family file of the kinds brings: the rows of its kinds for every part of the
// window. Each family file (punkte.cpp, punkt_linie.cpp, linienpaare.cpp) holds the rows
// beside the steps and commands they name; arten.cpp hands them down.
#include <span>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"

namespace zirko::arten {

struct fensterfamilie {
  schritte::zeigerfamilie zeiger;
  std::span<const listen_art> listen;  // the rows of its kinds' list editors
};

fensterfamilie punkte();
fensterfamilie punkt_linie();
fensterfamilie linienpaare();

}  // namespace zirko::arten
