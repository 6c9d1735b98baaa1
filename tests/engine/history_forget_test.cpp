// What the history forgets: the entries of any window destroyed (whether the
// engine subclassed it or not) and of a detached container's whole subtree;
// no entry for a drop a handler took the container away from. A window that
// merely gets a destroyed window's handle again is never touched.
#include <gtest/gtest.h>

#include <string>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

using m_Tolvane::CanUndo;
using m_Tolvane::Undo;

class HistoryForgetTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
    m_Tolvane::ClearHistory();
  }

  // The host moves a window inside one layout change: one entry.
  static void HostMoves(HWND window, LONG x, LONG y) {
    m_Tolvane::BeginLayoutChange(&window, 1);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_Tolvane::EndLayoutChange();
  }
};

// Windows of class cls are made and destroyed until one gets the handle
// wanted (handles come back once their slot has been used over); that one
// is kept, at place in parent's client pixels.
HWND MakeWithHandle(HWND wanted, const char* cls, HWND parent, const RECT& place, DWORD style) {
  for (int tries = 0; tries < 1 << 20; ++tries) {
    const HWND made = CreateWindowExA(0, cls, "", style, place.left, place.top, place.right - place.left,
                                      place.bottom - place.top, parent, nullptr, nullptr, nullptr);
    if (made == wanted) return made;
    DestroyWindow(made);
  }
  return nullptr;
}

// A dragged child is destroyed; a new button in the same container gets its
// handle, at the place the drag left the old one. Undo must not move it.
TEST_F(HistoryForgetTest, AReusedHandleOfADestroyedChildIsNeverTouched) {
  const HWND old = button();
  DragFromTo(CentreOf(old), Offset(CentreOf(old), 0, 40));
  ASSERT_EQ(CanUndo(), -1);
  const RECT left_at = PlaceOf(old);
  DestroyWindow(old);
  const HWND reused = MakeWithHandle(old, "BUTTON", pic1(), left_at, WS_CHILD | WS_VISIBLE);
  ASSERT_EQ(reused, old) << "no window got the handle again";
  m_Tolvane::SubclassChild(reused, -1);
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(Undo(), 0);
  EXPECT_RECT_EQ(left_at, PlaceOf(reused));
  DestroyWindow(reused);
}

// The same for a window the engine never subclassed: a top-level window the
// host moved inside a layout change.
TEST_F(HistoryForgetTest, AnyDestroyedWindowIsForgottenBeforeItsHandleComesBack) {
  const RECT first{40, 500, 140, 540};
  const HWND plain = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, first.left, first.top, 100, 40, nullptr,
                                     nullptr, nullptr, nullptr);
  HostMoves(plain, 200, 520);
  ASSERT_EQ(CanUndo(), -1);
  const RECT moved = WindowRectOf(plain);
  DestroyWindow(plain);
  const HWND reused = MakeWithHandle(plain, "STATIC", nullptr, moved, WS_POPUP | WS_VISIBLE);
  ASSERT_EQ(reused, plain) << "no window got the handle again";
  EXPECT_EQ(Undo(), 0);
  EXPECT_RECT_EQ(moved, WindowRectOf(reused));
  DestroyWindow(reused);
}

TEST_F(HistoryForgetTest, DetachingForgetsTheWholeSubtreeGrandchildrenIncluded) {
  const HWND grandchild = form().grandchild->hwnd();
  HostMoves(grandchild, 20, 20);
  ASSERT_EQ(CanUndo(), -1);
  m_Tolvane::DetachContainerHwnd(pic1());
  EXPECT_EQ(CanUndo(), 0);
}

TEST_F(HistoryForgetTest, NoEntryForADropWhoseContainerAStopDragHandlerDetached) {
  rec1.stop_drag = [this](LONG&, LONG&, LONG&, LONG&, BOOL&) { m_Tolvane::DetachContainerHwnd(pic1()); };
  const RECT before = PlaceOf(button());
  DragFromTo(CentreOf(button()), Offset(CentreOf(button()), 0, 40));
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_RECT_EQ(before, PlaceOf(button())) << "the drop placed the child after all";
}

}  // namespace
}  // namespace engine_test
