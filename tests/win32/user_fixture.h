// The fixture of the window manager tests: a headless screen with a virtual
// clock, two logging classes and an empty message log.
#pragma once

#include <gtest/gtest.h>

#include "support/boot.h"
#include "support/input.h"
#include "support/message_log.h"
#include "win32_host.h"

namespace testing_support {

class UserTest : public ::testing::Test {
 protected:
  static constexpr const char* kPlain = "Plain";
  static constexpr const char* kClicky = "Clicky";  // CS_DBLCLKS

  void SetUp() override {
    boot_headless();
    register_logging_class(kPlain);
    register_logging_class(kClicky, CS_DBLCLKS);
    log().reset();
  }

  static MessageLog& log() { return MessageLog::instance(); }

  // A visible top-level popup without a frame: its client area is its rectangle.
  static HWND top(int x, int y, int w, int h, const char* cls = kPlain, DWORD style = 0) {
    return make_window(cls, WS_POPUP | WS_VISIBLE | style, x, y, w, h);
  }
  static HWND child(HWND parent, int x, int y, int w, int h, const char* cls = kPlain, DWORD style = 0,
                    DWORD ex_style = 0, int id = 0) {
    return make_window(cls, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, ex_style, id);
  }
};

}  // namespace testing_support
