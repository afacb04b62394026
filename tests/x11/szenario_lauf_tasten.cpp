// The keys during a run as a player meets them: whatever window or control was clicked
// last, digits and Return reach the answer, and nothing clicked changes the speed.
#include <X11/keysym.h>

#include <chrono>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;
using std::chrono::steady_clock;

// kfx: the main window's Start button; in the settings window the "+" kind button, the
// range "0 ... 20" and the label "Gegenwind:" (a place without a control).
const QPoint kfx_start = kfx_ort::start;
const QPoint kfx_plus = kfx_einstellungen_ort::plus;
const QPoint kfx_bereich_20{182, 29};
const QPoint kfx_gegenwind{20, 155};

// kfxminis: the main window's speech switch, training and Start buttons; the settings
// window's "+" kind button.
const QPoint minis_sprache = minis_ort::sprache;
const QPoint minis_training = minis_ort::training;
const QPoint minis_start = minis_ort::start;
const QPoint minis_abbruch = minis_ort::abbruch;
const QPoint minis_plus{39, 59};

class lauf_tasten_szenario : public szenario_test {
 protected:
  std::pair<fenster_info, fenster_info> fenster(programm& p, const std::string& titel,
                                                QSize haupt_mindestens) {
    return trainer_fenster(schirm(), p, titel, haupt_mindestens);
  }

  // Switches a toggle button with one click and waits until its face (at `flaeche`) shows
  // that it is down (`unten`) or, with `an` false, that it is not. The hover highlight has
  // a colour of its own, so it cannot pass for the pressed face. No second click: one the
  // program takes late would switch the button back.
  void umschalten(const fenster_info& f, QPoint knopf, QPoint flaeche, const QColor& unten,
                  bool an = true) {
    schirm().klicken(f, knopf);
    schirm().warte_bis(an ? "Knopf gedr\u00fcckt" : "Knopf losgelassen",
                       [&] { return (schirm().pixel(f, flaeche) == unten) == an; });
  }

  // Whether a check box's indicator holds its black tick.
  bool angehakt(const fenster_info& f, const QRect& kasten) {
    return haken_gesetzt(schirm().bild(f), kasten);
  }

  // A digit typed before the next task has started is dropped with the old answer, and
  // nothing on the screen tells the moment the task starts: type one, let the program
  // take it (the ping round trip), and type again while the row stays as it was. The
  // look after each key only decides whether to type again; only the whole wait has a
  // limit.
  void warte_auf_naechste_aufgabe(const fenster_info& f, const QRect& zeile) {
    bildschirm& b = schirm();
    const auto ende = steady_clock::now() + standard_frist;
    while (true) {
      const QImage vorher = b.bild(f);
      b.text_tippen("5");
      b.warte_bis_verarbeitet(f);
      try {
        b.warte_bis_bild_anders(f, zeile, vorher, dauer(1000));
        return;
      } catch (const szenario_fehler&) {
        if (steady_clock::now() > ende)
          b.fehlschlag("Zeitlimit: die n\u00e4chste Aufgabe stand nicht in der Bahn (eine "
                       "getippte 5 erschien nicht an ihrem oberen Rand)");
      }
    }
  }

  void klicken_und_warten(const fenster_info& f, QPoint wo, const QRect& bereich) {
    const QImage vorher = schirm().bild(f);
    schirm().klicken(f, wo);
    schirm().warte_bis_bild_anders(f, bereich, vorher);
  }
};

