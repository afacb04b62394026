/*
 * Builds and runs the settings window: ten checkable kind buttons in a four-column grid, a radio
 * group for the number range, a difficulty slider with a number label and a rounds spin box, all
 * at fixed places in a 268×198 client. The constructor fills the slider and the rounds field from
 * `einheit_.vorgaben` and sets the run's start tick and penalty. The activation hooks move values
 * between the controls and the settings: activation takes the slider's difficulty over and refills
 * the rounds field, and deactivation writes the rounds back. Every close is refused except the one
 * that `programmende_schliessen` allows.
 */
#include "trainer/kfx/einstellungen_fenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>

#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/text_1252.h"
#include "trainer/gui/hauptfenster_hilfen.h"

namespace kfx {
namespace {

// Fixed by `setFixedSize`; the two group rectangles and the bottom rows are laid out to fit inside
// it.
constexpr QSize client{268, 198};
constexpr QRect rechen_ort{4, 4, 160, 136};
constexpr QRect raum_ort{168, 4, 96, 136};
constexpr int knopf_seite = 36;
constexpr int knopf_abstand = 1;
// Button i sits in column i % 4 and row i / 4, each 37 pixels on. For i = 5 that gives x = 6 + 37
// = 43 and y = 20 + 37 = 57; the third row ends at y = 130, inside the 136-high group.
constexpr int knoepfe_je_zeile = 4;
constexpr QPoint erster_knopf{6, 20};
constexpr int raum_oben = 18;
constexpr int raum_schritt = 14;
// Written into the run's tempo by the constructor; they hold until the first
// `schwierigkeit_uebernehmen` replaces tick and penalty.
constexpr int takt_start = 100;
constexpr int strafzeit_start = 1500;
constexpr std::uint32_t knopf_unten = 0xE8E0D2;  // the kind buttons while down
// The rounds field's background while it has the focus; white otherwise.
QColor fokusfarbe() { return farbe_als_qcolor(0xFCFDDB); }

// What each kind's button shows, by kind code 1..10 (plus, minus, mal, div, prozent,
// einheit, kuerzen, klammer, flaechen, lingleich).
constexpr std::array<const char*, trainer::sportart_anzahl> knopf_texte = {
    "+", "-", "\xD7", ":", "%", "kg", "\xBD", "( )", "m\xB2", "x="};

// Plain text, so a "<" in a hint is never taken as markup; the tooltip is set only when a hint is
// given.
QLabel* label(QWidget* eltern, const char* text, const char* hinweis, QRect ort) {
  auto* l = new QLabel(aus_1252(text), eltern);
  l->setTextFormat(Qt::PlainText);
  if (hinweis) l->setToolTip(aus_1252(hinweis));
  l->setGeometry(ort);
  return l;
}

}  // namespace

TForm4::TForm4(QWidget* hauptfenster, kfx_einheit& einheit, einstellungen_wirt wirt)
    : QWidget(hauptfenster, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hauptfenster_(hauptfenster),
      einheit_(einheit),
      wirt_(std::move(wirt)) {
  setObjectName("TForm4");
  setWindowTitle("Quizzano");
  setToolTip(
      aus_1252("hier stellst du die Rechenart (Sportart), den Zahlbereich (Sportplatz), die Anzahl "
               "der Aufgaben (Runden) und den Schwierigkeitsgrad (Gegenwind) ein"));
  setFont(QFont("Tahoma", 8));
  setFixedSize(client);

  rechen_modus = new QGroupBox(aus_1252("Sportart"), this);
  rechen_modus->setObjectName("rechen_modus");
  rechen_modus->setToolTip(aus_1252("w\xE4hle die Aufgabenart aus"));
  rechen_modus->setGeometry(rechen_ort);
  for (int i = 0; i < trainer::sportart_anzahl; ++i) {
    // The loop runs in toggle order. The button is stored at position i, but its text is looked up
    // by the kind code that position maps to.
    const int code = trainer::schalter_zu_sportart(i);
    const trainer::sportart_eintrag& daten = trainer::sportart_daten(code);
    auto* k = new modern_knopf(aus_1252(knopf_texte[code - 1]), rechen_modus);
    k->setObjectName(QString(daten.name) + "_knopf");
    k->setToolTip(aus_1252(daten.hinweis));
    k->setCheckable(true);
    k->setAutoDefault(false);
    k->setGeometry(erster_knopf.x() + (i % knoepfe_je_zeile) * (knopf_seite + knopf_abstand),
                   erster_knopf.y() + (i / knoepfe_je_zeile) * (knopf_seite + knopf_abstand),
                   knopf_seite, knopf_seite);
    QFont f = k->font();
    f.setPointSize(10);
    f.setBold(true);
    k->setFont(f);
    sportart_knoepfe[i] = k;
  }

  zahlen_raum = new QGroupBox(aus_1252("Sportplatz"), this);
  zahlen_raum->setObjectName("zahlen_raum");
  zahlen_raum->setToolTip(aus_1252("w\xE4hle den Zahlenraum aus"));
  zahlen_raum->setGeometry(raum_ort);
  raum_gruppe = new QButtonGroup(this);
  // Radio button i stands at y = 18 + 14·i and gets group id i, so `checkedId` yields the 0-based
  // range index, or -1 with nothing chosen.
  for (int i = 0; i < trainer::sportplatz_anzahl; ++i) {
    auto* r = new QRadioButton(aus_1252(trainer::sportplatz_daten(i + 1).text), zahlen_raum);
    r->setGeometry(4, raum_oben + i * raum_schritt, raum_ort.width() - 6, raum_schritt);
    raum_gruppe->addButton(r, i);
    raum_knoepfe[i] = r;
  }
  // On the keyboard: Tab stops at each kind, Space switches it, the arrows move among the
  // kinds as they stand; the range is one Tab stop at its choice, the arrows choose.
  pfeile_im_raster({sportart_knoepfe.begin(), sportart_knoepfe.end()}, knoepfe_je_zeile);
  auswahl_als_tabstopp(*raum_gruppe);

  const char* schwierig_hinweis =
      "Schwierigkeitsgrad w\xE4hlen: 1=einfach  (kein Gegenwind)  10=schwierig (starker "
      "Gegenwind)";
  gegenwind_label = label(this, "Gegenwind:", schwierig_hinweis, {6, 148, 70, 16});
  s_schwierig = new QSlider(Qt::Horizontal, this);
  s_schwierig->setObjectName("s_schwierig");
  // Page step 1, so a click on the groove moves one step at a time.
  s_schwierig->setRange(1, 10);
  s_schwierig->setPageStep(1);
  s_schwierig->setTickPosition(QSlider::TicksBelow);
  s_schwierig->setTickInterval(1);
  s_schwierig->setToolTip(aus_1252(schwierig_hinweis));
  s_schwierig->setGeometry(78, 144, 152, 24);
  s_anzeige = label(this, "", "aktueller Schwierigkeitsgrad", {236, 148, 26, 16});
  s_anzeige->setObjectName("s_anzeige");
  // Only the label follows the slider; the settings change only through
  // `schwierigkeit_uebernehmen`.
  connect(s_schwierig, &QSlider::valueChanged, this, &TForm4::s_schwierigChange);

  const char* runden_hinweis = "Anzahl der gestellten Aufgaben im Sport-Modus (nicht Training)";
  runden_label = label(this, "Anzahl Runden:", runden_hinweis, {6, 174, 90, 16});
  auf_zahl = new QSpinBox(this);
  auf_zahl->setObjectName("auf_zahl");
  auf_zahl->setRange(5, 99);
  auf_zahl->setToolTip(aus_1252(runden_hinweis));
  auf_zahl->setGeometry(100, 171, 50, 21);
  // Lets `eventFilter` see the field's focus changes for its colour.
  auf_zahl->installEventFilter(this);

  // `setValue` signals only on a real change, so when the stored difficulty equals the slider's
  // start position no signal fires; the explicit call fills the label all the same.
  s_schwierig->setValue(einheit_.vorgaben.schwierigkeit);
  s_schwierigChange();
  auf_zahl->setValue(einheit_.vorgaben.runden);
  einheit_.tempo.takt = takt_start;
  einheit_.tempo.strafzeit = strafzeit_start;

  // Keys reach `FormKeyPress` before the focused control; only Esc is taken.
  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyPress(taste); });
  aktivierung_ = new form_aktivierung(
      this, [this] { FormActivate(); }, [this] { FormDeactivate(); });
}

