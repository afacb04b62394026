#include "geometry/dialogs/xy_punkt_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/dialog_felder.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

// A sunken frame at a fixed rectangle, used for the design's bevels and separator line.
QFrame* bevel(QWidget* eltern, const QRect& r, QFrame::Shape form) {
  auto* b = new QFrame(eltern);
  b->setFrameStyle(form | QFrame::Sunken);
  b->setGeometry(r);
  return b;
}

QCheckBox* box_links(QWidget* eltern, const QRect& r, const char* text, const char* hinweis) {
  auto* b = new QCheckBox(aus_1252(text), eltern);
  // The right-to-left direction is what places the text left of the box.
  b->setLayoutDirection(Qt::RightToLeft);  // the text left of the box
  b->setGeometry(r);
  b->setToolTip(aus_1252(hinweis));
  return b;
}

// A value clamped to the coordinate range, with its text rewritten when it was clamped.
void begrenzen(long double& v, std::string& zahltext) {
  const einstellungen_zustand& e = einstellungen();
  if (v < e.koordinate_min) {
    v = e.koordinate_min;
    zahltext = fix(v, 8, 8);
  }
  if (v > e.koordinate_max) {
    v = e.koordinate_max;
    zahltext = fix(v, 8, 8);
  }
}

}  // namespace

TForm2::TForm2(QWidget* eltern, xy_punkt_wirt wirt) : QDialog(eltern), wirt_(std::move(wirt)) {
  setObjectName("Form2");
  bausteine::werkzeugfenster(*this, "xy-Punkt setzen",
                             "Punkte durch Eingabe ihrer Koordinaten darstellen", 291, 93);
  setFixedSize(291, 93);

  bevel(this, {4, 4, 282, 33}, QFrame::Box);
  bausteine::text_label(this, 8, 12, "x-Koordinate:");
  s_x = new QLineEdit(this);
  s_x->setGeometry(72, 10, 62, 21);
  s_x->setToolTip(aus_1252("x-Koordinate des Punktes "));
  bausteine::text_label(this, 149, 12, "y-Koordinate:");
  s_y = new QLineEdit(this);
  s_y->setGeometry(214, 10, 62, 21);
  s_y->setToolTip(aus_1252("y-Koordinate des Punktes"));
  koord_knopf = box_links(this, {4, 40, 77, 14}, "&Koordinaten",
                          "Koordinatenwerte beim Punkt ausgeben");
  hili_knopf = box_links(this, {112, 40, 64, 14}, "&Hilfslinien", "Hilfslinien beim Punkt anzeigen");
  puna_knopf = box_links(this, {206, 40, 80, 14}, "&Beschriftung", "Punktbeschriftung anzeigen");
  bevel(this, {6, 55, 281, 4}, QFrame::HLine);
  form_knopf = bausteine::flach_knopf(this, {58, 60, 76, 25}, "&P",
                                      "aktuelle Punktform \xE4ndern");
  abbruch_knopf = bausteine::flach_knopf(this, {134, 60, 76, 25}, "schli&e\xDF" "en",
                                         "Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {210, 60, 76, 25}, "&zeichnen",
                                    "Punkt an den angegebenen Koordinaten darstellen");

  for (QLineEdit* feld : {s_x, s_y}) {
    eingabe_begrenzen(feld, 8);
    anfang_zeigen(feld);  // a term in it shows its start
    feldregel_setzen(feld, komma_zu_punkt);
    // The filter is how pruefe runs when a field loses the focus; see eventFilter.
    feld->installEventFilter(this);
  }

  connect(ok_knopf, &QPushButton::clicked, this, [this] { zeichnen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { zurueck(); });
  connect(form_knopf, &QPushButton::clicked, this, [this] {
    if (wirt_.punktform_edit) wirt_.punktform_edit();
  });
  connect(koord_knopf, &QCheckBox::clicked, this, [this] { koord_knopfClick(); });
  connect(hili_knopf, &QCheckBox::clicked, this, [this] { hili_knopfClick(); });
  connect(puna_knopf, &QCheckBox::clicked, this, [this] { puna_knopfClick(); });

  dialog_tasten_belegung belegung;
  belegung.haupt_knopf = ok_knopf;
  belegung.schliessen_knopf = abbruch_knopf;
  // Only the main button and the close button are set. Enter and the arrow keys keep the defaults
  // of dialog_tasten_belegung.
  verhalten_ = new dialog_verhalten(this, belegung);
  verhalten_->hilfe = [this] {
    if (wirt_.hilfe) wirt_.hilfe();
  };
  verhalten_->verschoben = [this] {
    if (wirt_.verschoben) wirt_.verschoben();
  };
  verhalten_->fokusfarben(s_x);
  verhalten_->fokusfarben(s_y);
  // Page Down presses "&zeichnen" for 100 ms only; installed last, so it comes first.
  new tasten_vorschau(this, [this](QKeyEvent& k) { return tasten(k); });

  // aktiv runs on each activation, and inaktiv runs on each deactivation.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
  // The texts at the running font may need more room than the design gave them.
  texte_einpassen(*this);
}

TForm2::~TForm2() = default;

bool TForm2::tasten(QKeyEvent& taste) {
  // Only Page Down is consumed. Every other key goes on to the window.
  if (taste.key() != Qt::Key_PageDown) return false;
  knopf_druecken(ok_knopf, 100);
  return true;
}

void TForm2::closeEvent(QCloseEvent* e) {
  // The base handler runs first. Then the fields and boxes are stored, whichever way close() was
  // reached.
  QDialog::closeEvent(e);
  schliessen();
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (o == s_x || o == s_y)) {
    // Only a focus that moves to another control of the window leaves the field.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    // A focus lost because the window was deactivated, or because a popup opened, does not
    // evaluate the field. The typed text stays as it is, and inaktiv then saves it unevaluated.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
      pruefe(static_cast<QLineEdit*>(o));
    }
  }
  // Returning false means the field still receives its own FocusOut.
  return false;
}

