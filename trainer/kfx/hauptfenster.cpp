/*
 * Runs the trainer's main window and places its side windows. The constructor builds names,
 * buttons and status bar, wires the buttons and installs a key preview, then finds the folders,
 * clears old temporary files, creates the lanes and binds the best list. `nebenfenster_setzen`
 * stores the side windows in `n_`, which `FormShow`, `fenster_anordnen` and `FormClose` use,
 * skipping any window that is absent. `FormShow` loads the settings, arranges the windows once and
 * fills the settings window and the names. `FormClose` gathers them back and writes the file. The
 * free `fenster_anordnen` computes every place from the screen and window sizes alone.
 */
#include "trainer/kfx/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

#include "common/kern/term.h"
#include "common/kern/zufall.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/programm_symbol.h"
#include "platform/kern/ordner.h"
#include "platform/kern/parameter.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/bestenliste_sanduhr.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/kern/meldung.h"
#include "trainer/kfx/lauf_umgebung_qt.h"

// The program's icon, compiled into this library; outside any namespace, as Qt's
// resource initialiser must be.
static void kfx_symbol_laden() { Q_INIT_RESOURCE(kfx); }

namespace kfx {
namespace {

constexpr int knopf_hoehe = 32;
// Cut after conversion to Windows-1252, one byte a character.
constexpr std::size_t name_gespeichert_max = 40;  // the settings keep 40 bytes of a name

// The results window stands 12 pixels left of the main window, the calculator and the
// settings 8; the feedback windows 210 right and 200 below the middle.
constexpr int ergebnis_abstand = 12;
constexpr int seiten_abstand = 8;
constexpr int ergebnis_tiefer = 40;
constexpr int rechner_tiefer = 240;
constexpr QSize ergebnis_zuwachs{200, 400};
constexpr QPoint rueckmeldung_versatz{210, 200};
// The main window stands 100 pixels right of the screen's centre.
constexpr int haupt_rechts = 100;

// Centres a window on the main one. Main at (500,200) sized 400×300 with a 200×100 window gives
// (600,300); odd differences round toward zero.
QPoint mittig(QPoint haupt, QSize haupt_groesse, QSize groesse) {
  return {haupt.x() + (haupt_groesse.width() - groesse.width()) / 2,
          haupt.y() + (haupt_groesse.height() - groesse.height()) / 2};
}

}  // namespace

// Example: screen 1920×1080, main 600×400 gives m = (760,340). A 200×300 results window goes to x
// = max(0, 760−200−12) = 548 and y = 340 + 50 + 40 = 430.
fenster_anordnung fenster_anordnen(QSize bildschirm, const fenster_groessen& g) {
  fenster_anordnung a;
  const QSize h = g.haupt;
  const QPoint m((bildschirm.width() - h.width()) / 2 + haupt_rechts,
                 (bildschirm.height() - h.height()) / 2);
  a.haupt = {m, h};

  // `max(0, …)` keeps the left-hand windows off negative x; nothing here limits the right or
  // bottom edge.
  a.ergebnis = {{std::max(0, m.x() - g.ergebnis.width() - ergebnis_abstand),
                 m.y() + (h.height() - g.ergebnis.height()) / 2 + ergebnis_tiefer},
                g.ergebnis};
  a.ergebnis_min = g.ergebnis;
  // The results window may grow by up to 200×400 beyond its measured size; the calculator may not
  // grow at all.
  a.ergebnis_max = g.ergebnis + ergebnis_zuwachs;

  a.rechner = {{std::max(0, m.x() - g.rechner.width() - seiten_abstand), m.y() + rechner_tiefer},
               g.rechner};
  a.rechner_max = g.rechner;

  // The settings window's top is level with the main window's.
  a.einstellungen = {{std::max(0, m.x() - g.einstellungen.width() - seiten_abstand), m.y()},
                     g.einstellungen};

  a.info = {mittig(m, h, g.info), g.info};
  // The feedback windows are centred, then moved 210 right and 200 down.
  a.falsch = {mittig(m, h, g.falsch) + rueckmeldung_versatz, g.falsch};
  a.falsch_max = g.falsch;
  a.richtig = {mittig(m, h, g.richtig) + rueckmeldung_versatz, g.richtig};
  a.richtig_max = g.richtig;
  a.bild = {mittig(m, h, g.bild), g.bild};
  a.bild_max = g.bild;
  a.meldung = {mittig(m, h, g.dialog), g.dialog};
  // Questions and notices share one place.
  a.frage = a.meldung;
  return a;
}

TForm1::TForm1(const std::vector<std::string>& argumente)
    : hauptfenster_basis(haupt_client, trainer::bahn_ausgabe_kfx()) {
  // Loaded before any window of the program asks for the icon.
  kfx_symbol_laden();
  setWindowTitle("Quizzano");

  namensfelder_anlegen(aus_1252("Sportler"), 6);
  knoepfe_anlegen(172, knopf_hoehe, 1, 2 * knopf_hoehe,
                  {"&Training", "&Start", "Sto&p", "A&bbruch", "&Ende", "&Kalkulo", "&Antwort"},
                  "deine Antwort \xFC" "bernehmen (statt RETURN)");
  // The Antwort button gets a larger bold font.
  QFont gross = ok_knopf->font();
  gross.setPointSize(12);
  gross.setBold(true);
  ok_knopf->setFont(gross);
  fuss_anlegen(trainer::fuss_breiten_kfx(), trainer::fuss_hinweis(0, true));

  connect(trainings_knopf, &QAbstractButton::clicked, this, &TForm1::trainings_knopfClick);
  connect(stop_knopf, &QAbstractButton::clicked, this, [this] { trainer::stop(daten_.zustand); });
  connect(abbruch_knopf, &QAbstractButton::clicked, this,
          [this] { trainer::abbruch(daten_.zustand); });
  connect(ende_knopf, &QAbstractButton::clicked, this, &TForm1::ende);
  connect(rechner_knopf, &QAbstractButton::clicked, this, &TForm1::rechner_knopfClick);

  // Feedback windows get the key first and swallow it when they take it. Otherwise the command
  // keys run, and any character the key yields still goes to the answer input; the result reports
  // only whether a command took it.
  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    if (rueckmeldung_taste(taste)) return true;
    const bool genommen = FormKeyDown(taste);
    if (const auto zeichen = trainer::tasten_zeichen(taste)) FormKeyPress(*zeichen);
    return genommen;
  });

  // Create: folders, the /INI folder, the lanes and their floors, the best list.
  ordner_bestimmen(argumente);
  // Stray temporary copies of both files are cleared before the lanes and the best list are
  // created.
  alte_temp_dateien_aufraeumen(ini_ordner_, {vorgabe_datei, bestenliste_datei});
  lauf_anlegen(trainer::bahn_ausgabe_kfx(), trainer::zeit_vorsilbe_kfx);
  // The best list lives in the /INI folder when one is given, else in the data folder.
  // The best list keeps to the settings' folder: the "/INI" folder, or the data folder as
  // such (whichever folder that is today), so that a copy that fell back comes home.
  anbinden(this, einheit_, &trainer::kfx_lauf, ini_ordner_, bestenliste_datei);
  // The controls keep their places; only the status bar follows the bottom.
  anker_setzen({}, 0, false);
}

