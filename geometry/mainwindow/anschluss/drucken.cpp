/*
 * Joins printing to the main window: `hauptfenster_druck` lends the print code the main window's
 * status field, OK display, dialog parent and the end of a running drawing action, and the print
 * and printer-settings commands each build one on the stack for their call. The "d&rucken" and
 * "Druckereinstellungen" items and the print tool button are made only when missing, and each is
 * connected through a `befehlssperre` on its own source. The print-size dialog is created here
 * with its menu caption hook.
 */
#include "geometry/mainwindow/anschluss/drucken.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "geometry/dialogs/druckgroesse_dialog.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

namespace zirko {
namespace {

// What the print of the drawing needs, from the main window.
class hauptfenster_druck : public druck_fenster {
 public:
  explicit hauptfenster_druck(TForm1& form) : form_(form) {}
  void zeichenaktion_beenden() override {
    if (zeichenaktion_aktiv()) form_.ende();
  }
  // The print follows at once, without the event loop.
  void status_setzen(std::string_view text) override {
    form_.statusfeld_setzen(0, text);
    // Paints the status field now; left to the event loop, the text would show only after the
    // print.
    if (form_.fuss) form_.fuss->sofort_malen(0);
  }
  void ok_anzeige() override { form_.ok_anzeige(); }
  QWidget* dialog_eltern() override { return &form_; }

 private:
  TForm1& form_;
};

QAction* punkt_sichern(TForm1& form, QMenu* menue, QAction* vor, const char* name,
                       const char* caption) {
  // An item already named so is returned as it is, and no second one is made.
  if (QAction* a = form.menuepunkt(name)) return a;
  auto* a = new QAction(aus_1252(caption), menue);
  a->setObjectName(QString::fromLatin1(name));
  menue->insertAction(vor, a);
  return a;
}

// The separator right before `danach`, or `danach` itself.
QAction* vor_dem_block(QMenu* menue, QAction* danach) {
  const QList<QAction*> alle = menue->actions();
  const qsizetype i = alle.indexOf(danach);
  // With the actions [Speichern, separator, Programmende], the index is 2 and the separator at 1
  // is returned, so the new item goes before the whole block; an index of 0 or -1 keeps `danach`.
  if (i > 0 && alle[i - 1]->isSeparator()) return alle[i - 1];
  return danach;
}

}  // namespace

druck_ausgang graph_drucken(TForm1& form) {
  hauptfenster_druck f(form);
  return zeichnung_drucken(f);
}

void drucker_einstellungen(TForm1& form) {
  hauptfenster_druck f(form);
  druckereinstellungen_zeigen(f);
}

void druck_befehle_anschliessen(TForm1& form) {
  auto befehl = [&form](QObject* quelle, auto f) {
    return [&form, quelle, f] {
      // A command does not start again inside its own dialog.
      befehlssperre sperre(quelle);
      if (sperre) f(form);
    };
  };
  if (QMenu* m = form.datei_menu) {
    // Without `Programmende1` the insert target is null, and Qt then appends the item at the
    // menu's end.
    QAction* a = punkt_sichern(form, m, form.Programmende1 ? vor_dem_block(m, form.Programmende1)
                                                           : nullptr,
                               "drucken1", "d&rucken");
    QObject::connect(a, &QAction::triggered, &form, befehl(a, graph_drucken));
  }
  QAbstractButton* k = form.knopf("drucken_knopf");
  if (!k) k = form.leistenknopf("drucken_knopf", "Grafikbereich drucken",
                                ":/zirko/knoepfe/drucken_knopf.png");
  QObject::connect(k, &QAbstractButton::clicked, &form, befehl(k, graph_drucken));
  if (QMenu* m = form.optionen_menu) {
    QAction* a = punkt_sichern(form, m, nullptr, "drucker_einstellungen", "Druckereinstellungen");
    QObject::connect(a, &QAction::triggered, &form, befehl(a, drucker_einstellungen));
  }
}

void druckgroesse_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm32(&form);
  d->setObjectName("Form32");
  dialog_anschliessen(d->verhalten(), *d, "TForm32");
  d->menue_beschriften = [&form] { druck_groesse_caption_setzen(form); };
  form.fenster_eintragen("TForm32", d);
}

}  // namespace zirko
