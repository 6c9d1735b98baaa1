// Taking windows apart: WM_DESTROY from the window down to its descendants,
// then WM_NCDESTROY from the deepest up, then the handles go.
#pragma once

#include "user/window.h"

namespace w32 {

// For a window whose WM_NCCREATE said no: WM_NCDESTROY only, then it goes.
void discard_new_window(Window& window);

}  // namespace w32
