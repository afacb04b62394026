#include "geometry/mainwindow/anschluss/oeffnen.h"

#include "common/gui/kalkulo_fenster.h"
#include "geometry/dialogs/beschriftung_dialog.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/oeffnen_intern.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/start.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/objektnamen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/form_klick.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <exception>
#include <memory>

namespace zirko {

namespace {

// Ends a running construction action, as every opener does first.
void aktion_beenden(TForm1& form) {
  if (zeichenaktion_aktiv()) form.ende();
}

// Closes a shown window, shows a hidden one. An error while closing is swallowed.
void umschalten(QWidget* w, bool normal_zeigen) {
  if (!w) return;
  if (w->isVisible()) {
    try {
      w->close();
    } catch (const std::exception&) {
    }
    return;
  }
  if (normal_zeigen) w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  fenster_nach_vorn(w);
}

// The item before which a block of new items goes: the separator right before `danach`,
// or `danach` itself; nullptr appends.
QAction* block_ende(QMenu* menue, QAction* danach) {
  if (!menue || !danach) return nullptr;
  const QList<QAction*> alle = menue->actions();
  const qsizetype i = alle.indexOf(danach);
  if (i > 0 && alle[i - 1]->isSeparator()) return alle[i - 1];
  return danach;
}

// A press on a free spot of the tool bar. A press a button does not use (the right
// button, any button on a disabled one) reaches the bar too, at the button's place: that
// is no press on the bar. The bar is compared with the watched widget kept here, never
// read from the window: the filter also sees the events the bar's children send while the
// window is being torn down, when its members are gone.
class panel2_filter : public QObject {
 public:
  explicit panel2_filter(TForm1& form)
      : QObject(form.Panel2), leiste_(form.Panel2), form_(form) {}

 protected:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (ziel != leiste_ || e->type() != QEvent::MouseButtonPress) return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    if (form_klick(*leiste_).frei(m->position().toPoint())) Panel2MouseDown(form_, m->button());
    return false;
  }

 private:
  QWidget* leiste_;
  TForm1& form_;
};

template <class D>
D* registriert(TForm1& form, const char* klasse) {
  return dynamic_cast<D*>(form.fenster(klasse));
}

}  // namespace

// --- Shared with the options -------------------------------------------------------------

QAction* menuepunkt_sichern(TForm1& form, QMenu* menue, QAction* vor, std::string_view name,
                            std::string_view caption) {
  if (QAction* a = form.menuepunkt(name)) return a;
  auto* a = new QAction(aus_1252(caption), menue);
  a->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  menue->insertAction(vor, a);
  return a;
}

QMenu* menue_sichern(QMenuBar* leiste, std::string_view titel, QAction* vor) {
  const QString t = aus_1252(titel);
  for (QAction* a : leiste->actions())
    if (a->menu() && a->menu()->title() == t) return a->menu();
  auto* m = new QMenu(t, leiste);
  leiste->insertMenu(vor, m);
  return m;
}

// --- The openers ---------------------------------------------------------------------------

void Hilfe_menuClick() {
  TForm1* form = TForm1::instanz();
  if (!form) return;
  umschalten(form->fenster("TForm90"), false);
}

void dialog_anschliessen(dialog_verhalten& verhalten, QWidget& dialog, std::string_view klasse) {
  verhalten.hilfe = [] { Hilfe_menuClick(); };
  const int zeile = dialog_zeile(klasse);
  verhalten.verschoben = [zeile, d = QPointer<QWidget>(&dialog)] {
    if (d) dialog_versatz_speichern(zeile, *d);
  };
}

void listenfenster_zeigen(TForm1& form, std::string_view klasse) {
  aktion_beenden(form);
  fenster_nach_vorn(form.fenster(klasse));
}

void listenfenster_umschalten(TForm1& form, std::string_view klasse) {
  aktion_beenden(form);
  umschalten(form.fenster(klasse), true);
}

void rechnen_knopfClick(TForm1& form) {
  aktion_beenden(form);
  umschalten(form.fenster("TForm4"), true);
}

void druck_groesse_setzen(TForm1& form) {
  aktion_beenden(form);
  umschalten(form.fenster("TForm32"), false);
}

void dreieck_berechnen(TForm1& form) {
  aktion_beenden(form);
  umschalten(form.fenster("TForm41"), false);
}

void Standard_groesseClick(TForm1& form) {
  const einstellungen_zustand& e = einstellungen();
  // The frame's share of the outer size, so that the outer size becomes the default one.
  const int rand_breite = form.frameGeometry().width() - form.width();
  const int rand_hoehe = form.frameGeometry().height() - form.height();
  form.resize(e.fenster_breite_standard - rand_breite, e.fenster_hoehe_standard - rand_hoehe);
}

void Panel2MouseDown(TForm1& form, Qt::MouseButton knopf) {
  if (knopf != Qt::RightButton) return;
  QWidget* w = form.fenster("TForm97");
  if (auto* d = qobject_cast<QDialog*>(w)) {
    d->exec();
  } else if (w) {
    w->setWindowModality(Qt::ApplicationModal);
    fenster_nach_vorn(w);
  }
}

void druck_groesse_caption_setzen(TForm1& form) {
  QAction* a = form.menuepunkt("druck_groesse");
  if (!a) return;
  if (const auto caption = druck_groesse_caption(einstellungen())) a->setText(aus_1252(*caption));
}

