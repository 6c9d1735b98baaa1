// WM_PARENTNOTIFY: a child without WS_EX_NOPARENTNOTIFY tells its parent, and
// the parent its own parent, up the chain of child windows.
#pragma once

#include "user/window.h"

namespace w32 {

// The child is being created or destroyed (event WM_CREATE or WM_DESTROY).
void notify_parents_of_child(Window& child, UINT event);
// A button went down over the child at `screen` (event WM_LBUTTONDOWN etc.).
void notify_parents_of_click(Window& child, UINT event, WORD detail, POINT screen);

}  // namespace w32
