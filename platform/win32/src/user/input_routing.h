// Raw input turned into window messages as it leaves the queue: the mouse by
// capture or hit test, the keyboard to the focus window.
#pragma once

#include "user/queue.h"

namespace w32::routing {

enum class Outcome {
  kDeliver,  // *msg is the message to hand out
  kFiltered, // the message exists but does not pass the filter; leave the input waiting
  kDropped,  // the input produced nothing (eaten by WM_MOUSEACTIVATE, no window under it ...)
};

// remove: the input is taken out now, so WM_SETCURSOR, WM_MOUSEACTIVATE,
// activation and double-click memory happen; otherwise only the hit test.
Outcome route(const queue::RawInput& input, MSG* msg, HWND filter, UINT first, UINT last, bool remove);

// Whether a message for `target` passes a PeekMessageA window filter.
bool passes_window_filter(HWND target, HWND filter);
// Inline: every PeekMessageA asks it of each message source in turn.
inline bool passes_range(UINT message, UINT first, UINT last) {
  if (first == 0 && last == 0) return true;
  if (first <= last) return message >= first && message <= last;
  return message >= first || message <= last;
}

void reset();

}  // namespace w32::routing
