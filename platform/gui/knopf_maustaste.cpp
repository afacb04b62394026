/*
 * Hears presses and double-clicks on its parent button and tells the handler which mouse button
 * went down; a disabled button is left alone, and a right press stops here.
 */
#include "platform/gui/knopf_maustaste.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <utility>

knopf_maustaste::knopf_maustaste(QAbstractButton* knopf, handler beim_druecken)
    : QObject(knopf), beim_druecken_(std::move(beim_druecken)) {
  knopf->installEventFilter(this);
}

bool knopf_maustaste::eventFilter(QObject* ziel, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  // The second press of a double-click arrives as MouseButtonDblClick, so it is reported as well.
  if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(ziel, ereignis);
  const auto* maus = static_cast<QMouseEvent*>(ereignis);
  const Qt::MouseButton taste = maus->button();
  auto* knopf = static_cast<QAbstractButton*>(parent());
  if (!knopf->isEnabled()) return false;
  if (beim_druecken_) beim_druecken_(taste);
  return taste == Qt::RightButton;
}
