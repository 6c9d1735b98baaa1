// Sending a message: a direct call of the window's current procedure.
#pragma once

#include "user/window.h"
#include "user/window_table.h"

namespace w32 {

// Calls the window's procedure, keeping the window's memory while it runs; 0
// for a null or destroyed window.
inline LRESULT send(Window* window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  if (!window || window->destroyed || !window->proc || is_root(*window)) return 0;
  Pin pin(window);
  return window->proc(window->handle, message, wparam, lparam);
}

}  // namespace w32
