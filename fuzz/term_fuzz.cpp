// Fuzz target for typed terms: the calculator's whole chain (the three pre-expansions,
// parse, evaluate, free) and the parser on the raw text. Besides the sanitizers it
// checks the contracts callers rely on and aborts when one breaks:
//   - a parse gives either a tree with both out values -1, or null with a known code and
//     a position inside the normalised text (at most one past its end);
//   - no node outlives its tree, failed parses included;
//   - evaluating the same tree twice gives the same value and error sum;
//   - the compiled program of the tree gives the same value (NaN for NaN) and the same
//     error sum as the tree, in both angle modes, and stays inside its stack;
//   - the normaliser never returns more than 250 characters.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/kern/term.h"
#include "common/kern/term_programm.h"
#include "common/kern/texthelfer.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

bool gleich(long double a, long double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

void uebersetzen_und_auswerten(const std::string& text) {
  std::string normiert = text.substr(0, term_hoechstlaenge);
  term_normieren(normiert);
  const int laenge = static_cast<int>(normiert.size());

  int position = 0, code = 0;
  TKnoten* baum = term_uebersetzen(text, position, code);
  if (!baum) {
    pruefen(code == klammer_zu_fehlt || code == klammer_auf_fehlt || code == zahl_ungueltig ||
            code == term_unvollstaendig || code == zeichen_unerwartet ||
            code == klammern_ungleich);
    pruefen(position >= 1 && position <= laenge + 1);
    pruefen(laenge > 0 || (code == term_unvollstaendig && position == 1));
    return;
  }
  pruefen(position == kein_fehler && code == kein_fehler);

  const term_programm programm = programm_uebersetzen(baum);
  pruefen(programm.gueltig && programm.tiefe >= 0 &&
          programm.tiefe <= programm_stapel_groesse);
  const long double stellen[] = {0.0L, 1.0L, -2.5L, 90.0L, 0.7L, 1e300L, 1e-300L};
  for (bool modus : {true, false}) {
    bogenmass_sicherung winkel(modus);
    for (long double x : stellen) {
      long double a = 0, b = 0, c = 0;
      int summe_a = -1, summe_b = -1, summe_c = -1;
      baum_auswerten(baum, a, summe_a, x);
      baum_auswerten(baum, b, summe_b, x);
      pruefen(summe_a >= 0 && summe_a == summe_b && gleich(a, b));
      programm_auswerten(programm, c, summe_c, x);
      pruefen(summe_c == summe_a && gleich(a, c));
    }
  }
  baum_freigeben(baum);
  pruefen(baum == nullptr);
}

// A sum over up to a million indices is correct but slow under the sanitizers; the
// fuzzer learns nothing from the length of the loop, so big bounds are left out here
// (the unit tests cover them): no run of four digits and no exponent after "SUMME(".
bool summe_kurz(const std::string& text) {
  const std::string gross = grossschreiben(text);
  const std::size_t anfang = gross.find("SUMME(");
  if (anfang == std::string::npos) return true;
  int ziffern = 0;
  for (std::size_t i = anfang; i < gross.size(); ++i) {
    const char c = gross[i];
    if (c >= '0' && c <= '9') {
      if (++ziffern >= 4) return false;
    } else {
      if (c == 'E' && ziffern > 0) return false;
      ziffern = 0;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 1024) return 0;  // the parser reads 250 characters; more finds nothing new
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  const long vorher = term_knoten_lebend();

  std::string normiert = text;
  term_normieren(normiert);
  pruefen(normiert.size() <= term_hoechstlaenge);

  if (!text.empty())
    pruefen(laufvariable_ersetzen(text, text[0]).size() == text.size());

  // The calculator's order; the statuses only explain what happened.
  std::string rechnung = text;
  if (summe_kurz(rechnung)) {
    const int status = summe_aufloesen(rechnung);
    pruefen(status >= -1 && status <= 6);
  }
  const int log_status = log_aufloesen(rechnung);
  pruefen(log_status >= -1 && log_status <= 5);
  const int fak_status = fakultaet_aufloesen(rechnung);
  pruefen(fak_status == -1 || fak_status == 0);
  uebersetzen_und_auswerten(rechnung);

  uebersetzen_und_auswerten(text);
  pruefen(term_knoten_lebend() == vorher);
  return 0;
}
