// Record lines of segments, rays, lines, the constructed lines and circles.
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

#define SZ_STIL                                                     \
  f_ganz<K>(SZ_HOL(stil), SZ_SETZ(stil), 1, 127, 3),                \
      f_farbe<K>(SZ_HOL(farbe), SZ_SETZ(farbe), 0),                 \
      f_ganz<K>(SZ_HOL(breite), SZ_SETZ(breite), 1, 5, 1),          \
      f_flag<K>(SZ_HOL(beschriftung_sichtbar), SZ_SETZ(beschriftung_sichtbar))

#define SZ_ZUSTAND                                      \
  f_flag<K>(SZ_HOL(definiert), SZ_DIREKT(definiert)),   \
      f_flag<K>(SZ_HOL(sichtbar), SZ_SETZ(sichtbar)),   \
      f_flag<K>(SZ_HOL(aktiv), SZ_SETZ(aktiv))

#define SZ_SCHRIFT                                                             \
  f_ganz<K>(SZ_HOL(schriftgroesse), SZ_SETZ(schriftgroesse), 8, 60, 8),        \
      f_farbe<K>(SZ_HOL(schriftfarbe), SZ_SETZ(schriftfarbe), 0),              \
      f_flag<K>(SZ_HOL(fett), SZ_SETZ(fett)), f_flag<K>(SZ_HOL(kursiv), SZ_SETZ(kursiv)), \
      f_flag<K>(SZ_HOL(unterstrichen), SZ_SETZ(unterstrichen))

std::span<const feld<TStrecke>> szenen_feldzugriff::strecke() {
  using K = TStrecke;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TMittelsenkrechte>> szenen_feldzugriff::mittelsenkrechte() {
  using K = TMittelsenkrechte;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TLotStrecke>> szenen_feldzugriff::lotstrecke() {
  using K = TLotStrecke;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TWinkelhalbierende1>> szenen_feldzugriff::winkelhalbierende() {
  using K = TWinkelhalbierende1;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TSenkrechte>> szenen_feldzugriff::senkrechte() {
  using K = TSenkrechte;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TParallele>> szenen_feldzugriff::parallele() {
  using K = TParallele;
  static const std::vector<feld<K>> t = {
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
  return t;
}

std::span<const feld<TKreis>> szenen_feldzugriff::kreis() {
  using K = TKreis;
  static const std::vector<feld<K>> t = {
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
  return t;
}

#define SZ_CODEC(art, klasse, tabelle)                                                 \
  std::string art##_als_zeile(const klasse& o) {                                       \
    return zeile_schreiben(o, szenen_feldzugriff::tabelle(), schreibbreite_schmal);    \
  }                                                                                    \
  bool art##_aus_zeile(std::string_view zeile, klasse& o) {                            \
    return zeile_lesen(zeile, o, szenen_feldzugriff::tabelle(), lesebreite_schmal);    \
  }

SZ_CODEC(strecke, TStrecke, strecke)
SZ_CODEC(mittelsenkrechte, TMittelsenkrechte, mittelsenkrechte)
SZ_CODEC(lotstrecke, TLotStrecke, lotstrecke)
SZ_CODEC(winkelhalbierende1, TWinkelhalbierende1, winkelhalbierende)
SZ_CODEC(senkrechte, TSenkrechte, senkrechte)
SZ_CODEC(parallele, TParallele, parallele)
SZ_CODEC(kreis, TKreis, kreis)

// The tag alone decides the class: rays and lines are written field by field like
// segments, perpendicular lines like perpendicular segments, the second bisector like the
// first.
std::string strahl_als_zeile(const TStrahl& o) { return strecke_als_zeile(o); }
bool strahl_aus_zeile(std::string_view zeile, TStrahl& o) { return strecke_aus_zeile(zeile, o); }
std::string gerade_als_zeile(const TGerade& o) { return strecke_als_zeile(o); }
bool gerade_aus_zeile(std::string_view zeile, TGerade& o) { return strecke_aus_zeile(zeile, o); }
std::string lotgerade_als_zeile(const TLotgerade& o) { return lotstrecke_als_zeile(o); }
bool lotgerade_aus_zeile(std::string_view zeile, TLotgerade& o) {
  return lotstrecke_aus_zeile(zeile, o);
}
std::string winkelhalbierende2_als_zeile(const TWinkelhalbierende2& o) {
  return winkelhalbierende1_als_zeile(o);
}
bool winkelhalbierende2_aus_zeile(std::string_view zeile, TWinkelhalbierende2& o) {
  return winkelhalbierende1_aus_zeile(zeile, o);
}

}  // namespace zirko
