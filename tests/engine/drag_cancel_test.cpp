// Escape ends a move or a resize where it began, in any container and
// wherever the keyboard focus is: the outline goes, the capture, screen DC and
// pen are given back, the child stays put and selected, and the host hears
// DragCancel instead of StopDrag.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "winapi/window_strings.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

class DragCancelTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    Attach(form().pic2, &rec2, -1);
    ClickAt(CentreOf(button()));
    selected_screen = ScreenNow();
    counters = CountNow();
    place = PlaceOf(button());
    rec1.heard.clear();
  }

  // The drag ended with nothing changed, as the screen shows.
  void ExpectCancelled() {
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(CountNow(), counters);
    EXPECT_EQ(GetParent(button()), pic1());
    EXPECT_RECT_EQ(place, PlaceOf(button()));
    EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
    EXPECT_EQ(ScreenNow(), selected_screen);
    EXPECT_EQ(rec1.Count("DragCancel"), 1);
    EXPECT_EQ(rec1.Last("DragCancel").object, button());
    EXPECT_EQ(rec1.Last("DragCancel").container, pic1());
    EXPECT_EQ(rec1.Count("StopDrag") + rec2.Count("ObjectDrop"), 0);
  }

  std::vector<DWORD> selected_screen;
  Counters counters{};
  RECT place{};
};

// Code that takes the mouse from a running drag, as a message box opened by a
// handler does, ends it the way Escape does; the release that follows goes elsewhere.
TEST_F(DragCancelTest, LosingTheCaptureCancelsTheDrag) {
  bool taken = false;
  rec1.drag_move = [&taken](LONG&, LONG&, LONG&, LONG&) {
    if (!taken) ReleaseCapture();
    taken = true;
  };
  PressAt(CentreOf(button()));
  MoveBy(30, 20);
  EXPECT_FALSE(State().Dragging);
  MoveBy(15, 40);
  ReleaseHere();
  ExpectCancelled();
}

TEST_F(DragCancelTest, EscapeDuringAMoveLeavesTheChildWhereItWas) {
  PressAt(CentreOf(button()));
  MoveBy(30, 20);
  MoveBy(15, 40);
  ASSERT_TRUE(State().Dragging);
  ASSERT_NE(InvertedOutline(selected_screen).right, 0);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  ExpectCancelled();
}

TEST_F(DragCancelTest, EscapeDuringAResizeLeavesTheSizeAsItWas) {
  PressAt(GrabBoxCentre(pic1(), 8));
  MoveBy(25, 18);
  ASSERT_EQ(State().SizeMode, 8);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  ExpectCancelled();
  EXPECT_EQ(rec1.Count("DragResize"), 1);
}

TEST_F(DragCancelTest, EscapeOverAnotherContainerDropsNothingThere) {
  PressAt(CentreOf(button()));
  MoveTo(CentreOf(pic2()));
  PressKey(VK_ESCAPE);
  ReleaseHere();
  ExpectCancelled();
  EXPECT_EQ(rec2.heard.size(), 0u);
}

TEST_F(DragCancelTest, EscapeWorksWithTheFocusInAnotherControlAndGivesItBack) {
  const HWND text = form().text->hwnd();
  SetFocus(text);
  Pump();
  selected_screen = ScreenNow();
  PressAt(CentreOf(button()));
  MoveBy(20, 20);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  ExpectCancelled();
  EXPECT_EQ(GetFocus(), text);
}

TEST_F(DragCancelTest, TheFocusComesBackAfterADropToo) {
  const HWND text = form().text->hwnd();
  SetFocus(text);
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 0, 30));
  EXPECT_EQ(GetFocus(), text);
}

TEST_F(DragCancelTest, KeysOtherThanEscapeDoNothingDuringADrag) {
  PressAt(CentreOf(button()));
  MoveBy(20, 20);
  for (const WORD key : {WORD{VK_LEFT}, WORD{VK_RETURN}, WORD{VK_TAB}, WORD{'Z'}}) PressKey(key);
  PressKey('Z', {VK_CONTROL});
  EXPECT_TRUE(State().Dragging);
  EXPECT_EQ(rec1.Count("DragCancel"), 0);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  ExpectCancelled();
}

TEST_F(DragCancelTest, EscapeWithoutADragChangesNothing) {
  PressKey(VK_ESCAPE);
  EXPECT_EQ(rec1.heard.size(), 0u);
  EXPECT_EQ(ScreenNow(), selected_screen);
  EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
}

