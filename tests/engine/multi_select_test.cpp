// Several children selected at once: Ctrl and Shift presses, group drags by
// one snapped offset within a container and into another, a group resize,
// cancelling, and each as one step of the history.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

// Reads the window handle the container keeps in its SelectedHwnd property. For a group it names
// the primary alone, so the other members have to be found by their hollow boxes. Null means that
// nothing in that container is selected.
HWND PrimaryIn(HWND container) {
  return reinterpret_cast<HWND>(PropOf(container, m_Tolvane::Prop::SelectedHwnd));
}

// The hollow boxes shown around a child, counted among its parent's children.
int HollowBoxesAround(HWND child) {
  int shown = 0;
  // Hollow boxes are siblings of the child they surround, so the walk goes over the parent's
  // children and picks those whose HollowBoxOwner property names this child. Hidden boxes do not
  // count. The primary gives 0, as it wears grab boxes instead.
  for (HWND w = GetWindow(GetParent(child), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (reinterpret_cast<HWND>(PropOf(w, "HollowBoxOwner")) == child && IsWindowVisible(w)) ++shown;
  }
  return shown;
}

// A press with modifiers held, as a user clicks with Ctrl or Shift down.
void ClickHolding(POINT at, std::initializer_list<WORD> held) {
  for (const WORD key : held) testing_support::key_down(key);
  // The key goes down and is handled before the click comes, and goes up only once the click has
  // been handled, so the press surely meets the modifier as held.
  Pump();
  ClickAt(at);
  Pump();
  for (const WORD key : held) testing_support::key_up(key);
  Pump();
}

void RightClickAt(POINT at) {
  MoveTo(at);
  testing_support::press(at.x, at.y, testing_support::Button::kRight);
  testing_support::release(at.x, at.y, testing_support::Button::kRight);
  Pump();
}

// Works on its own copy of the rectangle, so the caller's "before" value stays usable for later
// comparisons.
RECT Shifted(RECT r, LONG dx, LONG dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

// Attaches Pic1 with rec1 listening and switches multi-select on (-1; 0 switches it off). Pic2
// stays unattached, so a test that drops there attaches it first.
class MultiSelectTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    m_Tolvane::SetMultiSelect(pic1(), -1);
  }

  // Button primary, the text box a second member.
  void SelectTextThenButton() {
    // The order decides the roles: the text box is selected first, then the Shift press adds the
    // button and makes it the primary.
    ClickAt(CentreOf(text()));
    ClickHolding(CentreOf(button()), {VK_SHIFT});
    ASSERT_EQ(PrimaryIn(pic1()), button());
    ASSERT_EQ(HollowBoxesAround(text()), 8);
    // The two selecting clicks are heard as well, so the log is emptied to let the tests count
    // events from zero.
    rec1.heard.clear();
  }
};

