/*
 * Answers the primary screen's size and free area, or a size a test set, which then wins over any
 * screen.
 */
#include "platform/gui/bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::optional<QSize> vorgegeben;

}  // namespace

QSize bildschirm_groesse() {
  if (vorgegeben) return *vorgegeben;
  // Only a GUI application has screens; otherwise, or without a primary screen, the fixed size
  // applies.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  }
  return QSize(1024, 768);
}

QRect bildschirm_frei() {
  if (!vorgegeben && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  }
  return QRect(QPoint(0, 0), bildschirm_groesse());
}

void bildschirm_groesse_setzen(std::optional<QSize> groesse) { vorgegeben = groesse; }
