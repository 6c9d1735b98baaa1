// Every way a drop ends: which container receives the child, who hears
// StopDrag and ObjectDrop, and where the child is selected afterwards.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// Drags the button out of pic1 to points inside, on the edge of and beyond it, then reads its
// parent, place, selection and grab boxes. A drop is settled in stages: StopDrag at the source can
// cancel it, a move ending outside the source needs an accepting container, and that container's
// ObjectDrop can still reject it. Whatever stage ends it, the child finishes selected with its
// boxes, in the source or in the receiver. DropTest holds the two outcomes that most tests share.
HWND SelectedIn(HWND container) {
  return reinterpret_cast<HWND>(PropOf(container, m_Tolvane::Prop::SelectedHwnd));
}

class DropTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
  }

  POINT OverPic2() const { return ScreenPoint(pic2(), POINT{200, 70}); }

  // Drags the button by its centre to a screen point and releases it there.
  void DragButtonTo(POINT to) { DragFromTo(CentreOf(button()), to); }

  // The child stayed in pic1 at its place and is selected there again.
  void ExpectUnmovedAndReselected(const RECT& place) {
    EXPECT_EQ(GetParent(button()), pic1());
    EXPECT_RECT_EQ(place, PlaceOf(button()));
    EXPECT_EQ(SelectedIn(pic1()), button());
    // The boxes are hidden while a drag runs, so eight visible ones mean that the selection was
    // really shown again and not just left in the property.
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  }

  void ExpectMovedIntoPic2() {
    EXPECT_EQ(GetParent(button()), pic2());
    EXPECT_EQ(SelectedIn(pic2()), button());
    EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
    EXPECT_EQ(SelectedIn(pic1()), button());  // the source's selection is left alone
  }
};

TEST_F(DropTest, MoveReleasedInsideTheSourceStaysThere) {
  Attach(form().pic2, &rec2, -1);
  const RECT start = PlaceOf(button());
  DragButtonTo(Offset(CentreOf(button()), -30, 40));
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_RECT_EQ((RECT{start.left - 30, start.top + 40, start.right - 30, start.bottom + 40}),
                 PlaceOf(button()));
  const std::vector<std::string> names = rec1.Names();
  ASSERT_GE(names.size(), 7u);  // one DragMove at least for each of the 5 moves
  EXPECT_EQ(names.front(), "BeginDrag");
  EXPECT_EQ(names.back(), "StopDrag");
  // Taking off BeginDrag and StopDrag leaves only DragMove events, so nothing else was raised in
  // between.
  EXPECT_EQ(rec1.Count("DragMove"), static_cast<int>(names.size()) - 2);
  EXPECT_EQ(rec2.heard.size(), 0u);
  EXPECT_EQ(SelectedIn(pic1()), button());
}

