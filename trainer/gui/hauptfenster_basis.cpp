/*
 * Builds and runs the part both trainers' main windows share: the name fields, the command
 * buttons, the status bar and the run's clock and answer keys, then the hooks through which the
 * results window, the calculator and the run reach back into the window. The builders depend on
 * each other's results, so their order matters: `fuss_anlegen` before `lauf_anlegen` (the clock
 * gets the status bar), and `lauf_anlegen` before `nebenfenster_merken` (it uses the answer keys).
 * The hooks read the edition's settings and best list through pointers that `anbinden` sets. Keys,
 * clicks, moves and resizes of the window are routed here. The Ende button, the close box and the
 * session's end all reach the files through `ende_sichern`.
 */
#include "trainer/gui/hauptfenster_basis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

#include "common/kern/zufall.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/fenster_gezeigt.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "trainer/gui/bestenliste_sanduhr.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/kern/meldung.h"

namespace trainer {
namespace {

// The command column's x and width match the name group at (4, y), 112 wide, so the buttons line
// up under it.
constexpr int knopf_links = 4;
constexpr int knopf_breite = 112;
constexpr std::uint32_t fokusfarbe = 0xFCFDDB;         // RGB(219, 253, 252)
constexpr std::uint32_t training_an_farbe = 0x78BA0A;  // RGB(10, 186, 120)
// The training button's text colour while the mode is off; the 'on' colour is given as a packed
// value and converted by `schriftfarbe_setzen`.
const QColor training_aus_farbe{128, 128, 128};

// Accepts null and closes only a visible window, so a hidden or not yet built window gets no close
// event.
void schliessen_wenn_offen(QWidget* w) {
  if (w && w->isVisible()) w->close();
}

}  // namespace

// `CustomizeWindowHint` drops the default decorations, so only the listed ones remain: title,
// system menu, minimise and close, no maximise. `bahnen_` is built here from `ausgabe`;
// `lauf_anlegen` later reads it.
hauptfenster_basis::hauptfenster_basis(QSize client, const bahn_ausgabe& ausgabe)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      bahnen_(ausgabe),
      folge_(this) {
  setObjectName("TForm1");
  setFont(QFont("Tahoma", 8));
  setFixedSize(client);
  // The anchors take the design client size as the reference from which `resizeEvent` places the
  // anchored controls.
  anker_ = anker_satz(client);
  // The answer keys come to the window itself while a task falls.
  setFocusPolicy(Qt::ClickFocus);
}

hauptfenster_basis::~hauptfenster_basis() = default;

// Read by `name_Enter`; the default `npos` maximum never cuts the text.
void hauptfenster_basis::gesamtzeit_text_setzen(std::string vor_name, std::size_t hoechstens) {
  eigen_.gesamtzeit_fuer = std::move(vor_name);
  eigen_.gesamtzeit_max = hoechstens;
}

// `besten_` is rebuilt from the folder and file name before reading; needs `anbinden` to have set
// `eigen_.bestenliste`, which is dereferenced here.
void hauptfenster_basis::bestenliste_lesen() {
  besten_ = besten_datei(eigen_.besten_ordner, eigen_.besten_datei);
  besten_.lesen(*eigen_.bestenliste);
}

// Writes through the same `besten_` that the last `bestenliste_lesen` set up.
void hauptfenster_basis::bestenliste_schreiben() { besten_.schreiben(*eigen_.bestenliste); }

programm_parameter hauptfenster_basis::ordner_bestimmen(const std::vector<std::string>& argumente) {
  programmordner_ = programm_ordner();
  datenordner_ = datenordner_bestimmen();
  programm_parameter parameter = parameter_lesen(argumente);
  // Without an /INI parameter `ini_ordner_` is empty, not the parameter's value.
  ini_vorgegeben_ = parameter.ini_ordner_modus;
  ini_ordner_ = ini_vorgegeben_ ? parameter.ini_ordner : std::string();
  return parameter;
}

// Fields are 21 high every 26 pixels from y 18, so the fourth spans 96 to 117 inside the 128-high
// group. The event filter lets `eventFilter` see each field's focus changes.
void hauptfenster_basis::namensfelder_anlegen(const QString& titel, int y) {
  sportler_namen = new QGroupBox(titel, this);
  sportler_namen->setObjectName("sportler_namen");
  sportler_namen->setGeometry(4, y, 112, 128);
  for (int i = 0; i < 4; ++i) {
    auto* feld = new QLineEdit(sportler_namen);
    feld->setObjectName(QString("name_%1").arg(i + 1));
    feld->setGeometry(6, 18 + 26 * i, 100, 21);
    feld->setToolTip(
        aus_1252(std::to_string(i + 1) + ". Sportler (unten in der Fusszeile seine Gesamtzeit)"));
    namensfeld_einrichten(feld);
    feld->installEventFilter(this);
    namen[i] = feld;
  }
}

modern_knopf* hauptfenster_basis::knopf_anlegen(int y, int hoehe, const char* name,
                                                const char* text, const char* hinweis) {
  auto* k = new modern_knopf(aus_1252(text), this);
  k->setObjectName(name);
  k->setToolTip(aus_1252(hinweis));
  k->setGeometry(knopf_links, y, knopf_breite, hoehe);
  // Speed buttons: they never take the focus from the answer being typed.
  k->setFocusPolicy(Qt::NoFocus);
  return k;
}

// Each button starts `hoehe + abstand` below the one before; with hoehe 25 and abstand 3 the
// answer button starts at y + 168. Only Start and the answer button are connected here.
void hauptfenster_basis::knoepfe_anlegen(int y, int hoehe, int abstand, int ok_hoehe,
                                         const std::array<const char*, 7>& texte,
                                         const char* ok_hinweis) {
  const int schritt = hoehe + abstand;
  trainings_knopf = knopf_anlegen(y, hoehe, "trainings_knopf", texte[0],
                                  "Trainingslauf ohne Zeitnahme (unbegrenzte Aufgabenzahl)");
  trainings_knopf->setCheckable(true);
  rechnen_knopf = knopf_anlegen(y + schritt, hoehe, "rechnen_knopf", texte[1],
                                "der Wettbewerb oder das Training kann beginnen");
  stop_knopf = knopf_anlegen(y + 2 * schritt, hoehe, "stop_knopf", texte[2],
                             "Unterbrechung des Wettbewerbs");
  abbruch_knopf = knopf_anlegen(y + 3 * schritt, hoehe, "abbruch_knopf", texte[3],
                                "aktuellen Wettbewerb abbrechen");
  ende_knopf = knopf_anlegen(y + 4 * schritt, hoehe, "ende_knopf", texte[4], "Programmende");
  rechner_knopf = knopf_anlegen(y + 5 * schritt, hoehe, "rechner_knopf", texte[5],
                                "Kalkulo aktivieren");
  ok_knopf = knopf_anlegen(y + 6 * schritt, ok_hoehe, "ok_knopf", texte[6], ok_hinweis);
  connect(rechnen_knopf, &QAbstractButton::clicked, this, &hauptfenster_basis::rechnen);
  // The lambda passes `daten_.zustand` as it is at the moment of the click.
  connect(ok_knopf, &QAbstractButton::clicked, this, [this] { ok_knopfClick(daten_.zustand); });
}

void hauptfenster_basis::fuss_anlegen(std::vector<int> breiten, const std::string& hinweis) {
  fuss = new fuss_leiste(this, std::move(breiten));
  fuss->setObjectName("fuss");
  // Full width, at the bottom, as high as the bar's size hint; it relies on the fixed size set in
  // the constructor.
  fuss->setGeometry(0, height() - fuss->sizeHint().height(), width(), fuss->sizeHint().height());
  fuss->setToolTip(aus_1252(hinweis));
  connect(fuss, &fuss_leiste::geklickt, this, &hauptfenster_basis::fussClick);
  connect(fuss, &fuss_leiste::zeiger_bei, this, &hauptfenster_basis::fussMouseMove);
}

// Needs `fuss` from `fuss_anlegen`, which the clock is given. The clock starts stopped and the
// task colour at 0.
void hauptfenster_basis::lauf_anlegen(const bahn_ausgabe& ausgabe, std::string zeit_vorsilbe) {
  anzeige = std::make_unique<bahn_anzeige>(this, bahnen_, ausgabe);
  daten_.bahnhoehe = bahnen_.bahnhoehe();
  daten_.boeden_zuruecksetzen();
  daten_.aufgabenfarbe = 0;
  daten_.zustand.uhr_laeuft = false;
  uhr = new aufgaben_uhr(daten_.zustand, fuss, std::move(zeit_vorsilbe), this);
  antwort_tasten_ = new antwort_tasten(daten_.zustand, this);
}

// Needs `antwort_tasten_` from `lauf_anlegen`; the results and settings windows are registered as
// they are, null included.
void hauptfenster_basis::nebenfenster_merken(const hauptfenster_nebenfenster& fenster) {
  fenster_ = fenster;
  antwort_tasten_->fenster_hinzufuegen(fenster_.ergebnis);
  antwort_tasten_->fenster_hinzufuegen(fenster_.einstellungen);
}

// Every entry points into this window or its remembered windows, so the result is valid only while
// they live.
lauf_fenster hauptfenster_basis::lauf_fenster_bauen() {
  lauf_fenster f;
  f.hauptfenster = this;
  f.bahnen = &bahnen_;
  f.anzeige = anzeige.get();
  f.bilder = fenster_.bilder;
  f.fuss = fuss;
  f.richtig = fenster_.richtig;
  f.falsch = fenster_.falsch;
  f.namen = namen;
  f.rechner = fenster_.rechner;
  f.elemente = {
      {bedienelement::ende_knopf, ende_knopf},
      {bedienelement::rechnen_knopf, rechnen_knopf},
      {bedienelement::trainings_knopf, trainings_knopf},
      {bedienelement::stop_knopf, stop_knopf},
      {bedienelement::rechner_knopf, rechner_knopf},
      {bedienelement::sportler_namen, sportler_namen},
  };
  f.ergebnisse_zeigen = [this] { fussClick(); };
  // Does nothing while no results window is known.
  f.bestenliste_geaendert = [this] {
    if (fenster_.ergebnis) fenster_.ergebnis->bestenliste_auffrischen();
  };
  return f;
}

hauptfenster_bedienung hauptfenster_basis::bedienung() const { return bedienung_von(*this); }

ergebnis_wirt hauptfenster_basis::wirt_ergebnis() {
  ergebnis_wirt w;
  // Copies the players from `daten_` at each call, so the results window shows the totals as they
  // are when it asks.
  w.sportler = [this] {
    std::array<besten_sportler, 4> s;
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = {daten_.sportler[i].name, daten_.sportler[i].gesamtzeit,
              daten_.sportler[i].gesamtzeit_text};
    return s;
  };
  w.bestenliste = [this] { return eigen_.bestenliste; };
  w.rueckmeldungen_schliessen = [this] {
    schliessen_wenn_offen(fenster_.falsch);
    schliessen_wenn_offen(fenster_.richtig);
  };
  // A move of the results window is handed to `folge_`, which keeps its offset to the main window.
  w.verschoben = [this] { folge_.verschoben(fenster_.ergebnis); };
  return w;
}

common::kalkulo_wirt hauptfenster_basis::wirt_rechner() {
  common::kalkulo_wirt w;
  // Reads and writes the term in the edition's settings through the pointer from `anbinden`;
  // calling this before that dereferences null.
  w.term_lesen = [this] { return *eigen_.rechner_term; };
  w.term_speichern = [this](const std::string& term) { *eigen_.rechner_term = term; };
  // Releases the calculator button that was shown pressed.
  w.knopf_freigeben = [this] { rechner_knopf->setDown(false); };
  w.verschoben = [this] { folge_.verschoben(fenster_.rechner); };
  return w;
}

void hauptfenster_basis::aussehen_setzen() {
  aussehen_kfxminis(*this);
  for (QLineEdit* feld : namen) feldfarbe_setzen(feld, Qt::white);
}

void hauptfenster_basis::anzeigen_beginnen() {
  zufall::neu_saeen();
  aussehen_setzen();
}

// Shows the window system makes (such as a restore from minimised) are skipped entirely.
// `gezeigt_` lets `FormShow` run only once, and `sitzung_endet` checks it so nothing is written
// before the settings were read.
void hauptfenster_basis::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ereignis->spontaneous()) return;
  if (aussehen_bei_jedem_zeigen_) aussehen_setzen();
  if (gezeigt_) return;
  gezeigt_ = true;
  eigen_.FormShow();
  if (eigen_.vorgaben_gezeigt) eigen_.vorgaben_gezeigt();
  // The best list was read before the notice dialog existed: what its reading told comes
  // now, in its order before what the settings told; at the program's start once this
  // window is on the screen.
  speicher_meldungen_nachholen();
  meldungen_nach_dem_fenster(*this);
}

