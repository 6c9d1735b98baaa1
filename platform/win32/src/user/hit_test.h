// Which window is under a screen point, as Win32 finds it: every window that
// holds the point, deepest first and topmost first, asked WM_NCHITTEST in turn
// until one does not answer HTTRANSPARENT. Hidden windows and disabled child
// windows hold no points; a window's children count only inside its client area.
#pragma once

#include <vector>

#include "user/window_table.h"

namespace w32::hit {

// The windows that hold the point, in the order they are asked.
void candidates(POINT screen, std::vector<Pin>& out);

struct Hit {
  Window* window = nullptr;
  LRESULT code = HTNOWHERE;
};

// The window the mouse talks to at the point; a disabled top-level window
// answers HTERROR without being asked.
Hit find(POINT screen);

}  // namespace w32::hit
