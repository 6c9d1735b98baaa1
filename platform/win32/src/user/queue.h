// The thread's message queue: posted messages, the quit flag, raw input that
// becomes messages when it is taken out, and the generated WM_PAINT and
// WM_TIMER and WM_MOUSEHOVER. Taken out in Win32's order: posted, quit,
// input, paint, timer.
#pragma once

#include <cstdint>

#include "user/window.h"

namespace w32::queue {

// Mouse or keyboard input as SendInput queued it.
struct RawInput {
  UINT message = 0;     // WM_MOUSEMOVE, WM_LBUTTONDOWN ... or WM_KEYDOWN, WM_KEYUP
  POINT pt{};           // the cursor, in screen pixels
  DWORD time = 0;
  WPARAM wparam = 0;    // mouse: MK_ flags and wheel delta or X button; keys: virtual key
  LPARAM lparam = 0;    // keys: repeat count, scan code and flags
  BYTE keys_vk = 0;     // the key or button this input changes, for GetKeyState
  bool key_down = false;
  WORD character = 0;   // VK_PACKET: the character KEYEVENTF_UNICODE gave
};

void post(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
void post_quit(int exit_code);
// coalesce: a mouse move folds into the move still waiting at the end.
void push_input(const RawInput& input, bool coalesce = false);
// Counts what was posted or input so far, so a wait can tell news.
uint64_t arrivals();

// Takes the next message that passes the filter, as PeekMessageA does.
bool take(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Whether anything at all waits, timers that are due included.
bool anything_waiting();
// Mouse or keyboard input that no one has taken yet.
bool input_waiting();
bool paint_waiting();
// The QS_ kinds of message waiting now.
DWORD waiting_kinds();
// Milliseconds until a timer or hover not yet due at `since` comes due; 0
// when one has, -1 when there is none.
long long time_to_due_after(uint32_t since);

// The message GetMessageTime and GetMessagePos describe.
const MSG& last_message();

void forget_window(Window& window);
void reset();

}  // namespace w32::queue