void hauptfenster_basis::training_zeigen(bool fett) {
  const bool an = trainings_knopf->isChecked();
  trainings_knopf->setToolTip(aus_1252(
      an ? "Trainings-Modus ist EIN, d.h. Training ohne Zeitnahme ist aktiviert (keine "
           "Begrenzung der Runden-/Aufgabenzahl)"
         : "Trainings-Modus ist AUS, d.h. Wettkampf-Modus ist aktiviert (vorgegebene "
           "Runden-/Aufgabenzahl)"));
  // Without `fett` the font is left as it is; only the hint and the colour change.
  if (fett) {
    QFont f = trainings_knopf->font();
    f.setBold(an);
    trainings_knopf->setFont(f);
  }
  if (an)
    trainings_knopf->schriftfarbe_setzen(training_an_farbe);
  else
    trainings_knopf->schriftfarbe_setzen(training_aus_farbe);
}

void hauptfenster_basis::namen_zeigen(const std::array<std::string, 4>& spielernamen,
                                      const QString& standard) {
  // Needs `namensfelder_anlegen` to have run, since every field is dereferenced.
  for (std::size_t i = 0; i < namen.size(); ++i) namen[i]->setText(aus_1252(spielernamen[i]));
  if (namen[0]->text().isEmpty()) namen[0]->setText(standard);
}

