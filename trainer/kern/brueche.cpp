#include "trainer/kern/brueche.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/kern/zahlformat.h"

namespace trainer {
namespace {

constexpr std::size_t text_max = 40;
constexpr std::size_t teil_max = 10;

bool ist_trenner(char c) { return c == '/' || c == '\r'; }

// One part as a rounded 32-bit number; false when it does not read or does not fit.
bool teil_lesen(std::string_view teil, long double& wert, int& gerundet) {
  long double v = 0;
  if (!zahl_umwandeln(teil, v) || !std::isfinite(v)) return false;
  const long double r = std::round(v);  // half away from zero
  if (r < static_cast<long double>(std::numeric_limits<int>::min()) ||
      r > static_cast<long double>(std::numeric_limits<int>::max()))
    return false;
  wert = v;
  gerundet = static_cast<int>(r);
  return true;
}

}  // namespace

int ggt(int a, int b) {
  while (b != 0) {
    // a mod -1 is 0, and computing it could overflow for the smallest int.
    const int rest = b == -1 ? 0 : a % b;
    a = b;
    b = rest;
  }
  return a;
}

void bruch_kuerzen(int& z, int& n, int& g) {
  g = ggt(z, n);
  if (g == 0) return;  // 0/0: nothing to divide by
  // The smallest int over -1 does not fit; such a pair is left as it is.
  if (g == -1 && (z == std::numeric_limits<int>::min() || n == std::numeric_limits<int>::min()))
    return;
  z /= g;
  n /= g;
}

gelesener_bruch bruch_lesen(std::string_view text) {
  text = text.substr(0, std::min(text.size(), text_max));
  std::size_t i = 0;
  while (i < text.size() && !ist_trenner(text[i])) ++i;
  const std::string_view erster = text.substr(0, i).substr(0, teil_max);
  while (i < text.size() && ist_trenner(text[i])) ++i;
  const std::size_t anfang = i;
  while (i < text.size() && !ist_trenner(text[i])) ++i;
  const std::string_view zweiter = text.substr(anfang, i - anfang).substr(0, teil_max);

  gelesener_bruch ergebnis;
  long double oben = 0, unten = 1;
  int zaehler = 0, nenner = 1;
  if (!teil_lesen(erster, oben, zaehler) ||
      (!zweiter.empty() && !teil_lesen(zweiter, unten, nenner))) {
    ergebnis.fehler = 1;
    return ergebnis;
  }
  ergebnis.wert = static_cast<double>(oben / unten);
  ergebnis.zaehler = zaehler;
  ergebnis.nenner = nenner;
  return ergebnis;
}

}  // namespace trainer
