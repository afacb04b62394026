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

#include "common/kern/term.h"
#include "common/kern/zufall.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/programm_symbol.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/ordner.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/bestenliste_sanduhr.h"
#include "trainer/kern/ansagen.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/kern/meldung.h"
#include "trainer/kern/ordnerfolge.h"

// The edition's pictures, compiled into its library; outside any namespace, as Qt's
// resource initialiser must be.
static void kfxminis_bilder_laden() { Q_INIT_RESOURCE(kfxminis); }

namespace kfxminis {
namespace {

constexpr int knopf_links = 4;
constexpr int knopf_breite = 112;
constexpr int knopf_hoehe = 52;
constexpr int ok_hoehe = 66;
constexpr std::size_t name_fuss_max = 98;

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
  a.titel_gross = true;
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
  QPoint l((b.width() - h.width()) / 2 + 100, (b.height() - h.height()) / 2);
  // The settings window opens left of the main window, its frame in the gap between them.
  // Where the centred place leaves it no room, the main window moves right as far as the
  // screen lets it.
  const QSize einstellungen(270, 210);
  const int neben = einstellungen.width() + 8;
  if (l.x() < neben) l.setX(std::max(l.x(), std::min(neben, b.width() - h.width() - 8)));
  a.haupt = {l, h};
  a.ergebnis = {{std::max(0, l.x() - 512), l.y() + (700 - 180) / 2 + 40}, QSize(500, 180)};
  a.ergebnis_max = a.ergebnis.size() + QSize(400, 800);
  a.rechner = {{std::max(0, l.x() - 336), l.y() + 240}, QSize(328, 155)};
  a.einstellungen = {{std::max(0, l.x() - neben), l.y()}, einstellungen};
  // Where even then both do not fit side by side, it lies right of the main window's
  // column, whose names and buttons stay in sight.
  if (a.einstellungen.right() + 8 > l.x())
    a.einstellungen.moveLeft(l.x() + knopf_links + knopf_breite + 8);
  a.info = {mittig(l, {233, 173}), QSize(233, 173)};
  a.falsch = {mittig(l, {500, 164}) + QPoint(210, 200), QSize(500, 164)};
  a.richtig = {mittig(l, {520, 112}) + QPoint(210, 200), QSize(520, 112)};
  a.bild = {mittig(l, {791, 632}), QSize(791, 632)};
  a.meldung = {mittig(l, {600, 120}), QSize(600, 120)};
  a.frage = a.meldung;
  a.personalisierung = {a.info.topLeft() + QPoint(-40, 60), QSize(269, 163)};
  return a;
}

// --- the window -----------------------------------------------------------------------------

TForm1::TForm1(const std::vector<std::string>& argumente)
    : hauptfenster_basis(haupt_client, bahn_ausgabe_kfxminis()) {
  kfxminis_bilder_laden();
  setWindowTitle(titel_grund);
  gesamtzeit_text_setzen("GESAMTZEIT F\xDCR ", name_fuss_max);

  namensfelder_anlegen("SPORTLER", 8);
  sprache_schalter = new QCheckBox("SPRACHE EIN/AUS", this);
  sprache_schalter->setObjectName("sprache_schalter");
  sprache_schalter->setGeometry(knopf_links, 187, knopf_breite, 20);
  sprache_schalter->setToolTip("Sprachausgabe EIN/AUS");
  schrift_einpassen(sprache_schalter, sprache_schalter->width());
  connect(sprache_schalter, &QCheckBox::toggled, this,
          [this](bool an) { einheit_.vorgaben.sprache = an; });

  drucken_knopf = knopf_anlegen(233, knopf_hoehe, "drucken_knopf", "dr&ucken",
                                "Aufgabenblatt drucken");
  knoepfe_anlegen(287, knopf_hoehe, 2, ok_hoehe,
                  {"&TRAINING", "&START", "STO&P", "A&BBRUCH", "&ENDE", "&RECHNER", "="},
                  "deine ANTWORT \xFC" "bernehmen (statt RETURN)");
  for (modern_knopf* k : {drucken_knopf, trainings_knopf, rechnen_knopf, stop_knopf,
                          abbruch_knopf, ende_knopf, rechner_knopf, ok_knopf}) {
    QFont f = k->font();
    f.setPointSize(10);
    f.setBold(true);
    k->setFont(f);
  }
  QFont gross = ok_knopf->font();
  gross.setPointSize(24);
  ok_knopf->setFont(gross);
  fuss_anlegen({120, 200, 250},
               "linke Maustaste \xF6" "ffnet Fenster der aktuellen Wettkampfergebnisse");

  connect(trainings_knopf, &QAbstractButton::clicked, this, &TForm1::trainings_knopfClick);
  connect(stop_knopf, &QAbstractButton::clicked, this, &TForm1::stop);
  connect(abbruch_knopf, &QAbstractButton::clicked, this, &TForm1::abbruch);
  connect(ende_knopf, &QAbstractButton::clicked, this, &TForm1::beenden);
  connect(rechner_knopf, &QAbstractButton::clicked, this, &TForm1::rechner_knopfClick);
  drucken_menu_anlegen();

  new tasten_vorschau(this, [this](QKeyEvent& taste) {
    if (rueckmeldung_taste(taste)) return true;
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
  const programm_parameter parameter = ordner_bestimmen(argumente);
  vorgabe_ordner_ = ini_vorgegeben_ ? ini_ordner_ : datenordner_;
  laut_ = laut_lesen(parameter);
  // This edition sets the buttons' look again at every show.
  aussehen_bei_jedem_zeigen_ = true;
  alte_temp_dateien_aufraeumen(ini_ordner_, {vorgabe_datei, bestenliste_datei});
  lauf_anlegen(bahn_ausgabe_kfxminis(), trainer::zeit_vorsilbe_kinder);
  // The best list keeps to the settings' folder (see kfx).
  anbinden(this, einheit_, &trainer::minis_lauf, ini_ordner_, bestenliste_datei);
  // The buttons keep their distance to the bottom, below the speech switch; the lane fills
  // what is left.
  anker_setzen({drucken_knopf, trainings_knopf, rechnen_knopf, stop_knopf, abbruch_knopf,
                ende_knopf, rechner_knopf, ok_knopf},
               sprache_schalter->geometry().bottom() + 1 + 4, true);
}

void TForm1::nebenfenster_setzen(const nebenfenster& fenster) {
  n_ = fenster;
  nebenfenster_merken(n_);
  umgebung_anlegen<lauf_umgebung_minis>(n_.form4);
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

void TForm1::FormShow() {
  // The program's icon at every size, for this window and every one shown after it.
  programm_symbol_setzen("de.zanvo.kfxminis");
  trainer::lauf_zustand& z = daten_.zustand;
  TTrainervorgaben& v = einheit_.vorgaben;

  anzeigen_beginnen();
  setWindowTitle(titel_grund);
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
  training_zeigen(false);
  namen_zeigen(v.spielernamen, standard_vorname);

  z.bereit = true;
  z.bedienung_frei = true;
  titel_setzen();
  activateWindow();
  namen[0]->setFocus(Qt::OtherFocusReason);
}

void TForm1::fenster_anordnen() {
  if (angeordnet_) return;
  const fenster_anordnung a = kfxminis::fenster_anordnen(bildschirm_groesse());
  if (TForm2* f = n_.form2) {
    f->resize(a.ergebnis.size());
    f->setMinimumSize(a.ergebnis.size());
    f->setMaximumSize(a.ergebnis_max);
    trainer::client_ort_setzen(f, a.ergebnis.topLeft());
  }
  if (TForm3* f = n_.form3) trainer::client_ort_setzen(f, a.rechner.topLeft());
  if (n_.form10) trainer::client_ort_setzen(n_.form10, a.falsch.topLeft());
  if (n_.form11) trainer::client_ort_setzen(n_.form11, a.richtig.topLeft());
  if (TForm87* f = n_.form87) {
    f->setMaximumSize(a.bild.size());
    f->ort_setzen(a.bild.topLeft());
  }
  if (n_.form97) trainer::client_ort_setzen(n_.form97, a.personalisierung.topLeft());
  for (QWidget* f : std::initializer_list<QWidget*>{n_.form2, n_.form3, n_.form10, n_.form11,
                                                    n_.form87, n_.form97})
    if (f) auf_bildschirm_einpassen(*f);
  fenster_setzen(a.haupt.topLeft(), a.einstellungen.topLeft(), a.info.topLeft(),
                 a.meldung.topLeft(), n_.form91, n_.form92);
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
  if (daten_.zustand.lauf_aktiv) return false;
  ansagen(einheit_, ansage::programm_beenden);
  if (!ende_fragen("PROGRAMM BEENDEN?", "PROGRAMMENDE QUIZZANO FOR KIDS")) return false;
  if (n_.form4) n_.form4->programmende_schliessen();
  return true;
}

void TForm1::FormClose() {
  vorgaben_uebernehmen();
  vorgaben_sichern(ini_ordner_, einheit_.vorgaben);
}

void TForm1::vorgaben_gezeigt() {
  // What the window shows without a settings file is what every start without one shows:
  // an end that changed none of it has nothing to keep.
  const TTrainervorgaben vorher = einheit_.vorgaben;
  vorgaben_uebernehmen();
  trainer::vorgaben_als_unveraendert_merken(vorgaben_text(einheit_.vorgaben));
  einheit_.vorgaben = vorher;
}

void TForm1::vorgaben_uebernehmen() {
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
}

bool TForm1::FormKeyDown(QKeyEvent& taste) {
  if (taste.key() == Qt::Key_F1 && taste.modifiers() == Qt::NoModifier) {
    meldungsbox_zeigen("benutzbare Startparameter", startparameter_text(), meldungs_symbol::frage);
    return true;
  }
  // Not during a run: the loop reads the switch.
  return tasten_ausfuehren(taste, daten_.zustand.bedienung_frei);
}

void TForm1::mousePressEvent(QMouseEvent* ereignis) {
  hauptfenster_basis::mousePressEvent(ereignis);
  // Only on a free spot: a button passes on the right press it ignores.
  if (ereignis->button() == Qt::RightButton && klick_.frei(ereignis->position().toPoint()) &&
      n_.form97)
    n_.form97->exec();
}

void TForm1::trainings_knopfClick() {
  TTrainervorgaben& v = einheit_.vorgaben;
  v.training = trainings_knopf->isChecked();
  trainer::fuss_fuer_modus(*fuss, v.training, fuss_kinder);
  training_zeigen(false);
  ansagen(einheit_, v.training ? ansage::training : ansage::wettkampf);
}

void TForm1::rechner_knopfClick() {
  ansagen(einheit_, ansage::kalkulo_rufen);
  rechner_zeigen();
}

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis) {
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (ziel != namen[i]) continue;
    if (ereignis->type() == QEvent::KeyPress) {
      // Only a typed character is judged: Delete, Tab, the arrows, Home, End and the Ctrl
      // shortcuts keep their ways (X11 gives Delete and Tab a character of their own).
      const char16_t getippt = tasten_zeichen(static_cast<const QKeyEvent&>(*ereignis));
      if (getippt == 0) return false;
      const char byte = nach_1252(QString(QChar(getippt))).front();
      const auto zeichen = namen_filter(byte);
      if (!zeichen) return true;
      if (*zeichen != byte) {
        namen[i]->insert(aus_1252(std::string(1, *zeichen)));
        return true;
      }
      return false;
    }
  }
  return hauptfenster_basis::eventFilter(ziel, ereignis);
}

}  // namespace kfxminis
