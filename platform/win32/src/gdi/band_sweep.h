// The union of many rectangles in the form a region keeps its own: bands from
// top to bottom, each a row of rectangles apart from one another from left to
// right, and no band meeting the one below it with the same columns. A sweep
// down the rectangles ordered by top, then left, does it in about as many steps
// as there are rectangles where few of them lie over one another.
#pragma once

#include <pixman.h>

#include <span>
#include <vector>

namespace w32 {

// Appends the union of rects (none of them empty) to bands. False, with what
// it appended unspecified, where so many rectangles lie over each other that the sweep
// would cost far more than sorting them does.
bool sweep_union(std::span<const pixman_box32_t> rects, std::vector<pixman_box32_t>& bands);

// Appends within less the union of holes (none of them empty, all of them
// inside within) to bands, as sweep_union does.
bool sweep_outside(const pixman_box32_t& within, std::span<const pixman_box32_t> holes,
                   std::vector<pixman_box32_t>& bands);

}  // namespace w32
