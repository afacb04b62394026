#pragma once
// What one family file of the kinds brings: the rows of its kinds for every part of the
// window. Each family file (punkte.cpp, punkt_linie.cpp, linienpaare.cpp) holds the rows
// beside the steps and commands they name; arten.cpp hands them down.
#include <cstddef>
#include <span>
#include <string>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/listen_tabelle.h"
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

// The parent combos' source of a parent that takes these shapes: every shape that can be a
// parent has one.
constexpr unsigned quelle_aus(schritte::gestalten formen) {
  return ((formen & schritte::gestalt_punkt) ? quelle_punkte : 0u) |
         ((formen & schritte::gestalt_linie) ? quelle_linien : 0u) |
         ((formen & schritte::gestalt_kreis) ? quelle_kreise : 0u) |
         ((formen & schritte::gestalt_kurve) ? quelle_kurven : 0u);
}

// A list editor's parent combos from the kind's declared parents: one per parent, in pick
// order, offering the objects of the shapes the parent is re-parented to. Where the
// parents must differ, the editor refuses one object in both.
template <class T, std::size_t N>
void eltern_combos(tabelle<T>& t, const schritte::eltern_reihe<T, N>& eltern) {
  for (const schritte::elternteil<T>& e : eltern.teile)
    t.combo(std::string(e.combo), std::string(e.combo_name), quelle_aus(e.im_editor()), e.lesen,
            e.setzen);
  if (eltern.verschieden) t.b().eltern_verschieden = true;
}

fensterfamilie punkte();
fensterfamilie punkt_linie();
fensterfamilie linienpaare();

}  // namespace zirko::arten
