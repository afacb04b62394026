#pragma once
// "Kalkulo": the small calculator window of the geometry program and both trainers. The
// user types a term in school notation and presses Enter; the result appears as a German
// display number (1.234.567,5 or " 1,0E+0040"). A one-value memory (M+, M-, RCL, CLR), a
// clickable degree/radian switch, and the result can be dragged into the term. The
// geometry program also keeps a history of the terms typed.
//
// One class for all three programs; a variant gives each its captions, limits and look,
// and the host hooks connect it to the host's kept term and calculator button. The window
// is created once at program start, is not modal, stays above its main window and is
// only shown and hidden afterwards; memory and history last until the program ends.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <functional>
#include <string>

#include "platform/gui/rollzeile.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class form_aktivierung;

namespace common {

// The close and evaluate buttons: plain buttons in the geometry program; in the trainers
// flat modern-style buttons (platform/gui/modern_knopf.h) that take no focus and get their
// program's look on every show.
enum class kalkulo_knopfstil {
  // The geometry program's plain buttons.
  keiner,
  // The trainer: hot-track colour, colour when down and hot-track font colour.
  kfx,
  // The children's edition: the whole look of its main window's buttons.
  kfxminis,
};

// What distinguishes the window of one program.
struct kalkulo_variante {
  // Windows-1252 texts.
  std::string caption;
  std::string eingabe_text;     // label above the term
  std::string ergebnis_text;    // label before the result
  std::string rechnen_text;     // caption of the evaluate button
  std::string fenster_hinweis;  // the window's own hint
  // The result text is cut to this many characters before it is tidied.
  std::size_t ergebnis_laenge = 200;
  // The term field and the term kept for the host hold at most this many characters
  // (0: no limit); a longer text is refused, never cut.
  std::size_t term_laenge = 100;
  // The term field is a combo box with a history list (else a single-line edit).
  bool verlauf = true;
  // F1 runs the host's help.
  bool f1_hilfe = true;
  // Typed ASCII letters become capitals.
  bool grossbuchstaben = false;
  kalkulo_knopfstil knopfstil = kalkulo_knopfstil::keiner;
};

// The three programs' windows.
kalkulo_variante kalkulo_geometrie();
kalkulo_variante kalkulo_kfx();
kalkulo_variante kalkulo_kfxminis();

// What the window asks of its host. Every hook may stay empty.
struct kalkulo_wirt {
  // The host's kept term (`rechner_term`), Windows-1252: read on activation, written on
  // deactivation and close.
  std::function<std::string()> term_lesen;
  std::function<void(const std::string&)> term_speichern;
  // Puts up the host's calculator button (`rechnen_knopf` or `rechner_knopf`) again.
  std::function<void()> knopf_freigeben;
  // The host's help command for F1 (only where the variant has F1).
  std::function<void()> hilfe;
  // The window was moved (the geometry program keeps its offset to the main window).
  std::function<void()> verschoben;
};

// The result panel: a raised bevel inside a lowered one, the text centred. A left-button
// drag hands its text to the term field.
class kalkulo_anzeige : public QFrame {
  Q_OBJECT

 public:
  explicit kalkulo_anzeige(QWidget* eltern);

  QString text() const { return text_; }
  void setText(const QString& text);

  // Whether a drag now over the panel comes from the panel itself; for such a drag the
  // pointer stays the plain arrow (the panel takes it without doing anything).
  bool s_ergebnisDragOver(const QObject* quelle) const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void dragEnterEvent(QDragEnterEvent* ereignis) override;
  void dragMoveEvent(QDragMoveEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;

 private:
  QRect textfeld() const;

  QString text_;
  rollzeile zeile_;
  QPoint druck_punkt_;
  bool gedrueckt_ = false;
};

// A label that answers a click of the left mouse button.
class klick_label : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void geklickt();

 protected:
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

class TKalkulo : public QDialog {
  Q_OBJECT

