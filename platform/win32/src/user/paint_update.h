// Update regions: invalidating and validating windows, and finding the next
// window that WM_PAINT should go to.
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace w32::paint {

// RedrawWindow's invalidation and validation, without its ERASENOW and
// UPDATENOW part. area: client pixels of window; with RDW_FRAME it may reach
// into the frame. Children take part as the flags and WS_CLIPCHILDREN say.
void redraw(Window& window, const Region& area, UINT flags);
// The whole window, frame included, in its client pixels.
Region whole_window_area(const Window& window);
// Whether RedrawWindow's flags take the window's children along.
bool includes_children(const Window& window, UINT flags);

// Invalidates (with erasing and frames) each pixel of screen in the window
// that shows there, looking no higher than root; whatever root's subtree does
// not cover stays untouched.
void invalidate_screen_within(Window& root, const Region& screen);
// The same over all top-level windows; what no window covers is the desktop,
// which is painted at once.
void invalidate_screen(const Region& screen);
// Paints the desktop background where no shown top-level window covers screen.
void repaint_desktop(const Region& screen);

// Keeps the count and the lists of windows that want painting right after a
// change of their update region or flags.
void note_paint_state(Window& window);
// The window goes: it leaves the lists of windows that want painting.
void forget_waiting(Window& window);
// Drops the update region and flags of the window and its descendants.
void drop_paint_state(Window& window);
void reset_paint_queue();

Window* next_window_in_paint_order();

}  // namespace w32::paint
