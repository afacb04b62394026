/*
 * A dialog with one number field, which each caller relabels through texte_setzen. The value lives
 * as text in `wert`. Each show that is not spontaneous puts it into the field. "O&K" stores the
 * typed text, cut to 25 characters, only when zahl_umwandeln reads it as a number from -1500 to
 * 1500, and closes in either case.
 */
#include "geometry/dialogs/wert_dialog.h"

#include "common/kern/zahlformat.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "platform/kern/text_1252.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace zirko {

TForm12::TForm12(QWidget* hauptfenster) : wertdialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, " Kreisradius", "Kreisradius \xE4ndern", 193, 83);
  rahmen = new QGroupBox(QStringLiteral("Kreisradius"), this);
  rahmen->setGeometry(6, 2, 181, 52);
  beschriftung = bausteine::text_label(rahmen, 8, 22, "Radius:");
  // The label gets a fixed width of 60 pixels and the height its font needs. texte_setzen later
  // changes only its text.
  beschriftung->resize(60, beschriftung->sizeHint().height());
  s_wert = new QLineEdit(rahmen);
  s_wert->setGeometry(72, 18, 96, 21);
  eingabe_begrenzen(s_wert, 10);

  abbruch_knopf = bausteine::flach_knopf(this, {6, 58, 88, 22}, "schli&e\xDF" "en",
                                         "Eingaben verwerfen und Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {98, 58, 89, 22}, "O&K",
                                    "Eingaben \xFC" "bernehmen und Fenster schlie\xDF" "en");
  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_click(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { ende(); });

  verhalten_einrichten(true, zeichenfilter::zahl);
  verhalten_->fokusfarben(s_wert);
}

void TForm12::texte_setzen(const std::string& fenster_hinweis, const std::string& rahmen_text,
                           const std::string& rahmen_hinweis, const std::string& label_text,
                           const std::string& feld_hinweis) {
  setToolTip(aus_1252(fenster_hinweis));
  rahmen->setTitle(aus_1252(rahmen_text));
  rahmen->setToolTip(aus_1252(rahmen_hinweis));
  beschriftung->setText(aus_1252(label_text));
  s_wert->setToolTip(aus_1252(feld_hinweis));
}

void TForm12::showEvent(QShowEvent* ereignis) {
  if (!ereignis->spontaneous()) FormShow();
  wertdialog::showEvent(ereignis);
}

void TForm12::FormShow() { s_wert->setText(aus_1252(wert)); }

void TForm12::ok_click() {
  const std::string text = nach_1252(s_wert->text());
  long double v = 0;
  // The text as typed is stored, not the parsed number, so "1.50" stays "1.50". Both bounds are
  // inclusive: 1500 is accepted and 1500.1 is refused.
  if (zahl_umwandeln(text, v) && v >= -1500 && v <= 1500) wert = bausteine::gekuerzt(text, 25);
  close();
}

void TForm12::ende() { close(); }

}  // namespace zirko
