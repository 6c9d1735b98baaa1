// The children of a container by where they lie, so that the ones over a
// rectangle are found without looking at the rest: a grid of cells, once a
// container has many children; below that, a walk down the z-order is faster.
#pragma once

#include <vector>

#include "user/window.h"

namespace w32::child_index {

// The children whose window rectangles overlap rect (the container's client
// pixels), shown or hidden: topmost first, or in any order where the caller
// takes them all alike.
enum class Order { topmost_first, any };
void overlapping(const Window& container, const RECT& rect, std::vector<Window*>& out,
                 Order order = Order::topmost_first);

// Keeping the index right: zorder.cpp calls these as children join and leave
// their container, and SetWindowPos when a rectangle changes.
void joined(Window& container, Window& child);
void left(Window& container, Window& child);
void moved(Window& child);

}  // namespace w32::child_index