void hauptfenster_basis::rechner_zeigen() {
  if (!fenster_.rechner) return;
  // The settings window stays on top: a calculator opening under it would hide its
  // display and keys. Its place counts as a move of its own, so it follows the main
  // window from there.
  QWidget* einstellungen = fenster_.einstellungen;
  // Only a calculator about to appear is moved; a visible one stays where it was put.
  if (!fenster_.rechner->isVisible() && einstellungen && einstellungen->isVisible()) {
    const QRect aussen = aeussere_geometrie(*fenster_.rechner);
    const QRect platz = neben_platz(aussen, einstellungen->frameGeometry(), bildschirm_frei());
    if (platz != aussen)
      client_ort_setzen(fenster_.rechner,
                        client_ort(fenster_.rechner) + platz.topLeft() - aussen.topLeft());
  }
  fenster_.rechner->show();
  fenster_.rechner->raise();
  fenster_.rechner->activateWindow();
}

void hauptfenster_basis::rechnen() {
  // No run starts once the program is ending (a Start pressed just after the signal).
  if (!umgebung_ || daten_.zustand.lauf_aktiv || programmende_angefordert()) return;
  programmende_waechter& waechter = programmende_waechter::instanz();
  // Reset before the run so only a request made during this run counts after it.
  waechter.zuruecksetzen();
  // The run returns only when it is over; its result is kept for `letzter_lauf`.
  letzter_lauf_ = eigen_.lauf(*umgebung_);
  // A termination signal ends the program itself once the run has unwound.
  if (waechter.angefordert() && !programmende_angefordert() && !QCoreApplication::closingDown())
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool hauptfenster_basis::ende_fragen(const char* frage, const char* titel) {
  lauf_zustand& z = daten_.zustand;
  // All three flags are set, so a run waiting for an answer, a pause or an abort stops waiting.
  z.antwort_abgegeben = true;
  z.abbruch_verlangt = true;
  z.pause_verlangt = true;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  schliessen_wenn_offen(fenster_.ergebnis);
  schliessen_wenn_offen(fenster_.rechner);
  schliessen_wenn_offen(fenster_.info);
  if (frage_stellen(frage, "", titel, 2, 1) != antwort_ja) {
    // On any answer but Ja the window is enabled again and the flags stay as set.
    setEnabled(true);
    return false;
  }
  return true;
}

// The body runs through `ende_`: the best list first, then the edition's settings.
void hauptfenster_basis::ende_sichern() {
  ende_.sichern([this] {
    // The best list and the settings that find no place are named in one message, while
    // the window is still there: once it has closed, the end of the program must not wait
    // for a notice (the application's quit would be refused by the open notice).
    speicher_meldungen_sammeln zusammen;
    // Both files of the folder after one wait for its lock at most; a file that did not
    // change is not written and takes no lock.
    const sperren_halten eine_wartezeit;
    bestenliste_schreiben();
    eigen_.FormClose();
  });
}

void hauptfenster_basis::ende() {
  // Once a termination signal ends the program, nothing is asked any more.
  if (programmende_angefordert()) return;
  if (!eigen_.ende_bestaetigt()) return;
  ende_sichern();
  // Set before `close()` so `closeEvent` accepts without asking a second time.
  schliessen_erlaubt_ = true;
  close();
}

void hauptfenster_basis::closeEvent(QCloseEvent* ereignis) {
  // The close box asks like the Ende button (and does nothing during a run, nor once a
  // termination signal ends the program).
  if (!schliessen_erlaubt_ && (programmende_angefordert() || !eigen_.ende_bestaetigt())) {
    ereignis->ignore();
    return;
  }
  schliessen_erlaubt_ = true;
  // Reached again after `ende`; the end step itself is shared through `ende_`.
  ende_sichern();
  ereignis->accept();
}

void hauptfenster_basis::sitzung_endet() {
  if (!gezeigt_) return;
  // A running run is aborted only when the end step has not begun yet.
  if (!ende_.begonnen() && daten_.zustand.lauf_aktiv) abbruch(daten_.zustand);
  ende_sichern();
  schliessen_erlaubt_ = true;
}

bool hauptfenster_basis::rueckmeldung_taste(const QKeyEvent& taste) {
  // The open windows are collected first; with none open the key is not taken.
  std::vector<rueckmeldung_fenster*> offen;
  for (rueckmeldung_fenster* f : {fenster_.falsch, fenster_.richtig})
    if (f && f->isVisible()) offen.push_back(f);
  if (offen.empty()) return false;
  switch (taste.key()) {
    // Modifier keys are passed on, so key combinations reach the window's keys.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;
    case Qt::Key_Escape:
      // Esc while the controls are locked is left to `tasten_ausfuehren`, which presses Abbruch.
      if (!daten_.zustand.bedienung_frei) return false;
      break;
    default:
      break;
  }
  for (rueckmeldung_fenster* f : offen) f->schliessen();
  return true;
}

bool hauptfenster_basis::tasten_ausfuehren(QKeyEvent& taste, bool umschalten_erlaubt) {
  switch (taste_deuten(taste)) {
    case haupttaste::naechstes:
      focusNextChild();
      return true;
    case haupttaste::voriges:
      focusPreviousChild();
      return true;
    case haupttaste::escape:
      // The button that is usable is shown pressed for 200 ms, as for the Esc of the results
      // window.
      knopf_druecken(daten_.zustand.bedienung_frei ? ende_knopf : abbruch_knopf, 200);
      return true;
    case haupttaste::training_umschalten:
      // Not during a run: the mode is read when it starts.
      if (umschalten_erlaubt && !daten_.zustand.lauf_aktiv && trainings_knopf->isEnabled()) {
        trainings_knopf->setChecked(!trainings_knopf->isChecked());
        eigen_.trainings_knopfClick();
      }
      // The mode key is taken even when switching is not allowed, so it goes nowhere else.
      return true;
    case haupttaste::keine:
      break;
  }
  return false;
}

void hauptfenster_basis::fenster_setzen(QPoint haupt, QPoint einstellungen, QPoint info,
                                        QPoint dialog, QWidget* meldung, QWidget* frage) {
  // `angeordnet_` also gates `moveEvent`, so moves before this placement drag no other window.
  if (angeordnet_) return;
  client_ort_setzen(this, haupt);
  if (fenster_.einstellungen) client_ort_setzen(fenster_.einstellungen, einstellungen);
  if (fenster_.info) client_ort_setzen(fenster_.info, info);
  if (meldung) client_ort_setzen(meldung, dialog);
  if (frage) client_ort_setzen(frage, dialog);
  // On a small screen: on it whole, before the following windows take their offsets.
  for (QWidget* w : std::initializer_list<QWidget*>{this, fenster_.einstellungen, fenster_.info,
                                                    meldung, frage})
    if (w) auf_bildschirm_einpassen(*w);
  folge_.folgen_lassen(fenster_.ergebnis);
  folge_.folgen_lassen(fenster_.rechner);
  folge_.folgen_lassen(fenster_.einstellungen);
  angeordnet_ = true;
}

void hauptfenster_basis::anker_setzen(std::vector<QWidget*> spalte, int spalte_oben,
                                      bool bahn_mit) {
  // The status bar follows both sides and the bottom; each column button keeps its distance to the
  // bottom.
  if (fuss) anker_.setzen(fuss, anker::links | anker::rechts | anker::unten);
  for (QWidget* k : spalte) anker_.setzen(k, anker::links | anker::unten);
  if (bahn_mit && anzeige) {
    anker_.setzen(anzeige->PaintBox1, anker::alle);
    anker_.setzen(anzeige->PaintBox2, anker::alle);
  }
  spalte_ = std::move(spalte);
  spalte_oben_ = spalte_oben;
}

void hauptfenster_basis::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  anker_.anwenden(size());
  if (spalte_.empty()) return;
  // The column where its anchors put it; too high, it goes from `spalte_oben_` down to
  // where its bottom is anchored, every button and gap shorter by the same factor.
  const QRect erster = anker_.ort(spalte_.front(), size());
  // Nothing more happens when the anchored column starts at or below `spalte_oben_`.
  if (erster.top() >= spalte_oben_) return;
  const QRect letzter = anker_.ort(spalte_.back(), size());
  const int entwurf_oben = erster.top();
  // Example: `spalte_oben_` 200, anchored first top 150, last bottom + 1 at 400: factor (400 -
  // 200) / (400 - 150) = 0.8; a button at 300 moves to 200 + 120 = 320, the bottom stays at 400.
  // With the bottom at or above `spalte_oben_` the factor is 0 and every button gets height 0 at
  // `spalte_oben_`.
  const double faktor = static_cast<double>(std::max(0, letzter.bottom() + 1 - spalte_oben_)) /
                        (letzter.bottom() + 1 - entwurf_oben);
  const auto neu = [&](int y) {
    return spalte_oben_ + static_cast<int>(std::lround((y - entwurf_oben) * faktor));
  };
  for (QWidget* k : spalte_) {
    const QRect g = anker_.ort(k, size());
    const int oben = neu(g.top());
    // Height comes from the rounded bottom minus the rounded top, so neighbouring buttons meet
    // without a rounding gap.
    k->setGeometry(g.x(), oben, g.width(), neu(g.bottom() + 1) - oben);
  }
}

