#include "common/kern/zahlformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

// One "C" locale for the whole process: strtold_l then reads a decimal point whatever
// LC_NUMERIC says, and no locale object is built per call.
locale_t c_locale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t{});
  return loc;
}

// Checks the whole text against the number syntax; on success `anfang` is the first
// character to hand to the reader (the sign "-" kept, a "+" skipped).
bool syntax_pruefen(std::string_view t, std::size_t& anfang) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && t[i] == '+') {
    ++i;
    anfang = i;
  } else {
    anfang = i;
    if (i < t.size() && t[i] == '-') ++i;
  }
  std::size_t ziffern = 0;
  while (i < t.size() && ist_ziffer(t[i])) ++i, ++ziffern;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && ist_ziffer(t[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp_ziffern = 0;
    while (i < t.size() && ist_ziffer(t[i])) ++i, ++exp_ziffern;
    if (exp_ziffern == 0) return false;
  }
  return i == t.size();
}

// Writes v with to_chars into a string; the buffer is sized for the largest text the
// callers ask for. A negative `genauigkeit` asks for the shortest digits that read back
// to v.
std::string schreiben(long double v, std::chars_format format, int genauigkeit) {
  std::string puffer(static_cast<std::size_t>(std::max(genauigkeit, 0)) + 64, '\0');
  auto [ende, fehler] =
      genauigkeit < 0
          ? std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, format)
          : std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, format, genauigkeit);
  if (fehler != std::errc{}) return {};
  puffer.resize(static_cast<std::size_t>(ende - puffer.data()));
  return puffer;
}

// " 1.5E+0040": blank or "-", the mantissa with `stellen` significant digits, "E", the
// exponent's sign and four digits.
std::string exponent_form(long double v, int stellen) {
  std::string s = schreiben(std::fabs(v), std::chars_format::scientific, stellen - 1);
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  const int exponent = std::atoi(s.c_str() + e + 1);  // "+40" or "-07"
  std::string aus;
  aus += std::signbit(v) ? '-' : ' ';
  aus.append(s, 0, e);
  aus += 'E';
  aus += exponent < 0 ? '-' : '+';
  std::array<char, 8> ziffern{};
  const int betrag = std::abs(exponent);
  auto [ende, fehler] = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), betrag);
  const std::size_t laenge = fehler == std::errc{} ? static_cast<std::size_t>(ende - ziffern.data()) : 0;
  if (laenge < 4) aus.append(4 - laenge, '0');
  aus.append(ziffern.data(), laenge);
  return aus;
}

// Fixed notation with d decimals that invents no digits: when the places asked for reach
// beyond the shortest digits that read back to v, those digits are written and the
// remaining places filled with zeros; otherwise the plain correctly rounded text. The
// exact binary expansion of a large or long value (10^30 is 1000000000000000000024696061952
// in 80 bits) would show digits no computation produced.
std::string fest_ohne_erfundene_ziffern(long double v, int d) {
  // Up to 18 significant places the correctly rounded text already is the shortest
  // digits filled with zeros (an 80-bit value carries more than 18 decimal digits); only
  // longer texts need the shortest digits. The estimate may be one too high, never low.
  if (v == 0 || std::floor(std::log10(std::fabs(v))) + 2 + d <= 18)
    return schreiben(v, std::chars_format::fixed, d);
  const std::string kurz = schreiben(std::fabs(v), std::chars_format::scientific, -1);
  const std::size_t e_stelle = kurz.find('e');
  if (e_stelle == std::string::npos) return schreiben(v, std::chars_format::fixed, d);
  std::string ziffern;
  for (std::size_t i = 0; i < e_stelle; ++i)
    if (ist_ziffer(kurz[i])) ziffern += kurz[i];
  const long exponent = std::strtol(kurz.c_str() + e_stelle + 1, nullptr, 10);
  const long gefragt = exponent + d + 1;  // places from the leading digit down to 10^-d
  if (gefragt <= static_cast<long>(ziffern.size()))
    return schreiben(v, std::chars_format::fixed, d);
  // The digit for the place 10^p, zero beyond the shortest digits.
  auto ziffer = [&](long p) {
    const long i = exponent - p;
    return i >= 0 && i < static_cast<long>(ziffern.size()) ? ziffern[static_cast<std::size_t>(i)]
                                                           : '0';
  };
  std::string aus;
  if (std::signbit(v)) aus += '-';
  if (exponent < 0) aus += '0';
  for (long p = exponent; p >= 0; --p) aus += ziffer(p);
  if (d > 0) {
    aus += '.';
    for (long p = -1; p >= -d; --p) aus += ziffer(p);
  }
  return aus;
}

}  // namespace

bool zahl_umwandeln(std::string_view text, long double& wert) {
  std::size_t anfang = 0;
  if (!syntax_pruefen(text, anfang)) return false;
  // strtold_l needs a terminated text; number texts are short, so the stack suffices
  // almost always.
  const std::string_view zahl = text.substr(anfang);
  std::array<char, 128> kurz;
  std::string lang;
  const char* z;
  if (zahl.size() < kurz.size()) {
    std::copy(zahl.begin(), zahl.end(), kurz.begin());
    kurz[zahl.size()] = '\0';
    z = kurz.data();
  } else {
    lang.assign(zahl);
    z = lang.c_str();
  }
  char* ende = nullptr;
  const long double v = strtold_l(z, &ende, c_locale());
  if (ende != z + zahl.size()) return false;
  // Overflow gives infinity and is refused; underflow gives zero or a subnormal value,
  // which is kept.
  if (!std::isfinite(v)) return false;
  wert = v;
  return true;
}

std::string fix(long double v, int w, int d) {
  // No caller asks for more; the bounds keep a stray argument from allocating wildly.
  d = std::clamp(d, 0, 1000);
  w = std::clamp(w, 0, 1000);
  std::string s;
  if (std::isnan(v)) {
    s = "nan";
  } else if (std::isinf(v)) {
    s = v < 0 ? "-inf" : "inf";
  } else if (std::fabs(v) >= 1e36L) {
    s = exponent_form(v, w >= 10 ? std::min(w - 8, 18) : 2);
  } else {
    s = fest_ohne_erfundene_ziffern(v, d);
    // Negative zero, and a negative value that rounds to zero, carry no sign.
    if (!s.empty() && s[0] == '-' &&
        s.find_first_not_of("0.", 1) == std::string::npos) {
      s.erase(0, 1);
    }
  }
  if (s.size() < static_cast<std::size_t>(w)) {
    s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  }
  return s;
}
