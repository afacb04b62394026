#include "trainer/kfxminis/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>

#include <algorithm>
#include <charconv>

#include "common/term.h"
#include "common/zufall.h"
#include "platform/bildschirm.h"
#include "platform/dialog_tasten.h"
#include "platform/farben.h"
#include "platform/meldungsbox.h"
#include "platform/modern_knopf.h"
#include "platform/ordner.h"
#include "platform/text_1252.h"
#include "platform/text_platz.h"
#include "trainer/ansagen.h"
#include "trainer/antwort_eingabe.h"
#include "trainer/bestenliste_sanduhr.h"
#include "trainer/meldung.h"

// The edition's pictures, compiled into its library; outside any namespace, as Qt's
// resource initialiser must be.
static void kfxminis_bilder_laden() { Q_INIT_RESOURCE(kfxminis); }

namespace kfxminis {
namespace {

constexpr int knopf_links = 4;
constexpr int knopf_breite = 112;
constexpr int knopf_hoehe = 52;
constexpr int ok_hoehe = 66;
constexpr std::uint32_t fokusfarbe = 0xFCFDDB;         // RGB(219, 253, 252)
constexpr std::uint32_t training_an_farbe = 0x78BA0A;  // RGB(10, 186, 120)
const QColor training_aus_farbe{128, 128, 128};
constexpr std::size_t name_fuss_max = 98;
const trainer::fuss_texte fuss_kinder{"ZEIT:  ", "GESAMTZEIT:  ", "TRAINING"};

modern_knopf* knopf(QWidget* eltern, int y, int hoehe, const char* name, const char* text,
                    const char* hinweis) {
  auto* k = new modern_knopf(aus_1252(text), eltern);
  k->setObjectName(name);
  k->setToolTip(aus_1252(hinweis));
  k->setGeometry(knopf_links, y, knopf_breite, hoehe);
  k->setFocusPolicy(Qt::NoFocus);
  QFont f = k->font();
  f.setPointSize(10);
  f.setBold(true);
  k->setFont(f);
  return k;
}

void schliessen_wenn_offen(QWidget* w) {
  if (w && w->isVisible()) w->close();
}

QPoint mittig(QPoint l, QSize g) {
  return {l.x() + (haupt_client.width() - g.width()) / 2,
          l.y() + (haupt_client.height() - g.height()) / 2};
}

}  // namespace

trainer::bahn_ausgabe bahn_ausgabe_kfxminis() {
  return {{397, 669}, {117, 669}, {120, 8}, {516, 8}};
}

trainer::bildsatz bildsatz_kfxminis() {
  kfxminis_bilder_laden();
  trainer::bildsatz s = trainer::bildsatz_kfx();
  s.ziegelreihe = {":/kfxminis/ziegelreihe.png", {397, 61}};
  s.ziegelstein = {":/kfxminis/ziegel_seite.png", {117, 61}};
  return s;
}

trainer::dialog_ausgabe dialog_ausgabe_kfxminis() {
  trainer::dialog_ausgabe a;
  a.caption = "HINWEIS";
  a.ja_text = "&JA";
  a.nein_text = "&NEIN";
  a.abbruch_text = "&ABBRUCH";
  a.ok_text = "O&K";
  a.aussehen_einmal = true;
  a.lage = trainer::ja_lage::kinder;
  a.client = {600, 120};
  return a;
}

int laut_lesen(const programm_parameter& parameter) {
  if (!parameter.laut_gegeben) return 2;
  const std::string& t = parameter.laut;
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
  if (fehler != std::errc() || ende != t.data() + t.size() || wert < 0 || wert > 10) return 5;
  return wert;
}

std::optional<char> namen_filter(char zeichen) {
  if (zeichen >= 'a' && zeichen <= 'z') return static_cast<char>(zeichen - 'a' + 'A');
  if ((zeichen >= 'A' && zeichen <= 'Z') || zeichen == ' ' || zeichen == '0' || zeichen == '1' ||
      zeichen == 8 || zeichen == 3 || zeichen == 22)
    return zeichen;
  return std::nullopt;
}

std::string startparameter_text() {
  const std::string cr = "\r";
  return "folgende Kommandozeilenparameter werden beim Programmstart unterst\xFCtzt:" + cr + cr +
         "/ini=Verzeichnisname" + cr + "(z.B. /ini=c:\\temp)" + cr + cr +
         "aus diesem Verzeichnis werden die Vorgabedaten gelesen - dorthin werden sie auch beim "
         "Programmende geschrieben" + cr + cr + "/laut=zahl" + cr + "(z.B. /laut=4)" + cr + cr +
         "dieser Parameter, dessen Wert zwischen 0 und 10 liegen darf, stellt die Lautst\xE4rke "
         "bei der Tonausgabe ein, wobei 0 f\xFCr lautlos und 10 f\xFCr maximale Lautst\xE4rke "
         "steht; der Standardwert ist 2" + cr;
}

fenster_anordnung fenster_anordnen(QSize b) {
  fenster_anordnung a;
  const QSize h = haupt_client;
  const QPoint l((b.width() - h.width()) / 2 + 100, (b.height() - h.height()) / 2);
  a.haupt = {l, h};
  a.ergebnis = {{std::max(0, l.x() - 512), l.y() + (700 - 180) / 2 + 40}, QSize(500, 180)};
  a.ergebnis_max = a.ergebnis.size() + QSize(400, 800);
  a.rechner = {{std::max(0, l.x() - 336), l.y() + 240}, QSize(328, 155)};
  a.einstellungen = {{std::max(0, l.x() - 278), l.y()}, QSize(270, 210)};
  a.info = {mittig(l, {233, 173}), QSize(233, 173)};
  a.falsch = {mittig(l, {500, 164}) + QPoint(210, 200), QSize(500, 164)};
  a.richtig = {mittig(l, {520, 112}) + QPoint(210, 200), QSize(520, 112)};
  a.bild = {mittig(l, {791, 632}), QSize(791, 632)};
  a.meldung = {mittig(l, {600, 120}), QSize(600, 120)};
  a.frage = a.meldung;
  a.personalisierung = {a.info.topLeft() + QPoint(-40, 60), QSize(269, 163)};
  return a;
}

// --- the run's environment -----------------------------------------------------------------

lauf_umgebung_minis::lauf_umgebung_minis(trainer::lauf_zustand& zustand,
                                         trainer::lauf_fenster fenster, TForm4& einstellungen,
                                         trainer::hauptfenster_bedienung bedienung)
    : lauf_umgebung_qt(zustand, std::move(fenster)),
      einstellungen_(einstellungen),
      bedienung_(bedienung) {}

std::vector<bool> lauf_umgebung_minis::sportarten_gedrueckt() {
  return einstellungen_.sportarten_gedrueckt();
}
int lauf_umgebung_minis::raum_index() { return einstellungen_.raum_index(); }
void lauf_umgebung_minis::raum_waehlen(int index) { einstellungen_.raum_waehlen(index); }
int lauf_umgebung_minis::runden_lesen() { return einstellungen_.auf_zahl->value(); }

void lauf_umgebung_minis::bedienung_freigeben(bool training) {
  // In training the hit rate stays in panel 1.
  trainer::bedienung_freigeben(zustand_, bedienung_,
                               {einstellungen_.zahlen_raum, einstellungen_.rechen_modus},
                               training, fuss_kinder, false);
}

// --- the window -----------------------------------------------------------------------------

TForm1::TForm1(const std::vector<std::string>& argumente)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      bahnen_(bahn_ausgabe_kfxminis()),
      folge_(this) {
  kfxminis_bilder_laden();
  setObjectName("TForm1");
  setWindowTitle(titel_grund);
  setWindowIcon(QIcon(":/kfxminis/symbol.png"));
  setFont(QFont("Tahoma", 8));
  setFixedSize(haupt_client);
  setFocusPolicy(Qt::ClickFocus);

  sportler_namen = new QGroupBox("SPORTLER", this);
  sportler_namen->setObjectName("sportler_namen");
  sportler_namen->setGeometry(4, 8, 112, 128);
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
  sprache_schalter = new QCheckBox("SPRACHE EIN/AUS", this);
  sprache_schalter->setObjectName("sprache_schalter");
  sprache_schalter->setGeometry(knopf_links, 187, knopf_breite, 20);
  sprache_schalter->setToolTip("Sprachausgabe EIN/AUS");
  schrift_einpassen(sprache_schalter, sprache_schalter->width());
  connect(sprache_schalter, &QCheckBox::toggled, this,
          [this](bool an) { einheit_.vorgaben.sprache = an; });

  drucken_knopf = knopf(this, 233, knopf_hoehe, "drucken_knopf", "dr&ucken",
                        "Aufgabenblatt drucken");
  trainings_knopf = knopf(this, 287, knopf_hoehe, "trainings_knopf", "&TRAINING",
                          "Trainingslauf ohne Zeitnahme (unbegrenzte Aufgabenzahl)");
  trainings_knopf->setCheckable(true);
  rechnen_knopf = knopf(this, 341, knopf_hoehe, "rechnen_knopf", "&START",
                        "der Wettbewerb oder das Training kann beginnen");
  stop_knopf = knopf(this, 395, knopf_hoehe, "stop_knopf", "STO&P", "Unterbrechung des Wettbewerbs");
  abbruch_knopf = knopf(this, 449, knopf_hoehe, "abbruch_knopf", "A&BBRUCH",
                        "aktuellen Wettbewerb abbrechen");
  ende_knopf = knopf(this, 503, knopf_hoehe, "ende_knopf", "&ENDE", "Programmende");
  rechner_knopf = knopf(this, 557, knopf_hoehe, "rechner_knopf", "&RECHNER", "Kalkulo aktivieren");
  ok_knopf = knopf(this, 611, ok_hoehe, "ok_knopf", "=",
                   "deine ANTWORT \xFC" "bernehmen (statt RETURN)");
  QFont gross = ok_knopf->font();
  gross.setPointSize(24);
  ok_knopf->setFont(gross);

  fuss = new trainer::fuss_leiste(this, {120, 200, 250});
  fuss->setObjectName("fuss");
  fuss->setGeometry(0, haupt_client.height() - fuss->sizeHint().height(), haupt_client.width(),
                    fuss->sizeHint().height());
  fuss->setToolTip(aus_1252("linke Maustaste \xF6" "ffnet Fenster der aktuellen Wettkampfergebnisse"));

  connect(trainings_knopf, &QAbstractButton::clicked, this, &TForm1::trainings_knopfClick);
  connect(rechnen_knopf, &QAbstractButton::clicked, this, &TForm1::rechnen);
  connect(stop_knopf, &QAbstractButton::clicked, this, &TForm1::stop);
  connect(abbruch_knopf, &QAbstractButton::clicked, this, &TForm1::abbruch);
  connect(ok_knopf, &QAbstractButton::clicked, this,
          [this] { trainer::ok_knopfClick(daten_.zustand); });
  connect(ende_knopf, &QAbstractButton::clicked, this, &TForm1::beenden);
  connect(rechner_knopf, &QAbstractButton::clicked, this, &TForm1::rechner_knopfClick);
  drucken_menu_anlegen();
  connect(fuss, &trainer::fuss_leiste::geklickt, this, &TForm1::fussClick);
  connect(fuss, &trainer::fuss_leiste::zeiger_bei, this, [this](int x) {
    fuss->setToolTip(aus_1252(trainer::fuss_hinweis(x, einheit_.vorgaben.training)));
  });

  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    // The key step first (Enter also moves the focus on), then the answer filter, which
    // sees Enter too: Enter hands the answer in like Space and "=".
    const bool genommen = FormKeyDown(taste);
    // The name fields have their own filter; the answer keys only outside them.
    if (std::find(namen.begin(), namen.end(), QApplication::focusWidget()) != namen.end())
      return genommen;
    if (const auto zeichen = trainer::tasten_zeichen(taste)) trainer::antwort_taste(daten_.zustand, *zeichen);
    return genommen;
  });

  // Create: the speech lock, folders, the command line, lanes, the best list.
  einheit_.sprachsperre = true;
  programmordner_ = programm_ordner();
  datenordner_ = datenordner_bestimmen();
  vorgabe_ordner_ = datenordner_;
  const programm_parameter parameter = parameter_lesen(argumente);
  ini_vorgegeben_ = parameter.ini_ordner_modus;
  if (ini_vorgegeben_) {
    ini_ordner_ = parameter.ini_ordner;
    vorgabe_ordner_ = ini_ordner_;
  }
  laut_ = laut_lesen(parameter);
  alte_temp_dateien_aufraeumen(ini_ordner_, {vorgabe_datei, bestenliste_datei});

  anzeige = std::make_unique<trainer::bahn_anzeige>(this, bahnen_, bahn_ausgabe_kfxminis());
  daten_.bahnhoehe = bahnen_.bahnhoehe();
  daten_.boeden_zuruecksetzen();
  daten_.aufgabenfarbe = 0;
  daten_.zustand.uhr_laeuft = false;
  uhr = new trainer::aufgaben_uhr(daten_.zustand, fuss, trainer::zeit_vorsilbe_kinder, this);
  antwort_tasten_ = new trainer::antwort_tasten(daten_.zustand, this);

  trainer::bestenliste_lesen_mit_sanduhr(einheit_.bestenliste, besten_ordner(ini_ordner_),
                                         bestenliste_datei);
}