TEST_F(MultiSelectTest, CtrlPressAddsAndTakesOutShiftPressAdds) {
  ClickAt(CentreOf(button()));
  ClickHolding(CentreOf(text()), {VK_CONTROL});
  EXPECT_EQ(PrimaryIn(pic1()), text());
  EXPECT_EQ(HollowBoxesAround(button()), 8);
  EXPECT_EQ(HollowBoxesAround(text()), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  // Grab box 1 is 7 by 7 pixels and touches the child's upper left corner from outside. Finding it
  // at the text box shows that the eight boxes went over to the new primary.
  EXPECT_RECT_EQ((RECT{kText.left - 7, kText.top - 7, kText.left, kText.top}), GrabBoxRect(pic1(), 1));

  // Ctrl on the primary takes it out; the other member becomes the primary.
  ClickHolding(CentreOf(text()), {VK_CONTROL});
  EXPECT_EQ(PrimaryIn(pic1()), button());
  EXPECT_EQ(HollowBoxesAround(button()), 0);
  EXPECT_RECT_EQ((RECT{kButton.left - 7, kButton.top - 7, kButton.left, kButton.top}), GrabBoxRect(pic1(), 1));

  // Shift on a member only makes it the primary.
  ClickHolding(CentreOf(text()), {VK_SHIFT});
  // The first Shift press brings back the text box that Ctrl just took out. This second one hits a
  // child that is already the primary, and unlike Ctrl it must not remove it.
  ClickHolding(CentreOf(text()), {VK_SHIFT});
  EXPECT_EQ(PrimaryIn(pic1()), text());
  EXPECT_EQ(HollowBoxesAround(button()), 8);
}

TEST_F(MultiSelectTest, PlainPressOnAnOutsiderSelectsOnlyItOnAMemberKeepsTheGroup) {
  SelectTextThenButton();
  // The text box is already a member, so a plain press only swaps the roles: it becomes the
  // primary and the button gets the hollow boxes.
  ClickAt(CentreOf(text()));
  EXPECT_EQ(PrimaryIn(pic1()), text());
  EXPECT_EQ(HollowBoxesAround(button()), 8);

  ClickAt(CentreOf(form_->inner->hwnd()));
  EXPECT_EQ(PrimaryIn(pic1()), form_->inner->hwnd());
  EXPECT_EQ(HollowBoxesAround(button()), 0);
  EXPECT_EQ(HollowBoxesAround(text()), 0);
}

TEST_F(MultiSelectTest, ARightPressSelectsAnOutsiderAndKeepsAGroupItHits) {
  SelectTextThenButton();
  RightClickAt(CentreOf(text()));
  // A right press on a member changes nothing at all, not even the primary, where a plain left
  // press would have handed that role to the text box.
  EXPECT_EQ(PrimaryIn(pic1()), button());
  EXPECT_EQ(HollowBoxesAround(text()), 8);
  const HWND inner = form_->inner->hwnd();
  RightClickAt(CentreOf(inner));
  EXPECT_EQ(PrimaryIn(pic1()), inner);
  EXPECT_EQ(HollowBoxesAround(text()), 0);
  EXPECT_EQ(rec1.Count("BeginDrag"), 0);  // selecting only, no drag
}

TEST_F(MultiSelectTest, SwitchedOffAModifiedPressSelectsAsToday) {
  m_Tolvane::SetMultiSelect(pic1(), 0);
  ClickAt(CentreOf(button()));
  ClickHolding(CentreOf(text()), {VK_CONTROL});
  EXPECT_EQ(PrimaryIn(pic1()), text());
  EXPECT_EQ(HollowBoxesAround(button()), 0);
}

TEST_F(MultiSelectTest, GroupDragMovesEveryMemberByTheOffsetThatSnapsThePrimary) {
  LONG pitch = 8;
  m_Tolvane::SetGridSize(form().pic1, pitch);
  m_Tolvane::SetSnapToGrid(form().pic1, -1);
  SelectTextThenButton();
  const RECT button_before = PlaceOf(button());
  const RECT text_before = PlaceOf(text());
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), -61, 43));

  // With a pitch of 8 the grid lines lie at 7, 15, 23 and so on; a left edge at 23 passes because
  // (23 + 1) % 8 is 0.
  const RECT moved = PlaceOf(button());
  // The primary's left and top are on grid lines (pitch * n - 1).
  EXPECT_EQ((moved.left + 1) % pitch, 0);
  EXPECT_EQ((moved.top + 1) % pitch, 0);
  // The offset is taken from where the primary really landed and is then expected of the text box
  // too, which need not end on a grid line itself.
  const LONG dx = moved.left - button_before.left;
  const LONG dy = moved.top - button_before.top;
  // Depends on where the button starts: if 61 pixels to its left were already a grid line, the
  // snapped offset could equal the mouse's and this check would fail.
  EXPECT_NE(dx, -61);  // snapped, not the mouse's movement
  EXPECT_RECT_EQ(Shifted(button_before, dx, dy), moved);
  EXPECT_RECT_EQ(Shifted(text_before, dx, dy), PlaceOf(text()));

  // Each member raises its own BeginDrag and StopDrag, hence two of each for one drag.
  EXPECT_EQ(rec1.Count("BeginDrag"), 2);
  EXPECT_EQ(rec1.Count("StopDrag"), 2);
  EXPECT_GT(rec1.Count("DragMove"), 2);
  EXPECT_TRUE(rec1.ScreenRestored());  // neither outline is left behind
  EXPECT_EQ(PrimaryIn(pic1()), button());
  EXPECT_EQ(HollowBoxesAround(text()), 8);

  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_RECT_EQ(button_before, PlaceOf(button()));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  // One Undo put both members back and nothing is left to undo, so the drag was a single step and
  // the selecting clicks added none.
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
  ASSERT_EQ(m_Tolvane::Redo(), -1);
  EXPECT_RECT_EQ(moved, PlaceOf(button()));
  EXPECT_RECT_EQ(Shifted(text_before, dx, dy), PlaceOf(text()));
}

TEST_F(MultiSelectTest, BothOutlinesFollowTheMouseDuringTheDrag) {
  SelectTextThenButton();
  // Taken before the press, because the outline is found by comparing the screen during the drag
  // with this picture.
  const std::vector<DWORD> before = ScreenNow();
  const POINT from = CentreOf(button());
  MoveTo(from);
  PressAt(from);
  MoveTo(Offset(from, 0, 60));
  // One outline box spans both children's outlines, moved down 60.
  const RECT b = WindowRectOf(button());
  const RECT t = WindowRectOf(text());
  // Relies on the button lying above the text box and not starting further right. Say the button
  // is 10, 20, 90, 50 and the text box 30, 60, 150, 90: the box expected is then 10, 80, 150, 150.
  EXPECT_RECT_EQ((RECT{b.left, b.top + 60, std::max(b.right, t.right), t.bottom + 60}), InvertedOutline(before));
  ReleaseHere();
}

