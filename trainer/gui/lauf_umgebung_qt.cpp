/*
 * Implements the run loops' environment on Qt widgets: each call forwards to a window, control or
 * callback held in `lauf_fenster` and does nothing when that pointer or function is empty. Waits
 * go to the suite's `warten` and random numbers to its random source; notices and questions go to
 * `meldung_zeigen` and `frage_stellen`. A single `programmende_waechter`, parented to the
 * application and filtering its events, records a Quit event. That flag, the signal-requested end
 * and Qt's closing-down state together answer `beenden_angefordert`.
 */
#include "trainer/gui/lauf_umgebung_qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "common/kern/zufall.h"
#include "platform/gui/farben.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/laufsteuerung.h"
#include "trainer/gui/rueckmeldung_fenster.h"
#include "trainer/kern/meldung.h"

namespace trainer {
namespace {

// A loop that polls with `pumpen` notices a closed feedback window within about this many
// milliseconds.
constexpr int pumpen_ms = 10;
const QColor namensfarbe_dran{0, 255, 0};  // lime: the player whose turn it is

}  // namespace

// Only the difficulty control is skipped when null, so an edition without one keeps whatever entry
// the fenster already had. The other three are always written, and a null one is later ignored by
// `sperren`.
lauf_fenster mit_einstellungen(lauf_fenster fenster, QWidget* s_schwierig, QWidget* zahlen_raum,
                               QWidget* rechen_modus, QWidget* auf_zahl) {
  if (s_schwierig) fenster.elemente[bedienelement::s_schwierig] = s_schwierig;
  fenster.elemente[bedienelement::zahlen_raum] = zahlen_raum;
  fenster.elemente[bedienelement::rechen_modus] = rechen_modus;
  fenster.elemente[bedienelement::auf_zahl] = auf_zahl;
  return fenster;
}

// The numbering does not follow the member names: 2 gives Image5 and 3 gives Image4.
const QImage* bahnbild(const bildspeicher& bilder, int bild) {
  switch (bild) {
    case 1:
      return &bilder.Image3;
    case 2:
      return &bilder.Image5;
    case 3:
      return &bilder.Image4;
    default:
      return nullptr;
  }
}

// --- the end of the program ----------------------------------------------------------------

programmende_waechter::programmende_waechter() {
  // Without an application the watcher is neither owned nor filtering, so only the
  // signal-requested end and closingDown can report the end.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    setParent(app);
    app->installEventFilter(this);
  }
}

programmende_waechter& programmende_waechter::instanz() {
  // Owned by the application (its child) once there is one; it ends with it.
  static QPointer<programmende_waechter> waechter;
  // The QPointer turns null once the application deletes its child, so a later call builds and
  // installs a fresh watcher instead of returning a dangling one.
  if (!waechter) waechter = new programmende_waechter();
  return *waechter;
}

bool programmende_waechter::angefordert() const {
  return angefordert_ || programmende_angefordert() || QCoreApplication::closingDown();
}

bool programmende_waechter::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Only a Quit sent to the application object itself counts; the event is passed on unchanged, so
  // the quit proceeds normally.
  if (ziel == QCoreApplication::instance() && ereignis->type() == QEvent::Quit)
    angefordert_ = true;
  return QObject::eventFilter(ziel, ereignis);
}

// --- the environment -------------------------------------------------------------------------

lauf_umgebung_qt::lauf_umgebung_qt(lauf_zustand& zustand, lauf_fenster fenster)
    : zustand_(zustand), f_(std::move(fenster)) {
  // Called for its side effect: the watcher exists and filters before the run first asks
  // `beenden_angefordert`.
  programmende_waechter::instanz();
}

// A negative time is clamped to 0 before the unsigned conversion, which would otherwise turn it
// into a huge wait.
void lauf_umgebung_qt::warten(int ms) { ::warten(static_cast<std::uint32_t>(std::max(0, ms))); }

void lauf_umgebung_qt::pumpen() { ::warten(pumpen_ms); }

int lauf_umgebung_qt::zufall(int n) { return zufall::ganz(n); }

bool lauf_umgebung_qt::beenden_angefordert() {
  return programmende_waechter::instanz().angefordert();
}

int lauf_umgebung_qt::meldung(const std::string& zeile_1, const std::string& zeile_2,
                              const std::string& caption, int knopf_art, int vorwahl) {
  return meldung_zeigen(zeile_1, zeile_2, caption, knopf_art, vorwahl);
}

int lauf_umgebung_qt::frage(const std::string& zeile_1, const std::string& zeile_2,
                            const std::string& caption, int knopf_art, int vorwahl) {
  return frage_stellen(zeile_1, zeile_2, caption, knopf_art, vorwahl);
}

