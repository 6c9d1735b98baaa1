// Turning a window's mouse messages into MouseDown, MouseUp, MouseMove, Click
// and DblClick of its object.
#pragma once

#include <windows.h>

#include "forms/control.h"

namespace forms::detail {

// Raises the mouse events of object for message, a message of window. When
// clicks is set, a left press and release inside the window raise Click and a
// left double-click DblClick; other windows take those from notifications.
// Returns false when message is not a mouse message.
bool raise_mouse_events(Object& object, HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool clicks,
                        ClickTracker& tracker);

}  // namespace forms::detail
