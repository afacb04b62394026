/*
 * Builds the animation window with three channel groups side by side, each with bound and step
 * fields, a point box, a speed bar, its own start and stop buttons and its own precise timer.
 * Every signal of a channel reaches a shared handler that takes the channel number `n`, and
 * `kanal_daten(n)` links the controls to that channel's settings record. Before a start and on
 * hiding, `uebergeben` copies all three groups into the records through `kanal_lesen`, and
 * `FormShow` writes the records back into the fields. Each tick looks up the point by name, moves
 * one coordinate with `animations_schritt` and calls the `neuzeichnen` hook.
 */
#include "geometry/dialogs/animation_fenster.h"

#include "common/kern/hinweis.h"
#include "geometry/dialogs/animation_rechnung.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/punkt.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace zirko {

namespace {

// One tooltip shared by all three channel groups, in Windows-1252 like the other texts passed to
// `aus_1252`.
const char* const gruppen_hinweis =
    "Animationsparameter f\xFCr den ersten zu animierenden Punkt";

// The component pack's look: silver, with a coloured caption while the pointer is over it.
void knopf_aussehen(modern_knopf& k, const QColor& hotschrift) {
  k.farbe_setzen(QColor(192, 192, 192));
  // An invalid colour, as the default `QColor()` passed for the closing button, keeps the button's
  // own caption colour.
  if (hotschrift.isValid()) k.hotschriftfarbe_setzen(hotschrift);
}

modern_knopf* knopf(QWidget* eltern, const QRect& r, std::string_view text,
                    std::string_view hinweis, const QColor& hotschrift) {
  // The helper's button is taken as a `modern_knopf`, and `setFlat(false)` gives these buttons a
  // raised frame.
  auto* k = static_cast<modern_knopf*>(bausteine::flach_knopf(eltern, r, text, hinweis));
  k->setFlat(false);
  knopf_aussehen(*k, hotschrift);
  return k;
}

QLineEdit* feld(QWidget* eltern, const QRect& r, std::string_view text,
                std::string_view hinweis, int laenge) {
  auto* e = new QLineEdit(aus_1252(text), eltern);
  e->setGeometry(r);
  e->setToolTip(aus_1252(hinweis));
  // Typing stops at `laenge`; the program's own texts may be longer ("-1499.999").
  eingabe_begrenzen(e, laenge);
  return e;
}

}  // namespace

TForm39::TForm39(QWidget* hauptfenster) : QDialog(hauptfenster) {
  setObjectName(QStringLiteral("Form39"));
  bausteine::werkzeugfenster(*this, "Animation", "Punkte animieren", 434, 302);

  // Groups sit 142 pixels apart: channel 1 at x 6, channel 2 at 148, channel 3 at 290; with a
  // width of 138 the last one ends at 428, inside the 434-wide window.
  for (int n = 1; n <= kanal_anzahl; ++n) kanal_anlegen(n, 6 + (n - 1) * 142);

  start_knopf = knopf(this, {6, 270, 100, 25}, "alle St&art",
                      "Animation f\xFCr alle gew\xE4hlten Punkte starten", QColor(0, 128, 0));
  stop_knopf = knopf(this, {112, 270, 100, 25}, "alle &Stop", "alle animierte Punkte anhalten",
                     QColor(255, 0, 0));
  ende_knopf = knopf(this, {328, 270, 100, 25}, "schli&e\xDF" "en",
                     "Animation beenden und Fenster schlie\xDF" "en", QColor());
  connect(start_knopf, &QPushButton::clicked, this, [this] { start_knopfClick(); });
  connect(stop_knopf, &QPushButton::clicked, this, [this] { stop_knopfClick(); });
  connect(ende_knopf, &QPushButton::clicked, this, [this] { zurueck(); });

  dialog_tasten_belegung tasten;
  tasten.filter = zeichenfilter::alle;
  // The shared key handling starts with no filter; the focus watch below switches it between
  // `zahl` and `alle` as the focus moves.
  verhalten_ = new dialog_verhalten(this, tasten);
  for (kanal_elemente& k : kanaele_) {
    for (QWidget* w : {static_cast<QWidget*>(k.s_ug), static_cast<QWidget*>(k.s_og),
                       static_cast<QWidget*>(k.s_sw), static_cast<QWidget*>(k.s_punkt)})
      verhalten_->fokusfarben(w);
  }
  // The nine number fields take only what a number needs; the point boxes take any name.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
    // This runs on every focus change in the whole application, so focus moving into any other
    // window also puts the filter back to `alle`.
    bool zahlfeld = false;
    for (const kanal_elemente& k : kanaele_)
      zahlfeld = zahlfeld || neu == k.s_ug || neu == k.s_og || neu == k.s_sw;
    verhalten_->belegung().filter = zahlfeld ? zeichenfilter::zahl : zeichenfilter::alle;
  });

  // No channel runs yet; a channel's stop button is enabled by that channel's first successful
  // tick.
  stop_knoepfe_sperren();
  // The helper calls `aktiv` when this window gains the program's activation and `inaktiv` when it
  // loses it.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
}

