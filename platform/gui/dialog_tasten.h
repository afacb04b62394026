#pragma once
// Key handling that every form of the suite shares: the form sees each key before its
// controls do, and a key presses a button visibly (down, a short wait, up, then the click).
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Shows the button down for `ms` (through `warten`, so the window stays alive), lets it
// up and clicks it. A second press in the same window while the first one is still down
// is refused: the answer is false and nothing happens. The click itself runs outside
// that guard, so a command started by it (a run loop that waits) does not block later
// presses. A null or disabled button is not pressed.
//
// Keys typed while the button is down are not lost and do not overtake the click: they
// wait, in their order, and once the button is up they go to whatever has the focus then
// (the window the click left active, or a dialog the click opened), as if typed there.
// So a pupil who answers a notice with Enter and types the next answer at once keeps
// every digit. Only the repeats of a key held down are dropped: they are the pressing
// key's own. Keys that still reach the window the click closed (the window system hands
// the keyboard on a moment later) wait as well. Keys that find no active window of the
// program for two seconds are dropped, and at once when no window of it is shown.
bool knopf_druecken(QAbstractButton* knopf, std::uint32_t ms = 200);

// --- Groups of buttons on the keyboard ------------------------------------------------------

class QButtonGroup;

// The arrow keys (without Ctrl, Alt or Meta) move the focus inside a block of buttons
// laid out in rows of `spalten`, in this order: left and right along a row, up and down
// between rows; at the block's edge the focus stays where it is. Each button stays a Tab
// stop of its own and Space switches it as usual. The filter lives as long as the
// buttons' parent.
void pfeile_im_raster(const std::vector<QAbstractButton*>& knoepfe, int spalten);

// The chosen button of an exclusive group is the group's one Tab stop (the first button
// when none is chosen), so Tab enters the group at the choice and the arrow keys choose
// inside it. Kept up to date as the choice changes.
void auswahl_als_tabstopp(QButtonGroup& gruppe);

// Alt with a letter (or digit) in a tool window of the program presses that window's
// control with the letter in its caption (a button is shown down briefly and clicked; a
// label's letter moves the focus to its field; several controls with the letter take the
// focus in turn), once per press; without such a control the key does nothing. It never
// reaches the window the tool window belongs to, so the main window's menu opens by
// Alt+letter only while the main window is active. Qt itself would let the parent's
// shortcuts match as well, and a letter both windows use then only alternated between
// them. Installed once for the whole program by the first `tasten_vorschau`; calling it
// again changes nothing.
void alt_buchstaben_nur_im_fenster();

// Gives a form's key handler every key pressed in the form, before the control with the
// focus sees it. The handler answers true to swallow the key (no control gets it, and
// neither does QDialog's own Enter and Esc handling), false to pass it on. Each key
// reaches the handler once, also when a control ignores it and Qt offers it to the
// parents. Keys the shortcut system takes (mnemonics such as Alt+J) never arrive as key
// presses and are not previewed.
//
// The filter is owned by the form and ends with it.
class tasten_vorschau : public QObject {
 public:
  using handler = std::function<bool(QKeyEvent&)>;

  tasten_vorschau(QWidget* form, handler h);
  ~tasten_vorschau() override;

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  QPointer<QWidget> form_;
  handler handler_;
  // The key press now travelling from a control up to its parents, and where it was
  // previewed; cleared by the next key release.
  const QEvent* weitergereicht_ = nullptr;
  QPointer<QWidget> vorschau_bei_;
};

// --- The shared behaviour of the geometry program's dialogs ------------------------------
//
// Each key press is taken in two steps, as the forms expect: first the key step
// (`FormKeyDown`: Enter, arrows, Esc, Page Down, F1), then, when the key step left the
// key alone, the character step (`FormKeyPress`: the character the key types is
// filtered). Only keys that type a character reach the second step, so the arrows,
// Delete, Home, End and every Ctrl key (select all, copy, paste, cut, undo) always keep
// working in the fields. Pasting is not filtered. A line field entered other than by a
// click has its text selected, so typing replaces the old value.