// --- Activation ---------------------------------------------------------------------------------

void TForm2::aktiv() {
  // The host's button is shown here and hidden again in eingaben_sichern.
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(true);
  const einstellungen_zustand& e = einstellungen();
  s_x->setText(aus_1252(e.punkt_x_text));
  s_y->setText(aus_1252(e.punkt_y_text));
  koord_knopf->setChecked(e.punkt_vorgaben.koordinaten_sichtbar);
  hili_knopf->setChecked(e.punkt_vorgaben.hilfslinien_sichtbar);
  puna_knopf->setChecked(e.punkt_vorgaben.beschriftung_sichtbar);
}

void TForm2::inaktiv() { eingaben_sichern(); }

void TForm2::schliessen() { eingaben_sichern(); }

void TForm2::eingaben_sichern() {
  einstellungen_zustand& e = einstellungen();
  // The texts are saved as typed, cut to 10 characters and not evaluated, so a term survives
  // deactivation as a term.
  e.punkt_x_text = bausteine::gekuerzt(nach_1252(s_x->text()), 10);
  e.punkt_y_text = bausteine::gekuerzt(nach_1252(s_y->text()), 10);
  e.punkt_vorgaben.koordinaten_sichtbar = koord_knopf->isChecked();
  // beschriftung_sichtbar is not read from its box here. Its click handler already stores it, and
  // the menu check below uses the stored value.
  e.punkt_vorgaben.hilfslinien_sichtbar = hili_knopf->isChecked();
  if (wirt_.menue_haken) {
    wirt_.menue_haken("pko_ausgeben", e.punkt_vorgaben.koordinaten_sichtbar);
    wirt_.menue_haken("phi_ausgeben", e.punkt_vorgaben.hilfslinien_sichtbar);
    wirt_.menue_haken("puna_ausgeben", e.punkt_vorgaben.beschriftung_sichtbar);
  }
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(false);
}

// --- Fields -----------------------------------------------------------------------------------

