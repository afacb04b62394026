/*
 * Supplies the main window's run-side widgets. `fuss_leiste` keeps one Windows-1252 text per panel
 * and recomputes every panel's position from its design width and current text on each query.
 * `aufgaben_uhr` turns timer ticks into elapsed clock steps for `uhr_tick`. `antwort_tasten`, an
 * application-wide event filter, diverts answer keys from registered windows into `antwort_taste`
 * while an answer is expected. The free functions read and sort names and restore the controls
 * after a run.
 */
#include "trainer/gui/laufsteuerung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

#include "platform/kern/text_1252.h"
#include "platform/kern/uhr.h"
#include "trainer/kern/antwort_eingabe.h"

namespace trainer {
namespace {

constexpr int fuss_hoehe = 19;
constexpr int text_einzug = 3;
constexpr int panel_rand = 3;  // the gap to the next panel and the sunken edge
constexpr int uhr_takt_ms = 100;

}  // namespace

// One text slot per design width, so the panel count is fixed here; mouse tracking delivers move
// events without a button held, for `zeiger_bei`.
fuss_leiste::fuss_leiste(QWidget* eltern, std::vector<int> breiten)
    : QWidget(eltern), breiten_(std::move(breiten)), texte_(breiten_.size()) {
  setFixedHeight(fuss_hoehe);
  setMouseTracking(true);
}

std::vector<int> fuss_breiten_kfx() { return {120, 200, 50}; }

QSize fuss_leiste::sizeHint() const {
  int breite = 0;
  for (int b : breiten_) breite += b;
  return {breite, fuss_hoehe};
}

int fuss_leiste::panel_breite(int i) const {
  // A text wider than the panel's design width (a long name, a long score) widens it, so
  // that it is read whole; the last panel takes what is left.
  const int text = fontMetrics().horizontalAdvance(aus_1252(texte_[static_cast<std::size_t>(i)]));
  // Example: design width 120 and a text 150 pixels wide give max(120, 150 + 3 + 3) = 156.
  return std::max(breiten_[static_cast<std::size_t>(i)], text + text_einzug + panel_rand);
}

QRect fuss_leiste::panel_rechteck(int i) const {
  if (i < 0 || i >= panel_anzahl()) return {};
  int links = 0;
  for (int j = 0; j < i; ++j) links += panel_breite(j);
  int breite = panel_breite(i);
  // width() - links is negative when earlier panels overflow the bar; max then keeps the panel's
  // own width.
  if (i == panel_anzahl() - 1) breite = std::max(breite, width() - links);
  return {links, 0, breite, height()};
}

int fuss_leiste::panel_bei(int x) const {
  if (x < 0) return -1;
  for (int i = 0; i < panel_anzahl(); ++i) {
    // right() is inclusive, so x on a panel's last pixel still selects that panel.
    if (panel_rechteck(i).right() >= x) return i;
  }
  // An x past every panel's right edge counts as the last panel.
  return panel_anzahl() - 1;
}

void fuss_leiste::panel_setzen(int i, const std::string& text) {
  if (i < 0 || i >= panel_anzahl()) return;
  texte_[i] = text;
  // The run waits between its ticks; the new text must be seen before the next one.
  repaint();
}

std::string fuss_leiste::panel_text(int i) const {
  return i >= 0 && i < panel_anzahl() ? texte_[i] : std::string();
}

void fuss_leiste::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(palette().color(QPalette::WindowText));
  for (int i = 0; i < panel_anzahl(); ++i) {
    // Two pixels between the panels, as the system's status bar has them.
    const QRect r = panel_rechteck(i).adjusted(0, 2, -2, 0);
    qDrawShadePanel(&p, r, palette(), true, 1);
    // The text is inset 3 pixels from the left and 1 from the other edges, inside the sunken frame
    // drawn just before.
    p.drawText(r.adjusted(text_einzug, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter,
               aus_1252(texte_[i]));
  }
}

void fuss_leiste::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) emit geklickt();
  QWidget::mousePressEvent(ereignis);
}

void fuss_leiste::mouseMoveEvent(QMouseEvent* ereignis) {
  emit zeiger_bei(ereignis->position().toPoint().x());
  QWidget::mouseMoveEvent(ereignis);
}

void fuss_fuer_modus(fuss_leiste& fuss, bool training, const fuss_texte& texte,
                     bool gesamt_leeren) {
  if (training) {
    fuss.panel_setzen(0, "");
    if (gesamt_leeren) fuss.panel_setzen(1, "");
    fuss.panel_setzen(2, texte.training);
  } else {
    fuss.panel_setzen(0, texte.zeit);
    fuss.panel_setzen(1, texte.gesamtzeit);
    fuss.panel_setzen(2, "");
  }
}

