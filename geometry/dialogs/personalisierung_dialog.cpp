/*
 * Edits the two user notes kept in the settings state as `nutzerhinweis1` and `nutzerhinweis2`.
 * Each non-spontaneous show reloads both fields from the settings, so edits from a run closed with
 * "&E" are gone by the next showing. Only "O&K" writes: it converts the fields back to
 * Windows-1252, rebuilds the title suffix from the stored notes and puts program name plus suffix
 * on the main window's title before accepting. "&E" only rejects. Keys and focus colours come from
 * the shared `dialog_verhalten`, built last, once both buttons and both fields exist.
 */
#include "geometry/dialogs/personalisierung_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/info_fenster.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace zirko {
namespace {

// Every literal in this file is Windows-1252, so each text shown passes through this conversion.
QString q(const std::string& text) { return aus_1252(text); }

// Builds one note field at x 8 on the frame, `y` pixels down, 244 wide. Both fields share the
// 40-character limit and the tooltip style.
QLineEdit* hinweisfeld(QWidget* eltern, const char* name, int y, const char* hinweis) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setGeometry(8, y, 244, 21);
  feld->setToolTip(q(hinweis));
  // Typing stops at 40 characters; a paste keeps what fits. The notes become lines of
  // the settings file, so line breaks never get in.
  eingabe_begrenzen(feld, TForm97::hinweis_laenge);
  // Line breaks are refused with the same length, so a pasted multi-line text cannot sneak past
  // the limit by that route either.
  zeilenumbrueche_abweisen(feld, TForm97::hinweis_laenge);
  return feld;
}

}  // namespace

// The parent is also kept in `hauptfenster_`, because `ok_knopfClick` retitles that widget; with
// the default null parent no title is changed.
TForm97::TForm97(QWidget* hauptfenster) : QDialog(hauptfenster), hauptfenster_(hauptfenster) {
  setObjectName("TForm97");
  bausteine::werkzeugfenster(*this, "wird gesetzt",
                             "Eingabe von zwei Hinweisen zum Programmnutzer, die im "
                             "Programmkopf angezeigt werden",
                             klientbreite, klienthoehe);
  // Kept above the main window, which the dialog's own title bar would otherwise let cover it.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setFixedSize(klientbreite, klienthoehe);

  rahmen = new QFrame(this);
  rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);
  rahmen->setGeometry(4, 4, 260, 102);
  rahmen->setToolTip(q("geben Sie Ihre Informationen ein (2 Zeilen mit je max. 40 Zeichen)"));
  name_label = bausteine::text_label(rahmen, 8, 6, "Name:");
  name_1 = hinweisfeld(rahmen, "name_1", 22,
                       "1. Hinweis zum Programmnutzer eingeben (z.B. Klasse 1.2)");
  hinweis_label = bausteine::text_label(rahmen, 8, 52, "weiterer Hinweis:");
  name_2 = hinweisfeld(rahmen, "name_2", 68,
                       "2. Hinweis zum Programmnutzer eingeben (z.B. Gymnasium am See)");

  abbruch_knopf = bausteine::flach_knopf(this, {92, 112, 80, 26}, "&E",
                                         "Fenster ohne \xDC" "bernahme der Eingaben "
                                         "schlie\xDF" "en");
  abbruch_knopf->setObjectName("abbruch_knopf");
  ok_knopf = bausteine::flach_knopf(this, {180, 112, 80, 26}, "O&K",
                                    "Eingaben \xFC" "bernehmen und Fenster schlie\xDF" "en");
  ok_knopf->setObjectName("ok_knopf");
  // "&E" goes through `schliessen`, so the dialog ends rejected and nothing is written.
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { schliessen(); });
  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_knopfClick(); });

  // Esc presses "&E", Page Down "O&K", the arrows move the focus, the characters Enter
  // and Esc are swallowed. F1 is not this window's key: no help command is set.
  dialog_tasten_belegung tasten;
  tasten.haupt_knopf = ok_knopf;
  tasten.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, tasten);
  verhalten_->fokusfarben(name_1);
  verhalten_->fokusfarben(name_2);
}

// Runs the show step only for shows the program asks for, not for ones the window system reports
// (such as restoring from minimised), and runs it before the base handler so the fields are filled
// when the window appears.
void TForm97::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

// The caption is set here on every showing, replacing the placeholder given at construction.
void TForm97::FormShow() {
  setWindowTitle(q("Personalisierung"));
  const einstellungen_zustand& e = einstellungen();
  ungekuerzt_setzen(name_1, q(e.nutzerhinweis1));
  ungekuerzt_setzen(name_2, q(e.nutzerhinweis2));
}

// The suffix is computed from `e` after both notes are stored, so it always matches the text just
// entered; two empty fields are stored as empty notes.
void TForm97::ok_knopfClick() {
  einstellungen_zustand& e = einstellungen();
  e.nutzerhinweis1 = nach_1252(name_1->text());
  e.nutzerhinweis2 = nach_1252(name_2->text());
  e.titelzusatz = nutzer_hinweistext(e);
  if (hauptfenster_) hauptfenster_->setWindowTitle(q(info_programmname + e.titelzusatz));
  accept();
}

// Same end as closing by the window's close button: rejected, settings untouched.
void TForm97::schliessen() { reject(); }


}  // namespace zirko
