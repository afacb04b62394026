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

#include "common/term.h"
#include "common/zufall.h"
#include "platform/bildschirm.h"
#include "platform/dialog_tasten.h"
#include "platform/farben.h"
#include "platform/modern_knopf.h"
#include "platform/ordner.h"
#include "platform/parameter.h"
#include "platform/text_1252.h"
#include "trainer/antwort_eingabe.h"
#include "trainer/bestenliste_sanduhr.h"
#include "trainer/kfx/lauf_umgebung_qt.h"
#include "trainer/meldung.h"

// The program's icon, compiled into this library; outside any namespace, as Qt's
// resource initialiser must be.
static void kfx_symbol_laden() { Q_INIT_RESOURCE(kfx); }

namespace kfx {
namespace {

constexpr int knopf_links = 4;
constexpr int knopf_breite = 112;
constexpr int knopf_hoehe = 32;
constexpr std::size_t name_gespeichert_max = 40;  // the settings keep 40 bytes of a name
constexpr std::uint32_t fokusfarbe = 0xFCFDDB;
constexpr std::uint32_t training_an_farbe = 0x78BA0A;  // RGB(10, 186, 120)
const QColor training_aus_farbe{128, 128, 128};

// The results window stands 12 pixels left of the main window, the calculator and the
// settings 8; the feedback windows 210 right and 200 below the middle.
constexpr int ergebnis_abstand = 12;
constexpr int seiten_abstand = 8;
constexpr int ergebnis_tiefer = 40;
constexpr int rechner_tiefer = 240;
constexpr QSize ergebnis_zuwachs{200, 400};
constexpr QPoint rueckmeldung_versatz{210, 200};
constexpr int haupt_rechts = 100;

modern_knopf* knopf(QWidget* eltern, int y, int hoehe, const char* name, const char* text,
                    const char* hinweis) {
  auto* k = new modern_knopf(aus_1252(text), eltern);
  k->setObjectName(name);
  k->setToolTip(aus_1252(hinweis));
  k->setGeometry(knopf_links, y, knopf_breite, hoehe);
  // Speed buttons: they never take the focus from the answer being typed.
  k->setFocusPolicy(Qt::NoFocus);
  return k;
}

QPoint mittig(QPoint haupt, QSize haupt_groesse, QSize groesse) {
  return {haupt.x() + (haupt_groesse.width() - groesse.width()) / 2,
          haupt.y() + (haupt_groesse.height() - groesse.height()) / 2};
}

void schliessen_wenn_offen(QWidget* w) {
  if (w && w->isVisible()) w->close();
}

}  // namespace

fenster_anordnung fenster_anordnen(QSize bildschirm, const fenster_groessen& g) {
  fenster_anordnung a;
  const QSize h = g.haupt;
  const QPoint m((bildschirm.width() - h.width()) / 2 + haupt_rechts,
                 (bildschirm.height() - h.height()) / 2);
  a.haupt = {m, h};

  a.ergebnis = {{std::max(0, m.x() - g.ergebnis.width() - ergebnis_abstand),
                 m.y() + (h.height() - g.ergebnis.height()) / 2 + ergebnis_tiefer},
                g.ergebnis};
  a.ergebnis_min = g.ergebnis;
  a.ergebnis_max = g.ergebnis + ergebnis_zuwachs;

  a.rechner = {{std::max(0, m.x() - g.rechner.width() - seiten_abstand), m.y() + rechner_tiefer},
               g.rechner};
  a.rechner_max = g.rechner;

  a.einstellungen = {{std::max(0, m.x() - g.einstellungen.width() - seiten_abstand), m.y()},
                     g.einstellungen};

  a.info = {mittig(m, h, g.info), g.info};
  a.falsch = {mittig(m, h, g.falsch) + rueckmeldung_versatz, g.falsch};
  a.falsch_max = g.falsch;
  a.richtig = {mittig(m, h, g.richtig) + rueckmeldung_versatz, g.richtig};
  a.richtig_max = g.richtig;
  a.bild = {mittig(m, h, g.bild), g.bild};
  a.bild_max = g.bild;
  a.meldung = {mittig(m, h, g.dialog), g.dialog};
  a.frage = a.meldung;
  return a;
}

TForm1::TForm1(const std::vector<std::string>& argumente)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      bahnen_(trainer::bahn_ausgabe_kfx()),
      folge_(this) {
  kfx_symbol_laden();
  setObjectName("TForm1");
  setWindowTitle("Quizzano");
  setWindowIcon(QIcon(":/kfx/quizzano.png"));
  setFont(QFont("Tahoma", 8));
  setFixedSize(haupt_client);
  // The answer keys come to the window itself while a task falls.
  setFocusPolicy(Qt::ClickFocus);

  sportler_namen = new QGroupBox(aus_1252("Sportler"), this);
  sportler_namen->setObjectName("sportler_namen");
  sportler_namen->setGeometry(4, 6, 112, 128);
  for (int i = 0; i < 4; ++i) {
    auto* feld = new QLineEdit(sportler_namen);
    feld->setObjectName(QString("name_%1").arg(i + 1));
    feld->setGeometry(6, 18 + 26 * i, 100, 21);
    feld->setToolTip(
        aus_1252(std::to_string(i + 1) + ". Sportler (unten in der Fusszeile seine Gesamtzeit)"));
    trainer::namensfeld_einrichten(feld);
    feld->installEventFilter(this);
    namen[i] = feld;
  }

  trainings_knopf = knopf(this, 172, knopf_hoehe, "trainings_knopf", "&Training",
                          "Trainingslauf ohne Zeitnahme (unbegrenzte Aufgabenzahl)");
  trainings_knopf->setCheckable(true);
  rechnen_knopf = knopf(this, 205, knopf_hoehe, "rechnen_knopf", "&Start",
                        "der Wettbewerb oder das Training kann beginnen");
  stop_knopf = knopf(this, 238, knopf_hoehe, "stop_knopf", "Sto&p",
                     "Unterbrechung des Wettbewerbs");
  abbruch_knopf = knopf(this, 271, knopf_hoehe, "abbruch_knopf", "A&bbruch",
                        "aktuellen Wettbewerb abbrechen");
  ende_knopf = knopf(this, 304, knopf_hoehe, "ende_knopf", "&Ende", "Programmende");
  rechner_knopf = knopf(this, 337, knopf_hoehe, "rechner_knopf", "&Kalkulo", "Kalkulo aktivieren");
  ok_knopf = knopf(this, 370, 2 * knopf_hoehe, "ok_knopf", "&Antwort",
                   "deine Antwort \xFC" "bernehmen (statt RETURN)");
  QFont gross = ok_knopf->font();
  gross.setPointSize(12);
  gross.setBold(true);
  ok_knopf->setFont(gross);

  fuss = new trainer::fuss_leiste(this, trainer::fuss_breiten_kfx());
  fuss->setObjectName("fuss");
  fuss->setGeometry(0, haupt_client.height() - fuss->sizeHint().height(), haupt_client.width(),
                    fuss->sizeHint().height());
  fuss->setToolTip(aus_1252(trainer::fuss_hinweis(0, true)));

  connect(trainings_knopf, &QAbstractButton::clicked, this, &TForm1::trainings_knopfClick);
  connect(rechnen_knopf, &QAbstractButton::clicked, this, &TForm1::rechnen);
  connect(stop_knopf, &QAbstractButton::clicked, this, [this] { trainer::stop(daten_.zustand); });
  connect(abbruch_knopf, &QAbstractButton::clicked, this,
          [this] { trainer::abbruch(daten_.zustand); });
  connect(ok_knopf, &QAbstractButton::clicked, this,
          [this] { trainer::ok_knopfClick(daten_.zustand); });
  connect(ende_knopf, &QAbstractButton::clicked, this, &TForm1::ende);
  connect(rechner_knopf, &QAbstractButton::clicked, this, &TForm1::rechner_knopfClick);
  connect(fuss, &trainer::fuss_leiste::geklickt, this, &TForm1::fussClick);
  connect(fuss, &trainer::fuss_leiste::zeiger_bei, this, &TForm1::fussMouseMove);

  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    const bool genommen = FormKeyDown(taste);
    if (const auto zeichen = trainer::tasten_zeichen(taste)) FormKeyPress(*zeichen);
    return genommen;
  });

  // Create: folders, the /INI folder (a parameter that starts with "/INI=", any case;
  // the last one counts), the lanes and their floors, the best list.
  programmordner_ = programm_ordner();
  datenordner_ = datenordner_bestimmen();
  const programm_parameter parameter = parameter_lesen(argumente);
  ini_vorgegeben_ = parameter.ini_ordner_modus;
  ini_ordner_ = ini_vorgegeben_ ? parameter.ini_ordner : std::string();
  alte_temp_dateien_aufraeumen(ini_ordner_, {vorgabe_datei, bestenliste_datei});

  anzeige = std::make_unique<trainer::bahn_anzeige>(this, bahnen_, trainer::bahn_ausgabe_kfx());
  daten_.bahnhoehe = bahnen_.bahnhoehe();
  daten_.boeden_zuruecksetzen();
  daten_.aufgabenfarbe = 0;
  daten_.zustand.uhr_laeuft = false;
  uhr = new trainer::aufgaben_uhr(daten_.zustand, fuss, trainer::zeit_vorsilbe_kfx, this);
  antwort_tasten_ = new trainer::antwort_tasten(daten_.zustand, this);

  trainer::bestenliste_lesen_mit_sanduhr(einheit_.bestenliste, besten_ordner(), bestenliste_datei);
}

