/*
 * Edits the marker style code and the automatic-colour flag for the point kind named by
 * `dialog_objektart`, through the target list `punktstil_ziele` returns for that kind. The show
 * step fixes the kind in `art_`, loads a working copy (`arbeits_stil`, `arbeits_autofarbe`) and
 * sets every tooltip and the caption. The `form_aktivierung` callbacks move the working copy into
 * the controls on activation and back out on deactivation, so choices survive switching to other
 * windows. "&U" and "O&K" encode the controls into one code and write it to every target of
 * `art_`; "schlie&en" discards.
 */
#include "geometry/dialogs/punktstil_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/stil_ziele.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/text_1252.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include <string>

namespace zirko {

namespace {

// Row order of the shape list; a row's index is what `punktstil_code` receives and what
// `punktstil_zeile` returns, so this order and those functions must agree.
const char* const formen[] = {
    "kein Punkt", "Kreuz, senkrecht", "Kreuz, diagonal", "Kreis", "Quadrat", "Karo",
    "Dreieck, Spitze oben", "Dreieck, Spitze unten",
};

// Replaces every "Punkt" in `text` by `wort`. Searching resumes behind the inserted word, so a
// `wort` that itself contains "Punkt" is not rescanned and cannot loop; e.g. "Punktattribute" with
// "Knoten" gives "Knotenattribute".
std::string ersetzt(std::string text, const std::string& wort) {
  for (std::size_t i = text.find("Punkt"); i != std::string::npos;
       i = text.find("Punkt", i + wort.size())) {
    text.replace(i, 5, wort);
  }
  return text;
}

}  // namespace

// The controls start with neutral values; real ones arrive only through `FormShow` and `aktiv`.
TForm3::TForm3(QWidget* hauptfenster) : QDialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Punktattribute", "Form einer Punktmarkierung festlegen",
                             214, 146);

  ListBox1 = new QListWidget(this);
  for (const char* f : formen) ListBox1->addItem(aus_1252(f));
  ListBox1->setGeometry(8, 8, 121, 108);
  ListBox1->setToolTip(aus_1252("gew\xFCnschte Punktform"));

  Label1 = bausteine::text_label(this, 138, 8, "Punktgr\xF6\xDF" "e:");
  s_pform = new QSpinBox(this);
  // Size 1 to 3, typed as a single digit because of the one-character limit below.
  s_pform->setRange(1, 3);
  s_pform->setValue(1);
  s_pform->setGeometry(138, 24, 41, 22);
  eingabe_begrenzen(s_pform, 1);

  voll_schalter = new QCheckBox(aus_1252("Punkt ausf\xFCllen"), this);
  voll_schalter->setGeometry(138, 52, 74, 32);
  auto_knopf = new QCheckBox(QStringLiteral("Auto-Farbe"), this);
  auto_knopf->setGeometry(138, 88, 74, 20);
  auto_knopf->setToolTip(QStringLiteral("Automatische Farbwahl EIN/AUS"));

  abbruch_knopf = bausteine::flach_knopf(this, {8, 120, 70, 22}, "schli&e\xDF" "en", "");
  ueber_knopf = bausteine::flach_knopf(this, {80, 120, 40, 22}, "&U", "");
  ok_knopf = bausteine::flach_knopf(this, {122, 120, 84, 22}, "O&K", "");

  connect(ok_knopf, &QPushButton::clicked, this, [this] { ok_knopfClick(); });
  connect(ueber_knopf, &QPushButton::clicked, this, [this] { uebernehmen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { abbruch(); });

  dialog_tasten_belegung tasten;
  tasten.haupt_knopf = ok_knopf;
  tasten.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, tasten);
  verhalten_->fokusfarben(s_pform);
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
  // The texts at the running font may need more room than the design gave them.
  texte_einpassen(*this);
}

void TForm3::showEvent(QShowEvent* ereignis) {
  if (!ereignis->spontaneous()) FormShow();
  QDialog::showEvent(ereignis);
}

