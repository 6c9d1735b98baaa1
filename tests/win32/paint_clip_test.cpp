// Where a window's DC may draw: its visible region as Win32 clips it.
#include <algorithm>

#include "paint_fixture.h"
#include "win32_host.h"

namespace paint_test {
namespace {

// Fills windows through their DCs and reads screen pixels back to see which of them the fill
// reached. The tests build overlapping windows in different colours, pump so that their first
// WM_PAINT is done, then fill and compare. The pump has to come before the fill, or a late paint
// would cover the result. A pixel that keeps its old colour was clipped, and one that takes the
// new colour was in the DC's visible region.
class PaintClip : public PaintTest {};

// A popup at (100, 100), 200 x 150, no frame: its client pixel (x, y) is screen (100 + x, 100 + y).
constexpr RECT kPopup{100, 100, 300, 250};

TEST_F(PaintClip, ParentPaintsOverItsChildrenOnlyWithoutClipChildren) {
  struct Case {
    DWORD parent_style;
    COLORREF child_pixel_after;
  } cases[] = {{WS_CLIPCHILDREN, kBlue}, {0, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent_style);
    HWND parent = create(WS_POPUP | WS_VISIBLE | c.parent_style, kPopup, kRed);
    create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
    pump();
    EXPECT_EQ(pixel(110, 110), kRed);
    // Client (30, 30), inside the child's 20..70; (110, 110) is client (10, 10), outside it.
    EXPECT_EQ(pixel(130, 130), kBlue);

    // No pump follows, so the child gets no chance to repaint and cover what the parent drew over
    // it.
    fill_client(parent, kGreen);
    EXPECT_EQ(pixel(110, 110), kGreen);
    EXPECT_EQ(pixel(130, 130), c.child_pixel_after);
    DestroyWindow(parent);
  }
}

TEST_F(PaintClip, ChildPaintsOverASiblingAboveOnlyWithoutClipSiblings) {
  struct Case {
    DWORD style;
    COLORREF overlap_after;
  } cases[] = {{WS_CLIPSIBLINGS, kYellow}, {0, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    HWND parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kPopup, kRed);
    HWND above = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 80, 80}, kYellow, parent);
    HWND below = create(WS_CHILD | WS_VISIBLE | c.style, RECT{50, 50, 120, 120}, kMagenta, parent);
    // A new child goes beneath its siblings, so the one made first is on top; the rest of the test
    // depends on that order.
    ASSERT_EQ(GetWindow(parent, GW_CHILD), above);
    pump();
    // Without WS_CLIPSIBLINGS the lower child's own first paint may have covered the overlap, so
    // the upper one's yellow is put back before the fill under test.
    fill_client(above, kYellow);

    fill_client(below, kGreen);
    // The children overlap at 50..80 of the parent's client area. Client (100, 100) below is in
    // the lower child alone, and (30, 30) in the upper alone.
    EXPECT_EQ(pixel(160, 160), c.overlap_after);  // client (60, 60) of the parent
    EXPECT_EQ(pixel(200, 200), kGreen);
    EXPECT_EQ(pixel(130, 130), kYellow);
    DestroyWindow(parent);
  }
}

TEST_F(PaintClip, TopLevelWindowsAboveAreNeverPaintedOver) {
  HWND lower = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  HWND upper = create(WS_POPUP | WS_VISIBLE, RECT{200, 200, 400, 400}, kBlue);
  // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the z-order changes.
  SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  pump();
  fill_client(lower, kGreen);
  EXPECT_EQ(pixel(150, 150), kGreen);
  // Both windows hold this pixel: the lower one ends at (300, 250) and the upper one starts at
  // (200, 200).
  EXPECT_EQ(pixel(250, 220), kBlue);
}

