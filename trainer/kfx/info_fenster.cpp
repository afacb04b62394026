/*
 * Builds the info window and the author's picture window and routes their clicks and keys. The
 * info window lays out its fixed-height label rows through `zeile`, then filters the six labels
 * that carry hints, so that a release on the version label, on the web label or on one of the
 * other four each reaches its own handler. A left release on the window's own area opens the
 * picture window; hiding the info window closes the picture window too. In both windows any key
 * closes the window.
 */
#include "trainer/kfx/info_fenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>

#include "platform/gui/bild_fenster.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/info_hilfen.h"
#include "trainer/gui/laufsteuerung.h"

namespace kfx {
namespace {

constexpr QSize info_client{234, 235};
constexpr QSize bild_client{115, 142};
constexpr int links = 12;
constexpr int zeile_hoehe = 15;
// 234 - 2 x 12 = 210, so every full row keeps the 12-pixel margin on both sides.
constexpr int zeile_breite = info_client.width() - 2 * links;
const char* const programm_name = "Quizzano";


// The text goes through `aus_1252` and is shown as plain text, so markup characters print as they
// are; a null `hinweis` leaves the label without a tooltip. The label belongs to `eltern`.
QLabel* zeile(QWidget* eltern, const std::string& text, const char* hinweis, int x, int y,
              int breite = zeile_breite) {
  auto* l = new QLabel(aus_1252(text), eltern);
  l->setTextFormat(Qt::PlainText);
  if (hinweis) l->setToolTip(aus_1252(hinweis));
  l->setGeometry(x, y, breite, zeile_hoehe);
  return l;
}

}  // namespace

std::string kontakt_text() {
  return std::string("Zanvo-Projekt\r") + "Lernprogramme f\xFCr Mathematik\r" +
         "E-Mail: info@zanvo.example.org\r" + "Internet: " + verlag_webadresse;
}

std::string tester_dank_text() {
  return "Vielen Dank an alle Kinder, Eltern und Lehrkr\xE4" "fte,\r"
         "die Quizzano ausprobiert und mit ihren Hinweisen\r"
         "besser gemacht haben!";
}

std::string adressen_dank_text() {
  return "Sch\xF6n, dass du dich f\xFCr Quizzano interessierst!\r"
         "Viel Spa\xDF beim Kopfrechnen.";
}

// --- the picture window ------------------------------------------------------------------

TForm87::TForm87(QWidget* hauptfenster)
    : QDialog(hauptfenster, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint) {
  trainer::bilder_einbinden();
  setObjectName("TForm87");
  setWindowTitle("Autor");
  setToolTip("Informationen zum Programmautor");
  setFixedSize(bild_client);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(QPixmap(":/trainer/autor.png"));
  Image1->setToolTip("der Autor bei der Arbeit");
  Image1->setGeometry(QRect(QPoint(0, 0), bild_client));
  // Every key closes the window and is reported as taken.
  new tasten_vorschau(this, [this](QKeyEvent&) {
    ende();
    return true;
  });
}

TForm87::~TForm87() = default;

// Both a click and a key end the dialog with result 0, so a caller cannot tell them apart.
void TForm87::ende() { done(0); }

void TForm87::mousePressEvent(QMouseEvent*) {
  // The picture passes its presses on to the window.
  ende();
}

// --- the info window ----------------------------------------------------------------------

TForm9::TForm9(QWidget* hauptfenster, TForm87* bild)
    : QDialog(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      bild_(bild) {
  setObjectName("TForm9");
  setWindowTitle("Info");
  setToolTip("Verlagsinformationen");
  setFont(QFont("Tahoma", 8));
  setFixedSize(info_client);

  const char* autor_hinweis = "Programmautor";
  Label1 = zeile(this, "Zanvo-Projekt", autor_hinweis, links, 12);
  QFont fett = Label1->font();
  fett.setBold(true);
  Label1->setFont(fett);
  Label2 = zeile(this, "Lernprogramme f\xFCr Mathematik", autor_hinweis, links, 28);
  Label3 = zeile(this, "Kopfrechnen im Wettkampf", autor_hinweis, links, 44);
  Label4 = zeile(this, "E-Mail: info@zanvo.example.org", autor_hinweis, links, 60);
  // The URL label is 28 wide and the address starts 30 right of the margin and is 30 narrower, so
  // the two share one 210-pixel row without overlapping.
  url_label = zeile(this, "URL:", "Internetadresse des Verlages", links, 80, 28);
  Label5 = zeile(this, verlag_webadresse, "Internetverbindung zum Autor aufbauen", links + 30, 80,
                 zeile_breite - 30);
  QFont link = Label5->font();
  link.setUnderline(true);
  Label5->setFont(link);
  palettenfarbe_setzen(Label5, Qt::blue);
  Label5->setCursor(Qt::PointingHandCursor);

  autor_1 = zeile(this, "Idee, Programm und Bilder:", nullptr, links, 106);
  autor_2 = zeile(this, "das Zanvo-Team", nullptr, links, 122);
  autor_3 = zeile(this, "gemacht f\xFCr flinke Kopfrechner", nullptr, links, 138);

  Label6 = zeile(this, programm_version, "Programmversion", links, 166);

  ok_knopf = new modern_knopf("OK", this);
  ok_knopf->setObjectName("ok_knopf");
  ok_knopf->setToolTip(aus_1252("Fenster schlie\xDF" "en"));
  // (234 - 82) / 2 = 76 puts the 82-wide button in the middle.
  ok_knopf->setGeometry((info_client.width() - 82) / 2, 198, 82, 25);
  connect(ok_knopf, &QPushButton::clicked, this, &TForm9::ende);

  // Only these six get the filter; releases on the URL label and the author's lines are left to
  // the window's own release handler.
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6}) l->installEventFilter(this);