// The step counter starts at the current clock reading, so the first tick counts only steps after
// construction.
aufgaben_uhr::aufgaben_uhr(lauf_zustand& zustand, fuss_leiste* fuss, std::string vorsilbe,
                           QObject* eltern)
    : QObject(eltern),
      zustand_(zustand),
      fuss_(fuss),
      vorsilbe_(std::move(vorsilbe)),
      schritte_(uhr::millisekunden()) {
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Precise: a coarse timer may fire a few milliseconds early or late every time.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(uhr_takt_ms);
  connect(Timer1, &QTimer::timeout, this, &aufgaben_uhr::Timer1Timer);
  Timer1->start();
}

void aufgaben_uhr::Timer1Timer() {
  const int n = schritte_.schritte(uhr::millisekunden());
  // Panel 0 changes only when `uhr_tick` returns a text; a null bar just skips the display.
  if (const auto text = uhr_tick(zustand_, n, vorsilbe_); text && fuss_)
    fuss_->panel_setzen(0, *text);
}

std::optional<char> tasten_zeichen(const QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Backspace:
      return taste_zurueck;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return taste_enter;
    default:
      break;
  }
  const QString text = taste.text();
  // Empty text (cursor, shift keys) or more than one character gives nothing.
  if (text.size() != 1) return std::nullopt;
  const std::string byte = nach_1252(text);
  // The conversion must yield exactly one byte, otherwise the key is no answer character.
  if (byte.size() != 1) return std::nullopt;
  return byte[0];
}

antwort_tasten::antwort_tasten(lauf_zustand& zustand, QWidget* hauptfenster)
    : QObject(hauptfenster), zustand_(zustand) {
  fenster_hinzufuegen(hauptfenster);
  // On the application the filter sees every key before the focused control, which lets it swallow
  // Space before a check box toggles.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void antwort_tasten::fenster_hinzufuegen(QWidget* fenster) {
  if (fenster) fenster_.emplace_back(fenster);
}

bool antwort_tasten::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Cheap checks first: only key presses, only in a run awaiting an answer, never while a modal
  // dialog is open.
  if (ereignis->type() != QEvent::KeyPress || !zustand_.lauf_aktiv ||
      !zustand_.antwort_erwartet || QApplication::activeModalWidget())
    return false;
  auto* widget = qobject_cast<QWidget*>(ziel);
  if (!widget) return false;
  const QWidget* fenster = widget->window();
  // Keys for windows not registered pass through; a deleted registered window leaves a null
  // QPointer that matches no live window.
  if (std::find(fenster_.begin(), fenster_.end(), fenster) == fenster_.end()) return false;
  const auto& taste = static_cast<const QKeyEvent&>(*ereignis);
  const Qt::KeyboardModifiers mod =
      taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mod != Qt::NoModifier) return false;
  const std::optional<char> zeichen = tasten_zeichen(taste);
  // False leaves the key to its normal target; only characters `antwort_zeichen` accepts are
  // consumed.
  if (!zeichen || !antwort_zeichen(*zeichen)) return false;
  antwort_taste(zustand_, *zeichen);
  return true;
}

int sportler_einlesen(const hauptfenster_bedienung& bedienung,
                      std::array<std::string, 4>& namen) {
  // Null name fields read as empty and are not written back.
  for (std::size_t i = 0; i < namen.size(); ++i)
    namen[i] = bedienung.namen[i] ? nach_1252(bedienung.namen[i]->text()) : std::string();
  const int anzahl = sportler_einlesen(namen);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (bedienung.namen[i]) bedienung.namen[i]->setText(aus_1252(namen[i]));
  }
  return anzahl;
}

void feldfarbe_setzen(QWidget* feld, const QColor& farbe) {
  if (!feld) return;
  QPalette p = feld->palette();
  p.setColor(QPalette::Base, farbe);
  feld->setPalette(p);
}

void bedienung_freigeben(lauf_zustand& zustand, const hauptfenster_bedienung& bedienung,
                         const std::vector<QWidget*>& einstellungen, bool training,
                         const fuss_texte& texte, bool gesamt_leeren) {
  // Null entries are skipped, so an edition without a difficulty control can pass null for it.
  for (QWidget* w : einstellungen) {
    if (w) w->setEnabled(true);
  }
  for (QWidget* w : {bedienung.sportler_namen,
                     static_cast<QWidget*>(bedienung.trainings_knopf),
                     static_cast<QWidget*>(bedienung.stop_knopf),
                     static_cast<QWidget*>(bedienung.rechner_knopf),
                     static_cast<QWidget*>(bedienung.rechnen_knopf)}) {
    if (w) w->setEnabled(true);
  }
  if (bedienung.fuss) fuss_fuer_modus(*bedienung.fuss, training, texte, gesamt_leeren);
  zustand.bedienung_frei = true;
  if (bedienung.ende_knopf) bedienung.ende_knopf->setEnabled(true);
  // Clears any colour on the name fields, such as the lime `namensfarben` gives the player whose
  // turn it was.
  for (QLineEdit* feld : bedienung.namen) feldfarbe_setzen(feld, Qt::white);
  zustand.uhr_laeuft = false;
  zustand.lauf_aktiv = false;
}

}  // namespace trainer
