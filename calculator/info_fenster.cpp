// The information window and its picture window.
#include "calculator/info_fenster.h"

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"
#include "platform/gui/webseite.h"
#include "platform/gui/qt_hilfen.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace kalkulixo {
namespace {

const QColor navy(0, 0, 128);
const QColor teal(0, 128, 128);
const QColor grau(128, 128, 128);
const QColor linkblau(0, 0, 255);

QString q(const std::string& text) { return aus_1252(text); }

QFont tahoma(int pixel, bool kursiv = false) {
  return schrift_in_pixeln(QStringLiteral("Tahoma"), pixel, kursiv);
}

// The value column as the layout gives it; the captions end before it.
constexpr int wertspalte = 92;
constexpr int rand_links = 6;
constexpr int abstand = 2;

// A caption at its place.
template <typename L = QLabel>
L* beschriftung(QWidget* eltern, const std::string& text, int x, int y) {
  auto* l = new L(q(text), eltern);
  l->adjustSize();
  l->move(x, y);
  return l;
}

// A caption of the contact lines, ending before the value column.
QLabel* rechtsbuendig(QWidget* eltern, const std::string& text, int y) {
  QLabel* l = beschriftung(eltern, text, 0, y);
  l->move(wertspalte - abstand - l->width(), y);
  return l;
}

template <typename L = QLabel>
L* wert(QWidget* eltern, const std::string& text, int y, const QColor& farbe) {
  auto* l = new L(q(text), eltern);
  palettenfarbe_setzen(l, farbe);
  l->adjustSize();
  l->move(wertspalte, y);
  return l;
}

// A label of a given least size that grows when its text needs more room.
void mindestens(QLabel* l, int breite, int hoehe) {
  const QSize noetig = l->sizeHint();
  l->resize(std::max(breite, noetig.width()), std::max(hoehe, noetig.height()));
}

// A character key, as a key press delivers it: a key with a text, without Alt (Alt with
// a letter is a menu key, no character).
bool ist_zeichentaste(const QKeyEvent& taste) {
  return !taste.text().isEmpty() && !(taste.modifiers() & Qt::AltModifier);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Picture window

TForm4::TForm4(QWidget* eltern) : QDialog(eltern, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setFont(tahoma(11));
  setWindowTitle(q("Gewidmet allen, die gern rechnen"));
  setToolTip(q("F\xFCr alle, die Freude an Zahlen und Termen haben"));

  bild = new QLabel(this);
  bild->setPixmap(QPixmap(QStringLiteral(":/kalkulixo/widmung.png")));
  bild->setAlignment(Qt::AlignCenter);
  bild->adjustSize();
  bild->move(0, 0);
  resize(bildbreite, bildhoehe);
}

void TForm4::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) {
    FormShow();
    // The picture is wider than a netbook's screen: there the window becomes as wide as
    // the screen, title bar on it, and the picture's edge is cut.
    auf_bildschirm_einpassen(*this);
  }
  QDialog::showEvent(e);
}

void TForm4::FormShow() {
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(bildbreite, bildhoehe);
  setMaximumSize(size());
  bild->setToolTip(toolTip());
}

void TForm4::ende() { reject(); }

void TForm4::mouseReleaseEvent(QMouseEvent* e) {
  // The picture hands its clicks on to the window.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    ende();
    return;
  }
  QDialog::mouseReleaseEvent(e);
}

