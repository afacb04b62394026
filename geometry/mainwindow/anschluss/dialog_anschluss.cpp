#include "geometry/mainwindow/anschluss/dialog_anschluss.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "geometry/dialogs/bildausschnitt_dialog.h"
#include "geometry/dialogs/dreieck_fenster.h"
#include "geometry/dialogs/hilfe_vorgaben.h"
#include "geometry/dialogs/info_fenster.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/personalisierung_dialog.h"
#include "geometry/einstellungen/fensterklassen.h"
#include "geometry/mainwindow/fenster/export.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/zustand.h"

namespace zirko {

namespace {

// What the list editors use of the main window, bound once the first editor is made;
// whatever a test has set already stays.
void listen_dienste_anschliessen() {
  listen_editor_dienste& d = listen_dienste();
  // An editor's change takes the main window's redraw, as every change does: it shows the
  // values of every open editor and the status texts as they are now, the editor's own
  // panel included. The drawing's redraw alone would leave them as they were.
  if (!d.neuzeichnen)
    d.neuzeichnen = [] {
      if (TForm1* f = TForm1::instanz()) f->neuzeichnen();
    };
  if (!d.hilfe)
    d.hilfe = [] {
      if (TForm1* f = TForm1::instanz(); f && f->hilfe_befehl) f->hilfe_befehl();
    };
  if (!d.menue)
    d.menue = [](std::string_view name) -> QMenu* {
      TForm1* f = TForm1::instanz();
      return f ? f->findChild<QMenu*>(
                     QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
               : nullptr;
    };
  if (!d.koordinaten_dialog)
    d.koordinaten_dialog = []() -> TForm10* {
      TForm1* f = TForm1::instanz();
      return f ? dynamic_cast<TForm10*>(f->fenster("TForm10")) : nullptr;
    };
  if (!d.verschoben)
    d.verschoben = [](std::string_view klasse, const QWidget& fenster) {
      dialog_versatz_speichern(dialog_zeile(klasse), fenster);
    };
  if (!d.auswahl_setzen)
    d.auswahl_setzen = [](std::string_view klasse, std::int32_t zeile) {
      listen_auswahl_setzen(klasse, zeile);
    };
}

}  // namespace

void info_fenster_anlegen(TForm1& hauptfenster) {
  auto* f = new TForm9(&hauptfenster);
  hauptfenster.fenster_eintragen("TForm9", f);
  f->autorbild = dynamic_cast<TForm87*>(hauptfenster.fenster("TForm87"));
  f->widmungsbild = dynamic_cast<TForm84*>(hauptfenster.fenster("TForm84"));

  // "&Info", a top-level item of the menu bar, before "&Hilfe" when that is there.
  if (hauptfenster.menuepunkt("Info1")) return;
  QMenuBar* leiste = hauptfenster.menuBar();
  QAction* hilfe = nullptr;
  for (QAction* a : leiste->actions())
    if (a->objectName() == QLatin1String("Hilfe_menu")) hilfe = a;
  auto* info = new QAction(QStringLiteral("&Info"), leiste);
  info->setObjectName(QStringLiteral("Info1"));
  leiste->insertAction(hilfe, info);
  QObject::connect(info, &QAction::triggered, &hauptfenster,
                   [&hauptfenster] { hauptfenster.info_anzeigen(); });
}

void autorbild_anlegen(TForm1& hauptfenster) {
  auto* f = new TForm87(&hauptfenster);
  hauptfenster.fenster_eintragen("TForm87", f);
  if (auto* info = dynamic_cast<TForm9*>(hauptfenster.fenster("TForm9"))) info->autorbild = f;
}

void widmungsbild_anlegen(TForm1& hauptfenster) {
  auto* f = new TForm84(&hauptfenster);
  hauptfenster.fenster_eintragen("TForm84", f);
  if (auto* info = dynamic_cast<TForm9*>(hauptfenster.fenster("TForm9"))) info->widmungsbild = f;
}

void dreieck_fenster_erzeugen(TForm1& form) {
  auto* d = new TForm41(&form);
  dreieck_wirt w;
  w.punktform_edit = [&form] {
    if (QAction* a = form.menuepunkt("punktform_edit")) a->trigger();
  };
  const int zeile = dialog_zeile("TForm41");
  w.verschoben = [d, zeile] {
    if (zeile >= 0) dialog_versatz_speichern(zeile, *d);
  };
  // The window refreshes every shown list window; the others show nothing new.
  w.konstruktion.listenfenster_aktualisieren = [&form](std::string_view) {
    form.listenfenster_aktualisieren();
  };
  w.konstruktion.rueck_knopf_ein = [&form] { form.rueckgaengig_freigeben(true); };
  w.konstruktion.bild_verkleinern = [] { bild_verkleinern(); };
  d->wirt_setzen(std::move(w));
  form.fenster_eintragen("TForm41", d);
}

void personalisierung_anlegen(TForm1& hauptfenster) {
  hauptfenster.fenster_eintragen("TForm97", new TForm97(&hauptfenster));
}

void bildausschnitt_dialog_erzeugen(TForm1& form) {
  bildausschnitt_wirt w;
  // The client size its row of the placement table gives, when it gives one.
  w.klientgroesse = [] {
    const int zeile = dialog_zeile("TForm95");
    if (zeile < 0) return QSize();
    return QSize(dialog_platz()[zeile].klient_breite, dialog_platz()[zeile].klient_hoehe);
  };
  auto* d = new TForm95(&form, std::move(w));
  form.fenster_eintragen("TForm95", d);
  QPointer<TForm95> p(d);
  ausschnitt_waehler_einsetzen([p](const std::string& z1, const std::string& z2) -> std::int32_t {
    return p ? ausschnitt_fragen(*p, z1, z2) : 9;
  });
}

void hilfe_fenster_anlegen(TForm1& hauptfenster) {
  auto* f = new TForm90(
      &hauptfenster, hilfe_vorgaben([] { return hauptzustand().programmordner; },
                                    [] {
                                      TForm1* h = TForm1::instanz();
                                      QWidget* hilfe = h ? h->fenster("TForm90") : nullptr;
                                      if (hilfe)
                                        dialog_versatz_speichern(dialog_zeile("TForm90"), *hilfe);
                                    }));
  hauptfenster.fenster_eintragen("TForm90", f);
}

void listen_editor_erzeugen(TForm1& form, const listen_art& art) {
  listen_dienste_anschliessen();
  // Most editors are never opened in a session: their controls wait for the first show.
  auto* e = new listen_editor(art, &form, true);
  QPointer<listen_editor> p(e);
  form.fenster_eintragen(
      e->klasse(), e,
      [p] {
        if (p) p->aktualisieren();
      },
      [p] {
        if (p) p->werte_auffrischen();
      });
}

void listen_editoren_erzeugen(TForm1& form) {
  std::vector<const listen_art*> folge;
  for (const listen_art& a : listen_arten()) folge.push_back(&a);
  std::stable_sort(folge.begin(), folge.end(), [](const listen_art* a, const listen_art* b) {
    return fensterklasse_nummer(a->klasse) < fensterklasse_nummer(b->klasse);
  });
  for (const listen_art* a : folge) listen_editor_erzeugen(form, *a);
}

}  // namespace zirko
