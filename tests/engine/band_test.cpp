// The rubber band: a press on the empty background dragged selects the
// children it touches, adds them with Ctrl or Shift, is cancelled by Escape,
// raises no Click, leaves nothing on the screen and is one step of the history.
#include <gtest/gtest.h>

#include <algorithm>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

class BandTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    m_Tolvane::SetMultiSelect(pic1(), -1);
    form().pic1->on_click = [this] { ++clicks; };
  }

  POINT At(LONG x, LONG y) const { return ScreenPoint(pic1(), POINT{x, y}); }

  // The selection, primary first; the others from the top of the z-order.
  std::vector<HWND> Selection() const {
    std::vector<HWND> selected;
    const auto primary = reinterpret_cast<HWND>(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd));
    if (primary) selected.push_back(primary);
    for (HWND w = GetWindow(pic1(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w != primary && reinterpret_cast<HWND>(PropOf(w, "SelectedIn")) == pic1()) selected.push_back(w);
    }
    return selected;
  }

  int clicks = 0;
};

TEST_F(BandTest, TheChildrenTouchedAreSelectedAndNoClickIsRaised) {
  ClickAt(CentreOf(text()));
  const int clicks_before = clicks;
  const std::vector<DWORD> before = ScreenNow();
  MoveTo(At(250, 5));
  PressAt(At(250, 5));
  MoveTo(At(270, 50));
  MoveTo(At(290, 100));
  // A dotted band, its pixels inverted, from the press to the cursor.
  const RECT band = InvertedOutline(before);
  EXPECT_LE(band.left, At(250, 5).x + 1);
  EXPECT_GE(band.bottom, At(290, 100).y - 1);
  ReleaseHere();
  const std::vector<HWND> selected = Selection();
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_NE(std::ranges::find(selected, button()), selected.end());
  EXPECT_NE(std::ranges::find(selected, inner()), selected.end());
  EXPECT_EQ(clicks, clicks_before);
  EXPECT_EQ(rec1.Count("BeginDrag"), 1);  // the click on the text box; the band drags no child
}

TEST_F(BandTest, APlainClickOnTheBackgroundClearsTheSelectionAndIsAClick) {
  ClickAt(CentreOf(text()));
  const int before = clicks;
  ClickAt(At(100, 100));
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(clicks, before + 1);
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

TEST_F(BandTest, CtrlOrShiftAddsWhatTheBandTouches) {
  for (const WORD key : {VK_CONTROL, VK_SHIFT}) {
    ClickAt(CentreOf(text()));
    testing_support::key_down(key);
    DragFromTo(At(250, 5), At(290, 30));
    testing_support::key_up(key);
    Pump();
    const std::vector<HWND> selected = Selection();
    EXPECT_EQ(selected, (std::vector<HWND>{text(), button()}));
  }
}

TEST_F(BandTest, EscapePutsTheSelectionBackAndLeavesTheScreenAsItWas) {
  ClickAt(CentreOf(text()));
  const std::vector<DWORD> before = ScreenNow();
  MoveTo(At(250, 5));
  PressAt(At(250, 5));
  MoveTo(At(290, 100));
  PressKey(VK_ESCAPE);
  MoveTo(At(295, 110));
  ReleaseHere();
  EXPECT_EQ(Selection(), (std::vector<HWND>{text()}));
  EXPECT_EQ(ScreenNow(), before);
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

TEST_F(BandTest, ABandIsOneStepOfTheHistory) {
  ClickAt(CentreOf(text()));
  DragFromTo(At(250, 5), At(290, 100));
  const std::vector<HWND> banded = Selection();
  ASSERT_EQ(banded.size(), 2u);
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_EQ(Selection(), (std::vector<HWND>{text()}));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
  ASSERT_EQ(m_Tolvane::Redo(), -1);
  EXPECT_EQ(Selection(), banded);
}

TEST_F(BandTest, SwitchedOffABackgroundDragSelectsNothing) {
  m_Tolvane::SetMultiSelect(pic1(), 0);
  DragFromTo(At(250, 5), At(290, 100));
  EXPECT_TRUE(Selection().empty());
}

}  // namespace
}  // namespace engine_test
