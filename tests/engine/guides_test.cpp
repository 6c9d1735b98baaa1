// Alignment guides driven by the mouse: a dragged control's edge snaps to a
// neighbour's within the threshold and not beyond, a line shows the snap while
// it lasts, the screen is left clean after the drop, Alt turns snapping off,
// guides win over the grid, and a container without guides is untouched.
#include <gtest/gtest.h>

#include <climits>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "support/input.h"

namespace engine_test {
namespace {

class GuidesTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    Place(button(), RECT{20, 20, 120, 50});
    Place(form().text->hwnd(), RECT{20, 200, 120, 225});
    Place(form().inner->hwnd(), RECT{300, 100, 400, 180});
    Place(form().label->hwnd(), RECT{300, 250, 400, 270});
    m_Tolvane::SetAlignmentGuides(pic1(), TRUE);
    // Selected first, so that the screen before and after a drop that goes
    // back to the same place is the same.
    ClickAt(CentreOf(button()));
    rec1.heard.clear();
  }

  static void Place(HWND window, const RECT& r) {
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    Pump();
  }

  // Presses on the button, moves it by (dx, dy) in small steps and leaves the
  // button held.
  void MoveButtonBy(LONG dx, LONG dy) {
    const POINT from = CentreOf(button());
    MoveTo(from);
    PressAt(from);
    MoveTo(Offset(from, dx / 2, dy / 2));
    MoveTo(Offset(from, dx, dy));
  }

  RECT Moved(LONG dx, LONG dy) const { return RECT{20 + dx, 20 + dy, 120 + dx, 50 + dy}; }
};

TEST_F(GuidesTest, AnEdgeSnapsWithinTheThresholdAndNotBeyond) {
  const struct {
    LONG dx, dy;
    RECT place;
  } cases[] = {
      {3, 0, Moved(0, 0)},    // left edge back on the text box's
      {-4, 2, Moved(0, 2)},   // 4 is still within
      {5, 0, Moved(5, 0)},    // nothing within 4
      {0, 83, Moved(0, 80)},  // the bottom edge on the inner box's top
  };
  for (const auto& c : cases) {
    MoveButtonBy(c.dx, c.dy);
    ReleaseHere();
    EXPECT_RECT_EQ(c.place, PlaceOf(button())) << "moved by " << c.dx << ", " << c.dy;
    Place(button(), Moved(0, 0));
  }
}

TEST_F(GuidesTest, ALineShowsTheSnapAndTheDropLeavesTheScreenClean) {
  const std::vector<DWORD> before = ScreenNow();
  const POINT between = ScreenPoint(pic1(), POINT{20, 120});  // the left edges' line, below the button
  const size_t at = static_cast<size_t>(between.y) * GetSystemMetrics(SM_CXSCREEN) + between.x;
  MoveButtonBy(3, 0);
  EXPECT_EQ(ScreenNow()[at] & 0xFFFFFF, ~before[at] & 0xFFFFFF);
  MoveTo(Offset(CursorNow(), 3, 0));  // 6 away: the line goes
  EXPECT_EQ(ScreenNow()[at], before[at]);
  MoveTo(Offset(CursorNow(), -4, 0));
  ReleaseHere();
  EXPECT_RECT_EQ(Moved(0, 0), PlaceOf(button()));
  EXPECT_EQ(ScreenNow(), before);
  // The host heard where the mouse took the outline, and the drop where it was shown.
  EXPECT_EQ(rec1.Last("DragMove").x, WindowRectOf(button()).left + 2);
  EXPECT_EQ(rec1.Last("StopDrag").x, WindowRectOf(button()).left);
}

TEST_F(GuidesTest, AnOutlineTheHostSendsFarOffStillLinesUpAndLeavesTheScreenClean) {
  const std::vector<DWORD> before = ScreenNow();
  rec1.drag_move = [](LONG&, LONG& Y, LONG&, LONG&) { Y = INT_MIN + 11; };
  MoveButtonBy(3, 0);
  MoveTo(Offset(CursorNow(), 0, 1));
  rec1.drag_move = nullptr;
  testing_support::key_press(VK_ESCAPE);
  Pump();
  EXPECT_RECT_EQ(Moved(0, 0), PlaceOf(button()));
  EXPECT_EQ(ScreenNow(), before);
}

TEST_F(GuidesTest, AltHeldTurnsSnappingOff) {
  MoveButtonBy(3, 0);
  testing_support::key_down(VK_MENU);
  MoveTo(Offset(CursorNow(), 0, 1));
  ReleaseHere();
  testing_support::key_up(VK_MENU);
  Pump();
  EXPECT_RECT_EQ(Moved(3, 1), PlaceOf(button()));
}

TEST_F(GuidesTest, GuidesWinOverTheGridWhereBothApply) {
  LONG pitch = 16;
  m_Tolvane::SetGridSize(form().pic1, pitch);
  m_Tolvane::SetSnapToGrid(form().pic1, TRUE);
  MoveButtonBy(3, 9);
  ReleaseHere();
  const RECT place = PlaceOf(button());
  EXPECT_EQ(place.left, 20);            // the text box's edge, not the grid's 15 or 31
  EXPECT_EQ((place.top + 1) % 16, 0);   // no guide across: the grid
}

TEST_F(GuidesTest, ThresholdIsTheHosts) {
  m_Tolvane::SetGuideThreshold(pic1(), 8);
  MoveButtonBy(7, 0);
  ReleaseHere();
  EXPECT_RECT_EQ(Moved(0, 0), PlaceOf(button()));
}

TEST_F(GuidesTest, AResizeTakesANeighboursWidth) {
  Place(form().text->hwnd(), RECT{20, 200, 160, 225});  // 140 wide
  ClickAt(CentreOf(button()));
  const POINT box = GrabBoxCentre(pic1(), 5);           // middle of the right edge
  DragFromTo(box, Offset(box, 37, 0));
  EXPECT_RECT_EQ((RECT{20, 20, 160, 50}), PlaceOf(button()));
}

TEST_F(GuidesTest, SwitchedOffTheDragFollowsTheMouse) {
  m_Tolvane::SetAlignmentGuides(pic1(), FALSE);
  MoveButtonBy(3, 0);
  ReleaseHere();
  EXPECT_RECT_EQ(Moved(3, 0), PlaceOf(button()));
}

// The host may switch the guides while a drag runs, from its own handler too:
// the steps after the switch follow it.
TEST_F(GuidesTest, SwitchedDuringADragTheNextStepFollowsTheSwitch) {
  for (const BOOL on : {TRUE, FALSE}) {
    m_Tolvane::SetAlignmentGuides(pic1(), !on);
    const POINT from = CentreOf(button());
    MoveTo(from);
    PressAt(from);
    MoveTo(Offset(from, 1, 0));
    rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) { m_Tolvane::SetAlignmentGuides(pic1(), on); };
    MoveTo(Offset(from, 2, 0));
    rec1.drag_move = nullptr;
    MoveTo(Offset(from, 3, 0));
    ReleaseHere();
    // Within 4 of the text box's left edge, the guides take the button back onto it.
    EXPECT_RECT_EQ(on ? Moved(0, 0) : Moved(3, 0), PlaceOf(button())) << (on ? "switched on" : "switched off");
    Place(button(), Moved(0, 0));
  }
}

}  // namespace
}  // namespace engine_test
