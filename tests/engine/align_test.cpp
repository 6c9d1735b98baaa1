// The commands for a selection: each alignment, the same size, even spacing
// and the z-order, each heard as one-step drags and undone as one step.
#include <gtest/gtest.h>

#include <algorithm>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

using m_Tolvane::AlignEdge;

class AlignTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    m_Tolvane::SetMultiSelect(pic1(), -1);
    // Apart, so every command has something to do; the text box is the primary.
    SetWindowPos(button(), nullptr, 20, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(inner(), nullptr, 150, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    for (const HWND child : {button(), inner(), text()}) {
      testing_support::key_down(VK_SHIFT);
      ClickAt(CentreOf(child));
      testing_support::key_up(VK_SHIFT);
      Pump();
    }
    before_ = {PlaceOf(button()), PlaceOf(inner()), PlaceOf(text())};
    rec1.heard.clear();
  }

  std::vector<RECT> Places() const { return {PlaceOf(button()), PlaceOf(inner()), PlaceOf(text())}; }

  // One undo puts back every child and leaves nothing more to undo; a redo
  // puts the command's result again.
  void ExpectOneStepOfHistory() {
    const std::vector<RECT> after = Places();
    ASSERT_EQ(m_Tolvane::Undo(), -1);
    for (size_t i = 0; i < 3; ++i) EXPECT_RECT_EQ(before_[i], Places()[i]);
    EXPECT_EQ(m_Tolvane::CanUndo(), 0);
    ASSERT_EQ(m_Tolvane::Redo(), -1);
    for (size_t i = 0; i < 3; ++i) EXPECT_RECT_EQ(after[i], Places()[i]);
  }

  std::vector<RECT> before_;
};

RECT At(const RECT& r, LONG left, LONG top) { return RECT{left, top, left + r.right - r.left, top + r.bottom - r.top}; }

struct AlignCase {
  AlignEdge edge;
  const char* name;
  LONG button_left, button_top, inner_left, inner_top;  // the text box (280, 160) stays
};

TEST_F(AlignTest, EachAlignmentLinesTheChildrenUpWithThePrimary) {
  const AlignCase cases[] = {
      {AlignEdge::Lefts, "lefts", 280, 10, 280, 60},   {AlignEdge::Centres, "centres", 280, 10, 270, 60},
      {AlignEdge::Rights, "rights", 280, 10, 260, 60}, {AlignEdge::Tops, "tops", 20, 160, 150, 160},
      {AlignEdge::Middles, "middles", 20, 157, 150, 132}, {AlignEdge::Bottoms, "bottoms", 20, 155, 150, 105},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_Tolvane::AlignSelection(pic1(), c.edge);
    EXPECT_RECT_EQ(At(before_[0], c.button_left, c.button_top), PlaceOf(button()));
    EXPECT_RECT_EQ(At(before_[1], c.inner_left, c.inner_top), PlaceOf(inner()));
    EXPECT_RECT_EQ(before_[2], PlaceOf(text()));
    // Two children moved, each heard as a drag of one step.
    EXPECT_EQ(rec1.Count("BeginDrag"), 2);
    EXPECT_EQ(rec1.Count("DragMove"), 2);
    EXPECT_EQ(rec1.Count("StopDrag"), 2);
    ExpectOneStepOfHistory();
    ASSERT_EQ(m_Tolvane::Undo(), -1);
    rec1.heard.clear();
  }
}

TEST_F(AlignTest, AStopDragCancelledKeepsThatChildWhereItIs) {
  rec1.stop_drag = [&](LONG&, LONG&, LONG&, LONG&, BOOL& Cancel) { Cancel = rec1.heard.back().object == inner(); };
  m_Tolvane::AlignSelection(pic1(), AlignEdge::Lefts);
  EXPECT_EQ(PlaceOf(button()).left, 280);
  EXPECT_RECT_EQ(before_[1], PlaceOf(inner()));
}

TEST_F(AlignTest, MakeSameSizeGivesThePrimarysWidthHeightOrBoth) {
  m_Tolvane::MakeSameSize(pic1(), m_Tolvane::SameSize::Width);
  EXPECT_RECT_EQ((RECT{150, 60, 250, 140}), PlaceOf(inner()));
  EXPECT_EQ(rec1.Last("DragResize").size_mode, 5);
  m_Tolvane::MakeSameSize(pic1(), m_Tolvane::SameSize::Both);
  EXPECT_RECT_EQ((RECT{20, 10, 120, 35}), PlaceOf(button()));
  EXPECT_RECT_EQ((RECT{150, 60, 250, 85}), PlaceOf(inner()));
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_RECT_EQ((RECT{150, 60, 250, 140}), PlaceOf(inner()));
  EXPECT_RECT_EQ(before_[0], PlaceOf(button()));
}

TEST_F(AlignTest, SpaceEvenlyLeavesEqualGapsBetweenTheOuterTwo) {
  m_Tolvane::SpaceEvenly(pic1(), m_Tolvane::Spacing::Horizontal);
  // 20 to 380 holds 320 pixels of children: two gaps of 20.
  EXPECT_RECT_EQ(At(before_[0], 20, 10), PlaceOf(button()));
  EXPECT_RECT_EQ(At(before_[1], 140, 60), PlaceOf(inner()));
  EXPECT_RECT_EQ(before_[2], PlaceOf(text()));
  ExpectOneStepOfHistory();

  ASSERT_EQ(m_Tolvane::Undo(), -1);
  SetWindowPos(text(), nullptr, 280, 161, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  m_Tolvane::SpaceEvenly(pic1(), m_Tolvane::Spacing::Vertical);
  // 10 to 186 holds 135 pixels: gaps of 20, the first taking the odd pixel.
  EXPECT_EQ(PlaceOf(button()).top, 10);
  EXPECT_EQ(PlaceOf(inner()).top, 10 + 30 + 21);
  EXPECT_EQ(PlaceOf(text()).top, 161);
}

TEST_F(AlignTest, BringToFrontAndSendToBackKeepTheMembersOrder) {
  testing_support::key_down(VK_CONTROL);
  ClickAt(CentreOf(button()));  // out of the selection
  testing_support::key_up(VK_CONTROL);
  Pump();
  const std::vector<HWND> stack = StackOf(pic1());
  ASSERT_EQ(stack, (std::vector<HWND>{button(), inner(), text()}));
  m_Tolvane::BringToFront(pic1());
  EXPECT_EQ(StackOf(pic1()), (std::vector<HWND>{inner(), text(), button()}));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  EXPECT_EQ(GetWindow(pic1(), GW_CHILD), GrabBoxOf(pic1(), 8));  // the boxes stay above every child
  m_Tolvane::SendToBack(pic1());
  EXPECT_EQ(StackOf(pic1()), (std::vector<HWND>{button(), inner(), text()}));
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_EQ(StackOf(pic1()), (std::vector<HWND>{inner(), text(), button()}));
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_EQ(StackOf(pic1()), stack);
  EXPECT_EQ(rec1.Count("BeginDrag"), 0);  // nothing moves, so no drag is heard
}

}  // namespace
}  // namespace engine_test
