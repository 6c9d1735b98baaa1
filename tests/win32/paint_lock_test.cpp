// LockWindowUpdate holds drawing back in a window and its descendants and
// repaints them when it is lifted.
#include "paint_fixture.h"

namespace paint_test {
namespace {

class PaintLock : public PaintTest {
 protected:
  void SetUp() override {
    // The base SetUp registers the window class, so it must run before anything is created.
    PaintTest::SetUp();
    parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{100, 100, 300, 250}, kRed);
    child = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
    pump();
    // Counts in the tests start at zero, without the messages of creation and first paint.
    clear_log();
  }
  HWND parent = nullptr;
  HWND child = nullptr;
};

// While the lock is held, DCs of the parent and child draw nothing and even RDW_UPDATENOW sends no
// paint or erase. The invalid regions are kept meanwhile, and lifting the lock gives each window a
// single WM_PAINT in its own colour.
TEST_F(PaintLock, HoldsDrawingBackAndRepaintsAfterwards) {
  ASSERT_TRUE(LockWindowUpdate(parent));
  fill_client(child, kGreen);
  fill_client(parent, kGreen);
  EXPECT_EQ(pixel(130, 130), kBlue);
  EXPECT_EQ(pixel(110, 110), kRed);

  InvalidateRect(child, nullptr, TRUE);
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  pump();
  EXPECT_EQ(count(child, WM_PAINT), 0);
  EXPECT_EQ(count(parent, WM_PAINT), 0);
  EXPECT_EQ(count(parent, WM_ERASEBKGND), 0);

  EXPECT_TRUE(LockWindowUpdate(nullptr));
  pump();
  EXPECT_EQ(count(child, WM_PAINT), 1);
  EXPECT_EQ(count(parent, WM_PAINT), 1);
  EXPECT_EQ(pixel(130, 130), kBlue);
  EXPECT_EQ(pixel(110, 110), kRed);
}

// Here nothing is invalidated explicitly: the attempt to draw is itself remembered. Only the child
// was drawn to, so its whole 50 x 50 client area becomes invalid at unlock and the parent stays
// valid.
TEST_F(PaintLock, DrawingAttemptedWhileLockedIsRepaintedAtUnlock) {
  LockWindowUpdate(parent);
  fill_client(child, kGreen);
  pump();
  EXPECT_EQ(count(child, WM_PAINT), 0);
  LockWindowUpdate(nullptr);
  EXPECT_EQ(update_rect(child), "(0, 0, 50, 50)");
  EXPECT_EQ(update_rect(parent), "none");
  pump();
  EXPECT_EQ(count(child, WM_PAINT), 1);
}

TEST_F(PaintLock, WindowsOutsideTheLockPaintAsUsual) {
  HWND other = create(WS_POPUP | WS_VISIBLE, RECT{400, 100, 500, 200}, kYellow);
  pump();
  LockWindowUpdate(parent);
  fill_client(other, kGreen);
  EXPECT_EQ(pixel(450, 150), kGreen);
  InvalidateRect(other, nullptr, TRUE);
  pump();
  EXPECT_EQ(pixel(450, 150), kYellow);
  // The lock is not tied to the fixture, so each test lifts it before it ends.
  LockWindowUpdate(nullptr);
}

TEST_F(PaintLock, OnlyOneWindowAtATime) {
  HWND other = create(WS_POPUP | WS_VISIBLE, RECT{400, 100, 500, 200}, kYellow);
  EXPECT_TRUE(LockWindowUpdate(parent));
  // A second lock is refused while one is held, even for an unrelated window; passing null frees
  // it for the next.
  EXPECT_FALSE(LockWindowUpdate(other));
  EXPECT_TRUE(LockWindowUpdate(nullptr));
  EXPECT_TRUE(LockWindowUpdate(other));
  LockWindowUpdate(nullptr);
}

// Both children move down to client y 90, which is screen y 190 to 239. The screen keeps the old
// picture until the unlock, and the areas uncovered by the two moves are then repainted in one
// WM_PAINT of the parent.
TEST_F(PaintLock, MovesInsideALockedWindowRepaintItOnce) {
  HWND second = create(WS_CHILD | WS_VISIBLE, RECT{100, 20, 150, 70}, kGreen, parent);
  pump();
  clear_log();
  LockWindowUpdate(parent);
  SetWindowPos(child, nullptr, 20, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(second, nullptr, 100, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  pump();
  EXPECT_EQ(count(parent, WM_PAINT), 0);
  EXPECT_EQ(pixel(130, 130), kBlue);  // still showing where it was
  LockWindowUpdate(nullptr);
  pump();
  EXPECT_EQ(count(parent, WM_PAINT), 1);
  EXPECT_EQ(pixel(130, 130), kRed);
  EXPECT_EQ(pixel(130, 200), kBlue);
  EXPECT_EQ(pixel(210, 200), kGreen);
}

TEST_F(PaintLock, DestroyingTheLockedWindowLiftsTheLock) {
  HWND other = create(WS_POPUP | WS_VISIBLE, RECT{400, 100, 500, 200}, kYellow);
  LockWindowUpdate(parent);
  DestroyWindow(parent);
  // This would return FALSE, as it does for a second window above, if the destroyed window still
  // held the lock.
  EXPECT_TRUE(LockWindowUpdate(other));
  LockWindowUpdate(nullptr);
}

}  // namespace
}  // namespace paint_test