void hauptfenster_basis::nebenfenster_nachfuehren() { folge_.nachfuehren(bildschirm_groesse()); }

void hauptfenster_basis::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  if (angeordnet_) nebenfenster_nachfuehren();
}

void hauptfenster_basis::mousePressEvent(QMouseEvent* ereignis) {
  // The press is recorded first, so the release can tell a click on the background from one that
  // began on a control.
  klick_.druck(*ereignis);
  QWidget::mousePressEvent(ereignis);
}

// A click on the background itself, not a press that began on a control or a label and
// was released over the background.
void hauptfenster_basis::mouseReleaseEvent(QMouseEvent* ereignis) {
  // The base handler runs first; only a click `klick_` confirms opens the info window.
  QWidget::mouseReleaseEvent(ereignis);
  if (klick_.loslassen(*ereignis)) FormClick();
}

void hauptfenster_basis::FormClick() {
  // Modal, and only while `bereit` is set.
  if (daten_.zustand.bereit && fenster_.info) fenster_.info->exec();
}

bool hauptfenster_basis::eventFilter(QObject* ziel, QEvent* ereignis) {
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (ziel != namen[i]) continue;
    // Field indices are 1-based for `name_Enter` and `Farbe_aus`.
    if (ereignis->type() == QEvent::FocusIn) name_Enter(static_cast<int>(i) + 1);
    if (ereignis->type() == QEvent::FocusOut) Farbe_aus(static_cast<int>(i) + 1);
  }
  // Nothing is consumed; the fields still get their own focus events.
  return QWidget::eventFilter(ziel, ereignis);
}

