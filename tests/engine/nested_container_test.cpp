// A container inside another: the picture box Inner attached inside the
// attached Pic1, in either order. Each keeps its own children, drags and
// drops, and detaching either first gives every procedure, window and GDI
// object back.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/attaching/window_procs.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Takes a baseline of window procedures and object counts while nothing is attached, so that each
// test can attach Pic1 and Inner, work with them and then compare everything with that baseline.
class NestedContainerTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    // One drag first, so lazily made objects (cursors, brushes) exist.
    Attach(form().pic2, nullptr);
    // Ends where it began, so a drag is started and finished without moving the button.
    DragFromTo(CentreOf(button2()), CentreOf(button2()));
    // Detaching has to come before the counts are taken, or Pic2's own objects would become part
    // of the baseline.
    DetachAllContainers();
    before = CountNow();
    for (const HWND w : Windows()) procs.push_back(ProcOf(w));
  }

  HWND inner() { return form().inner->hwnd(); }
  HWND grandchild() { return form().grandchild->hwnd(); }
  HWND button2() { return form().button2->hwnd(); }

  // Pic1 and every window below it, Inner's included.
  std::vector<HWND> Windows() const {
    // Pic1 goes to the front because the list covers only what lies below it. The procedures are
    // compared position by position, so the order must be the same on each call.
    std::vector<HWND> windows = DescendantsOf(pic1());
    windows.insert(windows.begin(), pic1());
    return windows;
  }

  void AttachOuter() {
    Attach(form().pic1, &rec1, -1);
    LONG pitch = 10;
    SetGridSize(form().pic1, pitch);
  }
  void AttachInner() {
    Attach(form().inner, &rec2, -1);
    SetShowGrid(form().inner, -1);
  }

  // Looks for three signs of an attached container: its procedure, its last grab box and a grid
  // brush. The brush is there because AttachOuter sets a grid size and AttachInner shows the grid.
  void ExpectContainer(HWND container) {
    EXPECT_EQ(ProcOf(container), ContainerWndProc);
    EXPECT_NE(GrabBoxOf(container, 8), nullptr);
    EXPECT_NE(PropOf(container, Prop::GridBrush), 0);
  }

  // A move of the child by 12 pixels to the right inside its container,
  // heard there.
  void ExpectMoves(HWND child, EventRecorder& recorder) {
    const RECT place = PlaceOf(child);
    // The recorders are not cleared between rounds, so the check is for one StopDrag more than
    // before. The child stays 12 pixels further right; over the four rounds of the first test the
    // button and the grandchild each move six times, 72 pixels in all.
    const int stops = recorder.Count("StopDrag");
    DragFromTo(CentreOf(child), Offset(CentreOf(child), 12, 0));
    EXPECT_EQ(recorder.Count("StopDrag"), stops + 1);
    EXPECT_EQ(recorder.Last("StopDrag").object, child);
    EXPECT_EQ(PlaceOf(child).left, place.left + 12);
    EXPECT_EQ(PropOf(GetParent(child), Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(child));
  }

  void ExpectAllGivenBack() {
    EXPECT_EQ(ProcsOf(Windows()), procs);
    for (const HWND w : Windows()) EXPECT_EQ(PropOf(w, Prop::PrevWndProc), 0);
    EXPECT_EQ(State().ContainerList, "");
    EXPECT_EQ(CountNow(), before);
  }

  Counters before{};
  std::vector<WNDPROC> procs;
};

TEST_F(NestedContainerTest, BothWorkAndGoBackInEveryOrder) {
  for (const bool outer_first : {true, false}) {
    for (const bool detach_outer_first : {true, false}) {
      SCOPED_TRACE(std::string(outer_first ? "outer" : "inner") + " attached first, " +
                   (detach_outer_first ? "outer" : "inner") + " detached first");
      if (outer_first) {
        AttachOuter();
        AttachInner();
      } else {
        AttachInner();
        AttachOuter();
      }
      ExpectContainer(pic1());
      ExpectContainer(inner());
      EXPECT_EQ(ProcOf(grandchild()), ChildWndProc);
      ExpectMoves(grandchild(), rec2);
      ExpectMoves(button(), rec1);

      const HWND first = detach_outer_first ? pic1() : inner();
      const HWND second = detach_outer_first ? inner() : pic1();
      DetachContainerHwnd(first);
      // Asks only that it is no longer a container. Inner, when detached first, still lies in the
      // attached Pic1, so its own procedure is not demanded until both are detached.
      EXPECT_NE(ProcOf(first), ContainerWndProc);
      ExpectContainer(second);
      if (detach_outer_first) {
        ExpectMoves(grandchild(), rec2);
      } else {
        ExpectMoves(button(), rec1);
      }
      DetachContainerHwnd(second);
      ExpectAllGivenBack();
    }
  }
}

