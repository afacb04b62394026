#pragma once
// What both trainers' main windows do alike: the windows that follow the main window
// when it moves, the keys of the main window, the hints of the status bar and the player
// name fields.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <string>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace trainer {

// A window position kept on the screen: x < 0 becomes 10, x > width - 200 becomes
// width - 200; y alike with the height.
QPoint position_begrenzen(QPoint p, QSize bildschirm);

// Where a window with the frame `fenster` opens so that `oben` (a window that stays on top
// of it) hides none of it: its own place where that is clear of `oben`; else the first of
// below, above, right of and left of `oben` (8 px apart) that lies wholly on `frei`, 20 px
// inside its edges, moved along that edge as far as needed; where none does, its own place.
QRect neben_platz(const QRect& fenster, const QRect& oben, const QRect& frei);

// Where a window stands: the place of its client area on the screen. The trainers place
// and follow their windows by it, before and after the window manager has put its frame
// around them, so that two windows placed at the same top share it however the frame is
// drawn (a frame position given before the frame is known would land on the client area).
QPoint client_ort(const QWidget* fenster);
void client_ort_setzen(QWidget* fenster, QPoint ort);

// The results, calculator and settings windows keep their offset from the main window:
// a window moved by the user stores its new offset, and moving the main window puts
// each of them at the main window's position plus its offset, kept on the screen.
class fenster_folge {
 public:
  explicit fenster_folge(QWidget* hauptfenster) : haupt_(hauptfenster) {}

  // Adds a window with its present offset.
  void folgen_lassen(QWidget* fenster);
  // The window was moved: it stores its new offset, unless it is hidden or not on the
  // screen yet (no user moves such a window) or stands at one of the last places the
  // program gave it. The window
  // system reports those moves late and not always in order (a window manager framing a
  // window reports its first place after a later one), and neither a late report nor a
  // position kept on the screen may become the offset. After a late report the window is
  // asked once more for the newest place.
  void verschoben(QWidget* fenster);
  // `nebenfenster_nachfuehren`: every window to the main window's position plus its
  // offset, corrected by `position_begrenzen` with the screen's size; visible ones are
  // repainted. Windows already gone are skipped.
  void nachfuehren(QSize bildschirm);

  // The stored offset of a window (0, 0 for one not following).
  QPoint versatz(const QWidget* fenster) const;

 private:
  struct folger {
    QPointer<QWidget> fenster;
    QPoint versatz;
    std::vector<QPoint> gesetzt;  // the last places the program gave it, newest last
    bool nachgefordert = false;   // the newest place asked for again after a late report
  };
  static constexpr std::size_t gemerkte_orte = 4;
  static void merken(folger& f, QPoint ort);
  folger* finden(const QWidget* fenster);

  QPointer<QWidget> haupt_;
  std::vector<folger> folger_;
};

// What a key pressed in a trainer's main window asks for.
enum class haupttaste {
  keine,
  naechstes,            // Enter, cursor down: the focus to the next control
  voriges,              // cursor up: the focus to the previous one
  escape,               // Ende while the controls are free, else Abbruch
  training_umschalten,  // T with exactly Alt or exactly Ctrl held
};
haupttaste taste_deuten(const QKeyEvent& taste);

// The status bar's hint for the pointer at x (Windows-1252, lines split by "\n"):
// training: x >= 321 "Trainingsmodus", 121..320 the score's meaning, below 121 nothing;
// competition: "Wettkampfmodus", "bisher ben\xF6tigte Gesamtzeit", "Zeit f\xFCr diese
// Aufgabe"; then the line "linke Maustaste \xF6" "ffnet Fenster der aktuellen
// Wettkampfergebnisse". Without a first line only the second remains.
std::string fuss_hinweis(int x, bool training);

// A player name field: at most 20 characters, and line breaks never get in, also not
// when a text with several lines is pasted (they are removed). Without the focus it
// shows the start of its name.
inline constexpr int name_feld_max = 20;
void namensfeld_einrichten(QLineEdit* feld);

// A press at `p` of the settings windows that counts as one on the window itself: on no
// child, or on a label (labels have no press of their own). A press that a button or
// another control ignored and Qt passed on does not count.
bool druck_auf_fenster(const QWidget& fenster, QPoint p);

}  // namespace trainer
