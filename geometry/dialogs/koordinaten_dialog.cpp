/*
 * Edits the x and y of one point in a small tool window. The caller sets x, y and beschriftung,
 * and the show step writes them into the two fields. O&K writes them back only when both fields
 * read as numbers within -1500..1500; otherwise both keep their old values. Both buttons end in
 * close(), so the caller reads x and y after the window closes, whichever button was pressed.
 */
#include "geometry/dialogs/koordinaten_dialog.h"

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "platform/kern/text_1252.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace zirko {

// Builds the text both fields start with: fix with 3 as its last argument, passed through gekuerzt
// with 10, then tidied by zahltext_grob. The 10 matches the limit the constructor passes to
// eingabe_begrenzen for both fields.
std::string wert_als_feldtext(double wert) {
  return zahltext_grob(bausteine::gekuerzt(fix(wert, 1, 3), 10));
}

TForm10::TForm10(QWidget* hauptfenster) : wertdialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Punktkoordinaten", "Koordinaten eines Punktobjektes \xE4ndern",
                             217, 84);
  rahmen = new QGroupBox(QStringLiteral("Koordinaten"), this);
  rahmen->setGeometry(6, 2, 205, 52);
  rahmen->setToolTip(QStringLiteral("Punktkoordinaten"));
  bausteine::text_label(rahmen, 8, 22, "x:");
  s_x = new QLineEdit(rahmen);
  s_x->setGeometry(22, 18, 72, 21);
  s_x->setToolTip(QStringLiteral("Wert der x-Koordinate"));
  bausteine::text_label(rahmen, 104, 22, "y:");
  s_y = new QLineEdit(rahmen);
  s_y->setGeometry(118, 18, 72, 21);
  s_y->setToolTip(QStringLiteral("Wert der y-Koordinate"));
  // Both fields get the same limit of 10 that wert_als_feldtext uses for the texts it puts into
  // them.
  eingabe_begrenzen(s_x, 10);
  eingabe_begrenzen(s_y, 10);

  abbruch_knopf = bausteine::flach_knopf(this, {6, 58, 100, 22}, "schli&e\xDF" "en",
                                         "Eingaben verwerfen und Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {110, 58, 101, 22}, "O&K",
                                    "Eingaben \xFC" "bernehmen und Fenster schlie\xDF" "en");
  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_click(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { ende(); });

  verhalten_einrichten(true, zeichenfilter::zahl);
  verhalten_->fokusfarben(s_x);
  verhalten_->fokusfarben(s_y);
}

void TForm10::showEvent(QShowEvent* ereignis) {
  // Only shows that the program asks for refill the fields. A spontaneous show from the window
  // system, such as a restore, leaves the text the user typed.
  if (!ereignis->spontaneous()) FormShow();
  wertdialog::showEvent(ereignis);
}

void TForm10::FormShow() {
  // The title is built anew at each showing, so the name of one point does not stay in the caption
  // for the next.
  rahmen->setTitle(aus_1252(bausteine::gekuerzt("Koordinaten " + beschriftung, 37)));
  s_x->setText(aus_1252(wert_als_feldtext(x)));
  s_y->setText(aus_1252(wert_als_feldtext(y)));
  // The focus goes to x, so typing starts in the first field.
  s_x->setFocus();
}

void TForm10::ok_click() {
  // Both fields are read and checked before either value is stored, so a bad y also leaves x
  // unchanged.
  long double neu_x = 0, neu_y = 0;
  if (zahl_umwandeln(nach_1252(s_x->text()), neu_x) &&
      zahl_umwandeln(nach_1252(s_y->text()), neu_y) && neu_x >= -1500 && neu_x <= 1500 &&
      neu_y >= -1500 && neu_y <= 1500) {
    x = static_cast<double>(neu_x);
    y = static_cast<double>(neu_y);
  }
  // The window closes whether or not the values were taken; a refused entry gives no message.
  close();
}

void TForm10::ende() { close(); }

}  // namespace zirko
