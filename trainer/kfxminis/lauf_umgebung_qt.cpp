#include "trainer/kfxminis/lauf_umgebung_qt.h"

#include <QGroupBox>
#include <QSpinBox>

#include <utility>

#include "trainer/kfxminis/einstellungen_fenster.h"

namespace kfxminis {

lauf_umgebung_minis::lauf_umgebung_minis(trainer::lauf_zustand& zustand,
                                         trainer::lauf_fenster fenster, TForm4& einstellungen,
                                         trainer::hauptfenster_bedienung bedienung)
    : lauf_umgebung_qt(zustand, trainer::mit_einstellungen(std::move(fenster), nullptr,
                                                           einstellungen.zahlen_raum,
                                                           einstellungen.rechen_modus,
                                                           einstellungen.auf_zahl)),
      einstellungen_(einstellungen),
      bedienung_(bedienung) {}

std::vector<bool> lauf_umgebung_minis::sportarten_gedrueckt() {
  return einstellungen_.sportarten_gedrueckt();
}
int lauf_umgebung_minis::raum_index() { return einstellungen_.raum_index(); }
void lauf_umgebung_minis::raum_waehlen(int index) { einstellungen_.raum_waehlen(index); }
int lauf_umgebung_minis::runden_lesen() { return einstellungen_.auf_zahl->value(); }

void lauf_umgebung_minis::bedienung_freigeben(bool training) {
  // In training the hit rate stays in panel 1.
  trainer::bedienung_freigeben(zustand_, bedienung_,
                               {einstellungen_.zahlen_raum, einstellungen_.rechen_modus},
                               training, fuss_kinder, false);
}

}  // namespace kfxminis
