#pragma once
// Small gaps between what the forms expect of their controls and what Qt does.
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QColor;
class QComboBox;
class QLineEdit;
class QPixmap;
class QProgressBar;
class QWidget;

// The pointer's position on the screen (QCursor::pos). Dialogs opened from a command are
// placed near it.
QPoint zeiger_position();
// Test seam: every later call answers this position; std::nullopt brings back the pointer.
void zeiger_position_setzen(std::optional<QPoint> position);

// Sets the bar to `wert` clamped to its range. (QProgressBar::setValue ignores a value
// outside the range and keeps the old one.)
void fortschritt_setzen(QProgressBar& balken, int wert);

// Makes the box editable as QComboBox::setEditable(true) does, without building the box's
// list (its popup frame, list view and scroll bars) before it first opens: setEditable
// builds it at once to adjust it, which costs a window full of editable boxes made at
// start some hundred pages of memory. The list built at the first opening is the one
// setEditable would have left.
void bearbeitbar_machen(QComboBox& box);

// The picture of file `pfad` as QPixmap(pfad) gives it (a null pixmap when it cannot be
// read), without its second copy: QPixmap(pfad) decodes the file and then copies the
// decoded picture to convert it (an opaque picture with an alpha channel loses it), where
// this converts the decoded picture in place. A picture of 460 x 310 at the start costs
// some 140 pages less.
QPixmap bild_laden(const QString& pfad);

// Sets one colour of a widget's own palette; by default a label's text colour. (The
// forms colour single labels and buttons; a style sheet would also change their font.)
void palettenfarbe_setzen(QWidget* w, const QColor& farbe,
                          QPalette::ColorRole rolle = QPalette::WindowText);

// A font of `familie` at a size in pixels, as the forms' fonts are given.
QFont schrift_in_pixeln(const QString& familie, int pixel, bool kursiv = false);

// Keeps a one-line field free of line breaks: CR and LF that get in (pasted text) are
// removed at once, and the cursor keeps its place in the remaining text. Fields whose
// texts end up as lines of a file need this; QLineEdit takes pasted line breaks as text.
// With `einfuegen_hoechstens` >= 0, a change that makes the text longer than that keeps
// only as much of what it added as fits: the dialogs' typed-length limit stops typing,
// this cuts what a paste or a drop brings. Texts set with `ungekuerzt_setzen` stay whole.
// The guard is the field's validator (a field has only one).
void zeilenumbrueche_abweisen(QLineEdit* feld, int einfuegen_hoechstens = -1);
void ungekuerzt_setzen(QLineEdit* feld, const QString& text);

// A term field, whose term must never be cut: a cut term is another term, and its value
// would be taken for the one the user chose. Line breaks are taken out as above. Typing
// stops at `hoechstens` characters. Any other change that would make the text longer than
// that (a paste, a drop, a text the program sets, an entry chosen from a combo box's
// list) is refused whole: the field keeps its text, and `zu_lang` runs once after the
// change, to tell the user; `hoechstens` 0 sets no limit. Without the focus the field shows
// the term's start (`anfang_zeigen`). For a combo box's line edit, call it once the box is
// editable.
void termfeld_einrichten(QLineEdit* feld, int hoechstens, std::function<void()> zu_lang);

// Without the focus the field shows its text from the first character. QLineEdit leaves
// the caret where typing or a `setText` put it, at the end (also when the text set is the
// one it had), and a long text would show its tail. A combo box's line edit is covered
// through the box, which has the focus for it. Every term field of the suite shows its
// start this way (term fields set up with `termfeld_einrichten` by that).
void anfang_zeigen(QLineEdit* feld);

// The validator behind `zeilenumbrueche_abweisen` and `termfeld_einrichten`.
class zeilen_pruefer : public QValidator {
 public:
  zeilen_pruefer(QObject* eltern, int grenze, std::function<void()> zu_lang = {})
      : QValidator(eltern), grenze_(grenze), zu_lang_(std::move(zu_lang)) {}
  State validate(QString& text, int& cursor) const override;

 private:
  friend void ungekuerzt_setzen(QLineEdit* feld, const QString& text);
  void zu_lang_melden() const;

  int grenze_;
  // Set: a change beyond the limit is refused whole and reported through it.
  std::function<void()> zu_lang_;
  // The text accepted last and the cursor it came with: a change is measured against it.
  mutable QString letzter_;
  mutable int letzter_cursor_ = 0;
  mutable bool ganz_lassen_ = false;
  mutable bool meldung_steht_an_ = false;
};

// Turns the wheel's angle deltas (120 per notch, smaller ones from fine wheels and touch
// pads) into whole steps; what is left over is kept for the next delta.
class rad_schritte {
 public:
  // Adds the delta and returns the whole steps now complete (negative for the other
  // direction); the rest stays, with the sign of the sum.
  int hinzu(int delta);
  void zuruecksetzen() { rest_ = 0; }
  int rest() const { return rest_; }

 private:
  int rest_ = 0;
};
