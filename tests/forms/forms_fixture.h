// A form whose controls a test describes, shown at a known place on a
// headless screen, and user input at screen pixels.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>

#include "forms/forms.h"

namespace forms_test {

class TestForm : public forms::Form {
 public:
  explicit TestForm(forms::FormSettings settings) : Form(std::move(settings)) {}
  // Runs on every load, as a form description does.
  std::function<void(TestForm&)> describe;

 protected:
  void create_controls() override {
    if (describe) describe(*this);
  }
};

// The client area of a test form starts at screen (100, 100) and is 400 by
// 300 pixels.
inline constexpr POINT kClientOrigin{100, 100};

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A form at kClientOrigin, not yet loaded.
  TestForm& make_form(std::function<void(TestForm&)> describe = {});

  std::unique_ptr<TestForm> form_;
};

void pump();
// Pixel (x, y) of window's client area on the screen.
POINT screen_point(HWND window, int x, int y);
POINT centre_of(HWND window);
void mouse_move(POINT screen);
void mouse_down(POINT screen);
void mouse_up(POINT screen);
void click(POINT screen);
void double_click(POINT screen);
// Presses and releases a virtual key.
void key(WORD virtual_key);
// Digits, lower-case letters and blanks, typed with their virtual keys.
void type(std::string_view text);
COLORREF screen_pixel(POINT screen);

}  // namespace forms_test
