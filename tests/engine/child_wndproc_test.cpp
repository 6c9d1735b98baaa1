// Children let presses fall through to their container while both have
// dragging enabled, keep the grab boxes on themselves while selected, and
// clear the selection when they go.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/engine.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/selection.h"
#include "engine_probe.h"
#include "message_log.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Counts the presses the host hears of: the container's MouseDown and the
// children's Click.
class ChildTest : public EngineTest {
 protected:
  // A press that falls through shows up as the container's MouseDown and one that stays as the
  // child's Click, so the two counters together tell which window got it.
  void SetUp() override {
    EngineTest::SetUp();
    form().pic1->on_mouse_down = [this](const forms::MouseEvent&) { ++container_presses; };
    form().pic2->on_mouse_down = [this](const forms::MouseEvent&) { ++container2_presses; };
    form().button->on_click = [this] { ++button_clicks; };
    form().button2->on_click = [this] { ++button2_clicks; };
    form().grandchild->on_click = [this] { ++grandchild_clicks; };
    form().inner->on_mouse_down = [this](const forms::MouseEvent&) { ++inner_presses; };
  }

  int container_presses = 0, container2_presses = 0, inner_presses = 0;
  int button_clicks = 0, button2_clicks = 0, grandchild_clicks = 0;
};

// The child answers the hit test with HTTRANSPARENT, so the system passes over it and gives the
// press to the container beneath.
TEST_F(ChildTest, PressOnAChildReachesTheContainerWhileBothAreDraggable) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(container_presses, 1);
  EXPECT_EQ(button_clicks, 0);
}

// Only the container's flag changes here. The children keep their procedure and their own flag,
// which is why switching back on needs no new attach. The counters add up over both clicks, so the
// button staying at 1 means the second press missed it.
TEST_F(ChildTest, DraggingOffGivesTheChildrenTheirPressesBack) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetDragEnabled(pic1(), 0);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(container_presses, 0);
  SetDragEnabled(pic1(), -1);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(container_presses, 1);
}

TEST_F(ChildTest, SubclassChildFalseGivesOnlyThatChildItsPressesBack) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SubclassChild(button(), 0);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(container_presses, 0);
  // Another window in the same container still lets its press through, so the flag is kept per
  // child.
  ClickAt(CentreOf(form().grandchild->hwnd()));
  EXPECT_EQ(container_presses, 1);
}

// The press has to pass two windows, the grandchild and the inner picture box around it. Both are
// subclassed, and a hit test answered by either would stop it on the way.
TEST_F(ChildTest, GrandchildrenFallThroughToTheContainer) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ClickAt(CentreOf(form().grandchild->hwnd()));
  EXPECT_EQ(grandchild_clicks, 0);
  EXPECT_EQ(inner_presses, 0);
  EXPECT_EQ(container_presses, 1);
}

TEST_F(ChildTest, WithoutEnableChildrenPressesStayWithTheChildren) {
  ASSERT_EQ(AttachContainer(form().pic1, 0), -1);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(container_presses, 0);
}

// The button keeps ChildWndProc and its own flag after the move, but the container is looked up at
// the time of the press. The first click stays with the button because pic2's flag is not set;
// setting it is enough, with no attach of pic2.
TEST_F(ChildTest, AChildMovedIntoAnotherContainerAnswersToIt) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetParent(button(), pic2());
  // Clear of button2, which ends at 120, 50 in pic2, so the click can only meet this button.
  SetWindowPos(button(), nullptr, 200, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1) << "pic2 is not draggable";
  SetDragEnabled(pic2(), -1);
  ClickAt(CentreOf(button()));
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(container2_presses, 1);
}

