// Segments, rays, lines, the constructed lines and circles in the scene file: their field
// tables and record rows.
#include <array>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/szenen_felder.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko {

namespace {
// Default of the direction and incline fields below, taken when their token is missing or does not
// read as a finite double.
constexpr double pi = std::numbers::pi;
}  // namespace

// Name and label: the name setter sets both, then the label comes from its own token.
#define SZ_NAME                                  \
  f_text<K>(SZ_HOL(name), SZ_SETZ(name)),        \
      f_text<K>(SZ_HOL(beschriftung), SZ_DIREKT(beschriftung))

// The cached end points, stored directly; the redraw after loading recomputes them.
#define SZ_ENDPUNKTE                                      \
  f_real<K>(SZ_HOL(x1), SZ_DIREKT(x1), 1.0),              \
      f_real<K>(SZ_HOL(y1), SZ_DIREKT(y1), 1.0),          \
      f_real<K>(SZ_HOL(x2), SZ_DIREKT(x2), 1.0),          \
      f_real<K>(SZ_HOL(y2), SZ_DIREKT(y2), 1.0)

// Style 1 to 127 (default 3), colour (default 0), line width 1 to 5 (default 1) and whether the
// label shows; an integer token that ganz_token rejects against these bounds takes the default
// instead, so a width of "9" reads as 1.
#define SZ_STIL                                                     \
  f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, 127, 3),                \
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),                 \
      f_ganz<K>(SZ_HOL(breite), SZ_SETZ(breite), 1, 5, 1),          \
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar))

// `definiert` is stored directly, past its setter; `sichtbar` and then `aktiv` go through their
// setters in this order, so clearing `aktiv` hides the object after visibility was set.
#define SZ_ZUSTAND                                      \
  f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),   \
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),   \
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv))

// Font size 8 to 60 (default 8), font colour (default 0), then bold, italic and underlined as
// flags.
#define SZ_SCHRIFT                                                             \
  f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), 8, 60, 8),        \
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),              \
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)), f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)), \
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen))

// Segment table, also walked for rays and lines: 24 fields (2 name, 2 points, 4 end points, 4
// style, length, slope, incline, 3 state, fixed length, 5 font).
template <>
constexpr auto szenen_feldzugriff::felder<TStrecke>() {
  using K = TStrecke;
  // The point setters recompute the segment; the cached end points read right after overwrite that
  // result. The length is set before `feste_laenge`, so the length setter moves nothing.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),  // recomputes
      f_text<K>(SZ_HOL(punkt2), SZ_SETZ(punkt2)),  // recomputes
      SZ_ENDPUNKTE,
      SZ_STIL,
      // Through the setter, before `feste_laenge` is read: nothing is moved.
      f_real<K>(SZ_HOL(laenge), SZ_SETZ(laenge), 1.0),
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(neigung), SZ_DIREKT(neigung), pi),
      SZ_ZUSTAND,
      f_flag<K>(SZ_HOL(feste_laenge), SZ_SETZ(feste_laenge)),
      SZ_SCHRIFT,
  };
}

// Perpendicular-bisector table: 23 fields, with the midpoint's name after both points.
template <>
constexpr auto szenen_feldzugriff::felder<TMittelsenkrechte>() {
  using K = TMittelsenkrechte;
  // Only the second point's setter is marked as recomputing, so the recompute runs once both
  // points are set.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),
      f_text<K>(SZ_HOL(punkt2), SZ_SETZ(punkt2)),  // recomputes
      f_text<K>(SZ_HOL(mittelpunkt), SZ_SETZ(mittelpunkt)),
      SZ_ENDPUNKTE,
      SZ_STIL,
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi),
      SZ_ZUSTAND,
      SZ_SCHRIFT,
  };
}

// Perpendicular-segment table, shared with `TLotgerade`: 24 fields, with `basisart` (1 to 3,
// default 3) between the end points and the style.
template <>
constexpr auto szenen_feldzugriff::felder<TLotStrecke>() {
  using K = TLotStrecke;
  // The line setter, which recomputes, runs after the point and before the foot point's name.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(linie), SZ_SETZ(linie)),  // recomputes
      f_text<K>(SZ_HOL(fusspunkt), SZ_SETZ(fusspunkt)),
      SZ_ENDPUNKTE,
      f_ganz<K>(SZ_HOL(basisart), SZ_SETZ(basisart), 1, 3, 3),
      SZ_STIL,
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi),
      SZ_ZUSTAND,
      SZ_SCHRIFT,
  };
}

// First-bisector table, shared with the second: 29 fields. `schnittart` has no range beyond 32
// bits, so its default 33 applies only to a token that does not read as an integer.
template <>
constexpr auto szenen_feldzugriff::felder<TWinkelhalbierende1>() {
  using K = TWinkelhalbierende1;
  // `richtungsumkehr` and `nebenwinkel` are stored directly, so reading them triggers no setter
  // effects.
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),
      f_text<K>(SZ_HOL(punkt2), SZ_SETZ(punkt2)),
      SZ_ENDPUNKTE,
      f_text<K>(SZ_HOL(linie1), SZ_SETZ(linie1)),
      f_text<K>(SZ_HOL(linie2), SZ_SETZ(linie2)),
      SZ_STIL,
      f_real<K>(SZ_HOL(laenge), SZ_SETZ(laenge), 1.0),
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(neigung), SZ_DIREKT(neigung), pi),
      SZ_ZUSTAND,
      f_flag<K>(SZ_HOL(feste_laenge), SZ_SETZ(feste_laenge)),
      f_flag<K>(SZ_HOL(richtungsumkehr), SZ_DIREKT(richtungsumkehr)),
      f_flag<K>(SZ_HOL(nebenwinkel), SZ_DIREKT(nebenwinkel)),
      f_ganz<K>(SZ_HOL(schnittart), SZ_SETZ(schnittart), ohne_grenze_min, ohne_grenze_max, 33),
      SZ_SCHRIFT,
  };
}

