// Fonts and text: metrics, extents, TextOutA and ExtTextOutA on the screen.
#include <cstring>

#include "gdi_screen_fixture.h"

namespace {

// Checks that what the font calls report agrees with what the text calls draw. SetUp paints a
// white area and selects the default GUI font; the tests then measure a string, draw it and
// compare the box of pixels that are not white with the measured size. An opaque background makes
// the whole cell visible to that comparison, a transparent one just the glyphs. Tests that create
// fonts select the stock font again before deleting theirs, because a font must not be deleted
// while a context holds it.
class TextTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fill(RECT{0, 0, 300, 100}, RGB(255, 255, 255));
    SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
  }
};

TEST_F(TextTest, DefaultGuiFontIsAnEightPointSans) {
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(screen, &tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  // Internal leading is the part of the cell above the em, so the difference is the em: 8 * 96 /
  // 72 = 10.67, rounded to 11.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11) << "the em is 11 pixels: 8 points at 96 dpi";
  EXPECT_GE(tm.tmHeight, 12);
  EXPECT_LE(tm.tmHeight, 15);
  EXPECT_GE(tm.tmAveCharWidth, 4);
  EXPECT_LE(tm.tmAveCharWidth, 7);
  EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH) << "the bit means variable pitch";
}

TEST_F(TextTest, ExtentsAddUp) {
  SIZE a, b, ab;
  ASSERT_TRUE(GetTextExtentPoint32A(screen, "Label", 5, &a));
  GetTextExtentPoint32A(screen, "1234", 4, &b);
  GetTextExtentPoint32A(screen, "Label1234", 9, &ab);
  EXPECT_GT(a.cx, 15);
  EXPECT_LT(a.cx, 40);
  // Holds only while each character advances by whole pixels and no pair is kerned across the join
  // of "l" and "1".
  EXPECT_EQ(ab.cx, a.cx + b.cx);
  TEXTMETRICA tm;
  GetTextMetricsA(screen, &tm);
  EXPECT_EQ(a.cy, tm.tmHeight);
  SIZE none;
  GetTextExtentPoint32A(screen, "", 0, &none);
  EXPECT_EQ(none.cx, 0);
  int fit = 0, dx[9];
  SIZE all;
  // The limit is exactly the width of "Label", so a run that just fits must count. Each dx entry
  // is the width up to and including its character: dx[4] covers five.
  GetTextExtentExPointA(screen, "Label1234", 9, a.cx, &fit, dx, &all);
  EXPECT_EQ(fit, 5);
  EXPECT_EQ(dx[4], a.cx);
  EXPECT_EQ(dx[8], ab.cx);
}

TEST_F(TextTest, TextOutDrawsInkInTheTextColourWithinTheCell) {
  SetTextColor(screen, RGB(0, 0, 0));
  SetBkMode(screen, TRANSPARENT);
  ASSERT_TRUE(TextOutA(screen, 20, 30, "Hxg", 3));
  SIZE size;
  GetTextExtentPoint32A(screen, "Hxg", 3, &size);
  RECT box = ink(RECT{0, 0, 300, 100}, RGB(255, 255, 255));
  EXPECT_GE(box.left, 20);
  EXPECT_LE(box.right, 20 + size.cx + 1);
  EXPECT_GE(box.top, 30);
  EXPECT_LE(box.bottom, 30 + size.cy);
  EXPECT_GT(box.bottom - box.top, 8) << "from the cap of H to the tail of g";
  // Smoothed edges are lighter than the text colour, so the test looks for the darkest pixel. Red
  // alone is enough to tell black from white.
  int darkest = 255;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) darkest = std::min<int>(darkest, GetRValue(GetPixel(screen, x, y)));
  EXPECT_EQ(darkest, 0) << "the stems are solid text colour";
}

TEST_F(TextTest, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  SetBkMode(screen, OPAQUE);
  // Blue differs from the white area, so the ink box is the whole cell, blank margins included.
  SetBkColor(screen, RGB(0, 0, 255));
  TextOutA(screen, 10, 10, "ab", 2);
  SIZE size;
  GetTextExtentPoint32A(screen, "ab", 2, &size);
  RECT box = ink(RECT{0, 0, 300, 100}, RGB(255, 255, 255));
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 10 + size.cx);
  EXPECT_EQ(box.bottom, 10 + size.cy);
}

