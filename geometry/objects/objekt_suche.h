#pragma once
// Lookup of objects by name. Every recompute finds its parents through these.
//
// A name is cut to 5 characters and compared byte for byte with the objects' names,
// case-sensitively ("s01" never finds "S01"). Each finder walks the namesakes in its list
// from the first entry; the first object of that name that is usable (active and defined)
// wins, so an unusable namesake earlier in the list does not hide a usable one later. The
// namesakes come from the construction's name index (namensverzeichnis.h) in constant
// time; a lookup allocates only when the index takes in a change of the lists.
//
// The point finders and `kurve_suchen` write the values of every namesake they meet at
// once, so when none is usable the caller holds the last one met (or its own values when
// no object has the name). The other finders write only at the end: the found values, or
// zeros.
#include <cstdint>
#include <string_view>

#include "geometry/objects/kurvenpunkte.h"

namespace zirko {

// --- The five point lists ---
bool punkt_suchen(std::string_view name, double& x, double& y);
bool mittelpunkt_suchen(std::string_view name, double& x, double& y);
bool lotfusspunkt_suchen(std::string_view name, double& x, double& y);
bool schnittpunkt_suchen(std::string_view name, double& x, double& y);
bool spiegelpunkt_suchen(std::string_view name, double& x, double& y);

// The position in `punkt_liste` of the first point named `name` (cut to 5 bytes) at or
// after `ab`, usable or not; -1 when there is none. For walking all namesakes while the
// walk itself moves points.
std::int64_t punkt_position(std::string_view name, std::size_t ab = 0);

// The position in `strecken_liste` of the first segment at or after `ab` whose first or
// second point is named `punkt` (whole name, not cut), usable or not; -1 when there is none.
// For walking the segments that end in a point while the walk itself moves points.
std::int64_t strecke_mit_ende(std::string_view punkt, std::size_t ab = 0);

// The first usable point of that name in the order points, midpoints, foot points,
// intersection points, mirror points; (0, 0) and false when there is none.
bool punkt_aufloesen(std::string_view name, double& x, double& y);

// --- Lines through two named points ---
// The first usable object of that name, with its two points resolved by
// `punkt_aufloesen` (segments, rays, lines: `punkt1`, `punkt2`; perpendiculars: `punkt`,
// `fusspunkt`). Four zeros and false when there is none or a point does not resolve.
bool strecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool strahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool gerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool lotstrecke_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool lotgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// --- Lines with stored points ---
// The stored two points of the computed line; four zeros and false when there is none
// (`steigung` is then left as it was).
bool mittelsenkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2,
                             double& y2, double& steigung);
bool winkelhalbierende1_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2);
bool winkelhalbierende2_suchen(std::string_view name, double& x1, double& y1, double& x2,
                               double& y2);
bool senkrechte_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool parallele_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool winkelstrahl_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);
bool winkelgerade_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2);

// Centre, point on the circle, radius and mode; all zero and false when there is none.
bool kreis_suchen(std::string_view name, double& x1, double& y1, double& x2, double& y2,
                  double& radius, bool& fester_radius);

// Copies of the curve's vertices, slopes, valid flags and count.
bool kurve_suchen(std::string_view name, TKurvenpunkte& punkte, TKurvensteigungen& steigungen,
                  TKurvengueltig& gueltig, std::int32_t& anzahl);

// --- Carriers of bound points ---
// The carrier named `name`, picked by its first letter; the result is its kind: 2 segment,
// 6 ray, 10 line (whatever code they were registered with), 14, 16, 18, 20, 21, 23, 24,
// 33, 34 for the other line kinds (two points of the line in x1..y2), 25 circle (centre
// in x1, y1, the point on it in x2, y2, and `radius`), 30 curve of either kind (copied into
// `konstruktion().traeger_kurve`, x1..y2 zero). -1 for any other letter, an empty name and
// a carrier that is not found usable; the outputs then hold what its finder wrote.
// `radius` is written for circles only.
std::int32_t traeger_suchen(std::string_view name, double& x1, double& y1, double& x2,
                            double& y2, double& radius);

// --- Lookup by the name's first letter ---
// Annotations name their parents freely, so the name's first letter picks the one list to
// look in. The outputs are written only on success; a failure leaves them as they were.
//
// The point of that name in the list of its letter (P, M, L, S, Q); false for an empty
// name, any other letter or no usable point.
bool punkt_nach_kennbuchstabe(std::string_view name, double& x, double& y);
// The two points of the line kind of its letter (s, h, g, m, l, o, v, w, n, p, e, f);
// false for an empty name, any other letter (circles and curves included) or no usable
// line.
bool linie_nach_kennbuchstabe(std::string_view name, double& x1, double& y1, double& x2,
                              double& y2);

}  // namespace zirko