TForm4::~TForm4() = default;

// Spontaneous shows come from the window system (for example after minimising), so only a show by
// the program reloads the look and the slider.
void TForm4::showEvent(QShowEvent* ereignis) {
  if (!ereignis->spontaneous()) FormShow();
  QWidget::showEvent(ereignis);
}

void TForm4::closeEvent(QCloseEvent* ereignis) {
  // The window stays open for the whole program.
  if (schliessen_erlaubt_)
    QWidget::closeEvent(ereignis);
  else
    ereignis->ignore();
}

// The flag is raised just for this one `close()` and lowered again, so every later close is
// refused once more.
void TForm4::programmende_schliessen() {
  schliessen_erlaubt_ = true;
  close();
  schliessen_erlaubt_ = false;
}

void TForm4::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  if (wirt_.verschoben) wirt_.verschoben();
}

void TForm4::mousePressEvent(QMouseEvent* ereignis) {
  // Only a right press that `trainer::druck_auf_fenster` accepts opens the results, and only when
  // the hook is set; the base handler runs in every case.
  if (ereignis->button() == Qt::RightButton &&
      trainer::druck_auf_fenster(*this, ereignis->position().toPoint()) &&
      wirt_.ergebnisse_zeigen)
    wirt_.ergebnisse_zeigen();
  QWidget::mousePressEvent(ereignis);
}

