// The grid brush and bitmap the engine makes go back when their window goes:
// with a container destroyed while attached, and with a window that is never
// attached (at its destruction or at DetachAllContainers, whichever comes
// first), whatever procedures lie on it.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/attaching/subclass.h"
#include "engine/attaching/window_procs.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

class GridReleaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    before = CountNow();
  }
  void TearDown() override {
    DetachAllContainers();
    EngineTest::TearDown();
  }

  static void ShowGrid(const HostObject* object) {
    LONG pitch = 6;
    SetGridSize(object, pitch);
    SetShowGrid(object, -1);
    Pump();
  }

  // Windows destroyed with window: itself and every window below it then.
  static int WindowsOf(HWND window) { return 1 + static_cast<int>(DescendantsOf(window).size()); }

  Counters before{};
};

TEST_F(GridReleaseTest, AContainerDestroyedWhileAttachedGivesBackItsGrid) {
  for (const bool grid_first : {true, false}) {
    SCOPED_TRACE(grid_first ? "grid before attaching" : "grid after attaching");
    ContainerForm form;
    form.show();
    Pump();
    const Counters shown = CountNow();
    const int windows = WindowsOf(form.pic1->hwnd());
    if (grid_first) ShowGrid(form.pic1);
    ASSERT_EQ(AttachContainer(form.pic1, -1, -1), -1);
    if (!grid_first) ShowGrid(form.pic1);
    ASSERT_EQ(CountNow().gdi_objects, shown.gdi_objects + 2);
    DestroyWindow(form.pic1->hwnd());
    Pump();
    EXPECT_EQ(CountNow().gdi_objects, shown.gdi_objects);
    EXPECT_EQ(CountNow().windows, shown.windows - windows);
    DetachAllContainers();
    EXPECT_EQ(State().ContainerList, "");
    form.unload();
  }
  EXPECT_EQ(CountNow(), before);
}

// Where the grid lies: a picture box never attached, and one that an attached
// container subclassed as its child, before and after that container goes.
enum class Holder { kNeverAttached, kChildOfAContainer, kChildOfADetachedContainer };

const char* NameOf(Holder holder) {
  switch (holder) {
    case Holder::kNeverAttached: return "NeverAttached";
    case Holder::kChildOfAContainer: return "ChildOfAContainer";
    default: return "ChildOfADetachedContainer";
  }
}

void PrintTo(Holder holder, std::ostream* os) { *os << NameOf(holder); }

class GridOfAWindowNeverAttached : public GridReleaseTest, public ::testing::WithParamInterface<Holder> {
 protected:
  forms::PictureBox* holder() {
    return GetParam() == Holder::kNeverAttached ? form().pic2 : form().inner;
  }

  void Prepare() {
    if (GetParam() == Holder::kNeverAttached) return;
    ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
    if (GetParam() == Holder::kChildOfADetachedContainer) {
      ShowGrid(holder());
      DetachContainer(form().pic1);
    }
  }
};

TEST_P(GridOfAWindowNeverAttached, GoesWithTheWindow) {
  const HWND window = holder()->hwnd();
  Prepare();
  const Counters prepared = CountNow();
  ShowGrid(holder());
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects + 2);
  if (GetParam() == Holder::kChildOfAContainer) {
    EXPECT_EQ(ProcOf(window), ChildWndProc);
  }
  const int windows = WindowsOf(window);
  DestroyWindow(window);
  Pump();
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
  EXPECT_EQ(CountNow().windows, prepared.windows - windows);
  DetachAllContainers();
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
}

TEST_P(GridOfAWindowNeverAttached, GoesAtDetachAllContainersAndLeavesItsProcedure) {
  const HWND window = holder()->hwnd();
  const WNDPROC own = ProcOf(window);
  Prepare();
  ShowGrid(holder());
  ASSERT_EQ(CountNow().gdi_objects, before.gdi_objects + 2);
  DetachAllContainers();
  EXPECT_EQ(CountNow(), before);
  EXPECT_EQ(PropOf(window, Prop::GridBrush), 0);
  EXPECT_EQ(ProcOf(window), own);
  ShowGrid(holder());  // a grid made afterwards is watched afresh
  DestroyWindow(window);
  Pump();
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
}

INSTANTIATE_TEST_SUITE_P(Holders, GridOfAWindowNeverAttached,
                         ::testing::Values(Holder::kNeverAttached, Holder::kChildOfAContainer,
                                           Holder::kChildOfADetachedContainer),
                         [](const ::testing::TestParamInfo<Holder>& param_info) {
                           return std::string(NameOf(param_info.param));
                         });

// A host procedure put on the window after the grid stays in place and keeps
// receiving messages; the grid still goes.
TEST_F(GridReleaseTest, AHostSubclassOverTheGridWatchStaysInTheChain) {
  static WNDPROC under;
  static int heard;
  heard = 0;
  ShowGrid(form().pic2);
  const WNDPROC host = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (msg == WM_USER) ++heard;
    return CallWindowProcA(under, hwnd, msg, wParam, lParam);
  };
  under = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(pic2(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(host)));
  DetachAllContainers();
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
  EXPECT_EQ(ProcOf(pic2()), host);
  SendMessageA(pic2(), WM_USER, 0, 0);
  EXPECT_EQ(heard, 1);
  ShowGrid(form().pic2);
  SendMessageA(pic2(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still answered"));
  char text[32] = {};
  SendMessageA(pic2(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "still answered");
  DestroyWindow(pic2());
  Pump();
  EXPECT_EQ(CountNow().gdi_objects, before.gdi_objects);
}

// Attaching takes the grid over: the container's saved procedure is the
// picture box's own, and detaching puts that back.
TEST_F(GridReleaseTest, AttachingAfterTheGridSavesTheWindowsOwnProcedure) {
  const WNDPROC own = ProcOf(pic1());
  ShowGrid(form().pic1);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_EQ(PrevWndProc(pic1()), own);
  DetachContainer(form().pic1);
  EXPECT_EQ(ProcOf(pic1()), own);
  EXPECT_EQ(CountNow(), before);
}

}  // namespace
}  // namespace engine_test
