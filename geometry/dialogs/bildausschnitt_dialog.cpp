/*
 * Asks modally what to do with an image section and hands the answer back through the program-wide
 * `ausschnitt_aktion`: `zwi_knopf` sets 3, `druck_knopf` 1, `speicher_knopf` 2 and `ende_knopf` 9,
 * each then closing. Each activation sets 9 first, so closing by the frame answers 9.
 * `ausschnitt_fragen` puts in the two message lines and runs the dialog; while an
 * `ausschnitt_skript` exists it records the lines and answers from the script's queue without
 * showing the window.
 */
#include "geometry/dialogs/bildausschnitt_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

namespace zirko {

std::int32_t& ausschnitt_aktion() {
  // One value for the whole program, holding the answer of the last question.
  static std::int32_t a = 0;
  return a;
}

namespace {

// Set by the script's constructor and cleared by its destructor; a second script replaces the
// first, and destroying either clears it.
ausschnitt_skript* laufendes_skript = nullptr;

QToolButton* knopf(QWidget* eltern, const char* name, const char* text, const char* hinweis) {
  auto* k = new QToolButton(eltern);
  k->setObjectName(name);
  k->setText(aus_1252(text));
  k->setToolTip(aus_1252(hinweis));
  k->setAutoRaise(true);
  k->setFixedHeight(25);
  // The buttons take no focus; keys reach them through the key preview.
  k->setFocusPolicy(Qt::NoFocus);
  k->setToolButtonStyle(Qt::ToolButtonTextOnly);
  k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return k;
}

}  // namespace

TForm95::TForm95(QWidget* hauptfenster, bildausschnitt_wirt wirt)
    : QDialog(hauptfenster), wirt_(std::move(wirt)) {
  setObjectName("Form95");
  setWindowTitle(aus_1252(" Bildausschnitt speichern oder drucken?"));
  setToolTip(aus_1252("Bildausschnitt in die Zwischenablage, drucken oder speichern"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  // Modal and kept above other windows until answered.
  setModal(true);
  // Every activation, the showing included: the answer is "nothing" until a button says
  // otherwise.
  new form_aktivierung(this, [this] { FormActivate(); });

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(4, 4, 4, 4);
  auto* panel1 = new QFrame(this);
  panel1->setObjectName("panel1");
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* zeile = new QHBoxLayout(panel1);
  auto* Image1 = new QLabel(panel1);
  Image1->setObjectName("Image1");
  Image1->setPixmap(bild_laden(":/zirko/knoepfe/bild_export_knopf.png"));
  zeile->addWidget(Image1);
  auto* texte = new QVBoxLayout();
  meldung_1 = new QLabel(panel1);
  meldung_1->setObjectName("meldung_1");
  meldung_2 = new QLabel(panel1);
  meldung_2->setObjectName("meldung_2");
  for (QLabel* l : {meldung_1, meldung_2}) {
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("color: navy; font-weight: bold;");
    texte->addWidget(l);
  }
  zeile->addLayout(texte, 1);
  spalte->addWidget(panel1, 1);

  auto* knoepfe = new QHBoxLayout();
  zwi_knopf = knopf(this, "zwi_knopf", "&kopieren",
                    "Bildausschnitt in die Windows-Zwischenablage \xFC" "bernehmen");
  druck_knopf = knopf(this, "druck_knopf", "&drucken", "Bildausschnitt drucken");
  speicher_knopf = knopf(this, "speicher_knopf", "&speichern",
                         "Bildausschnitt auf Datentr\xE4ger speichern");
  ende_knopf = knopf(this, "ende_knopf", "&E", "Operation abbrechen und Fenster schlie\xDF" "en");
  for (QToolButton* k : {zwi_knopf, druck_knopf, speicher_knopf, ende_knopf}) knoepfe->addWidget(k);
  spalte->addLayout(knoepfe);
  connect(zwi_knopf, &QToolButton::clicked, this, &TForm95::zwischenablage);
  connect(druck_knopf, &QToolButton::clicked, this, &TForm95::druck_knopfClick);
  connect(speicher_knopf, &QToolButton::clicked, this, &TForm95::speicher_knopfClick);
  connect(ende_knopf, &QToolButton::clicked, this, &TForm95::ende);

  // The form sees every key before the focused control.
  new tasten_vorschau(this, [this](QKeyEvent& t) {
    // Key releases and unhandled keys return false and go on to the focused control.
    if (t.type() != QEvent::KeyPress) return false;
    if (t.key() == Qt::Key_Return || t.key() == Qt::Key_Enter) {
      // Return and Enter choose `speicher_knopf`.
      knopf_druecken(speicher_knopf);
      return true;
    }
    if (t.key() == Qt::Key_Escape) {
      knopf_druecken(ende_knopf);
      return true;
    }
    // Ctrl+C counts only without other modifiers; Ctrl+Shift+C does not copy.
    if (t.key() == Qt::Key_C && t.modifiers() == Qt::ControlModifier) {
      knopf_druecken(zwi_knopf);
      return true;
    }
    return false;
  });
}

void TForm95::zwischenablage() {
  ausschnitt_aktion() = 3;
  close();
}
void TForm95::druck_knopfClick() {
  ausschnitt_aktion() = 1;
  close();
}
void TForm95::speicher_knopfClick() {
  ausschnitt_aktion() = 2;
  close();
}
void TForm95::ende() {
  ausschnitt_aktion() = 9;
  close();
}
// Runs before any button can be pressed, so 9 is the answer until a button sets another.
void TForm95::FormActivate() { ausschnitt_aktion() = 9; }

void TForm95::FormShow() {
  // Only the first showing sets the size: the host's client size when it reports a positive width,
  // otherwise 281 by 104.
  if (erstes_zeigen_) {
    erstes_zeigen_ = false;
    QSize g(281, 104);
    if (wirt_.klientgroesse) {
      if (const QSize k = wirt_.klientgroesse(); k.width() > 0) g = k;
    }
    resize(g);
    // It cannot be made larger than it was when first shown.
    setMaximumSize(size());
  }
  // The corners' line is set just before showing and may be wider than the designed size:
  // the window widens for it rather than cut it on both sides.
  if (const QSize noetig = size().expandedTo(minimumSizeHint()); noetig != size())
    setFixedSize(noetig);
  // Centred on the main window's frame: a frame at x 100 and 800 wide with a dialog frame 300 wide
  // puts the dialog at x 100 + 250 = 350.
  if (QWidget* haupt = parentWidget()) {
    const QRect g = haupt->frameGeometry();
    move(g.x() + (g.width() - frameGeometry().width()) / 2,
         g.y() + (g.height() - frameGeometry().height()) / 2);
  }
}

void TForm95::keyPressEvent(QKeyEvent* e) {
  // Esc is handled by the key preview; QDialog's own Esc would only reject.
  e->ignore();
}

void TForm95::showEvent(QShowEvent* e) {
  // Unlike the other dialogs this runs for every show, from the program or from the window system.
  FormShow();
  QDialog::showEvent(e);
}

std::int32_t ausschnitt_fragen(TForm95& dialog, const std::string& zeile1,
                               const std::string& zeile2) {
  dialog.meldung_1->setText(aus_1252(zeile1));
  dialog.meldung_2->setText(aus_1252(zeile2));
  // With a script the window is never shown; with an empty queue the answer is 9. A queue holding
  // 2 answers the first question with 2 and every later one with 9.
  if (ausschnitt_skript* s = laufendes_skript) {
    s->zeilen.push_back(zeile1);
    s->zeilen.push_back(zeile2);
    ausschnitt_aktion() = 9;
    if (!s->antworten.empty()) {
      ausschnitt_aktion() = s->antworten.front();
      s->antworten.pop_front();
    }
    return ausschnitt_aktion();
  }
  // The answer is whatever the last button or activation stored.
  dialog.exec();
  return ausschnitt_aktion();
}

ausschnitt_skript::ausschnitt_skript(std::deque<std::int32_t> a) : antworten(std::move(a)) {
  laufendes_skript = this;
}
ausschnitt_skript::~ausschnitt_skript() { laufendes_skript = nullptr; }

}  // namespace zirko
