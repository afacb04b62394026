// Random constructions of every kind, for the tests that compare a drag step's redraw with
// the whole one: free and bound points (some fixed, tracing, blinking or with a thin pen),
// segments (some of fixed length), rays, lines, midpoints, perpendicular bisectors,
// perpendiculars with their foot points, intersections (pairs on circles), bisectors,
// normals, parallels, circles, mirror points, trace curves, text boxes, angle and length
// displays, rays and lines at an angle; parents drawn from what exists, so chains run
// against the kind order (a midpoint of an intersection point) and some objects end up
// undefined. The same seed gives the same construction.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace zirko::test {

// Adds about `objekte` objects to the current construction; the names of its free points
// (the ones a drag moves).
std::vector<std::string> zufalls_konstruktion(std::mt19937& zufall, int objekte);

}  // namespace zirko::test
