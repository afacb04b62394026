// The start of the geometry program and the table of its windows.
#include "geometry/mainwindow/programm/programm.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <iterator>

#include "common/gui/frage_dialog.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/startfenster.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/einstellungen/fensterklassen.h"
#include "geometry/mainwindow/arten/arten.h"
#include "geometry/mainwindow/anschluss/animation.h"
#include "geometry/mainwindow/anschluss/dialog_anschluss.h"
#include "geometry/mainwindow/anschluss/drucken.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/anschluss/werkzeugfenster_anschluss.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/warten.h"

namespace zirko {

namespace {

// Every window but the list editors, by the number in its class name: a function that
// makes it (the main window as its parent) and registers it under its class name.
const form_erzeugung fenster[] = {
    {fensterklassen::xy_punkt.name, xy_punkt_fenster_erzeugen},
    {fensterklassen::punktstil.name, punktstil_dialog_erzeugen},
    {fensterklassen::kalkulo.name, kalkulo_erzeugen},
    {fensterklassen::text.name, text_dialog_erzeugen},
    {fensterklassen::beschriftung.name, beschriftung_dialog_erzeugen},
    {fensterklassen::linienstil.name, linienstil_dialog_erzeugen},
    {fensterklassen::info.name, info_fenster_anlegen},
    {fensterklassen::koordinaten.name, koordinaten_dialog_erzeugen},
    {fensterklassen::raster.name, raster_fenster_erzeugen},
    {fensterklassen::wert.name, wert_dialog_erzeugen},
    {fensterklassen::textrahmen.name, textrahmen_dialog_erzeugen},
    {fensterklassen::druckgroesse.name, druckgroesse_dialog_erzeugen},
    {fensterklassen::kurven.name, kurven_fenster_erzeugen},
    {fensterklassen::animation.name, animation_fenster_erzeugen},
    {fensterklassen::dynamische_berechnungen.name, dynamische_berechnungen_erzeugen},
    {fensterklassen::dreieck.name, dreieck_fenster_erzeugen},
    {fensterklassen::widmungsbild.name, widmungsbild_anlegen},
    {fensterklassen::autorbild.name, autorbild_anlegen},
    {fensterklassen::hilfe.name, hilfe_fenster_anlegen},
    {fensterklassen::hinweis.name,
     [](TForm1& f) {
       auto* d = new TForm91(&f);
       d->setObjectName("Form91");
       f.fenster_eintragen(fensterklassen::hinweis.name, d);
       // From now on the program's messages use this dialog.
       common::hinweis_dialog_einsetzen(*d);
     }},
    {fensterklassen::bildausschnitt.name, bildausschnitt_dialog_erzeugen},
};

// The highest number of each group but the last: a group holds the windows above the
// group before it up to its number, the last group the rest.
constexpr std::array<int, formgruppen_anzahl - 1> gruppen_ende{4,  8,  11, 15, 18, 21, 24,
                                                               27, 30, 33, 36, 39, 87, 91};

// The windows above and the list editors of every kind, by number, cut into the groups.
const std::array<std::vector<form_erzeugung>, formgruppen_anzahl>& gruppen() {
  static const auto g = [] {
    std::vector<form_erzeugung> alle(std::begin(fenster), std::end(fenster));
    for (const listen_art& a : listen_arten()) alle.push_back({a.klasse, nullptr, &a});
    std::stable_sort(alle.begin(), alle.end(),
                     [](const form_erzeugung& a, const form_erzeugung& b) {
                       return fensterklasse_nummer(a.klasse) < fensterklasse_nummer(b.klasse);
                     });
    std::array<std::vector<form_erzeugung>, formgruppen_anzahl> z;
    std::size_t gruppe = 0;
    for (const form_erzeugung& f : alle) {
      while (gruppe < gruppen_ende.size() && fensterklasse_nummer(f.klasse) > gruppen_ende[gruppe]) ++gruppe;
      z[gruppe].push_back(f);
    }
    return z;
  }();
  return g;
}

// TForm97 (personalisation) comes here.
const std::vector<form_erzeugung> danach{
    {fensterklassen::personalisierung.name, personalisierung_anlegen}};

QPointer<TForm99> splash;

}  // namespace

std::span<const std::vector<form_erzeugung>, formgruppen_anzahl> formgruppen() { return gruppen(); }
std::span<const form_erzeugung> formen_danach() { return danach; }

void form_erzeugung::erzeugen(TForm1& hauptfenster) const {
  if (listeneditor)
    listen_editor_erzeugen(hauptfenster, *listeneditor);
  else if (machen)
    machen(hauptfenster);
}

programm::programm() {
  fensterarten_eintragen();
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
  form1_->fenster_eintragen(fensterklassen::start.name, splash);
  fortschritt_setzen(*splash->ProgressBar, fortschritt_);
  splash->show();
  splash->repaint();
  fortschritt_schritt();

  for (const std::vector<form_erzeugung>& gruppe : gruppen()) {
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
