#pragma once
// The suite's notice and question box: a caption, up to three centred lines, one of four
// icons and the buttons OK, Ja/Nein or Ja/Nein/Abbruch, one of them highlighted as the
// default. It answers to the mouse and to J, N, Esc, Enter and the arrow keys; a key
// shows its button pressed for 200 ms before the dialog closes, and what is typed
// meanwhile goes to the window that has the keyboard after it (`knopf_druecken`).
//
// The geometry program and the calculator each create one at start and show it only
// through their message routine (`hinweis_mit_dialog` below, installed behind the port
// `hinweis_zeigen` of common/kern/hinweis.h).
#include "common/kern/hinweis.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>

#include <cstddef>
#include <string>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace common {

enum class frage_variante {
  // All four icons; the close box answers 0.
  geometrie,
  // Only the exclamation and question marks; the close box does nothing, so the dialog
  // ends only through a button or a key.
  rechner,
};

class TFrage : public QDialog {
  Q_OBJECT

 public:
  // `hauptfenster` is the window the dialog is centred over (the screen when null); it
  // also becomes the dialog's parent.
  explicit TFrage(QWidget* hauptfenster, frage_variante variante = frage_variante::geometrie);
  ~TFrage() override;

  // Set by the caller before the dialog is shown:
  int symbol_art = 1;  // 1 exclamation mark, 2 question mark, 3 tick, 4 error sign, else none
  int knopf_art = 1;   // 1 "&OK"; 2 "&Ja", "&Nein"; 3 "&Ja", "&Nein", "&Abbruch"; else as before
  int vorwahl = 1;     // the default button: 1 Ja (OK), 2 Nein, anything else Abbruch
  std::string zeile_1, zeile_2, zeile_3;  // Windows-1252
  // The lines may hold paths (the suite's notices about its files): each is shown whole,
  // broken at folder separators where it is wider than the dialog, which grows with its
  // text up to the screen's width and as high as its lines need.
  bool ganze_pfade = false;
  // Read afterwards: 1 Ja or OK, 2 Nein, 3 Abbruch, 0 closed without a button.
  int ergebnis = 0;

  frage_variante variante() const { return variante_; }

  // Make Ja (OK), Nein or Abbruch the default: sets `vorwahl` and the caption colours
  // (black for the default, grey for the others).
  void ja_vorwahl();
  void nein_vorwahl();
  void abbruch_vorwahl();

  // Runs on every show: answer 0, size by the longest line, centred over the main
  // window and on the screen, the icon, the buttons by `knopf_art` and the default
  // highlighted.
  void FormShow();
  // The form's key handler, which sees every key before the controls; true when the key
  // was taken.
  bool FormKeyDown(QKeyEvent& taste);

  // The button clicks: set `ergebnis` to 1, 2 or 3 and end the dialog.
  void ja_click();
  void nein_click();
  void abbruch_click();

  // The controls, for the callers' tests and the program's look.
  QLabel* zeilen[3] = {};
  QLabel* ausrufezeichen = nullptr;
  QLabel* fragezeichen = nullptr;
  QLabel* okzeichen = nullptr;
  QLabel* fehlerzeichen = nullptr;
  QFrame* strich = nullptr;
  QPushButton* ja_knopf = nullptr;
  QPushButton* nein_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;

 protected:
  bool event(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void anordnen(int breite);
  // The lines of a notice with paths, broken to the width `breite` and placed one under
  // the other; returns how much higher than designed the dialog must be.
  int pfade_anordnen(int breite);
  QPushButton* vorwahl_knopf() const;
  // Centres the dialog over the main window, its frame reaching `rahmen` beyond the
  // client area.
  void zentrieren(const QMargins& rahmen);
  // Once the window manager has framed the dialog: centred again when its frame is not
  // the one assumed.
  void nachbessern();

  frage_variante variante_;
  QPointer<QWidget> hauptfenster_;
  int tiefer_ = 0;                  // the buttons lie this much lower (lines with paths)
  QMargins rahmen_;                 // the frame the last centring assumed
  bool rahmen_geschaetzt_ = false;  // ... in place of the dialog's own, not known then
};

// How a program's message routine differs from the geometry program's.
struct hinweis_regeln {
  // Caption and lines are cut to this many characters; 0 leaves them whole (the
  // calculator cuts to 80).
  std::size_t hoechstlaenge = 0;
  // A sound layer that fails when it starts the chord gives the system beep instead
  // (geometry program); the calculator ignores the failure.
  bool piep_bei_klangfehler = true;
};

// The message routine over the dialog: returns 0 at once, showing and playing nothing,
// while the dialog is open; else plays "chord.wav" when asked, fills the dialog (the
// caption is also its tooltip), runs it modally and maps its answer: 1 gives 6, 2 gives
// 7, 3 gives 2, anything else 0.
int hinweis_mit_dialog(TFrage& dialog, const hinweis_anfrage& anfrage,
                       const hinweis_regeln& regeln = {});
// The dialog's answer as the message routine returns it.
int hinweis_antwort(int ergebnis);
// Installs `hinweis_mit_dialog` over this dialog as the target of `hinweis_zeigen`; each
// program's main block calls it once. Once the dialog is gone the target answers 0.
void hinweis_dialog_einsetzen(TFrage& dialog, hinweis_regeln regeln = {});

}  // namespace common

// Each program knows the dialog by its own class name.
namespace zirko {
using TForm91 = common::TFrage;
}
namespace kalkulixo {
using TForm91 = common::TFrage;
}
