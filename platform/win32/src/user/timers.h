// SetTimer's timers. WM_TIMER is generated, never queued: a timer that came
// due once or many times gives one message, and its period starts again when
// that message is taken out.
#pragma once

#include <cstdint>

#include "user/window.h"

namespace w32::timers {

// The first due timer that passes the filter, as a WM_TIMER message.
bool take_due(MSG* msg, HWND filter, bool (*passes)(HWND, HWND), bool remove);
// Whether a timer is due now.
bool any_due();
// Milliseconds until a timer that was not yet due at `since` comes due (0
// when one has), -1 when there is none.
long long time_to_due_after(uint32_t since);
// Whether the timer exists with this procedure, so DispatchMessageA may call it.
bool is_timer_proc(HWND hwnd, UINT_PTR id, TIMERPROC proc);
void kill_all(Window& window);
int count();
void reset();

}  // namespace w32::timers