// Settings are taken by reference because the targets point into them and are written later by
// `uebernehmen`.
void TForm3::FormShow() {
  einstellungen_zustand& z = einstellungen();
  const std::int32_t art = z.dialog_objektart;
  const auto ziele = punktstil_ziele(z, art);
  // With no targets `art_` also stays as it was, so "&U" keeps writing to the kind of the previous
  // showing.
  if (ziele.empty()) return;  // nothing set; the last use's values stay
  art_ = art;

  // The braced lists below fill these members in order, so each text line must stay in the same
  // position as its member.
  struct texte {
    std::string caption, fenster, liste, groesse, fuellen, ok, u, schliessen;
  } t;
  if (art == objektart_alle) {
    // For all kinds the working copy starts from the fixed code 115 with automatic colour off, not
    // from any kind's record.
    arbeits_stil = 115;
    arbeits_autofarbe = false;
    t = {"Attribute f\xFCr alle Punktobjekte",
         "Form eines Punktobjektes festlegen",
         "gew\xFCnschte Punktform",
         "Gr\xF6\xDF" "e eines Punktobjektes festlegen",
         "Punktmarkierung ausf\xFCllen",
         "Punktform f\xFCr alle Punktobjekte \xFC" "bernehmen und Fenster schlie\xDF" "en",
         "Punktform f\xFCr alle Punktobjekte \xFC" "bernehmen",
         "Fenster ohne \xDC" "bernahme der ge\xE4nderten Punktform schlie\xDF" "en"};
  } else {
    // For one kind the first target supplies the values; the word for that kind replaces "Punkt"
    // in every text.
    arbeits_stil = *ziele.front().stil;
    arbeits_autofarbe = *ziele.front().autofarbe;
    const std::string wort = punktstil_wort(art);
    t = {ersetzt("Punktattribute", wort),
         ersetzt("Form einer Punktmarkierung festlegen", wort),
         ersetzt("gew\xFCnschte Punktform", wort),
         ersetzt("Gr\xF6\xDF" "e einer Punktmarkierung festlegen", wort),
         ersetzt("Punktmarkierung ausf\xFCllen", wort),
         ersetzt("Punktform \xFC" "bernehmen und Fenster schlie\xDF" "en", wort),
         ersetzt("Punktform \xFC" "bernehmen", wort),
         ersetzt("Fenster ohne \xDC" "bernahme der ge\xE4nderten Punktform schlie\xDF" "en", wort)};
  }
  setWindowTitle(aus_1252(t.caption));
  setToolTip(aus_1252(t.fenster));
  ListBox1->setToolTip(aus_1252(t.liste));
  s_pform->setToolTip(aus_1252(t.groesse));
  voll_schalter->setToolTip(aus_1252(t.fuellen));
  ok_knopf->setToolTip(aus_1252(t.ok));
  ueber_knopf->setToolTip(aus_1252(t.u));
  abbruch_knopf->setToolTip(aus_1252(t.schliessen));
}

// The stored code is first mapped to one the controls can show, then split into row, size and
// filled flag.
void TForm3::aktiv() {
  arbeits_stil = punktstil_anzeigbar(arbeits_stil);
  auto_knopf->setChecked(arbeits_autofarbe);
  s_pform->setValue(punktstil_groesse(arbeits_stil));
  const int zeile = punktstil_zeile(arbeits_stil);
  // A row the list does not have leaves no item selected, so encoding it again passes row -1.
  if (zeile >= 0 && zeile < ListBox1->count()) {
    ListBox1->setCurrentRow(zeile);
  } else {
    ListBox1->clearSelection();
    ListBox1->setCurrentItem(nullptr);
  }
  voll_schalter->setChecked(punktstil_gefuellt(arbeits_stil));
}

// The row comes from the selection, not the current item, so a cleared selection reads as -1 even
// if an item has focus.
std::int32_t TForm3::code_aus_controls() const {
  const auto gewaehlt = ListBox1->selectedItems();
  const int zeile = gewaehlt.isEmpty() ? -1 : ListBox1->row(gewaehlt.front());
  return punktstil_code(zeile, s_pform->value(), voll_schalter->isChecked());
}

void TForm3::inaktiv() {
  arbeits_stil = code_aus_controls();
  arbeits_autofarbe = auto_knopf->isChecked();
}

// Re-queries the targets of `art_` each time and writes the same code and checkbox state to each;
// nothing is redrawn.
void TForm3::uebernehmen() {
  const std::int32_t code = code_aus_controls();
  for (const punktstil_ziel& ziel : punktstil_ziele(einstellungen(), art_)) {
    *ziel.stil = code;
    *ziel.autofarbe = auto_knopf->isChecked();
  }
}

// Writes first, then closes; closing alone writes nothing.
void TForm3::ok_knopfClick() {
  uebernehmen();
  close();
}

void TForm3::abbruch() { close(); }

// Activation does not come again for a window already active, so the controls are refilled here
// directly after the show step.
void TForm3::erneut_zeigen() {
  FormShow();
  aktiv();
}

}  // namespace zirko
