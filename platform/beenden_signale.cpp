#include "platform/beenden_signale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "platform/speicher_meldung.h"

namespace {

constexpr int signale[] = {SIGTERM, SIGHUP, SIGINT};

int rohr[2] = {-1, -1};
volatile std::sig_atomic_t empfangen = 0;

struct ablauf {
  std::function<void()> sichern;
  std::function<void()> beenden;
  bool begonnen = false;
};

ablauf& stand() {
  static ablauf a;
  return a;
}

extern "C" void signal_empfangen(int nummer) {
  const int fehler_vorher = errno;
  if (empfangen < 3) empfangen = empfangen + 1;
  if (empfangen >= 3) {
    // The third signal: the user insists. The default action ends the process.
    std::signal(nummer, SIG_DFL);
    std::raise(nummer);
    return;
  }
  const char byte = static_cast<char>(nummer);
  [[maybe_unused]] const ssize_t n = ::write(rohr[1], &byte, 1);
  errno = fehler_vorher;
}

void signal_bearbeiten() {
  char puffer[16];
  while (::read(rohr[0], puffer, sizeof puffer) > 0) {
  }
  ablauf& a = stand();
  // A second signal while the save waits or runs (it may process events) is only drained.
  if (a.begonnen) return;
  a.begonnen = true;
  // Queued behind what is already posted, such as the reading of the files after the
  // first show: a save before it would write the defaults.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        ablauf& b = stand();
        speicher_meldungen_auf_stderr(true);
        if (b.sichern) b.sichern();
        speicher_meldungen_auf_stderr(false);
        if (b.beenden) b.beenden();
        else QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

}  // namespace

void beenden_signale_einrichten(std::function<void()> sichern, std::function<void()> beenden) {
  ablauf& a = stand();
  a.sichern = std::move(sichern);
  a.beenden = std::move(beenden);
  a.begonnen = false;
  empfangen = 0;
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
