#include "platform/kern/warten.h"

#include "platform/kern/uhr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

double zeitfaktor = 1.0;

std::uint32_t skaliert(std::uint32_t ms) {
  if (zeitfaktor == 1.0) return ms;
  const double w = std::round(static_cast<double>(ms) * zeitfaktor);
  if (!(w > 0)) return 0;
  if (w >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(w);
}

// Milliseconds still to wait so that the elapsed time EXCEEDS `ziel`; 0 when it does.
std::uint64_t rest(std::uint32_t start, std::uint32_t ziel) {
  const std::uint32_t vergangen = uhr::ticks() - start;  // unsigned: right across the wrap
  if (vergangen > ziel) return 0;
  return std::uint64_t{ziel} - vergangen + 1;
}

bool programmende = false;

// The passes of the waits under way, the innermost last.
std::vector<QEventLoop*>& laufende_durchgaenge() {
  static std::vector<QEventLoop*> d;
  return d;
}

std::unordered_set<const void*>& laufende_befehle() {
  static std::unordered_set<const void*> s;
  return s;
}

}  // namespace

void warten_zeitfaktor_setzen(double faktor) {
  zeitfaktor = (std::isfinite(faktor) && faktor > 0) ? faktor : 0.0;
}

double warten_zeitfaktor() { return zeitfaktor; }

void programmende_anfordern() {
  if (programmende) return;
  programmende = true;
  for (QEventLoop* d : laufende_durchgaenge()) d->quit();
}

bool programmende_angefordert() { return programmende; }

void warten(std::uint32_t ms) {
  if (programmende) return;
  const std::uint32_t ziel = skaliert(ms);
  const std::uint32_t start = uhr::ticks();

  if (!QCoreApplication::instance()) {
    for (std::uint64_t r = rest(start, ziel); r != 0; r = rest(start, ziel))
      std::this_thread::sleep_for(std::chrono::milliseconds(r));
    return;
  }

  // One nested loop per pass, ended by a precise single-shot timer (a coarse one may
  // fire early). The pass runs at least once, so pending events are handled also for a
  // wait of 0; the clock decides when the wait is over, not the timer.
  do {
    const std::uint64_t r = rest(start, ziel);
    QEventLoop schleife;
    QTimer zeitgeber;
    if (r == 0) {
      // Time is up already (first pass of a tiny wait): a queued quit still lets the
      // loop handle everything posted before it.
      QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    } else {
      zeitgeber.setSingleShot(true);
      zeitgeber.setTimerType(Qt::PreciseTimer);
      QObject::connect(&zeitgeber, &QTimer::timeout, &schleife, &QEventLoop::quit);
      zeitgeber.start(static_cast<int>(
          std::min<std::uint64_t>(r, static_cast<std::uint64_t>(std::numeric_limits<int>::max()))));
    }
    laufende_durchgaenge().push_back(&schleife);
    schleife.exec();
    laufende_durchgaenge().pop_back();
  } while (!programmende && uhr::ticks() - start <= ziel);
}

befehlssperre::befehlssperre(const void* befehl)
    : befehl_(befehl), gehalten_(laufende_befehle().insert(befehl).second) {}

befehlssperre::~befehlssperre() {
  if (gehalten_) laufende_befehle().erase(befehl_);
}

bool befehlssperre::laeuft(const void* befehl) { return laufende_befehle().count(befehl) != 0; }