void oeffner_anschliessen(TForm1& form) {
  form.hilfe_befehl = [] { Hilfe_menuClick(); };
  dialog_verhalten::fokusfarben_quelle([] { return einstellungen().fokusfarbe; },
                                       [] { return einstellungen().feldfarbe; });

  // "&Bearbeiten": the kinds' list editors between undo and "lösc&hen", in their rows'
  // ranks.
  if (QMenu* m = form.bearbeiten_menu) {
    QAction* vor = block_ende(m, form.loeschen1);
    for (const schritte::zeigerart* art :
         schritte::nach_rang(schritte::zeigerarten(), &schritte::zeigerart::liste)) {
      const schritte::listenfenster_spalte& l = art->liste;
      if (l.trenner_davor && !form.menuepunkt(l.name)) m->insertSeparator(vor);
      QAction* a = menuepunkt_sichern(form, m, vor, l.name, l.caption);
      const std::string klasse(art->listenfenster);
      QObject::connect(a, &QAction::triggered, &form,
                       [&form, klasse] { listenfenster_zeigen(form, klasse); });
    }
  }

  // "&Datei": changing the data folder is not offered.
  if (QMenu* m = form.datei_menu) {
    QAction* a = menuepunkt_sichern(form, m, block_ende(m, form.Programmende1),
                                    "Datenverzeichnis_aendern",
                                    "&Datenverzeichnis \xE4ndern");
    a->setEnabled(false);
  }

  // "Berech&nen": the triangle window.
  QAction* optionen = form.optionen_menu ? form.optionen_menu->menuAction() : nullptr;
  QMenu* berechnen = menue_sichern(form.menuBar(), "Berech&nen", optionen);
  QAction* dreieck = menuepunkt_sichern(form, berechnen, nullptr, "Dreiecksdaten1",
                                        "D&reiecksdaten");
  QObject::connect(dreieck, &QAction::triggered, &form, [&form] { dreieck_berechnen(form); });

  // "&Hilfe": a top-level item of the menu bar.
  QAction* hilfe = nullptr;
  for (QAction* a : form.menuBar()->actions())
    if (a->objectName() == QLatin1String("Hilfe_menu")) hilfe = a;
  if (!hilfe) {
    hilfe = form.menuBar()->addAction(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe_menu"));
  }
  QObject::connect(hilfe, &QAction::triggered, &form, [] { Hilfe_menuClick(); });

  // The calculator button; it stays down while the window is open.
  QAbstractButton* rechnen = form.knopf("rechnen_knopf");
  if (!rechnen)
    rechnen = form.leistenknopf("rechnen_knopf", "Kalkulo", ":/zirko/knoepfe/rechnen_knopf.png");
  rechnen->setCheckable(true);
  QObject::connect(rechnen, &QAbstractButton::clicked, &form, [&form] { rechnen_knopfClick(form); });

  if (form.Panel2) form.Panel2->installEventFilter(new panel2_filter(form));

  // The text tool's dialog, and the letter labels switching themselves off.
  textdialog_einsetzen(
      [&form](std::int32_t links, std::int32_t oben) { textdialog_zeigen(form, links, oben); });
  punktbuchstaben_abschaltung_einsetzen([&form] {
    if (QAction* a = form.menuepunkt("punkt_buchstaben_beschriftung")) a->setChecked(false);
  });
}

void textdialog_zeigen(TForm1& form, int links, int oben) {
  auto* d = dynamic_cast<Tform6*>(form.fenster("Tform6"));
  if (!d) return;
  d->move(links, oben);
  d->exec();
}

// --- The creation table's makers ----------------------------------------------------------

void punktstil_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm3(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm3");
  form.fenster_eintragen("TForm3", d);
}

void kalkulo_erzeugen(TForm1& form) {
  common::kalkulo_wirt wirt;
  wirt.term_lesen = [] { return einstellungen().rechner_term; };
  wirt.term_speichern = [](const std::string& t) { einstellungen().rechner_term = t; };
  wirt.knopf_freigeben = [&form] {
    if (QAbstractButton* k = form.knopf("rechnen_knopf")) {
      k->setChecked(false);
      k->setDown(false);
    }
  };
  wirt.hilfe = [] { Hilfe_menuClick(); };
  // The window exists only after its hooks are made: the move hook finds it through this.
  auto fenster = std::make_shared<QPointer<QWidget>>();
  wirt.verschoben = [zeile = dialog_zeile("TForm4"), fenster] {
    if (*fenster) dialog_versatz_speichern(zeile, **fenster);
  };
  auto* d = new TForm4(&form, common::kalkulo_geometrie(), std::move(wirt));
  *fenster = d;
  form.fenster_eintragen("TForm4", d);
}

void text_dialog_erzeugen(TForm1& form) {
  auto* d = new Tform6(&form);
  dialog_anschliessen(d->verhalten(), *d, "Tform6");
  form.fenster_eintragen("Tform6", d);
}

void beschriftung_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm7(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm7");
  form.fenster_eintragen("TForm7", d);
}

void linienstil_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm8(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm8");
  form.fenster_eintragen("TForm8", d);
}

void koordinaten_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm10(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm10");
  form.fenster_eintragen("TForm10", d);
}

void wert_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm12(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm12");
  form.fenster_eintragen("TForm12", d);
}

void textrahmen_dialog_erzeugen(TForm1& form) {
  auto* d = new TForm13(&form);
  dialog_anschliessen(d->verhalten(), *d, "TForm13");
  form.fenster_eintragen("TForm13", d);
}

}  // namespace zirko
