// Turning a window's mouse messages into MouseDown, MouseUp, MouseMove, Click
// and DblClick of its object.
#pragma once

#include <windows.h>

#include "forms/control.h"

namespace forms::detail {

bool is_mouse_message(UINT message);

// Raises the mouse events of message, a mouse message of window, for object,
// the window's own, or a windowless control under the point when object is a
// container. A left press makes the window hold the mouse capture until the
// release. With clicks (and always for a windowless control), a left press
// and a release both over the target, the button held between, raise Click,
// and the second press of a double-click whose first click was one of the
// target raises DblClick. Messages that came before their press (see
// press_dispatch.h) are raised after it.
void handle_mouse_message(Object& object, HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool clicks,
                          ClickTracker& tracker);
// Forgets a press of the window that lost the mouse capture before its release.
void note_capture_change(UINT message, ClickTracker& tracker);

}  // namespace forms::detail
