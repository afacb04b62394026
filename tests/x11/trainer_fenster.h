#pragma once
// The trainers in a scenario: the two windows each opens at start, and where the main
// windows' controls lie (client coordinates, as the programs lay them out).
#include <X11/keysym.h>

#include <string>
#include <utility>

#include "x11_szenario.h"

namespace x11_szenario {

// kfx ("Quizzano"): the button column of the main window.
namespace kfx_ort {
inline const QPoint name_1{60, 34};
inline const QPoint training{60, 188};
inline const QPoint start{60, 221};
inline const QPoint abbruch{60, 287};
}  // namespace kfx_ort

// kfx's settings window: the "+" kind button, a point of its face and the colour that
// point takes while the button is down (the hover highlight has a colour of its own, so
// only this colour shows that a click was taken).
namespace kfx_einstellungen_ort {
inline const QPoint plus{28, 42};
inline const QPoint plus_flaeche{15, 55};
inline const QColor knopf_unten{0xD2, 0xE0, 0xE8};
}  // namespace kfx_einstellungen_ort

// kfxminis ("QUIZZANO FOR KIDS"): the button column (112 px wide, from y = 233).
namespace minis_ort {
inline const QPoint sprache{12, 197};
inline const QPoint training{60, 313};
inline const QPoint start{60, 367};
inline const QPoint abbruch{60, 475};
inline const QPoint gleich{60, 644};
}  // namespace minis_ort

// The main window (at least `haupt_mindestens` large) and the settings window, which shares
// its title and is smaller; returned once the main window holds the focus and the program
// has taken that in (the main window asks for the activation while it comes up: input sent
// before the program has read its own window's mapping meets that request later).
inline std::pair<fenster_info, fenster_info> trainer_fenster(bildschirm& b, programm& p,
                                                             const std::string& titel,
                                                             QSize haupt_mindestens) {
  suche s;
  s.titel = titel;
  s.mindestgroesse = haupt_mindestens;
  const fenster_info haupt = p.warte_auf_fenster(s);
  suche e;
  e.titel = titel;
  e.ausser = {haupt.id};
  const fenster_info einstellungen = p.warte_auf_fenster(e);
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);
  return {b.aktualisiert(haupt), b.aktualisiert(einstellungen)};
}

// The notice before a competition's round: once the window manager has framed it and the
// program has handled its coming up (the notice asks for the keyboard as it shows, and a
// click sent before that request is handled lands on a window that is not yet active), a
// click on its text gives it the keyboard where it did not take it itself, Return presses
// its OK button, and it is gone.
inline void runde_bestaetigen(bildschirm& b, programm& p, const std::string& titel_teil) {
  suche s;
  s.titel_enthaelt = titel_teil;
  const fenster_info notiz = p.warte_auf_fenster(s);
  b.warte_bis("die Rundenmeldung ist gerahmt", [&] { return b.aktualisiert(notiz).gerahmt; });
  b.warte_bis_verarbeitet(notiz);
  if (b.aktives_fenster() != notiz.id)
    b.klicken(b.aktualisiert(notiz), {notiz.client.width() / 2, 20});
  b.warte_bis_aktiv(notiz);
  b.warte_bis_verarbeitet(notiz);
  b.taste(XK_Return);
  b.warte_bis_fenster_weg(notiz);
}

}  // namespace x11_szenario