TForm1::~TForm1() = default;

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
      {bedienelement::zahlen_raum, n_.form4->zahlen_raum},
      {bedienelement::rechen_modus, n_.form4->rechen_modus},
      {bedienelement::auf_zahl, n_.form4->auf_zahl},
  };
  f.ergebnisse_zeigen = [this] { fussClick(); };
  f.bestenliste_geaendert = [this] {
    if (n_.form2) n_.form2->bestenliste_auffrischen();
  };
  umgebung_ = std::make_unique<lauf_umgebung_minis>(daten_.zustand, std::move(f), *n_.form4,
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
  einstellungen_wirt w;
  w.ergebnisse_zeigen = [this] { fussClick(); };
  w.verschoben = [this] {
    if (angeordnet_) folge_.verschoben(n_.form4);
  };
  return w;
}

void TForm1::personalisierung_uebernommen() {
  titel_setzen();
  if (n_.form4) n_.form4->zahlen_raum->setEnabled(true);
}

void TForm1::titel_setzen() {
  setWindowTitle(aus_1252(titel_mit_hinweisen(einheit_.vorgaben.hinweis_1,
                                              einheit_.vorgaben.hinweis_2)));
}

void TForm1::knopf_aussehen() {
  aussehen_kfxminis(*this);
  for (QLineEdit* feld : namen) trainer::feldfarbe_setzen(feld, Qt::white);
}

