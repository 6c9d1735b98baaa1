// Window properties: handles stored on a window under an atom.
#pragma once

#include "user/window.h"

namespace w32::props {

int live_count();
// Drops every property of a window that is being destroyed.
void remove_all(Window& window);
void reset();

}  // namespace w32::props
