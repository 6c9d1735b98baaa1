// A host may write or remove the engine's properties while a drag runs, from
// its own DragMove handler too, and with the moves already queued: the very
// next step follows what the properties hold then, with reads reused as the
// demo switches them to be.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// A write and the one that puts the value back, on a window of the form.
struct PropertyWrite {
  std::string what;
  bool on_child;  // else on the container
  const char* name;
  bool removes;  // else writes 0
};

void PrintTo(const PropertyWrite& write, std::ostream* out) { *out << write.what; }

std::string NameOf(const testing::TestParamInfo<std::tuple<PropertyWrite, bool>>& info) {
  return std::get<0>(info.param).what + (std::get<1>(info.param) ? "_Queued" : "_OneByOne");
}

class HostPropertyWriteTest : public DragTest, public testing::WithParamInterface<std::tuple<PropertyWrite, bool>> {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    m_Tolvane::SetPropertyReadReuse(TRUE);
    Attach(form().pic1, &rec1);
    SetWindowPos(button(), nullptr, 15, 95, 50, 25, SWP_NOZORDER | SWP_NOACTIVATE);  // on the grid of pitch 8
    LONG pitch = 8;
    m_Tolvane::SetGridSize(form().pic1, pitch);
    m_Tolvane::SetSnapToGrid(form().pic1, -1);
    Pump();
    const PropertyWrite& write = std::get<0>(GetParam());
    window = write.on_child ? button() : pic1();
    held = GetPropA(window, write.name);
    ASSERT_NE(held, nullptr);
  }

  void TearDown() override {
    m_Tolvane::SetPropertyReadReuse(FALSE);
    DragTest::TearDown();
  }

  void Change() {
    const PropertyWrite& write = std::get<0>(GetParam());
    if (write.removes) {
      RemovePropA(window, write.name);
    } else {
      SetPropA(window, write.name, nullptr);
    }
  }
  void PutBack() { SetPropA(window, std::get<0>(GetParam()).name, held); }

  void Press() {
    at = CentreOf(button());
    PressAt(at);
  }

  // Moves of 3 pixels to the right: one by one, or all queued before one pump.
  void Steps(int count) {
    const bool queued = std::get<1>(GetParam());
    for (int i = 0; i < count; ++i) {
      at = Offset(at, 3, 0);
      testing_support::move_apart_to(at.x, at.y);
      if (!queued) Pump();
    }
    Pump();
  }

  HWND window = nullptr;
  HANDLE held = nullptr;
  POINT at{};
};

// Writes that take the window under the cursor off the grid: snapping off, a
// pitch too small to snap to, a child or container that no longer lets the
// mouse through to the container, a child no longer subclassed.
using SnappingFollowsTest = HostPropertyWriteTest;

// Whether each step drew its outline elsewhere than at the rectangle that
// follows the mouse, which starts on the grid and moves 3 pixels a step.
std::vector<bool> SnappedSteps(const EventRecorder& recorder, const std::vector<RECT>& drawn_before_step) {
  std::vector<RECT> shown(drawn_before_step.begin() + 1, drawn_before_step.end());
  shown.push_back(State().DrawnRect);
  std::vector<bool> snapped;
  size_t step = 0;
  for (const HeardEvent& heard : recorder.heard) {
    if (heard.name != "DragMove") continue;
    const RECT followed{heard.x, heard.y, heard.x + heard.width, heard.y + heard.height};
    snapped.push_back(!SameRect(followed, shown[step++]));
  }
  return snapped;
}

TEST_P(SnappingFollowsTest, FromTheNextStep) {
  std::vector<RECT> drawn_before_step;
  int steps = 0;
  rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) {
    drawn_before_step.push_back(State().DrawnRect);
    if (++steps == 1) Change();
    if (steps == 2) PutBack();
  };
  Press();
  Steps(3);
  EXPECT_EQ(SnappedSteps(rec1, drawn_before_step), (std::vector<bool>{true, false, true}));
  ReleaseHere();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SnappingFollowsTest,
    testing::Combine(testing::Values(PropertyWrite{"SnapToGrid", false, m_Tolvane::Prop::SnapToGrid, false},
                                     PropertyWrite{"GridSize", false, m_Tolvane::Prop::GridSize, false},
                                     PropertyWrite{"ChildDragEnabled", true, m_Tolvane::Prop::DragEnabled, false},
                                     PropertyWrite{"ContainerDragEnabled", false, m_Tolvane::Prop::DragEnabled, false},
                                     PropertyWrite{"ChildPrevWndProc", true, m_Tolvane::Prop::PrevWndProc, true}),
                     testing::Bool()),
    NameOf);

// Writes that take the drag's steps away from the host: its event object gone,
// the container answering as DefWindowProcA does. Nothing is heard from the
// next step on, until the value is back.
using ReportingFollowsTest = HostPropertyWriteTest;

TEST_P(ReportingFollowsTest, FromTheNextStep) {
  rec1.drag_move = [&](LONG&, LONG&, LONG&, LONG&) {
    if (rec1.Count("DragMove") == 1) Change();
  };
  Press();
  Steps(3);
  EXPECT_EQ(rec1.Count("DragMove"), 1);
  PutBack();
  Steps(1);
  EXPECT_EQ(rec1.Count("DragMove"), 2);
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ReportingFollowsTest,
    testing::Combine(testing::Values(PropertyWrite{"ClassPtr", false, m_Tolvane::Prop::ClassPtr, false},
                                     PropertyWrite{"ContainerPrevWndProc", false, m_Tolvane::Prop::PrevWndProc, true}),
                     testing::Bool()),
    NameOf);

}  // namespace
}  // namespace engine_test
