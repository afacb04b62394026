/*
 * The print-size tool window: the constructor builds its widgets and connects them, `aktiv`
 * reloads every field from the settings at each activation, and the two radio buttons switch
 * between the percent group and the length group. "O&K" runs `uebernehmen`, which reads each field
 * or falls back to a default, clamps it and writes it into the settings. Every close then runs
 * `schliessen`, which clamps the stored numbers once more. Key presses go through `FormKeyDown`
 * and then `FormKeyPress`, and the event filter checks a field's text when the field loses focus.
 */
#include "geometry/dialogs/druckgroesse_dialog.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/kern/zahlformat.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/auf_ab_knopf.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

namespace zirko {
namespace {

// A whole number as the fields hold it: optional leading blanks and sign, then digits
// only, within 32 bits.
bool ganzzahl_lesen(const QString& text, std::int32_t& wert) {
  // Leading blanks are skipped, and a text that is empty or all blanks fails here. Example: "
  // -42" skips two blanks, takes the sign, finds only digits in "42" and yields -42.
  const std::string t = nach_1252(text);
  const auto ziffern = t.find_first_not_of(' ');
  if (ziffern == std::string::npos) return false;
  std::size_t i = ziffern;
  // One sign at most; a lone "+" or "-" fails at the `i == t.size()` test below. Trailing blanks,
  // a point or an exponent fail the digit test, even where `zahl_umwandeln` would read them.
  if (t[i] == '+' || t[i] == '-') ++i;
  if (i == t.size() || t.find_first_not_of("0123456789", i) != std::string::npos) return false;
  long double v = 0;
  if (!zahl_umwandeln(t, v)) return false;
  // A digit string that parses but leaves 32 bits is refused, not wrapped. Example: "3000000000"
  // is above 2147483647, so the result is false.
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return false;
  wert = static_cast<std::int32_t>(v);
  return true;
}

// Accepts whatever `zahl_umwandeln` reads. `wert` is written before the finiteness test, so a
// caller must go by the returned flag and not by `wert`.
bool zahl_lesen(const QString& text, double& wert) {
  long double v = 0;
  if (!zahl_umwandeln(nach_1252(text), v)) return false;
  wert = static_cast<double>(v);
  return std::isfinite(wert);
}

// The field's number, or `ersatz` when its text does not read. Example: "abc" with `ersatz` 20
// gives 20.
std::int32_t ganzzahl_oder(const QLineEdit* feld, std::int32_t ersatz) {
  std::int32_t w = ersatz;
  return ganzzahl_lesen(feld->text(), w) ? w : ersatz;
}

double zahl_oder(const QLineEdit* feld, double ersatz) {
  double w = ersatz;
  return zahl_lesen(feld->text(), w) ? w : ersatz;
}

// The ranges of the five numbers.
void begrenzen(einstellungen_zustand& e) {
  // The same ranges that `uebernehmen` applies: 10..100 percent, 0.1..10 for both lengths and
  // 0..100 mm for both margins.
  e.druck_prozent = std::clamp(e.druck_prozent, 10, 100);
  // A NaN read from anywhere becomes the lower end rather than staying NaN.
  e.druck_laenge_bild = std::isnan(e.druck_laenge_bild) ? 0.1 : std::clamp(e.druck_laenge_bild, 0.1, 10.0);
  e.druck_laenge_papier =
      std::isnan(e.druck_laenge_papier) ? 0.1 : std::clamp(e.druck_laenge_papier, 0.1, 10.0);
  e.druckrand_links = std::clamp(e.druckrand_links, 0, 100);
  e.druckrand_oben = std::clamp(e.druckrand_oben, 0, 100);
}

QString ganz_text(std::int32_t w) { return QString::number(w); }
QString laengen_text(double w) { return aus_1252(fix(w, 1, 2)); }

// The typed-length limit set here is read back by `FormKeyPress` through `eingabe_grenze` when it
// inserts a converted character itself.
QLineEdit* feld(QWidget* eltern, const QRect& r, int grenze, std::string_view hinweis) {
  auto* f = new QLineEdit(eltern);
  f->setGeometry(r);
  f->setToolTip(aus_1252(hinweis));
  eingabe_begrenzen(f, grenze);
  return f;
}

// Both pictures take the same rectangle, so the modes must always show exactly one of them.
QLabel* bild(QWidget* eltern, const QRect& r, const char* pfad) {
  auto* l = new QLabel(eltern);
  l->setGeometry(r);
  l->setPixmap(bild_laden(QString::fromLatin1(pfad)));
  return l;
}

}  // namespace

TForm32::TForm32(QWidget* hauptfenster) : QDialog(hauptfenster) {
  bausteine::werkzeugfenster(
      *this, "Druckgr\xF6\xDF" "e",
      "Eingabe eines Verkleinerungsfaktors zur Angabe der Druckgr\xF6\xDF" "e des Grafikbereichs",
      266, 175);
  setFixedSize(266, 175);

  abs_knopf = new QRadioButton(aus_1252("&absolute Skalierung"), this);
  abs_knopf->setGeometry(8, 6, 170, 18);
  abs_knopf->setToolTip(aus_1252("Gr\xF6\xDF" "e des Ausdrucks wird in % bestimmt"));
  // The percent mode is the default, and `absolut_modus` at the end of the constructor sets the
  // widget states to match it.
  abs_knopf->setChecked(true);

  bausteine::text_label(this, 24, 28, "Druckgr\xF6\xDF" "e");
  bausteine::text_label(this, 24, 41, "beim Ausdruck");
  s_faktor = feld(this, {110, 30, 34, 21}, 3, "gew\xFCnschte Gr\xF6\xDF" "e des gedruckten Bildes in Prozent");
  s_faktor->setText("100");
  knopf = new auf_ab_knopf(this);
  knopf->setGeometry(144, 30, 15, 21);
  // The same range 10..100 that `begrenzen` and `uebernehmen` clamp the percent to.
  knopf->bereich_setzen(10, 100);
  knopf->position_setzen(100);
  knopf->setToolTip(aus_1252(
      "Gr\xF6\xDF" "e des Ausdrucks um jeweils 1% vergr\xF6\xDF" "ern bzw. verkleinern"));
  Label2 = bausteine::text_label(this, 163, 34, "%");

  laengen_knopf = new QRadioButton(aus_1252("&L\xE4ngen-Skalierung"), this);
  laengen_knopf->setGeometry(8, 60, 170, 18);
  laengen_knopf->setToolTip(aus_1252("Gr\xF6\xDF" "e des Ausdrucks wird in cm bestimmt"));

  bausteine::text_label(this, 24, 80, "L\xE4ngeneinheit");
  bausteine::text_label(this, 24, 93, "am Bildschirm");
  s_bild_einheit = feld(this, {110, 84, 50, 21}, 6, "L\xE4ngeneinheit im Koordinatensystem am Bildschirm");
  s_bild_einheit->setText("1.0");
  bausteine::text_label(this, 24, 110, "L\xE4ngeneinheit");
  bausteine::text_label(this, 24, 123, "beim Ausdruck");
  s_druck_einheit = feld(this, {110, 114, 50, 21}, 6, "L\xE4ngeneinheit auf Papier");
  s_druck_einheit->setText("1.0");
  Label8 = bausteine::text_label(this, 163, 118, "cm");

  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::HLine);
  linie->setFrameShadow(QFrame::Sunken);
  linie->setGeometry(4, 140, 258, 4);

