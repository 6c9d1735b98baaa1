// A count that goes up with every change that can alter which screen pixels a
// window may paint: a window created, destroyed, moved, sized, shown, hidden,
// placed anew in the z-order, given another parent or other styles, and the
// screen set up. What painting derives from the window tree and keeps is good
// for as long as the count it was derived at stands.
#pragma once

#include <cstdint>

namespace w32 {

inline uint64_t geometry_generation = 1;

inline void geometry_changed() { ++geometry_generation; }

}  // namespace w32
