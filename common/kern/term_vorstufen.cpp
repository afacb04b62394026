// The three pre-expansions SUMME, LOG and factorial, which the calculators run on their
// text before parsing; the grammar itself knows none of these constructs.
#include <algorithm>
#include <cmath>

#include "common/kern/term.h"
#include "common/kern/term_intern.h"
#include "common/kern/term_programm.h"
#include "common/kern/zahlformat.h"

namespace {

bool ascii_buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "(" + fix(v, 15, 15) + ")": the form every expansion writes its number in.
std::string eingeklammert(long double v) { return "(" + fix(v, 15, 15) + ")"; }

constexpr long double summe_hoechstindex = 1000000;
constexpr long double summe_wertgrenze = 1e2000L;

// Adds w[0] to w[n - 1] to `summe` in this order; false when one of them failed (an error
// weight, or a value beyond the limit or NaN), and then `summe` means nothing. One pass
// and a function of its own: inside the long loop of summe_aufloesen GCC keeps the running
// sum in memory, here in a register, and the limit once on the x87 stack.
[[gnu::noinline]] bool aufsummieren(long double& summe, const long double* w, const int* fehler,
                                    int n) {
  long double s = summe;
  int fehler_alle = 0;
  bool innerhalb = true;
  for (int i = 0; i < n; ++i) {
    fehler_alle |= fehler[i];
    innerhalb &= fabsl(w[i]) <= summe_wertgrenze;
    s += w[i];
  }
  summe = s;
  return fehler_alle == 0 && innerhalb;
}

}  // namespace

std::string laufvariable_ersetzen(std::string_view summand, char buchstabe) {
  std::string aus(summand);
  for (std::size_t i = 0; i < aus.size(); ++i) {
    if (summand[i] != buchstabe) continue;
    const bool links = i > 0 && ascii_buchstabe(summand[i - 1]);
    const bool rechts = i + 1 < summand.size() && ascii_buchstabe(summand[i + 1]);
    if (!links && !rechts) aus[i] = 'x';
  }
  return aus;
}

int summe_aufloesen(std::string& text) {
  const std::string w = term_intern::vorbereiten(text);
  const std::string_view kopf = "SUMME(";
  const std::size_t anfang = w.find(kopf);
  if (anfang == std::string::npos) return -1;
  if (w.size() <= 6) return 1;

  // The ")" that closes the sum; the summand may hold brackets of its own.
  const std::size_t innen = anfang + kopf.size();
  std::size_t ende = innen;
  int offen = 1, zu = 0;
  for (; ende < w.size(); ++ende) {
    if (w[ende] == '(') ++offen;
    if (w[ende] == ')') ++zu;
    if (offen == zu) break;
  }
  if (offen != zu) return 2;
  const std::string_view inhalt = std::string_view(w).substr(innen, ende - innen);

  std::size_t trenner[3];
  std::size_t suche = 0;
  for (std::size_t& t : trenner) {
    t = inhalt.find(';', suche);
    if (t == std::string_view::npos) return 3;
    suche = t + 1;
  }
  const std::string_view summand = inhalt.substr(0, trenner[0]);
  const std::string_view variable = inhalt.substr(trenner[0] + 1, trenner[1] - trenner[0] - 1);
  const std::string_view start_text = inhalt.substr(trenner[1] + 1, trenner[2] - trenner[1] - 1);
  const std::string_view ende_text = inhalt.substr(trenner[2] + 1);
  if (variable.empty()) return 3;  // no letter to run over

  long double start = 0, schluss = 0;
  if (!zahl_umwandeln(start_text, start) || !(start >= 0 && start <= summe_hoechstindex))
    return 4;
  start = truncl(start);
  if (!zahl_umwandeln(ende_text, schluss) ||
      !(schluss >= 0 && schluss <= summe_hoechstindex && schluss >= start))
    return 5;
  schluss = truncl(schluss);

  int position = 0, code = 0;
  TKnoten* baum = term_uebersetzen(laufvariable_ersetzen(summand, variable[0]), position, code);
  if (!baum) return 6;
  // Up to a million and one evaluations: the compiled form, a block of indices at a time.
  // The summands are added in order and the first failing one ends the sum, as if each
  // were evaluated alone.
  const term_programm programm = programm_uebersetzen(baum);
  baum_freigeben(baum);
  // The indices are whole numbers of at most a million: doubles hold them exactly, and a
  // block's indices are the last block's plus programm_block.
  double indizes[programm_block];
  for (int i = 0; i < programm_block; ++i) indizes[i] = static_cast<double>(start) + i;
  long double summe = 0;
  long double werte[programm_block];
  int fehlersummen[programm_block];
  for (long rest = static_cast<long>(schluss - start) + 1; rest > 0; rest -= programm_block) {
    const int anzahl = rest < programm_block ? static_cast<int>(rest) : programm_block;
    programm_auswerten_block(programm, indizes, anzahl, werte, fehlersummen);
    if (!aufsummieren(summe, werte, fehlersummen, anzahl)) return 6;
    for (double& k : indizes) k += programm_block;
  }

  text = w.substr(0, anfang) + eingeklammert(summe) + w.substr(ende + 1);
  return 0;
}

