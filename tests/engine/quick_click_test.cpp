// A press and its release that reach the program together (a tap, a click
// from a tool, two inputs in one SendInput) end their drag at once, as a slow
// click does: nothing follows the mouse afterwards, and a quick double-click
// still opens the editor.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "win32_host.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// The press and the release of each click at the cursor in one SendInput call.
void SendQuickClicks(int clicks) {
  std::vector<INPUT> inputs(2 * static_cast<size_t>(clicks));
  for (size_t i = 0; i < inputs.size(); ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void QuickClicks(int clicks) {
  SendQuickClicks(clicks);
  Pump();
}

void QuickClickAt(POINT screen) {
  Win32HostAdvanceClock(1000);  // no earlier click takes part
  MoveTo(screen);
  QuickClicks(1);
}

class QuickClickTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, std::nullopt, -1);
  }

  // Nothing runs: no capture, and a move draws nothing on the screen.
  void ExpectNoDragRunning() {
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(GetCapture(), nullptr);
    const std::vector<DWORD> before = ScreenNow();
    MoveBy(40, 25);
    EXPECT_RECT_EQ(RECT{}, InvertedOutline(before));
    EXPECT_EQ(rec1.Count("DragMove") + rec1.Count("DragResize"), 0);
  }

  // One StopDrag, with the child's own window rectangle, which it keeps.
  void ExpectStoppedInPlace(const RECT& screen_rect, const RECT& place) {
    ASSERT_EQ(rec1.Count("StopDrag"), 1);
    const HeardEvent stop = rec1.Last("StopDrag");
    EXPECT_EQ(stop.object, button());
    EXPECT_RECT_EQ(screen_rect, (RECT{stop.x, stop.y, stop.x + stop.width, stop.y + stop.height}));
    EXPECT_RECT_EQ(place, PlaceOf(button()));
    EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  }
};

TEST_F(QuickClickTest, AQuickClickOnAChildEndsItsMoveAtOnce) {
  const RECT screen_rect = WindowRectOf(button());
  const RECT place = PlaceOf(button());
  QuickClickAt(CentreOf(button()));
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag"}));
  ExpectStoppedInPlace(screen_rect, place);
  ExpectNoDragRunning();
  EXPECT_RECT_EQ(place, PlaceOf(button()));
}

TEST_F(QuickClickTest, AQuickClickOnAGrabBoxEndsItsResizeAtOnce) {
  for (int box : {1, 5, 8}) {
    SCOPED_TRACE(box);
    ClickAt(CentreOf(button()));
    rec1.heard.clear();
    const RECT screen_rect = WindowRectOf(button());
    const RECT place = PlaceOf(button());
    QuickClickAt(GrabBoxCentre(pic1(), box));
    EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag"}));
    ExpectStoppedInPlace(screen_rect, place);
    ExpectNoDragRunning();
    EXPECT_RECT_EQ(place, PlaceOf(button()));
  }
}

TEST_F(QuickClickTest, TheNextClickIsAnOrdinaryOneAndReachesNoDrop) {
  const RECT place = PlaceOf(button());
  QuickClickAt(CentreOf(button()));
  ClickAt(ScreenPoint(pic1(), POINT{20, 250}));  // the empty background
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
}

// Two quick clicks handled one after the other, and all four inputs in one
// call, where the double-click is handled while the first drag is starting.
TEST_F(QuickClickTest, AQuickDoubleClickOpensTheEditor) {
  for (const bool one_call : {false, true}) {
    SCOPED_TRACE(one_call ? "one call" : "two calls");
    QuickClickAt(CentreOf(button()));
    if (one_call) {
      rec1.heard.clear();
      Win32HostAdvanceClock(1000);
      QuickClicks(2);
    } else {
      QuickClicks(1);
    }
    EXPECT_EQ(rec1.Count("BeforeEdit"), 1);
    EXPECT_EQ(rec1.Last("BeforeEdit").object, button());
    ASSERT_NE(State().EditorHwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(State().EditorHwnd));
    EXPECT_EQ(rec1.Count("BeginDrag"), rec1.Count("StopDrag"));
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(GetCapture(), nullptr);
    ClickAt(ScreenPoint(pic1(), POINT{20, 250}));  // applies and closes the edit
    ASSERT_EQ(State().EditorHwnd, nullptr);
    rec1.heard.clear();
  }
}

// A busy program: what the person did next reaches the queue while the quick
// click's drag is starting (here, from the host's BeginDrag handler), after
// that click's release was taken.
TEST_F(QuickClickTest, ADoubleClicksSecondClickDuringTheFirstDragsStartOpensTheEditor) {
  QuickClickAt(CentreOf(button()));
  rec1.heard.clear();
  Win32HostAdvanceClock(1000);
  rec1.begin_drag = [](BOOL&) { SendQuickClicks(1); };
  QuickClicks(1);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "StopDrag", "BeforeEdit"}));
  ASSERT_NE(State().EditorHwnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(State().EditorHwnd));
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(GetCapture(), nullptr);
}

// A press sent straight to the container leaves the queue's button state up:
// that drag runs until a release, as before.
TEST_F(QuickClickTest, APressSentStraightToTheContainerKeepsItsDrag) {
  const RECT place = PlaceOf(button());
  const POINT centre = CentreOf(button());
  MoveTo(centre);
  POINT client = centre;
  ScreenToClient(pic1(), &client);
  SendMessageA(pic1(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  EXPECT_TRUE(State().Dragging);
  EXPECT_EQ(GetCapture(), pic1());
  MoveBy(16, 0);
  ReleaseHere();
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_RECT_EQ((RECT{place.left + 16, place.top, place.right + 16, place.bottom}), PlaceOf(button()));
}

}  // namespace
}  // namespace engine_test
