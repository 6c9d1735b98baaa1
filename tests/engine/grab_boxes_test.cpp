// The eight grab boxes: made hidden at attaching, placed just outside the
// selected child and raised above it, destroyed at detaching.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine_probe.h"
#include "winapi/window_strings.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Drives the grab box functions directly, with no mouse involved. Each test starts with pic1
// attached, which is what gives it the boxes. FrameButton then moves the button and calls
// PlaceGrabBoxes, and ExpectCorner reads a box back in pic1's client pixels, so expected places
// can be worked out from the button's rectangle and the box size of 7.
class GrabBoxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  }
  // Puts the button's window rectangle at (l, t) with size w x h in pic1's
  // client pixels and frames it.
  void FrameButton(int l, int t, int w, int h) {
    // Keeps the button's place in the stack, so any change of order between it and the boxes comes
    // from PlaceGrabBoxes.
    SetWindowPos(button(), nullptr, l, t, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceGrabBoxes(pic1(), button());
  }
  void ExpectCorner(int box, LONG x, LONG y) {
    const RECT r = GrabBoxRect(pic1(), box);
    EXPECT_EQ(r.left, x) << "box " << box;
    EXPECT_EQ(r.top, y) << "box " << box;
    EXPECT_EQ(r.right - r.left, 7) << "box " << box;
    EXPECT_EQ(r.bottom - r.top, 7) << "box " << box;
  }
};

TEST_F(GrabBoxTest, EightHiddenBoxesNumberedOnTheirContainer) {
  for (int box = 1; box <= GrabBoxCount; ++box) {
    const HWND h = GrabBoxOf(pic1(), box);
    ASSERT_TRUE(IsWindow(h)) << box;
    EXPECT_EQ(PropOf(h, Prop::GrabBoxID), box);
    EXPECT_EQ(GetParent(h), pic1());
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(m_API::GetWindowClassName(h), GrabBoxClassName);
    EXPECT_EQ(m_API::GetWindowTextString(h), "");
    EXPECT_EQ(GetWindowLongA(h, GWL_STYLE) & (WS_BORDER | WS_CAPTION | WS_VISIBLE), 0);
  }
}

TEST_F(GrabBoxTest, DestroyRemovesTheBoxesAndTheirProperties) {
  HWND boxes[GrabBoxCount];
  // The handles are saved first: once the container's properties are gone, nothing there leads
  // back to the windows.
  for (int box = 1; box <= GrabBoxCount; ++box) boxes[box - 1] = GrabBoxOf(pic1(), box);
  EXPECT_EQ(DestroyGrabBoxes(pic1()), -1);
  for (int box = 1; box <= GrabBoxCount; ++box) {
    EXPECT_EQ(GetPropA(pic1(), Prop::HwndGrab(box).c_str()), nullptr);
    EXPECT_FALSE(IsWindow(boxes[box - 1]));
  }
  EXPECT_EQ(CreateGrabBoxes(pic1()), -1);
}

// Boxes run row by row from the top left, skipping the centre. Box 1 lies at 100 - 7, 50 - 7; box
// 8 at the child's far corner, 100 + 80, 50 + 25.
TEST_F(GrabBoxTest, BoxesTouchTheChildFromOutside) {
  FrameButton(100, 50, 80, 25);
  const POINT expected[] = {{93, 43}, {137, 43}, {180, 43}, {93, 59},
                            {180, 59}, {93, 75}, {137, 75}, {180, 75}};
  for (int box = 1; box <= GrabBoxCount; ++box) ExpectCorner(box, expected[box - 1].x, expected[box - 1].y);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

// The width and the box size are halved separately, each rounding down: width 81 gives 100 + 40 -
// 3 = 137, width 2 gives 100 + 1 - 3 = 98. A child narrower than 7 therefore gets middle boxes
// that start left of it.
TEST_F(GrabBoxTest, MiddleBoxesDropTheRemainderOfTheHalving) {
  struct Case {
    int width;
    LONG box2_left;
  } cases[] = {{81, 100 + 37}, {7, 100}, {0, 100 - 3}, {1, 100 - 3}, {2, 100 - 2}};
  for (const Case& c : cases) {
    FrameButton(100, 50, c.width, 25);
    ExpectCorner(2, c.box2_left, 43);
    ExpectCorner(7, c.box2_left, 75);
  }
}

TEST_F(GrabBoxTest, ChildAtTheEdgePutsBoxesAtNegativePlaces) {
  FrameButton(0, 0, 30, 20);
  ExpectCorner(1, -7, -7);
  ExpectCorner(4, -7, 7);
  ExpectCorner(3, 30, -7);
}

TEST_F(GrabBoxTest, BoxesAreRaisedAboveTheChildBoxEightTopmost) {
  FrameButton(100, 50, 80, 25);
  EXPECT_EQ(GetWindow(pic1(), GW_CHILD), GrabBoxOf(pic1(), 8));
  HWND w = GetWindow(pic1(), GW_CHILD);
  // Walks down the stack from the top, so the boxes must lie directly on one another with no other
  // window between them.
  for (int box = 8; box >= 1; --box, w = GetWindow(w, GW_HWNDNEXT)) EXPECT_EQ(w, GrabBoxOf(pic1(), box));
}

TEST_F(GrabBoxTest, DraggingOffKeepsThemHidden) {
  FrameButton(100, 50, 80, 25);
  SetPropA(pic1(), Prop::DragEnabled, nullptr);
  FrameButton(120, 60, 80, 25);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  // Still the place from the first framing; following the button to 120, 60 would have given 113,
  // 53.
  ExpectCorner(1, 93, 43);
}

TEST_F(GrabBoxTest, HideLeavesTheBoxesWhereTheyWere) {
  FrameButton(100, 50, 80, 25);
  HideGrabBoxes(pic1());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  ExpectCorner(8, 180, 75);
}

TEST_F(GrabBoxTest, ClassRegistersOnce) {
  ASSERT_EQ(State().GrabClassRegistered, -1);
  RegisterGrabBoxClass();
  EXPECT_EQ(State().GrabClassRegistered, -1);
  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(m_API::AppInstance(), GrabBoxClassName, &info));
  // Without a class cursor or background brush, Windows neither sets a pointer nor erases for
  // these windows; both are left to GrabBoxWndProc.
  EXPECT_EQ(info.style, 0u);
  EXPECT_EQ(info.hCursor, nullptr);
  EXPECT_EQ(info.hbrBackground, nullptr);
  EXPECT_EQ(info.lpfnWndProc, GrabBoxWndProc);
}

}  // namespace
}  // namespace engine_test