  bausteine::text_label(this, 8, 152, "linker Rand:");
  s_li_rand = feld(this, {72, 148, 30, 21}, 3, "linker Rand in mm beim Ausdruck");
  s_li_rand->setText("20");
  bausteine::text_label(this, 105, 152, "mm");
  bausteine::text_label(this, 135, 152, "oberer Rand:");
  s_ob_rand = feld(this, {203, 148, 30, 21}, 3, "oberer Rand in mm beim Ausdruck");
  s_ob_rand->setText("30");
  bausteine::text_label(this, 236, 152, "mm");

  ok_knopf = bausteine::flach_knopf(this, {190, 6, 70, 24}, "O&K",
                                    "\xDC" "bernahme der eingestellten Werte");
  abbruch_knopf = bausteine::flach_knopf(
      this, {190, 34, 70, 24}, "schli&e\xDF" "en",
      "Fenster ohne \xDC" "bernahme der ge\xE4nderten Werte schlie\xDF" "en");

  Image1 = bild(this, {214, 90, 24, 24}, ":/zirko/druck/laengen.png");
  Image2 = bild(this, {214, 90, 24, 24}, ":/zirko/druck/prozent.png");
  // Image1 is hidden so that only the percent picture shows at the start, as `absolut_modus`
  // requires.
  Image1->hide();

  setTabOrder(abs_knopf, s_faktor);
  setTabOrder(s_faktor, laengen_knopf);
  setTabOrder(laengen_knopf, s_bild_einheit);
  setTabOrder(s_bild_einheit, s_druck_einheit);
  setTabOrder(s_druck_einheit, s_li_rand);
  setTabOrder(s_li_rand, s_ob_rand);

