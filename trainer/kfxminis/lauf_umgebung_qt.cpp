/*
 * Ties the shared run environment to the settings window: the constructor passes the window's
 * range, mode and target-number controls into the shared set-up, and the window itself goes to the
 * base as well. Difficulty is never read from a control; it is the fixed value.
 */
#include "trainer/kfxminis/lauf_umgebung_qt.h"

#include <QGroupBox>
#include <QSpinBox>

#include <utility>

#include "trainer/kfxminis/einstellungen_fenster.h"

namespace kfxminis {

lauf_umgebung_minis::lauf_umgebung_minis(trainer::lauf_zustand& zustand,
                                         trainer::lauf_fenster fenster, TForm4& einstellungen,
                                         trainer::hauptfenster_bedienung bedienung)
    : lauf_umgebung_mit(zustand,
                        trainer::mit_einstellungen(std::move(fenster), nullptr,
                                                   einstellungen.zahlen_raum,
                                                   einstellungen.rechen_modus,
                                                   einstellungen.auf_zahl),
                        einstellungen, bedienung) {}

// The range and mode groups are unlocked together with the shared controls, using this edition's
// status-bar texts.
void lauf_umgebung_minis::bedienung_freigeben(bool training) {
  // In training the hit rate stays in panel 1.
  trainer::bedienung_freigeben(zustand_, bedienung_,
                               {einstellungen_.zahlen_raum, einstellungen_.rechen_modus},
                               training, fuss_kinder, false);
}

}  // namespace kfxminis
