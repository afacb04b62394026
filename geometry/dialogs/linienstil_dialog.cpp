/*
 * Sets the line form, width and auto colour for the object kind found in the settings'
 * dialog_objektart, working on copies until the user applies them. FormShow picks the kind and
 * loads the working fields from the first record that linienstil_ziele returns. aktiv puts the
 * working fields into the controls at each activation, and inaktiv reads the controls back when
 * the window loses activation. Only uebernehmen (&U and O&K) writes to the records: to every
 * record returned for the kind remembered at show time. Controls that FormShow switches off for a
 * kind are switched on again by FormClose, inaktiv or uebernehmen.
 */
#include "geometry/dialogs/linienstil_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/stil_ziele.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/text_1252.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>

namespace zirko {

TForm8::TForm8(QWidget* hauptfenster) : QDialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Linienattribute",
                             "Zeichenattribute f\xFCr Strecken, Strahlen und Geraden festlegen",
                             203, 125);

  s_Linien_art = new QGroupBox(QStringLiteral("Linienform"), this);
  s_Linien_art->setGeometry(6, 2, 105, 94);
  s_Linien_art->setToolTip(aus_1252("Form des Linienelementes w\xE4hlen"));
  gruppe_ = new QButtonGroup(this);
  const char* const zeilen[] = {"&durchgezogen", "&gestrichelt", "&punktiert"};
  // The buttons get ids 0..2 in the group, so checkedId is the row, and -1 means no row.
  for (int i = 0; i < 3; ++i) {
    linienform_knopf[i] = new QRadioButton(aus_1252(zeilen[i]), s_Linien_art);
    linienform_knopf[i]->setGeometry(8, 18 + 24 * i, 92, 20);
    gruppe_->addButton(linienform_knopf[i], i);
  }

  b_rahmen = new QGroupBox(QStringLiteral("Strichbreite"), this);
  b_rahmen->setGeometry(116, 2, 81, 94);
  ls_breite = new QSpinBox(b_rahmen);
  ls_breite->setRange(1, 5);
  ls_breite->setValue(1);
  ls_breite->setGeometry(8, 20, 41, 22);
  ls_breite->setToolTip(QStringLiteral("Linienbreite zwischen 1 und 5"));
  eingabe_begrenzen(ls_breite, 1);
  auto_knopf = new QCheckBox(b_rahmen);
  auto_knopf->setGeometry(8, 54, 16, 20);
  auto_knopf->setToolTip(QStringLiteral("Automatische Farbwahl EIN/AUS"));
  Label2 = bausteine::text_label(b_rahmen, 28, 50, "Auto-");
  Label3 = bausteine::text_label(b_rahmen, 28, 64, "Farbe");

  abbruch_knopf = bausteine::flach_knopf(
      this, {6, 100, 66, 22}, "schli&e\xDF" "en",
      "Fenster ohne \xDC" "bernahme der ge\xE4nderten Werte schlie\xDF" "en");
  ueber_knopf = bausteine::flach_knopf(this, {74, 100, 40, 22}, "&U",
                                       "gew\xE4hlte Attribute \xFC" "bernehmen");
  ok_knopf = bausteine::flach_knopf(
      this, {116, 100, 81, 22}, "O&K",
      "gew\xE4hlte Attribute \xFC" "bernehmen und Fenster schlie\xDF" "en");

  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_knopfClick(); });
  connect(ueber_knopf, &QPushButton::clicked, this, [this] { uebernehmen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { abbruch(); });

  dialog_tasten_belegung tasten;
  tasten.haupt_knopf = ok_knopf;
  tasten.schliessen_knopf = abbruch_knopf;
  tasten.zeichenschritt = false;  // this dialog filters no characters
  verhalten_ = new dialog_verhalten(this, tasten);
  verhalten_->fokusfarben(ls_breite);
  // aktiv is the activation step and inaktiv the deactivation step, so the controls and the
  // working fields pass values back and forth each time the focus moves between windows.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
  // The texts at the running font may need more room than the design gave them.
  texte_einpassen(*this);
}

void TForm8::showEvent(QShowEvent* ereignis) {
  // Only shows that the program asks for run FormShow, so a restore by the window system does not
  // reload the kind.
  if (!ereignis->spontaneous()) FormShow();
  QDialog::showEvent(ereignis);
}

void TForm8::closeEvent(QCloseEvent* ereignis) {
  // FormClose runs on every close request, before the base handler.
  FormClose();
  QDialog::closeEvent(ereignis);
}

