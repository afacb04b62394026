#pragma once
// The plane geometry every construction recomputes with: slope, intercept and equation of
// a line through two points, direction angles, distances, the point at a distance in a
// direction, and the intersections of lines and circles.
//
// World units are doubles, angles radians. Intermediates are computed in 80-bit long
// double; every result is stored as a double. Degenerate cases are reported by marker
// values and counts, never by exceptions; a division by zero yields an infinite value.
// Each tolerance belongs to the test it is written with; there is no shared epsilon.
// The functions keep no state; only `geradengleichung` builds a text.
//
// Points come as x, y pairs; a line as two points P1 = (x1, y1) and P2 = (x2, y2).
// Outputs are reference parameters: some functions leave them untouched in some cases
// (noted below), so callers pass initialised variables.
#include <string>

namespace zirko {

// Slope or intercept of a vertical line.
inline constexpr double senkrecht_marke = 1e25;
// Any slope above this is read as vertical.
inline constexpr double senkrecht_schwelle = 1e20;

// (y1 - y2) / (x1 - x2); `senkrecht_marke` when |x1 - x2| < 1e-10.
double steigung_berechnen(double x1, double y1, double x2, double y2);

// The y-intercept; `senkrecht_marke` for a vertical line (|x2 - x1| < 1e-10) and y1 for a
// horizontal one (|slope| <= 1e-8).
double achsenabschnitt_berechnen(double x1, double y1, double x2, double y2);

// "x=2", "y=3", "y=-0.5*x+1", "y=2*x-1", "y=2*x": numbers written with six decimals and
// tidied by zahltext_grob (decimal point, trailing zeros dropped).
std::string geradengleichung(double x1, double y1, double x2, double y2);

// Direction of the vector P1 -> P2 in [0, 2 pi). Differences within 1e-6 of zero snap to
// the axis directions; two identical points give 0.
double richtungswinkel(double x1, double y1, double x2, double y2);

// arctan(m) in (-pi/2, pi/2]; pi/2 for m > 1e20 (so also for the vertical marker) and for
// NaN.
double arctan_begrenzt(double m);

double punktabstand(double x1, double y1, double x2, double y2);

// The counter-clockwise angle from direction b to direction a, for a, b in [0, 2 pi):
// a - b, with b - 2 pi taken for b when b > a.
double winkeldifferenz(double a, double b);

// The point at distance r from (x0, y0) in direction w. The quadrant of w alone fixes the
// signs of the offsets; w within 1e-5 of a multiple of pi/2 gives the exact axis point.
// For w below -1e-5 or above 2 pi + 1e-5 (or NaN) x and y are left untouched.
void polarpunkt(double x0, double y0, double r, double w, double& x, double& y);

// Intersection of the lines P1P2 and P3P4. Parallel lines (slopes within 1e-6) and two
// vertical lines give (0, 0) and false.
bool geradenschnittpunkt(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double& x, double& y);

// Foot of the perpendicular from (px, py) onto the line P1P2, and the perpendicular's
// slope: 1000000 on a horizontal line, 0 on a vertical one. Coincident line points give
// the foot P1 and slope 0.
void fusspunkt_berechnen(double px, double py, double x1, double y1, double x2, double y2,
                         double& x, double& y, double& steigung);

// Line P1P2 against the circle around M = (mx, my) whose radius is r when `mit_radius` is
// set, else |MK| for K = (kx, ky). Returns the count: -1 when the line misses the circle
// (never 0), 1 for a tangent (S2 untouched), 2 otherwise. S1 is the intersection further
// along the direction P1 -> P2.
int schnitt_gerade_kreis(double x1, double y1, double x2, double y2, double mx, double my,
                         double kx, double ky, double r, bool mit_radius, double& s1x,
                         double& s1y, double& s2x, double& s2y);

// The same with the radius always given.
int schnitt_gerade_kreis_radius(double x1, double y1, double x2, double y2, double mx,
                                double my, double r, double& s1x, double& s1y, double& s2x,
                                double& s2y);

// True when (x, y) lies on both circles: |r^2 - (x - a)^2 - (y - b)^2| <= 1e-6 for each
// (absolute, in squared world units).
bool auf_beiden_kreisen(double x, double y, double a1, double b1, double r1, double a2,
                        double b2, double r2);

// Circle around A1 = (a1, b1) through (p1x, p1y), or of radius r1 when `mit_radius1` is
// set, against the circle around A2 = (a2, b2) given the same way. Returns the count:
// 0 for identical or concentric circles and for circles without a common point found by
// the root test, -1 when the elimination has no real root, 1 or 2 with S1 (and S2) set.
// Every point returned lies on both circles; outputs not set are left untouched.
int schnitt_kreis_kreis(double a1, double b1, double p1x, double p1y, double r1,
                        bool mit_radius1, double a2, double b2, double p2x, double p2y,
                        double r2, bool mit_radius2, double& s1x, double& s1y, double& s2x,
                        double& s2y);

}  // namespace zirko
