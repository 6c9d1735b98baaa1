// TranslateMessage: key presses into WM_CHAR (WM_SYSCHAR with Alt), posted
// to the same window.
#include "user/input_state.h"
#include "user/keyboard_layout.h"
#include "user/queue.h"

using namespace w32;

namespace {

bool down(int vk) { return input::is_down_in_messages(vk); }
bool caps_on() { return (GetKeyState(VK_CAPITAL) & 1) != 0; }

// Characters beyond the ANSI code page arrive as '?'.
int character_of(const MSG& msg) {
  int vk = LOWORD(msg.wParam);
  if (vk == VK_PACKET) {
    unsigned ch = input::take_packet_character(msg);
    return ch < 256 ? static_cast<int>(ch) : '?';
  }
  return keyboard::character_of(vk, {.shift = down(VK_SHIFT), .control = down(VK_CONTROL), .caps = caps_on()});
}

}  // namespace

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) return TRUE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  int ch = character_of(*msg);
  if (!ch) return TRUE;
  UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  queue::post(msg->hwnd, message, static_cast<WPARAM>(static_cast<unsigned char>(ch)), msg->lParam);
  return TRUE;
}