// Gives -1 when no button is checked, for example after linienform_waehlen was given a row outside
// 0..2.
int TForm8::linienform_zeile() const { return gruppe_->checkedId(); }

void TForm8::linienform_waehlen(int zeile) {
  // Rows 0..2 check their button. Any other row, -1 included, clears all three buttons.
  if (zeile >= 0 && zeile < 3) {
    linienform_knopf[zeile]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; to show no row it lets go for a moment.
  gruppe_->setExclusive(false);
  for (QRadioButton* k : linienform_knopf) k->setChecked(false);
  gruppe_->setExclusive(true);
}

void TForm8::FormShow() {
  einstellungen_zustand& z = einstellungen();
  // The kind is read once, at show time. art_ keeps it, so uebernehmen writes to the same records
  // even if dialog_objektart changes while the window is open.
  const std::int32_t art = z.dialog_objektart;
  const auto ziele = linienstil_ziele(z, art);
  // With no records for the kind, art_ and the working fields keep the values from the previous
  // showing.
  if (ziele.empty()) return;  // nothing set
  art_ = art;
  // For all kinds at once, the start values are fixed (1, 1, no auto colour) instead of being
  // taken from a record.
  if (art == objektart_alle) {
    arbeits_stil = 1;
    arbeits_breite = 1;
    arbeits_autofarbe = false;
  } else {
    arbeits_stil = *ziele.front().stil;
    arbeits_breite = *ziele.front().breite;
    // A record without an auto-colour field leaves arbeits_autofarbe as it was.
    if (ziele.front().autofarbe) arbeits_autofarbe = *ziele.front().autofarbe;
  }
  // Switched off only here. inaktiv, uebernehmen (for such kinds) and erneut_zeigen switch it on
  // again.
  if (linienstil_ohne_autofarbe(art)) auto_knopf->setEnabled(false);
  // Switched on again only by FormClose, that is on a close request or by erneut_zeigen.
  if (linienstil_ohne_form(art)) s_Linien_art->setEnabled(false);
  const std::string mehrzahl = linienstil_mehrzahl(art);
  setToolTip(aus_1252("Darstellungsattribute f\xFCr " + mehrzahl + " festlegen"));
  s_Linien_art->setToolTip(aus_1252("Linienart f\xFCr " + mehrzahl + " festlegen"));
}

void TForm8::aktiv() {
  // The stored style code is turned into a row of the group before a button is checked.
  linienform_waehlen(zirko::linienform_zeile(arbeits_stil));
  ls_breite->setValue(arbeits_breite);
  auto_knopf->setChecked(arbeits_autofarbe);
}

void TForm8::inaktiv() {
  // Saved on deactivation, so the next aktiv restores what the user chose, although nothing has
  // reached the records yet.
  arbeits_stil = linienform_code(linienform_zeile());
  arbeits_breite = ls_breite->value();
  arbeits_autofarbe = auto_knopf->isChecked();
  // This switches the checkbox back on even for kinds that FormShow disabled it for.
  auto_knopf->setEnabled(true);
}

void TForm8::FormClose() { s_Linien_art->setEnabled(true); }

void TForm8::uebernehmen() {
  const std::int32_t form = linienform_code(linienform_zeile());
  // The record list is fetched again, from the current settings, for the kind remembered at show
  // time. Each record gets the same form and width.
  for (const linienstil_ziel& ziel : linienstil_ziele(einstellungen(), art_)) {
    *ziel.stil = form;
    *ziel.breite = ls_breite->value();
    // Only records that have an auto-colour field take the checkbox.
    if (ziel.autofarbe) *ziel.autofarbe = auto_knopf->isChecked();
  }
  if (linienstil_ohne_autofarbe(art_)) auto_knopf->setEnabled(true);
}

void TForm8::ok_knopfClick() {
  uebernehmen();
  // Applies first, then closes. abbruch closes without uebernehmen, so the records keep their
  // values.
  close();
}

void TForm8::abbruch() { close(); }

void TForm8::erneut_zeigen() {
  // The order matters. FormClose and enabling the checkbox undo what the first showing switched
  // off. FormShow then loads the new kind. aktiv puts its values into the controls at once,
  // without waiting for an activation.
  FormClose();
  auto_knopf->setEnabled(true);
  FormShow();
  aktiv();
}

}  // namespace zirko
