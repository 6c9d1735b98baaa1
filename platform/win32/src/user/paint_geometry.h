// The window tree as painting walks it, beyond what window.h offers.
#pragma once

#include <vector>

#include "gdi/region.h"
#include "user/window.h"

namespace w32::paint {

// Screen pixels of the window's (0, 0), the top-left corner of its frame.
POINT window_origin(const Window& window);
bool is_top_level(const Window& window);
// The top-level windows, topmost first.
const Siblings& top_level_windows();

// Window coordinates are whatever the program set, so what painting derives
// from them saturates instead of overflowing.
RECT offset_rect(const RECT& rect, POINT by);
POINT negated(POINT point);
Region shifted(Region region, POINT by);
// (0, 0) to the rectangle's width and height.
RECT box_of(const RECT& rect);
bool rects_overlap(const RECT& a, const RECT& b);

}  // namespace w32::paint
