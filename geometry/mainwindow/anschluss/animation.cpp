#include "geometry/mainwindow/anschluss/animation.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "geometry/dialogs/animation_fenster.h"
#include "geometry/dialogs/dynamische_berechnungen.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/oeffnen_intern.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/knopf_maustaste.h"
#include "platform/kern/text_1252.h"

// The resources of a static library are registered by hand.
static void animation_symbole_laden() { Q_INIT_RESOURCE(animation); }

namespace zirko {

namespace {

void knopf_setzen(TForm1& form, bool runter) {
  if (QAbstractButton* k = form.knopf("animations_knopf")) {
    k->setChecked(runter);
    if (!runter) k->setDown(false);
  }
}

}  // namespace

void animation(TForm1& form) {
  QWidget* w = form.fenster("TForm39");
  if (!w) return;
  if (w->isVisible()) {
    w->close();  // its close handler lets the button up
    return;
  }
  knopf_setzen(form, true);
  fenster_nach_vorn(w);
}

void animations_knopfMouseDown(TForm1& form, Qt::MouseButton taste) {
  // The left button clicks the button, and the click opens or closes the window; the
  // right button does the same here, since a right press does not click.
  if (taste == Qt::RightButton) animation(form);
}

void animation_fenster_erzeugen(TForm1& form) {
  auto* d = new TForm39(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm39");
  d->neuzeichnen = [&form] { form.neuzeichnen(); };
  d->knopf_freigeben = [&form] { knopf_setzen(form, false); };
  form.fenster_eintragen("TForm39", d);

  animation_symbole_laden();
  QAbstractButton* k = form.knopf("animations_knopf");
  if (!k) {
    QToolButton* b = form.werkzeugleistenknopf("animations_knopf", "Punkt animieren",
                                               QStringLiteral(":/animation/animations_knopf.png"));
    b->setObjectName(QStringLiteral("animations_knopf"));
    k = b;
  }
  k->setCheckable(true);
  QObject::connect(k, &QAbstractButton::clicked, &form, [&form] { animation(form); });
  new knopf_maustaste(k, [&form](Qt::MouseButton t) { animations_knopfMouseDown(form, t); });

  // "&Zeichnen": called directly, without pressing the button.
  if (QMenu* m = form.zeichnen_menu) {
    QAction* a = menuepunkt_sichern(form, m, nullptr, "Punktanimation1", "Punktanimati&on");
    QObject::connect(a, &QAction::triggered, &form, [&form] { animation(form); });
  }
}

void dynamische_berechnungen_erzeugen(TForm1& form) {
  auto* d = new Tform40(&form);
  d->wirt_setzen({.verschoben = [d] { dialog_versatz_speichern(dialog_zeile("Tform40"), *d); }});
  form.fenster_eintragen("Tform40", d);

  // The only ways to the window; both stay disabled.
  animation_symbole_laden();
  QAbstractButton* k = form.knopf("berech_knopf");
  if (!k)
    k = form.leistenknopf("berech_knopf", "dynamische Berechnungen",
                          QStringLiteral(":/animation/berech_knopf.png"));
  k->setEnabled(false);
  QAction* optionen = form.optionen_menu ? form.optionen_menu->menuAction() : nullptr;
  QMenu* berechnen = menue_sichern(form.menuBar(), "Berech&nen", optionen);
  QAction* a = menuepunkt_sichern(form, berechnen, nullptr, "dynamische_Berechnungen1",
                                  "&dynamische Berechnungen");
  a->setEnabled(false);
}

}  // namespace zirko
