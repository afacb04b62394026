/*
 * Builds the personalisation dialog and the caption made from its two lines. Each show the program
 * asks for fills the fields from the shared settings. Only O&K writes them back, runs the callback
 * and accepts; the close button rejects and leaves the settings as they were. Return, Enter and
 * Down move the focus forward and Up moves it back.
 */
#include "trainer/kfxminis/personalisierung_fenster.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/hauptfenster_hilfen.h"

namespace kfxminis {
namespace {

// Matches the frame's hint of two lines of at most 40 characters each.
constexpr int hinweis_max = 40;

// Used in the constructor and again at each show.
void knopf_farben(modern_knopf* k) {
  k->hotfarbe_setzen(QColor(192, 192, 192));
  k->farbe_gedrueckt_setzen(QColor(219, 219, 219));
  k->hotschriftfarbe_setzen(Qt::black);
}

// One name field at height y inside the frame, 237 wide, 8 in from the frame's left edge.
QLineEdit* zeile(QWidget* eltern, int y, const char* name, const char* hinweis) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setGeometry(8, y, 237, 21);
  feld->setToolTip(aus_1252(hinweis));
  // Line breaks never get in, pasted text included; then the 40 characters.
  trainer::namensfeld_einrichten(feld);
  feld->setMaxLength(hinweis_max);
  return feld;
}

}  // namespace

// For example "Klasse 1" and an empty second line give "QUIZZANO FOR KIDS / Klasse 1"; two empty
// lines give the base title alone.
std::string titel_mit_hinweisen(const std::string& h1, const std::string& h2) {
  std::string titel = titel_grund;
  if (!h1.empty()) titel += " / " + h1;
  if (!h2.empty()) titel += " / " + h2;
  return titel;
}

TForm97::TForm97(QWidget* hauptfenster, TTrainervorgaben& vorgaben,
                 std::function<void()> uebernommen)
    : QDialog(hauptfenster, Qt::Dialog | Qt::WindowStaysOnTopHint),
      vorgaben_(vorgaben),
      uebernommen_(std::move(uebernommen)) {
  setObjectName("TForm97");
  setWindowTitle("Personalisierung Quizzano for Kids");
  setToolTip("Eingabe von zwei Hinweisen zum Programmnutzer, die im Programmkopf angezeigt werden");
  setFixedSize(269, 163);
  auto* rahmen = new QFrame(this);
  rahmen->setFrameShape(QFrame::Box);
  rahmen->setGeometry(6, 6, 257, 112);
  rahmen->setToolTip("geben Sie Ihre Informationen ein (2 Zeilen mit je max. 40 Zeichen)");
  (new QLabel("Vorname und Name:", rahmen))->setGeometry(8, 6, 200, 15);
  name_1 = zeile(rahmen, 24, "name_1", "1. Hinweis zum Programmnutzer eingeben (z.B. Klasse 1.2)");
  (new QLabel("weiterer Hinweis:", rahmen))->setGeometry(8, 56, 200, 15);
  name_2 = zeile(rahmen, 74, "name_2",
                 "2. Hinweis zum Programmnutzer eingeben (z.B. Grundschule am Park)");
  // The literal is split after the escape so that the following e is not read as a further hex
  // digit.
  abbruch_knopf = new modern_knopf(aus_1252("schli&e\xDF" "en"), this);
  abbruch_knopf->setObjectName("abbruch_knopf");
  abbruch_knopf->setGeometry(56, 126, 100, 28);
  abbruch_knopf->setToolTip(aus_1252("Fenster ohne \xDC" "bername der beiden Eingaben schlie\xDF" "en"));
  ok_knopf = new modern_knopf("O&K", this);
  ok_knopf->setObjectName("ok_knopf");
  ok_knopf->setGeometry(162, 126, 100, 28);
  ok_knopf->setToolTip(aus_1252("Eingaben \xFC" "bernehmen und Fenster schlie\xDF" "en"));
  knopf_farben(abbruch_knopf);
  knopf_farben(ok_knopf);
  // The window is as wide as its title needs; the frame and the fields grow with it,
  // the buttons keep their distance to the right edge.
  const int mehr = std::max(0, titelbreite(*this) - width());
  setFixedWidth(width() + mehr);
  rahmen->resize(rahmen->width() + mehr, rahmen->height());
  for (QLineEdit* feld : {name_1, name_2}) feld->resize(feld->width() + mehr, feld->height());
  for (modern_knopf* k : {abbruch_knopf, ok_knopf}) k->move(k->x() + mehr, k->y());
  connect(abbruch_knopf, &QAbstractButton::clicked, this, &TForm97::schliessen);
  connect(ok_knopf, &QAbstractButton::clicked, this, &TForm97::ok_knopfClick);
  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    // Every other key answers false.
    switch (taste.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Down:
        focusNextChild();
        return true;
      case Qt::Key_Up:
        focusPreviousChild();
        return true;
      default:
        return false;
    }
  });
}

TForm97::~TForm97() = default;

void TForm97::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Only shows the program asks for reload the fields, not those from the window system.
  if (!ereignis->spontaneous()) FormShow();
}

void TForm97::FormShow() {
  knopf_farben(abbruch_knopf);
  knopf_farben(ok_knopf);
  // Edits left without O&K are dropped here, because the stored lines are shown again.
  name_1->setText(aus_1252(vorgaben_.hinweis_1));
  name_2->setText(aus_1252(vorgaben_.hinweis_2));
}

void TForm97::ok_knopfClick() {
  vorgaben_.hinweis_1 = nach_1252(name_1->text());
  vorgaben_.hinweis_2 = nach_1252(name_2->text());
  // The lines are stored before the callback, so the caption it builds already sees them.
  if (uebernommen_) uebernommen_();
  accept();
}

}  // namespace kfxminis
