/*
 * Turns calls in screen pixels and key codes into SendInput events, then lets pump() deliver the
 * messages they cause. Mouse helpers all end in send_mouse and keyboard helpers in send_key. None
 * of them pumps, so a test must pump before it expects a window procedure to have seen the input.
 */
#include "support/input.h"

#include "support/message_log.h"

namespace testing_support {
namespace {

// Normalised absolute coordinates that map back to exactly (x, y).
LONG normalised(int value, int extent) {
  // Rounds up, because the way back rounds down. For 100 on an extent of 768 this gives 8534,
  // which maps back to 100; rounding down would give 8533 and come back as 99.
  return static_cast<LONG>((static_cast<long long>(value) * 65536 + extent - 1) / extent);
}

void send_mouse(DWORD flags, int x, int y, DWORD time, DWORD data = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = normalised(x, GetSystemMetrics(SM_CXSCREEN));
  in.mi.dy = normalised(y, GetSystemMetrics(SM_CYSCREEN));
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in.mi.mouseData = data;
  in.mi.time = time;
  SendInput(1, &in, sizeof in);
}

DWORD down_flag(Button b) {
  if (b == Button::kLeft) return MOUSEEVENTF_LEFTDOWN;
  return b == Button::kRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_MIDDLEDOWN;
}
DWORD up_flag(Button b) {
  return b == Button::kLeft ? MOUSEEVENTF_LEFTUP : b == Button::kRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_MIDDLEUP;
}

void send_key(WORD vk, WORD scan, DWORD flags) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = scan;
  in.ki.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

}  // namespace

void move_to(int x, int y, DWORD time) { send_mouse(0, x, y, time); }
void move_apart_to(int x, int y) { send_mouse(MOUSEEVENTF_MOVE_NOCOALESCE, x, y, 0); }
void press(int x, int y, Button button, DWORD time) { send_mouse(down_flag(button), x, y, time); }
void release(int x, int y, Button button, DWORD time) { send_mouse(up_flag(button), x, y, time); }

void click(int x, int y, Button button, DWORD time) {
  press(x, y, button, time);
  release(x, y, button, time);
}

void double_click(int x, int y, Button button) {
  click(x, y, button);
  click(x, y, button);
}

void drag(int from_x, int from_y, int to_x, int to_y, int steps) {
  // Keeps the division below from dividing by zero. The last step lands exactly on the end: 0 to
  // 10 in 4 steps visits 2, 5, 7, 10.
  if (steps < 1) steps = 1;
  press(from_x, from_y);
  for (int i = 1; i <= steps; ++i)
    move_to(from_x + (to_x - from_x) * i / steps, from_y + (to_y - from_y) * i / steps);
  release(to_x, to_y);
}

void wheel(int x, int y, int delta) { send_mouse(MOUSEEVENTF_WHEEL, x, y, 0, static_cast<DWORD>(delta)); }

void key_down(WORD vk) { send_key(vk, 0, 0); }
void key_up(WORD vk) { send_key(vk, 0, KEYEVENTF_KEYUP); }

void key_press(WORD vk) {
  key_down(vk);
  key_up(vk);
}

void type_text(const char* text) {
  for (const char* c = text; *c; ++c) {
    // Without the unsigned cast a character above 127 could be sign-extended, 0xE9 becoming
    // 0xFFE9.
    WORD ch = static_cast<unsigned char>(*c);
    send_key(0, ch, KEYEVENTF_UNICODE);
    send_key(0, ch, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
}

int pump(int limit) {
  int dispatched = 0;
  MSG msg;
  // The limit is tested first, so no message is taken out and then dropped.
  while (dispatched < limit && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    MessageLog::Dispatching from_queue(msg);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    ++dispatched;
  }
  return dispatched;
}

}  // namespace testing_support