TForm1::~TForm1() = default;

const std::string& TForm1::besten_ordner() const {
  return ini_vorgegeben_ ? ini_ordner_ : datenordner_;
}

trainer::hauptfenster_bedienung TForm1::bedienung() const {
  return trainer::bedienung_von(*this);
}

void TForm1::nebenfenster_setzen(const nebenfenster& fenster) {
  n_ = fenster;
  antwort_tasten_->fenster_hinzufuegen(n_.form2);
  antwort_tasten_->fenster_hinzufuegen(n_.form4);
  if (!n_.form4) return;
  trainer::lauf_fenster f;
  f.hauptfenster = this;
  f.bahnen = &bahnen_;
  f.anzeige = anzeige.get();
  f.bilder = n_.form12;
  f.fuss = fuss;
  f.richtig = n_.form11;
  f.falsch = n_.form10;
  f.namen = namen;
  f.rechner = n_.form3;
  using trainer::bedienelement;
  f.elemente = {
      {bedienelement::ende_knopf, ende_knopf},
      {bedienelement::rechnen_knopf, rechnen_knopf},
      {bedienelement::trainings_knopf, trainings_knopf},
      {bedienelement::stop_knopf, stop_knopf},
      {bedienelement::rechner_knopf, rechner_knopf},
      {bedienelement::sportler_namen, sportler_namen},
      {bedienelement::s_schwierig, n_.form4->s_schwierig},
      {bedienelement::zahlen_raum, n_.form4->zahlen_raum},
      {bedienelement::rechen_modus, n_.form4->rechen_modus},
      {bedienelement::auf_zahl, n_.form4->auf_zahl},
  };
  f.ergebnisse_zeigen = [this] { fussClick(); };
  f.bestenliste_geaendert = [this] {
    if (n_.form2) n_.form2->bestenliste_auffrischen();
  };
  umgebung_ = std::make_unique<lauf_umgebung_kfx>(daten_.zustand, std::move(f), *n_.form4,
                                                  bedienung());
}

