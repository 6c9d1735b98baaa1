/*
 * Presses and drags the vertical scroll bar in a window's own frame, then checks the WM_VSCROLL
 * notices, the stored scroll state and the drawn pixels. Each test starts from a fresh child
 * window with a range of 0 to 49, a page of 10 and an empty notice log. Points are worked out from
 * the window rectangle, counting a 1-pixel border and a bar 16 pixels wide with 16-pixel arrows.
 */
#include <string>

#include "controls_fixture.h"

namespace controls_test {
namespace {

// Any window with WS_VSCROLL has a scroll bar of its own in its frame;
// DefWindowProcA tracks presses on it and reports to the window itself.
class WindowScrollBarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    char cls[64];
    GetClassNameA(parent_, cls, sizeof cls);
    // Made with the parent's own window class, so that the WM_VSCROLL it sends to itself reaches
    // the procedure that records notices.
    window_ = create(cls, "", WS_VSCROLL | WS_BORDER, RECT{20, 20, 220, 220}, 6);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 49, 10, 0, 0};
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    // Drops whatever creating the window and setting its range recorded, so tests can count
    // notices from zero.
    forget_notices();
    GetWindowRect(window_, &frame_);
  }
  HWND window_ = nullptr;
  // The window rectangle in screen pixels, taken after the bar is set up.
  RECT frame_{};
};

TEST_F(WindowScrollBarTest, ArrowPressReachesTheWindowItself) {
  EXPECT_EQ(SendMessageA(window_, WM_NCHITTEST, 0, MAKELPARAM(frame_.right - 9, frame_.bottom - 9)), HTVSCROLL);
  click(POINT{frame_.right - 9, frame_.bottom - 9});
  std::vector<Notice> got = notices(WM_VSCROLL);
  // Exactly one step and its end: the button is released before the arrow starts to repeat.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id_or_code, SB_LINEDOWN);
  EXPECT_EQ(got[0].from, nullptr) << "a window's own bar names no control";
  EXPECT_EQ(got[1].id_or_code, SB_ENDSCROLL);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetFocus(), window_) << "a child takes the keyboard when its bar is pressed";
}

TEST_F(WindowScrollBarTest, DraggingTheThumbReportsTrackAndPosition) {
  // At position 0 the thumb begins right below the up arrow: 1 pixel of border, 16 of arrow, then
  // 4 more to land inside the thumb.
  POINT thumb{frame_.right - 9, frame_.top + 1 + 16 + 4};
  press(thumb);
  move(POINT{thumb.x, thumb.y + 60});
  // Read while the button is still down, as the track position describes a drag in progress. It is
  // kept to compare with the position reported on release.
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(window_, SB_VERT, &info);
  EXPECT_GT(info.nTrackPos, 0) << "the track position follows the thumb";
  release(POINT{thumb.x, thumb.y + 60});
  std::vector<Notice> got = notices(WM_VSCROLL);
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[0].id_or_code, SB_THUMBTRACK);
  // The number of SB_THUMBTRACK notices is not fixed, so the last two are counted from the end.
  EXPECT_EQ(got[got.size() - 2].id_or_code, SB_THUMBPOSITION);
  EXPECT_EQ(got[got.size() - 2].code_or_pos, info.nTrackPos);
  EXPECT_EQ(got.back().id_or_code, SB_ENDSCROLL);
}

TEST_F(WindowScrollBarTest, PositionIsKeptPerWindowWithinTheRange) {
  // Returns the previous position, 0. The new one is cut to the highest that still shows a full
  // page: 49 - 10 + 1 = 40.
  EXPECT_EQ(SetScrollPos(window_, SB_VERT, 100, TRUE), 0);
  EXPECT_EQ(GetScrollPos(window_, SB_VERT), 40);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(window_, SB_VERT, &info));
  EXPECT_EQ(info.nMax, 49);
  EXPECT_EQ(info.nPage, 10u);
  EXPECT_EQ(GetScrollPos(parent_, SB_VERT), 0) << "another window has its own";
}

TEST_F(WindowScrollBarTest, NothingToScrollHidesTheBar) {
  RECT before;
  GetClientRect(window_, &before);
  // The range 0 to 5 has 6 units and the page holds 10, so everything already shows.
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 5, 10, 0, 0};
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  EXPECT_FALSE(GetWindowLongA(window_, GWL_STYLE) & WS_VSCROLL);
  RECT after;
  GetClientRect(window_, &after);
  // The frame keeps its size, so the client area gains exactly the width of the bar.
  EXPECT_EQ(after.right - before.right, GetSystemMetrics(SM_CXVSCROLL));
  info.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  EXPECT_TRUE(GetWindowLongA(window_, GWL_STYLE) & WS_VSCROLL) << "kept, disabled, when asked";
}

TEST_F(WindowScrollBarTest, BarIsDrawnInTheFrame) {
  pump();
  POINT arrow_face{frame_.right - 1 - 3, frame_.top + 1 + 3};  // inside the up arrow, off its edges and glyph
  EXPECT_EQ(pixel(arrow_face), GetSysColor(COLOR_BTNFACE));
  // At position 0 the thumb fills about 33 of the 166 pixels between the arrows, so 40 pixels
  // above the bottom is clear of both it and the down arrow.
  POINT track{frame_.right - 1 - 8, frame_.bottom - 1 - 40};
  EXPECT_TRUE(is_track(track));
}

// Each 16-pixel arrow carries a solid triangle of four rows, one pixel more
// on each side per row, its apex towards the end the arrow scrolls to.
TEST_F(WindowScrollBarTest, ArrowsShowTheirTriangles) {
  pump();
  const int left = frame_.right - 1 - 16;
  for (const bool up : {true, false}) {
    const int top = up ? frame_.top + 1 : frame_.bottom - 1 - 16;
    std::string rows;
    // Leaves out two pixels on every side, so the button's edges are not counted as part of the
    // triangle.
    for (int y = top + 2; y < top + 14; ++y) {
      int count = 0, first = -1;
      for (int x = left + 2; x < left + 14; ++x)
        if (pixel(POINT{x, y}) == GetSysColor(COLOR_BTNTEXT)) {
          if (first < 0) first = x - left;
          ++count;
        }
      // Writes a row as its first column and its pixel count: "7+3" is columns 7 to 9. Empty rows
      // are skipped, so the height of the triangle within the button is not checked.
      if (count) rows += std::to_string(first) + "+" + std::to_string(count) + " ";
    }
    EXPECT_EQ(rows, up ? "8+1 7+3 6+5 5+7 " : "5+7 6+5 7+3 8+1 ") << (up ? "up" : "down");
  }
}

}  // namespace
}  // namespace controls_test