TEST_F(DropTest, ReleaseOnTheRightOrBottomEdgeOfTheSourceCountsAsInside) {
  const RECT frame = WindowRectOf(pic1());
  // The right and bottom of a window rectangle lie one pixel past the window, so both points are
  // already outside its pixels and yet count as inside the source.
  for (const POINT at : {POINT{frame.right, frame.top + 100}, POINT{frame.left + 100, frame.bottom}}) {
    SCOPED_TRACE("released at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    const RECT before = WindowRectOf(button());
    const POINT from = CentreOf(button());
    DragButtonTo(at);
    const RECT after = WindowRectOf(button());
    EXPECT_EQ(after.left - before.left, at.x - from.x);
    EXPECT_EQ(after.top - before.top, at.y - from.y);
    EXPECT_EQ(GetParent(button()), pic1());
    // Puts the button back for the second point; only the position needs restoring, as a move
    // keeps the size.
    SetWindowPos(button(), nullptr, kButton.left, kButton.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
}

TEST_F(DropTest, OnePixelFurtherOutsideIsOutside) {
  const RECT frame = WindowRectOf(pic1());
  const RECT place = PlaceOf(button());
  DragButtonTo(POINT{frame.right + 1, frame.top + 100});  // over the form, which refuses
  // StopDrag is raised even though no container takes the child: the source is asked before the
  // target is judged.
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  ExpectUnmovedAndReselected(place);
}

TEST_F(DropTest, MoveReleasedOverTheDesktopLeavesTheChild) {
  const RECT place = PlaceOf(button());
  DragButtonTo(POINT{900, 400});
  EXPECT_EQ(rec1.Count("StopDrag"), 1);
  ExpectUnmovedAndReselected(place);
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DropTest, AcceptingTargetWithoutEventsTakesTheChildUnasked) {
  // Without a recorder there is nobody to raise ObjectDrop at, and the missing answer counts as
  // consent.
  Attach(form().pic2, nullptr, -1);
  DragButtonTo(OverPic2());
  ExpectMovedIntoPic2();
  EXPECT_EQ(rec1.Count("ObjectDrop"), 0);
}

TEST_F(DropTest, ObjectDropGoesToTheReceivingContainer) {
  Attach(form().pic2, &rec2, -1);
  // Both are read before the drag, because afterwards the button is somewhere else and the mouse
  // shift could no longer be worked out.
  const POINT from = CentreOf(button());
  const RECT start = WindowRectOf(button());
  const POINT to = OverPic2();
  DragButtonTo(to);
  ASSERT_EQ(rec2.Names(), (std::vector<std::string>{"ObjectDrop"}));
  const HeardEvent drop = rec2.Last("ObjectDrop");
  EXPECT_EQ(drop.source, pic1());
  EXPECT_EQ(drop.container, pic2());
  EXPECT_EQ(drop.object, button());
  EXPECT_EQ(rec1.Count("ObjectDrop"), 0);
  ExpectMovedIntoPic2();
  // Placed where it was shown, in pic2's client pixels.
  EXPECT_RECT_EQ((RECT{start.left + to.x - from.x, start.top + to.y - from.y,
                       start.right + to.x - from.x, start.bottom + to.y - from.y}),
                 WindowRectOf(button()));
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DropTest, RejectedObjectDropLeavesTheChildInItsSource) {
  Attach(form().pic2, &rec2, -1);
  rec2.object_drop = [](BOOL& Reject) { Reject = -1; };
  const RECT place = PlaceOf(button());
  DragButtonTo(OverPic2());
  EXPECT_EQ(rec2.Count("ObjectDrop"), 1);
  ExpectUnmovedAndReselected(place);
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 0);
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DropTest, CancelledStopDragKeepsTheChildEvenOverAnAcceptingContainer) {
  Attach(form().pic2, &rec2, -1);
  rec1.stop_drag = [](LONG&, LONG&, LONG&, LONG&, BOOL& Cancel) { Cancel = -1; };
  const RECT place = PlaceOf(button());
  DragButtonTo(OverPic2());
  // Not even ObjectDrop is heard: a cancelled StopDrag ends the drop before the target is asked.
  EXPECT_EQ(rec2.heard.size(), 0u);
  ExpectUnmovedAndReselected(place);
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DropTest, ResizeReleasedFarOutsideStaysInTheSource) {
  Attach(form().pic2, &rec2, -1);
  ClickAt(CentreOf(button()));
  const RECT place = PlaceOf(button());
  const POINT box = GrabBoxCentre(pic1(), 7);  // bottom edge
  const POINT to = OverPic2();
  // The x stays that of the box, so the bottom edge alone grows, by to.y - box.y. A resize is
  // applied in the source wherever it is released.
  DragFromTo(box, POINT{box.x, to.y});
  EXPECT_EQ(rec2.heard.size(), 0u);
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_RECT_EQ((RECT{place.left, place.top, place.right, place.bottom + to.y - box.y}),
                 PlaceOf(button()));
  EXPECT_EQ(SelectedIn(pic1()), button());
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DropTest, ReleaseOverAControlThatTakesItsOwnInputWalksUpToItsContainer) {
  Attach(form().pic2, &rec2, -1);
  m_Tolvane::SubclassChild(form().button2->hwnd(), 0);
  // The window under the cursor is button2, which is no container, so the receiver is found by
  // going up through its parents to pic2.
  DragButtonTo(CentreOf(form().button2->hwnd()));
  EXPECT_EQ(rec2.Count("ObjectDrop"), 1);
  ExpectMovedIntoPic2();
}

TEST_F(DropTest, ANestedAcceptingContainerInsideTheSourceGetsNothing) {
  m_Tolvane::DetachContainerHwnd(pic1());
  Attach(form().inner, &rec2, -1);
  Attach(form().pic1, &rec1);
  DragButtonTo(CentreOf(form().inner->hwnd()));
  // The release lies within pic1's own rectangle, which settles the drop for the source before the
  // accepting container under the cursor is considered.
  EXPECT_EQ(rec2.heard.size(), 0u);
  EXPECT_EQ(GetParent(button()), pic1());
}

TEST_F(DropTest, StopDragChangesAreAppliedUnnormalised) {
  struct StopCase {
    LONG add_x, width, height;
  };
  // The negative width is passed on as it is: the left edge stays at start + 4 and the window ends
  // up with width 0. Normalising would have moved the edge 20 pixels to the left instead.
  for (const StopCase c : {StopCase{10, 50, 20}, StopCase{0, 0, 30}, StopCase{0, -20, -5}}) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    rec1.stop_drag = [&](LONG& X, LONG&, LONG& Width, LONG& Height, BOOL&) {
      X += c.add_x;
      Width = c.width;
      Height = c.height;
    };
    const RECT start = PlaceOf(button());
    DragButtonTo(Offset(CentreOf(button()), 4, 0));
    const RECT place = PlaceOf(button());
    EXPECT_EQ(place.left, start.left + 4 + c.add_x);
    EXPECT_EQ(place.right - place.left, std::max<LONG>(c.width, 0));
    EXPECT_EQ(SelectedIn(pic1()), button());
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
    EXPECT_FALSE(State().Dragging);
    // The size is restored too, since the next round needs a button with a centre to press, not
    // one of zero width.
    SetWindowPos(button(), nullptr, kButton.left, kButton.top, kButton.right - kButton.left,
                 kButton.bottom - kButton.top, SWP_NOZORDER);
  }
}

TEST_F(DropTest, TheDropPlacesTheRectangleShownNotTheLastDragMoveChange) {
  const RECT start = WindowRectOf(button());
  // The handler runs after the outline is drawn at left + 6, so its X would show only at another
  // step. None follows, and the drop uses the drawn rectangle.
  rec1.drag_move = [](LONG& X, LONG&, LONG&, LONG&) { X = 5; };
  const POINT from = CentreOf(button());
  DragButtonTo(Offset(from, 6, 0));
  // The one step showed the rectangle before the host's change.
  EXPECT_EQ(rec1.Count("DragMove"), 1);
  EXPECT_RECT_EQ((RECT{start.left + 6, start.top, start.right + 6, start.bottom}), WindowRectOf(button()));
}

TEST_F(DropTest, WithoutAnEventObjectEveryAnswerIsFalse) {
  m_Tolvane::DetachContainerHwnd(pic1());
  Attach(form().pic1, nullptr);
  Attach(form().pic2, nullptr, -1);
  // StopDrag cannot cancel and ObjectDrop cannot reject here, so the move goes through on the
  // accept setting of pic2 alone.
  DragButtonTo(OverPic2());
  ExpectMovedIntoPic2();
}

}  // namespace
}  // namespace engine_test