// A competition in kfx: during the first task the player clicks the settings window (which
// takes the difficulty over again when it is activated) and types a wrong answer and
// Return: the answer is handed in at once. The second task, left alone, still falls at the
// run's speed: a pixel a tick of 16 ms, 419 ticks to the floor, not ten times as long.
TEST_F(lauf_tasten_szenario, kfx_klick_auf_die_einstellungen_im_wettkampf) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  const auto [haupt, einstellungen] = fenster(kfx, "Quizzano", {470, 500});
  umschalten(einstellungen, kfx_plus, kfx_einstellungen_ort::plus_flaeche,
             kfx_einstellungen_ort::knopf_unten);
  b.klicken(einstellungen, kfx_bereich_20);
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);

  b.klicken(haupt, kfx_start);
  runde_bestaetigen(b, kfx, ". Runde f\u00fcr ");
  // The task falls; the player clicks the settings window and answers there.
  const QImage vorher = b.bild(haupt);
  b.warte_bis_bild_anders(haupt, QRect(125, 10, 280, 460), vorher);
  // The run gives the main window the activation back at its next tick; the keys typed
  // meanwhile, in whichever window, answer.
  b.klicken(einstellungen, kfx_gegenwind);
  b.text_tippen("9999");
  b.taste(XK_Return);
  // Handed in by the Return: the feedback comes a tick later, not after the rest of the
  // fall (at least 6.7 s of the program's ticks). The limit is many times what it takes.
  const fenster_info falsch = kfx.warte_auf_fenster("falsch", dauer(3000));

  // A run at ten times the tick (the difficulty taken over without the range's divisor)
  // takes ten times as long: the wait for the second task's floor gives up there. The
  // tick itself, a pixel each 16 ms whatever the settings window does, is counted in the
  // program's own ticks by the run's test (Lauf.ActivatingTheSettingsWindowLeavesTheRunAlone).
  constexpr int fall_ticks = 419;
  constexpr dauer tick{16};
  runde_bestaetigen(b, kfx, ". Runde f\u00fcr ");
  b.warte_bis_fenster_weg(falsch);
  try {
    kfx.warte_auf_fenster("falsch", 10 * fall_ticks * tick);
  } catch (const szenario_fehler& e) {
    FAIL() << "the task fell slower than a pixel a tick (10 times its 419 ticks passed): "
           << e.what();
  }
}

// kfxminis, training and competition: with the focus on the speech switch (the last control
// clicked), a typed answer and Return hand the answer in; the switch stays as it was.
TEST_F(lauf_tasten_szenario, kfxminis_return_gibt_die_antwort_ab) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfxminis(b, "kfxminis", heim);
  const std::string titel = "QUIZZANO FOR KIDS";
  const auto [haupt, einstellungen] = fenster(kfxminis, titel, {600, 600});
  umschalten(einstellungen, minis_plus, minis_plus + QPoint(-25, -23), QColor(149, 149, 149));
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);
  const QRect lane(130, 10, 400, 600);

  for (const bool training : {true, false}) {
    SCOPED_TRACE(training ? "training" : "competition");
    const QPoint training_flaeche = minis_training + QPoint(-50, -20);
    const QColor knopf_unten(149, 149, 149);
    if (training) umschalten(haupt, minis_training, training_flaeche, knopf_unten);
    const QImage vor_dem_start = b.bild(haupt);
    b.klicken(haupt, minis_start);
    if (!training) runde_bestaetigen(b, kfxminis, ". RUNDE F\u00dcR ");
    b.warte_bis_bild_anders(haupt, lane, vor_dem_start);
    // The switch takes the focus with the click (and flips speech, which is silent here).
    // In a competition the button is held as a hand holds it, while the task falls on: the
    // run takes the keyboard back to the main window at every tick, which must not undo a
    // press still under way. (In training nothing on the screen shows a tick; there the
    // click may still meet a tick while the window manager activates the window.)
    const QRect haken(4, 189, 16, 16);
    const bool sprache_vorher = !angehakt(haupt, haken);
    if (training) {
      b.klicken(haupt, minis_sprache);
    } else {
      b.zeiger_bewegen(haupt.client.topLeft() + minis_sprache);
      const QImage vor_dem_druck = b.bild(haupt);
      b.maustaste(1, true);
      b.warte_bis_bild_anders(haupt, lane, vor_dem_druck, standard_frist,
                              "die Aufgabe f\u00e4llt weiter, w\u00e4hrend die Taste unten ist");
      b.maustaste(1, false);
    }
    b.warte_bis("Sprachschalter umgeschaltet",
                [&] { return angehakt(haupt, haken) == sprache_vorher; });
    b.text_tippen("99");
    b.taste(XK_Return);
    const fenster_info falsch = kfxminis.warte_auf_fenster("FALSCH", dauer(3000));
    EXPECT_EQ(angehakt(haupt, haken), sprache_vorher) << "the key also switched speech";
    // Training waits for the feedback window (a click closes it); a competition shows the
    // next round's notice at once and closes it itself. Then the run ends with Abbruch.
    if (training)
      b.klicken(falsch, {falsch.client.width() / 2, falsch.client.height() / 2});
    else
      runde_bestaetigen(b, kfxminis, ". RUNDE F\u00dcR ");
    b.warte_bis_fenster_weg(falsch);
    // Abbruch counts once the next task stands in the lane (a press before it is forgotten).
    // A digit typed then shows behind it at the lane's top, where no feedback window lies
    // (one typed before the task starts is dropped with the old answer: type again).
    warte_auf_naechste_aufgabe(haupt, QRect(135, 20, 380, 80));
    // The feedback window had the activation; a click into an inactive window can be lost.
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    klicken_und_warten(haupt, minis_abbruch, QRect(4, 341, 112, 52));  // Start enabled again
    if (training) umschalten(haupt, minis_training, training_flaeche, knopf_unten, false);
  }
}

