#include "trainer/kern/antwort.h"

#include <cmath>
#include <string>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/brueche.h"

namespace trainer {
namespace {

constexpr long double toleranz = 0.0001L;

// From 1 on an answer may be 0.0001 off; below 1 only that share of the result, so that
// 0 is no right answer to 0.000003 and a result of 0 must be answered 0.
bool nah_genug(long double getippt, long double ziel) {
  const long double erlaubt =
      std::fabs(ziel) >= 1 ? toleranz : toleranz * std::fabs(ziel);
  return std::fabs(getippt - ziel) <= erlaubt;
}
// A typed denominator 0 stands for a tiny one, so the answer is far off.
constexpr long double nenner_klein = 0.000001L;
constexpr long double nenner_ersatz = 0.0000001L;

// Truncated like the integer fields they came from.
int ganz_abgeschnitten(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

bool antwort_pruefen(std::string_view text, const TAufgabe& aufgabe, int art,
                     bool bruch_bereich) {
  const long double ziel =
      static_cast<long double>(aufgabe.wert) / static_cast<long double>(aufgabe.nenner);
  if (!bruch_bereich) {
    long double getippt = 0;
    if (!zahl_umwandeln(text, getippt)) return false;
    return nah_genug(getippt, ziel);
  }
  const gelesener_bruch b = bruch_lesen(text);
  if (b.fehler != 0) return false;
  if (art == sportart::kuerzen)
    return b.zaehler == ganz_abgeschnitten(aufgabe.wert + 0.5) &&
           b.nenner == ganz_abgeschnitten(aufgabe.nenner + 0.5);
  const long double unten =
      std::fabs(static_cast<long double>(b.nenner)) < nenner_klein ? nenner_ersatz : b.nenner;
  return nah_genug(b.zaehler / unten, ziel);
}

std::string ergebnis_text(const TAufgabe& aufgabe, int art, bool bruch_bereich) {
  if (!bruch_bereich) {
    const long double ziel =
        static_cast<long double>(aufgabe.wert) / static_cast<long double>(aufgabe.nenner);
    if (art == sportart::einheit || art == sportart::flaechen) {
      // Below 1 the answer must match to a share of the result, so the shown result keeps
      // every digit: 3 g in t is 0.000003, which the snapping of zahltext_grob would
      // turn into 0.
      if (std::fabs(ziel) < 1) return zahltext_runden(fix(ziel, 1, 10), 0);
      return zahltext_grob(fix(ziel, 1, 10));
    }
    return std::to_string(std::llround(ziel));
  }
  int z = ganz_abgeschnitten(aufgabe.wert);
  int n = ganz_abgeschnitten(aufgabe.nenner);
  const std::string erst = std::to_string(z) + "/" + std::to_string(n);
  int g = 0;
  bruch_kuerzen(z, n, g);
  const std::string gekuerzt = n == 1 ? std::to_string(z) : std::to_string(z) + "/" + std::to_string(n);
  return gekuerzt == erst ? erst : erst + "  bzw.  " + gekuerzt;
}

}  // namespace trainer