TEST_F(TextTest, AlignmentPlacesTheRun) {
  SetBkMode(screen, OPAQUE);
  SetBkColor(screen, RGB(0, 0, 255));
  SIZE size;
  GetTextExtentPoint32A(screen, "Wide", 4, &size);
  TEXTMETRICA tm;
  GetTextMetricsA(screen, &tm);
  // The given point is now the right end of the baseline: the run ends before x = 200, and its top
  // lies tmAscent rows above y = 50.
  SetTextAlign(screen, TA_RIGHT | TA_BASELINE);
  TextOutA(screen, 200, 50, "Wide", 4);
  RECT box = ink(RECT{0, 0, 300, 100}, RGB(255, 255, 255));
  EXPECT_EQ(box.right, 200);
  EXPECT_EQ(box.left, 200 - size.cx);
  EXPECT_EQ(box.top, 50 - tm.tmAscent);
  SetTextAlign(screen, TA_LEFT | TA_TOP);
}

TEST_F(TextTest, ExtTextOutOpaqueRectangleAndClipping) {
  RECT r{10, 10, 30, 40};
  SetBkColor(screen, RGB(0, 255, 0));
  // The green must come from ETO_OPAQUE, which fills the rectangle even when the background mode
  // is transparent. The ink box therefore spans the rectangle and not just the letters, which
  // start at 12.
  SetBkMode(screen, TRANSPARENT);
  ExtTextOutA(screen, 12, 12, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWWWWWWWW", 10, nullptr);
  RECT box = ink(RECT{0, 0, 300, 100}, RGB(255, 255, 255));
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 30) << "the text is cut at the rectangle";
  EXPECT_EQ(box.bottom, 40);
}

TEST_F(TextTest, FontsFromNamesSizesAndWeights) {
  // A negative height asks for the em size, here 24 pixels without internal leading; the next
  // font's positive 20 includes it.
  HFONT big = CreateFontA(-24, 0, 0, 0, FW_BOLD, TRUE, TRUE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
  HFONT missing = CreateFontA(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "No Such Face At All");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(missing, nullptr);
  TEXTMETRICA tm;
  SelectObject(screen, big);
  GetTextMetricsA(screen, &tm);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 24);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_TRUE(tm.tmItalic);
  EXPECT_TRUE(tm.tmUnderlined);
  SelectObject(screen, missing);
  GetTextMetricsA(screen, &tm);
  EXPECT_EQ(tm.tmHeight, 20) << "a positive height is the cell height";
  SIZE size;
  GetTextExtentPoint32A(screen, "abc", 3, &size);
  EXPECT_GT(size.cx, 10) << "a missing face falls back to an installed one";
  SetBkMode(screen, TRANSPARENT);
  TextOutA(screen, 0, 0, "abc", 3);
  RECT box = ink(RECT{0, 0, 100, 40}, RGB(255, 255, 255));
  EXPECT_LT(box.left, box.right) << "and draws";
  char face[LF_FACESIZE];
  EXPECT_GT(GetTextFaceA(screen, sizeof face, face), 0);
  // The name reported is the one asked for, not that of the font standing in for it.
  EXPECT_STREQ(face, "No Such Face At All");
  SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
  DeleteObject(big);
  DeleteObject(missing);
}

TEST_F(TextTest, CharacterWidthsMatchTheExtent) {
  int widths[3];
  // The range includes both ends, so 'a' to 'c' fills three entries.
  ASSERT_TRUE(GetCharWidth32A(screen, 'a', 'c', widths));
  SIZE size;
  GetTextExtentPoint32A(screen, "abc", 3, &size);
  EXPECT_EQ(widths[0] + widths[1] + widths[2], size.cx);
}

TEST_F(TextTest, BadArgumentsFailQuietly) {
  // A handle that no call here has returned; the functions must refuse it instead of following it
  // as a pointer.
  HDC bad = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x46001234));
  SIZE size;
  TEXTMETRICA tm;
  EXPECT_FALSE(TextOutA(bad, 0, 0, "x", 1));
  EXPECT_FALSE(TextOutA(screen, 0, 0, "x", -1));
  EXPECT_FALSE(GetTextExtentPoint32A(bad, "x", 1, &size));
  // The count of 3 matters: it claims characters that a null string cannot supply.
  EXPECT_FALSE(GetTextExtentPoint32A(screen, nullptr, 3, &size));
  EXPECT_FALSE(GetTextMetricsA(bad, &tm));
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  // Adding the run's width to this x would pass INT32_MAX. Text wholly off the screen still counts
  // as drawn, so the call succeeds.
  EXPECT_TRUE(TextOutA(screen, INT32_MAX - 5, INT32_MIN + 5, "xyz", 3));
  // INT32_MIN has no positive counterpart in 32 bits, so a plain negation to get the em size would
  // overflow. Drawing with the font must still succeed.
  HFONT huge = CreateFontA(INT32_MIN, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SelectObject(screen, huge);
  EXPECT_TRUE(TextOutA(screen, 0, 0, "x", 1));
  SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
  DeleteObject(huge);
}

}  // namespace