// Training in both trainers, a wrong answer: the feedback window ("falsch", 30 s) never
// has the keyboard, yet Space closes it at once and the next task comes; Esc while it is
// open closes it and ends the training, and so do a click on Abbruch and Alt+B: Start can
// be pressed again at once, not after the window's 30 s.
TEST_F(lauf_tasten_szenario, training_die_rueckmeldung_schliesst_auf_jede_taste) {
  struct fall {
    const char* programm;
    std::string titel;
    QSize haupt_mindestens;
    QPoint plus, plus_flaeche;  // the kind "+" in the settings window, and its face
    QColor plus_unten;
    QPoint training, training_flaeche;
    QPoint start, abbruch;
    QRect bahn;     // where the task stands
    QRect oben;     // the top of the lane, where a typed digit shows
    std::string falsch;
  };
  const fall faelle[] = {
      {"kfx", "Quizzano", {470, 500}, kfx_plus, kfx_einstellungen_ort::plus_flaeche,
       kfx_einstellungen_ort::knopf_unten, kfx_ort::training, kfx_ort::training + QPoint(-50, -12),
       kfx_start, kfx_ort::abbruch, QRect(125, 10, 280, 460), QRect(125, 20, 280, 80), "falsch"},
      {"kfxminis", "QUIZZANO FOR KIDS", {600, 600}, minis_plus, minis_plus + QPoint(-25, -23),
       QColor(149, 149, 149), minis_training, minis_training + QPoint(-50, -20), minis_start,
       minis_abbruch, QRect(130, 10, 400, 600), QRect(135, 20, 380, 80), "FALSCH"},
  };
  bildschirm& b = schirm();
  for (const fall& t : faelle) {
    SCOPED_TRACE(t.programm);
    heimordner heim;
    programm p(b, t.programm, heim);
    const auto [haupt, einstellungen] = fenster(p, t.titel, t.haupt_mindestens);
    umschalten(einstellungen, t.plus, t.plus_flaeche, t.plus_unten);
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    umschalten(haupt, t.training, t.training_flaeche, QColor(149, 149, 149));
    const QRect start_knopf(t.start - QPoint(50, 10), QSize(100, 20));

    // Starts the training and hands in a wrong answer once the task stands; the feedback.
    const auto falsch_antworten = [&](bool starten) {
      const QImage vorher = b.bild(haupt);
      if (starten) {
        b.klicken(haupt, t.start);
        b.warte_bis_bild_anders(haupt, t.bahn, vorher, standard_frist, "die Aufgabe steht da");
      } else {
        warte_auf_naechste_aufgabe(haupt, t.oben);
      }
      b.text_tippen("9999\n");
      return p.warte_auf_fenster(t.falsch);
    };

    fenster_info falsch = falsch_antworten(true);
    b.warte_bis_aktiv(haupt);
    b.taste(XK_space);
    b.warte_bis_fenster_weg(falsch);

    falsch = falsch_antworten(false);
    const QImage im_lauf = b.bild(haupt);
    b.warte_bis_aktiv(haupt);
    b.taste(XK_Escape);
    b.warte_bis_fenster_weg(falsch);
    b.warte_bis_bild_anders(haupt, start_knopf, im_lauf, standard_frist,
                            "Esc hat das Training beendet (Start wieder frei)");

    falsch = falsch_antworten(true);
    const QImage wieder_im_lauf = b.bild(haupt);
    b.klicken(haupt, t.abbruch);
    b.warte_bis_fenster_weg(falsch);
    b.warte_bis_bild_anders(haupt, start_knopf, wieder_im_lauf, standard_frist,
                            "Abbruch hat das Training beendet (Start wieder frei)");
    b.bild_speichern(b.bild(), std::string(t.programm) + "_nach_abbruch");

    // Alt+B, the letter of Abbruch, does what the click does.
    falsch = falsch_antworten(true);
    const QImage vor_alt_b = b.bild(haupt);
    b.warte_bis_aktiv(haupt);
    b.taste(XK_b, {XK_Alt_L});
    b.warte_bis_fenster_weg(falsch);
    b.warte_bis_bild_anders(haupt, start_knopf, vor_alt_b, standard_frist,
                            "Alt+B hat das Training beendet (Start wieder frei)");
    b.bild_speichern(b.bild(), std::string(t.programm) + "_nach_alt_b");
  }
}

}  // namespace
