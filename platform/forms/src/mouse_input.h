// Turning a window's mouse messages into MouseDown, MouseUp, MouseMove, Click
// and DblClick of its object.
#pragma once

#include <windows.h>

#include "forms/control.h"

namespace forms::detail {

// Who a mouse message in a window is for: the window's own object, or a
// windowless control its container draws.
struct MouseTarget {
  Object* object = nullptr;
  RECT area{};          // in client pixels of the window; event positions are relative to it
  bool clicks = false;  // Click and DblClick come from the mouse, not from notifications
};

bool is_mouse_message(UINT message);

// The target of a mouse message in window for object, the window's own:
// a windowless control under the point when object is a container.
MouseTarget mouse_target(Object& object, HWND window, LPARAM lparam, bool clicks, const ClickTracker& tracker);

// Raises the mouse events of target for message, a mouse message of window.
// A left press makes the window hold the mouse capture until the release.
// With target.clicks, a left press and a release both over the target, the
// button held between, raise Click, and the second press of a double-click
// whose first click was one of the target raises DblClick.
void raise_mouse_events(const MouseTarget& target, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                        ClickTracker& tracker);
// Forgets a press of the window that lost the mouse capture before its release.
void note_capture_change(UINT message, ClickTracker& tracker);

}  // namespace forms::detail
