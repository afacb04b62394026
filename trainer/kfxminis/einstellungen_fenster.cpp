/*
 * Builds and runs the settings window: four checkable kind buttons, a radio group of eight ranges
 * and a rounds spin box, each announcing a change through its signal. FormActivate copies the
 * stored rounds and range (`sportplatz`) into the controls, and FormDeactivate copies them back.
 * sportarten_setzen sets the kinds silently. FormShow starts a one-shot timer whose tick clears
 * `einheit_.sprachsperre`. The window refuses to close until programmende_schliessen allows it.
 */
#include "trainer/kfxminis/einstellungen_fenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/hauptfenster_hilfen.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/kern/ansagen.h"

namespace kfxminis {

// The radio with id i in `raum_gruppe` shows entry i, so `sportplatz` is that id plus one.
const std::array<const char*, 8> raum_texte = {
    "     0 ... 10", "     0 ... 20", "     0 ... 50", "     0 ... 100",
    "   -10 ... 10", "   -20 ... 20", "   -50 ... 50", " -100 ... 100"};

namespace {
// Milliseconds after a show before Triggern lifts the speech lock.
constexpr int sperr_ms = 2000;
// The spin box's background while it has the focus; white otherwise.
constexpr std::uint32_t fokusfarbe = 0xFCFDDB;  // RGB(219, 253, 252)
}  // namespace

// A tool window kept on top with a close button, though closeEvent ignores closing until
// programmende_schliessen.
TForm4::TForm4(QWidget* hauptfenster, kfxminis_einheit& einheit, einstellungen_wirt wirt)
    : QWidget(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint),
      hauptfenster_(hauptfenster),
      einheit_(einheit),
      wirt_(std::move(wirt)) {
  setObjectName("TForm4");
  setWindowTitle("QUIZZANO FOR KIDS");
  setToolTip(aus_1252("hier stellst du die Rechenart (Sportart), den Zahlbereich (Sportplatz) "
                      "und die Anzahl der Aufgaben (Runden) ein"));
  setFont(QFont("Tahoma", 8));
  setFixedSize(270, 210);

  rechen_modus = new QGroupBox("SPORTART", this);
  rechen_modus->setObjectName("rechen_modus");
  rechen_modus->setGeometry(4, 4, 130, 145);
  rechen_modus->setToolTip(aus_1252("w\xE4hle die Aufgabenart aus"));
  const std::array<const char*, 4> namen = {"plus_knopf", "minus_knopf", "mal_knopf", "div_knopf"};
  const std::array<const char*, 4> bilder = {":/kfxminis/plus.png", ":/kfxminis/minus.png",
                                             ":/kfxminis/mal.png", ":/kfxminis/geteilt.png"};
  const std::array<const char*, 4> hinweise = {"Zusammenz\xE4hlen/Addition", "Abziehen/Subtraktion",
                                               "Malnehmen/Multiplikation", "Teilen/Division"};
  const std::array<QPoint, 4> orte = {QPoint(6, 28), QPoint(66, 28), QPoint(6, 84), QPoint(66, 84)};
  // Button i stands for kind i + 1 in sportart_ansagen and sportart_an.
  for (int i = 0; i < 4; ++i) {
    auto* k = new modern_knopf(rechen_modus);
    k->setObjectName(namen[i]);
    k->setCheckable(true);
    k->setIcon(QIcon(bilder[i]));
    k->setIconSize(QSize(40, 40));
    k->setGeometry(orte[i].x(), orte[i].y(), 58, 54);
    k->setToolTip(aus_1252(hinweise[i]));
    // Each button on its own: a click always speaks, lock or not.
    connect(k, &QAbstractButton::toggled, this,
            [this, i](bool an) { sportart_ansagen(einheit_, i + 1, an); });
    sportart_knoepfe[i] = k;
  }

  zahlen_raum = new QGroupBox("SPORTPLATZ", this);
  zahlen_raum->setObjectName("zahlen_raum");
  zahlen_raum->setGeometry(138, 4, 127, 201);
  zahlen_raum->setToolTip(aus_1252("w\xE4hle den Zahlenraum aus"));
  raum_gruppe = new QButtonGroup(this);
  // The id given to addButton equals the index, so checkedId() maps straight to `raum_knoepfe` and
  // to `sportplatz` - 1.
  for (int i = 0; i < 8; ++i) {
    auto* r = new QRadioButton(aus_1252(raum_texte[i]), zahlen_raum);
    r->setGeometry(8, 20 + 22 * i, 112, 20);
    raum_gruppe->addButton(r, i);
    raum_knoepfe[i] = r;
  }
  // On the keyboard as in the other edition: each kind a Tab stop, the arrows move among
  // them two by two; the range one Tab stop at its choice.
  pfeile_im_raster({sportart_knoepfe.begin(), sportart_knoepfe.end()}, 2);
  auswahl_als_tabstopp(*raum_gruppe);
  // A switch toggles two radios; only the one turned on speaks, so each change is announced once.
  connect(raum_gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
    if (an) sportplatz_ansagen(einheit_, id + 1);
  });

