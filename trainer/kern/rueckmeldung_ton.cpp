/*
 * Plays one sound, drawn at random, when a feedback window shows, and builds the two sound lists
 * those windows use. Each list pairs numbered file names with a volume factor per file. zeigen
 * scales the caller's volume by the drawn file's factor through lautstaerke_wert, which rounds and
 * limits the result.
 */
#include "trainer/kern/rueckmeldung_ton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/kern/zufall.h"
#include "platform/kern/klang.h"

namespace kfxminis {
namespace {

std::string nummeriert(const char* stamm, int nr) {
  char puffer[32];
  // The number is padded to two digits: nr 3 with stem "fanfare" gives "fanfare03.wav".
  std::snprintf(puffer, sizeof puffer, "%s%02d.wav", stamm, nr);
  return puffer;
}

}  // namespace

rueckmeldung_ton::rueckmeldung_ton() { lautfaktor.fill(1.0); }

int rueckmeldung_ton::zeigen(int laut_faktor) const {
  zufall::neu_saeen();
  // Keeps the count within the array, so a count set beyond tondateien_max or below zero cannot
  // index outside it.
  const int anzahl = std::clamp(tondatei_anzahl, 0, tondateien_max);
  if (anzahl == 0) return 0;
  // Whatever range zufall::ganz returns, the clamp keeps i within 1..anzahl.
  const int i = std::clamp(1 + zufall::ganz(anzahl), 1, anzahl);
  klang::abspielen_stufe(tondatei[i - 1], lautstaerke_wert(laut_faktor, lautfaktor[i - 1]));
  return i;
}

void rueckmeldung_ton::verbergen() const { klang::stoppen(); }

rueckmeldung_ton ton_falsch() {
  rueckmeldung_ton t;
  t.tondatei_anzahl = 2;
  for (int nr = 1; nr <= t.tondatei_anzahl; ++nr) t.tondatei[nr - 1] = nummeriert("leiderfalsch", nr);
  // Index 1 is the second file, leiderfalsch02.wav.
  t.lautfaktor[1] = 1.8;
  return t;
}

rueckmeldung_ton ton_richtig() {
  rueckmeldung_ton t;
  t.tondatei_anzahl = 15;
  for (int nr = 1; nr <= t.tondatei_anzahl; ++nr) t.tondatei[nr - 1] = nummeriert("fanfare", nr);
  t.lautfaktor[10] = 1.2;  // fanfare11
  t.lautfaktor[12] = 1.4;  // fanfare13
  return t;
}

int lautstaerke_wert(int laut_faktor, double faktor) {
  // Rounds half up before limiting: 6553 × 1.8 = 11795.4, plus 0.5 gives 11795.9, floor 11795. A
  // result of lautstaerke_stufen or more is capped at it.
  const double v = std::floor(static_cast<double>(laut_faktor) * faktor + 0.5);
  if (!(v > 0)) return 0;  // also a factor that is not a number
  return v >= klang::lautstaerke_stufen ? klang::lautstaerke_stufen : static_cast<int>(v);
}

}  // namespace kfxminis
