// The modal mouse loops of the frame: moving a window by its caption, and
// pressing its close button.
#pragma once

#include "windows.h"

namespace w32::paint {

// WM_SYSCOMMAND SC_MOVE: the window follows the mouse, from where the press
// was (screen pixels), until the button is released; Escape puts it back.
void run_move_loop(HWND window, POINT press);
// WM_NCLBUTTONDOWN on HTCLOSE: the button shows pushed while the mouse is over
// it; releasing it there sends WM_SYSCOMMAND SC_CLOSE.
void track_close_button(HWND window);

}  // namespace w32::paint
