// The grab boxes at work: drawn in the highlight colours, answering the
// cursor question themselves, and starting a resize of the selected child.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine/selection/grab_box_look.h"
#include "engine_probe.h"
#include "message_log.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

class GrabBoxAtWorkTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    // The log watches the container's own window, so a test can tell whether a message meant for a
    // grab box got through to it.
    log.Watch(pic1());
    Attach(form().pic1, &rec1);
  }
  MessageLog log;
};

// Each box of the container filled with fill and framed with frame (system
// colours), on the screen.
void ExpectGrabBoxLook(HWND container, int frame, int fill) {
  for (int box = 1; box <= 8; ++box) {
    SCOPED_TRACE("box " + std::to_string(box));
    const RECT r = WindowRectOf(GrabBoxOf(container, box));
    if (box != 2 && box != 7) {  // the others may lie under a neighbour's frame
      EXPECT_EQ(ScreenPixel(POINT{r.left, r.top}), GetSysColor(frame));
      // right and bottom are exclusive, so the last pixel of the box is one less on each axis.
      EXPECT_EQ(ScreenPixel(POINT{r.right - 1, r.bottom - 1}), GetSysColor(frame));
    }
    EXPECT_EQ(ScreenPixel(POINT{r.left + 3, r.top + 3}), GetSysColor(fill));
    // This point lies just inside the left frame, so a frame thicker than one pixel fails here
    // even if the centre has the right colour.
    EXPECT_EQ(ScreenPixel(POINT{r.left + 1, r.top + 5}), GetSysColor(fill));
  }
}

TEST_F(GrabBoxAtWorkTest, BoxesAreHighlightSquaresFramedInHighlightText) {
  ClickAt(CentreOf(button()));
  ExpectGrabBoxLook(pic1(), COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT);
}

TEST_F(GrabBoxAtWorkTest, InactiveBoxesAreHollowUntilMadeActiveAgain) {
  ClickAt(CentreOf(button()));
  m_Tolvane::SetGrabBoxesActive(pic1(), false);
  Pump();
  ExpectGrabBoxLook(pic1(), COLOR_HIGHLIGHT, COLOR_WINDOW);
  for (int box = 1; box <= 8; ++box) EXPECT_FALSE(m_Tolvane::GrabBoxActive(GrabBoxOf(pic1(), box)));
  // One box is switched back on by itself before all eight are, which covers both the single and
  // the group call.
  m_Tolvane::SetGrabBoxActive(GrabBoxOf(pic1(), 3), true);
  Pump();
  const RECT third = WindowRectOf(GrabBoxOf(pic1(), 3));
  EXPECT_EQ(ScreenPixel(POINT{third.left + 3, third.top + 3}), GetSysColor(COLOR_HIGHLIGHT));
  m_Tolvane::SetGrabBoxesActive(pic1(), true);
  Pump();
  ExpectGrabBoxLook(pic1(), COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT);
}

TEST_F(GrabBoxAtWorkTest, PaintingTheBoxesLeaksNoPen) {
  ClickAt(CentreOf(button()));
  // Counted after the first click, so that whatever is set up once for the boxes is not taken for
  // a leak. Three full repaints follow, and a single object lost in each would show.
  const Counters counters = CountNow();
  for (int i = 0; i < 3; ++i) {
    RedrawWindow(pic1(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }
  EXPECT_EQ(CountNow(), counters);
}

TEST_F(GrabBoxAtWorkTest, TheBoxSetsTheCursorWithoutAskingTheContainer) {
  ClickAt(CentreOf(button()));
  // Drops what the click logged, so that only the move onto the box counts. By default a child
  // window offers WM_SETCURSOR to its parent first; its absence from the log shows that the box
  // answered by itself.
  log.Clear();
  MoveTo(GrabBoxCentre(pic1(), 4));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
  EXPECT_FALSE(log.Saw(pic1(), WM_SETCURSOR));
}

TEST_F(GrabBoxAtWorkTest, PressingABoxHidesTheBoxesAndResizesTheSelectedChild) {
  ClickAt(CentreOf(button()));
  // The selecting click is a short drag too and raises events of its own, which must not be
  // counted below.
  rec1.heard.clear();
  PressAt(GrabBoxCentre(pic1(), 3));
  EXPECT_TRUE(State().Dragging);
  // The box number becomes the size mode, and the capture goes to the container, not to the box
  // that was pressed.
  EXPECT_EQ(State().SizeMode, 3);
  EXPECT_EQ(GetCapture(), pic1());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag"}));
  EXPECT_EQ(rec1.Last("BeginDrag").object, button());
  ReleaseHere();
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

TEST_F(GrabBoxAtWorkTest, CancelledResizeShowsTheBoxesAgain) {
  ClickAt(CentreOf(button()));
  // Set only after the selecting click, whose own drag must not be cancelled.
  rec1.begin_drag = [](BOOL& Cancel) { Cancel = -1; };
  PressAt(GrabBoxCentre(pic1(), 6));
  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  ReleaseHere();
}

TEST_F(GrabBoxAtWorkTest, APressOnABoxWithNothingSelectedStartsNothing) {
  ClickAt(CentreOf(button()));
  // Clearing the property directly takes away the selection but leaves the boxes visible, which a
  // press on the background would not: that hides them as well.
  SetPropA(pic1(), m_Tolvane::Prop::SelectedHwnd, nullptr);
  rec1.heard.clear();
  PressAt(GrabBoxCentre(pic1(), 1));
  EXPECT_FALSE(State().Dragging);
  EXPECT_TRUE(rec1.heard.empty());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  ReleaseHere();
}

}  // namespace
}  // namespace engine_test