trainer::ergebnis_wirt TForm1::wirt_ergebnis() {
  trainer::ergebnis_wirt w;
  w.sportler = [this] {
    std::array<trainer::besten_sportler, 4> s;
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = {daten_.sportler[i].name, daten_.sportler[i].gesamtzeit,
              daten_.sportler[i].gesamtzeit_text};
    return s;
  };
  w.bestenliste = [this] { return &einheit_.bestenliste; };
  w.rueckmeldungen_schliessen = [this] {
    schliessen_wenn_offen(n_.form10);
    schliessen_wenn_offen(n_.form11);
  };
  w.verschoben = [this] { folge_.verschoben(n_.form2); };
  return w;
}

common::kalkulo_wirt TForm1::wirt_rechner() {
  common::kalkulo_wirt w;
  w.term_lesen = [this] { return einheit_.vorgaben.rechner_term; };
  w.term_speichern = [this](const std::string& term) { einheit_.vorgaben.rechner_term = term; };
  w.knopf_freigeben = [this] { rechner_knopf->setDown(false); };
  w.verschoben = [this] { folge_.verschoben(n_.form3); };
  return w;
}

einstellungen_wirt TForm1::wirt_einstellungen() {
  kfx::einstellungen_wirt w;
  w.ergebnisse_zeigen = [this] { fussClick(); };
  w.verschoben = [this] { folge_.verschoben(n_.form4); };
  return w;
}

void TForm1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ereignis->spontaneous() || gezeigt_) return;
  gezeigt_ = true;
  FormShow();
}