void TForm1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ereignis->spontaneous()) return;
  knopf_aussehen();
  if (gezeigt_) return;
  gezeigt_ = true;
  FormShow();
}

void TForm1::FormShow() {
  trainer::lauf_zustand& z = daten_.zustand;
  TTrainervorgaben& v = einheit_.vorgaben;

  zufall::neu_saeen();
  setWindowTitle(titel_grund);
  knopf_aussehen();
  // Unreadable settings give the defaults; the beep only without /INI.
  vorgaben_laden(ini_ordner_, v);
  bogenmass = true;
  fenster_anordnen();

  sprache_schalter->setChecked(v.sprache);
  trainer::fuss_fuer_modus(*fuss, v.training, fuss_kinder);

  namen[0]->setFocus(Qt::OtherFocusReason);
  z.uhr_laeuft = false;
  if (TForm4* f4 = n_.form4) {
    f4->show();
    f4->zahlen_raum->setEnabled(true);
    f4->raum_waehlen(v.sportplatz - 1);
    f4->sportarten_setzen(v);
    f4->auf_zahl->setValue(v.runden);
  }
  {
    const QSignalBlocker sperre(trainings_knopf);
    trainings_knopf->setChecked(v.training);
  }
  training_anzeigen();

  for (std::size_t i = 0; i < namen.size(); ++i) namen[i]->setText(aus_1252(v.spielernamen[i]));
  if (namen[0]->text().isEmpty()) namen[0]->setText(standard_vorname);

  z.bereit = true;
  z.bedienung_frei = true;
  titel_setzen();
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
  if (an)
    trainings_knopf->schriftfarbe_setzen(training_an_farbe);
  else
    trainings_knopf->schriftfarbe_setzen(training_aus_farbe);
}

