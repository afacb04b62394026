/*
 * The tool window for curves given as 0 = f(x,y) over an x interval. On activation it shows the
 * host's button and loads the term, bounds, width and flags from the settings. On deactivation or
 * close it hides the button and saves the fields back. "&zeichnen" checks both bounds and the
 * term, builds a `TKurve` with the interval split into 601 steps, enters it, sets its term under a
 * busy cursor and draws it. Each host hook in `kurven_wirt` runs only when it is set.
 */
#include "geometry/dialogs/implizite_kurve_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/gui/kalkulo_fenster.h"
#include "common/kern/zahlformat.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/dialog_felder.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/kurve_abtasten.h"
#include "geometry/objects/objektnamen.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/klang.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

constexpr double kurven_grenze = 1500;

// A bound as typed: a number within -1500..1500.
std::optional<double> grenze_lesen(const QLineEdit* feld) {
  long double v = 0;
  // The test is written with `!` so that NaN fails it too: every comparison with NaN is false.
  if (!zahl_umwandeln(nach_1252(feld->text()), v) || !(v >= -kurven_grenze && v <= kurven_grenze)) {
    return std::nullopt;
  }
  return static_cast<double>(v);
}

QCheckBox* box_links(QWidget* eltern, const QRect& r, const char* text, const char* hinweis) {
  auto* b = new QCheckBox(aus_1252(text), eltern);
  // Right to left puts the box on the right of its text.
  b->setLayoutDirection(Qt::RightToLeft);
  b->setGeometry(r);
  b->setToolTip(aus_1252(hinweis));
  return b;
}

}  // namespace

TForm33::TForm33(QWidget* eltern, kurven_wirt wirt) : QDialog(eltern), wirt_(std::move(wirt)) {
  setObjectName("Form33");
  bausteine::werkzeugfenster(*this, "Implizite Kurve", "implizit dargestellte Kurve zeichnen",
                             366, 135);
  setFixedSize(366, 135);

  GroupBox1 = new QGroupBox(aus_1252("Kurventerm 0=f(x,y)"), this);
  GroupBox1->setGeometry(4, 4, 357, 49);
  GroupBox1->setToolTip(aus_1252("Term der implizit dargestellten Kurve: f(x,y)=0"));
  bausteine::text_label(GroupBox1, 8, 19, "0 =");
  s_term = new QComboBox(GroupBox1);
  bearbeitbar_machen(*s_term);
  s_term->setInsertPolicy(QComboBox::NoInsert);  // the window appends, duplicates too
  s_term->setDuplicatesEnabled(true);
  s_term->setGeometry(32, 16, 317, 21);
  eingabe_begrenzen(s_term->lineEdit(), 100);
  // What the settings keep of the term; a longer one is refused whole, never cut.
  termfeld_einrichten(s_term->lineEdit(), 100, [this] {
    // The report runs inside a modal scope of the window's activation, as the error display and
    // the colour dialog below do.
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    common::term_zu_lang_melden(100);
  });

  GroupBox2 = new QGroupBox(aus_1252("Intervall"), this);
  GroupBox2->setGeometry(4, 56, 201, 43);
  GroupBox2->setToolTip(aus_1252("Darstellungsintervall der Kurve"));
  const char* const von_hinweis = "untere Grenze des Zeichenintervalls";
  const char* const bis_hinweis = "obere Grenze des Zeichenintervalls";
  bausteine::text_label(GroupBox2, 7, 17, "von:", von_hinweis);
  s_von = new QLineEdit(GroupBox2);
  s_von->setGeometry(32, 15, 60, 21);
  s_von->setToolTip(aus_1252(von_hinweis));
  bausteine::text_label(GroupBox2, 111, 17, "bis:", bis_hinweis);
  s_bis = new QLineEdit(GroupBox2);
  s_bis->setGeometry(132, 15, 60, 21);
  s_bis->setToolTip(aus_1252(bis_hinweis));
  for (QLineEdit* feld : {s_von, s_bis}) {
    eingabe_begrenzen(feld, 10);
    feldregel_setzen(feld, intervall_zeichen);
  }

  b_rahmen = new QGroupBox(aus_1252("Strichbreite"), this);
  b_rahmen->setGeometry(210, 56, 151, 43);
  ls_breite = new QSpinBox(b_rahmen);
  // Line widths 1 to 5; the spin box keeps its value inside this range.
  ls_breite->setRange(1, 5);
  ls_breite->setGeometry(17, 15, 41, 22);
  ls_breite->setToolTip(aus_1252("Linienbreite zwischen 1 und 5"));
  af_knopf = box_links(b_rahmen, {70, 16, 74, 17}, "&Auto-Farbe", "Automatische Farbwahl EIN/AUS");

  kuna_knopf = box_links(this, {9, 108, 82, 14}, "&Beschriftung", "Kurvenbeschriftung anzeigen");
  farb_knopf = bausteine::flach_knopf(this, {134, 104, 76, 25}, "&Farbe",
                                      "voreingestellte Kurvenfarbe \xE4ndern");
  abbruch_knopf = bausteine::flach_knopf(this, {210, 104, 76, 25}, "schli&e\xDF" "en",
                                         "Fenster schlie\xDF" "en");
  ok_knopf = bausteine::flach_knopf(this, {286, 104, 76, 25}, "&zeichnen",
                                    "implizit dargestellte Kurve zeichnen");

  connect(ok_knopf, &QPushButton::clicked, this, [this] { kurve_berechnen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { zurueck(); });
  connect(farb_knopf, &QPushButton::clicked, this, [this] { Farbe_setzen(); });
  connect(kuna_knopf, &QCheckBox::clicked, this, [this] { kuna_knopfClick(); });
  connect(af_knopf, &QCheckBox::clicked, this, [this] { autofarbe_setzen(); });

  // Keys: Enter and Down next, Up previous, Esc presses "schli&eßen", F1 help; Page Down
  // has no button here.
  dialog_tasten_belegung belegung;
  belegung.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, belegung);
  // Help and move reports are passed on to the host only when the host has set the matching hook.
  verhalten_->hilfe = [this] {
    if (wirt_.hilfe) wirt_.hilfe();
  };
  verhalten_->verschoben = [this] {
    if (wirt_.verschoben) wirt_.verschoben();
  };
  for (QWidget* feld : std::initializer_list<QWidget*>{s_term, s_von, s_bis, ls_breite}) {
    verhalten_->fokusfarben(feld);
  }

  // `aktiv` runs on each activation and `inaktiv` on each deactivation, so the fields and the
  // settings are kept in step both ways.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
  // The texts at the running font may need more room than the design gave them.
  texte_einpassen(*this);
}

