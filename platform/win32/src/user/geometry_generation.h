// A count that goes up with every change that can alter which screen pixels a
// window may paint: a window created, destroyed, moved, sized, shown, hidden,
// placed anew in the z-order, given another parent or other styles, and the
// screen set up. What painting derives from the window tree and keeps is good
// for as long as the count it was derived at stands. Each such change moves
// the window tree's public count too, which also moves with what paints
// nothing different (a window enabled or disabled).
#pragma once

#include <cstdint>

#include "win32_window_generation.h"

namespace w32 {

inline uint64_t geometry_generation = 1;

inline void window_tree_changed() { ++win32_window_generation; }

inline void geometry_changed() {
  ++geometry_generation;
  window_tree_changed();
}

}  // namespace w32
