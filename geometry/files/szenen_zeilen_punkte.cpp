// The five point kinds in the scene file: their field tables and record rows, and the
// free points written as the end points of lines.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/szenen_felder.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/spiegelpunkt.h"

namespace zirko {

namespace {
// Point styles: the settings file's range, filled size-3 shape-8 (128) included.
constexpr std::int64_t punktstil_max = 128;
constexpr std::int64_t punktstil_vorgabe = 3;
constexpr std::int64_t schrift_min = 8;
constexpr std::int64_t schrift_max = 60;
constexpr std::int64_t schrift_vorgabe = 8;
}  // namespace

// The rows every point kind shares, from `stil` on: style, colour, the eight switches,
// carrier, ratio and distance. `traeger` is the carrier row, which differs between the
// free point and the computed ones.
#define SZ_PUNKT_KERN(traeger)                                                        \
  f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, punktstil_max, punktstil_vorgabe),        \
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),                                   \
      f_flag<K>(SZ_HOL(koordinaten_sichtbar), SZ_SETZ(koordinaten_sichtbar)),         \
      f_flag<K>(SZ_HOL(hilfslinien_sichtbar), SZ_SETZ(hilfslinien_sichtbar)),         \
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar)),       \
      f_flag<K>(SZ_HOL(definiert), SZ_SETZ(definiert)),                               \
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),                                 \
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv)),                                       \
      f_flag<K>(SZ_HOL(gebunden), SZ_SETZ(gebunden)),                                 \
      f_flag<K>(SZ_HOL(fixiert), SZ_SETZ(fixiert)),                                   \
      f_text<K>(SZ_HOL(gebunden_an), traeger),                                        \
      f_real<K>(SZ_HOL(teilverhaeltnis), SZ_SETZ(teilverhaeltnis), 1.0),              \
      f_real<K>(SZ_HOL(abstand), SZ_SETZ(abstand), 1.0)

// Name and label: the name setter sets both, then the label comes from its own token.
#define SZ_PUNKT_NAME                                                                 \
  f_text<K>(SZ_HOL(name), [](K& o, std::string_view v) { o.setze_name(v, v); }),      \
      f_text<K>(SZ_HOL(beschriftung),                                                 \
                [](K& o, std::string_view v) { o.setze_name(o.name(), v); })

#define SZ_SCHRIFT                                                                    \
  f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), schrift_min, schrift_max, \
            schrift_vorgabe),                                                         \
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),                     \
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)), f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)), \
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen))

// The computed points keep the carrier token as it stands, "?" included, and leave
// `gebunden` alone.
#define SZ_TRAEGER_UNVERAENDERT \
  [](K& o, std::string_view v) { o.setze_gebunden_an_gelesen(v, szenen_schluessel{}); }

template <>
constexpr auto szenen_feldzugriff::felder<TPunkt>() {
  using K = TPunkt;
  return std::array{
      SZ_PUNKT_NAME,
      f_real<K>(SZ_HOL(x), SZ_SETZ(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_SETZ(y), 1.0),
      // Only a free point maps the carrier "?" to none and unbinds itself; any other
      // carrier snaps a bound point onto it.
      SZ_PUNKT_KERN(([](K& o, std::string_view v) {
        if (v == "?") {
          o.setze_ungebunden_gelesen(szenen_schluessel{});
        } else {
          o.setze_gebunden_an(v);
        }
      })),
      f_aus<K>(SZ_SETZ(spur)),
      f_text<K>(SZ_HOL(spurkurve), SZ_SETZ(spurkurve)),
      SZ_SCHRIFT,
  };
}

template <>
constexpr auto szenen_feldzugriff::felder<TMittelpunkt>() {
  using K = TMittelpunkt;
  return std::array{
      SZ_PUNKT_NAME,
      f_real<K>(SZ_HOL(x), SZ_SETZ(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_SETZ(y), 1.0),
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),
      // Stored without the setter's recompute: the position was read already.
      f_text<K>(SZ_HOL(punkt2), SZ_DIREKT(punkt2)),
      f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, punktstil_max, punktstil_vorgabe),
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),
      f_flag<K>(SZ_HOL(koordinaten_sichtbar), SZ_SETZ(koordinaten_sichtbar)),
      f_flag<K>(SZ_HOL(hilfslinien_sichtbar), SZ_SETZ(hilfslinien_sichtbar)),
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar)),
      f_flag<K>(SZ_HOL(definiert), SZ_SETZ(definiert)),
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv)),
      f_aus<K>(SZ_SETZ(spur)),
      SZ_SCHRIFT,
  };
}