// Perpendicular-line table: 22 fields, the point before the line whose setter recomputes.
template <>
constexpr auto szenen_feldzugriff::felder<TSenkrechte>() {
  using K = TSenkrechte;
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(linie), SZ_SETZ(linie)),  // recomputes
      SZ_ENDPUNKTE,
      SZ_STIL,
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi),
      SZ_ZUSTAND,
      SZ_SCHRIFT,
  };
}

// Parallel table: 24 fields; the distance (default pi) comes before `fester_abstand`.
template <>
constexpr auto szenen_feldzugriff::felder<TParallele>() {
  using K = TParallele;
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt), SZ_SETZ(punkt)),
      f_text<K>(SZ_HOL(linie), SZ_SETZ(linie)),  // recomputes
      SZ_ENDPUNKTE,
      SZ_STIL,
      f_real<K>(SZ_HOL(steigung), SZ_DIREKT(steigung), 1.0),
      f_real<K>(SZ_HOL(richtung), SZ_DIREKT(richtung), pi),
      // Stored without the setter's recompute.
      f_real<K>(SZ_HOL(abstand), SZ_DIREKT(abstand), pi),
      SZ_ZUSTAND,
      f_flag<K>(SZ_HOL(fester_abstand), SZ_SETZ(fester_abstand)),
      SZ_SCHRIFT,
  };
}

// Circle table: 22 fields; the radius goes through its setter before `fester_radius` is read.
template <>
constexpr auto szenen_feldzugriff::felder<TKreis>() {
  using K = TKreis;
  return std::array{
      SZ_NAME,
      f_text<K>(SZ_HOL(punkt1), SZ_SETZ(punkt1)),
      f_text<K>(SZ_HOL(punkt2), SZ_SETZ(punkt2)),
      SZ_ENDPUNKTE,
      SZ_STIL,
      f_real<K>(SZ_HOL(radius), SZ_SETZ(radius), 1.0),
      SZ_ZUSTAND,
      f_flag<K>(SZ_HOL(fester_radius), SZ_SETZ(fester_radius)),
      SZ_SCHRIFT,
  };
}

namespace {

// A segment, ray or line, after the end points its code says were made with it.
template <class T>
void linie_schreiben(schreib_lauf& l, const satzart_zeile& a, std::int32_t code) {
  // Takes the kind's next object, advancing its counter even when the list has run out.
  const T* o = naechstes<T>(l);
  // History and list out of step: the entry writes nothing, not even end points.
  if (o == nullptr) return;
  // Example: code = erste_art + 1 gives stufe 1, so only `punkt2` is written ahead; stufe 3 writes
  // neither.
  const std::int32_t stufe = code - objektart_angaben<T>::erste_art;  // 0 both, 1 punkt2,
                                                                      // 2 punkt1, 3 none
  if (stufe == 0 || stufe == 2) endpunkt_schreiben(l, o->punkt1());
  // With stufe 0, `punkt1` comes before `punkt2`; `endpunkt_schreiben` writes each free point at
  // most once.
  if (stufe == 0 || stufe == 1) endpunkt_schreiben(l, o->punkt2());
  // The line's record follows any end-point records just written for it.
  satz_anhaengen(l.text, a.etikett.etikett, a.als_zeile(*o));
}

// The tag alone decides the class: rays and lines are written field by field like
// segments, perpendicular lines like perpendicular segments, the second bisector like the
// first.
// clang-format off
constexpr std::array saetze = {
    satzart<TStrecke>("[Strecke]", objektart_strecke_ohne_neue_punkte,
                      satz_lesen<TStrecke>, linie_schreiben<TStrecke>),
    satzart<TStrahl, TStrecke>("[Strahl]", objektart_strahl_ohne_neue_punkte,
                               satz_lesen<TStrahl>, linie_schreiben<TStrahl>),
    satzart<TGerade, TStrecke>("[Gerade]", objektart_gerade_ohne_neue_punkte,
                               satz_lesen<TGerade>, linie_schreiben<TGerade>),
    satzart<TMittelsenkrechte>("[Mittelsenkrechte]", objektart_mittelsenkrechte),
    satzart<TLotStrecke>("[Lotstrecke]", objektart_lotstrecke),
    satzart<TLotgerade, TLotStrecke>("[Lotgerade]", objektart_lotgerade),
    satzart<TWinkelhalbierende1>("[Winkelhalbierende1]", objektart_winkelhalbierende1),
    satzart<TWinkelhalbierende2, TWinkelhalbierende1>("[Winkelhalbierende2]",
                                                      objektart_winkelhalbierende2),
    satzart<TSenkrechte>("[Senkrechte]", objektart_senkrechte),
    satzart<TParallele>("[Parallele]", objektart_parallele),
    satzart<TKreis>("[Kreis]", objektart_kreis),
};
// clang-format on

}  // namespace

// The 11 line and circle rows in the order of `saetze`, for the container to join with the other
// families.
std::span<const satzart_zeile> linien_saetze() { return saetze; }

}  // namespace zirko
