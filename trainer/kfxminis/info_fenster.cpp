/*
 * Builds the info dialog and the picture dialog it opens. TForm87 shows one picture at the
 * picture's own size and closes on a mouse press or any key; when a place was set, each show moves
 * it back there. TForm9 lays out four contact lines, a link label, a version label and a mail line
 * in a framed box, and refills their texts at each show the program itself asks for. An event
 * filter on the labels sends a release on the link to the web page and a release on the other
 * watched labels to the thanks notice. A left click on the bare dialog opens the picture dialog,
 * and closing the info dialog closes an open picture dialog too.
 */
#include "trainer/kfxminis/info_fenster.h"

#include "platform/gui/fenster_einpassen.h"

#include <algorithm>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include "platform/gui/bild_fenster.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/hauptfenster_hilfen.h"
#include "trainer/gui/info_hilfen.h"

namespace kfxminis {
namespace {

constexpr const char* zukunft_bild = ":/kfxminis/zukunft.png";
constexpr const char* webadresse = "https://zanvo.example.org";
// FormShow fills these into the four labels of zeilen in order, so the count must match that loop.
constexpr std::array<const char*, 4> kontakt = {"Zanvo-Lernprogramme", "Quizzano for Kids",
                                               "Rechnen mit Sport und Spiel",
                                               "f\xFCr Kinder ab 6 Jahren"};
constexpr const char* email_zeile = "E-Mail: kontakt@zanvo.example.org";
// The literal is split after each escape because a following letter such as f or e is a hex digit
// and would otherwise join the escape.
constexpr const char* dank = "Danke an alle Kinder, Eltern und Lehrkr\xE4" "fte, die Quizzano "
                             "for Kids ausprobiert und mit ihren Hinweisen besser gemacht haben!";
constexpr const char* widmung = "F\xFCr alle, die gern rechnen - und alle, die es noch lernen.";

}  // namespace

TForm87::TForm87(QWidget* hauptfenster) : QDialog(hauptfenster, Qt::Tool) {
  setObjectName("TForm87");
  setWindowTitle("... die Zukunft");
  setToolTip("Informationen zum Programmautor");
  bild = new QLabel(this);
  // A resource that does not load gives a null pixmap, and the dialog then gets a size of 0 x 0.
  const QPixmap p(zukunft_bild);
  bild->setPixmap(p);
  bild->setScaledContents(true);
  bild->setGeometry(0, 0, p.width(), p.height());
  setFixedSize(p.size());
  setModal(true);
}

TForm87::~TForm87() = default;

void TForm87::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Always where the placement put it, wherever the info window was moved, and fitted to
  // the screen again: the placement's place may lie past a small screen's edge.
  if (ort_gesetzt_) {
    trainer::client_ort_setzen(this, ort_);
    auf_bildschirm_einpassen(*this);
  }
  // Set at every show, not only when a place was set.
  bild->setToolTip(aus_1252(widmung));
}

// The base handler runs first; any button ends the window.
void TForm87::mousePressEvent(QMouseEvent* ereignis) {
  QDialog::mousePressEvent(ereignis);
  ende();
}

void TForm87::keyPressEvent(QKeyEvent*) { ende(); }

TForm9::TForm9(QWidget* hauptfenster, TForm87* bild)
    : QDialog(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint), bild_(bild) {
  setObjectName("TForm9");
  setWindowTitle("Info");
  setToolTip("Autorinformationen");
  setFixedSize(233, 173);
  auto* rahmen = new QFrame(this);
  rahmen->setFrameShape(QFrame::Box);
  rahmen->setGeometry(6, 6, 221, 128);
  // The lines sit 16 pixels apart, at y 6, 22, 38 and 54; the rows below follow 18 apart, at 72,
  // 90 and 108. Each label gets the filter so that its releases reach eventFilter.
  for (int i = 0; i < 4; ++i) {
    zeilen[i] = new QLabel(rahmen);
    zeilen[i]->setGeometry(8, 6 + 16 * i, 205, 15);
    zeilen[i]->setToolTip("Programmautor");
    zeilen[i]->installEventFilter(this);
  }
  auto* url = new QLabel("URL:", rahmen);
  url->setGeometry(8, 72, 30, 15);
  url->setToolTip("Internetadresse des Verlages");
  Label5 = new QLabel(webadresse, rahmen);
  Label5->setGeometry(40, 72, 173, 15);
  Label5->setCursor(Qt::PointingHandCursor);
  Label5->setToolTip("Internetverbindung zum Autor aufbauen");
  Label5->installEventFilter(this);
  Label6 = new QLabel(rahmen);
  Label6->setGeometry(8, 90, 205, 15);
  Label6->setToolTip("Programmversion");
  Label6->installEventFilter(this);
  // The mail line gets no filter, so a click on it does nothing.
  label7 = new QLabel(rahmen);
  label7->setGeometry(8, 108, 205, 15);
  ok_knopf = new modern_knopf("OK", this);
  ok_knopf->setGeometry(79, 140, 75, 26);
  ok_knopf->setToolTip(aus_1252("Fenster schlie\xDF" "en"));
  connect(ok_knopf, &QAbstractButton::clicked, this, &TForm9::ende);
}

TForm9::~TForm9() = default;

void TForm9::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Spontaneous shows come from the window system, for example on restoring the window, and do not
  // refill the labels.
  if (!ereignis->spontaneous()) FormShow();
}

void TForm9::FormShow() {
  ok_knopf->hotfarbe_setzen(QColor(192, 192, 192));
  ok_knopf->farbe_gedrueckt_setzen(QColor(219, 219, 219));
  ok_knopf->hotschriftfarbe_setzen(Qt::black);
  for (int i = 0; i < 4; ++i) zeilen[i]->setText(aus_1252(kontakt[i]));
  Label6->setText(version_text);
  Label6->setToolTip(version_hinweis);
  label7->setText(aus_1252(email_zeile));
  // The address must show whole: in the stand-in face it runs a little wider.
  schrift_einpassen(label7, zeilen[0]->width());
}

void TForm9::FormClick() {
  // Without a picture window the click does nothing.
  if (!bild_) return;
  modal_davor(*bild_, this);
}

void TForm9::tester_hinweis() { trainer::beiseite_melden(*this, "Info", dank); }

void TForm9::Label5Click() { trainer::webseite_oeffnen(QUrl(webadresse)); }

void TForm9::closeEvent(QCloseEvent* ereignis) {
  // The picture dialog closes with the info dialog, so it never stays open alone.
  if (bild_ && bild_->isVisible()) bild_->close();
  QDialog::closeEvent(ereignis);
}

void TForm9::mouseReleaseEvent(QMouseEvent* ereignis) {
  QDialog::mouseReleaseEvent(ereignis);
  // childAt finds any child, the frame included, so only the margins around the frame and the
  // strip beside the button open the picture.
  if (ereignis->button() == Qt::LeftButton && !childAt(ereignis->position().toPoint())) FormClick();
}

void TForm9::keyPressEvent(QKeyEvent*) { ende(); }

bool TForm9::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Only releases are handled; presses and other events go on to the base.
  if (ereignis->type() == QEvent::MouseButtonRelease) {
    if (ziel == Label5) {
      Label5Click();
      // Returning true takes the release, so it goes no further.
      return true;
    }
    // ziel is a QObject pointer; the search compares it with the label pointers by address.
    if (ziel == Label6 || std::find(zeilen.begin(), zeilen.end(), ziel) != zeilen.end()) {
      tester_hinweis();
      return true;
    }
  }
  return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace kfxminis
