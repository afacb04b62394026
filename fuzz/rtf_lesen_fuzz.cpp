// Fuzz target for the RTF reader of the help texts. Besides the sanitizers (reads beyond
// the input, \binN, deep groups) it checks what the help window relies on and aborts
// when one breaks:
//   - the result is the document or an error, never both; an error leaves no paragraph;
//   - a document comes only from an input that begins with "{\rtf" and keeps the limits;
//   - every run holds text, valid UTF-8 without control characters other than the tab;
//   - sizes and paragraph spacing stay in their ranges;
//   - the text grows at most linearly with the input;
//   - a second read gives the same document.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/kern/rtf_lesen.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

// Valid UTF-8: shortest forms, no surrogates, at most U+10FFFF; no C0 control but the tab.
bool gutes_utf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    char32_t z = 0;
    if (b < 0x80) {
      if (b < 0x20 && b != '\t') return false;
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) n = 1, z = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 2, z = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 3, z = b & 0x07;
    else return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= t.size()) return false;
      const auto f = static_cast<unsigned char>(t[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      z = (z << 6) | (f & 0x3F);
    }
    if ((n == 2 && z < 0x800) || (n == 3 && z < 0x10000) || z > 0x10FFFF ||
        (z >= 0xD800 && z <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

bool gleich(const rtf_dokument& a, const rtf_dokument& b) {
  if (a.absaetze.size() != b.absaetze.size()) return false;
  for (std::size_t i = 0; i < a.absaetze.size(); ++i) {
    const rtf_absatz& x = a.absaetze[i];
    const rtf_absatz& y = b.absaetze[i];
    if (x.ausrichtung != y.ausrichtung || x.einzug_links != y.einzug_links ||
        x.abstand_vor != y.abstand_vor || x.abstand_nach != y.abstand_nach ||
        x.laeufe.size() != y.laeufe.size())
      return false;
    for (std::size_t k = 0; k < x.laeufe.size(); ++k)
      if (x.laeufe[k].text != y.laeufe[k].text || !x.laeufe[k].gleich_formatiert(y.laeufe[k]))
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view rtf(reinterpret_cast<const char*>(daten), groesse);
  const rtf_ergebnis e = rtf_lesen(rtf);

  if (!e.ok()) {
    pruefen(e.dokument.absaetze.empty());
    return 0;
  }
  pruefen(rtf.substr(0, 5) == "{\\rtf");
  pruefen(groesse <= rtf_hoechstgroesse);

  std::size_t textlaenge = 0;
  for (const rtf_absatz& a : e.dokument.absaetze) {
    pruefen(a.einzug_links >= 0 && a.einzug_links <= 2000);
    pruefen(a.abstand_vor >= 0 && a.abstand_vor <= 2000);
    pruefen(a.abstand_nach >= 0 && a.abstand_nach <= 2000);
    for (const rtf_lauf& l : a.laeufe) {
      pruefen(!l.text.empty());
      pruefen(gutes_utf8(l.text));
      pruefen(l.halbpunkte >= rtf_kleinste_groesse && l.halbpunkte <= rtf_groesste_groesse);
      textlaenge += l.text.size();
    }
  }
  // One input byte gives at most one character of at most 3 bytes (a \uN pair of at
  // least 6 bytes gives 4).
  pruefen(textlaenge <= 3 * groesse);
  pruefen(e.dokument.absaetze.size() <= groesse);

  pruefen(gleich(rtf_lesen(rtf).dokument, e.dokument));
  return 0;
}
