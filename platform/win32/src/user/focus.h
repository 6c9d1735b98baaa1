// The keyboard focus and the mouse capture, as handles so a stale one is harmless.
#pragma once

#include "user/window.h"

namespace w32 {

Window* focus_window();
Window* capture_window();
// The window or one of its children is going away: let go of focus and
// capture without sending anything to it beyond WM_KILLFOCUS/WM_CAPTURECHANGED.
void release_focus_and_capture_within(Window& window);
void reset_focus_and_capture();

}  // namespace w32
