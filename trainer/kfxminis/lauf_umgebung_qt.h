#pragma once
// The children's edition's run environment: the shared one of the trainers, with the
// kinds, range and rounds read from the settings window `TForm4` and its own status-bar
// texts.
#include "trainer/gui/lauf_umgebung_qt.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/kern/vorgaben_minis.h"

namespace kfxminis {

class TForm4;

// The status bar's texts of this edition, in capitals.
inline const trainer::fuss_texte fuss_kinder{"ZEIT:  ", "GESAMTZEIT:  ", "TRAINING"};

// The run's world in the program: the shared one, with the kinds, range and rounds read
// from the settings window, whose range and kind groups and rounds field join the
// controls a run locks.
class lauf_umgebung_minis : public trainer::lauf_umgebung_mit<TForm4> {
 public:
  lauf_umgebung_minis(trainer::lauf_zustand& zustand, trainer::lauf_fenster fenster,
                      TForm4& einstellungen, trainer::hauptfenster_bedienung bedienung);
  int schwierigkeit_lesen() override { return feste_schwierigkeit; }
  void bedienung_freigeben(bool training) override;
};

}  // namespace kfxminis