rueckmeldung_fenster* lauf_umgebung_qt::rueckmeldung(rueckmeldung_art art) const {
  // Any kind other than `richtig` selects the wrong-answer window.
  return art == rueckmeldung_art::richtig ? f_.richtig : f_.falsch;
}

void lauf_umgebung_qt::rueckmeldung_zeigen(rueckmeldung_art art,
                                           const std::vector<std::string>& zeilen,
                                           int intervall_ms) {
  rueckmeldung_fenster* w = rueckmeldung(art);
  if (!w) return;
  for (std::size_t i = 0; i < zeilen.size(); ++i) w->zeile_setzen(static_cast<int>(i) + 1, zeilen[i]);
  w->zeigen(intervall_ms);
}

bool lauf_umgebung_qt::rueckmeldung_sichtbar() {
  return (f_.richtig && f_.richtig->isVisible()) || (f_.falsch && f_.falsch->isVisible());
}

void lauf_umgebung_qt::rueckmeldung_schliessen(rueckmeldung_art art) {
  rueckmeldung_fenster* w = rueckmeldung(art);
  if (w && w->isVisible()) w->schliessen();
}

void lauf_umgebung_qt::status(int panel, const std::string& text) {
  if (f_.fuss) f_.fuss->panel_setzen(panel, text);
}

void lauf_umgebung_qt::sperren(bedienelement element, bool gesperrt) {
  const auto it = f_.elemente.find(element);
  if (it != f_.elemente.end() && it->second) it->second->setEnabled(!gesperrt);
}

void lauf_umgebung_qt::fokus() {
  QWidget* w = f_.hauptfenster;
  if (!w) return;
  // A press still under way (on a control of this or another of the program's windows)
  // keeps the focus it took: taken now, the button would forget the press and its release
  // would click nothing. The first tick after the release brings the keyboard back.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  // Activation and focus are each requested only when missing, the window first, so its focus
  // request lands in an active window.
  if (!w->isActiveWindow()) w->activateWindow();
  if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

void lauf_umgebung_qt::namensfarben(int r) {
  // `r` counts players from 1. With r = 2 the second field turns lime and the others white; r = 0
  // or above 4 leaves all four white.
  for (std::size_t i = 0; i < f_.namen.size(); ++i)
    feldfarbe_setzen(f_.namen[i], static_cast<int>(i) + 1 == r ? namensfarbe_dran
                                                               : QColor(Qt::white));
}

void lauf_umgebung_qt::rechner_schliessen() {
  if (f_.rechner && f_.rechner->isVisible()) f_.rechner->close();
}

void lauf_umgebung_qt::ergebnisse_zeigen() {
  if (f_.ergebnisse_zeigen) f_.ergebnisse_zeigen();
}

void lauf_umgebung_qt::bestenliste_geaendert() {
  if (f_.bestenliste_geaendert) f_.bestenliste_geaendert();
}

std::array<std::string, 4> lauf_umgebung_qt::namen_lesen() {
  std::array<std::string, 4> namen;
  for (std::size_t i = 0; i < namen.size(); ++i)
    if (f_.namen[i]) namen[i] = nach_1252(f_.namen[i]->text());
  return namen;
}

void lauf_umgebung_qt::namen_schreiben(const std::array<std::string, 4>& namen) {
  for (std::size_t i = 0; i < namen.size(); ++i)
    if (f_.namen[i]) f_.namen[i]->setText(aus_1252(namen[i]));
}

void lauf_umgebung_qt::bahn_loeschen(int n, int y) {
  if (f_.bahnen) f_.bahnen->bahn_loeschen(n, y);
}

void lauf_umgebung_qt::text_zeichnen(int n, int x, int y, const std::string& text,
                                     const std::string& schrift, int punkte, farbwert farbe) {
  if (f_.bahnen)
    f_.bahnen->text_zeichnen(n, {x, y}, text, QString::fromStdString(schrift), punkte,
                             farbe_als_qcolor(farbe));
}

void lauf_umgebung_qt::ziegel_legen(int n, int boden) {
  if (f_.bahnen && f_.bilder) f_.bahnen->ziegel_legen(n, f_.bilder->Image1, f_.bilder->Image2, boden);
}

void lauf_umgebung_qt::bild_verknuepfen(int n, int bild, int x, int y) {
  if (!f_.bahnen || !f_.bilder) return;
  // A picture number outside 1 to 3 draws nothing.
  if (const QImage* b = bahnbild(*f_.bilder, bild)) f_.bahnen->bild_verknuepfen(n, *b, {x, y});
}

void lauf_umgebung_qt::bahn_zeigen(int n) {
  if (f_.anzeige) f_.anzeige->bahn_zeigen(n);
}

}  // namespace trainer
