// Hosts that pull the ground away mid-drag: the dragged child or its
// container destroyed, the container detached, nonsense modes and sizes.
// Every drag ends cleanly: capture, screen DC and pen given back, the screen
// as before, no window or GDI object left over.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"
#include "win32_host.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

class BadInputTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    // One drag first, so lazily made objects (cursors, brushes) exist.
    DragFromTo(CentreOf(button()), CentreOf(button()));
    ClickAt(ScreenPoint(pic1(), POINT{100, 260}));
    rec1.heard.clear();
    counters = CountNow();
    screen = ScreenNow();
  }

  void ExpectDragGone() {
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(State().CurContainer, nullptr);
    EXPECT_EQ(State().CurObject, nullptr);
    EXPECT_EQ(State().SizeMode, 0);
    EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), counters.dcs);
    EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS), counters.gdi_objects);
  }

  Counters counters{};
  std::vector<DWORD> screen;
};

TEST_F(BadInputTest, ChildDestroyedDuringItsOwnDrag) {
  rec1.drag_move = [this](LONG&, LONG&, LONG&, LONG&) {
    if (IsWindow(button())) DestroyWindow(button());
  };
  PressAt(CentreOf(button()));
  MoveBy(10, 10);
  MoveBy(10, 10);
  ReleaseHere();
  ExpectDragGone();
  // The drag ends as the child goes; the host hears it cancelled.
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragMove", "DragCancel"}));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(CountNow().windows, counters.windows - 1);
}

// A child the host destroys while the drop is under way leaves nothing
// selected and no grab boxes framing the place where it was.
TEST_F(BadInputTest, ChildDestroyedByAStopDragHandler) {
  rec1.stop_drag = [this](LONG&, LONG&, LONG&, LONG&, BOOL&) { DestroyWindow(button()); };
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 12, 0));
  ExpectDragGone();
  EXPECT_FALSE(IsWindow(button()));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(CountNow().windows, counters.windows - 1);
}

TEST_F(BadInputTest, ChildDestroyedByAnObjectDropHandler) {
  Attach(form().pic2, &rec2, -1);
  ClickAt(CentreOf(form().button2->hwnd()));  // pic2's boxes frame a child of its own
  ASSERT_EQ(VisibleGrabBoxes(pic2()), 8);
  rec2.object_drop = [this](BOOL&) { DestroyWindow(button()); };
  DragFromTo(CentreOf(button()), ScreenPoint(pic2(), POINT{300, 100}));
  ASSERT_EQ(rec2.Count("ObjectDrop"), 1);
  EXPECT_FALSE(IsWindow(button()));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  // The receiving container took nothing and keeps its own selection.
  EXPECT_EQ(PropOf(pic2(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(form().button2->hwnd()));
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS), counters.gdi_objects);
}

// The host stores a handle that is no window any more as the selection: the
// drag drops nothing and ends as a cancel, the dragged child selected again.
TEST_F(BadInputTest, ASelectionThatIsNoWindowAtTheReleaseEndsTheDragAsACancel) {
  PressAt(CentreOf(button()));
  const HWND gone = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, pic1(), nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  SetPropA(pic1(), m_Tolvane::Prop::SelectedHwnd, gone);
  const RECT place = PlaceOf(button());
  MoveBy(10, 10);
  ReleaseHere();
  ExpectDragGone();
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragMove", "DragCancel"}));
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

TEST_F(BadInputTest, ContainerDetachedByADragMoveHandler) {
  rec1.drag_move = [this](LONG&, LONG&, LONG&, LONG&) { m_Tolvane::DetachContainerHwnd(pic1()); };
  PressAt(CentreOf(button()));
  MoveBy(10, 10);
  ExpectDragGone();
  EXPECT_TRUE(ScreenNow() == screen) << "the tracking rectangle stayed on the screen";
  MoveBy(10, 10);
  ReleaseHere();
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragMove", "DragCancel"}));
  EXPECT_EQ(CountNow().gdi_objects, counters.gdi_objects);
  EXPECT_EQ(CountNow().windows, counters.windows - 8);  // the grab boxes went with it
}

TEST_F(BadInputTest, ContainerDetachedByABeginDragHandler) {
  rec1.begin_drag = [this](BOOL&) { m_Tolvane::DetachContainerHwnd(pic1()); };
  PressAt(CentreOf(button()));
  EXPECT_FALSE(State().Dragging);
  // The picture box holds the pressed mouse itself, as a forms control does.
  EXPECT_EQ(GetCapture(), pic1());
  EXPECT_TRUE(ScreenNow() == screen);
  ReleaseHere();
  ExpectDragGone();
}

TEST_F(BadInputTest, ContainerDetachedByAStopDragHandler) {
  rec1.stop_drag = [this](LONG&, LONG&, LONG&, LONG&, BOOL&) {
    m_Tolvane::DetachContainerHwnd(pic1());
  };
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 12, 0));
  ExpectDragGone();
  EXPECT_EQ(CountNow().windows, counters.windows - 8);
}

