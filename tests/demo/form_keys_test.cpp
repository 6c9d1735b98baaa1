// The main form's keys: Tab and Shift+Tab walk its controls, Container 1 is
// one stop whose own Tab walks its children, and Ctrl+Tab leaves it.
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace demo_test {
namespace {

using FormKeys = DemoTest;

TEST_F(FormKeys, TabWalksTheFormAndContainer1IsOneStop) {
  click(centre(window("LstEvents")));
  ASSERT_EQ(GetFocus(), window("LstEvents"));
  key("tab");
  EXPECT_EQ(GetFocus(), window("CmdDisable"));
  key("tab");
  EXPECT_EQ(GetFocus(), window("CmdEnable"));
  key("tab");
  EXPECT_EQ(GetFocus(), window("PicContainer"));
  // Inside, Tab selects the next child and keeps the focus.
  const HWND container = window("PicContainer");
  key("tab");
  EXPECT_EQ(GetFocus(), container);
  EXPECT_NE(GetPropA(container, "SelectedHwnd"), nullptr);
  key("ctrl+tab");
  EXPECT_EQ(GetFocus(), window("Command5")) << "the first control after Container 1's children";
  key("shift+tab");
  EXPECT_EQ(GetFocus(), container);
  key("ctrl+shift+tab");
  EXPECT_EQ(GetFocus(), window("CmdEnable"));
}

// With dragging off, Container 1's children are ordinary controls, in the
// walk too.
TEST_F(FormKeys, WithDraggingOffTabReachesContainer1sChildren) {
  click(centre(window("CmdDisable")));
  key("tab");
  key("tab");
  EXPECT_NE(GetFocus(), window("PicContainer"));
  EXPECT_EQ(GetParent(GetFocus()), window("PicContainer"));
}

// Container 1 keeps the keys after a click in Container 2, which has no
// keyboard layout: its boxes stay filled and Container 2's are hollow.
TEST_F(FormKeys, TheSelectionTheKeysActOnHasFilledBoxes) {
  click(centre(window("Check1")));
  pause();
  click(centre(window("Command2")));
  EXPECT_EQ(GetFocus(), window("PicContainer"));
  const auto fill = [](HWND container) {
    const HWND box = reinterpret_cast<HWND>(GetPropA(container, "HwndGrab1"));
    EXPECT_TRUE(IsWindowVisible(box));
    RECT r{};
    GetWindowRect(box, &r);
    const HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, r.left + 3, r.top + 3);
    ReleaseDC(nullptr, screen);
    return pixel;
  };
  EXPECT_EQ(fill(window("PicContainer")), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(fill(window("PicContainer2")), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace demo_test
