// Moving, sizing, stacking and showing windows, as SetWindowPos does it.
#pragma once

#include "user/window.h"

namespace w32 {

// WINDOWPOS.flags that WM_WINDOWPOSCHANGED carries besides the documented
// ones: the client area kept its place or its size. DefWindowProcA sends
// WM_MOVE and WM_SIZE only when they are clear.
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;

bool set_window_pos(Window& window, HWND insert_after, int x, int y, int cx, int cy, UINT flags);

// The size WM_SIZE reports for the window's state.
WPARAM size_kind(const Window& window);
// ShowWindow(SW_HIDE): WM_SHOWWINDOW, the SetWindowPos that hides, and the
// focus handed to the parent.
void hide_window(Window& window);
// WM_SIZE then WM_MOVE, as the window's client area now is.
void send_size_and_move(Window& window);

}  // namespace w32