TForm1::~TForm1() = default;

// The side windows are stored before they are registered and before the run environment is built
// on the settings window.
void TForm1::nebenfenster_setzen(const nebenfenster& fenster) {
  n_ = fenster;
  nebenfenster_merken(n_);
  umgebung_anlegen<lauf_umgebung_kfx>(n_.form4);
}

einstellungen_wirt TForm1::wirt_einstellungen() {
  kfx::einstellungen_wirt w;
  // A right press on the settings window acts like a click on the status bar.
  w.ergebnisse_zeigen = [this] { fussClick(); };
  w.verschoben = [this] { folge_.verschoben(n_.form4); };
  return w;
}

void TForm1::FormShow() {
  // The program's icon at every size, for this window and every one shown after it.
  programm_symbol_setzen("de.zanvo.kfx");
  trainer::lauf_zustand& z = daten_.zustand;
  TTrainervorgaben& v = einheit_.vorgaben;

  anzeigen_beginnen();

  // Settings are loaded before the windows are arranged and filled, so every control below shows
  // the file's values.
  vorgaben_laden(ini_ordner_, v);
  bogenmass = true;
  fenster_anordnen();
  trainer::fuss_fuer_modus(*fuss, v.training);

  namen[0]->setFocus(Qt::OtherFocusReason);
  z.uhr_laeuft = false;
  if (TForm4* f4 = n_.form4) {
    f4->show();
    // The stored range is 1-based; an out-of-range value leaves no range chosen.
    f4->raum_waehlen(v.sportplatz - 1);
    f4->zahlen_raum->setEnabled(true);
    f4->s_schwierig->setEnabled(true);
    f4->sportarten_setzen(v.schalter);
    f4->auf_zahl->setValue(v.runden);
  }
  trainings_knopf->setChecked(v.training);
  training_zeigen(true);
  namen_zeigen(v.spielernamen, aus_1252(standard_vorname));

  // The run is marked ready only after every control is filled.
  z.bereit = true;
  z.bedienung_frei = true;
  // The settings window took the activation when it came up; the names are typed here.
  activateWindow();
  namen[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::fenster_anordnen() {
  // Does nothing once `angeordnet_` is set.
  if (angeordnet_) return;
  // Absent windows keep the default sizes of `fenster_groessen`.
  fenster_groessen g;
  if (n_.form2) g.ergebnis = n_.form2->size();
  if (n_.form3) g.rechner = n_.form3->size();
  if (n_.form4) g.einstellungen = n_.form4->size();
  if (n_.form9) g.info = n_.form9->size();
  if (n_.form10) g.falsch = n_.form10->size();
  if (n_.form11) g.richtig = n_.form11->size();
  if (n_.form87) g.bild = n_.form87->size();
  if (n_.form91) g.dialog = n_.form91->size();
  const fenster_anordnung a = kfx::fenster_anordnen(bildschirm_groesse(), g);

  // The size limits are set before the resize, so the resize stays within them.
  if (TForm2* f = n_.form2) {
    f->setMinimumSize(a.ergebnis_min);
    f->setMaximumSize(a.ergebnis_max);
    f->resize(a.ergebnis.size());
    trainer::client_ort_setzen(f, a.ergebnis.topLeft());
  }
  if (TForm3* f = n_.form3) {
    f->setMaximumSize(a.rechner_max);
    trainer::client_ort_setzen(f, a.rechner.topLeft());
  }
  if (TForm10* f = n_.form10) {
    f->setMaximumSize(a.falsch_max);
    trainer::client_ort_setzen(f, a.falsch.topLeft());
  }
  if (TForm11* f = n_.form11) {
    f->setMaximumSize(a.richtig_max);
    trainer::client_ort_setzen(f, a.richtig.topLeft());
  }
  if (TForm87* f = n_.form87) {
    f->setMaximumSize(a.bild_max);
    trainer::client_ort_setzen(f, a.bild.topLeft());
  }
  // The windows are fitted onto the screen only after placing, pulling back any that the layout
  // put partly off it.
  for (QWidget* f : std::initializer_list<QWidget*>{n_.form2, n_.form3, n_.form10, n_.form11,
                                                    n_.form87})
    if (f) auf_bildschirm_einpassen(*f);
  fenster_setzen(a.haupt.topLeft(), a.einstellungen.topLeft(), a.info.topLeft(),
                 a.meldung.topLeft(), n_.form91, n_.form92);
}

bool TForm1::ende_bestaetigt() {
  // While a run is active, ending is refused without a question; the settings window may close
  // only after a yes.
  if (daten_.zustand.lauf_aktiv) return false;
  if (!ende_fragen("Willst du den Wettkampf mit Quizzano beenden?", "Programmende Quizzano"))
    return false;
  if (n_.form4) n_.form4->programmende_schliessen();
  return true;
}

void TForm1::FormClose() {
  TTrainervorgaben& v = einheit_.vorgaben;
  if (TForm4* f4 = n_.form4) {
    // The slider's position is taken over first, so the saved difficulty is the one shown.
    f4->schwierigkeit_uebernehmen();
    const int index = f4->raum_index();
    // Index 2 stores range 3; with nothing chosen (-1) the previous range stays.
    if (index >= 0 && index < trainer::sportplatz_anzahl) v.sportplatz = index + 1;
    sportarten_merken(f4->sportarten_gedrueckt(), v);
  }
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::string name = nach_1252(namen[i]->text());
    if (name.size() > name_gespeichert_max) name.resize(name_gespeichert_max);
    v.spielernamen[i] = name;
  }
  // Saved only after the difficulty, range, kinds and names are gathered.
  vorgaben_sichern(ini_ordner_, v);
}

bool TForm1::FormKeyDown(QKeyEvent& taste) { return tasten_ausfuehren(taste, true); }

void TForm1::FormKeyPress(char zeichen) { trainer::antwort_taste(daten_.zustand, zeichen); }

void TForm1::trainings_knopfClick() {
  // The mode is stored and the status bar switched to match it.
  einheit_.vorgaben.training = trainings_knopf->isChecked();
  trainer::fuss_fuer_modus(*fuss, einheit_.vorgaben.training);
  training_zeigen(true);
}

}  // namespace kfx
