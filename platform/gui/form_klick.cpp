/*
 * Tracks a left click on the window's free area: druck records whether the left press fell there,
 * and loslassen counts a click only when it did and the release does too.
 */
#include "platform/gui/form_klick.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QWidget>

bool form_klick::frei(QPoint p) const {
  if (!fenster_.rect().contains(p)) return false;
  const QWidget* unter = fenster_.childAt(p);
  const auto* haupt = qobject_cast<const QMainWindow*>(&fenster_);
  return !unter || (haupt && unter == haupt->centralWidget());
}

bool form_klick::druck(const QMouseEvent& e) {
  const bool auf_frei = frei(e.position().toPoint());
  if (e.button() == Qt::LeftButton) begonnen_ = auf_frei;
  return auf_frei;
}

bool form_klick::loslassen(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return false;
  const bool klick = begonnen_ && frei(e.position().toPoint());
  // Cleared on every left release, so a later release without a new free press is no click.
  begonnen_ = false;
  return klick;
}
