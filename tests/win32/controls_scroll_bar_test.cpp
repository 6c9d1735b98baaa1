/*
 * Checks a SCROLLBAR control by pressing its parts and reading the WM_VSCROLL messages its parent
 * receives. SetUp gives the bar a known range and page and then clears the log, so a test sees
 * just what its own input caused. The control reports what the user asks for but leaves its
 * position alone; moving it is up to the parent, which one test does through the fixture's hook.
 */
#include "controls_fixture.h"

#include "win32_host.h"

namespace controls_test {
namespace {

class ScrollBarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    bar_ = create("SCROLLBAR", "", SBS_VERT, RECT{20, 20, 36, 220}, 4);
    // Range 0 to 100 with a page of 10 puts the highest position at 100 - 10 + 1 = 91.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0, 0};
    SetScrollInfo(bar_, SB_CTL, &info, TRUE);
    forget_notices();
  }
  std::vector<WORD> codes() {
    std::vector<WORD> out;
    for (const Notice& n : notices(WM_VSCROLL)) {
      EXPECT_EQ(n.from, bar_);
      out.push_back(n.id_or_code);
    }
    return out;
  }
  // The bar is 16 pixels wide and 200 high, so x = 8 runs down its middle; with 16-pixel arrows
  // the track spans y 16 to 183.
  POINT at(int y) { return screen(bar_, 8, y); }
  HWND bar_ = nullptr;
};

using Codes = std::vector<WORD>;

TEST_F(ScrollBarTest, ArrowsAndPageAreasSendTheirCodesThenEndScroll) {
  struct Case {
    int y;
    WORD code;
  };
  for (Case c : {Case{4, SB_LINEUP}, Case{195, SB_LINEDOWN}, Case{150, SB_PAGEDOWN}}) {
    forget_notices();
    click(at(c.y));
    EXPECT_EQ(codes(), (Codes{c.code, SB_ENDSCROLL})) << "at y " << c.y;
  }
  // At position 0 the thumb touches the top arrow and leaves no page area above it, so the bar is
  // moved before y = 30 can mean page up.
  SetScrollPos(bar_, SB_CTL, 50, TRUE);
  forget_notices();
  click(at(30));
  EXPECT_EQ(codes(), (Codes{SB_PAGEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition) {
  press(at(20));  // the thumb, just below the top arrow
  EXPECT_TRUE(codes().empty());
  move(at(60));
  move(at(100));
  release(at(100));
  std::vector<Notice> got = notices(WM_VSCROLL);
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[0].id_or_code, SB_THUMBTRACK);
  // The log ends with the last track, the final position and the end of scrolling, so size - 3 is
  // the last THUMBTRACK.
  EXPECT_LT(got[0].code_or_pos, got[got.size() - 3].code_or_pos);
  EXPECT_EQ(got[got.size() - 2].id_or_code, SB_THUMBPOSITION);
  EXPECT_EQ(got[got.size() - 2].code_or_pos, got[got.size() - 3].code_or_pos);
  EXPECT_EQ(got.back().id_or_code, SB_ENDSCROLL);
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 0) << "the parent moves the bar itself";
}

TEST_F(ScrollBarTest, AHeldArrowRepeats) {
  press(at(195));
  Win32HostAdvanceClock(410);
  pump();
  // The clock moves one repeat at a time with a pump after each, because pending timer messages
  // merge and one long jump could count as a single repeat.
  for (int i = 0; i < 3; ++i) {  // 410 ms: the first repeat; then one every 50 ms
    Win32HostAdvanceClock(55);
    pump();
  }
  release(at(195));
  std::vector<WORD> got = codes();
  EXPECT_EQ(got.size(), 6u) << "the press, four repeats, the end";
  EXPECT_EQ(got.front(), SB_LINEDOWN);
  EXPECT_EQ(got.back(), SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, PositionStaysWithinRangeLessPage) {
  EXPECT_EQ(SetScrollPos(bar_, SB_CTL, 500, TRUE), 0);
  // The position is held at 91, the range less the page; the call above returned the former
  // position, 0.
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 91);
  SetScrollPos(bar_, SB_CTL, -5, TRUE);
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 0);
  SetScrollRange(bar_, SB_CTL, 10, 20, TRUE);
  int lo = 0, hi = 0;
  GetScrollRange(bar_, SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 10);
  EXPECT_EQ(hi, 20);
  // The new range leaves the page at 10, so positions run from 10 to 20 - 10 + 1 = 11, and the old
  // 0 is raised to 10.
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 10);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  EXPECT_TRUE(GetScrollInfo(bar_, SB_CTL, &info));
  EXPECT_EQ(info.nPage, 10u);
  EXPECT_EQ(info.nPos, 10);
}

TEST_F(ScrollBarTest, ParentFollowingThumbTrackMovesTheThumb) {
  parent_hook_ = [](HWND, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
    if (message == WM_VSCROLL && LOWORD(wparam) == SB_THUMBTRACK) {
      SetScrollPos(reinterpret_cast<HWND>(lparam), SB_CTL, HIWORD(wparam), TRUE);
    }
    // Returning false lets the message go on to the default handling after the bar has been moved.
    return false;
  };
  press(at(20));
  move(at(120));
  release(at(120));
  EXPECT_GT(GetScrollPos(bar_, SB_CTL), 40);
  EXPECT_TRUE(is_track(at(20))) << "the thumb left the top";
}

// A bar far larger than the screen (a host may size a control so) paints only
// what can be seen: its arrow of a hundred million rows must not take minutes.
TEST_F(ScrollBarTest, AHugeBarPaintsOnlyWhatTheScreenShows) {
  HWND huge = create("SCROLLBAR", "", SBS_VERT, RECT{40, 20, 40 + (1 << 29), 20 + (1 << 29)}, 5);
  // Paints at once instead of waiting for a paint message; the pixel read next lies in the top
  // arrow, the part of the bar that is on screen.
  UpdateWindow(huge);
  EXPECT_EQ(pixel(screen(huge, 8, 8)), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace controls_test
