// DrawTextA: alignment, lines, word breaks, DT_CALCRECT, prefixes and ellipses.
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Draws or measures strings with DrawTextA on the test screen and checks the results against
// metrics of the same device context, or against the pixels of a plainer string. SetUp gives each
// test a white 400x200 area, DEFAULT_GUI_FONT and that font's metrics in tm. Expected widths come
// from extent(), and drawn positions from the box of non-white pixels. A test that draws several
// times for comparison whitens the area in between, since ink left over would count as ink of the
// next text.
class DrawTextTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fill(RECT{0, 0, 400, 200}, RGB(255, 255, 255));
    SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(screen, TRANSPARENT);
    // Must follow the SelectObject above: the metrics are those of the font selected at the time,
    // so tm says nothing about a font a test selects later.
    GetTextMetricsA(screen, &tm);
  }

  // GetTextExtentPoint32A gives '&' a width like any other character, so the width expected of a
  // prefixed text is taken from the string without its mark. The font measured is the one selected
  // at the time of the call.
  SIZE extent(const char* s) const {
    SIZE size;
    GetTextExtentPoint32A(screen, s, static_cast<int>(std::strlen(s)), &size);
    return size;
  }

  // First and one past the last column (or row) of area with ink on white.
  std::pair<int, int> columns(const RECT& area) const {
    RECT box = ink(area, RGB(255, 255, 255));
    return {box.left, box.right};
  }
  std::pair<int, int> rows(const RECT& area) const {
    RECT box = ink(area, RGB(255, 255, 255));
    return {box.top, box.bottom};
  }

  TEXTMETRICA tm{};
};

TEST_F(DrawTextTest, HorizontalAlignment) {
  const char* text = "Caption";
  const int w = extent(text).cx;
  struct Case {
    UINT format;
    // Left edge of the text in the box from 10 to 210. For w = 40 the three cases give 10, 10 +
    // 160 / 2 = 90 and 210 - 40 = 170.
    int left;
  } cases[] = {{DT_LEFT, 10}, {DT_CENTER, 10 + (200 - w) / 2}, {DT_RIGHT, 210 - w}};
  for (const Case& c : cases) {
    fill(RECT{0, 0, 400, 200}, RGB(255, 255, 255));
    RECT r{10, 10, 210, 40};
    DrawTextA(screen, text, -1, &r, c.format | DT_SINGLELINE);
    auto [first, last] = columns(RECT{0, 0, 400, 60});
    // Ink need not fill the advance width exactly, so it may start up to 2 pixels after the
    // computed edge and end 1 pixel past the computed width.
    EXPECT_GE(first, c.left) << c.format;
    EXPECT_LE(last, c.left + w + 1) << c.format;
    EXPECT_LE(first, c.left + 2) << c.format;
  }
}

TEST_F(DrawTextTest, VerticalCentreOfASingleLine) {
  RECT r{10, 10, 210, 60};
  int h = DrawTextA(screen, "Mid", -1, &r, DT_SINGLELINE | DT_VCENTER);
  // Half of what the 50 pixel box leaves over, rounded down: a height of 13 gives 10 + 37 / 2 =
  // 28, and the call then returns 18 + 13 = 31 rather than the line height.
  int top = 10 + (50 - tm.tmHeight) / 2;
  EXPECT_EQ(h, top - 10 + tm.tmHeight) << "the offset from the top to the bottom of the text";
  auto [first, last] = rows(RECT{0, 0, 400, 100});
  EXPECT_GE(first, top);
  EXPECT_LE(last, top + tm.tmHeight);
}

