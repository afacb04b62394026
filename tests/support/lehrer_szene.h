// Constructions as a teacher builds them, with the program's defaults (automatic names,
// labels shown): blocks of nine objects around one hub point that most of them depend
// on. The redraw's tests and the program bench build their scenes from these.
#pragma once

#include <string>

namespace zirko {
class TGerade;
class TPunkt;
}  // namespace zirko

namespace zirko::test {

// A free point as the point tool makes it, labelled at `schriftgroesse` (0: the default)
// or not; its name.
std::string punkt_dazu(double x, double y, bool beschriftet = true, int schriftgroesse = 0);

// A segment between two points; its name.
std::string strecke_dazu(const std::string& a, const std::string& b, bool beschriftet = true);

// One block at the points P (px, py) and Q (qx, qy) around the hub H: the free points P
// and Q, the segments HP and PQ, the midpoint M of HP, the circle around Q through P,
// the line MQ with its two intersections with the circle, and the segment MQ. Six of
// the nine objects depend on the hub, so dragging it moves them all.
struct lehrer_block {
  TPunkt* p = nullptr;
  TPunkt* q = nullptr;
  TGerade* gerade = nullptr;
};
lehrer_block lehrer_block_dazu(const std::string& hub, double px, double py, double qx,
                               double qy, bool beschriftet = true);

}  // namespace zirko::test