TEST_F(ChildTest, MovingTheSelectedChildMovesItsGrabBoxes) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  // Both calls are needed: the first records which child the boxes belong to, which a moving child
  // is checked against, and the second puts them on the screen.
  SetSelectedHwnd(pic1(), button());
  PlaceGrabBoxes(pic1(), button());
  const RECT before = GrabBoxRect(pic1(), 1);
  SetWindowPos(button(), nullptr, kButton.left + 20, kButton.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  const RECT after = GrabBoxRect(pic1(), 1);
  EXPECT_EQ(after.left, before.left + 20);
  EXPECT_EQ(after.top, before.top + 30);
  SetWindowPos(button(), nullptr, 0, 0, 120, 40, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  // Box 8 starts at the child's right edge. The left edge moved from 280 to 300 and the new width
  // is 120, so it must be at 420.
  EXPECT_EQ(GrabBoxRect(pic1(), 8).left, kButton.left + 20 + 120);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

// The text box is subclassed as well, so its move runs through the same procedure; only the
// comparison with the selected child keeps the boxes in place.
TEST_F(ChildTest, MovingAnUnselectedChildLeavesTheBoxes) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetSelectedHwnd(pic1(), button());
  PlaceGrabBoxes(pic1(), button());
  const RECT before = GrabBoxRect(pic1(), 1);
  SetWindowPos(form().text->hwnd(), nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  const RECT after = GrabBoxRect(pic1(), 1);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

// Raw child windows with a recording procedure under the engine's, so the
// log shows what ChildWndProc passes on.
class ChildDestroyTest : public EngineTest {
 protected:
  // Call it before AttachContainer: the recorder must be in place first for the engine's procedure
  // to go on top of it, and a window created later would not be subclassed at all. Probes at 10
  // and 60 are 40 wide, so they do not overlap.
  HWND MakeProbe(int x) {
    const HWND w = CreateWindowExA(0, "BUTTON", "probe", WS_CHILD | WS_VISIBLE, x, 250, 40, 20, pic1(),
                                   nullptr, nullptr, nullptr);
    log.Watch(w);
    return w;
  }
  MessageLog log;
};

TEST_F(ChildDestroyTest, DestroyingTheSelectedChildClearsTheSelection) {
  const HWND selected = MakeProbe(10);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetSelectedHwnd(pic1(), selected);
  PlaceGrabBoxes(pic1(), selected);
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  DestroyWindow(selected);
  EXPECT_EQ(PropOf(pic1(), Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  // For the selected child the engine handles WM_DESTROY itself and does not pass it on;
  // WM_NCDESTROY still gets through to the earlier procedure.
  EXPECT_FALSE(log.Saw(selected, WM_DESTROY));
  EXPECT_TRUE(log.Saw(selected, WM_NCDESTROY));
}

TEST_F(ChildDestroyTest, DestroyingAnUnselectedChildPassesWmDestroyOn) {
  const HWND selected = MakeProbe(10);
  const HWND other = MakeProbe(60);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetSelectedHwnd(pic1(), selected);
  PlaceGrabBoxes(pic1(), selected);
  DestroyWindow(other);
  EXPECT_TRUE(log.Saw(other, WM_DESTROY));
  EXPECT_EQ(PropOf(pic1(), Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(selected));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

TEST_F(ChildDestroyTest, HitTestIsAnsweredOnlyWhileTransparent) {
  const HWND probe = MakeProbe(10);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_EQ(SendMessageA(probe, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_FALSE(log.Saw(probe, WM_NCHITTEST));
  // Clears the flag alone and leaves the subclassing, so the hit test now goes on to the earlier
  // procedure.
  SetPropA(probe, Prop::DragEnabled, nullptr);
  SendMessageA(probe, WM_NCHITTEST, 0, 0);
  EXPECT_TRUE(log.Saw(probe, WM_NCHITTEST));
}

TEST_F(ChildDestroyTest, AChildWithoutPrevWndProcGoesToDefWindowProc) {
  const HWND probe = MakeProbe(10);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  // With no saved procedure to call, WM_USER must end in DefWindowProc instead of a call through
  // null. The value is kept to be put back at the end.
  const HANDLE previous = RemovePropA(probe, Prop::PrevWndProc);
  // Drops what was recorded while the probe was created and attached, so the checks see only the
  // two messages sent next.
  log.Clear();
  SendMessageA(probe, WM_NCHITTEST, 0, 0);
  SendMessageA(probe, WM_USER, 0, 0);
  EXPECT_FALSE(log.Saw(probe, WM_NCHITTEST));
  EXPECT_FALSE(log.Saw(probe, WM_USER));
  SetPropA(probe, Prop::PrevWndProc, previous);  // so the button hears of its own end
}

}  // namespace
}  // namespace engine_test
