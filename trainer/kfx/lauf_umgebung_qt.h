#pragma once
// The trainer's run environment: the shared one of the trainers, with the difficulty,
// kinds, range and rounds read from the settings window `TForm4`.
#include "trainer/gui/lauf_umgebung_qt.h"
#include "trainer/gui/laufsteuerung.h"

namespace kfx {

class TForm4;

class lauf_umgebung_kfx : public trainer::lauf_umgebung_mit<TForm4> {
 public:
  // `bedienung` holds the main window's controls for giving them back after a run; the
  // settings window's track bar, range and kind groups and rounds field join the
  // controls a run locks.
  lauf_umgebung_kfx(trainer::lauf_zustand& zustand, trainer::lauf_fenster fenster,
                    TForm4& einstellungen, trainer::hauptfenster_bedienung bedienung);

  // The track bar's position, taken over (settings, tempo and its label).
  int schwierigkeit_lesen() override;
  void bedienung_freigeben(bool training) override;
};

}  // namespace kfx