template <>
constexpr auto szenen_feldzugriff::felder<TLotfusspunkt>() {
  using K = TLotfusspunkt;
  return std::array{
      SZ_PUNKT_NAME,
      f_real<K>(SZ_HOL(x), SZ_SETZ(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_SETZ(y), 1.0),
      f_text<K>(SZ_HOL(lot), SZ_SETZ(lot)),
      SZ_PUNKT_KERN(SZ_TRAEGER_UNVERAENDERT),
      f_aus<K>(SZ_SETZ(spur)),
      SZ_SCHRIFT,
  };
}

template <>
constexpr auto szenen_feldzugriff::felder<TSchnittpunkt>() {
  using K = TSchnittpunkt;
  return std::array{
      SZ_PUNKT_NAME,
      f_real<K>(SZ_HOL(x), SZ_SETZ(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_SETZ(y), 1.0),
      f_text<K>(SZ_HOL(linie1), SZ_SETZ(linie1)),
      f_text<K>(SZ_HOL(linie2), SZ_SETZ(linie2)),
      SZ_PUNKT_KERN(SZ_TRAEGER_UNVERAENDERT),
      // Any value is kept; a token that is no number gives 33 (two line-like parents).
      f_ganz<K>(SZ_HOL(schnittart), SZ_SETZ(schnittart), ohne_grenze_min, ohne_grenze_max, 33),
      f_aus<K>(SZ_SETZ(spur)),
      SZ_SCHRIFT,
  };
}

template <>
constexpr auto szenen_feldzugriff::felder<TSpiegelpunkt>() {
  using K = TSpiegelpunkt;
  return std::array{
      SZ_PUNKT_NAME,
      f_real<K>(SZ_HOL(x), SZ_SETZ(x), 1.0),
      f_real<K>(SZ_HOL(y), SZ_SETZ(y), 1.0),
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(spiegelzentrum), SZ_SETZ(spiegelzentrum)),
      SZ_PUNKT_KERN(SZ_TRAEGER_UNVERAENDERT),
      f_ganz<K>(SZ_HOL(verbindungslinie_stil), SZ_SETZ(verbindungslinie_stil), ohne_grenze_min,
                ohne_grenze_max, 1),
      f_farbe<K>(SZ_HOL(verbindungslinie_farbe), SZ_SETZ(verbindungslinie_farbe), 0xC0C0C0),
      f_ganz<K>(SZ_HOL(verbindungslinie_breite), SZ_SETZ(verbindungslinie_breite),
                ohne_grenze_min, ohne_grenze_max, 1),
      f_flag<K>(SZ_HOL(verbindungslinie_sichtbar), SZ_SETZ(verbindungslinie_sichtbar)),
      f_aus<K>(SZ_SETZ(spur)),
      SZ_SCHRIFT,
  };
}

// --- Writing --------------------------------------------------------------------------------

namespace {

std::vector<bool>& geschrieben(schreib_lauf& l) {
  if (l.geschrieben.size() != l.k.punkt_liste.size())
    l.geschrieben.assign(l.k.punkt_liste.size(), false);
  return l.geschrieben;
}

// A free point's entry: the first point from `suchstart` on that no line has written.
void punkt_schreiben(schreib_lauf& l, const satzart_zeile& a, std::int32_t) {
  std::vector<bool>& g = geschrieben(l);
  for (std::size_t i = l.suchstart; i < l.k.punkt_liste.size(); ++i) {
    if (g[i]) continue;
    satz_anhaengen(l.text, a.etikett.etikett, a.als_zeile(*l.k.punkt_liste[i]));
    g[i] = true;
    break;
  }
  ++l.suchstart;  // also when nothing was written
}

// The blank objects the records are read into.
std::unique_ptr<TPunkt> leerer_punkt() {
  return std::make_unique<TPunkt>(3, 0, 0, 0, false, false, "");
}
std::unique_ptr<TMittelpunkt> leerer_mittelpunkt() {
  return std::make_unique<TMittelpunkt>("", "", 3, 0, false, false, "");
}

// The free point's row also writes the end points of lines.
constexpr satzart_zeile punkt_satz = satzart<TPunkt>(
    "[Punkt]", objektart_punkt, satz_lesen<TPunkt, leerer_punkt>, punkt_schreiben);

// clang-format off
constexpr std::array saetze = {
    punkt_satz,
    satzart<TMittelpunkt>("[Mittelpunkt]", objektart_mittelpunkt,
                          satz_lesen<TMittelpunkt, leerer_mittelpunkt>),
    satzart<TLotfusspunkt>("[Lotfusspunkt]", objektart_lotfusspunkt,
                           satz_lesen<TLotfusspunkt, ohne_angaben<TLotfusspunkt>>),
    satzart<TSchnittpunkt>("[Schnittpunkt]", objektart_schnittpunkt,
                           satz_lesen<TSchnittpunkt, ohne_angaben<TSchnittpunkt>>),
    satzart<TSpiegelpunkt>("[Spiegelpunkt]", objektart_spiegelpunkt,
                           satz_lesen<TSpiegelpunkt, ohne_angaben<TSpiegelpunkt>>),
};
// clang-format on

}  // namespace

void endpunkt_schreiben(schreib_lauf& l, const std::string& name) {
  const int i = punktindex_suchen(name);
  if (i < 0) return;
  const auto j = static_cast<std::size_t>(i);
  std::vector<bool>& g = geschrieben(l);
  if (g[j]) return;
  satz_anhaengen(l.text, punkt_satz.etikett.etikett, punkt_satz.als_zeile(*l.k.punkt_liste[j]));
  g[j] = true;
}

std::span<const satzart_zeile> punkte_saetze() { return saetze; }

}  // namespace zirko
