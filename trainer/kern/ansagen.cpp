/*
 * Turns codes and counts into the children's edition's spoken sentences and hands them to
 * `sprache::sprechen` through two gates. The `ansage` builders return an empty string for codes
 * outside their tables. `ansagen` checks the speech switch and drops empty text, and
 * `ansagen_ohne_sperre` checks `sprachsperre` before that.
 */
#include "trainer/kern/ansagen.h"

#include <array>

#include "platform/kern/sprache.h"

namespace kfxminis {
namespace {

// Indexed by range code minus one, so the codes 1..8 map to these eight texts in order.
constexpr std::array<const char*, 8> sportplatz_texte = {
    "Zahlen zwischen null und zehn",
    "Zahlen zwischen null und zwanzig",
    "Zahlen zwischen null und f\xFCnfzig",
    "Zahlen zwischen null und hundert",
    "Zahlen zwischen minus zehn und zehn",
    "Zahlen zwischen minus zwanzig und zwanzig",
    "Zahlen zwischen minus f\xFCnfzig und f\xFCnfzig",
    "Zahlen zwischen minus hundert und hundert",
};

constexpr std::array<const char*, 4> rechenarten = {
    "Addition", "Subtraktion", "Multiplikation", "Division"};

}  // namespace

namespace ansage {

std::string bereit(const std::string& spielername) { return "mach dich bereit " + spielername; }

std::string runden(int anzahl) {
  return "es werden " + std::to_string(anzahl) + " Runden gelaufen";
}

std::string sportplatz(int code) {
  if (code < 1 || code > static_cast<int>(sportplatz_texte.size())) return {};
  return sportplatz_texte[code - 1];
}

std::string sportart(int code, bool an) {
  if (code < 1 || code > static_cast<int>(rechenarten.size())) return {};
  // A pressed button gets no prefix and a released one gets "keine "; e.g. code 2 with `an` false
  // starts "keine Subtraktion".
  return std::string(an ? "" : "keine ") + rechenarten[code - 1] + " durchf\xFChren";
}

}  // namespace ansage

void ansagen(const kfxminis_einheit& einheit, const std::string& text) {
  // An unknown code therefore stays silent.
  if (einheit.vorgaben.sprache && !text.empty()) sprache::sprechen(text);
}

void ansagen_ohne_sperre(const kfxminis_einheit& einheit, const std::string& text) {
  if (!einheit.sprachsperre) ansagen(einheit, text);
}

void runden_ansagen(const kfxminis_einheit& einheit, int anzahl) {
  ansagen_ohne_sperre(einheit, ansage::runden(anzahl));
}

void sportplatz_ansagen(const kfxminis_einheit& einheit, int code) {
  ansagen_ohne_sperre(einheit, ansage::sportplatz(code));
}

void sportart_ansagen(const kfxminis_einheit& einheit, int code, bool an) {
  ansagen(einheit, ansage::sportart(code, an));
}

void bereit_ansagen(const kfxminis_einheit& einheit, const std::string& spielername) {
  ansagen(einheit, ansage::bereit(spielername));
}

}  // namespace kfxminis
