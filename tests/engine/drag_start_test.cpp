// A press on a child selects it and starts a move: BeginDrag, the capture and
// the inverted 3-pixel outline of the child's window rectangle; the screen is
// exactly as before once the drag is over.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/dragging/drag.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "win32_host.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

class DragStartTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
  }
};

TEST_F(DragStartTest, PressOnAChildCapturesAndDrawsItsWindowRectangleInverted) {
  const std::vector<DWORD> before = ScreenNow();
  PressAt(CentreOf(button()));
  ASSERT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag"}));
  EXPECT_EQ(rec1.Last("BeginDrag").container, pic1());
  EXPECT_EQ(rec1.Last("BeginDrag").object, button());
  EXPECT_EQ(GetCapture(), pic1());
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_RECT_EQ(WindowRectOf(button()), InvertedOutline(before));

  // Only the outline changed: a band 3 pixels wide, corners rounded off.
  const RECT r = WindowRectOf(button());
  int width = 0, height = 0;
  const DWORD* now = Win32HostScreenPixels(&width, &height);
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += now[i] != before[i];
  const int w = r.right - r.left, h = r.bottom - r.top;
  EXPECT_EQ(changed, 6 * w + 6 * h - 16);
  EXPECT_EQ(now[(r.top + 5) * width + r.left + 5], before[(r.top + 5) * width + r.left + 5]);

  ReleaseAt(CentreOf(button()));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(State().Dragging);
}

TEST_F(DragStartTest, TheScreenIsAsBeforeWhenTheDropBegins) {
  const std::vector<DWORD> before = ScreenNow();
  std::vector<DWORD> at_stop;
  rec1.stop_drag = [&](LONG&, LONG&, LONG&, LONG&, BOOL&) { at_stop = ScreenNow(); };
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), -37, 23));
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_TRUE(at_stop == before) << "the tracking rectangle left pixels behind";
}

TEST_F(DragStartTest, PressOnTheBackgroundDeselectsWithoutADrag) {
  ClickAt(CentreOf(button()));
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  PressAt(ScreenPoint(pic1(), POINT{100, 250}));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);  // only the first click's
  // The picture box holds the pressed mouse itself, as a forms control does.
  EXPECT_EQ(GetCapture(), pic1());
  EXPECT_FALSE(State().Dragging);
  ReleaseHere();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragStartTest, CancelledBeginDragLeavesTheChildSelectedWithItsBoxes) {
  rec1.begin_drag = [](BOOL& Cancel) { Cancel = 1; };  // any non-zero value cancels
  const std::vector<DWORD> before = ScreenNow();
  const RECT place = PlaceOf(button());
  PressAt(CentreOf(button()));
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(GetCapture(), pic1()) << "only the picture box's own hold of the pressed mouse";
  EXPECT_RECT_EQ(RECT{}, InvertedOutline(before));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  MoveBy(30, 30);
  ReleaseHere();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag"}));
  EXPECT_RECT_EQ(place, PlaceOf(button()));
}

TEST_F(DragStartTest, CancelledBeginDragWithDraggingOffShowsNoBoxes) {
  rec1.begin_drag = [&](BOOL& Cancel) {
    SetPropA(pic1(), m_Tolvane::Prop::DragEnabled, nullptr);
    Cancel = -1;
  };
  PressAt(CentreOf(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
}

TEST_F(DragStartTest, AReleaseHandledInsideStartDragEndsTheDragThere) {
  // The release reaches the queue while BeginDrag is being raised, so the
  // pump at the end of the drag start takes it.
  rec1.begin_drag = [](BOOL&) {
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &up, sizeof(INPUT));
  };
  const std::vector<DWORD> before = ScreenNow();
  std::vector<DWORD> at_stop;
  rec1.stop_drag = [&](LONG&, LONG&, LONG&, LONG&, BOOL&) { at_stop = ScreenNow(); };
  const RECT place = PlaceOf(button());
  MoveTo(CentreOf(button()));
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &down, sizeof(INPUT));
  // One dispatch of the press: everything else happens inside it.
  MSG msg{};
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&msg);
    if (msg.message == WM_LBUTTONDOWN) break;
  }
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag"}));
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(at_stop == before);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

