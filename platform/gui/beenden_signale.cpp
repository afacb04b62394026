#include "platform/gui/beenden_signale.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/kern/sitzungsende.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"

namespace {

constexpr int signale[] = {SIGTERM, SIGHUP, SIGINT};
// How often the end looks whether the program has come back to its main loop, and closes
// what opened meanwhile.
constexpr int takt_ms = 10;
// Not back by then: the files are saved anyway, wherever the program stands.
constexpr qint64 spaetestens_sichern_ms = 700;
// The process is gone this long after the signal, whatever still runs after the save;
// but the way out it takes after the save always gets this long.
constexpr qint64 spaetestens_weg_ms = 950;
constexpr qint64 mindestens_nachlauf_ms = 100;
// The display went away in another thread: how long, beyond the save lock's wait, that
// thread waits for the GUI thread to save and end the process.
constexpr int spaetestens_gui_thread_s = 10;

int rohr[2] = {-1, -1};

enum class phase { ruhig, wartet, sichert, fertig };

struct ablauf {
  std::function<void()> sichern;
  std::function<void()> beenden;
  phase stand = phase::ruhig;
  bool hauptschleife = false;  // hauptschleife_ausfuehren runs the application's loop
  QElapsedTimer seit_signal;
  QPointer<QTimer> takt;
};

ablauf& stand() {
  static ablauf a;
  return a;
}

// Every signal of the three kinds, however many and in whatever mix (a closed terminal, the
// session manager and a script all at once), only asks for the end: none cuts the save
// short, and the program ends with status 0 once it is done. What ends it at once is
// SIGKILL, or SIGQUIT (Ctrl+\ in a terminal); the files are replaced atomically, so that
// such an end leaves each file old or new, never half written.
extern "C" void signal_empfangen(int nummer) {
  const int fehler_vorher = errno;
  const char byte = static_cast<char>(nummer);
  [[maybe_unused]] const ssize_t n = ::write(rohr[1], &byte, 1);
  errno = fehler_vorher;
}

extern "C" void nachlauf_abgelaufen(int) { ::_exit(0); }

// After the save, whatever still runs instead of coming back to the main loop (a loop of
// the program's own that turns without waiting) must not keep the process: it ends with
// status 0 shortly before a second has passed since the signal. Once the main loop has
// returned, the program is on its way out and the limit is lifted.
void nachlauf_begrenzen() {
  const qint64 rest = std::max(mindestens_nachlauf_ms,
                               spaetestens_weg_ms - stand().seit_signal.elapsed());
  struct sigaction aktion {};
  aktion.sa_handler = nachlauf_abgelaufen;
  sigemptyset(&aktion.sa_mask);
  ::sigaction(SIGALRM, &aktion, nullptr);
  itimerval zeit{};
  zeit.it_value.tv_sec = static_cast<time_t>(rest / 1000);
  zeit.it_value.tv_usec = static_cast<suseconds_t>((rest % 1000) * 1000);
  ::setitimer(ITIMER_REAL, &zeit, nullptr);
}

void nachlauf_freigeben() {
  const itimerval aus{};
  ::setitimer(ITIMER_REAL, &aus, nullptr);
}

// What holds the program in a loop of its own: every open modal dialog ends as rejected
// (done, not reject: the trainers' notices refuse Qt's ways to reject them and answer
// Abbruch when no button was pressed), open menus close, a drag is cancelled.
void blockierendes_schliessen() {
  for (int i = 0; i < 16; ++i) {
    QWidget* menue = QApplication::activePopupWidget();
    if (!menue) break;
    menue->close();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (dialog && dialog->isVisible() && dialog->isModal()) dialog->done(QDialog::Rejected);
  }
  QDrag::cancel();
}

// Control is back in the main loop: every wait, dialog and run has unwound.
bool zurueck_in_der_hauptschleife() {
  return stand().hauptschleife && QThread::currentThread()->loopLevel() == 1;
}

// The program's end step, its messages on standard error instead of a dialog.
void sichern_ohne_dialog() {
  ablauf& a = stand();
  a.stand = phase::sichert;
  speicher_meldungen_auf_stderr(true);
  if (a.sichern) a.sichern();
  speicher_meldungen_auf_stderr(false);
  a.stand = phase::fertig;
}

void abschliessen() {
  ablauf& a = stand();
  if (a.stand != phase::wartet) return;
  sichern_ohne_dialog();
  if (a.takt) {
    a.takt->stop();
    a.takt->deleteLater();
  }
  if (a.beenden) {
    a.beenden();
    return;
  }
  nachlauf_begrenzen();
  QCoreApplication::exit(0);
}

void takt_schlagen() {
  ablauf& a = stand();
  if (a.stand == phase::fertig) return;
  blockierendes_schliessen();
  if (a.stand != phase::wartet) return;
  // The program's own end step is saving: it finishes with the same data where it
  // stands, and the end follows once control is back.
  if (sitzungsende_laeuft()) return;
  if (zurueck_in_der_hauptschleife()) {
    // Behind what is posted already, such as the reading of the files after the first
    // show: a save before it would write the defaults.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
          if (zurueck_in_der_hauptschleife() && !sitzungsende_laeuft()) abschliessen();
        },
        Qt::QueuedConnection);
  } else if (a.seit_signal.elapsed() >= spaetestens_sichern_ms) {
    abschliessen();
  }
}

