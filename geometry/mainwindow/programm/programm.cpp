// The start of the geometry program and the table of its windows.
#include "geometry/mainwindow/programm/programm.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>

#include "common/gui/frage_dialog.h"
#include "geometry/dialogs/listen_editoren_linien.h"
#include "geometry/dialogs/listen_editoren_punkte.h"
#include "geometry/dialogs/listen_editoren_weitere.h"
#include "geometry/dialogs/startfenster.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/animation.h"
#include "geometry/mainwindow/anschluss/dialog_anschluss.h"
#include "geometry/mainwindow/anschluss/drucken.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/anschluss/werkzeugfenster_anschluss.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/warten.h"

namespace zirko {

namespace {

// Every window joins its group here: a function that makes it (the main window as its
// parent) and registers it under its class name; list windows register their refresh
// with it.
const std::array<std::vector<form_erzeugung>, formgruppen_anzahl> gruppen{{
    /* 1: TForm2, TForm3, TForm4 */
    {{"TForm2", xy_punkt_fenster_erzeugen},
     {"TForm3", punktstil_dialog_erzeugen},
     {"TForm4", kalkulo_erzeugen}},
    /* 2: Tform6, TForm7, TForm8 */
    {{"Tform6", text_dialog_erzeugen},
     {"TForm7", beschriftung_dialog_erzeugen},
     {"TForm8", linienstil_dialog_erzeugen}},
    /* 3: TForm9, TForm10, TForm11 */
    {{"TForm9", info_fenster_anlegen},
     {"TForm10", koordinaten_dialog_erzeugen},
     {"TForm11", raster_fenster_erzeugen}},
    /* 4: TForm12, TForm13, TForm15 */
    {{"TForm12", wert_dialog_erzeugen},
     {"TForm13", textrahmen_dialog_erzeugen},
     {"TForm15", listen_editor_erzeugen<TForm15>}},
    /* 5: TForm16, TForm17, TForm18 */
    {{"TForm16", listen_editor_erzeugen<TForm16>},
     {"TForm17", listen_editor_erzeugen<TForm17>},
     {"TForm18", listen_editor_erzeugen<TForm18>}},
    /* 6: TForm19, TForm20, TForm21 */
    {{"TForm19", listen_editor_erzeugen<TForm19>},
     {"TForm20", listen_editor_erzeugen<TForm20>},
     {"TForm21", listen_editor_erzeugen<TForm21>}},
    /* 7: TForm22, TForm23, TForm24 */
    {{"TForm22", listen_editor_erzeugen<TForm22>},
     {"TForm23", listen_editor_erzeugen<TForm23>},
     {"TForm24", listen_editor_erzeugen<TForm24>}},
    /* 8: TForm25, TForm26, TForm27 */
    {{"TForm25", listen_editor_erzeugen<TForm25>},
     {"TForm26", listen_editor_erzeugen<TForm26>},
     {"TForm27", listen_editor_erzeugen<TForm27>}},
    /* 9: TForm28, TForm29, TForm30 */
    {{"TForm28", listen_editor_erzeugen<TForm28>},
     {"TForm29", listen_editor_erzeugen<TForm29>},
     {"TForm30", listen_editor_erzeugen<TForm30>}},
    /* 10: TForm31, TForm32, TForm33 */
    {{"TForm31", listen_editor_erzeugen<TForm31>},
     {"TForm32", druckgroesse_dialog_erzeugen},
     {"TForm33", kurven_fenster_erzeugen}},
    /* 11: TForm34, TForm35, TForm36 */
    {{"TForm34", listen_editor_erzeugen<TForm34>},
     {"TForm35", listen_editor_erzeugen<TForm35>},
     {"TForm36", listen_editor_erzeugen<TForm36>}},
    /* 12: TForm37, TForm38, TForm39 */
    {{"TForm37", listen_editor_erzeugen<TForm37>},
     {"TForm38", listen_editor_erzeugen<TForm38>},
     {"TForm39", animation_fenster_erzeugen}},
    /* 13: Tform40, TForm41, TForm84, TForm87 */
    {{"Tform40", dynamische_berechnungen_erzeugen},
     {"TForm41", dreieck_fenster_erzeugen},
     {"TForm84", widmungsbild_anlegen},
     {"TForm87", autorbild_anlegen}},
    /* 14: TForm90, TForm91 */
    {
        {"TForm90", hilfe_fenster_anlegen},
        {"TForm91",
         [](TForm1& f) {
           auto* d = new TForm91(&f);
           d->setObjectName("Form91");
           f.fenster_eintragen("TForm91", d);
           // From now on the program's messages use this dialog.
           common::hinweis_dialog_einsetzen(*d);
         }},
    },
    /* 15: TForm95 */ {{"TForm95", bildausschnitt_dialog_erzeugen}},
}};

// TForm97 (personalisation) comes here.
const std::vector<form_erzeugung> danach{{"TForm97", personalisierung_anlegen}};

QPointer<TForm99> splash;

}  // namespace

std::span<const std::vector<form_erzeugung>, formgruppen_anzahl> formgruppen() { return gruppen; }
std::span<const form_erzeugung> formen_danach() { return danach; }

programm::programm() {
  QApplication::setApplicationName("Zanvo Geometrie");
  hinweis_zeiten_setzen(100, 15000);
}

programm::~programm() {
  delete splash.data();
  // The message routine must not reach the dialog once the windows are gone.
  hinweis_ziel_setzen({});
}

TForm99* programm::startfenster() const { return splash.data(); }

bool programm::starten(const std::vector<std::string>& argumente) {
  startwerte_setzen();
  form1_ = std::make_unique<TForm1>();
  if (!form1_->bild_init(argumente)) {
    meldungsbox_zeigen("Zanvo Geometrie", speicher_fehlt_text, meldungs_symbol::fehler);
    return false;
  }

  delete splash.data();
  splash = new TForm99();
  form1_->fenster_eintragen("TForm99", splash);
  fortschritt_setzen(*splash->ProgressBar, fortschritt_);
  splash->show();
  splash->repaint();
  fortschritt_schritt();

  for (const std::vector<form_erzeugung>& gruppe : gruppen) {
    for (const form_erzeugung& f : gruppe) f.erzeugen(*form1_);
    fortschritt_schritt();
  }
  for (const form_erzeugung& f : danach) f.erzeugen(*form1_);
  // Menu items and buttons that open the windows, now that the windows exist.
  oeffner_anschliessen(*form1_);
  optionen_anschliessen(*form1_, optionen_familien());
  druck_befehle_anschliessen(*form1_);
  kontextmenues_anlegen(*form1_);
  // The list editors' double-clicks run the context menus' style and colour commands.
  listen_editor_dienste& listen = listen_dienste();
  listen.rm_form_setzen = rm_form_setzen;
  listen.rm_farbe_setzen = rm_farbe_setzen;
  listen.rmsform_setzen = rmsform_setzen;
  listen.rmsfarbe_setzen = rmsfarbe_setzen;
  return true;
}

void programm::fortschritt_schritt() {
  fortschritt_ = std::min(100, fortschritt_ + 8);
  if (splash) {
    fortschritt_setzen(*splash->ProgressBar, fortschritt_);
    splash->ProgressBar->repaint();
  }
  if (nach_schritt) nach_schritt(fortschritt_);
  warten(150);
}

}  // namespace zirko