TEST_F(DragStartTest, AReleaseHandledBeforeTheDragStartsEndsItOnceStarted) {
  // Press and release queued together: the release is taken by the pump
  // that hides the grab boxes, before the drag has begun.
  MoveTo(CentreOf(button()));
  INPUT click[2]{};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
  Pump();
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag"}));
  ClickAt(CursorNow());  // a drag of its own
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag", "BeginDrag", "StopDrag"}));
}

TEST_F(DragStartTest, APressDuringADragDoesNothingAtAll) {
  PressAt(CentreOf(button()));
  ASSERT_TRUE(State().Dragging);
  m_Tolvane::ContainerMouseDown(pic1(), 5, 5);  // the empty background
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_TRUE(State().Dragging);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);
  ReleaseHere();
}

TEST_F(DragStartTest, APressOutsideTheContainerCountsAsTheBackground) {
  ClickAt(CentreOf(button()));
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  m_Tolvane::ContainerMouseDown(pic1(), -50, -50);
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);
}

TEST_F(DragStartTest, APressOverAHiddenChildSelectsAndMovesIt) {
  ShowWindow(button(), SW_HIDE);
  Pump();
  PressAt(CentreOf(button()));
  EXPECT_EQ(rec1.Last("BeginDrag").object, button());
  ReleaseHere();
}

TEST_F(DragStartTest, APressOnAHiddenGrabBoxDoesNothing) {
  ClickAt(CentreOf(button()));
  const POINT box = GrabBoxCentre(pic1(), 1);
  ClickAt(ScreenPoint(pic1(), POINT{100, 250}));  // deselect: boxes hidden in place
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 0);
  SetPropA(pic1(), m_Tolvane::Prop::AllowEdit, reinterpret_cast<HANDLE>(1));
  m_Tolvane::BeginEdit(pic1(), button());
  const HWND editor = State().EditorHwnd;
  ASSERT_NE(editor, nullptr);
  // The hidden box takes no input, so the press reaches the container, whose
  // hit test still finds the box.
  ClickAt(box);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);
  EXPECT_EQ(rec1.Count("AfterEdit"), 0);
  EXPECT_EQ(State().EditorHwnd, editor);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
}

TEST_F(DragStartTest, APressOnAChildUnderAHiddenGrabBoxSelectsThatChild) {
  const HWND text_box = form().text->hwnd();
  ClickAt(CentreOf(button()));
  const POINT box = GrabBoxCentre(pic1(), 1);
  ClickAt(ScreenPoint(pic1(), POINT{100, 250}));  // deselect: boxes hidden in place
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 0);
  // The text box slides under the hidden box, which stays above it.
  POINT corner = box;
  ScreenToClient(pic1(), &corner);
  SetWindowPos(text_box, HWND_BOTTOM, corner.x - 5, corner.y - 5, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  Pump();
  rec1.heard.clear();
  ClickAt(box);
  EXPECT_EQ(rec1.Last("BeginDrag").object, text_box);
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(text_box));
}

TEST_F(DragStartTest, TrackRectangleIsNeverDrawnTwice) {
  const std::vector<DWORD> before = ScreenNow();
  PressAt(CentreOf(button()));
  const std::vector<DWORD> shown = ScreenNow();
  m_Tolvane::DrawTrackRect(-1, State().DrawnRect);
  EXPECT_TRUE(ScreenNow() == shown);
  m_Tolvane::DrawTrackRect(0, State().DrawnRect);
  m_Tolvane::DrawTrackRect(0, State().DrawnRect);
  EXPECT_TRUE(ScreenNow() == before);
  m_Tolvane::DrawTrackRect(-1, State().DrawnRect);
  EXPECT_TRUE(ScreenNow() == shown);
  ReleaseHere();
}

TEST_F(DragStartTest, NothingLeaksOverManyDrags) {
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 5, 5));
  const Counters counters = CountNow();
  for (int i = 0; i < 5; ++i) DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 9, -4));
  EXPECT_EQ(CountNow(), counters);
}

}  // namespace
}  // namespace engine_test
