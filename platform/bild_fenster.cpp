/*
 * A dialog that shows one picture in a label sized to it. A left-button release inside the window,
 * or any key press, ends the dialog through ende with result 0.
 */
#include "platform/bild_fenster.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

bild_fenster::bild_fenster(QWidget* eltern, Qt::WindowFlags flags, const QString& bild)
    : QDialog(eltern, flags) {
  bild_ = new QLabel(this);
  bild_->setPixmap(QPixmap(bild));
  bild_->setGeometry(QRect(QPoint(0, 0), bild_->pixmap().size()));
}

void bild_fenster::ende() { done(0); }

void bild_fenster::mouseReleaseEvent(QMouseEvent* e) {
  // Other buttons, and a release outside the window after dragging, go on to QDialog.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    ende();
    return;
  }
  QDialog::mouseReleaseEvent(e);
}

void bild_fenster::keyPressEvent(QKeyEvent*) { ende(); }