void TForm1::fenster_anordnen() {
  if (angeordnet_) return;
  const fenster_anordnung a = kfxminis::fenster_anordnen(bildschirm_groesse());
  trainer::client_ort_setzen(this, a.haupt.topLeft());
  if (TForm2* f = n_.form2) {
    f->resize(a.ergebnis.size());
    f->setMinimumSize(a.ergebnis.size());
    f->setMaximumSize(a.ergebnis_max);
    trainer::client_ort_setzen(f, a.ergebnis.topLeft());
  }
  if (TForm3* f = n_.form3) trainer::client_ort_setzen(f, a.rechner.topLeft());
  if (n_.form4) trainer::client_ort_setzen(n_.form4, a.einstellungen.topLeft());
  if (n_.form9) trainer::client_ort_setzen(n_.form9, a.info.topLeft());
  if (n_.form10) trainer::client_ort_setzen(n_.form10, a.falsch.topLeft());
  if (n_.form11) trainer::client_ort_setzen(n_.form11, a.richtig.topLeft());
  if (TForm87* f = n_.form87) {
    f->setMaximumSize(a.bild.size());
    f->ort_setzen(a.bild.topLeft());
  }
  if (n_.form91) trainer::client_ort_setzen(n_.form91, a.meldung.topLeft());
  if (n_.form92) trainer::client_ort_setzen(n_.form92, a.frage.topLeft());
  if (n_.form97) trainer::client_ort_setzen(n_.form97, a.personalisierung.topLeft());
  folge_.folgen_lassen(n_.form2);
  folge_.folgen_lassen(n_.form3);
  folge_.folgen_lassen(n_.form4);
  angeordnet_ = true;
}

