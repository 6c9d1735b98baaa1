// Sending a message: a direct call of the window's current procedure.
#pragma once

#include "user/window.h"

namespace w32 {

// Calls the window's procedure, keeping the window's memory while it runs; 0
// for a null or destroyed window.
LRESULT send(Window* window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

}  // namespace w32
