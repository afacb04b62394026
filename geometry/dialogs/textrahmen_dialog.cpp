/*
 * The frame-size dialog: a width field and a height field, in pixels, for a future text element.
 * Before showing it, the caller sets rahmenbreite, rahmenhoehe and bezeichnung, and the hints
 * through texte_setzen if needed. Each show that is not spontaneous copies these values into the
 * caption and the fields. "O&K" writes both numbers back only when both are whole numbers in
 * range, and it closes the window in either case.
 */
#include "geometry/dialogs/textrahmen_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "platform/kern/text_1252.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <charconv>

namespace zirko {

namespace {

// The whole text as a decimal integer.
bool ganzzahl(const std::string& text, std::int32_t& wert) {
  // from_chars skips no spaces and rejects a leading '+'. Together with the end check below, this
  // means " 12" and "12a" both fail. Empty text fails, and so does a value outside the int32
  // range. On failure `wert` is left untouched.
  const char* ende = text.data() + text.size();
  std::int32_t w = 0;
  const auto [p, fehler] = std::from_chars(text.data(), ende, w);
  if (fehler != std::errc() || p != ende || text.empty()) return false;
  wert = w;
  return true;
}

}  // namespace

TForm13::TForm13(QWidget* hauptfenster) : wertdialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Textrahmen",
                             "Breite und H\xF6he eines zuk\xFCnftigen Textelementes \xE4ndern",
                             188, 84);
  rahmen = new QGroupBox(QStringLiteral("Pixelwerte"), this);
  rahmen->setGeometry(6, 2, 176, 52);
  rahmen->setToolTip(aus_1252("Breite und H\xF6he eines Textelementes"));
  bausteine::text_label(rahmen, 8, 22, "Breite:", "Breite in Pixel");
  s_breite = new QLineEdit(rahmen);
  s_breite->setGeometry(46, 18, 36, 21);
  s_breite->setToolTip(aus_1252("Wert der Breite eines Textelementes"));
  bausteine::text_label(rahmen, 92, 22, "H\xF6he:", "H\xF6he in Pixel");
  s_hoehe = new QLineEdit(rahmen);
  s_hoehe->setGeometry(128, 18, 36, 21);
  s_hoehe->setToolTip(aus_1252("Wert der H\xF6he eines Textelementes"));
  // Each field takes at most four characters. The range test in ok_click decides what is accepted.
  eingabe_begrenzen(s_breite, 4);
  eingabe_begrenzen(s_hoehe, 4);

  abbruch_knopf = bausteine::flach_knopf(this, {6, 58, 86, 22}, "schli&e\xDF" "en",
                                         "Eingaben verwerfen und Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {96, 58, 86, 22}, "O&K",
                                    "Eingaben \xFC" "bernehmen und Fenster schlie\xDF" "en");
  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_click(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { ende(); });

  verhalten_einrichten(true, zeichenfilter::ziffern);
  verhalten_->fokusfarben(s_breite);
  verhalten_->fokusfarben(s_hoehe);
}

void TForm13::texte_setzen(const std::string& fenster_hinweis, const std::string& rahmen_hinweis,
                           const std::string& breite_hinweis, const std::string& hoehe_hinweis) {
  setToolTip(aus_1252(fenster_hinweis));
  rahmen->setToolTip(aus_1252(rahmen_hinweis));
  s_breite->setToolTip(aus_1252(breite_hinweis));
  s_hoehe->setToolTip(aus_1252(hoehe_hinweis));
}

void TForm13::showEvent(QShowEvent* ereignis) {
  // A spontaneous show, one sent by the system, does not reload the fields, so text already typed
  // stays.
  if (!ereignis->spontaneous()) FormShow();
  wertdialog::showEvent(ereignis);
}

void TForm13::FormShow() {
  // The caption is cut to 45 characters before the conversion, so the count is in Windows-1252
  // characters.
  rahmen->setTitle(
      aus_1252(bausteine::gekuerzt("Breite und H\xF6he von " + bezeichnung, 45)));
  s_breite->setText(QString::number(rahmenbreite));
  s_hoehe->setText(QString::number(rahmenhoehe));
}

void TForm13::ok_click() {
  std::int32_t w = 0, h = 0;
  // The && chain stops at the first failure. Width must be 10..1000 and height 6..500. With 800
  // and 5, the height fails and both old values stay.
  if (ganzzahl(nach_1252(s_breite->text()), w) && ganzzahl(nach_1252(s_hoehe->text()), h) &&
      w >= 10 && w <= 1000 && h >= 6 && h <= 500) {
    rahmenbreite = w;
    rahmenhoehe = h;
  }
  // The window closes even when the input is refused. No message is shown.
  close();
}

void TForm13::ende() { close(); }

}  // namespace zirko
