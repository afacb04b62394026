#pragma once
// Reading a row of a label's coverage back as spans of covered pixels.
#include <cstdint>
#include <utility>
#include <vector>

namespace zirko {

// Appends to `spannen` the spans (first column, the column after) of covered pixels (255)
// among q[0 .. breite-1] of an 8-bit coverage image, from left to right. False where a
// pixel is neither clear (0) nor covered: such a picture stays with the painter.
bool spannen_lesen(const std::uint8_t* q, int breite, std::vector<std::pair<int, int>>& spannen);

}  // namespace zirko
