#include "geometry/objects/objektarten.h"

#include <array>
#include <cstddef>

#include "geometry/einstellungen/objektarten_tabelle.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

namespace {

// The checks on the table that the rows cannot make where they are made, each in its
// kind's own source: one row per list, at its list number, each with a rank of its own.
#define ZIRKO_NUMMER_UND_RANG(klasse, liste, buchstabe, zeichen, erste, wert, letzte, rang, ...) \
  {objektart_angaben<klasse>::nummer, rang},
struct nummer_und_rang {
  std::size_t nummer;
  int rang;
};
constexpr std::array<nummer_und_rang, anzahl_listen> spalten = {
    {ZIRKO_OBJEKTARTEN(ZIRKO_NUMMER_UND_RANG)}};
#undef ZIRKO_NUMMER_UND_RANG

constexpr bool tabelle_stimmt() {
  for (std::size_t i = 0; i < spalten.size(); ++i) {
    if (spalten[i].nummer != i) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (spalten[j].rang == spalten[i].rang) return false;
  }
  return true;
}
static_assert(tabelle_stimmt(),
              "one row per kind, in the order of ZIRKO_OBJEKTARTEN, each with its own rank");

}  // namespace

// Gathered on first use, so no row is read before its kind's source is initialised (the
// rows are constants there anyway).
std::span<const objektart_beschreibung> objektarten() {
#define ZIRKO_ZEILE(klasse, ...) objektart_zeile<klasse>(),
  static const std::array<objektart_beschreibung, anzahl_listen> zeilen = {
      ZIRKO_OBJEKTARTEN(ZIRKO_ZEILE)};
#undef ZIRKO_ZEILE
  return zeilen;
}

const objektart_beschreibung* objektart_zu_code(std::int32_t art) {
  for (const objektart_beschreibung& b : objektarten())
    if (art >= b.erste_art && art <= b.letzte_art) return &b;
  return nullptr;
}

const objektart_beschreibung* objektart_zu_kennbuchstabe(char buchstabe) {
  for (const objektart_beschreibung& b : objektarten())
    if (b.kennbuchstabe == buchstabe) return &b;
  return nullptr;
}

}  // namespace zirko
