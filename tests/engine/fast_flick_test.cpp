// A quick flick: the press, the moves into another container and the release
// all reach the program before it takes any of them. The child lands where a
// slow drag along the same path puts it, snapped in the receiving container,
// and never wholly outside that container's client area.
#include <gtest/gtest.h>

#include <vector>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "support/input.h"
#include "win32_host.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// Press, moves and release queued together, then one pump.
void Flick(const std::vector<POINT>& path) {
  testing_support::press(path.front().x, path.front().y);
  for (const POINT& p : path) testing_support::move_to(p.x, p.y);
  testing_support::release(path.back().x, path.back().y);
  Pump();
}

// The child is shown somewhere in its parent's client area.
bool PartlyInside(HWND child) {
  RECT client{}, seen{};
  GetClientRect(GetParent(child), &client);
  const RECT place = PlaceOf(child);
  return IntersectRect(&seen, &client, &place) != 0;
}

struct Landing {
  HWND parent;
  RECT place;
};

class FastFlickTest : public DragTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    Attach(form().pic2, &rec2, -1);
    LONG pitch = 8;
    m_Tolvane::SetGridSize(form().pic2, pitch);
    m_Tolvane::SetSnapToGrid(form().pic2, GetParam() ? -1 : 0);
    from = CentreOf(button());
    path = {from, Offset(from, -60, 120), Offset(from, -150, 260), ScreenPoint(pic2(), POINT{203, 77})};
  }

  Landing Now() const { return {GetParent(button()), PlaceOf(button())}; }

  // The child back where it started, selected nowhere.
  void PutBack() {
    SetParent(button(), pic1());
    SetWindowPos(button(), nullptr, kButton.left, kButton.top, kButton.right - kButton.left,
                 kButton.bottom - kButton.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ClickAt(ScreenPoint(pic1(), POINT{5, 290}));
    ClickAt(ScreenPoint(pic2(), POINT{5, 140}));
    rec1.heard.clear();
    rec2.heard.clear();
    Win32HostAdvanceClock(1000);
  }

  Landing Slowly() {
    for (size_t i = 1; i < path.size(); ++i) {
      if (i == 1) {
        MoveTo(path[0]);
        PressAt(path[0]);
      }
      MoveTo(path[i]);
    }
    ReleaseHere();
    return Now();
  }

  POINT from{};
  std::vector<POINT> path;
};

TEST_P(FastFlickTest, AFlickIntoAnotherContainerLandsWhereASlowDragDoes) {
  const Landing slow = Slowly();
  ASSERT_EQ(slow.parent, pic2());
  ASSERT_TRUE(PartlyInside(button()));
  PutBack();

  MoveTo(from);
  Flick(path);
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetParent(button()), pic2());
  EXPECT_RECT_EQ(slow.place, PlaceOf(button()));
  EXPECT_TRUE(PartlyInside(button()));
  EXPECT_EQ(PropOf(pic2(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  EXPECT_EQ(rec2.Count("ObjectDrop"), 1);
}

TEST_P(FastFlickTest, AFlickInsideItsOwnContainerMovesByTheCursorsOffset) {
  const RECT before = PlaceOf(button());
  MoveTo(from);
  Flick({from, Offset(from, -40, 30), Offset(from, -100, 50)});
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_RECT_EQ((RECT{before.left - 100, before.top + 50, before.right - 100, before.bottom + 50}),
                 PlaceOf(button()));
}

INSTANTIATE_TEST_SUITE_P(Snapping, FastFlickTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "On" : "Off"; });

// The cursor may lie on the receiving container's border, outside its client
// area, with the child held by its far edge: the drop still shows the child.
TEST_F(DragTest, ADropNeverLeavesTheChildWhollyOutsideItsNewContainer) {
  Attach(form().pic1, &rec1);
  Attach(form().pic2, &rec2, -1);
  const RECT frame = WindowRectOf(pic2());
  const RECT held = WindowRectOf(button());
  // Pressed one pixel inside the child's right edge, released on pic2's
  // left border: the child's screen rectangle ends left of pic2's client area.
  const POINT grip{held.right - 1, held.top + 5};
  DragFromTo(grip, POINT{frame.left, frame.top + 40});
  ASSERT_EQ(GetParent(button()), pic2());
  EXPECT_TRUE(PartlyInside(button()));
  EXPECT_EQ(PlaceOf(button()).left, 0);
  EXPECT_EQ(PlaceOf(button()).right - PlaceOf(button()).left, held.right - held.left);
}

}  // namespace
}  // namespace engine_test
