// The standard scroll bars of any window (SB_VERT, SB_HORZ): kept here per
// window, drawn in the strips its frame leaves for WS_VSCROLL and WS_HSCROLL,
// reporting WM_VSCROLL and WM_HSCROLL to the window itself. A bar whose range
// leaves nothing to scroll is hidden (its style bit cleared) unless
// SIF_DISABLENOSCROLL asks to keep it, disabled.
#pragma once

#include "controls/scroll_bar.h"

namespace w32::controls {

// nullptr for a window that does not exist or a bar other than SB_VERT and SB_HORZ.
ScrollBar* window_scroll_bar(HWND hwnd, int bar);

int set_window_scroll_info(HWND hwnd, int bar, const SCROLLINFO& info, BOOL redraw);
BOOL show_window_scroll_bar(HWND hwnd, int bar, BOOL show);

// DefWindowProcA's share: drawing the bars on WM_NCPAINT, through the DC
// that paints the frame (its origin the window's top left).
void paint_window_scroll_bars(HWND hwnd, HDC window_dc);

// WM_NCLBUTTONDOWN on HTVSCROLL or HTHSCROLL starts tracking with the
// capture (and focuses a child window); the mouse, capture and timer messages that follow while a bar
// tracks belong to it too. DefWindowProcA passes them here, and so do
// controls that handle those messages themselves. Returns true when the
// message is used up.
bool route_to_window_scroll_bars(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Drops every bar; the layer calls it when it boots afresh.
void forget_window_scroll_bars();

}  // namespace w32::controls