TEST_F(DragCancelTest, AContainerWithoutEventsCancelsSilently) {
  const HWND button2 = form().button2->hwnd();
  m_Tolvane::DetachContainerHwnd(pic2());
  Attach(form().pic2, nullptr, -1);
  const RECT before = PlaceOf(button2);
  PressAt(CentreOf(button2));
  MoveBy(30, -40);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
  EXPECT_RECT_EQ(before, PlaceOf(button2));
  EXPECT_EQ(GetParent(button2), pic2());
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
}

TEST_F(DragCancelTest, ADragAfterACancelEndsAsUsual) {
  rec1.heard.clear();
  PressAt(CentreOf(button()));
  MoveBy(10, 10);
  PressKey(VK_ESCAPE);
  // The next press starts a fresh drag at once.
  ReleaseHere();
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 40, 0));
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_EQ(rec1.Count("DragCancel"), 1);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// Without the keyboard layout a drag moves no focus: the control that has it
// keeps it throughout (so the host runs no validation on a drag), the keys
// typed meanwhile reach it not, and Escape still cancels.
TEST_F(DragCancelTest, WithoutTheKeyboardLayoutADragMovesNoFocus) {
  const HWND text = form().text->hwnd();
  SetFocus(text);
  Pump();
  const std::string before = m_API::GetWindowTextString(text);
  std::vector<HWND> focus_seen;
  rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) { focus_seen.push_back(GetFocus()); };
  PressAt(CentreOf(button()));
  MoveBy(20, 20);
  PressKey('Q');
  MoveBy(5, 5);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  EXPECT_EQ(rec1.Count("DragCancel"), 1);
  EXPECT_EQ(focus_seen, (std::vector<HWND>{text, text}));
  EXPECT_EQ(GetFocus(), text);
  EXPECT_EQ(m_API::GetWindowTextString(text), before) << "a key typed during the drag reached the focus";
}

// A handler that destroys the drag's container leaves the focus alone.
TEST_F(DragCancelTest, AContainerDestroyedMidDragLeavesTheFocusWhereItWas) {
  const HWND elsewhere = form().button2->hwnd();
  SetFocus(elsewhere);
  Pump();
  const HWND doomed = pic1();
  rec1.drag_move = [doomed](LONG&, LONG&, LONG&, LONG&) { DestroyWindow(doomed); };
  PressAt(CentreOf(button()));
  MoveBy(20, 20);
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetFocus(), elsewhere);
  EXPECT_EQ(rec1.Count("DragCancel"), 1);
}

// With the keyboard layout the focus goes back where it was at the start,
// whatever a handler did with it.
TEST_F(DragCancelTest, WithTheKeyboardLayoutTheFocusComesBackWhateverTheHandlersDid) {
  m_Tolvane::SetKeyboardLayout(pic1(), -1);
  ClickAt(CentreOf(button()));
  ASSERT_EQ(GetFocus(), pic1());
  const HWND text = form().text->hwnd();
  rec1.drag_move = [text](LONG&, LONG&, LONG&, LONG&) { SetFocus(text); };
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 0, 30));
  EXPECT_EQ(GetFocus(), pic1());
  rec1.drag_move = nullptr;
  rec1.begin_drag = [text](BOOL&) { SetFocus(text); };
  PressAt(CentreOf(button()));
  MoveBy(10, 10);
  PressKey(VK_ESCAPE);
  ReleaseHere();
  EXPECT_EQ(GetFocus(), pic1());
  EXPECT_EQ(rec1.Count("DragCancel"), 1);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// Host code moves the dragged child into the other container between two
// steps of the drag: Escape then selects nothing in the container it left,
// and no grab box frames it there.
TEST_F(DragCancelTest, EscapeDoesNotSelectAChildThatMovedToAnotherContainer) {
  PressAt(CentreOf(button()));
  MoveBy(20, 20);
  SetParent(button(), pic2());
  PressKey(VK_ESCAPE);
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
  EXPECT_NE(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(rec1.Count("DragCancel"), 1);
  EXPECT_EQ(GetParent(button()), pic2());
}

// A keyboard step whose DragMove handler takes the child into the other
// container places nothing, and the container it left lets go of it.
TEST_F(DragCancelTest, AChildLeavingItsContainerDuringAKeyboardStepIsNotPlaced) {
  m_Tolvane::SetKeyboardLayout(pic1(), -1);
  ClickAt(CentreOf(button()));
  rec1.heard.clear();
  rec1.drag_move = [this](LONG&, LONG&, LONG&, LONG&) { SetParent(button(), pic2()); };
  const RECT found = PlaceOf(button());
  PressKey(VK_RIGHT);
  EXPECT_EQ(GetParent(button()), pic2());
  EXPECT_RECT_EQ(found, PlaceOf(button()));
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragMove", "DragCancel"}));
  EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(m_Tolvane::CanUndo(), 0) << "the step was recorded";
}

}  // namespace
}  // namespace engine_test
