#pragma once
// The construction tools' buttons on the tool panel and the menu "&Zeichnen".
//
// Each tool has its own flag (`werkzeug_aktiv` of its kind's settings record); at most one
// is set. Its button switches it on (ending any running action and a point waiting to be
// bound first, showing the mode text and the first prompt, the button down) and off again. A right press switches it on
// in repeat mode (`werkzeug_wiederholen`): it stays on after each finished object. The
// buttons form a group that may be all up, together with "Programmende" and the cancel
// button. Most menu items press their button visibly (down, 200 ms, up, click), so that
// they act as a left click; a few call the tool directly.
#include <span>
#include <string_view>

#include <Qt>

#include "geometry/mainwindow/zeiger/fensterspalten.h"
#include "geometry/mainwindow/zeiger/zustand.h"

namespace zirko {

class TForm1;

struct werkzeugknopf {
  werkzeug art;
  werkzeuggruppe gruppe;
  std::string_view klick;           // the click handler's name ("punkt_darstellen")
  std::string_view knopf;           // the button ("punkt_knopf")
  std::string_view hinweis;         // its tooltip (Windows-1252)
  std::string_view modustext;       // status panel 0 while the tool is on
  std::string_view erster_hinweis;  // the first prompt
  bool rechte_taste;                // a right press switches it on in repeat mode
};

// The tools with a button, in the order of the tool panel (their rows' ranks).
std::span<const werkzeugknopf> werkzeugknoepfe();
// The row of a tool; nullptr for the curve tool and the region export.
const werkzeugknopf* werkzeugknopf_zu(werkzeug w);

// The click handler of a tool's button (and of its menu item where it has no button
// press): on when off, off when on.
void werkzeug_klick(TForm1& form, werkzeug w);
// The mouse-down handler of a tool's button: the right button sets the repeat mode and
// clicks; any other button clears the repeat mode, and its click follows.
void werkzeug_maustaste(TForm1& form, werkzeug w, Qt::MouseButton taste);
// Shows the tool's button down and every other button of the group up, or this one up.
void werkzeugknopf_setzen(TForm1& form, werkzeug w, bool runter);

// Creates the 20 buttons on `Panel1` (registered under their names) and the items of
// "&Zeichnen" (the item "Punktanimati&on" is added by the animation).
void werkzeugknoepfe_anlegen(TForm1& form);

}  // namespace zirko