  const char* runden_hinweis = "Anzahl der gestellten Aufgaben im Sport-Modus (nicht Training)";
  Label2 = new QLabel("RUNDEN:", this);
  Label2->setGeometry(6, 172, 70, 16);
  Label2->setToolTip(aus_1252(runden_hinweis));
  auf_zahl = new QSpinBox(this);
  auf_zahl->setObjectName("auf_zahl");
  auf_zahl->setGeometry(80, 170, 53, 22);
  // Shows 10 until FormActivate writes the stored rounds.
  auf_zahl->setRange(5, 99);
  auf_zahl->setValue(10);
  auf_zahl->setToolTip(aus_1252(runden_hinweis));
  // Routes the spin box's focus events to eventFilter for its colour.
  auf_zahl->installEventFilter(this);
  connect(auf_zahl, &QSpinBox::valueChanged, this, [this](int n) { runden_ansagen(einheit_, n); });

  Timer = new QTimer(this);
  Timer->setInterval(sperr_ms);
  connect(Timer, &QTimer::timeout, this, &TForm4::Triggern);

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyPress(taste); });
  aktivierung_ = new form_aktivierung(this, [this] { FormActivate(); }, [this] { FormDeactivate(); });
}

TForm4::~TForm4() = default;

void TForm4::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // Shows sent by the window system, such as a restore, skip FormShow, so the timer is not
  // restarted and the lock is not renewed.
  if (!ereignis->spontaneous()) FormShow();
}

void TForm4::FormShow() {
  aussehen_kfxminis(*this);
  trainer::feldfarbe_setzen(auf_zahl, Qt::white);
  // Until the tick, values set by the program (FormActivate, FormShow of the main window) stay
  // unannounced under the lock.
  Timer->start(sperr_ms);
}

void TForm4::Triggern() {
  einheit_.sprachsperre = false;
  // Stopping makes the timer fire only once per show.
  Timer->stop();
}

void TForm4::FormActivate() {
  schwierigkeit_uebernehmen(einheit_.vorgaben);
  auf_zahl->setValue(einheit_.vorgaben.runden);
  // `sportplatz` counts from 1. An out-of-range value, e.g. 0 giving -1, leaves the current
  // choice, because raum_waehlen checks 0..7.
  raum_waehlen(einheit_.vorgaben.sportplatz - 1);
}

void TForm4::FormDeactivate() {
  const int index = raum_index();
  // checkedId() is -1 when no radio is checked; `sportplatz` then keeps its value.
  if (index >= 0) einheit_.vorgaben.sportplatz = index + 1;
  einheit_.vorgaben.runden = auf_zahl->value();
}

bool TForm4::FormKeyPress(QKeyEvent& taste) {
  // Returning false leaves every other key to its normal handling.
  if (taste.key() != Qt::Key_Escape) return false;
  if (hauptfenster_) {
    hauptfenster_->activateWindow();
    hauptfenster_->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

std::vector<bool> TForm4::sportarten_gedrueckt() const {
  std::vector<bool> g;
  // Result order follows `sportart_knoepfe`: plus, minus, mal, div.
  for (const modern_knopf* k : sportart_knoepfe) g.push_back(k->isChecked());
  return g;
}

void TForm4::sportarten_setzen(const TTrainervorgaben& v) {
  for (int i = 0; i < 4; ++i) {
    // The program's own setting is not a child's click: no announcement.
    const QSignalBlocker sperre(sportart_knoepfe[i]);
    sportart_knoepfe[i]->setChecked(sportart_an(v, i + 1));
  }
}

int TForm4::raum_index() const { return raum_gruppe->checkedId(); }

void TForm4::raum_waehlen(int index) {
  // Indices outside 0..7 are ignored.
  if (index >= 0 && index < 8) raum_knoepfe[index]->setChecked(true);
}

void TForm4::programmende_schliessen() {
  schliessen_erlaubt_ = true;
  close();
}

void TForm4::closeEvent(QCloseEvent* ereignis) {
  // A user's close is refused so the window stays beside the main window for the whole run.
  if (schliessen_erlaubt_)
    ereignis->accept();
  else
    ereignis->ignore();
}

void TForm4::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  // Both host callbacks may be empty and are called only when set.
  if (wirt_.verschoben) wirt_.verschoben();
}

void TForm4::mousePressEvent(QMouseEvent* ereignis) {
  QWidget::mousePressEvent(ereignis);
  // Only a right press that druck_auf_fenster places on this window opens the results.
  if (ereignis->button() == Qt::RightButton &&
      trainer::druck_auf_fenster(*this, ereignis->position().toPoint()) &&
      wirt_.ergebnisse_zeigen)
    wirt_.ergebnisse_zeigen();
}

bool TForm4::eventFilter(QObject* ziel, QEvent* ereignis) {
  if (ziel == auf_zahl) {
    if (ereignis->type() == QEvent::FocusIn)
      trainer::feldfarbe_setzen(auf_zahl, farbe_als_qcolor(fokusfarbe));
    else if (ereignis->type() == QEvent::FocusOut)
      trainer::feldfarbe_setzen(auf_zahl, Qt::white);
  }
  // Always passes the event on, so the spin box still receives its focus events.
  return QWidget::eventFilter(ziel, ereignis);
}

}  // namespace kfxminis
