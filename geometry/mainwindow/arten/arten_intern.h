#pragma once
// What one family file of the kinds brings: the rows of its kinds for every part of the
// window. Each family file (punkte.cpp, punkt_linie.cpp, linienpaare.cpp) holds the rows
// beside the steps and commands they name; arten.cpp hands them down.
#include <span>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/mainwindow/anschluss/optionen_zeilen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"

namespace zirko::arten {

struct fensterfamilie {
  schritte::zeigerfamilie zeiger;     // the pointer rows of its kinds and tools
  std::span<const listen_art> listen;  // the rows of its kinds' list editors
  kontext::familie menues;             // the context menus, their rows and commands
  optionen::familie optionszeilen;     // the kinds' "&Optionen" rows
};

fensterfamilie punkte();
fensterfamilie punkt_linie();
fensterfamilie linienpaare();

}  // namespace zirko::arten