void hauptfenster_basis::name_Enter(int i) {
  // Indices outside 1..4 do nothing.
  if (i < 1 || i > 4) return;
  if (!*eigen_.training) {
    const TSportler& s = daten_.sportler[i - 1];
    std::string text = eigen_.gesamtzeit_fuer + s.name + ":  " + s.gesamtzeit_text;
    // Cut in bytes: with a maximum of 30 a 40-byte text keeps its first 30.
    if (text.size() > eigen_.gesamtzeit_max) text.resize(eigen_.gesamtzeit_max);
    // In training mode the panel is left as it is; the focus colour is set either way.
    fuss->panel_setzen(1, text);
  }
  feldfarbe_setzen(namen[i - 1], farbe_als_qcolor(fokusfarbe));
}

void hauptfenster_basis::Farbe_aus(int i) {
  if (i >= 1 && i <= 4) feldfarbe_setzen(namen[i - 1], Qt::white);
}

void hauptfenster_basis::fussClick() {
  // Both the status bar's click and the run's `ergebnisse_zeigen` hook end here.
  fenster_nach_vorn(fenster_.ergebnis);
}

void hauptfenster_basis::fussMouseMove(int x) {
  // The hint depends on the pointer's x and on the mode, so it is set anew on each move.
  fuss->setToolTip(aus_1252(fuss_hinweis(x, *eigen_.training)));
}

}  // namespace trainer