void TForm1::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  if (angeordnet_) folge_.nachfuehren(bildschirm_groesse());
}

void TForm1::rechnen() {
  if (!umgebung_ || daten_.zustand.lauf_aktiv) return;
  trainer::programmende_waechter& waechter = trainer::programmende_waechter::instanz();
  waechter.zuruecksetzen();
  letzter_lauf_ = trainer::minis_lauf(*umgebung_, einheit_, daten_);
  if (waechter.angefordert() && !QCoreApplication::closingDown())
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TForm1::abbruch() {
  ansagen(einheit_, ansage::abbruch);
  trainer::abbruch(daten_.zustand);
}

void TForm1::stop() {
  ansagen(einheit_, ansage::stop);
  trainer::stop(daten_.zustand);
}

bool TForm1::ende_bestaetigt() {
  trainer::lauf_zustand& z = daten_.zustand;
  if (z.lauf_aktiv) return false;
  ansagen(einheit_, ansage::programm_beenden);
  z.antwort_abgegeben = true;
  z.abbruch_verlangt = true;
  z.pause_verlangt = true;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  schliessen_wenn_offen(n_.form2);
  schliessen_wenn_offen(n_.form3);
  schliessen_wenn_offen(n_.form9);
  const int antwort =
      trainer::frage_stellen("PROGRAMM BEENDEN?", "", "PROGRAMMENDE QUIZZANO FOR KIDS", 2, 1);
  if (antwort != trainer::antwort_ja) {
    setEnabled(true);
    return false;
  }
  trainer::bestenliste_schreiben_mit_sanduhr(einheit_.bestenliste, besten_ordner(ini_ordner_),
                                             bestenliste_datei);
  if (n_.form4) n_.form4->programmende_schliessen();
  return true;
}

void TForm1::beenden() {
  if (!ende_bestaetigt()) return;
  schliessen_erlaubt_ = true;
  close();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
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
  trainer::bestenliste_schreiben_mit_sanduhr(einheit_.bestenliste, besten_ordner(ini_ordner_),
                                             bestenliste_datei);
  FormClose();
  schliessen_erlaubt_ = true;
}

void TForm1::FormClose() {
  TTrainervorgaben& v = einheit_.vorgaben;
  if (TForm4* f4 = n_.form4) {
    const int index = f4->raum_index();
    if (index >= 0) v.sportplatz = index + 1;
    v.runden = f4->auf_zahl->value();
    sportarten_merken(f4->sportarten_gedrueckt(), v);
  }
  v.sprache = sprache_schalter->isChecked();
  v.training = trainings_knopf->isChecked();
  for (std::size_t i = 0; i < namen.size(); ++i) v.spielernamen[i] = nach_1252(namen[i]->text());
  vorgaben_sichern(ini_ordner_, v);
}

bool TForm1::FormKeyDown(QKeyEvent& taste) {
  if (taste.key() == Qt::Key_F1 && taste.modifiers() == Qt::NoModifier) {
    meldungsbox_zeigen("benutzbare Startparameter", startparameter_text(), meldungs_symbol::frage);
    return true;
  }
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
      // Not during a run: the loop reads the switch.
      if (daten_.zustand.bedienung_frei && !daten_.zustand.lauf_aktiv &&
          trainings_knopf->isEnabled()) {
        trainings_knopf->setChecked(!trainings_knopf->isChecked());
        trainings_knopfClick();
      }
      return true;
    case trainer::haupttaste::keine:
      break;
  }
  return false;
}