  // `toggled` fires for the button switched off as well as for the one switched on, so each mode
  // change runs the mode routine only once.
  connect(abs_knopf, &QRadioButton::toggled, this, [this](bool an) {
    if (an) abs_knopfClick();
  });
  connect(laengen_knopf, &QRadioButton::toggled, this, [this](bool an) {
    if (an) laengen_knopfClick();
  });
  // Button and field keep each other in step: the click writes the position into the field, and
  // the field's `textChanged` then sets the same position again through `s_faktorChange`.
  connect(knopf, &auf_ab_knopf::geklickt, this, [this] { knopfClick(); });
  connect(s_faktor, &QLineEdit::textChanged, this, [this] { s_faktorChange(); });
  connect(ok_knopf, &QPushButton::clicked, this, [this] { uebernehmen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { zurueck(); });

  // The shared keys of the program's dialogs (arrows, F1, typed-length limits, focus
  // colours, offset row); Enter, Esc and the per-field filters come first, below.
  dialog_tasten_belegung tasten;
  tasten.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, tasten);
  // `||` short-circuits, so the character step runs only when the key step has not taken the key.
  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    return FormKeyDown(taste) || FormKeyPress(taste);
  });
  for (QLineEdit* f : {s_faktor, s_bild_einheit, s_druck_einheit, s_li_rand, s_ob_rand}) {
    verhalten_->fokusfarben(f);
    // With the filter on these fields, `eventFilter` sees their focus losses and runs `pruefe`.
    f->installEventFilter(this);
  }
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); });
  absolut_modus();
  // The texts at the running font may need more room than the design gave them.
  texte_einpassen(*this);
}

void TForm32::aktiv() {
  einstellungen_zustand& e = einstellungen();
  // The percent is clamped before it reaches the field and the up-down button; `begrenzen` below
  // clamps the remaining numbers.
  e.druck_prozent = std::clamp(e.druck_prozent, 10, 100);
  s_faktor->setText(ganz_text(e.druck_prozent));
  knopf->position_setzen(e.druck_prozent);

  begrenzen(e);
  s_bild_einheit->setText(laengen_text(e.druck_laenge_bild));
  s_druck_einheit->setText(laengen_text(e.druck_laenge_papier));

  // A stored mode other than 1 or 2 leaves the radio buttons and the enabled states as they were
  // and moves no focus.
  if (e.druckmodus == 1) {
    abs_knopf->setChecked(true);
    absolut_modus();
    s_faktor->setFocus();
  } else if (e.druckmodus == 2) {
    laengen_knopf->setChecked(true);
    laengen_modus();
    s_bild_einheit->setFocus();
  }

  s_li_rand->setText(ganz_text(e.druckrand_links));
  s_ob_rand->setText(ganz_text(e.druckrand_oben));
}

void TForm32::absolut_modus() {
  s_faktor->setEnabled(true);
  knopf->setEnabled(true);
  Label2->setEnabled(true);
  s_bild_einheit->setEnabled(false);
  s_druck_einheit->setEnabled(false);
  Label8->setEnabled(false);
  Image1->hide();
  Image2->show();
}

void TForm32::laengen_modus() {
  s_faktor->setEnabled(false);
  knopf->setEnabled(false);
  Label2->setEnabled(false);
  s_bild_einheit->setEnabled(true);
  s_druck_einheit->setEnabled(true);
  Label8->setEnabled(true);
  Image1->show();
  Image2->hide();
}

void TForm32::abs_knopfClick() {
  if (abs_knopf->isChecked()) absolut_modus();
}

void TForm32::laengen_knopfClick() {
  if (laengen_knopf->isChecked()) laengen_modus();
}

// Each field that does not read takes the fallback given here, and every value is then clamped.
// Example: "150" in the percent field stores 100, and "5" stores 10.
void TForm32::uebernehmen() {
  einstellungen_zustand& e = einstellungen();
  e.druck_prozent = std::clamp(ganzzahl_oder(s_faktor, 100), 10, 100);
  e.druck_laenge_bild = std::clamp(zahl_oder(s_bild_einheit, 1.0), 0.1, 10.0);
  e.druck_laenge_papier = std::clamp(zahl_oder(s_druck_einheit, 1.0), 0.1, 10.0);
  // Only two modes are stored: 1 when the percent button is checked, otherwise 2.
  e.druckmodus = abs_knopf->isChecked() ? 1 : 2;
  // The caption hook runs with the mode, percent and lengths already stored; the margins are
  // stored only after it.
  if (menue_beschriften) menue_beschriften();
  e.druckrand_links = std::clamp(ganzzahl_oder(s_li_rand, 20), 0, 100);
  e.druckrand_oben = std::clamp(ganzzahl_oder(s_ob_rand, 20), 0, 100);
  // Closing runs `closeEvent`, so `schliessen` clamps the values once more.
  close();
}

void TForm32::zurueck() { close(); }