void signal_bearbeiten() {
  char puffer[16];
  while (::read(rohr[0], puffer, sizeof puffer) > 0) {
  }
  ablauf& a = stand();
  // A second signal while the end is under way is only drained.
  if (a.stand != phase::ruhig) return;
  a.stand = phase::wartet;
  a.seit_signal.start();
  programmende_anfordern();
  blockierendes_schliessen();
  a.takt = new QTimer(QCoreApplication::instance());
  QObject::connect(a.takt, &QTimer::timeout, a.takt, [] { takt_schlagen(); });
  a.takt->start(takt_ms);
}

// --- The display going away ------------------------------------------------------------
//
// When the connection to the X server or the Wayland compositor breaks (the server stopped
// at a logout, crashed, or a forwarded connection dropped), Qt's platform plugin says so in
// a warning and ends the process right after it (X11: exit(1); Wayland: _exit). The warning
// is the last moment the program has: its end step runs inside it, and the process ends
// there with status 0 without returning to Qt, whose next step would be that exit and whose
// windows have nothing left to talk to.

bool anzeige_weg_meldung(QtMsgType typ, const QString& text) {
  return typ == QtWarningMsg &&
         (text.startsWith(QLatin1String("The X11 connection broke")) ||
          text.startsWith(QLatin1String("The Wayland connection broke")) ||
          text.startsWith(QLatin1String("The Wayland connection experienced a fatal error")));
}

QtMessageHandler voriger_handler = nullptr;

void weiterreichen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  if (voriger_handler) {
    voriger_handler(typ, kontext, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

// Set by the first report the GUI thread acts on.
std::atomic<bool> anzeige_weg_laeuft{false};

// In the GUI thread: the end step, then the end of the process. Returns only to a report
// that comes again while the step runs (it handled events after all): Qt then ends the
// process as it would have.
void anzeige_weg_beenden() {
  if (anzeige_weg_laeuft.exchange(true)) return;
  ablauf& a = stand();
  std::fprintf(stderr, "%s: Die Verbindung zur Anzeige ist abgebrochen; %s\n",
               program_invocation_short_name,
               a.stand == phase::fertig ? "die Dateien sind gespeichert."
                                        : "die Dateien werden gespeichert.");
  std::fflush(stderr);
  // From here on no wait waits and no notice opens a dialog; a dialog or loop that opens
  // all the same returns at once instead of handling events.
  programmende_anfordern();
  QCoreApplication::exit(0);
  int status = 0;
  if (a.stand == phase::ruhig || a.stand == phase::wartet) {
    if (sitzungsende_laeuft()) {
      // The end step's own save was under way below, in a loop of its own (its notices
      // wait until it is complete, so none of them was open): it cannot go on from here,
      // and running it a second time inside itself would write what it has half done.
      std::fputs("Das Speichern am Programmende war schon unterbrochen und endet hier.\n",
                 stderr);
      status = 1;
    } else {
      sichern_ohne_dialog();
    }
  } else if (a.stand == phase::sichert) {
    status = 1;  // the save at a signal handled events: it cannot go on from here
  }
  std::fflush(nullptr);
  ::_exit(status);
}

void anzeige_weg(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  weiterreichen(typ, kontext, text);
  QCoreApplication* anwendung = QCoreApplication::instance();
  if (!anwendung) return;
  if (QThread::currentThread() == anwendung->thread()) {
    anzeige_weg_beenden();
    return;
  }
  // The Wayland plugin reads its connection in a thread of its own and reports from there.
  // The end step belongs to the GUI thread (wherever it stands, it takes posted calls, or
  // meets the broken connection itself); this thread must not go on to its exit meanwhile.
  // Only a GUI thread that never comes is not waited for beyond the lock's wait.
  QMetaObject::invokeMethod(anwendung, [] { anzeige_weg_beenden(); }, Qt::QueuedConnection);
  const auto bis = std::chrono::steady_clock::now() + speicher_sperre_frist() +
                   std::chrono::seconds(spaetestens_gui_thread_s);
  while (std::chrono::steady_clock::now() < bis)
    std::this_thread::sleep_for(std::chrono::milliseconds(takt_ms));
}

void nachricht(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  if (anzeige_weg_meldung(typ, text)) {
    anzeige_weg(typ, kontext, text);
    return;
  }
  weiterreichen(typ, kontext, text);
}

}  // namespace

void beenden_signale_einrichten(std::function<void()> sichern, std::function<void()> beenden) {
  ablauf& a = stand();
  a.sichern = std::move(sichern);
  a.beenden = std::move(beenden);
  a.stand = phase::ruhig;
  if (a.takt) {
    a.takt->stop();
    a.takt->deleteLater();
  }
  [[maybe_unused]] static const bool nachrichten_eingerichtet = [] {
    voriger_handler = qInstallMessageHandler(nachricht);
    return true;
  }();
  if (rohr[0] < 0) {
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) {
      rohr[0] = rohr[1] = -1;
      return;
    }
    auto* waechter = new QSocketNotifier(rohr[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(waechter, &QSocketNotifier::activated, waechter,
                     [] { signal_bearbeiten(); });
  }
  struct sigaction aktion {};
  aktion.sa_handler = signal_empfangen;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESTART;
  for (const int s : signale) ::sigaction(s, &aktion, nullptr);
}

int hauptschleife_ausfuehren() {
  ablauf& a = stand();
  // Ended before the loop ran: the save is done, its exit was lost on a loop not yet
  // running.
  if (a.stand == phase::fertig) {
    nachlauf_freigeben();
    return 0;
  }
  a.hauptschleife = true;
  const int code = QCoreApplication::exec();
  a.hauptschleife = false;
  if (a.stand == phase::ruhig) return code;
  // Something else ended the loop while the end waited for it: the end is finished here.
  abschliessen();
  nachlauf_freigeben();
  return 0;
}
