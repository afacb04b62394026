// The trainers on the keyboard as a pupil meets them: the next answer typed at once after
// Enter on a notice, the settings window by Tab and Space, the name fields' editing keys.
#include <X11/keysym.h>

#include <algorithm>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

// kfx: the Stop button of the main window and the lane; in the settings window the range
// "-100 ... 100", the one range that keeps the whole tick: its task falls a pixel per tick,
// not a quarter of it as over "0 ... 100". Between the task's first line and the Stop press
// the scenario has to see the task, press Stop and find the notice; on a loaded machine
// that took longer than a fast task needs to fall below where the notice opens.
const QPoint kfx_stop{60, 254};
const QRect kfx_bahn(122, 10, 282, 420);
const QRect kfx_raum_langsam(172, 106, 90, 14);
const QRect kfx_raum_langsam_punkt(172, 106, 14, 14);

// The right end of everything drawn in `bereich` (what is not white), -1 when it is empty:
// the falling task and the answer typed behind it.
int rechte_kante(const QImage& bild, const QRect& bereich) {
  for (int x = bereich.right(); x >= bereich.left(); --x)
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      if (bild.pixelColor(x, y).lightness() < 200) return x;
  return -1;
}

class trainer_tastatur_szenario : public szenario_test {};

// kfx, a competition: Stop, and on its notice Enter with the answer "42" typed at once,
// while Enter still holds OK down. Both digits stand behind the task afterwards: two
// Backspaces take them away one by one, and the task's line ends where it ended before.
// Everything is watched in the lane's top, above where notices and feedback open.
TEST_F(trainer_tastatur_szenario, kfx_antwort_gleich_nach_enter_auf_der_stop_meldung) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  const auto [haupt, einstellungen] = trainer_fenster(b, kfx, "Quizzano", {470, 500});
  b.klicken(einstellungen, kfx_einstellungen_ort::plus);
  b.warte_bis("\"+\" ist gedr\u00fcckt", [&] {
    return b.pixel(einstellungen, kfx_einstellungen_ort::plus_flaeche) ==
           kfx_einstellungen_ort::knopf_unten;
  });
  b.klicken(einstellungen, kfx_raum_langsam.center());
  b.warte_bis("\"-100 ... 100\" ist gew\u00e4hlt",
              [&] { return haken_gesetzt(b.bild(einstellungen), kfx_raum_langsam_punkt); });
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);

  b.klicken(haupt, kfx_ort::start);
  runde_bestaetigen(b, kfx, ". Runde f\u00fcr ");
  const auto kante = [&](const QRect& bereich) { return rechte_kante(b.bild(haupt), bereich); };
  b.warte_bis("die Aufgabe f\u00e4llt", [&] { return kante(kfx_bahn) >= 0; });
  b.klicken(haupt, kfx_stop);
  const fenster_info notiz = kfx.warte_auf_fenster("Runde wurde unterbrochen");
  b.warte_bis("die Stop-Meldung hat die Tastatur",
              [&] { return b.aktives_fenster() == notiz.id; });
  // The task stands still while the notice is open, above it.
  const QRect oben(kfx_bahn.topLeft(),
                   QPoint(kfx_bahn.right(), notiz.rahmen.top() - haupt.client.top() - 1));
  const int ohne_antwort = kante(oben);
  ASSERT_GE(ohne_antwort, 0) << "the task has fallen below the notice's top";

  b.taste(XK_Return);
  b.text_tippen("42");
  b.warte_bis_fenster_weg(notiz);
  b.warte_bis("die Antwort steht hinter der Aufgabe",
              [&] { return kante(oben) > ohne_antwort + 4; });
  // Whatever the run draws next, it is what was typed: one Backspace leaves one digit...
  const int mit_antwort = kante(oben);
  b.taste(XK_BackSpace);
  b.warte_bis("eine Ziffer weniger", [&] { return kante(oben) < mit_antwort; });
  EXPECT_GT(kante(oben), ohne_antwort + 2) << "only one digit had arrived";
  // ...and the second takes the task's line back to its own end.
  const int eine_ziffer = kante(oben);
  b.taste(XK_BackSpace);
  b.warte_bis("keine Ziffer mehr", [&] { return kante(oben) < eine_ziffer; });
  EXPECT_LE(std::abs(kante(oben) - ohne_antwort), 1);
}