int log_aufloesen(std::string& text) {
  std::string w = term_intern::vorbereiten(text);
  const std::string_view kopf = "LOG(";
  constexpr int hoechstens = 51;
  for (int umgeschrieben = 0; umgeschrieben < hoechstens; ++umgeschrieben) {
    const std::size_t anfang = w.find(kopf);
    if (anfang == std::string::npos) return umgeschrieben == 0 ? -1 : 0;
    const std::size_t innen = anfang + kopf.size();
    // The construct ends at the first ")": a bracket inside is refused below.
    const std::size_t ende = w.find(')', innen);
    if (ende == std::string::npos) return 1;
    const std::string_view inhalt = std::string_view(w).substr(innen, ende - innen);
    if (inhalt.find('(') != std::string_view::npos) {
      text = w;
      return 2;
    }
    const std::size_t trenner = inhalt.find(';');
    if (trenner == std::string_view::npos) {
      text = w;  // a plain decimal LOG(a) stays for the parser
      return 3;
    }
    long double a = 0, b = 0;
    if (!zahl_umwandeln(inhalt.substr(0, trenner), a) || !(a > 0)) {
      text = w;
      return 4;
    }
    const std::string_view basis = inhalt.substr(trenner + 1);
    if (basis == "E") {
      b = zahl_e;
    } else if (basis == "PI") {
      b = 3.14159265358979L;  // the short decimal, not the 80-bit pi of the parser
    } else if (!zahl_umwandeln(basis, b) || !(b > 0)) {
      text = w;
      return 5;
    }
    // A base of 1 gives an infinite quotient, which the parser then refuses.
    const long double v = logl(a) * (1 / logl(b));
    w = w.substr(0, anfang) + eingeklammert(v) + w.substr(ende + 1);
    text = w;
  }
  return 0;
}

int fakultaet_aufloesen(std::string& text) {
  std::string w = term_intern::vorbereiten(text);
  constexpr int hoechstens = 21;
  int umgeschrieben = 0;
  for (; umgeschrieben < hoechstens; ++umgeschrieben) {
    const std::size_t ausruf = w.find('!');
    if (ausruf == std::string::npos || ausruf == 0) break;
    std::size_t anfang = ausruf;
    while (anfang > 0 && w[anfang - 1] >= '0' && w[anfang - 1] <= '9') --anfang;
    w = w.substr(0, anfang) + "fak(" + w.substr(anfang, ausruf - anfang) + ")" +
        w.substr(ausruf + 1);
  }
  if (umgeschrieben == 0) return -1;
  text = w;
  return 0;
}
