// TrackMouseEvent: WM_MOUSELEAVE when the mouse leaves the tracked window (or
// its client or non-client part), WM_MOUSEHOVER when it rests there.
#pragma once

#include <cstdint>

#include "user/window.h"

namespace w32::mouse_tracking {

constexpr DWORD kDefaultHoverTime = 400;  // HOVER_DEFAULT
constexpr int kHoverWidth = 4;            // the rectangle the mouse may wander in while it rests

// The mouse is over `window` at `screen`, in its client area or not; called
// as each mouse message is taken out.
void mouse_at(Window* window, bool client, POINT screen, DWORD time);
// A WM_MOUSEHOVER that is due, as a message to hand out.
bool take_hover(MSG* msg, bool remove);
bool hover_due();
// As timers::time_to_due_after, for the hover.
long long time_to_hover_after(uint32_t since);
void reset();

}  // namespace w32::mouse_tracking