// Host code outside the engine's events, here a timer, detaches the
// container mid-drag; its procedure never sees the release, so detaching
// itself must end the drag.
TEST_F(BadInputTest, ContainerDetachedByATimerMidDrag) {
  static HWND target;
  target = pic1();
  PressAt(CentreOf(button()));
  MoveBy(10, 10);
  ASSERT_TRUE(State().Dragging);
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
    m_Tolvane::DetachContainerHwnd(target);
  });
  Win32HostAdvanceClock(20);
  testing_support::pump();
  KillTimer(nullptr, timer);
  ExpectDragGone();
  EXPECT_TRUE(ScreenNow() == screen) << "the tracking rectangle stayed on the screen";
  ReleaseHere();
}

TEST_F(BadInputTest, ContainerDestroyedDuringTheDrag) {
  Attach(form().pic2, &rec2);
  const HWND other = form().button2->hwnd();
  rec2.drag_move = [this](LONG&, LONG&, LONG&, LONG&) {
    if (IsWindow(pic2())) DestroyWindow(pic2());
  };
  const Counters with_pic2 = CountNow();
  PressAt(CentreOf(other));
  MoveBy(5, 5);
  ExpectDragGone();
  MoveBy(5, 5);
  ReleaseHere();
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), with_pic2.dcs);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS) <= with_pic2.gdi_objects, true);
}

TEST_F(BadInputTest, NonsenseSizeModesEndLikeAResize) {
  for (const LONG mode : {9, -1}) {
    SCOPED_TRACE("SizeMode " + std::to_string(mode));
    ClickAt(CentreOf(button()));
    const RECT place = PlaceOf(button());
    rec1.drag_resize = [mode](LONG&, LONG&, LONG&, LONG&, LONG& SizeMode) { SizeMode = mode; };
    PressAt(GrabBoxCentre(pic1(), 8));
    MoveBy(10, 10);
    MoveBy(10, 10);  // moves no edge
    MoveTo(POINT{900, 400});
    ReleaseHere();
    ExpectDragGone();
    EXPECT_EQ(GetParent(button()), pic1());
    EXPECT_RECT_EQ((RECT{place.left, place.top, place.right + 10, place.bottom + 10}),
                   PlaceOf(button()));
    SetWindowPos(button(), nullptr, 0, 0, kButton.right - kButton.left, kButton.bottom - kButton.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
}

TEST_F(BadInputTest, ZeroAndNegativeSizesFromStopDrag) {
  for (const LONG width : {0, -40}) {
    rec1.stop_drag = [width](LONG&, LONG&, LONG& Width, LONG& Height, BOOL&) {
      Width = width;
      Height = width;
    };
    DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 3, 3));
    ExpectDragGone();
    EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
    const RECT place = PlaceOf(button());
    EXPECT_EQ(place.right - place.left, 0);
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
    EXPECT_EQ(GrabBoxRect(pic1(), 3).left, place.left);
    EXPECT_EQ(GrabBoxRect(pic1(), 1).right, place.left);
    SetWindowPos(button(), nullptr, kButton.left, kButton.top, kButton.right - kButton.left,
                 kButton.bottom - kButton.top, SWP_NOZORDER);
  }
}

TEST_F(BadInputTest, HugeRectanglesFromTheHostEndCleanly) {
  rec1.drag_move = [](LONG& X, LONG& Y, LONG& Width, LONG& Height) {
    X = 0x7FFFFF00;
    Y = -0x7FFFFF00;
    Width = 0x7FFFFFFF;
    Height = -0x7FFFFFFF;
  };
  rec1.stop_drag = [](LONG& X, LONG&, LONG& Width, LONG&, BOOL&) {
    X = -0x7FFFFFFF;
    Width = -0x7FFFFFFF;
  };
  PressAt(CentreOf(button()));
  MoveBy(3, 3);
  MoveBy(3, 3);
  ReleaseHere();
  ExpectDragGone();
  EXPECT_TRUE(IsWindow(button()));
}

TEST_F(BadInputTest, AHandlerThatPumpsAnotherStepKeepsTheScreenRight) {
  int steps = 0;
  rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) {
    if (++steps == 1) MoveBy(17, 9);  // a whole step runs inside this one
  };
  PressAt(CentreOf(button()));
  MoveBy(5, 5);
  MoveBy(3, 0);
  ReleaseHere();
  EXPECT_GE(steps, 3);
  EXPECT_TRUE(rec1.ScreenRestored());
  ExpectDragGone();
}

TEST_F(BadInputTest, AHandlerThatTakesTheReleaseEndsTheDragInsideTheStep) {
  rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) {
    if (State().Dragging) ReleaseHere();
  };
  PressAt(CentreOf(button()));
  MoveBy(6, 6);
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_TRUE(rec1.ScreenRestored());
  EXPECT_EQ(State().RectShown, 0);
  ExpectDragGone();
}

}  // namespace
}  // namespace engine_test
