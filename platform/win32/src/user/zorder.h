// The z-order: each window sits in its container's children, topmost first,
// each with a key that ascends down the list, so that a window's place is
// found by a binary search and siblings compare by their keys, and linked to
// its neighbours.
// Among top-level windows the WS_EX_TOPMOST ones stay above the others.
#pragma once

#include "user/window.h"

namespace w32::zorder {

void unlink(Window& window);
// Puts the window into `container` at the place SetWindowPos's hWndInsertAfter
// names: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling.
void place(Window& window, Window& container, HWND insert_after);
// Whether place() would leave the order as it is.
bool is_in_place(const Window& window, HWND insert_after);
// Whether the window has its place among its container's children.
bool is_linked(const Window& window);
// The window's sibling just above it, or nullptr when it is the topmost.
inline Window* above(const Window& window) { return window.z_above; }
inline Window* below(const Window& window) { return window.z_below; }
// Empties the children of a window being freed, which keep no place.
void forget_children(Window& container);

}  // namespace w32::zorder
