// Window class names and texts, cut to 255 characters.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/boot.h"
#include "winapi/window_strings.h"

namespace {

constexpr char kClass[] = "WindowStringsProbe";

class WindowStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::boot_headless();
    WNDCLASSA probe{};
    // DefWindowProcA stores the text given at creation and hands it back on request, so the class
    // needs no procedure of its own.
    probe.lpfnWndProc = DefWindowProcA;
    probe.lpszClassName = kClass;
    ASSERT_NE(RegisterClassA(&probe), 0);
  }
  // The fixture keeps no record of the window; the calling test destroys it.
  HWND Make(const std::string& text) {
    return CreateWindowExA(0, kClass, text.c_str(), WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  }
};

TEST_F(WindowStrings, TextIsCutTo255Characters) {
  std::string text;
  // A repeating alphabet, unlike a single repeated letter, also shows a cut that starts at the
  // wrong place. The last character kept is index 254, a 'u'.
  for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);
  const HWND window = Make(text);
  EXPECT_EQ(m_API::GetWindowTextString(window), text.substr(0, 255));
  DestroyWindow(window);
}

TEST_F(WindowStrings, ClassNameIsAsRegistered) {
  const HWND window = Make("x");
  EXPECT_EQ(m_API::GetWindowClassName(window), kClass);
  DestroyWindow(window);
}

TEST_F(WindowStrings, EmptyTextAndGoneWindowGiveEmptyStrings) {
  const HWND window = Make("");
  EXPECT_EQ(m_API::GetWindowTextString(window), "");
  DestroyWindow(window);
  // The handle is stale from here on. A failed read gives the same empty string as a window
  // without text, so the result alone can't tell the two apart.
  EXPECT_EQ(m_API::GetWindowTextString(window), "");
  EXPECT_EQ(m_API::GetWindowClassName(window), "");
}

}  // namespace