TEST_F(MultiSelectTest, ABeginDragCancelledLeavesThatMemberBehind) {
  SelectTextThenButton();
  // BeginDrag comes once for each member, and the recorder has already logged the event when this
  // handler runs, so the last entry tells which member is being asked about.
  rec1.begin_drag = [&](BOOL& Cancel) { Cancel = rec1.heard.back().object == text(); };
  const RECT text_before = PlaceOf(text());
  const RECT button_before = PlaceOf(button());
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), -40, 30));
  EXPECT_RECT_EQ(Shifted(button_before, -40, 30), PlaceOf(button()));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  EXPECT_EQ(HollowBoxesAround(text()), 8);  // still selected
}

TEST_F(MultiSelectTest, GroupDropIntoAnotherContainerWithOneRefused) {
  Attach(form().pic2, &rec2, -1);
  SelectTextThenButton();
  // Refuses the text box alone. ObjectDrop is raised on the target for each member, so one refusal
  // does not stop the button from going over.
  rec2.object_drop = [&](BOOL& Reject) { Reject = rec2.heard.back().object == text(); };
  const RECT text_before = PlaceOf(text());
  DragFromTo(CentreOf(button()), ScreenPoint(pic2(), POINT{200, 40}));

  EXPECT_EQ(GetParent(button()), pic2());
  EXPECT_EQ(GetParent(text()), pic1());
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  EXPECT_EQ(rec2.Count("ObjectDrop"), 2);
  EXPECT_EQ(PrimaryIn(pic2()), button());
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
  EXPECT_EQ(PrimaryIn(pic1()), text());  // the refused one stays selected where it was
  // The group is split between two containers, and each now has a primary of its own with a full
  // set of grab boxes.
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  EXPECT_TRUE(rec1.ScreenRestored());

  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

TEST_F(MultiSelectTest, GroupDropIntoAnotherContainerMovesEachByTheSameOffset) {
  Attach(form().pic2, &rec2, -1);
  m_Tolvane::SetMultiSelect(pic2(), -1);
  const HWND inner = form_->inner->hwnd();
  ClickAt(CentreOf(inner));
  ClickHolding(CentreOf(button()), {VK_SHIFT});
  // Screen rectangles are compared here because both children change parents, and places relative
  // to Pic1 and to Pic2 would not be comparable.
  const RECT button_screen = WindowRectOf(button());
  const RECT inner_screen = WindowRectOf(inner);
  const POINT from = CentreOf(button());
  const POINT to = ScreenPoint(pic2(), POINT{150, 30});
  DragFromTo(from, to);
  ASSERT_EQ(GetParent(inner), pic2());
  ASSERT_EQ(GetParent(button()), pic2());
  EXPECT_RECT_EQ(Shifted(button_screen, to.x - from.x, to.y - from.y), WindowRectOf(button()));
  EXPECT_RECT_EQ(Shifted(inner_screen, to.x - from.x, to.y - from.y), WindowRectOf(inner));
  EXPECT_EQ(PrimaryIn(pic2()), button());
  EXPECT_EQ(HollowBoxesAround(inner), 8);
  // Nothing stayed behind in Pic1, so its selection is empty and its grab boxes are hidden.
  EXPECT_EQ(PrimaryIn(pic1()), nullptr);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
}

TEST_F(MultiSelectTest, ThePrimarysGrabBoxSizesEveryMemberByTheSameEdgeChange) {
  SelectTextThenButton();
  const RECT button_before = PlaceOf(button());
  const RECT text_before = PlaceOf(text());
  // Grab box 8 is the lower right one: left and top stay, while right grows by 24 and bottom by
  // 10. Each member gets the same pixels, not a share in proportion to its size.
  DragFromTo(GrabBoxCentre(pic1(), 8), Offset(GrabBoxCentre(pic1(), 8), 24, 10));
  EXPECT_RECT_EQ((RECT{button_before.left, button_before.top, button_before.right + 24, button_before.bottom + 10}),
                 PlaceOf(button()));
  EXPECT_RECT_EQ((RECT{text_before.left, text_before.top, text_before.right + 24, text_before.bottom + 10}),
                 PlaceOf(text()));
  EXPECT_EQ(rec1.Count("StopDrag"), 2);
  EXPECT_EQ(rec1.Last("DragResize").size_mode, 8);
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_RECT_EQ(button_before, PlaceOf(button()));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
}

TEST_F(MultiSelectTest, AHollowBoxSizesNothing) {
  SelectTextThenButton();
  const RECT text_before = PlaceOf(text());
  // Three pixels outside the text box's lower right corner, on the hollow box there. Pressing it
  // must start neither a resize nor a move.
  const POINT box = ScreenPoint(pic1(), POINT{text_before.right + 3, text_before.bottom + 3});
  DragFromTo(box, Offset(box, 20, 20));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  EXPECT_EQ(rec1.Count("BeginDrag"), 0);
}

TEST_F(MultiSelectTest, EscapeCancelsTheWholeGroup) {
  SelectTextThenButton();
  const RECT button_before = PlaceOf(button());
  const RECT text_before = PlaceOf(text());
  const std::vector<DWORD> before = ScreenNow();
  const POINT from = CentreOf(button());
  MoveTo(from);
  PressAt(from);
  MoveTo(Offset(from, -30, 30));
  // Escape comes while the button is still down. The release that follows must not finish the
  // cancelled drag and move the members after all.
  PressKey(VK_ESCAPE);
  ReleaseHere();
  EXPECT_RECT_EQ(button_before, PlaceOf(button()));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  EXPECT_EQ(rec1.Count("DragCancel"), 2);
  EXPECT_EQ(HollowBoxesAround(text()), 8);
  // The whole screen must match, pixel for pixel, so neither outline may remain and the selection
  // boxes must look as they did before the press.
  EXPECT_EQ(ScreenNow(), before);
}

TEST_F(MultiSelectTest, AMemberDestroyedTakesItsHollowBoxesAlong) {
  SelectTextThenButton();
  const Counters with_boxes = CountNow();
  DestroyWindow(text());
  Pump();
  // Nine windows go: the text box itself and its eight hollow boxes.
  EXPECT_EQ(CountNow().windows, with_boxes.windows - 9);
  EXPECT_EQ(PrimaryIn(pic1()), button());
  // A container destroyed with a group selected leaves nothing behind either.
  ClickHolding(CentreOf(form_->inner->hwnd()), {VK_SHIFT});
  DestroyWindow(pic1());
  Pump();
  EXPECT_FALSE(IsWindow(pic1()));
}

TEST_F(MultiSelectTest, CtrlAAndTheArrowsWorkOnTheWholeSelection) {
  m_Tolvane::SetKeyboardLayout(pic1(), -1);
  ClickAt(CentreOf(text()));
  // Selects all three children of Pic1 (button, text box and Inner) and leaves the one clicked
  // before as the primary.
  PressKey('A', {VK_CONTROL});
  EXPECT_EQ(PrimaryIn(pic1()), text());
  EXPECT_EQ(HollowBoxesAround(button()), 8);
  EXPECT_EQ(HollowBoxesAround(form_->inner->hwnd()), 8);

  LONG pitch = 8;
  m_Tolvane::SetGridSize(form().pic1, pitch);
  m_Tolvane::SetSnapToGrid(form().pic1, -1);
  const RECT text_before = PlaceOf(text());
  const RECT button_before = PlaceOf(button());
  rec1.heard.clear();
  // If the text box's left were 20, the next grid line would be 23, so dx would be 3 and the
  // button would move 3 as well, on the grid or not.
  PressKey(VK_RIGHT);
  // The primary goes to the next grid line, the others by as much.
  const LONG dx = PlaceOf(text()).left - text_before.left;
  EXPECT_EQ((PlaceOf(text()).left + 1) % pitch, 0);
  EXPECT_GT(dx, 0);
  EXPECT_RECT_EQ(Shifted(button_before, dx, 0), PlaceOf(button()));
  EXPECT_EQ(rec1.Count("BeginDrag"), 3);
  EXPECT_EQ(rec1.Count("StopDrag"), 3);

  // With Shift and Ctrl the arrow sizes instead of moving, by one pixel, although snapping is on
  // with a pitch of 8.
  PressKey(VK_DOWN, {VK_SHIFT, VK_CONTROL});
  EXPECT_EQ(PlaceOf(button()).bottom, button_before.bottom + 1);
  EXPECT_EQ(PlaceOf(text()).bottom, text_before.bottom + 1);

  // Each key press is a step of its own: the first Undo takes back only the sizing, the second the
  // move.
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_RECT_EQ(Shifted(button_before, dx, 0), PlaceOf(button()));
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_RECT_EQ(button_before, PlaceOf(button()));
  EXPECT_RECT_EQ(text_before, PlaceOf(text()));
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

}  // namespace
}  // namespace engine_test