bool TForm4::eventFilter(QObject* ziel, QEvent* ereignis) {
  if (ziel == auf_zahl) {
    if (ereignis->type() == QEvent::FocusIn) trainer::feldfarbe_setzen(auf_zahl, fokusfarbe());
    if (ereignis->type() == QEvent::FocusOut) trainer::feldfarbe_setzen(auf_zahl, Qt::white);
  }
  // Returns the base result, so the spin box still gets its own focus events.
  return QWidget::eventFilter(ziel, ereignis);
}

void TForm4::FormShow() {
  aussehen_kfxminis(*this);
  // Sets the colour from the present focus, since no focus event may come with the show.
  trainer::feldfarbe_setzen(auf_zahl, auf_zahl->hasFocus() ? fokusfarbe() : QColor(Qt::white));
  // A slider move that was never taken over is dropped here.
  s_schwierig->setValue(einheit_.vorgaben.schwierigkeit);
  for (modern_knopf* k : sportart_knoepfe) k->farbe_gedrueckt_setzen(knopf_unten);
}

void TForm4::FormActivate() {
  schwierigkeit_uebernehmen();
  auf_zahl->setValue(einheit_.vorgaben.runden);
}

// `value()` is kept within 5..99 by the spin box's range.
void TForm4::FormDeactivate() { einheit_.vorgaben.runden = auf_zahl->value(); }

bool TForm4::FormKeyPress(QKeyEvent& taste) {
  // Esc counts as taken even without a main window.
  if (taste.key() != Qt::Key_Escape) return false;
  if (hauptfenster_) {
    hauptfenster_->activateWindow();
    hauptfenster_->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

void TForm4::s_schwierigChange() { s_anzeige->setText(QString::number(s_schwierig->value())); }

void TForm4::schwierigkeit_uebernehmen() {
  kfx::schwierigkeit_uebernehmen(einheit_, s_schwierig->value());
  // Shows the difficulty as the takeover stored it, not the raw slider position.
  s_anzeige->setText(QString::number(einheit_.vorgaben.schwierigkeit));
}

// Indexed by toggle position, not by kind code.
std::array<bool, trainer::sportart_anzahl> TForm4::sportarten_gedrueckt() const {
  std::array<bool, trainer::sportart_anzahl> gedrueckt{};
  for (std::size_t i = 0; i < gedrueckt.size(); ++i)
    gedrueckt[i] = sportart_knoepfe[i]->isChecked();
  return gedrueckt;
}

void TForm4::sportarten_setzen(const std::array<bool, trainer::sportart_anzahl>& gedrueckt) {
  for (std::size_t i = 0; i < gedrueckt.size(); ++i) sportart_knoepfe[i]->setChecked(gedrueckt[i]);
}

bool TForm4::sportart_pruefen() {
  return kfx::sportart_pruefen(sportarten_gedrueckt(), einheit_.vorgaben);
}

int TForm4::raum_index() const { return raum_gruppe->checkedId(); }

void TForm4::raum_waehlen(int index) {
  // Checking one button of the exclusive group unchecks the others.
  if (index >= 0 && index < trainer::sportplatz_anzahl) {
    raum_knoepfe[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; let go of it to clear the choice.
  raum_gruppe->setExclusive(false);
  for (QRadioButton* r : raum_knoepfe) r->setChecked(false);
  raum_gruppe->setExclusive(true);
}

void bedienung_freigeben(trainer::lauf_zustand& zustand, TForm4& einstellungen,
                         const trainer::hauptfenster_bedienung& bedienung, bool training) {
  // These four controls are the ones disabled during a run, along with the main window's controls.
  trainer::bedienung_freigeben(zustand, bedienung,
                               {einstellungen.zahlen_raum, einstellungen.s_schwierig,
                                einstellungen.rechen_modus, einstellungen.auf_zahl},
                               training);
}

}  // namespace kfx
