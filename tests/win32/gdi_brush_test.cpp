// Solid and monochrome pattern brushes, the brush origin, and what fills
// with them ignore (the ROP2 mode) or respect (the clip).
#include <cstdint>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Paints small areas of the screen DC and compares pixels with a predicate or a worked colour. The
// pattern tests share dot_bitmap: its one set bit takes the background colour and the clear bits
// take the text colour, so both colours and the brush origin are set before FillRect. The other
// tests cover what fills do with the raster mode, system colours, stock brushes and bad handles,
// and end with PatBlt.
class BrushTest : public ScreenTest {};

// A monochrome s-by-s bitmap whose only set bit is the top-left one.
HBITMAP dot_bitmap(int s) {
  // The buffer is larger than the word-aligned rows need: s = 17 takes 2 words a row, 34 in all,
  // and gets 289.
  std::vector<uint16_t> words(static_cast<size_t>(s) * static_cast<size_t>(s), 0);
  // The low byte comes first in memory and its top bit is the leftmost pixel, so 0x0080 sets pixel
  // (0, 0).
  words[0] = 0x0080;
  return CreateBitmap(s, s, 1, 1, words.data());
}

class GridBrush : public BrushTest, public ::testing::WithParamInterface<int> {};

TEST_P(GridBrush, TopLeftBitLandsAtEveryMultipleOfTheSizeLessOne) {
  const int s = GetParam();
  HBITMAP bitmap = dot_bitmap(s);
  ASSERT_NE(bitmap, nullptr);
  HBRUSH brush = CreatePatternBrush(bitmap);
  ASSERT_NE(brush, nullptr);
  const COLORREF text = RGB(10, 20, 30), back = RGB(200, 150, 100);
  SetTextColor(screen, text);
  SetBkColor(screen, back);
  POINT previous;
  SetBrushOrgEx(screen, -1, -1, &previous);
  // Covers about three tiles by two, capped at 700 to stay on the screen: size 3 gives 14 by 11,
  // size 256 gives 700 by 517.
  RECT area{0, 0, std::min(3 * s + 5, 700), std::min(2 * s + 5, 700)};
  FillRect(screen, &area, brush);
  // An origin of -1 puts dots where x + 1 divides by s: columns 2, 5, 8 and 11 for size 3.
  expect_pixels(area, [s](int x, int y) { return (x + 1) % s == 0 && (y + 1) % s == 0; }, back, text);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridBrush, ::testing::Values(3, 8, 16, 17, 256));

TEST_F(BrushTest, PatternOriginShiftsThePatternBothWays) {
  HBITMAP bitmap = dot_bitmap(4);
  HBRUSH brush = CreatePatternBrush(bitmap);
  const COLORREF text = RGB(0, 0, 0), back = RGB(255, 255, 255);
  SetTextColor(screen, text);
  SetBkColor(screen, back);
  const POINT origins[] = {{2, 3}, {5, 1}, {-6, -3}};
  for (const POINT& o : origins) {
    SetBrushOrgEx(screen, o.x, o.y, nullptr);
    RECT area{0, 0, 13, 11};
    FillRect(screen, &area, brush);
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: x = 0 with origin 5 gives -1, then 3, not a dot.
    auto on_dot = [o](int x, int y) { return ((x - o.x) % 4 + 4) % 4 == 0 && ((y - o.y) % 4 + 4) % 4 == 0; };
    expect_pixels(area, on_dot, back, text);
  }
  SetBrushOrgEx(screen, 0, 0, nullptr);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

TEST_F(BrushTest, BrushOriginIsRememberedAndReported) {
  // Starts at 99 so that the zeros below can only come from the call.
  POINT old{99, 99};
  EXPECT_TRUE(SetBrushOrgEx(screen, -1, -1, &old));
  EXPECT_EQ(old.x, 0);
  EXPECT_EQ(old.y, 0);
  POINT now;
  EXPECT_TRUE(GetBrushOrgEx(screen, &now));
  EXPECT_EQ(now.x, -1);
  EXPECT_EQ(now.y, -1);
}

TEST_F(BrushTest, PatternBrushKeepsItsOwnCopyOfTheBitmap) {
  HBITMAP bitmap = dot_bitmap(4);
  HBRUSH brush = CreatePatternBrush(bitmap);
  // The bitmap goes before the brush is first used, so the fill cannot depend on it.
  EXPECT_TRUE(DeleteObject(bitmap));
  SetTextColor(screen, RGB(0, 0, 0));
  SetBkColor(screen, RGB(255, 255, 255));
  SetBrushOrgEx(screen, 0, 0, nullptr);
  RECT area{0, 0, 8, 8};
  FillRect(screen, &area, brush);
  expect_pixels(area, [](int x, int y) { return x % 4 == 0 && y % 4 == 0; }, RGB(255, 255, 255), RGB(0, 0, 0));
  DeleteObject(brush);
}

TEST_F(BrushTest, FillRectCopiesWhateverTheMode) {
  fill(RECT{0, 0, 10, 10}, RGB(1, 2, 3));
  SetROP2(screen, R2_XORPEN);
  fill(RECT{0, 0, 10, 10}, RGB(50, 60, 70));
  // Had XOR applied, this pixel would be (51, 62, 69).
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(50, 60, 70));
}

