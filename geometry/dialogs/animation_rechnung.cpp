/*
 * Implements the channel arithmetic: the step that moves a coordinate between its bounds, the
 * speed's timer interval, and `kanal_lesen`, which checks each field with `zahl_umwandeln` and
 * puts in a replacement for each failure.
 */
#include "geometry/dialogs/animation_rechnung.h"

#include "common/kern/zahlformat.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

double animations_schritt(double c, bool& aufwaerts, double von, double bis,
                          double schrittweite) {
  if (aufwaerts) {
    // With bis 1 and step 0.25, c 0.75 passes (0.75 >= 0.75) and becomes 1.0; at 1.0 the test
    // fails and the direction turns.
    if (bis - schrittweite >= c)
      c += schrittweite;
    else
      aufwaerts = false;
  } else {
    if (von + schrittweite > c)
      aufwaerts = true;
    else
      c -= schrittweite;
  }
  return c;
}

// Speed 0 gives 101 ms, speed 100 gives 1 ms.
int animations_intervall(int tempo) { return 101 - tempo; }

namespace {

// A plain number within [min, max].
bool wert_lesen(const std::string& text, double min, double max, double& wert) {
  long double v = 0;
  if (!zahl_umwandeln(text, v)) return false;
  // Compared as the channel keeps it: "1e-5" is the bound itself.
  const double d = static_cast<double>(v);
  // The negated test also rejects NaN.
  if (!(d >= min && d <= max)) return false;
  wert = d;
  return true;
}

}  // namespace

int kanal_lesen(int n, const kanal_felder& felder, TAnimationskanal& kanal) {
  int code = 0;
  kanal.tempo = felder.tempo;
  kanal.punkt = text_kuerzen(felder.punkt, name_laenge);
  if (!wert_lesen(felder.von, -animation_grenze, animation_grenze, kanal.von)) {
    kanal.von = 0;
    code = 3 * n - 2;
  }
  // `bis` is checked against the `von` just stored, which is 0 when `von` failed.
  if (!wert_lesen(felder.bis, kanal.von, animation_grenze, kanal.bis)) {
    kanal.bis = kanal.von + 4;
    code = 3 * n - 1;
  }
  if (!wert_lesen(felder.schrittweite, animation_schritt_min, animation_schritt_max,
                  kanal.schrittweite)) {
    kanal.schrittweite = 0.1;
    code = 3 * n;
  }
  kanal.in_x_richtung = felder.in_x_richtung;
  return code;
}

}  // namespace zirko