// After "O&K" the values are already in range. After "schli&eßen" this is the only change made to
// the settings, and it also turns a NaN length into 0.1.
void TForm32::schliessen() { begrenzen(einstellungen()); }

void TForm32::knopfClick() { s_faktor->setText(ganz_text(knopf->position())); }

void TForm32::s_faktorChange() {
  std::int32_t w = 0;
  // Only a text that reads as a 32-bit whole number moves the button; any other text leaves the
  // button where it was.
  if (ganzzahl_lesen(s_faktor->text(), w)) knopf->position_setzen(w);
}

void TForm32::pruefe(QLineEdit* f) {
  // The colour follows through the shared focus colours; here the text is checked.
  const bool ganz = f == s_faktor || f == s_li_rand || f == s_ob_rand;
  std::int32_t g = 0;
  double z = 0;
  // A text that reads is kept as typed, even out of range, because clamping happens only on "O&K".
  // Only an unreadable text is reset to its field's default.
  if (ganz ? ganzzahl_lesen(f->text(), g) : zahl_lesen(f->text(), z)) return;
  if (f == s_faktor) f->setText("100");
  else if (f == s_bild_einheit || f == s_druck_einheit) f->setText("1.0");
  else if (f == s_li_rand) f->setText("20");
  else if (f == s_ob_rand) f->setText("30");
}

char16_t TForm32::wandle_1(char16_t c) {
  // Enter and Esc never count as typed characters; `FormKeyPress` handles both before it calls a
  // filter.
  if (c == u'\r' || c == 0x1B) return 0;
  // Only backspace and digits pass, so no sign can be typed into the whole-number fields.
  return (c == u'\b' || (c >= u'0' && c <= u'9')) ? c : 0;
}

char16_t TForm32::wandle_2(char16_t c) {
  if (c == u'\r' || c == 0x1B) return 0;
  // A typed comma becomes a decimal point. Example: typing "1,5" enters "1.5".
  if (c == u',') c = u'.';
  return (c == u'\b' || c == u'.' || (c >= u'0' && c <= u'9')) ? c : 0;
}

// True means the key is consumed and `FormKeyPress` is skipped.
bool TForm32::FormKeyDown(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Moves on, and the key goes on to the character step.
      verhalten_->fokus_weiter(true);
      // Returning false lets `FormKeyPress` see the same Enter, so the values are taken over after
      // the focus has moved and the field left behind has been checked.
      return false;
    case Qt::Key_Down:
    case Qt::Key_Up:
      verhalten_->fokus_weiter(taste.key() == Qt::Key_Down);
      return true;
    case Qt::Key_F1:
      if (verhalten_->hilfe) verhalten_->hilfe();
      return true;
    default:
      return false;
  }
}

bool TForm32::FormKeyPress(QKeyEvent& taste) {
  const char16_t zeichen = tasten_zeichen(taste);
  if (zeichen == u'\r') {
    uebernehmen();
    return true;
  }
  if (zeichen == 0x1B) {
    zurueck();
    return true;
  }
  // Keys that give no character are left to the rest of the handling.
  if (zeichen == 0) return false;
  auto* f = qobject_cast<QLineEdit*>(focusWidget());
  if (!f) return false;
  const bool laenge = f == s_bild_einheit || f == s_druck_einheit;
  // The filters apply only to the five number fields; other widgets get their keys unchanged.
  if (!laenge && f != s_faktor && f != s_li_rand && f != s_ob_rand) return false;
  const char16_t gefiltert = laenge ? wandle_2(zeichen) : wandle_1(zeichen);
  // A dropped character is consumed, so the field never receives it.
  if (gefiltert == 0) return true;
  // What passes unchanged goes on to the shared step, which holds the typed length.
  if (gefiltert == zeichen) return false;
  // Only a comma turned into a point reaches this step, so the typed-length limit is kept by hand:
  // the selection counts as replaced. Example: with a limit of 6 and "1.2345" in the field, the
  // point is refused, but with "45" selected it goes in. A negative limit means no limit.
  const int grenze = eingabe_grenze(f);
  if (grenze >= 0 && f->text().size() - f->selectedText().size() >= grenze) return true;
  f->insert(QString(QChar(gefiltert)));
  return true;
}

void TForm32::closeEvent(QCloseEvent* e) {
  // The settings are clamped before the base class handles the close.
  schliessen();
  QDialog::closeEvent(e);
}

bool TForm32::eventFilter(QObject* ziel, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusOut) {
    const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Leaving the window or opening a menu leaves no field.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
      if (auto* f = qobject_cast<QLineEdit*>(ziel)) pruefe(f);
  }
  // The event is always passed on, so the field still handles its own focus loss.
  return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace zirko