// A host's own walk over the outer container's windows restores children, but
// an attached container only goes by detaching.
TEST_F(NestedContainerTest, RestoringChildrenLeavesAnAttachedContainer) {
  AttachOuter();
  AttachInner();
  // EnumChildWindows goes through all levels, so the callback also meets Inner, which must stay
  // attached while the plain children are restored.
  EnumChildWindows(pic1(), EnumChildProc, 3);
  EXPECT_EQ(UnsubclassChild(inner()), 0);
  ExpectContainer(inner());
  EXPECT_NE(ProcOf(button()), ChildWndProc);
  DetachAllContainers();
  ExpectAllGivenBack();
}

TEST_F(NestedContainerTest, DropsReachTheInnerAndTheOuterContainer) {
  // Kept separately because the button starts in Pic2 and is not in the baseline list. It ends up
  // in Pic1, where that list would no longer match.
  const WNDPROC own = ProcOf(button2());
  AttachOuter();
  AttachInner();
  Attach(form().pic2, nullptr, -1);
  DragFromTo(CentreOf(button2()), ScreenPoint(inner(), POINT{90, 55}));
  ASSERT_EQ(rec2.Count("ObjectDrop"), 1);
  EXPECT_EQ(rec2.Last("ObjectDrop").source, pic2());
  EXPECT_EQ(GetParent(button2()), inner());
  EXPECT_EQ(PropOf(inner(), Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button2()));

  DragFromTo(CentreOf(button2()), ScreenPoint(pic1(), POINT{100, 250}));
  // A count of one also shows that the earlier drop into Inner was not reported to Pic1, although
  // the point lay within both.
  ASSERT_EQ(rec1.Count("ObjectDrop"), 1);
  EXPECT_EQ(rec1.Last("ObjectDrop").source, inner());
  EXPECT_EQ(GetParent(button2()), pic1());
  EXPECT_EQ(PropOf(pic1(), Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button2()));

  DetachAllContainers();
  EXPECT_EQ(ProcOf(button2()), own);
  EXPECT_EQ(PropOf(button2(), Prop::PrevWndProc), 0);
  EXPECT_EQ(State().ContainerList, "");
  EXPECT_EQ(CountNow(), before);
}

TEST_F(NestedContainerTest, DetachAllAndTheOuterWindowsEndGiveEverythingBack) {
  // The round that destroys Pic1 must come last, as there is nothing left to attach afterwards.
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "outer window destroyed" : "DetachAllContainers");
    AttachInner();
    AttachOuter();
    SetShowGrid(form().pic1, -1);
    ClickAt(CentreOf(grandchild()));
    ASSERT_EQ(VisibleGrabBoxes(inner()), 8);
    if (!destroy) {
      DetachAllContainers();
      ExpectAllGivenBack();
      continue;
    }
    const int windows = 1 + static_cast<int>(DescendantsOf(pic1()).size());
    const Counters attached = CountNow();
    DestroyWindow(pic1());
    Pump();
    EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
    // Besides Pic1 and its descendants 16 more windows go, eight grab boxes for each of the two
    // containers. With 6 windows in the first part the count would fall by 22.
    EXPECT_EQ(CountNow().windows, attached.windows - windows - 16);
    // The GDI objects are already back once the window is destroyed; the container list and the
    // window classes are checked only after this call.
    DetachAllContainers();
    EXPECT_EQ(State().ContainerList, "");
    EXPECT_EQ(CountNow().classes, before.classes);
  }
}

}  // namespace
}  // namespace engine_test
