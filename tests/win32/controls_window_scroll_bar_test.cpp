#include "controls_fixture.h"

namespace controls_test {
namespace {

// Any window with WS_VSCROLL has a scroll bar of its own in its frame; the
// press loop of DefWindowProcA reports to the window itself.
class WindowScrollBarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    char cls[64];
    GetClassNameA(parent_, cls, sizeof cls);
    window_ = create(cls, "", WS_VSCROLL | WS_BORDER, RECT{20, 20, 220, 220}, 6);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 49, 10, 0, 0};
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    forget_notices();
    GetWindowRect(window_, &frame_);
  }
  // Queues a whole press and release, so the press loop finds the release waiting.
  static void queued_click(POINT p) {
    INPUT inputs[2]{};
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    for (int i = 0; i < 2; ++i) {
      inputs[i].type = INPUT_MOUSE;
      inputs[i].mi.dx = static_cast<LONG>((p.x * 65536 + width - 1) / width);
      inputs[i].mi.dy = static_cast<LONG>((p.y * 65536 + height - 1) / height);
      inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | (i == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    }
    SendInput(2, inputs, sizeof inputs[0]);
    pump();
  }
  HWND window_ = nullptr;
  RECT frame_{};
};

TEST_F(WindowScrollBarTest, ArrowPressReachesTheWindowItself) {
  EXPECT_EQ(SendMessageA(window_, WM_NCHITTEST, 0, MAKELPARAM(frame_.right - 9, frame_.bottom - 9)), HTVSCROLL);
  queued_click(POINT{frame_.right - 9, frame_.bottom - 9});
  std::vector<Notice> got = notices(WM_VSCROLL);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id_or_code, SB_LINEDOWN);
  EXPECT_EQ(got[0].from, nullptr) << "a window's own bar names no control";
  EXPECT_EQ(got[1].id_or_code, SB_ENDSCROLL);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowScrollBarTest, PositionIsKeptPerWindowWithinTheRange) {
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
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 5, 10, 0, 0};
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  EXPECT_FALSE(GetWindowLongA(window_, GWL_STYLE) & WS_VSCROLL);
  RECT after;
  GetClientRect(window_, &after);
  EXPECT_EQ(after.right - before.right, GetSystemMetrics(SM_CXVSCROLL));
  info.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  EXPECT_TRUE(GetWindowLongA(window_, GWL_STYLE) & WS_VSCROLL) << "kept, disabled, when asked";
}

TEST_F(WindowScrollBarTest, BarIsDrawnInTheFrame) {
  pump();
  POINT arrow_face{frame_.right - 1 - 3, frame_.top + 1 + 3};  // inside the up arrow, off its edges and glyph
  EXPECT_EQ(pixel(arrow_face), GetSysColor(COLOR_BTNFACE));
  POINT track{frame_.right - 1 - 8, frame_.bottom - 1 - 40};
  EXPECT_TRUE(is_track(track));
}

}  // namespace
}  // namespace controls_test
