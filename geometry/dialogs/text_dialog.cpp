/*
 * The labelling dialog: a memo of up to 240 characters, edited against the shared text buffer in
 * the settings, plus a button that opens the font dialog on the text-element defaults. Each
 * activation reported by form_aktivierung clears the memo and refills it from the buffer. "O&K"
 * splits the memo into its displayed lines, wrapped lines counted separately, and writes them into
 * the buffer's slots. Closing by the other button, or by clear-then-close, leaves the buffer
 * unchanged.
 */
#include "geometry/dialogs/text_dialog.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/text_1252.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zirko {

Tform6::Tform6(QWidget* hauptfenster) : wertdialog(hauptfenster) {
  bausteine::werkzeugfenster(*this, "Grafik beschriften",
                             "bis zu 240 Zeichen Text zur Beschriftung editieren", 307, 109);
  setMaximumSize(307, 109);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(4, 4, 300, 74);
  Memo1->setToolTip(QStringLiteral("Text zur Beschriftung"));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A word longer than the memo's width is broken inside, so it too turns into several shown
  // lines.
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab moves the focus instead of inserting a tab character.
  Memo1->setTabChangesFocus(true);
  eingabe_begrenzen(Memo1, 240);

  loesch_knopf = bausteine::flach_knopf(this, {4, 82, 30, 22}, "&L",
                                        "alle Textzeilen l\xF6schen");
  font_knopf = bausteine::flach_knopf(this, {36, 82, 70, 22}, "&Schrift",
                                      "Schriftart und -gr\xF6\xDF" "e \xE4ndern");
  abbruch_knopf = bausteine::flach_knopf(this, {156, 82, 72, 22}, "schli&e\xDF" "en",
                                         "Fenster ohne Textausgabe verlassen");
  ok_knopf = bausteine::flach_knopf(this, {230, 82, 74, 22}, "O&K",
                                    "eingegebenen Text in der Grafik anzeigen");
  connect(ok_knopf, &QPushButton::clicked, this, [this] { uebernehmen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { abbruch(); });
  connect(loesch_knopf, &QPushButton::clicked, this, [this] { loesch_knopfClick(); });
  connect(font_knopf, &QPushButton::clicked, this, [this] { schriftart(); });

  // The memo keeps Up and Down for itself.
  verhalten_einrichten(false, zeichenfilter::alle);
  verhalten_->fokusfarben(Memo1);
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); });
}

void Tform6::aktiv() {
  Memo1->clear();
  // Empty buffer lines are skipped. A buffer of "a", "", "b" shows two lines, and a later "O&K"
  // stores them in slots 0 and 1.
  for (const std::string& zeile : einstellungen().textzeilen_eingabe)
    if (!zeile.empty()) Memo1->appendPlainText(aus_1252(zeile));
}

std::vector<QString> Tform6::angezeigte_zeilen() const {
  std::vector<QString> zeilen;
  const QTextDocument* doc = Memo1->document();
  // An empty document gives no lines, so "O&K" then clears every slot of the buffer.
  if (doc->isEmpty()) return zeilen;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    // A block with no layout, or with no laid-out lines, counts as one line holding its whole
    // text.
    if (!l || l->lineCount() == 0) {
      zeilen.push_back(b.text());
      continue;
    }
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine zeile = l->lineAt(i);
      // Each visual line takes its own slice of the block text. A paragraph that wraps into three
      // lines gives three entries.
      zeilen.push_back(b.text().mid(zeile.textStart(), zeile.textLength()));
    }
  }
  return zeilen;
}

void Tform6::uebernehmen() {
  const std::vector<QString> zeilen = angezeigte_zeilen();
  TTextzeilen& puffer = einstellungen().textzeilen_eingabe;
  // Every slot is cleared first, so slots past the shown lines keep no old text. Shown lines past
  // the buffer's size are dropped.
  for (std::string& z : puffer) z.clear();
  for (std::size_t i = 0; i < zeilen.size() && i < puffer.size(); ++i)
    puffer[i] = bausteine::gekuerzt(nach_1252(zeilen[i]), 60);
  close();
}

void Tform6::abbruch() { close(); }

void Tform6::loesch_knopfClick() { Memo1->clear(); }

void Tform6::schriftart() {
  TTextVorgaben& t = einstellungen().textelement_vorgaben;
  schrift_angaben vorgabe;
  vorgabe.fett = t.fett;
  vorgabe.kursiv = t.kursiv;
  vorgabe.unterstrichen = t.unterstrichen;
  vorgabe.farbe = t.schriftfarbe;
  vorgabe.groesse = t.schriftgroesse;
  std::optional<schrift_angaben> wahl;
  {
    // The font dialog is the form's own: going to it and back reloads nothing.
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    wahl = schrift_dialog(vorgabe, this);
  }
  if (!wahl) return;
  t.schriftgroesse = wahl->groesse;
  t.schriftfarbe = wahl->farbe;
  // When strike-through is chosen, bold, italic and underline keep their old values. Size and
  // colour are taken in every case.
  if (!wahl->durchgestrichen) {
    t.fett = wahl->fett;
    t.kursiv = wahl->kursiv;
    t.unterstrichen = wahl->unterstrichen;
  }
}

}  // namespace zirko