 public:
  // `hauptfenster` is the host's main window and the window's parent; the window stays
  // above it.
  TKalkulo(QWidget* hauptfenster, kalkulo_variante variante, kalkulo_wirt wirt = {});
  ~TKalkulo() override;

  const kalkulo_variante& variante() const { return variante_; }

  // The memory as a display number text ("0,0" at start; never saved).
  const std::string& rechner_speicher() const { return rechner_speicher_; }
  // The term field's text and the result panel's text, Windows-1252.
  std::string term() const;
  void term_setzen(const std::string& text);
  std::string ergebnis() const;

  // Event handlers, for the Qt events below and for tests.
  // Show: empties the result, writes the memory hints, gives the buttons the look.
  void FormShow();
  // Activation from another window of the program (counted by `aktivierung()`): the
  // field takes the host's term and the focus; the angle label shows the current mode.
  void aktiv();
  // Deactivation to another window of the program: releases the host's button and
  // keeps the term. The window's own "Termfehler" box does not count.
  void inaktiv();
  // Close: keeps the term and releases the host's button.
  void schliessen();
  // The form's key handler, which sees every key before the controls; true when taken.
  bool FormKeyDown(QKeyEvent& taste);
  // A key in the term field: "." becomes ","; in the children's edition letters become
  // capitals. True when the key was replaced.
  bool wandle(QKeyEvent& taste);
  // Evaluates the term (the click of `ok_knopf`).
  void berechnen();
  // The memory buttons.
  void plus();
  void minus();
  void recall();
  void loeschen();
  // The click of `abbruch_knopf`: closes the window.
  void zurueck();
  // Switches between degrees and radians.
  void s_nameClick();
  // Drag and drop onto the term field. Only the result panel may be the source; the
  // drop appends " " and the text as a term (group dots removed, exponent as a power).
  bool s_termDragOver(const QObject* quelle) const;
  void s_termDragDrop(const QObject* quelle, const std::string& text);
  // The term field lost the focus: the history gains its text unless an entry is equal
  // in capitals.
  void s_termExit();
  // The four memory buttons' hints with the memory in brackets.
  void hint_bilden();
  // Hands the term field's text to the host (the field holds at most the variant's
  // length).
  void term_sichern();
  // A text longer than the variant's length was refused: a beep and a message box.
  void term_zu_lang();

  // The controls, for tests and the hosts.
  QLabel* Label1 = nullptr;
  QComboBox* s_term_verlauf = nullptr;  // geometry program
  QLineEdit* s_term_zeile = nullptr;    // trainers
  QWidget* s_term = nullptr;            // whichever of the two is there
  QLabel* Label4 = nullptr;
  kalkulo_anzeige* s_ergebnis = nullptr;
  QPushButton* plus_knopf = nullptr;
  QPushButton* minus_knopf = nullptr;
  QPushButton* rcl_knopf = nullptr;
  QPushButton* clr_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;
  QPushButton* ok_knopf = nullptr;
  klick_label* s_name = nullptr;
  QFrame* Bevel1 = nullptr;

  // The line the user edits (the combo box's own line in the geometry program).
  QLineEdit* term_eingabe() const;
  // The helper that runs `aktiv` and `inaktiv`.
  form_aktivierung& aktivierung() const { return *aktivierung_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  void speicher_rechnen(int vorzeichen);
  void winkel_anzeigen();
  void knopfstil_anwenden();

  kalkulo_variante variante_;
  kalkulo_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  std::string rechner_speicher_ = "0,0";
};

}  // namespace common

namespace common {

// A term field (`termfeld_einrichten`, platform/gui/qt_hilfen.h) refused a text longer than
// `laenge` characters: a beep and a message box that say so (`gross`: in capitals, for the
// children's edition).
void term_zu_lang_melden(std::size_t laenge, bool gross = false);

}  // namespace common

// Each program knows the window by its own class name.
namespace zirko {
using TForm4 = common::TKalkulo;
}
namespace kfx {
using TForm3 = common::TKalkulo;
}
namespace kfxminis {
using TForm3 = common::TKalkulo;
}
