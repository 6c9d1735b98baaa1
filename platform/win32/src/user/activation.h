// The active window, and what happens when it changes: WM_NCACTIVATE and
// WM_ACTIVATE to the window that loses and the one that gains, WM_ACTIVATEAPP
// when the application as a whole gains or loses, and the focus that follows.
#pragma once

#include "user/window.h"

namespace w32::activation {

Window* active();
// Activates the top-level window (raising it), with WA_ACTIVE or WA_CLICKACTIVE.
void activate(Window* top, WPARAM how);
// The window is going away or hiding: activate the next visible, enabled
// top-level window below it, or none.
void activate_other(Window& leaving);
void reset();

}  // namespace w32::activation
