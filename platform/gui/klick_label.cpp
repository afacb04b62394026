/*
 * Accepts every press and release; a right press calls bei_rechtsdruck, and a left release still
 * inside the label calls bei_klick.
 */
#include "platform/gui/klick_label.h"

#include <QMouseEvent>

void klick_label::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::RightButton && bei_rechtsdruck) bei_rechtsdruck();
}

void klick_label::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && bei_klick)
    bei_klick();
}

