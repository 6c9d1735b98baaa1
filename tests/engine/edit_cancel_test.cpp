// Every edit the host heard begin ends where it hears it: an editor that
// closes without its text applied raises EditCancel, whatever closed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "support/input.h"
#include "winapi/window_strings.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

class EditCancelTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, std::nullopt, -1);
  }

  // Opens an editor over child with the keyboard layout as given, types.
  void Edit(HWND child, bool layout) {
    m_Tolvane::SetKeyboardLayout(pic1(), layout ? -1 : 0);
    DoubleClickAt(CentreOf(child));
    ASSERT_NE(State().EditorHwnd, nullptr);
    testing_support::type_text("typed");
    Pump();
    before = m_API::GetWindowTextString(child);
    rec1.heard.clear();
  }

  void ExpectCancelled(HWND child) {
    EXPECT_EQ(State().EditorHwnd, nullptr);
    EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"EditCancel"}));
    EXPECT_EQ(rec1.Last("EditCancel").object, child);
    EXPECT_EQ(rec1.Last("EditCancel").container, pic1());
    if (IsWindow(child)) {
      EXPECT_EQ(m_API::GetWindowTextString(child), before);
    }
  }

  std::string before;
};

TEST_F(EditCancelTest, EscapeClosesWithoutApplying) {
  Edit(button(), true);
  PressKey(VK_ESCAPE);
  ExpectCancelled(button());
  EXPECT_EQ(GetFocus(), pic1());
}

TEST_F(EditCancelTest, DestroyingTheChildCloses) {
  Edit(button(), false);
  const HWND child = button();
  DestroyWindow(child);
  ExpectCancelled(child);
}

TEST_F(EditCancelTest, DetachingTheContainerCloses) {
  Edit(button(), false);
  m_Tolvane::DetachContainerHwnd(pic1());
  ExpectCancelled(button());
}

TEST_F(EditCancelTest, DestroyingTheAttachedContainerCloses) {
  Edit(button(), false);
  const HWND child = button();
  DestroyWindow(pic1());
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"EditCancel"}));
  EXPECT_EQ(rec1.Last("EditCancel").object, child);
}

// A BeforeEdit handler that takes the child away: no editor opens, and the
// edit the host heard begin is cancelled.
TEST_F(EditCancelTest, ABeforeEditHandlerThatDestroysTheChildGetsEditCancel) {
  rec1.before_edit = [this](BOOL&) { DestroyWindow(button()); };
  const HWND child = button();
  DoubleClickAt(CentreOf(child));
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(rec1.Count("BeforeEdit"), 1);
  EXPECT_EQ(rec1.Count("EditCancel"), 1);
}

// With the keyboard layout, Enter applies; Ctrl+Enter breaks the line of a
// multi-line text box, and applies a single-line one's text, which never
// receives a line break.
TEST_F(EditCancelTest, EnterAppliesAndCtrlEnterBreaksOnlyWhereTheChildShowsLines) {
  const HWND single = form().text->hwnd();
  Edit(single, true);
  PressKey(VK_RETURN, {VK_CONTROL});
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(m_API::GetWindowTextString(single), "typed");

  const HWND multi = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 20, 200, 120, 60, pic1(),
                                     nullptr, nullptr, nullptr);
  m_Tolvane::SubclassChild(multi, -1);
  Edit(multi, true);
  PressKey(VK_RETURN, {VK_CONTROL});
  ASSERT_NE(State().EditorHwnd, nullptr) << "Ctrl+Enter breaks the line and keeps the editor open";
  testing_support::type_text("more");
  Pump();
  PressKey(VK_RETURN);
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(m_API::GetWindowTextString(multi), "typed\r\nmore");
  EXPECT_EQ(rec1.Last("AfterEdit").text, "typed\r\nmore");

  Edit(button(), true);
  PressKey(VK_RETURN);
  EXPECT_EQ(m_API::GetWindowTextString(button()), "typed") << "a caption takes no line break";
  DestroyWindow(multi);
}

}  // namespace
}  // namespace engine_test