void TForm4::keyPressEvent(QKeyEvent* e) {
  if (ist_zeichentaste(*e)) {
    ende();
    return;
  }
  QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------
// Information window

TForm9::TForm9(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint), hauptfenster_(hauptfenster) {
  setFont(tahoma(11));
  setWindowTitle(q("Informationen"));
  setFixedSize(390, 214);

  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(4, 4, 381, 179);

  z10 = beschriftung(this, "Programmname: ", 8, 12);
  z11 = new QLabel(this);
  z11->setFont(tahoma(16));
  palettenfarbe_setzen(z11, navy);
  z11->move(wertspalte, 10);
  z12 = new QLabel(this);
  z12->setFont(tahoma(13, true));
  palettenfarbe_setzen(z12, navy);
  z12->move(wertspalte, 29);

  z20 = beschriftung(this, "Version:", 44, 46);
  version = wert(this, "", 46, navy);
  z30 = beschriftung(this, "Versionsdatum:", 10, 62);
  ver_datum = wert(this, "", 62, navy);

  s_autor = beschriftung<klick_label>(this, "Autor:", 52, 80);
  s_mein_Name = wert<klick_label>(this, "Zanvo-Projekt", 80, teal);
  s_projekt = wert(this, "Freie Mathematik-Software f\xFCr die Schule", 96, Qt::black);
  s_projekt->setToolTip(q("Das Programm entsteht im Zanvo-Projekt"));

  z70 = rechtsbuendig(this, "EMail:", 114);
  s_email = wert(this, "kontakt@zanvo.example", 114, navy);
  s_email->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Label1 = rechtsbuendig(this, "URL:", 130);
  Label2 = wert<klick_label>(this, homepage_adresse, 130, linkblau);
  QFont unterstrichen = Label2->font();
  unterstrichen.setUnderline(true);
  Label2->setFont(unterstrichen);
  Label2->adjustSize();
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setToolTip(q("Internetverbindung zum Autor aufbauen"));

  z80 = rechtsbuendig(this, "privat:", 148);
  s_privat_1 = wert(this, "keine Postanschrift", 148, grau);
  s_privat_2 = wert(this, "Telefon: \x96", 164, grau);

  ende_knopf = new QPushButton(this);
  ende_knopf->setGeometry(164, 187, 60, 25);
  ende_knopf->setIcon(QIcon(QStringLiteral(":/kalkulixo/fenster_zu.png")));
  ende_knopf->setIconSize(QSize(20, 20));
  ende_knopf->setToolTip(q("Fenster schlie\xDF""en"));
  connect(ende_knopf, &QPushButton::clicked, this, [this] { schliessen(); });

  s_autor->bei_klick = [this] { s_mein_NameClick(); };
  s_mein_Name->bei_klick = [this] { s_mein_NameClick(); };
  s_mein_Name->bei_rechtsdruck = [this] { s_mein_NameClick(); };
  Label2->bei_klick = [this] { homepage_aufrufen(); };

  spalten_ausgleichen({z10, z20, z30, s_autor, z70, Label1, z80},
                      {z11, z12, version, ver_datum, s_mein_Name, s_projekt, s_email, Label2,
                       s_privat_1, s_privat_2});

  // The window sees every key before its button does.
  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyPress(taste); });
}

// The stand-in fonts run wider than the original ones: when a caption does not fit left
// of the value column, the column moves right (the frame has room for it), and a caption
// that would reach into it moves left.
void TForm9::spalten_ausgleichen(std::initializer_list<QLabel*> beschriftungen,
                                 std::initializer_list<QLabel*> werte) {
  int breiteste = 0;
  for (QLabel* l : beschriftungen) breiteste = std::max(breiteste, l->width());
  const int spalte = std::max(wertspalte, rand_links + breiteste + abstand);
  for (QLabel* l : beschriftungen)
    if (l->x() + l->width() > spalte - abstand) l->move(spalte - abstand - l->width(), l->y());
  for (QLabel* l : werte) l->move(spalte, l->y());
}

void TForm9::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

void TForm9::FormShow() {
  if (hauptfenster_) {
    const QRect haupt = hauptfenster_->frameGeometry();
    const QSize eigen = frameGeometry().size();
    // Integer division: the halves are rounded toward zero.
    move(haupt.x() + (haupt.width() - eigen.width()) / 2,
         haupt.y() + (haupt.height() - eigen.height()) / 2);
  }
  z11->setText(q("Kalkulo II/XL2"));
  mindestens(z11, 145, 19);
  version->setText(q("1.2.11"));
  version->setToolTip(q("1.2.11.2 vom 20.12.2023"));
  version->adjustSize();
  ver_datum->setText(q("20.12.2023"));
  ver_datum->adjustSize();
  z12->setText(q("f\xFCr Windows XP/Vista/7/8/10/11"));
  mindestens(z12, 277, 16);
  setToolTip(q("Programminformationen zum Kalkulo II/XL2"));
}

void TForm9::s_mein_NameClick() {
  if (bild_zeigen) bild_zeigen();
}

void TForm9::homepage_aufrufen() {
  sanduhr warten;
  webseite_oeffnen(homepage_adresse);  // a failure is not reported
}

void TForm9::schliessen() { reject(); }

void TForm9::mouseReleaseEvent(QMouseEvent* e) {
  // Labels without a click of their own and the frame hand their clicks on to here.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    schliessen();
    return;
  }
  QDialog::mouseReleaseEvent(e);
}

bool TForm9::FormKeyPress(QKeyEvent& taste) {
  if (!ist_zeichentaste(taste)) return false;
  schliessen();
  return true;
}

}  // namespace kalkulixo
