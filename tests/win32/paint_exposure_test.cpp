// What moving, hiding, raising and destroying windows expose gets repainted by
// whatever shows there now.
#include "paint_fixture.h"

namespace paint_test {
namespace {

class PaintExposure : public PaintTest {};

constexpr RECT kPopup{100, 100, 300, 250};

// The child is 50 x 50 and moves from client (20, 20) to (100, 60), which is screen (200, 160) to
// (249, 209). (210, 170) is therefore inside its new place, (199, 159) one pixel outside it, and
// (130, 130) in the place it left.
TEST_F(PaintExposure, MovingAChildRepaintsWhatItLeftAndWhereItWent) {
  HWND parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kPopup, kRed);
  HWND child = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
  pump();
  clear_log();
  SetWindowPos(child, nullptr, 100, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Only the uncovered part of the parent is invalid, not the rest of it.
  EXPECT_EQ(update_rect(parent), "(20, 20, 70, 70)");
  pump();
  EXPECT_EQ(pixel(130, 130), kRed);
  EXPECT_EQ(pixel(210, 170), kBlue);
  EXPECT_EQ(pixel(199, 159), kRed);
}

TEST_F(PaintExposure, HidingOrDestroyingTheWindowOnTopRepaintsTheOneBeneath) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    HWND lower = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
    HWND upper = create(WS_POPUP | WS_VISIBLE, RECT{150, 150, 400, 400}, kBlue);
    // The upper popup has to be on top, or hiding it would expose nothing.
    SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    pump();
    ASSERT_EQ(pixel(200, 200), kBlue);
    clear_log();
    if (destroy)
      DestroyWindow(upper);
    else
      ShowWindow(upper, SW_HIDE);
    // The popups share screen (150, 150) to (300, 250), which is (50, 50) to (200, 150) in the
    // lower one's client coordinates. It is read before pump(), since painting empties the update
    // region.
    EXPECT_EQ(update_rect(lower), "(50, 50, 200, 150)");
    pump();
    EXPECT_EQ(count(lower, WM_PAINT), 1);
    EXPECT_EQ(pixel(200, 200), kRed);
    EXPECT_EQ(pixel(350, 350), GetSysColor(COLOR_DESKTOP));  // nothing is left there
    DestroyWindow(lower);
    // A hidden window still exists and would stay for the next pass, while a destroyed one has no
    // handle left to destroy.
    if (!destroy) DestroyWindow(upper);
  }
}

TEST_F(PaintExposure, RaisingAWindowRepaintsOnlyItsNewlyVisiblePart) {
  HWND lower = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  HWND upper = create(WS_POPUP | WS_VISIBLE, RECT{150, 150, 400, 400}, kBlue);
  SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  pump();
  clear_log();
  // Raising the lower popup uncovers the same overlap, (50, 50, 200, 150). The other popup merely
  // loses area, so it has nothing to repaint and its update region stays empty.
  SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(update_rect(lower), "(50, 50, 200, 150)");
  EXPECT_EQ(update_rect(upper), "none");
  pump();
  EXPECT_EQ(pixel(200, 200), kRed);
  EXPECT_EQ(pixel(350, 350), kBlue);
}

TEST_F(PaintExposure, ShowingAWindowPaintsItWhole) {
  HWND parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kPopup, kRed);
  HWND child = create(WS_CHILD, RECT{20, 20, 70, 70}, kBlue, parent);
  pump();
  // WS_CLIPCHILDREN keeps out visible children alone, so the parent paints red where the hidden
  // child lies.
  EXPECT_EQ(pixel(130, 130), kRed);
  ShowWindow(child, SW_SHOW);
  EXPECT_EQ(update_rect(child), "(0, 0, 50, 50)");
  pump();
  EXPECT_EQ(pixel(130, 130), kBlue);
  EXPECT_EQ(pixel(169, 169), kBlue);
}

// An update region is dropped when a window disappears, and a later invalidation is ignored while
// it stays hidden. The child keeps its own WS_VISIBLE throughout; it is the hidden parent that
// makes it invisible.
TEST_F(PaintExposure, HiddenWindowsKeepNoUpdateRegion) {
  HWND parent = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  HWND child = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
  pump();
  InvalidateRect(child, nullptr, TRUE);
  ShowWindow(parent, SW_HIDE);
  EXPECT_EQ(update_rect(child), "none");
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_EQ(update_rect(child), "none");
  clear_log();
  pump();
  EXPECT_EQ(count(child, WM_PAINT), 0);
}

// The red popups span x 50 to 189, 200 to 339 and 350 to 489, and the blue one passes over them in
// the band y 120 to 199. The pixels checked lie in that band, so each one was covered and then
// exposed.
TEST_F(PaintExposure, DraggingAWindowAcrossOthersLeavesEveryoneRepainted) {
  for (int i = 0; i < 3; ++i) create(WS_POPUP | WS_VISIBLE, RECT{50 + 150 * i, 100, 190 + 150 * i, 300}, kRed);
  HWND moving = create(WS_POPUP | WS_VISIBLE, RECT{0, 120, 80, 200}, kBlue);
  SetWindowPos(moving, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  pump();
  for (int x = 0; x <= 500; x += 7) {
    SetWindowPos(moving, nullptr, x, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Pumping after every step repaints each exposed strip before the next move exposes another.
    pump();
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pixel(60 + 150 * i, 150), kRed);
    EXPECT_EQ(pixel(180 + 150 * i, 190), kRed);
  }
  // The last step is x = 497, as 71 * 7 = 497 and the next would pass 500, so the blue popup ends
  // over 497 to 576. Pixel 30 was under it at the start.
  EXPECT_EQ(pixel(520, 150), kBlue);
  EXPECT_EQ(pixel(30, 150), GetSysColor(COLOR_DESKTOP));
}

}  // namespace
}  // namespace paint_test