TForm39::~TForm39() {
  // The focus watch must not reach the fields while they are being destroyed.
  if (qApp) disconnect(qApp, nullptr, this, nullptr);
}

void TForm39::kanal_anlegen(int n, int links) {
  kanal_elemente& k = kanal(n);
  k.gruppe = new QGroupBox(this);
  k.gruppe->setGeometry(links, 2, 138, 262);
  k.gruppe->setToolTip(aus_1252(gruppen_hinweis));

  k.x_schalter = new QCheckBox(QStringLiteral("x-Richtung"), k.gruppe);
  k.x_schalter->setGeometry(8, 12, 124, 18);
  k.x_schalter->setToolTip(QStringLiteral("Animation in x-Richtung"));
  // Only x starts ticked; the two click handlers keep the boxes opposite, so one direction is
  // chosen.
  k.x_schalter->setChecked(true);
  k.y_schalter = new QCheckBox(QStringLiteral("y-Richtung"), k.gruppe);
  k.y_schalter->setGeometry(8, 30, 124, 18);
  k.y_schalter->setToolTip(QStringLiteral("Animation in y-Richtung"));

  auto* intervall = new QGroupBox(QStringLiteral("Intervall"), k.gruppe);
  intervall->setGeometry(6, 50, 126, 70);
  intervall->setToolTip(QStringLiteral("Animationsintervall in x-Richtung/y-Richtung"));
  bausteine::text_label(intervall, 8, 22, "von:");
  // Bound fields take 8 typed characters, the step field 6.
  k.s_ug = feld(intervall, {40, 18, 78, 21}, "1.0", "Untergrenze des Animationsintervalls ", 8);
  bausteine::text_label(intervall, 8, 46, "bis:");
  k.s_og = feld(intervall, {40, 42, 78, 21}, "1.0", "Obergrenze des Animationsintervalls", 8);

  bausteine::text_label(k.gruppe, 8, 130, "Schrittweite");
  k.s_sw = feld(k.gruppe, {76, 126, 56, 21}, "0.001",
                "Schrittweite bei der animierten \xC4nderung der Punktkoordinaten", 6);

  bausteine::text_label(k.gruppe, 8, 156, "Punkt");
  k.s_punkt = new QComboBox(k.gruppe);
  bearbeitbar_machen(*k.s_punkt);
  // A typed name is not added to the list; `currentText` reads it as typed.
  k.s_punkt->setInsertPolicy(QComboBox::NoInsert);
  k.s_punkt->setGeometry(76, 152, 56, 21);
  // Placeholder until `FormShow` or `aktualisieren` puts in the channel's stored point.
  k.s_punkt->setEditText(QStringLiteral("P01"));
  k.s_punkt->setToolTip(QStringLiteral("Punktelement, das animiert werden soll"));

  bausteine::text_label(k.gruppe, 6, 184, "min");
  k.steller = new QScrollBar(Qt::Horizontal, k.gruppe);
  k.steller->setGeometry(30, 182, 78, 17);
  k.steller->setRange(0, 100);
  k.steller->setSingleStep(1);
  k.steller->setPageStep(10);
  // The value is set before the change handler is connected, so `steller_Change` does not run; the
  // label below is given "100%" directly to match.
  k.steller->setValue(100);
  k.steller->setToolTip(QStringLiteral("Animationsgeschwindigkeit"));
  bausteine::text_label(k.gruppe, 112, 184, "max");
  k.s_speed = bausteine::text_label(k.gruppe, 56, 202, "100%");

  k.start_knopf = knopf(k.gruppe, {8, 226, 58, 25}, "Start", {}, QColor(0, 128, 0));
  k.stop_knopf = knopf(k.gruppe, {72, 226, 58, 25}, "Stop", {}, QColor(255, 0, 0));

  k.timer = new QTimer(this);
  // The interval is set at each start and at each speed change, not here.
  k.timer->setTimerType(Qt::PreciseTimer);

  // Each lambda captures its channel number, so one set of handlers serves all three channels.
  connect(k.steller, &QScrollBar::valueChanged, this, [this, n] { steller_Change(n); });
  connect(k.x_schalter, &QCheckBox::clicked, this, [this, n] { x_schalter_Click(n); });
  connect(k.y_schalter, &QCheckBox::clicked, this, [this, n] { y_schalter_Click(n); });
  connect(k.start_knopf, &QPushButton::clicked, this, [this, n] { start_knopf_Click(n); });
  connect(k.stop_knopf, &QPushButton::clicked, this, [this, n] { stop_knopf_Click(n); });
  connect(k.timer, &QTimer::timeout, this, [this, n] { Timer_Timer(n); });
}

