// The screen pixels a window may paint, as Win32 clips it: inside its own
// rectangle and every ancestor's client area, under no top-level window above
// it, under no sibling above it when clip_siblings, and clear of its own
// children when clip_children. Each ancestor that clips its siblings (every
// top-level window does) also loses what lies under its own siblings above it.
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace w32::paint {

enum class Area { client, window };

//
// Each window keeps the region found last for each area until the geometry
// generation moves on, so painting a window again costs no search of the tree.
const Region& visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings);
// The same within a screen rectangle: what a DC clipped further needs. The
// region kept when the rectangle holds the whole area; otherwise found at the
// cost of the windows over that rectangle alone.
Region visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings, const RECT& within);
// The window area's without the client area, kept likewise: what the frame's own painting may touch.
const Region& visible_frame_region(const Window& window, bool clip_children, bool clip_siblings);
// The window's own clipping as its styles ask for (what GetDC and BeginPaint use).
const Region& visible_region(const Window& window, Area area);
// Found afresh, whatever is kept.
Region computed_visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings,
                               const RECT& within);

// Where the window and its descendants are seen on the screen: its window
// rectangle, inside its ancestors' client areas, minus whatever lies above it
// or above an ancestor, whatever their clipping styles. Empty when not shown.
Region footprint(const Window& window);

}  // namespace w32::paint
