/*
 * Shared helpers: a sound whose exceptions are swallowed, a random colour, term evaluation into
 * fixed text, and path splitting. Each routine stands alone; term_auswerten owns the parsed tree
 * and frees it before judging the result.
 */
#include "geometry/files/programm_helfer.h"

#include "common/kern/term.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zufall.h"
#include "platform/kern/klang.h"

#include <algorithm>
#include <cmath>

void klang_abspielen() {
  try {
    klang::abspielen("chord.wav", 1.0);
  } catch (...) {
    // A sound is never worth an error.
  }
}

std::uint32_t zufallsfarbe(bool aufhellen) {
  std::uint32_t teil[3];
  for (std::uint32_t& t : teil) t = static_cast<std::uint32_t>(zufall::ganz(200));
  if (aufhellen) {
    // The floor of 1 keeps the division defined when all three parts are 0; they then stay 0.
    const std::uint32_t m = std::max({teil[0], teil[1], teil[2], std::uint32_t{1}});
    // With m = 199, a part of 100 gives (50400 + 199) / 398 = 127, and 199 itself gives 252.
    for (std::uint32_t& t : teil) t = (t * 252 * 2 + m) / (2 * m);  // c * 252 / m, half up
  }
  // Red lands in the low byte, blue in bits 16 to 23; the high byte stays 0.
  return teil[0] | teil[1] << 8 | teil[2] << 16;
}

void term_auswerten(const std::string& term, std::string& zahltext, int& status) {
  int fehlerposition = 0, fehlercode = 0;
  TKnoten* baum = term_uebersetzen(term, fehlerposition, fehlercode);
  if (!baum) {
    status = 1;
    return;
  }
  long double wert = 0;
  int fehlersumme = 0;
  baum_auswerten(baum, wert, fehlersumme, 1.0L);
  // The tree is freed before the checks, so it is released on status 2 as well.
  baum_freigeben(baum);
  // Written so that NaN fails as well.
  if (fehlersumme != 0 || !(std::fabs(wert) <= 1e100L)) {
    status = 2;
    return;
  }
  zahltext = fix(wert, 8, 8);
  status = 0;
}

void dateiname_zerlegen(const std::string& pfad, std::string& name, std::string& endung) {
  const std::size_t trenner = pfad.find_last_of("/\\");
  name = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
  const std::size_t punkt = name.rfind('.');
  // Only the name is searched, so a dot in a folder never yields an extension.
  endung = punkt == std::string::npos ? std::string() : name.substr(punkt);
}

std::string dateiname_ohne_endung(const std::string& pfad) {
  std::string name, endung;
  dateiname_zerlegen(pfad, name, endung);
  return name.substr(0, name.size() - endung.size());
}
