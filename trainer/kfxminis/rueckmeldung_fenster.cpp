/*
 * Supplies the layouts of the wrong and right feedback windows and the window class that picks one
 * by its flag. On show it fills the window and panel1 with its colour and starts its sound at the
 * volume read through the pointer; on hide it stops the sound.
 */
#include "trainer/kfxminis/rueckmeldung_fenster.h"

#include <QFrame>

namespace kfxminis {

trainer::rueckmeldung_ausgabe rueckmeldung_falsch_kfxminis() {
  trainer::rueckmeldung_ausgabe a;
  a.caption = "FALSCH";
  a.symbol = ":/kfxminis/falsch.png";
  a.zeilen = 4;
  a.client = {500, 164};
  a.punkte = 14;
  a.fett = true;
  return a;
}

trainer::rueckmeldung_ausgabe rueckmeldung_richtig_kfxminis() {
  trainer::rueckmeldung_ausgabe a;
  a.caption = "RICHTIG";
  a.symbol = ":/kfxminis/richtig.png";
  a.symbol_schliesst = false;
  a.zeilen = 2;
  a.client = {520, 112};
  a.punkte = 20;
  a.fett = true;
  return a;
}

rueckmeldung_minis::rueckmeldung_minis(bool richtig, const int* laut_faktor, QWidget* eltern)
    : trainer::rueckmeldung_fenster(
          richtig ? rueckmeldung_richtig_kfxminis() : rueckmeldung_falsch_kfxminis(), eltern),
      farbe_(richtig ? QColor(0, 210, 0) : QColor(255, 45, 45)),
      ton_(richtig ? ton_richtig() : ton_falsch()),
      laut_faktor_(laut_faktor) {}

void rueckmeldung_minis::beim_zeigen() {
  // panel1 is skipped when it does not exist.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panel1)}) {
    if (!w) continue;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe_);
    w->setPalette(p);
    // Without auto-fill the palette's window colour is not painted.
    w->setAutoFillBackground(true);
  }
  // With /LAUT=5 the factor is 5 * 6553 = 32765. Without a pointer the sound gets 0.
  ton_.zeigen(laut_faktor_ ? *laut_faktor_ : 0);
}

void rueckmeldung_minis::beim_verstecken() { ton_.verbergen(); }

}  // namespace kfxminis