TAnimationskanal& TForm39::kanal_daten(int n) {
  einstellungen_zustand& e = einstellungen();
  // Any number other than 1 or 2 yields `animation3`; the records live in the program-wide
  // settings, so this needs no window.
  return n == 1 ? e.animation1 : n == 2 ? e.animation2 : e.animation3;
}

// --- Published operations -------------------------------------------------------------------

void TForm39::aktualisieren() {
  // Free and bound points only; the boxes sort them, names that compare equal keep their
  // list order.
  QStringList namen;
  for (const auto& p : konstruktion().punkt_liste)
    if (p) namen.append(aus_1252(p->name()));
  // The comparison ignores case, so "p1" and "P1" compare equal and keep their order in the point
  // list.
  std::stable_sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  for (int n = 1; n <= kanal_anzahl; ++n) {
    QComboBox* box = kanal(n).s_punkt;
    // `addItems` on an empty box selects the first name, so the edit text is set afterwards to
    // show the channel's own point instead.
    box->clear();
    box->addItems(namen);
    box->setEditText(aus_1252(kanal_daten(n).punkt));
  }
}

int TForm39::uebergeben() {
  int code = 0;
  // All three channels are read at every call, not only the one being started; each record is
  // written even when a check fails, with the replacement value.
  for (int n = 1; n <= kanal_anzahl; ++n) {
    const kanal_elemente& k = kanal(n);
    kanal_felder f;
    f.tempo = k.steller->value();
    f.punkt = nach_1252(k.s_punkt->currentText());
    f.von = nach_1252(k.s_ug->text());
    f.bis = nach_1252(k.s_og->text());
    f.schrittweite = nach_1252(k.s_sw->text());
    f.in_x_richtung = k.x_schalter->isChecked();
    // A later failure overwrites an earlier code: channel 1's step failing (3) and channel 2's von
    // failing (4) returns 4.
    if (const int c = kanal_lesen(n, f, kanal_daten(n)); c > 0) code = c;
  }
  return code;
}

// --- Lifecycle ------------------------------------------------------------------------------

void TForm39::showEvent(QShowEvent* e) {
  // Only shows the program asks for reload the fields from the settings; a show coming from the
  // window system keeps what is typed.
  if (!e->spontaneous()) FormShow();
  QDialog::showEvent(e);
}

void TForm39::hideEvent(QHideEvent* e) {
  // Likewise, only a hide the program asks for stores the fields.
  if (!e->spontaneous()) FormHide();
  QDialog::hideEvent(e);
}