void TForm1::FormShow() {
  trainer::lauf_zustand& z = daten_.zustand;
  TTrainervorgaben& v = einheit_.vorgaben;

  zufall::neu_saeen();
  aussehen_kfxminis(*this);
  for (QLineEdit* feld : namen) trainer::feldfarbe_setzen(feld, Qt::white);

  vorgaben_laden(ini_ordner_, v);
  bogenmass = true;
  fenster_anordnen();
  trainer::fuss_fuer_modus(*fuss, v.training);

  namen[0]->setFocus(Qt::OtherFocusReason);
  z.uhr_laeuft = false;
  if (TForm4* f4 = n_.form4) {
    f4->show();
    f4->raum_waehlen(v.sportplatz - 1);
    f4->zahlen_raum->setEnabled(true);
    f4->s_schwierig->setEnabled(true);
    f4->sportarten_setzen(v.schalter);
    f4->auf_zahl->setValue(v.runden);
  }
  trainings_knopf->setChecked(v.training);
  training_anzeigen();

  for (std::size_t i = 0; i < namen.size(); ++i) namen[i]->setText(aus_1252(v.spielernamen[i]));
  if (namen[0]->text().isEmpty()) namen[0]->setText(aus_1252(standard_vorname));

  z.bereit = true;
  z.bedienung_frei = true;
  // The settings window took the activation when it came up; the names are typed here.
  activateWindow();
  namen[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::training_anzeigen() {
  const bool an = trainings_knopf->isChecked();
  trainings_knopf->setToolTip(aus_1252(
      an ? "Trainings-Modus ist EIN, d.h. Training ohne Zeitnahme ist aktiviert (keine "
           "Begrenzung der Runden-/Aufgabenzahl)"
         : "Trainings-Modus ist AUS, d.h. Wettkampf-Modus ist aktiviert (vorgegebene "
           "Runden-/Aufgabenzahl)"));
  QFont f = trainings_knopf->font();
  f.setBold(an);
  trainings_knopf->setFont(f);
  if (an)
    trainings_knopf->schriftfarbe_setzen(training_an_farbe);
  else
    trainings_knopf->schriftfarbe_setzen(training_aus_farbe);
}

void TForm1::fenster_anordnen() {
  if (angeordnet_) return;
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

  trainer::client_ort_setzen(this, a.haupt.topLeft());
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
  if (n_.form4) trainer::client_ort_setzen(n_.form4, a.einstellungen.topLeft());
  if (n_.form9) trainer::client_ort_setzen(n_.form9, a.info.topLeft());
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
  if (n_.form91) trainer::client_ort_setzen(n_.form91, a.meldung.topLeft());
  if (n_.form92) trainer::client_ort_setzen(n_.form92, a.frage.topLeft());

  folge_.folgen_lassen(n_.form2);
  folge_.folgen_lassen(n_.form3);
  folge_.folgen_lassen(n_.form4);
  angeordnet_ = true;
}

void TForm1::nebenfenster_nachfuehren() { folge_.nachfuehren(bildschirm_groesse()); }

void TForm1::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  if (angeordnet_) nebenfenster_nachfuehren();
}

void TForm1::rechnen() {
  if (!umgebung_ || daten_.zustand.lauf_aktiv) return;
  trainer::programmende_waechter& waechter = trainer::programmende_waechter::instanz();
  waechter.zuruecksetzen();
  letzter_lauf_ = trainer::kfx_lauf(*umgebung_, einheit_, daten_);
  // The end of the program was asked for during the run, and refused while the run
  // held the window: ask again now that it is over.
  if (waechter.angefordert() && !QCoreApplication::closingDown())
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TForm1::ende_bestaetigt() {
  trainer::lauf_zustand& z = daten_.zustand;
  if (z.lauf_aktiv) return false;
  z.antwort_abgegeben = true;
  z.abbruch_verlangt = true;
  z.pause_verlangt = true;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  schliessen_wenn_offen(n_.form2);
  schliessen_wenn_offen(n_.form3);
  schliessen_wenn_offen(n_.form9);
  const int antwort = trainer::frage_stellen("Willst du den Wettkampf mit Quizzano beenden?", "",
                                             "Programmende Quizzano", 2, 1);
  if (antwort != trainer::antwort_ja) {
    setEnabled(true);
    return false;
  }
  trainer::bestenliste_schreiben_mit_sanduhr(einheit_.bestenliste, besten_ordner(),
                                             bestenliste_datei);
  if (n_.form4) n_.form4->programmende_schliessen();
  return true;
}

void TForm1::ende() {
  if (!ende_bestaetigt()) return;
  schliessen_erlaubt_ = true;
  close();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
  // The close box asks like the Ende button (and does nothing during a run).
  if (!schliessen_erlaubt_ && !ende_bestaetigt()) {
    ereignis->ignore();
    return;
  }
  schliessen_erlaubt_ = true;
  FormClose();
  ereignis->accept();
}

void TForm1::sitzung_endet() {
  if (!gezeigt_ || sitzung_gesichert_) return;
  sitzung_gesichert_ = true;
  if (daten_.zustand.lauf_aktiv) trainer::abbruch(daten_.zustand);
  trainer::bestenliste_schreiben_mit_sanduhr(einheit_.bestenliste, besten_ordner(),
                                             bestenliste_datei);
  FormClose();
  schliessen_erlaubt_ = true;
}

void TForm1::FormClose() {
  TTrainervorgaben& v = einheit_.vorgaben;
  if (TForm4* f4 = n_.form4) {
    f4->schwierigkeit_uebernehmen();
    const int index = f4->raum_index();
    if (index >= 0 && index < trainer::sportplatz_anzahl) v.sportplatz = index + 1;
    sportarten_merken(f4->sportarten_gedrueckt(), v);
  }
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::string name = nach_1252(namen[i]->text());
    if (name.size() > name_gespeichert_max) name.resize(name_gespeichert_max);
    v.spielernamen[i] = name;
  }
  vorgaben_sichern(ini_ordner_, v);
}

bool TForm1::FormKeyDown(QKeyEvent& taste) {
  switch (trainer::taste_deuten(taste)) {
    case trainer::haupttaste::naechstes:
      focusNextChild();
      return true;
    case trainer::haupttaste::voriges:
      focusPreviousChild();
      return true;
    case trainer::haupttaste::escape:
      knopf_druecken(daten_.zustand.bedienung_frei ? ende_knopf : abbruch_knopf, 200);
      return true;
    case trainer::haupttaste::training_umschalten:
      // Not during a run: the mode is read when it starts.
      if (!daten_.zustand.lauf_aktiv && trainings_knopf->isEnabled()) {
        trainings_knopf->setChecked(!trainings_knopf->isChecked());
        trainings_knopfClick();
      }
      return true;
    case trainer::haupttaste::keine:
      break;
  }
  return false;
}

void TForm1::FormKeyPress(char zeichen) { trainer::antwort_taste(daten_.zustand, zeichen); }

void TForm1::mouseReleaseEvent(QMouseEvent* ereignis) {
  QWidget::mouseReleaseEvent(ereignis);
  const QPoint p = ereignis->position().toPoint();
  if (ereignis->button() == Qt::LeftButton && rect().contains(p) && !childAt(p)) FormClick();
}

void TForm1::FormClick() {
  if (daten_.zustand.bereit && n_.form9) n_.form9->exec();
}

void TForm1::trainings_knopfClick() {
  einheit_.vorgaben.training = trainings_knopf->isChecked();
  trainer::fuss_fuer_modus(*fuss, einheit_.vorgaben.training);
  training_anzeigen();
}

void TForm1::rechner_knopfClick() {
  if (!n_.form3) return;
  n_.form3->show();
  n_.form3->raise();
  n_.form3->activateWindow();
}

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis) {
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (ziel != namen[i]) continue;
    if (ereignis->type() == QEvent::FocusIn) name_Enter(static_cast<int>(i) + 1);
    if (ereignis->type() == QEvent::FocusOut) Farbe_aus(static_cast<int>(i) + 1);
  }
  return QWidget::eventFilter(ziel, ereignis);
}

void TForm1::name_Enter(int i) {
  if (i < 1 || i > 4) return;
  if (!einheit_.vorgaben.training) {
    const trainer::TSportler& s = daten_.sportler[i - 1];
    fuss->panel_setzen(1, "Gesamtzeit f\xFCr " + s.name + ":  " + s.gesamtzeit_text);
  }
  trainer::feldfarbe_setzen(namen[i - 1], farbe_als_qcolor(fokusfarbe));
}

void TForm1::Farbe_aus(int i) {
  if (i >= 1 && i <= 4) trainer::feldfarbe_setzen(namen[i - 1], Qt::white);
}

void TForm1::fussClick() {
  if (!n_.form2) return;
  n_.form2->show();
  n_.form2->raise();
}

void TForm1::fussMouseMove(int x) {
  fuss->setToolTip(aus_1252(trainer::fuss_hinweis(x, einheit_.vorgaben.training)));
}

}  // namespace kfx