TEST_F(PaintClip, ChildIsClippedToItsParentsClientArea) {
  HWND parent = create(WS_POPUP | WS_VISIBLE | WS_BORDER, kPopup, kRed);
  HWND child = create(WS_CHILD | WS_VISIBLE, RECT{-10, -10, 40, 40}, kBlue, parent);
  pump();
  // The border's colour is read from the screen, so the test needs no assumption about it.
  const COLORREF border = pixel(100, 100);
  fill_client(child, kGreen);
  EXPECT_EQ(pixel(100, 100), border);
  EXPECT_EQ(pixel(101, 101), kGreen);
  // The one-pixel border puts the parent's client origin at (101, 101). The child ends at client
  // 40, so 140 is its last pixel and 141 belongs to the parent.
  EXPECT_EQ(pixel(140, 140), kGreen);
  EXPECT_EQ(pixel(141, 141), kRed);
}

TEST_F(PaintClip, HiddenWindowsAndTheirChildrenDrawNothing) {
  HWND parent = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  HWND hidden = create(WS_CHILD, RECT{20, 20, 100, 100}, kBlue, parent);
  // Visible by its own style, yet it must not show because its parent is hidden.
  HWND inside = create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 30, 30}, kBlue, hidden);
  pump();
  fill_client(hidden, kGreen);
  fill_client(inside, kGreen);
  EXPECT_EQ(pixel(125, 125), kRed);
  // The inner window starts at client 20 + 10 = 30 of the popup, so it would cover screen 130..149
  // and this pixel tests its fill; (125, 125) tests the hidden parent's alone.
  EXPECT_EQ(pixel(135, 135), kRed);
}

TEST_F(PaintClip, ClientDcLeavesTheFrameAndWindowDcReachesIt) {
  HWND parent = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  HWND child = create(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{20, 20, 70, 70}, kBlue, parent);
  pump();
  EXPECT_EQ(pixel(120, 120), GetSysColor(COLOR_WINDOWFRAME));
  fill_client(child, kGreen);
  EXPECT_EQ(pixel(120, 120), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(pixel(121, 121), kGreen);

  HDC dc = GetWindowDC(child);
  // A window DC has its origin at the window's corner, frame included, so 0..50 covers the child's
  // whole 50 x 50 and screen pixel 169 is the last one reached.
  fill(dc, RECT{0, 0, 50, 50}, kYellow);
  ReleaseDC(child, dc);
  EXPECT_EQ(pixel(120, 120), kYellow);
  EXPECT_EQ(pixel(169, 169), kYellow);
  EXPECT_EQ(pixel(170, 170), kRed);
}

TEST_F(PaintClip, ScreenDcDrawsOverEveryWindow) {
  HWND window = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, window);
  pump();
  HDC dc = GetDC(nullptr);
  fill(dc, RECT{0, 0, 1024, 768}, kYellow);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(pixel(130, 130), kYellow);
  EXPECT_EQ(pixel(110, 110), kYellow);
  EXPECT_EQ(pixel(5, 5), kYellow);
}