  new tasten_vorschau(this, [this](QKeyEvent&) {
    ende();
    return true;
  });
}

TForm9::~TForm9() = default;

void TForm9::link_oeffner_setzen(link_oeffner oeffner) {
  trainer::link_oeffner_setzen(std::move(oeffner));
}

void TForm9::showEvent(QShowEvent* ereignis) {
  // Only show events the program causes run `FormShow`; those from the window system, such as a
  // restore, do not repeat it.
  if (!ereignis->spontaneous()) FormShow();
  QDialog::showEvent(ereignis);
}

void TForm9::hideEvent(QHideEvent* ereignis) {
  QDialog::hideEvent(ereignis);
  // The base handler runs first; an open picture window is then closed, so it does not stay on the
  // screen without the info window.
  if (bild_ && bild_->isVisible()) bild_->ende();
}

void TForm9::FormShow() {
  aussehen_kfxminis(*this);
  Label6->setText(programm_version);
  // The long version replaces the constructor's hint "Programmversion" on each show.
  Label6->setToolTip(programm_version_lang);
  for (QLabel* l : {autor_1, autor_2, autor_3}) palettenfarbe_setzen(l, Qt::gray);
}

void TForm9::ende() { done(0); }

void TForm9::FormClick() {
  // While the picture window is visible a further click does nothing.
  if (bild_ && !bild_->isVisible()) modal_davor(*bild_, this);
}

void TForm9::versionClick(bool rechts) {
  trainer::beiseite_melden(*this, programm_name, rechts ? tester_dank_text() : kontakt_text());
}

void TForm9::adresseClick() {
  meldungsbox_zeigen(" kleines Dankesch\xF6n", adressen_dank_text(), meldungs_symbol::information);
}

void TForm9::Label5Click() {
  trainer::webseite_oeffnen(QUrl(QString::fromLatin1(verlag_webadresse)));
}

void TForm9::mouseReleaseEvent(QMouseEvent* ereignis) {
  // Presses on the window and on the author's lines, which pass them on.
  if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
    FormClick();
  QDialog::mouseReleaseEvent(ereignis);
}

bool TForm9::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Every event except a button release goes to the base filter unchanged.
  if (ereignis->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(ziel, ereignis);
  auto* maus = static_cast<QMouseEvent*>(ereignis);
  auto* l = qobject_cast<QLabel*>(ziel);
  // A release that is not on a label, or that ends outside the label it was pressed on, is let
  // through.
  if (!l || !l->rect().contains(maus->position().toPoint())) return false;
  const Qt::MouseButton taste = maus->button();
  // A left release on the version shows the contact lines (`rechts` false), a right release the
  // thanks to the testers.
  if (l == Label6 && (taste == Qt::LeftButton || taste == Qt::RightButton)) {
    versionClick(taste == Qt::RightButton);
    return true;
  }
  // Middle and other buttons on the other five labels are let through.
  if (taste != Qt::LeftButton) return false;
  if (l == Label5) {
    Label5Click();
    return true;
  }
  // What is left is a left release on one of the four maker's lines.
  adresseClick();
  return true;
}

}  // namespace kfx