class QDialog;
class QLineEdit;
class QPlainTextEdit;

// The character a key types as the character step sees it: Enter '\r', Esc 0x1B,
// Backspace '\b', a printable key its character; 0 for keys that type nothing (arrows,
// Delete, Home, End, Tab, F1) and for every key with Ctrl (the field's editing commands).
// Every character filter of the suite starts here, so none can take an editing key.
char16_t tasten_zeichen(const QKeyEvent& taste);

enum class zeichenfilter {
  alle,     // every character passes
  zahl,     // a comma becomes a point; digits, "-", ".", Backspace, Ctrl+C, Ctrl+V pass
  ziffern,  // digits and Backspace pass (a comma becomes a point, which is dropped too)
};

// One character through a filter: the character to type, or 0 when it is dropped.
char16_t zeichen_filtern(zeichenfilter filter, char16_t zeichen);

// "At most `hoechstens` characters" for a line field or a memo: typing stops at the
// limit, a text the program sets stays whole (unlike QLineEdit::setMaxLength, which cuts
// it). A negative limit removes it. Enforced by `dialog_verhalten`'s character step.
void eingabe_begrenzen(QWidget* feld, int hoechstens);
int eingabe_grenze(const QWidget* feld);  // -1 without a limit

// What a dialog's keys press and do.
struct dialog_tasten_belegung {
  QAbstractButton* haupt_knopf = nullptr;       // Page Down; Enter when `enter_drueckt`
  QAbstractButton* schliessen_knopf = nullptr;  // Esc
  bool enter_drueckt = false;  // Enter presses the main button (else: next control)
  bool pfeile = true;          // Up and Down move the focus (off: the memo keeps them)
  zeichenfilter filter = zeichenfilter::alle;
  // The characters Enter and Esc are swallowed by the character step; every dialog
  // of the program does this, the line style dialog has no character step at all.
  bool zeichenschritt = true;
};

// Keys, character filter, typed-length limits, focus colours, the move callback and
// dragging by the client area for one dialog. Owned by the dialog (a child of it).
class dialog_verhalten : public QObject {
 public:
  dialog_verhalten(QDialog* form, dialog_tasten_belegung belegung);

  dialog_tasten_belegung& belegung() { return belegung_; }

  // F1 (the main window's help command); the dialog was moved (its offset row).
  std::function<void()> hilfe;
  std::function<void()> verschoben;

  // The key step: true when the key was taken.
  bool FormKeyDown(QKeyEvent& taste);
  // The character step: true when the character was dropped or typed in its place.
  bool FormKeyPress(QKeyEvent& taste);

  // Moves the focus to the next (previous) control of the dialog.
  void fokus_weiter(bool vorwaerts);

  // The field takes the focus colour while it has the focus, the field colour otherwise.
  // Both are read when applied (Windows colour values 0x00BBGGRR), so a changed setting
  // shows at the next focus change or showing of the dialog.
  void fokusfarben(QWidget* feld);
  static void fokusfarben_quelle(std::function<std::uint32_t()> fokus,
                                 std::function<std::uint32_t()> feld);
  static std::uint32_t fokusfarbe();
  static std::uint32_t feldfarbe();

  // A press on the dialog's background and a move with exactly the left button held drag
  // the window; from the press to the release the screen shows cursor 17 of the program's
  // cursor table (platform/gui/cursor_tabelle.h).
  void ziehen_erlauben();

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  void farbe_anwenden(QWidget* feld, bool fokus);

  QDialog* form_;
  dialog_tasten_belegung belegung_;
  std::vector<QPointer<QWidget>> farbfelder_;
  bool ziehen_ = false;
  bool zieht_ = false;
  QPoint gemerkt_;
};