void TForm39::closeEvent(QCloseEvent* e) {
  // Every close, by the frame or by `zurueck`, releases the opener's button and stops the timers.
  schliessen();
  QDialog::closeEvent(e);
}

void TForm39::FormShow() {
  for (int n = 1; n <= kanal_anzahl; ++n) {
    kanal_elemente& k = kanal(n);
    const TAnimationskanal& d = kanal_daten(n);
    // The change handler runs only when the position moves; an unchanged one leaves the
    // label as it was.
    k.steller->setValue(d.tempo);
    k.s_punkt->setEditText(aus_1252(d.punkt));
    // Each stored number is turned into field text and cut to 10 characters.
    k.s_ug->setText(aus_1252(bausteine::gekuerzt(wert_als_feldtext(d.von), 10)));
    k.s_og->setText(aus_1252(bausteine::gekuerzt(wert_als_feldtext(d.bis), 10)));
    k.s_sw->setText(aus_1252(bausteine::gekuerzt(wert_als_feldtext(d.schrittweite), 10)));
    k.x_schalter->setChecked(d.in_x_richtung);
    // The y box is set from the same flag, so the boxes stay opposite.
    k.y_schalter->setChecked(!d.in_x_richtung);
  }
  // Showing the window leaves no channel running, so no stop button is offered.
  stop_knoepfe_sperren();
}

void TForm39::aktiv() {
  // Gaining the activation also stops the timers: coming back does not resume a channel that was
  // stopped when the activation was lost.
  timer_aus();
  aktualisieren();
  kanal(1).s_punkt->setFocus();
}

void TForm39::inaktiv() {
  timer_aus();
  stop_knoepfe_sperren();
}

// The answer is dropped: failing fields are stored with their replacement values and no message is
// shown.
void TForm39::FormHide() { uebergeben(); }

void TForm39::schliessen() {
  // An unset hook is skipped.
  if (knopf_freigeben) knopf_freigeben();
  timer_aus();
}

// Goes through `closeEvent`, so `schliessen` runs.
void TForm39::zurueck() { close(); }

void TForm39::timer_aus() {
  for (kanal_elemente& k : kanaele_) k.timer->stop();
}

void TForm39::stop_knoepfe_sperren() {
  for (kanal_elemente& k : kanaele_) k.stop_knopf->setEnabled(false);
}

// --- Controls -------------------------------------------------------------------------------

void TForm39::steller_Change(int n) {
  kanal_elemente& k = kanal(n);
  const int position = k.steller->value();
  // Position 40, for instance, shows "40%", stores tempo 40 and sets the interval to 101 - 40 = 61
  // ms, also for a channel already running.
  k.s_speed->setText(QString::number(position) + QLatin1Char('%'));
  kanal_daten(n).tempo = position;
  k.timer->setInterval(animations_intervall(position));
}

void TForm39::x_schalter_Click(int n) {
  // Clicking a ticked x box unticks it and ticks y, so one direction stays chosen.
  kanal(n).y_schalter->setChecked(!kanal(n).x_schalter->isChecked());
}

void TForm39::y_schalter_Click(int n) {
  kanal(n).x_schalter->setChecked(!kanal(n).y_schalter->isChecked());
}

