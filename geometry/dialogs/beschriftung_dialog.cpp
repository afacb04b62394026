/*
 * Builds the label dialog: a group holding one line edit, plus font, close and OK buttons.
 * `FormShow` copies the caller's public fields into the controls; OK stores the edited text cut to
 * 25 characters and closes, while the close button leaves `beschriftung` as the caller set it. The
 * font button writes its choice straight into the font fields, so it stays whichever way the
 * dialog is closed.
 */
#include "geometry/dialogs/beschriftung_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/text_1252.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace zirko {

TForm7::TForm7(QWidget* hauptfenster) : wertdialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Beschriftung", "Beschriftung eines Objektes \xE4ndern",
                             216, 83);
  rahmen = new QGroupBox(QStringLiteral("Beschriftung"), this);
  rahmen->setGeometry(6, 2, 204, 48);
  rahmen->setToolTip(aus_1252("Beschriftungstext f\xFCr das Objekt"));
  spruch = new QLineEdit(rahmen);
  spruch->setGeometry(8, 18, 188, 21);
  spruch->setToolTip(aus_1252("Beschriftungstext f\xFCr das Objekt"));
  // Typing stops at 25 characters, the same length `ok_click` cuts to.
  eingabe_begrenzen(spruch, 25);

  schrift_knopf = bausteine::flach_knopf(this, {6, 56, 60, 22}, "&Schrift",
                                         "Schriftattribute \xE4ndern");
  abbruch_knopf = bausteine::flach_knopf(this, {68, 56, 70, 22}, "schli&e\xDF" "en",
                                         "Eingabe verwerfen und Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {140, 56, 70, 22}, "O&K",
                                    "Eingabe \xFC" "bernehmen und Fenster schlie\xDF" "en");
  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_click(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { ende(); });
  connect(schrift_knopf, &QPushButton::clicked, this, [this] { schrift_setzen(); });

  verhalten_einrichten(true, zeichenfilter::alle);
  // Only the text field gets the focus colours.
  verhalten_->fokusfarben(spruch);
}

void TForm7::showEvent(QShowEvent* ereignis) {
  // Only a show the program asks for copies the fields in; one from the window system keeps what
  // is typed.
  if (!ereignis->spontaneous()) FormShow();
  wertdialog::showEvent(ereignis);
}

void TForm7::FormShow() {
  // The caption puts the old label after "Beschriftung " and is cut to 38 characters.
  rahmen->setTitle(aus_1252(bausteine::gekuerzt("Beschriftung " + beschriftung_alt, 38)));
  spruch->setText(aus_1252(beschriftung));
}

void TForm7::ok_click() {
  // Text pasted or set beyond the typing limit is still cut to 25 characters here.
  beschriftung = bausteine::gekuerzt(nach_1252(spruch->text()), 25);
  close();
}

void TForm7::ende() { close(); }

void TForm7::schrift_setzen() {
  schrift_angaben vorgabe;
  vorgabe.groesse = schriftgroesse;
  vorgabe.farbe = schriftfarbe;
  vorgabe.fett = fett;
  vorgabe.kursiv = kursiv;
  vorgabe.unterstrichen = unterstrichen;
  const auto wahl = schrift_dialog(vorgabe, this);
  // A cancelled font dialog changes nothing.
  if (!wahl) return;
  // Size and colour are taken for every confirmed choice, with or without strike-out.
  schriftgroesse = wahl->groesse;
  schriftfarbe = wahl->farbe;
  // A style with strike-out is not one the label can take; the flags stay.
  if (!wahl->durchgestrichen) {
    fett = wahl->fett;
    kursiv = wahl->kursiv;
    unterstrichen = wahl->unterstrichen;
  }
}

}  // namespace zirko
