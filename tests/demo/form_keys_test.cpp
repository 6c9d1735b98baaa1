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

}  // namespace
}  // namespace demo_test