TForm33::~TForm33() = default;

void TForm33::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  // The fields are saved after the base close handling, the same way as on deactivation.
  schliessen();
}

// --- Activation ---------------------------------------------------------------------------------

void TForm33::aktiv() {
  // The fields are reloaded from the settings each time; typed values survive only because
  // `inaktiv` saved them.
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(true);
  const einstellungen_zustand& e = einstellungen();
  s_term->setEditText(aus_1252(e.kurventerm));
  s_von->setText(aus_1252(wert_als_feldtext(e.kurve_von_x)));
  s_bis->setText(aus_1252(wert_als_feldtext(e.kurve_bis_x)));
  kuna_knopf->setChecked(e.kurven_vorgaben.beschriftung_sichtbar);
  af_knopf->setChecked(e.kurven_vorgaben.autofarbe);
  ls_breite->setValue(e.kurven_vorgaben.breite);
}

void TForm33::inaktiv() {
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(false);
  // Saving on every deactivation keeps typed values when the user changes to another window.
  kurven_eingaben_sichern();
}

void TForm33::schliessen() {
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(false);
  kurven_eingaben_sichern();
}

void TForm33::kurven_eingaben_sichern() {
  einstellungen_zustand& e = einstellungen();
  // The settings keep at most 100 characters of the term, while `kurve_berechnen` uses up to 150.
  e.kurventerm = bausteine::gekuerzt(nach_1252(s_term->currentText()), 100);
  // A field that holds no number leaves its bound as it was.
  long double v = 0;
  // The bounds are saved here without the ±1500 range or the order check; `kurve_berechnen`
  // applies both.
  if (zahl_umwandeln(nach_1252(s_von->text()), v)) e.kurve_von_x = static_cast<double>(v);
  if (zahl_umwandeln(nach_1252(s_bis->text()), v)) e.kurve_bis_x = static_cast<double>(v);
  e.kurven_vorgaben.beschriftung_sichtbar = kuna_knopf->isChecked();
  e.kurven_vorgaben.autofarbe = af_knopf->isChecked();
  e.kurven_vorgaben.breite = ls_breite->value();
  // Keeps the main menu's check mark for curve labels the same as the box.
  if (wirt_.menue_haken) wirt_.menue_haken("kuna_ausgeben", e.kurven_vorgaben.beschriftung_sichtbar);
}

