#pragma once
// The settings window of the mental-arithmetic trainer (`TForm4`, "Quizzano"): the ten
// kinds (Sportart) as toggle buttons, the number range (Sportplatz), the difficulty
// (Gegenwind) and the number of rounds. It is shown with the main window, stays on top
// and cannot be closed by the user; during a run its controls are disabled.
#include <QWidget>

#include <array>
#include <functional>

#include "trainer/gui/laufsteuerung.h"
#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/vorgaben_kfx.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class form_aktivierung;
class modern_knopf;

namespace kfx {

// What the window asks of its main window. Every hook may stay empty.
struct einstellungen_wirt {
  // A right mouse press on the window: show the results window.
  std::function<void()> ergebnisse_zeigen;
  // The window was moved (the main window keeps its offset).
  std::function<void()> verschoben;
};

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  // `hauptfenster` is the parent and gets the focus back on Esc; `einheit` holds the
  // settings and the run's tempo, which the window reads and writes.
  TForm4(QWidget* hauptfenster, kfx_einheit& einheit, einstellungen_wirt wirt = {});
  ~TForm4() override;

  // Handlers, for the Qt events and for tests.
  // Show: the trainer button look, the kind buttons' down colour $E8E0D2, the rounds
  // field white, the track bar at `schwierigkeit`.
  void FormShow();
  // Activation from another window of the program: the difficulty taken over, the
  // rounds field := `runden`.
  void FormActivate();
  // Deactivation to another window of the program: `runden` := the rounds field.
  void FormDeactivate();
  // Esc gives the focus to the main window. True when the key was taken.
  bool FormKeyPress(QKeyEvent& taste);
  // `s_anzeige` := the track bar's position.
  void s_schwierigChange();

  // `schwierigkeit_uebernehmen` with the track bar's position: the settings'
  // difficulty, the run's tick and penalty, and `s_anzeige`.
  void schwierigkeit_uebernehmen();

  // The down states of the kind buttons in the toggle order, and setting them.
  std::array<bool, trainer::sportart_anzahl> sportarten_gedrueckt() const;
  void sportarten_setzen(const std::array<bool, trainer::sportart_anzahl>& gedrueckt);
  // `kfx::sportart_pruefen` on the buttons and the settings: false (after the notice)
  // when none is down.
  bool sportart_pruefen();

  // The chosen range item 0..7, -1 when none; choosing -1 or an index beyond clears it.
  int raum_index() const;
  void raum_waehlen(int index);

  // The window ignores every close (close box, Alt+F4, close()) but this one, at the
  // program's end.
  void programmende_schliessen();

  form_aktivierung& aktivierung() const { return *aktivierung_; }

  QGroupBox* rechen_modus = nullptr;
  // The kind buttons in the toggle order (plus_knopf, minus_knopf, mal_knopf, div_knopf,
  // prozent_knopf, einheit_knopf, flaechen_knopf, kuerzen_knopf, klammer_knopf,
  // lingleich_knopf), each toggling by itself.
  std::array<modern_knopf*, trainer::sportart_anzahl> sportart_knoepfe{};
  QGroupBox* zahlen_raum = nullptr;
  std::array<QRadioButton*, trainer::sportplatz_anzahl> raum_knoepfe{};
  QButtonGroup* raum_gruppe = nullptr;
  QLabel* gegenwind_label = nullptr;
  QSlider* s_schwierig = nullptr;
  QLabel* s_anzeige = nullptr;
  QLabel* runden_label = nullptr;
  QSpinBox* auf_zahl = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  QWidget* hauptfenster_;
  kfx_einheit& einheit_;
  einstellungen_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  bool schliessen_erlaubt_ = false;
};

// `bedienung_freigeben` of the trainer: the range, difficulty and kind groups and the
// rounds field of `einstellungen`, the main window's controls, the status bar of the
// trainer's mode.
void bedienung_freigeben(trainer::lauf_zustand& zustand, TForm4& einstellungen,
                         const trainer::hauptfenster_bedienung& bedienung, bool training);

}  // namespace kfx
