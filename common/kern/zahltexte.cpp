#include "common/kern/zahltexte.h"

#include <algorithm>
#include <cmath>

#include "common/kern/texthelfer.h"
#include "common/kern/zahlformat.h"

namespace {

constexpr std::string_view gekuerzt(std::string_view text, std::size_t laenge) {
  return text.substr(0, std::min(text.size(), laenge));
}

bool liest_als_null(std::string_view text) {
  long double v = 0;
  return !zahl_umwandeln(text, v) || v == 0;
}

// Decimals written for a tolerance. The tolerance arrives as a 64-bit value and the
// thresholds are 80-bit: 3e-6 lies just above its threshold (14 decimals), 1e-8 just
// above its own (8 decimals). Comparing in double would give 5 decimals for 3e-6.
int nachkommastellen(long double toleranz) {
  if (toleranz <= 1e-8L) return 14;
  if (toleranz <= 1e-7L) return 8;
  if (toleranz <= 3e-6L) return 5;
  return 14;
}

// The tidy steps on a text with a decimal point, any length.
std::string runden(std::string_view text, double toleranz) {
  if (text.find('E') != std::string_view::npos) return std::string(text);
  long double v = 0;
  if (!zahl_umwandeln(text, v) || v == 0) return "0";

  const long double eps = std::fabs(static_cast<long double>(toleranz));
  // trunc on long double (truncl), not a 64-bit integer: beyond that range every value
  // is whole and nothing moves.
  const long double ganz = std::trunc(v);
  const long double vorzeichen = v > 0 ? 1.0L : -1.0L;
  const long double abstand = (vorzeichen + ganz - v) * vorzeichen;
  if (abstand >= 0 && abstand <= eps) {
    v = ganz + vorzeichen;
  } else if (abstand >= 0 && 1 - abstand <= eps) {
    v = ganz;
  }

  std::string aus = fix(v, 1, nachkommastellen(eps));
  // An exponent text ends in exponent digits, not in trailing decimals: stripping its
  // zeros would turn 1.0E+0040 into 1.0E+004.
  if (aus.find('E') == std::string::npos && aus.find('.') != std::string::npos) {
    aus.erase(aus.find_last_not_of('0') + 1);
    if (!aus.empty() && aus.back() == '.') aus.pop_back();
  }
  if (liest_als_null(aus)) return "0";
  return aus;
}

}  // namespace

std::string zahltext_runden(std::string_view text, double toleranz) {
  std::string aus = runden(gekuerzt(text, zahltext_laenge), toleranz);
  if (aus.size() > zahltext_laenge) aus.resize(zahltext_laenge);
  return aus;
}

std::string zahltext_grob(std::string_view text) { return zahltext_runden(text, 3e-6); }

void zahltext_grob_ersetzen(std::string& text) { text = zahltext_grob(text); }

std::string zahltext_fein(std::string_view text) { return zahltext_runden(text, 1e-8); }

std::string zahltext_runden_komma(std::string_view text, double toleranz) {
  if (text.find('E') != std::string_view::npos) return std::string(text);
  std::string punkt(text);
  std::replace(punkt.begin(), punkt.end(), ',', '.');
  std::string aus = runden(punkt, toleranz);
  std::replace(aus.begin(), aus.end(), '.', ',');
  return aus;
}

void zahltext_mittel_komma(std::string& text) { text = zahltext_runden_komma(text, 3e-8); }

std::string tausenderpunkte_setzen(std::string_view text) {
  if (text.empty()) return {};
  std::string t(text);
  std::replace(t.begin(), t.end(), '.', ',');

  std::string aus;
  std::size_t anfang = 0;
  if (t[0] == '-' || t[0] == '+') {
    aus += t[0];
    anfang = 1;
  }
  const std::size_t komma = t.find(',', anfang);
  const std::string_view ganz = std::string_view(t).substr(
      anfang, komma == std::string::npos ? std::string::npos : komma - anfang);

  // A dot before every group of three digits counted from the right; only between two
  // digits, so the blank in front of an exponent text gets none.
  auto ist_ziffer = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < ganz.size(); ++i) {
    const std::size_t rechts = ganz.size() - i;
    if (i > 0 && rechts % 3 == 0 && ist_ziffer(ganz[i - 1]) && ist_ziffer(ganz[i])) aus += '.';
    aus += ganz[i];
  }
  if (komma != std::string::npos && komma + 1 < t.size()) {
    aus += ',';
    aus.append(t, komma + 1);
  }
  if (aus.size() > zahltext_laenge) aus.resize(zahltext_laenge);
  return aus;
}

std::string tausenderpunkte_entfernen(std::string_view text, bool punkte_sind_gruppen) {
  std::string t(text);
  if (t.find_first_of("Ee") != std::string::npos) {
    const std::size_t punkt = t.find('.');
    if (punkt != std::string::npos) t[punkt] = ',';
    return t;
  }
  if (punkte_sind_gruppen || t.find(',') != std::string::npos) {
    t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  }
  return t;
}

std::string exponent_als_potenz(std::string_view text) {
  const std::string_view t = gekuerzt(text, zahltext_laenge);
  const std::size_t e = t.find('E');
  if (e == std::string_view::npos) return leerzeichen_entfernen(t);
  std::string mantisse(t.substr(0, e));
  std::replace(mantisse.begin(), mantisse.end(), ',', '.');
  std::string aus = leerzeichen_entfernen(mantisse + "*10^" + std::string(t.substr(e + 1)));
  if (aus.size() > zahltext_laenge) aus.resize(zahltext_laenge);
  return aus;
}