TEST_F(BrushTest, SystemColourBrushAndItsNumberFillAlike) {
  RECT a{0, 0, 5, 5}, b{5, 0, 10, 5};
  FillRect(screen, &a, GetSysColorBrush(COLOR_HIGHLIGHT));
  // FillRect also takes a colour number plus one in place of a handle; the one keeps colour 0
  // distinct from a null brush.
  FillRect(screen, &b, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_HIGHLIGHT + 1)));
  EXPECT_EQ(GetPixel(screen, 2, 2), RGB(0, 0, 128));
  EXPECT_EQ(GetPixel(screen, 7, 2), RGB(0, 0, 128));
}

TEST_F(BrushTest, FrameRectAndInvertRect) {
  fill(RECT{0, 0, 20, 20}, RGB(255, 255, 255));
  RECT r{2, 2, 12, 8};
  FrameRect(screen, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  expect_pixels(RECT{0, 0, 20, 20}, [](int x, int y) {
    bool in = x >= 2 && x < 12 && y >= 2 && y < 8;
    // The frame is one pixel thick and lies inside the rectangle: columns 2 and 11, rows 2 and 7.
    bool inner = x >= 3 && x < 11 && y >= 3 && y < 7;
    return in && !inner;
  }, RGB(0, 0, 0), RGB(255, 255, 255));
  RECT whole{0, 0, 20, 20};
  InvertRect(screen, &whole);
  EXPECT_EQ(GetPixel(screen, 2, 2), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(0, 0, 0));
}

TEST_F(BrushTest, NullBrushFillsNothingAndBadBrushFails) {
  fill(RECT{0, 0, 10, 10}, RGB(9, 9, 9));
  RECT r{0, 0, 10, 10};
  FillRect(screen, &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(9, 9, 9));
  EXPECT_EQ(FillRect(screen, &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(0x12345678))), 0);
  EXPECT_EQ(FillRect(nullptr, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
}

TEST_F(BrushTest, PatBltPatternOperations) {
  fill(RECT{0, 0, 10, 10}, RGB(0x10, 0x20, 0x30));
  SelectObject(screen, GetStockObject(WHITE_BRUSH));
  PatBlt(screen, 0, 0, 5, 5, PATINVERT);
  // XOR with white flips every bit: 0x10 becomes 0xEF.
  EXPECT_EQ(GetPixel(screen, 1, 1), RGB(0xEF, 0xDF, 0xCF));
  // Negative sizes reach left and up from (5, 5), which itself stays out.
  PatBlt(screen, 5, 5, -3, -3, BLACKNESS);
  EXPECT_EQ(GetPixel(screen, 3, 3), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(0x10, 0x20, 0x30));
  PatBlt(screen, 6, 6, 2, 2, DSTINVERT);
  EXPECT_EQ(GetPixel(screen, 6, 6), RGB(0xEF, 0xDF, 0xCF));
}

}  // namespace
