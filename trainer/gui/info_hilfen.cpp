/*
 * Two helpers for the info windows. One moves a window by a fixed offset while a modal message box
 * shows, then puts it back if the window still exists. The other opens a URL through a
 * process-wide replaceable opener, or through the desktop when that opener is empty.
 */
#include "trainer/gui/info_hilfen.h"

#include <QDesktopServices>
#include <QPointer>
#include <QWidget>

#include <utility>

#include "platform/gui/meldungsbox.h"
#include "platform/gui/sanduhr.h"

namespace trainer {
namespace {

constexpr QPoint beiseite_versatz{-70, -60};

Q_GLOBAL_STATIC(link_oeffner, oeffner_seam)

}  // namespace

void beiseite_melden(QWidget& fenster, const std::string& caption, const std::string& text) {
  const QPoint ort = fenster.pos();
  fenster.move(ort + beiseite_versatz);
  // The box runs modally, so the window may be deleted meanwhile; the guarded pointer then reads
  // null and the move back is skipped.
  QPointer<QWidget> noch_da(&fenster);
  meldungsbox_zeigen(caption, text, meldungs_symbol::information);
  if (noch_da) noch_da->move(ort);
}

void webseite_oeffnen(const QUrl& adresse) {
  sanduhr warten_zeiger;
  if (*oeffner_seam())
    (*oeffner_seam())(adresse);
  else
    QDesktopServices::openUrl(adresse);
}

void link_oeffner_setzen(link_oeffner oeffner) { *oeffner_seam() = std::move(oeffner); }

}  // namespace trainer