// kfx's settings window: a point of each kind button's face (rows of four, 37 px apart),
// each range item's round indicator, the difficulty's value and the rounds field.
QPoint kind_flaeche(int i) {
  return kfx_einstellungen_ort::plus_flaeche + QPoint(37 * (i % 4), 37 * (i / 4));
}
QRect raum_punkt(int i) { return {172, 22 + 14 * i, 14, 14}; }
const QRect schwierigkeit_wert(236, 148, 26, 16);
const QRect runden_feld(100, 171, 50, 21);

// kfx's settings window by keyboard alone: the window activated, the focus on its first
// control, then Tab from control to control. Space switches each of the ten kinds on; the
// arrow keys choose a range, set the difficulty and the rounds; Tab comes round to "+"
// again, and Space switches it off.
TEST_F(trainer_tastatur_szenario, kfx_einstellungen_mit_tab_und_leertaste) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  const auto [haupt, e] = trainer_fenster(b, kfx, "Quizzano", {470, 500});
  // The pointer away from the buttons: their hover colour is not their down colour.
  b.zeiger_bewegen(haupt.client.center());
  b.aktivieren(e);
  b.warte_bis_aktiv(e);
  b.warte_bis_verarbeitet(e);

  const auto unten = [&](int i) {
    return b.pixel(e, kind_flaeche(i)) == kfx_einstellungen_ort::knopf_unten;
  };
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("Sportart " + std::to_string(i + 1));
    ASSERT_FALSE(unten(i));
    b.taste(XK_space);
    b.warte_bis("die Leertaste schaltet die Sportart ein", [&] { return unten(i); });
    b.taste(XK_Tab);
  }
  // The range: Tab has reached its choice; Down chooses the next item.
  int gewaehlt = -1;
  for (int i = 0; i < 8; ++i)
    if (haken_gesetzt(b.bild(e), raum_punkt(i))) gewaehlt = i;
  ASSERT_GE(gewaehlt, 0);
  ASSERT_LT(gewaehlt, 7);
  b.taste(XK_Down);
  b.warte_bis("Pfeil runter w\u00e4hlt den n\u00e4chsten Sportplatz",
              [&] { return haken_gesetzt(b.bild(e), raum_punkt(gewaehlt + 1)); });
  b.taste(XK_Tab);
  QImage vorher = b.bild(e);
  b.taste(XK_Right);
  b.warte_bis_bild_anders(e, schwierigkeit_wert, vorher, standard_frist,
                          "Pfeil rechts stellt den Gegenwind");
  b.taste(XK_Tab);
  vorher = b.bild(e);
  b.taste(XK_Up);
  b.warte_bis_bild_anders(e, runden_feld, vorher, standard_frist,
                          "Pfeil hoch z\u00e4hlt die Runden");
  b.taste(XK_Tab);
  b.taste(XK_space);
  b.warte_bis("Tab kommt zum \"+\" zur\u00fcck", [&] { return !unten(0); });
  for (int i = 1; i < 10; ++i) EXPECT_TRUE(unten(i)) << "Sportart " << i + 1;
}

// kfxminis: the name fields keep their editing keys. From "ANNA": End, Left, Left, Delete,
// Backspace, x, Tab, b gives "AXA" and "B", as the settings file keeps them at the end.
TEST_F(trainer_tastatur_szenario, kfxminis_namen_mit_entf_und_tab) {
  bildschirm& b = schirm();
  heimordner heim;
  {
    programm kfxminis(b, "kfxminis", heim);
    const auto [f, e] = trainer_fenster(b, kfxminis, "QUIZZANO FOR KIDS", {600, 600});
    const QPoint name_1{60, 36};
    const QRect namen(10, 26, 100, 47);
    const QImage vorher = b.bild(f);
    b.klicken(f, name_1);
    b.warte_bis_bild_anders(f, namen, vorher, standard_frist, "der Textcursor steht im Namen");
    for (const unsigned long taste :
         {XK_End, XK_Left, XK_Left, XK_Delete, XK_BackSpace, XK_x, XK_Tab, XK_b})
      b.taste(taste);
    b.warte_bis_verarbeitet(f);
    const programm_ende ende = kfxminis.beenden(f, [&] {
      const fenster_info frage = kfxminis.warte_auf_fenster("PROGRAMMENDE QUIZZANO FOR KIDS");
      b.taste(XK_Return);
      b.warte_bis_fenster_weg(frage);
    });
    EXPECT_TRUE(ende.sauber()) << "kfxminis hat sich " << ende.text();
  }
  const auto ini = datei_zeilen(heim.daten_ordner() / "kfxminis.ini");
  ASSERT_GE(ini.size(), 2u) << "kfxminis.ini fehlt";
  EXPECT_EQ(ini[0], "AXA");
  EXPECT_EQ(ini[1], "B");
}

}  // namespace