void TForm39::start_knopf_Click(int n) {
  kanal_elemente& k = kanal(n);
  // Reading all channels means a bad field in another channel also brings up the message.
  const int code = uebergeben();
  if (code > 0) {
    // The message takes the activation away and gives it back; the window stops and
    // refreshes as it would for any such change. Qt reports the return only after the
    // message has gone, when it would stop the channel started below, so the window does
    // both steps itself and the activation helper counts neither.
    QPointer<TForm39> selbst(this);
    {
      form_aktivierung::modal_bereich bereich(*aktivierung_);
      inaktiv();
      hinweis_zeigen(1, "Fehlerhafte Intervall- oder Schrittweiten-Eingabe!",
                     "Eingabe korrigieren!", "", "Eingabefehler", 1, 1, true);
      // The window may have been destroyed while the message was open; then no member may be
      // touched.
      if (!selbst) return;
      aktiv();
    }
  }
  // Only a code of this channel stops the start: for channel 2 that is 4 to 6, and code 5 gives
  // index 1, the `bis` field. A code of another channel lets this channel start after the message.
  // Under "alle St&art" with a bad step in channel 3 (code 9), channels 1 and 2 each show the
  // message and start, and only channel 3's click rewrites that field.
  if (code >= 3 * n - 2 && code <= 3 * n) {
    // The channel's own field shows its corrected value and takes the focus.
    const TAnimationskanal& d = kanal_daten(n);
    QLineEdit* felder[] = {k.s_ug, k.s_og, k.s_sw};
    const double werte[] = {d.von, d.bis, d.schrittweite};
    const int i = code - (3 * n - 2);
    felder[i]->setText(aus_1252(wert_als_feldtext(werte[i])));
    felder[i]->setFocus();
    return;
  }
  // The interval comes from the stored tempo, and each start goes upwards first.
  k.timer->setInterval(animations_intervall(kanal_daten(n).tempo));
  k.aufwaerts = true;
  // Starting a running timer starts it again; the stop button waits for the first tick.
  k.timer->start();
}

void TForm39::stop_knopf_Click(int n) {
  // Only this channel stops; the others run on.
  kanal(n).stop_knopf->setEnabled(false);
  kanal(n).timer->stop();
}

void TForm39::stop_knopfClick() {
  // Stops every channel and disables their stop buttons.
  timer_aus();
  stop_knoepfe_sperren();
}

void TForm39::start_knopfClick() {
  // All three "Start" buttons are shown down together, then let up one after the other,
  // each starting its channel. Ticks of running channels go on during the wait.
  QPointer<TForm39> selbst(this);
  {
    befehlssperre sperre(start_knopf);
    // When the lock on the button does not take, the click is ignored.
    if (!sperre) return;
    for (kanal_elemente& k : kanaele_) k.start_knopf->setDown(true);
    warten(50);
    // During the wait the window may have been destroyed.
    if (!selbst) return;
  }
  // `selbst` is checked again before every click, since each click may show a message during which
  // the window can go away.
  for (int n = 1; n <= kanal_anzahl && selbst; ++n) {
    kanal(n).start_knopf->setDown(false);
    // `click()` emits the signal, so each channel runs `start_knopf_Click` with its own checks;
    // `uebergeben` therefore runs three times.
    kanal(n).start_knopf->click();
  }
}

// --- The step -------------------------------------------------------------------------------

void TForm39::Timer_Timer(int n) {
  kanal_elemente& k = kanal(n);
  auto& liste = konstruktion().punkt_liste;
  // With no points the tick does nothing and the timer keeps running.
  if (liste.empty()) return;
  // By the name in the box, looked up anew at every tick: undo or clearing may have freed
  // the point since the last one.
  const std::string name = nach_1252(k.s_punkt->currentText());
  TPunkt* punkt = nullptr;
  // The first point whose name matches byte for byte, case included, is taken.
  for (const auto& p : liste) {
    if (p && p->name() == name) {
      punkt = p.get();
      break;
    }
  }
  if (!punkt) {
    // An unknown name stops only this channel; its stop button keeps its state.
    k.timer->stop();
    return;
  }
  k.stop_knopf->setEnabled(true);
  const TAnimationskanal& d = kanal_daten(n);
  // The direction comes from the box at each tick, not from the record, so switching it while
  // running takes effect at the next tick.
  const bool in_x = k.x_schalter->isChecked();
  // With von 0, bis 1 and step 0.25, going up from 0.75 gives 1.0; the next tick finds 1 - 0.25
  // below 1.0, turns and leaves the point where it is.
  const double c = animations_schritt(in_x ? punkt->x() : punkt->y(), k.aufwaerts, d.von,
                                      d.bis, d.schrittweite);
  // Only the chosen coordinate changes; the other is passed back as it is.
  if (in_x)
    punkt->verschieben(c, punkt->y());
  else
    punkt->verschieben(punkt->x(), c);
  // The whole drawing is redrawn so objects built on the point follow it; an unset hook draws
  // nothing.
  if (neuzeichnen) neuzeichnen();
}

}  // namespace zirko