TEST_F(PaintClip, DcFollowsItsWindowWhenItMoves) {
  HWND window = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  pump();
  HDC dc = GetDC(window);
  // The DC is taken before the move, so its origin must be worked out anew: client (5, 5) has to
  // land on (405, 305), not on (105, 105).
  SetWindowPos(window, nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  fill(dc, RECT{0, 0, 10, 10}, kGreen);
  ReleaseDC(window, dc);
  EXPECT_EQ(pixel(405, 305), kGreen);
  EXPECT_NE(pixel(105, 105), kGreen);
}

// A window across an edge of the screen draws on the screen's pixels alone,
// with and without a clip region of its own.
TEST_F(PaintClip, AWindowAcrossTheScreensEdgeDrawsOnTheScreenOnly) {
  int width = 0, height = 0;
  Win32HostScreenPixels(&width, &height);
  struct Case {
    // The first window is 200 x 140 with 50 columns and 40 rows off the screen, so client pixels
    // from (50, 40) on remain. The second shows only its first 60 columns and 30 rows.
    RECT rect;
    RECT clip_box;  // client pixels
  } cases[] = {{RECT{-50, -40, 150, 100}, RECT{50, 40, 200, 140}},
               {RECT{width - 60, height - 30, width + 40, height + 70}, RECT{0, 0, 60, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(text(c.rect));
    HWND window = create(WS_POPUP | WS_VISIBLE, c.rect, kRed);
    pump();
    fill_client(window, kGreen);
    // Clamping to the screen gives the first and last visible pixels of the window: (0, 0) and
    // (149, 99) in the first case.
    EXPECT_EQ(pixel(std::max<LONG>(c.rect.left, 0), std::max<LONG>(c.rect.top, 0)), kGreen);
    EXPECT_EQ(pixel(std::min<LONG>(c.rect.right, width) - 1, std::min<LONG>(c.rect.bottom, height) - 1), kGreen);
    HDC dc = GetDC(window);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(text(box), text(c.clip_box));
    IntersectClipRect(dc, 0, 0, 100, 100);
    GetClipBox(dc, &box);
    // The clip rectangle narrows the visible box and never widens it: the first case becomes (50,
    // 40, 100, 100), the second stays (0, 0, 60, 30).
    EXPECT_EQ(text(box), text(RECT{c.clip_box.left, c.clip_box.top, std::min<LONG>(c.clip_box.right, 100),
                                   std::min<LONG>(c.clip_box.bottom, 100)}));
    ReleaseDC(window, dc);
    DestroyWindow(window);
  }
}

// A clip region selected into a window's DC and taken away again leaves the
// DC its visible region, children cut out, as many times as it is done.
TEST_F(PaintClip, TakingTheClipRegionAwayLeavesTheVisibleRegion) {
  HWND parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kPopup, kRed);
  create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
  pump();
  HDC dc = GetDC(parent);
  const RECT all{0, 0, 200, 150};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    IntersectClipRect(dc, 0, 0, 10, 10);
    fill(dc, all, kYellow);
    EXPECT_EQ(pixel(105, 105), kYellow);
    // Client (150, 100) is outside the 10 x 10 clip, so it keeps what was there: red from WM_PAINT
    // in the first round, green from the last fill of the round before in the second.
    EXPECT_EQ(pixel(250, 200), round ? kGreen : kRed) << "outside the clip rectangle";
    // Saved with the small clip in place, so that RestoreDC has to bring it back after
    // SelectClipRgn has removed it.
    SaveDC(dc);
    SelectClipRgn(dc, nullptr);
    fill(dc, all, kGreen);
    EXPECT_EQ(pixel(250, 200), kGreen);
    EXPECT_EQ(pixel(130, 130), kBlue) << "the child stays cut out";
    RestoreDC(dc, -1);
    fill(dc, all, kMagenta);
    EXPECT_EQ(pixel(105, 105), kMagenta) << "the saved clip came back";
    EXPECT_EQ(pixel(250, 200), kGreen);
    // Ends the round without a clip region, so the next one starts from the visible region alone.
    SelectClipRgn(dc, nullptr);
    fill(dc, all, kGreen);
    EXPECT_EQ(pixel(105, 105), kGreen);
    EXPECT_EQ(pixel(130, 130), kBlue);
  }
  ReleaseDC(parent, dc);
  DestroyWindow(parent);
}

TEST_F(PaintClip, EveryDcHandedOutIsTakenBack) {
  HWND window = create(WS_POPUP | WS_VISIBLE, kPopup, kRed);
  pump();
  const int before = Win32HostCount(WIN32_COUNT_DCS);
  HDC client = GetDC(window), frame = GetWindowDC(window), screen = GetDC(nullptr);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), before + 3);
  EXPECT_EQ(ReleaseDC(window, client), 1);
  EXPECT_EQ(ReleaseDC(window, frame), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  // A second release of the same DC must fail and leave the count alone, or the total below would
  // fall under the starting value.
  EXPECT_EQ(ReleaseDC(window, client), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), before);
}

}  // namespace
}  // namespace paint_test
