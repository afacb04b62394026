/*
 * Hands out uniform integers from one lazily built Mersenne Twister seeded from steady_clock, or,
 * while a script is active, from a queue of fixed answers. skript_setzen fills the queue and
 * switches ganz over to it, ganz pops answers front first, and skript_beenden empties it and
 * switches back.
 */
#include "common/kern/zufall.h"

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>

namespace zufall {
namespace {

std::mt19937& motor() {
  static std::mt19937 m(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return m;
}

bool skript_aktiv = false;
std::deque<int> skript;

}  // namespace

int ganz(int n) {
  // A scripted answer is returned as given, ignoring n, even for n <= 0.
  if (skript_aktiv) {
    // A test that asks more than it scripted is wrong: fail it loudly.
    if (skript.empty()) throw std::logic_error("zufall: script is empty");
    const int w = skript.front();
    skript.pop_front();
    return w;
  }
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(motor());
}

void neu_saeen() {
  motor().seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

void skript_setzen(const std::vector<int>& antworten) {
  skript.assign(antworten.begin(), antworten.end());
  skript_aktiv = true;
}

void skript_beenden() {
  skript.clear();
  skript_aktiv = false;
}

int skript_rest() { return static_cast<int>(skript.size()); }

}  // namespace zufall