TEST_F(DrawTextTest, LinesAndWordBreaks) {
  RECT r{0, 0, 1000, 1000};
  // Both "\n" and "\r\n" end a line. DT_CALCRECT also pulls the right edge in from 1000 to the end
  // of the widest line.
  EXPECT_EQ(DrawTextA(screen, "one\ntwo\r\nthree", -1, &r, DT_CALCRECT), 3 * tm.tmHeight);
  EXPECT_EQ(r.bottom, 3 * tm.tmHeight);
  EXPECT_EQ(r.right, extent("three").cx);

  const int word = extent("word").cx, space = extent(" ").cx;
  // Exactly two words and the space between them fit, so five words fall into lines of 2, 2 and 1.
  // The space at each break adds nothing to the measured width.
  RECT narrow{0, 0, 2 * word + space, 1000};
  int h = DrawTextA(screen, "word word word word word", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 3 * tm.tmHeight) << "two words a line";
  EXPECT_EQ(narrow.right, 2 * word + space);

  RECT single{0, 0, 10, 1000};
  EXPECT_EQ(DrawTextA(screen, "a\nb", -1, &single, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
  RECT tight{0, 0, 5, 1000};
  EXPECT_EQ(DrawTextA(screen, "unbreakable", -1, &tight, DT_WORDBREAK | DT_CALCRECT), tm.tmHeight)
      << "a word longer than the line stays whole";
}

TEST_F(DrawTextTest, CalcRectDrawsNothing) {
  // The box starts with no width or height; DT_CALCRECT has to move right and bottom out from the
  // top left corner, which stays at 10, 10.
  RECT r{10, 10, 10, 10};
  DrawTextA(screen, "Nothing drawn", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, 10 + extent("Nothing drawn").cx);
  EXPECT_EQ(r.bottom, 10 + tm.tmHeight);
  auto [first, last] = columns(RECT{0, 0, 400, 60});
  // With no ink on the screen the box found is empty, so its first column does not come before its
  // end.
  EXPECT_GE(first, last);
}

TEST_F(DrawTextTest, PrefixesUnderlineAndDoubleAmpersands) {
  // One rectangle for each call, because DT_CALCRECT overwrites the one it is given.
  RECT a{0, 0, 1000, 100}, b{0, 0, 1000, 100}, c{0, 0, 1000, 100};
  DrawTextA(screen, "&Save", -1, &a, DT_CALCRECT | DT_SINGLELINE);
  DrawTextA(screen, "Save", -1, &b, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(a.right, b.right);
  DrawTextA(screen, "&Save", -1, &c, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(c.right, extent("&Save").cx);
  RECT d{0, 0, 1000, 100};
  DrawTextA(screen, "R&&D", -1, &d, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(d.right, extent("R&D").cx);

  RECT draw{10, 10, 200, 40};
  DrawTextA(screen, "&Save", -1, &draw, DT_SINGLELINE);
  // The row expected just below the baseline, which lies tmAscent rows under the top of the text
  // at 10. The loop accepts one row above it to two below: an ascent of 11 gives row 22 and a
  // search of rows 21 to 24.
  int underline_row = 10 + tm.tmAscent + 1;
  bool found = false;
  for (int y = underline_row - 1; y <= underline_row + 2 && !found; ++y) {
    int run = 0;
    // Counts black pixels across the advance width of the S; a row passes as the underline with at
    // most one column missing.
    for (int x = 10; x < 10 + extent("S").cx; ++x) run += GetPixel(screen, x, y) == RGB(0, 0, 0);
    found = run >= extent("S").cx - 1;
  }
  EXPECT_TRUE(found) << "a solid line under the S";
}

TEST_F(DrawTextTest, EndEllipsisFitsTheBox) {
  const char* text = "A caption far too long for its box";
  // Room for the start of the text only, so the end has to give way to the dots.
  const int width = extent("A caption").cx;
  RECT r{10, 10, 10 + width, 40};
  DrawTextA(screen, text, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  auto [first, last] = columns(RECT{0, 0, 400, 60});
  EXPECT_LE(last, 10 + width);
  EXPECT_GE(first, 10);
  RECT calc{10, 10, 10 + width, 40};
  DrawTextA(screen, text, -1, &calc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  // The measured width is that of the shortened text: no wider than the box, no narrower than the
  // dots alone.
  EXPECT_LE(calc.right, 10 + width);
  EXPECT_GE(calc.right, 10 + extent("...").cx);
}

TEST_F(DrawTextTest, ClippedToTheRectangleUnlessNoClip) {
  RECT r{10, 10, 20, 40};
  DrawTextA(screen, "WWWWWWWW", -1, &r, DT_SINGLELINE);
  auto [first, last] = columns(RECT{0, 0, 400, 60});
  EXPECT_LE(last, 20);
  fill(RECT{0, 0, 400, 200}, RGB(255, 255, 255));
  DrawTextA(screen, "WWWWWWWW", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  auto [first2, last2] = columns(RECT{0, 0, 400, 60});
  // The same 10 pixel box ends at 20, so ink past 30 can only come from text running outside it.
  EXPECT_GT(last2, 30);
  (void)first;
  (void)first2;
}

TEST_F(DrawTextTest, TabsExpandToEightAverageCharacters) {
  RECT r{0, 0, 1000, 100};
  DrawTextA(screen, "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  // The "a" is narrower than the first tab stop, so "b" starts right at the stop: with an average
  // width of 6 that is column 48.
  EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + extent("b").cx);
}

// Texts that DrawTextA must lay out as the plain text beside them: the same
// pixels, the same DT_CALCRECT rectangle and the same height returned.
TEST_F(DrawTextTest, LaidOutAsItsPlainEquivalent) {
  // Measured rather than fixed, so that the boxes below fit exactly one word, three letters, or
  // three letters and the dots, whatever the font.
  const int word = extent("word").cx, abc = extent("abc").cx, dots = extent("...").cx;
  // Some rules the cases pin down: a single line drops its line breaks without leaving a gap; a
  // lone "\r" ends a line; a '&' at the very end is drawn; in "&&&a" the first two make one '&'
  // and the third marks the a, whose underline DT_HIDEPREFIX suppresses. Both spaces vanish at a
  // word break, the dots stay even in a box 2 pixels wide, and a marked letter cut off by the
  // ellipsis leaves no underline behind.
  struct Case {
    const char* text;
    int count;  // characters of text; -1: up to its end
    UINT format;
    int width;
    const char* plain;
    UINT plain_format;
  } cases[] = {
      {"a\r\nb\nc", -1, DT_SINGLELINE, 300, "abc", DT_SINGLELINE},
      {"one\r\rtwo", -1, 0, 300, "one\n\ntwo", 0},
      {"one\r\n\r\ntwo", -1, DT_CENTER, 300, "one\n\ntwo", DT_CENTER},
      {"end\r\n", -1, DT_RIGHT, 300, "end\n", DT_RIGHT},
      {"abcdef", 3, DT_SINGLELINE, 300, "abc", DT_SINGLELINE},
      {"x&", -1, DT_SINGLELINE, 300, "x&", DT_SINGLELINE | DT_NOPREFIX},
      {"&&&a", -1, DT_SINGLELINE | DT_HIDEPREFIX, 300, "&a", DT_SINGLELINE | DT_NOPREFIX},
      {"word  word", -1, DT_WORDBREAK, word, "word\nword", 0},
      {"&word word\nw&ord", -1, DT_WORDBREAK, word, "&word\nword\nw&ord", 0},
      {"abcdef", -1, DT_WORDBREAK | DT_EDITCONTROL, abc, "abc\ndef", 0},
      {"abcdefghij", -1, DT_SINGLELINE | DT_END_ELLIPSIS, abc + dots, "abc...", DT_SINGLELINE},
      {"abc", -1, DT_SINGLELINE | DT_END_ELLIPSIS, 2, "...", DT_SINGLELINE},
      {"&abcdefgh", -1, DT_SINGLELINE | DT_END_ELLIPSIS, abc + dots, "&abc...", DT_SINGLELINE},
      {"abcde&f", -1, DT_SINGLELINE | DT_END_ELLIPSIS, abc + dots, "abc...", DT_SINGLELINE},
      {"abcdefgh\nab\nabcdefgh", -1, DT_END_ELLIPSIS, abc + dots, "abc...\nab\nabc...", 0},
      {"a\tb\r\n\tc", -1, DT_EXPANDTABS, 300, "a\tb\n\tc", DT_EXPANDTABS},
  };
  const RECT area{0, 0, 400, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto draw = [&](const char* text, int count, UINT format) {
      fill(area, RGB(255, 255, 255));
      RECT r{10, 10, 10 + c.width, 150};
      DrawTextA(screen, text, count, &r, format);
      // A second rectangle with the same start, so that measuring does not depend on what the
      // drawing call did with the first.
      RECT calc{10, 10, 10 + c.width, 150};
      const int height = DrawTextA(screen, text, count, &calc, format | DT_CALCRECT);
      return std::tuple(snapshot(), height, calc.right, calc.bottom);
    };
    const auto [pixels, height, right, bottom] = draw(c.text, c.count, c.format);
    const auto [plain_pixels, plain_height, plain_right, plain_bottom] = draw(c.plain, -1, c.plain_format);
    EXPECT_TRUE(pixels == plain_pixels);
    EXPECT_EQ(height, plain_height);
    EXPECT_EQ(right, plain_right);
    EXPECT_EQ(bottom, plain_bottom);
    // Two blank screens would also compare equal. The plain text was drawn last and is still on
    // the screen here.
    EXPECT_LT(ink(area, RGB(255, 255, 255)).left, 400) << "something was drawn";
  }
}

// Text drawn through a clip, one rectangle cutting through glyphs or many
// pieces, leaves the pixels of the same text drawn unclipped where the clip
// holds, and the background elsewhere.
TEST_F(DrawTextTest, ClippedTextIsTheUnclippedTextWithinTheClip) {
  const RECT area{0, 0, 400, 200};
  const char* text = "Clipped glyphs, WWW and gjq\nsecond line of text";
  const auto draw = [&] {
    RECT r{10, 10, 390, 190};
    DrawTextA(screen, text, -1, &r, 0);
  };
  fill(area, RGB(255, 255, 255));
  draw();
  const std::vector<DWORD> unclipped = snapshot();
  const std::vector<DWORD> background = [&] {
    fill(area, RGB(255, 255, 255));
    return snapshot();
  }();

  // Lies inside the text's box, so its edges cut through glyphs instead of passing around them.
  HRGN one = CreateRectRgn(23, 13, 181, 27);
  HRGN pieces = CreateRectRgn(0, 0, 400, 200);
  for (int x = 12; x < 300; x += 9) {
    // Narrow slits 9 pixels apart whose width and ends vary with x. At x = 12 the slit runs from
    // 12 to 13 and from row 13 to 38; at x = 21 from 21 to 23 and from row 8 to 39.
    HRGN hole = CreateRectRgn(x, 8 + x % 7, x + 1 + x % 4, 40 - x % 5);
    CombineRgn(pieces, pieces, hole, RGN_DIFF);
    DeleteObject(hole);
  }
  int width = 0, height = 0;
  Win32HostScreenPixels(&width, &height);
  for (HRGN clip : {one, pieces}) {
    fill(area, RGB(255, 255, 255));
    // The device context takes a copy of the region, so clip can still be queried below and
    // deleted at the end.
    SelectClipRgn(screen, clip);
    draw();
    SelectClipRgn(screen, nullptr);
    const std::vector<DWORD> through = snapshot();
    int wrong = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        // A snapshot holds full screen rows, so the stride is the screen's width and not that of
        // area.
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        // The count goes up only on a mismatch, since && evaluates its right side last; the first
        // three wrong pixels are reported one by one, the others only counted.
        if (through[i] != (PtInRegion(clip, x, y) ? unclipped[i] : background[i]) && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_TRUE(unclipped != background) << "the text was drawn";
  DeleteObject(one);
  DeleteObject(pieces);
}

// A face measures a character before any is drawn and draws it later: the
// widths it answers do not change once the glyphs are rendered.
TEST_F(DrawTextTest, WidthsStayTheSameOnceTheGlyphsAreDrawn) {
  // No other test in this file uses this font, so the first measurement comes before any of them
  // could have drawn its glyphs.
  HFONT font = CreateFontA(-23, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
  HGDIOBJ old = SelectObject(screen, font);
  const char* text = "Quickly measured, then drawn: Wjg";
  const SIZE before = extent(text);
  RECT calc_before{0, 0, 1000, 100};
  DrawTextA(screen, text, -1, &calc_before, DT_CALCRECT | DT_SINGLELINE);
  RECT r{0, 0, 400, 60};
  DrawTextA(screen, text, -1, &r, DT_SINGLELINE);
  const SIZE after = extent(text);
  RECT calc_after{0, 0, 1000, 100};
  DrawTextA(screen, text, -1, &calc_after, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(before.cx, after.cx);
  EXPECT_EQ(calc_before.right, calc_after.right);
  // Widths of zero would also agree before and after.
  EXPECT_GT(before.cx, 100);
  // A font must not be deleted while it is selected, so the old one goes back first.
  SelectObject(screen, old);
  DeleteObject(font);
}

TEST_F(DrawTextTest, EmptyTextIsOneEmptyLine) {
  RECT r{10, 10, 100, 100};
  EXPECT_EQ(DrawTextA(screen, "", -1, &r, DT_CALCRECT), tm.tmHeight);
  EXPECT_EQ(r.right, 10);
  EXPECT_EQ(r.bottom, 10 + tm.tmHeight);
  RECT none{10, 10, 100, 100};
  // Null with a count of 0 is an empty text and still one line high; null with a count of 3 is
  // refused in BadArguments.
  EXPECT_EQ(DrawTextA(screen, nullptr, 0, &none, DT_CALCRECT), tm.tmHeight);
}

TEST_F(DrawTextTest, BadArguments) {
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(DrawTextA(nullptr, "x", 1, &r, 0), 0);
  EXPECT_EQ(DrawTextA(screen, "x", 1, nullptr, 0), 0);
  EXPECT_EQ(DrawTextA(screen, nullptr, 3, &r, 0), 0);
  // The width of this box, 4294967295, does not fit a signed 32-bit integer, so centring and
  // breaking must cope with that and still return a positive height.
  RECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_GT(DrawTextA(screen, "x y z", -1, &huge, DT_WORDBREAK | DT_CENTER), 0);
}

}  // namespace
