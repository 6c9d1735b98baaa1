// A press and its release that reach the program together (a tap, two inputs
// in one SendInput): the release is taken from the queue by one of the message
// passes that run before the drag is under way, so it ends nothing, and the
// drag would go on with the button up. The queue's own button state tells.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// The press that starts a drag, as it was when its message was handled: the
// moves and even the release of a quick flick may be taken from the queue
// before the drag is under way, so neither the cursor nor the button state
// of later on tells where it started.
struct Press {
  POINT at{};         // screen pixels
  bool held = false;  // the left button was down as the queue had it
};

// The press at client pixels (x, y) of window, taken now.
Press PressAt(HWND window, LONG x, LONG y);

// The left button as the messages taken from the queue so far have it. A
// press sent straight to a window procedure does not change it.
bool LeftButtonHeld();

// Ends the drag just started from a press, as a release at the cursor would,
// when the button was held at the press and is up now; true when it did.
bool EndDragReleasedEarly(const Press& press);

}  // namespace m_Tolvane