// --- Commands -----------------------------------------------------------------------------------

void TForm33::verlauf_ergaenzen() { s_term->addItem(s_term->currentText()); }

// Returns false after each refusal, with the focus on the offending field, and true once the curve
// has been drawn.
bool TForm33::kurve_berechnen() {
  // The term goes into the history even when the curve is refused below.
  verlauf_ergaenzen();
  const std::string term = bausteine::gekuerzt(nach_1252(s_term->currentText()), 150);
  const std::optional<double> von = grenze_lesen(s_von);
  if (!von) {
    klang::meldungston();
    s_von->setFocus();
    return false;
  }
  // Equal bounds are refused like reversed ones: such a curve would have no width.
  const std::optional<double> bis = grenze_lesen(s_bis);
  // Example: from 2 to 2, or from 3 to 1, is refused with a warning tone and the focus on "bis".
  if (!bis || *bis <= *von) {
    klang::meldungston();
    s_bis->setFocus();
    return false;
  }

  // A term that cannot be drawn makes no curve: it would stay in the scene and fail again
  // at every load.
  if (kurventerm_fehlerstelle(term) != 0) {
    {
      form_aktivierung::modal_bereich bereich(*aktivierung_);
      kurventerm_fehler_zeigen(term);
    }
    s_term->setFocus();
    return false;
  }

  TKurvenVorgaben& v = einstellungen().kurven_vorgaben;
  v.breite = ls_breite->value();
  v.beschriftung_sichtbar = kuna_knopf->isChecked();
  // The interval is split into 601 steps. Example: -3..3 gives 6 / 601 ≈ 0.00998.
  const double schritt = std::fabs(*bis - *von) / 601;
  auto neu = std::make_unique<TKurve>();  // takes the current width, colour and label flag
  // The colour of the next curve; this one keeps the colour it was made with.
  v.farbe = v.autofarbe ? zufallsfarbe(false) : v.farbe_standard;
  // The raw pointer is taken before `neu` is handed to `eintragen`, so the curve stays reachable
  // for the steps below.
  TKurve* kurve = neu.get();
  kurve->setze_name(neuer_kurvenname());
  kurve->setze_von(*von);
  kurve->setze_bis(*bis);
  kurve->setze_schrittweite(schritt);
  kurve->setze_kurvenart(objektart_implizite_kurve);
  // If the curve cannot be entered, nothing is drawn and no host hook runs.
  if (!TKurve::eintragen(neu, objektart_implizite_kurve)) return false;

  {
    if (wirt_.fuss_anzeige) wirt_.fuss_anzeige("Augenblick bitte ...");
    // The busy cursor stays for the term setting and the OK report and ends at the close of the
    // block, before drawing.
    sanduhr warten_anzeige;
    kurve->setze_term(term);
    if (wirt_.ok_anzeige) wirt_.ok_anzeige();
  }
  kurve->zeichnen();
  if (wirt_.neuzeichnen) wirt_.neuzeichnen();
  if (wirt_.rueck_knopf_ein) wirt_.rueck_knopf_ein();
  return true;
}

void TForm33::zurueck() {
  // The current term is added to the history even when the window closes without drawing; closing
  // then saves the fields through `closeEvent`.
  verlauf_ergaenzen();
  close();
}

void TForm33::Farbe_setzen() {
  TKurvenVorgaben& v = einstellungen().kurven_vorgaben;
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  // A chosen colour becomes both the default and the next curve's colour; a cancelled dialog
  // changes neither.
  if (const std::optional<std::uint32_t> farbe = farb_dialog(v.farbe_standard, this)) {
    v.farbe_standard = *farbe;
    v.farbe = *farbe;
  }
}

void TForm33::kuna_knopfClick() {
  einstellungen().kurven_vorgaben.beschriftung_sichtbar = kuna_knopf->isChecked();
  // The setting and the menu check mark change at once, not only when the window is left.
  if (wirt_.menue_haken) wirt_.menue_haken("kuna_ausgeben", kuna_knopf->isChecked());
}

void TForm33::autofarbe_setzen() {
  // The change takes effect when `kurve_berechnen` picks the colour for the next curve.
  einstellungen().kurven_vorgaben.autofarbe = af_knopf->isChecked();
}

}  // namespace zirko
