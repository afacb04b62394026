#pragma once
// Reading a row of a label's cell back as the runs the text cells keep.
#include <array>
#include <cstdint>
#include <vector>

namespace zirko {

// Appends to `laeufe` the runs of equal, non-clear values among pixels q[0 .. breite-1], a
// run as the cells keep it: its first column (bits 0-15), the column after it (bits 16-30)
// and which of `werte` it sets (bit 31). A value enters `werte` where it first occurs, and
// `anzahl` counts those entered. False where a pixel is neither clear (0) nor opaque, or a
// third value occurs: such a picture stays with the painter.
bool zeile_lesen(const std::uint32_t* q, int breite, std::array<std::uint32_t, 2>& werte,
                 int& anzahl, std::vector<std::uint32_t>& laeufe);

}  // namespace zirko
