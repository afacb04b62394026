#include "trainer/kfx/lauf_umgebung_qt.h"

#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>

#include <utility>

#include "trainer/kfx/einstellungen_fenster.h"

namespace kfx {

lauf_umgebung_kfx::lauf_umgebung_kfx(trainer::lauf_zustand& zustand, trainer::lauf_fenster fenster,
                                     TForm4& einstellungen,
                                     trainer::hauptfenster_bedienung bedienung)
    : lauf_umgebung_qt(zustand, trainer::mit_einstellungen(std::move(fenster),
                                                           einstellungen.s_schwierig,
                                                           einstellungen.zahlen_raum,
                                                           einstellungen.rechen_modus,
                                                           einstellungen.auf_zahl)),
      einstellungen_(einstellungen),
      bedienung_(bedienung) {}

int lauf_umgebung_kfx::schwierigkeit_lesen() {
  einstellungen_.schwierigkeit_uebernehmen();
  return einstellungen_.s_schwierig->value();
}

std::vector<bool> lauf_umgebung_kfx::sportarten_gedrueckt() {
  const auto gedrueckt = einstellungen_.sportarten_gedrueckt();
  return std::vector<bool>(gedrueckt.begin(), gedrueckt.end());
}

int lauf_umgebung_kfx::raum_index() { return einstellungen_.raum_index(); }

void lauf_umgebung_kfx::raum_waehlen(int index) { einstellungen_.raum_waehlen(index); }

int lauf_umgebung_kfx::runden_lesen() { return einstellungen_.auf_zahl->value(); }

void lauf_umgebung_kfx::bedienung_freigeben(bool training) {
  kfx::bedienung_freigeben(zustand_, einstellungen_, bedienung_, training);
}

}  // namespace kfx
