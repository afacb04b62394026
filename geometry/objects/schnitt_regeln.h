#pragma once
// Pure rules shared by the constructions on two parents: the range tests that make an
// intersection off a segment or behind a ray's start undefined, the choice of the foot
// vertex when mirroring in a curve, and the reduction of a direction into [0, 2 pi).
#include <cstdint>

#include "geometry/objects/kurvenpunkte.h"

namespace zirko {

// A parent as the range tests see it: its two defining points.
struct bereich_linie {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// S lies in the axis-parallel box of L's two points, enlarged by `toleranz` on each side.
bool im_segment(const bereich_linie& l, double sx, double sy, double toleranz);

// S lies on the ray's side of its start, tested on x only: sx >= x1 - toleranz when the
// ray runs towards larger x, sx <= x1 + toleranz otherwise (so a vertical ray accepts
// both sides).
bool auf_strahl(const bereich_linie& l, double sx, double sy, double toleranz);

// The requirement of the kind-pair code 10 x k1 + k2 (1 segment, 2 ray): 11, 12, 13, 21,
// 22, 23, 31 and 32 test the bounded parents, every other code holds. Each parent has
// its own tolerance.
bool schnittart_erfuellt(std::int32_t schnittart, const bereich_linie& l1, double toleranz1,
                         const bereich_linie& l2, double toleranz2, double sx, double sy);

// The tolerance of the exact intersection tests: a relative 1e-9 of the parent's length,
// so that an intersection at a segment's end (a polygon corner) does not flicker with the
// rounding of the intersection.
double schnitt_toleranz(const bereich_linie& l);

// The angle in degrees, in [0, 360), between the way from Q to the vertex P and the chord
// from P to the next vertex N.
double sehnenwinkel(double qx, double qy, double px, double py, double nx, double ny);

// The vertex where the way from Q meets the curve at right angles: the first valid vertex
// i < n whose chord angle lies within 2 degrees of 90 or 270, then the last k of
// i + 1 .. i + 5 (k < n, validity not looked at) whose angle is nearer to 90 (or else to
// 270) than vertex i's. 0 when no vertex qualifies. Vertices count from 1; `anzahl` beyond
// the capacity counts as the capacity.
std::int32_t fussecke_waehlen(double qx, double qy, const TKurvenpunkte& punkte,
                              const TKurvengueltig& gueltig, std::int32_t anzahl);

// r reduced fully into [0, 2 pi); a result that rounds to 2 pi becomes 0, and a value that
// is not finite becomes 0.
double richtung_reduzieren(double r);

}  // namespace zirko