void TForm2::pruefe(QLineEdit* feld) {
  std::string zahltext;
  int status = 0;
  // term_auswerten sets status to non-zero when the term fails, and returns the result as number
  // text.
  term_auswerten(nach_1252(feld->text()), zahltext, status);
  long double v = 0;
  if (status != 0 || !zahl_umwandeln(zahltext, v)) {
    // A term that fails, or a result that does not parse, turns the field into 1.0. For example,
    // "abc" leaves the field as 1.0, after clamping and zahltext_fein.
    zahltext = "1.0";
    v = 1;
  }
  begrenzen(v, zahltext);
  feld->setText(aus_1252(zahltext_fein(zahltext)));
}

bool TForm2::koordinate(QLineEdit* feld, double& wert, std::string& zahltext) {
  int status = 0;
  zahltext.clear();
  term_auswerten(nach_1252(feld->text()), zahltext, status);
  long double v = 0;
  // Unlike pruefe, an invalid term is not replaced here. The field keeps its text, and zeichnen
  // beeps.
  if (status != 0 || !zahl_umwandeln(zahltext, v)) return false;
  // Drawn within the range a field keeps when it is left, also when Page Down draws
  // while the field still has the focus.
  begrenzen(v, zahltext);
  wert = static_cast<double>(v);
  return true;
}

// --- Commands -----------------------------------------------------------------------------------

bool TForm2::zeichnen() {
  double x = 0, y = 0;
  std::string text;
  if (!koordinate(s_x, x, text)) {
    klang::meldungston();
    return false;
  }
  // The x field is rewritten before y is checked, so an invalid y still leaves x rewritten.
  s_x->setText(aus_1252(zahltext_grob(text)));
  if (!koordinate(s_y, y, text)) {
    klang::meldungston();
    return false;
  }
  s_y->setText(aus_1252(zahltext_grob(text)));

  TPunktVorgaben& v = einstellungen().punkt_vorgaben;
  // The point starts with fixed values (115, zeros, two false flags and the name "P00"). Its name,
  // style, colour and position are set next.
  auto punkt = std::make_unique<TPunkt>(115, 0, 0, 0, false, false, "P00");
  // With auto colour on, a new colour is drawn before each point and stored in the defaults. If
  // auto colour is later switched off, the next point keeps that colour.
  if (v.autofarbe) v.farbe = zufallsfarbe(false);
  std::string name, beschriftung;
  neuer_punktname(name, beschriftung);
  punkt->setze_name(name, beschriftung);
  punkt->setze_position_und_attribute(v.stil, v.farbe, x, y, v.koordinaten_sichtbar,
                                      v.hilfslinien_sichtbar, v.beschriftung_sichtbar);
  // When eintragen fails, zeichnen returns false and skips both host calls that follow.
  if (!TPunkt::eintragen(punkt)) return false;
  if (wirt_.bild_verkleinern) wirt_.bild_verkleinern();
  if (wirt_.rueck_knopf_ein) wirt_.rueck_knopf_ein();
  return true;
}

void TForm2::zurueck() { close(); }

void TForm2::koord_knopfClick() {
  // Each click writes the default at once and mirrors it into its menu check. The other two boxes
  // work the same way.
  einstellungen().punkt_vorgaben.koordinaten_sichtbar = koord_knopf->isChecked();
  if (wirt_.menue_haken) wirt_.menue_haken("pko_ausgeben", koord_knopf->isChecked());
}

void TForm2::hili_knopfClick() {
  einstellungen().punkt_vorgaben.hilfslinien_sichtbar = hili_knopf->isChecked();
  if (wirt_.menue_haken) wirt_.menue_haken("phi_ausgeben", hili_knopf->isChecked());
}

void TForm2::puna_knopfClick() {
  einstellungen().punkt_vorgaben.beschriftung_sichtbar = puna_knopf->isChecked();
  if (wirt_.menue_haken) wirt_.menue_haken("puna_ausgeben", puna_knopf->isChecked());
}

}  // namespace zirko
