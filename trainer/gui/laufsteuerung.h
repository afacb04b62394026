#pragma once
// The main window's side of a run, both trainers: the status bar `fuss`, the 100 ms
// clock `Timer1`, the key that becomes an answer character, the name fields read before
// a run and the controls given back after it. The run state itself is `lauf_zustand`
// (trainer/kern/lauf_zustand.h); everything here only reads or sets it.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "trainer/kern/lauf_zustand.h"

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QTimer;

namespace trainer {

// The status bar: panels side by side, each a sunken field with one line of text. Every
// panel but the last has its given width, or more when its text needs it; the last one
// is at least as wide as that and runs on to the right edge. The bar is 19 pixels high; the window places it at its
// bottom.
class fuss_leiste : public QWidget {
  Q_OBJECT

 public:
  fuss_leiste(QWidget* eltern, std::vector<int> breiten);

  int panel_anzahl() const { return static_cast<int>(texte_.size()); }
  // Panel i's text (Windows-1252); the bar is repainted at once. An i outside the panels
  // does nothing.
  void panel_setzen(int i, const std::string& text);
  std::string panel_text(int i) const;
  // The panel under x (window coordinates of the bar); -1 left of the first.
  int panel_bei(int x) const;
  QRect panel_rechteck(int i) const;

  QSize sizeHint() const override;

 signals:
  // A left click on the bar (the trainer opens the results window).
  void geklickt();
  // The pointer moved over the bar to x (the trainer's hint follows the panel).
  void zeiger_bei(int x);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;

 private:
  int panel_breite(int i) const;

  std::vector<int> breiten_;
  std::vector<std::string> texte_;
};

// The panel widths of the trainer: 120, 200, 50.
std::vector<int> fuss_breiten_kfx();

// Texts of the status bar by mode.
struct fuss_texte {
  std::string zeit = "Zeit:  ";              // competition, panel 0
  std::string gesamtzeit = "Gesamtzeit:  ";  // competition, panel 1
  std::string training = "Training";         // training, panel 2
};

// Training: panels 0 and 1 empty (panel 1 only when `gesamt_leeren`), panel 2 the
// training text. Competition: panel 0 "Zeit:  ", panel 1 "Gesamtzeit:  ", panel 2 empty.
void fuss_fuer_modus(fuss_leiste& fuss, bool training, const fuss_texte& texte = {},
                     bool gesamt_leeren = true);

// The main window's clock: a 100 ms timer that runs as long as the window lives. Each
// time it fires it counts the whole 100 ms steps passed on the suite's steady clock
// (platform/kern/uhr.h; normally one, more after the GUI thread was blocked) and hands them
// to `uhr_tick`; a new task time goes to status panel 0.
class aufgaben_uhr : public QObject {
  Q_OBJECT

 public:
  aufgaben_uhr(lauf_zustand& zustand, fuss_leiste* fuss,
               std::string vorsilbe = zeit_vorsilbe_kfx, QObject* eltern = nullptr);

  // The handler of the timer's tick; tests call it after moving a test clock on.
  void Timer1Timer();

  QTimer* Timer1 = nullptr;

 private:
  lauf_zustand& zustand_;
  fuss_leiste* fuss_;
  std::string vorsilbe_;
  uhr_schritte schritte_;
};

// The character a key gives the answer filter: Backspace '\b', Enter '\r', otherwise the
// key's text as one Windows-1252 byte; std::nullopt for keys without text (cursor
// keys, shift keys) and for text of several characters.
std::optional<char> tasten_zeichen(const QKeyEvent& taste);

// While a run waits for an answer (`antwort_erwartet`), the answer keys pressed in any of
// the run's windows go to the answer filter (`antwort_taste`) and nowhere else: not to
// the control that has the focus (Space would switch a check box), and not to a side
// window the player clicked (its controls are locked during a run anyway). The answer
// keys are Enter, Space, Backspace, the digits and "+", "-", ",", ".", "/" without Ctrl,
// Alt or Meta; Esc, the cursor keys and the shortcuts keep their ways. Nothing is taken
// while a modal dialog is open, and windows not in the list (the calculator) keep all
// their keys. Installed on the application; owned by the main window.
class antwort_tasten : public QObject {
 public:
  antwort_tasten(lauf_zustand& zustand, QWidget* hauptfenster);
  // A further window whose keys go to the answer during a run.
  void fenster_hinzufuegen(QWidget* fenster);

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  lauf_zustand& zustand_;
  std::vector<QPointer<QWidget>> fenster_;
};

// The main window's controls that a run takes away and gives back. The main window
// fills it; a control left null is skipped.
struct hauptfenster_bedienung {
  QWidget* sportler_namen = nullptr;  // the name group
  std::array<QLineEdit*, 4> namen{};  // name_1 .. name_4
  QAbstractButton* trainings_knopf = nullptr;
  QAbstractButton* stop_knopf = nullptr;
  QAbstractButton* rechner_knopf = nullptr;
  QAbstractButton* rechnen_knopf = nullptr;  // Start
  QAbstractButton* ende_knopf = nullptr;
  fuss_leiste* fuss = nullptr;
};

// The controls as both trainers' main windows name them.
template <class Hauptfenster>
hauptfenster_bedienung bedienung_von(const Hauptfenster& f) {
  hauptfenster_bedienung b;
  b.sportler_namen = f.sportler_namen;
  b.namen = f.namen;
  b.trainings_knopf = f.trainings_knopf;
  b.stop_knopf = f.stop_knopf;
  b.rechner_knopf = f.rechner_knopf;
  b.rechnen_knopf = f.rechnen_knopf;
  b.ende_knopf = f.ende_knopf;
  b.fuss = f.fuss;
  return b;
}

// `sportler_einlesen` on the name fields: reads them, sorts them, writes the sorted
// names back and returns them in `namen` together with the number of players.
int sportler_einlesen(const hauptfenster_bedienung& bedienung, std::array<std::string, 4>& namen);

// The state after a run: enables the settings window's `einstellungen` (its range,
// difficulty and kind groups and the rounds field) and the main window's name group and
// training, Stop, calculator and Start buttons; the status bar for the mode;
// `bedienung_frei` := true; enables Ende; the four name fields white; `uhr_laeuft` and
// `lauf_aktiv` := false.
void bedienung_freigeben(lauf_zustand& zustand, const hauptfenster_bedienung& bedienung,
                         const std::vector<QWidget*>& einstellungen, bool training,
                         const fuss_texte& texte = {}, bool gesamt_leeren = true);

// Colours the field (its base colour) as the trainers colour their edit fields.
void feldfarbe_setzen(QWidget* feld, const QColor& farbe);

}  // namespace trainer