void TForm1::mousePressEvent(QMouseEvent* ereignis) {
  QWidget::mousePressEvent(ereignis);
  if (ereignis->button() == Qt::RightButton && n_.form97) n_.form97->exec();
}

void TForm1::mouseReleaseEvent(QMouseEvent* ereignis) {
  QWidget::mouseReleaseEvent(ereignis);
  const QPoint p = ereignis->position().toPoint();
  if (ereignis->button() == Qt::LeftButton && rect().contains(p) && !childAt(p)) FormClick();
}

void TForm1::FormClick() {
  if (daten_.zustand.bereit && n_.form9) n_.form9->exec();
}

void TForm1::trainings_knopfClick() {
  TTrainervorgaben& v = einheit_.vorgaben;
  v.training = trainings_knopf->isChecked();
  trainer::fuss_fuer_modus(*fuss, v.training, fuss_kinder);
  training_anzeigen();
  ansagen(einheit_, v.training ? ansage::training : ansage::wettkampf);
}

void TForm1::rechner_knopfClick() {
  ansagen(einheit_, ansage::kalkulo_rufen);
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
    if (ereignis->type() == QEvent::KeyPress) {
      auto& taste = static_cast<QKeyEvent&>(*ereignis);
      const QString text = taste.text();
      if (text.size() != 1) return false;  // keys without a character pass
      const auto zeichen = namen_filter(nach_1252(text).front());
      if (!zeichen) return true;
      if (*zeichen != nach_1252(text).front()) {
        namen[i]->insert(aus_1252(std::string(1, *zeichen)));
        return true;
      }
      return false;
    }
  }
  return QWidget::eventFilter(ziel, ereignis);
}

void TForm1::name_Enter(int i) {
  if (i < 1 || i > 4) return;
  if (!einheit_.vorgaben.training) {
    const trainer::TSportler& s = daten_.sportler[i - 1];
    std::string text = "GESAMTZEIT F\xDCR " + s.name + ":  " + s.gesamtzeit_text;
    if (text.size() > name_fuss_max) text.resize(name_fuss_max);
    fuss->panel_setzen(1, text);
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

}  // namespace kfxminis
