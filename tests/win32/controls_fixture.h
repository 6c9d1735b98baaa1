// A parent window for the standard-control tests: it records the notifications
// its children send (WM_COMMAND, WM_VSCROLL, WM_ENABLE and mouse presses),
// can answer WM_CTLCOLOREDIT with colours of the test's choosing, and comes
// with input injected at screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "windows.h"

namespace controls_test {

struct Notice {
  UINT message;
  WORD id_or_code;  // WM_COMMAND: the control id; WM_VSCROLL: the scroll code; WM_ENABLE: the flag
  WORD code_or_pos;  // WM_COMMAND: the notification code; WM_VSCROLL: the position
  HWND from;         // lParam
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible child of the parent, at client pixels of the parent.
  HWND create(const char* cls, const char* text, DWORD style, RECT rect, int id = 1, DWORD ex_style = 0);

  static void pump();
  // Client pixel (x, y) of hwnd on the screen.
  static POINT screen(HWND hwnd, int x, int y);
  static POINT centre(HWND hwnd);  // of the window rectangle

  static void move(POINT p);
  static void press(POINT p);
  static void release(POINT p);
  static void click(POINT p);
  static void key_down(WORD vk);
  static void key_up(WORD vk);
  static void key(WORD vk);
  static void shift_key(WORD vk);  // with Shift held
  // Types lowercase letters, digits and spaces through their keys.
  static void type(const std::string& text);

  static COLORREF pixel(POINT p);
  // A scroll bar's track: the face and highlight colours in a checkerboard.
  static bool is_track(POINT p);
  static std::string text_of(HWND hwnd);

  // Notifications of this kind the parent received, in order.
  static std::vector<Notice> notices(UINT message);
  static int commands(WORD code, HWND from);
  static void forget_notices() { log_.clear(); }

  // The parent's extra handling: a non-empty answer ends the message there.
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> parent_hook_;

  HWND parent_ = nullptr;

 private:
  static LRESULT CALLBACK parent_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static std::vector<Notice> log_;
  int gdi_objects_ = 0;
};

}  // namespace controls_test
