// Input as a person gives it: mouse and keys through SendInput at screen
// coordinates, then pump() to let the messages through.
#pragma once

#include <windows.h>

namespace testing_support {

enum class Button { kLeft, kRight, kMiddle };

// time: the input's time stamp (the message time); 0 takes the clock's now.
void move_to(int x, int y, DWORD time = 0);
// A move the queue keeps apart from a move waiting before it
// (MOUSEEVENTF_MOVE_NOCOALESCE), as each of a fast hand's moves reaches a program that lags.
void move_apart_to(int x, int y);
void press(int x, int y, Button button = Button::kLeft, DWORD time = 0);
void release(int x, int y, Button button = Button::kLeft, DWORD time = 0);
void click(int x, int y, Button button = Button::kLeft, DWORD time = 0);
void double_click(int x, int y, Button button = Button::kLeft);
// Press at the start, move there in `steps` even steps, release at the end.
void drag(int from_x, int from_y, int to_x, int to_y, int steps = 4);
void wheel(int x, int y, int delta);

void key_down(WORD vk);
void key_up(WORD vk);
void key_press(WORD vk);
// Each character as KEYEVENTF_UNICODE, which TranslateMessage turns into WM_CHAR.
void type_text(const char* text);

// Takes out and dispatches every waiting message (translating keys), as a
// message loop would, until nothing waits; returns how many it dispatched.
// Stops after `limit` so a window that never validates cannot hang a test.
int pump(int limit = 100000);

}  // namespace testing_support
