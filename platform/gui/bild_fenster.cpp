/*
 * Provides a helper that runs a dialog modally in front of its opener, and a picture window that
 * closes on a left click inside it or on any key; either way exec returns 0.
 */
#include "platform/gui/bild_fenster.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include "platform/gui/qt_hilfen.h"

int modal_davor(QDialog& dialog, QWidget* vor) {
  QWidget* oben = vor ? vor->window() : nullptr;
  const bool immer_oben = oben && oben->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  // The flag is only touched when it differs, since changing window flags hides a window that
  // already exists.
  if (dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != immer_oben)
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, immer_oben);
  if (oben && oben != &dialog) {
    dialog.winId();  // the native window, so that it can belong to the opener
    if (QWindow* eigen = dialog.windowHandle()) eigen->setTransientParent(oben->windowHandle());
  }
  // Once the modal loop has shown it.
  QTimer::singleShot(0, &dialog, [d = &dialog] {
    d->raise();
    d->activateWindow();
  });
  return dialog.exec();
}

bild_fenster::bild_fenster(QWidget* eltern, Qt::WindowFlags flags, const QString& bild)
    : QDialog(eltern, flags) {
  bild_ = new QLabel(this);
  bild_->setPixmap(bild_laden(bild));
  bild_->setGeometry(QRect(QPoint(0, 0), bild_->pixmap().size()));
}

void bild_fenster::ende() { done(0); }

void bild_fenster::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    ende();
    return;
  }
  QDialog::mouseReleaseEvent(e);
}

void bild_fenster::keyPressEvent(QKeyEvent*) { ende(); }
