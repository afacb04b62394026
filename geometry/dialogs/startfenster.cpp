/*
 * Builds the splash window: a picture, a group with two user notes and a progress bar, all at
 * fixed pixel positions. The constructor lays out the children and then calls init, which sets the
 * size and centres the window on the screen. Every show calls FormShow, which fills the two labels
 * from the settings, so notes changed between two shows appear at the next one.
 */
#include "geometry/dialogs/startfenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

namespace zirko {

TForm99::TForm99(QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("Form99");
  setWindowTitle("Zanvo Geometrie");
  setToolTip("ZanvoWin V2.18.3 wird gestartet");

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(6, 4, 463, 310);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(bild_laden(":/zirko/startbild.png"));

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(6, 316, 463, 58);
  GroupBox1->setToolTip("Zanvo Geometrie V1.2.8.5");
  nutzer_label = new QLabel("Nutzer:", GroupBox1);
  nutzer_label->setGeometry(10, 8, 60, 18);
  Label1 = new QLabel("name_1", GroupBox1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(76, 8, 380, 18);
  Label2 = new QLabel("name_2", GroupBox1);
  Label2->setObjectName("Label2");
  Label2->setGeometry(76, 30, 380, 18);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName("ProgressBar");
  ProgressBar->setGeometry(6, 380, 463, 18);
  // The bar runs from 0 to 82. init sets the step to 5, which replaces the field's default of 6.
  ProgressBar->setRange(0, 82);
  ProgressBar->setTextVisible(false);
  init();
}

void TForm99::init() {
  resize(476, 405);
  balken_schrittweite = 5;
  const QSize schirm = bildschirm_groesse();
  // Both halvings are integer divisions. On a 1920 x 1080 screen the 476 x 405 window goes to
  // (722, 337).
  move((schirm.width() - width()) / 2, (schirm.height() - height()) / 2);
}

void TForm99::FormShow() {
  const einstellungen_zustand& e = einstellungen();
  Label1->setText(aus_1252(e.nutzerhinweis1));
  Label2->setText(aus_1252(e.nutzerhinweis2));
}

void TForm99::showEvent(QShowEvent* e) {
  // The base handler runs first. After it the labels are refilled on every show, spontaneous ones
  // included.
  QWidget::showEvent(e);
  FormShow();
}

}  // namespace zirko
