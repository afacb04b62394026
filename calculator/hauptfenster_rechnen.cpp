// The main window's calculation and its memory keys.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace kalkulixo {

// Every row's term goes into its history list, and the angle switch into `bogenmass`, before any
// row is evaluated.
void Tform1::berechnen() {
  for (int r = 1; r <= 4; ++r) term_uebernehmen(r);
  bogenmass = bogenmass_schalter->isChecked();

  for (int r = 1; r <= 4; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // An empty field is evaluated as "0" and then shows it.
    if (term[i]->currentText().isEmpty()) term[i]->setEditText("0");
    // The field keeps what the user typed; the expansions work on a copy.
    const zeilen_ergebnis e = term_berechnen(nach_1252(term[i]->currentText()));
    // Both error kinds leave "ERROR" in the panel and keep its previous tooltip; only a term error
    // shows a message and marks its row for the focus.
    switch (e.was) {
      case zeilen_ergebnis::art::termfehler:
        hinweis_zeigen(1, "", termfehler_text(r, e.fehlercode), "", "Termfehler", 1, 1, false);
        ergebnis[i]->setText("ERROR");
        fokus_zeile = r;
        break;
      case zeilen_ergebnis::art::rechenfehler:
        klang::meldungston();
        ergebnis[i]->setText("ERROR");
        break;
      case zeilen_ergebnis::art::wert:
        ergebnis[i]->setToolTip(aus_1252(e.roh));
        ergebnis[i]->setText(aus_1252(e.anzeige));
        break;
    }
  }

  // `fokus_zeile` holds the last row with a term error, or else the field that last took the focus
  // colour (`Farbe_ein`); a row outside 1 to 3 sends the focus to row 4.
  const int ziel = (fokus_zeile >= 1 && fokus_zeile <= 3) ? fokus_zeile : 4;
  term[static_cast<std::size_t>(ziel - 1)]->setFocus();
}

void Tform1::speichern_oder_abziehen(int zeile, bool plus) {
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  std::string& speicher = zustand().speichertext[i];
  std::string neu;
  // When `speicher_rechnen` refuses the panel's text, the memory stays unchanged and only a beep
  // follows.
  if (!speicher_rechnen(speicher, nach_1252(ergebnis[i]->text()), plus, neu)) {
    klang::meldungston();
    return;
  }
  speicher = neu;
  hint_bilden(zeile);
}

void Tform1::plus(int zeile) { speichern_oder_abziehen(zeile, true); }

void Tform1::minus(int zeile) { speichern_oder_abziehen(zeile, false); }

void Tform1::recall(int zeile) {
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  // The memory goes into the field as a term without being calculated; the next `berechnen`
  // evaluates it.
  term[i]->setEditText(aus_1252(speicher_als_term(zustand().speichertext[i])));
}

void Tform1::loeschen(int zeile) {
  zustand().speichertext[static_cast<std::size_t>(zeile - 1)] = leerer_text;
  hint_bilden(zeile);
}

void Tform1::hint_bilden(int zeile) {
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  // The four keys' tooltips are rebuilt from this row's memory text after every change to it.
  const speicher_hinweise h = speicher_hinweise_bilden(zustand().speichertext[i]);
  plus_knopf[i]->setToolTip(aus_1252(h.plus));
  minus_knopf[i]->setToolTip(aus_1252(h.minus));
  rcl_knopf[i]->setToolTip(aus_1252(h.recall));
  clr_knopf[i]->setToolTip(aus_1252(h.loeschen));
}

}  // namespace kalkulixo
