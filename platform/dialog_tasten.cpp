#include "platform/dialog_tasten.h"

#include "platform/warten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool knopf_druecken(QAbstractButton* knopf, std::uint32_t ms) {
  if (!knopf || !knopf->isEnabled()) return false;
  QPointer<QAbstractButton> k(knopf);
  {
    // One press per window at a time: while this button is shown down, another key in
    // the same window would otherwise click a second button, or this one twice.
    befehlssperre sperre(knopf->window());
    if (!sperre) return false;
    k->setDown(true);
    warten(ms);
    if (!k) return false;  // the window closed meanwhile
    k->setDown(false);
  }
  k->click();
  return true;
}

tasten_vorschau::tasten_vorschau(QWidget* form, handler h)
    : QObject(form), form_(form), handler_(std::move(h)) {
  // Application-wide, so controls added to the form later are covered as well.
  if (qApp) qApp->installEventFilter(this);
}

tasten_vorschau::~tasten_vorschau() {
  if (qApp) qApp->removeEventFilter(this);
}

bool tasten_vorschau::eventFilter(QObject* ziel, QEvent* ereignis) {
  const QEvent::Type typ = ereignis->type();
  if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(ziel);
  if (!w || !form_ || w->window() != form_) return false;

  if (typ == QEvent::KeyRelease) {
    weitergereicht_ = nullptr;
    return false;
  }
  // Qt hands an ignored key press on to the parent as the same event object: the form
  // has seen it already at the control.
  if (ereignis == weitergereicht_ && vorschau_bei_ && vorschau_bei_ != w &&
      w->isAncestorOf(vorschau_bei_))
    return false;

  auto* taste = static_cast<QKeyEvent*>(ereignis);
  // The handler may close and delete the form, and this filter with it.
  const QPointer<tasten_vorschau> selbst(this);
  const handler h = handler_;
  const bool geschluckt = h && h(*taste);
  if (!selbst) return geschluckt;
  if (geschluckt) {
    weitergereicht_ = nullptr;
    taste->accept();  // without it Qt would go on to the parents
    return true;
  }
  weitergereicht_ = ereignis;
  vorschau_bei_ = w;
  return false;
}
