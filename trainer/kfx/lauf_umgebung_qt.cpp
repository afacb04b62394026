/*
 * Adapts the shared run environment to the settings window: the constructor passes the track bar,
 * range, kind group and rounds field through `mit_einstellungen` together with the window set, and
 * the two overrides forward to the settings window and to the free function `bedienung_freigeben`.
 */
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
    : lauf_umgebung_mit(zustand,
                        trainer::mit_einstellungen(std::move(fenster), einstellungen.s_schwierig,
                                                   einstellungen.zahlen_raum,
                                                   einstellungen.rechen_modus,
                                                   einstellungen.auf_zahl),
                        einstellungen, bedienung) {}

int lauf_umgebung_kfx::schwierigkeit_lesen() {
  // Taken over before reading, so the returned value and the stored settings agree.
  einstellungen_.schwierigkeit_uebernehmen();
  return einstellungen_.s_schwierig->value();
}

void lauf_umgebung_kfx::bedienung_freigeben(bool training) {
  // Qualified with `kfx::` so the call reaches the namespace's free function instead of this
  // member, which unqualified lookup would find first.
  kfx::bedienung_freigeben(zustand_, einstellungen_, bedienung_, training);
}

}  // namespace kfx
