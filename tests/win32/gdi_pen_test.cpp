// Pens as Win32 draws them: widths 0 to 4 centred on the outline, round joins,
// styles, lines that leave out their last pixel.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Draws lines, rectangles and ellipses with many pens and checks which pixels they cover. Each
// test starts on a white area with the null brush selected, so outlines appear alone unless a test
// picks a brush. Simple shapes are compared with a predicate. Wide outlines are compared with a
// second way of drawing them, using raster operations that cancel out or invert. Pens are shared
// state in the screen DC, so a test that creates one selects another, or restores the DC, before
// deleting it.
class PenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fill(kArea, RGB(255, 255, 255));
    SelectObject(screen, GetStockObject(NULL_BRUSH));
  }
  void TearDown() override {
    // Some tests finish with a stock pen such as NULL_PEN still selected, so the default pen is
    // put back here.
    SelectObject(screen, GetStockObject(BLACK_PEN));
    ScreenTest::TearDown();
  }

  static constexpr RECT kArea{0, 0, 60, 60};
};

// Whether v lies in the band of a pen of width w centred on line c.
bool in_band(int v, int c, int w) { return v >= c - w / 2 && v <= c - w / 2 + w - 1; }

struct WidthCase {
  int width;
  bool round;  // the outermost corner pixel of each corner left out
  // The total number of black pixels, worked out by hand as a check apart from the predicate in
  // the test.
  int pixels;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter in its
// messages, in place of a dump of bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << "width " << c.width << (c.round ? ", round corners, " : ", ") << c.pixels << " pixels";
}

class PenWidth : public PenTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PenWidth, RectangleOutlineIsCentredOnTheEdges) {
  const WidthCase c = GetParam();
  HPEN pen = CreatePen(PS_SOLID, c.width, RGB(0, 0, 0));
  SelectObject(screen, pen);
  Rectangle(screen, 10, 10, 30, 25);
  // A pen of width 0 still draws one pixel wide.
  int w = std::max(1, c.width);
  auto drawn = [&](int x, int y) {
    // Rectangle leaves out its right and bottom coordinates, so the outline's centre lines run
    // through column 29 and row 24, not 30 and 25.
    const int left = 10, right = 29, top = 10, bottom = 24;
    // Halving rounds down, so an even width has its extra pixel on the left and top: around column
    // 10, width 3 covers 9 to 11 and width 4 covers 8 to 11.
    bool span_x = x >= left - w / 2 && x <= right - w / 2 + w - 1;
    bool span_y = y >= top - w / 2 && y <= bottom - w / 2 + w - 1;
    bool band = ((in_band(x, left, w) || in_band(x, right, w)) && span_y) ||
                ((in_band(y, top, w) || in_band(y, bottom, w)) && span_x);
    // The four extreme pixels of the outer box, which the round joins of pens 3 and 4 pixels wide
    // leave white.
    bool corner = (x == left - w / 2 || x == right - w / 2 + w - 1) && (y == top - w / 2 || y == bottom - w / 2 + w - 1);
    return band && !(c.round && corner);
  };
  expect_pixels(kArea, drawn, RGB(0, 0, 0), RGB(255, 255, 255));
  int count = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) count += GetPixel(screen, x, y) == RGB(0, 0, 0);
  EXPECT_EQ(count, c.pixels);
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

// For width 3 the outer box is 22 by 17. The two horizontal bands take 2 * 3 * 22 = 132 pixels,
// the vertical ones between them 2 * 3 * 11 = 66, and four corners drop out, which leaves 194.
// Width 4 has a box of 23 by 18 and comes to 184 + 80 - 4 = 260.
INSTANTIATE_TEST_SUITE_P(Widths, PenWidth,
                         ::testing::Values(WidthCase{0, false, 2 * 20 + 2 * 13}, WidthCase{1, false, 2 * 20 + 2 * 13},
                                           WidthCase{2, false, 2 * 2 * 21 + 2 * 2 * 12},
                                           WidthCase{3, true, 194}, WidthCase{4, true, 2 * 4 * 23 + 2 * 4 * 10 - 4}),
                         [](const ::testing::TestParamInfo<WidthCase>& param_info) {
                           return "Width" + std::to_string(param_info.param.width);
                         });

TEST_F(PenTest, NullPenFillsOnePixelLessEachWay) {
  SelectObject(screen, GetStockObject(NULL_PEN));
  SelectObject(screen, GetStockObject(BLACK_BRUSH));
  Rectangle(screen, 10, 10, 20, 15);
  // With a visible pen the shape would reach column 19 and row 14. Without one the fill stops at
  // column 18 and row 13.
  expect_pixels(kArea, [](int x, int y) { return x >= 10 && x < 19 && y >= 10 && y < 14; }, RGB(0, 0, 0),
                RGB(255, 255, 255));
}

TEST_F(PenTest, InsideFrameKeepsAWidePenWithinTheRectangle) {
  HPEN pen = CreatePen(PS_INSIDEFRAME, 3, RGB(0, 0, 0));
  SelectObject(screen, pen);
  Rectangle(screen, 10, 10, 30, 25);
  EXPECT_EQ(GetPixel(screen, 9, 15), RGB(255, 255, 255));
  // The left band is columns 10 to 12. A centred pen of this width would cover 9 to 11 instead,
  // which the checks on either side of the band rule out.
  EXPECT_EQ(GetPixel(screen, 10, 15), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 12, 15), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 13, 15), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen, 29, 15), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 30, 15), RGB(255, 255, 255));
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST_F(PenTest, LinesLeaveOutTheLastPixelAndPolylineJoinsSegments) {
  MoveToEx(screen, 5, 5, nullptr);
  LineTo(screen, 15, 5);
  expect_pixels(RECT{0, 4, 20, 7}, [](int x, int y) { return y == 5 && x >= 5 && x < 15; }, RGB(0, 0, 0),
                RGB(255, 255, 255));
  POINT now;
  GetCurrentPositionEx(screen, &now);
  // The current position moves to the end point although that pixel is not drawn, so a following
  // LineTo would begin by drawing it.
  EXPECT_EQ(now.x, 15);
  // The corner (15, 20) is drawn as the first pixel of the second segment, while (15, 30), the end
  // of the whole path, stays white.
  const POINT pts[] = {{5, 20}, {15, 20}, {15, 30}};
  Polyline(screen, pts, 3);
  expect_pixels(RECT{0, 18, 20, 32},
                [](int x, int y) { return (y == 20 && x >= 5 && x <= 15) || (x == 15 && y >= 20 && y < 30); },
                RGB(0, 0, 0), RGB(255, 255, 255));
}

TEST_F(PenTest, DiagonalLineStepsOnePixelPerColumn) {
  MoveToEx(screen, 10, 10, nullptr);
  LineTo(screen, 20, 20);
  expect_pixels(RECT{8, 8, 22, 22}, [](int x, int y) { return x == y && x >= 10 && x < 20; }, RGB(0, 0, 0),
                RGB(255, 255, 255));
}

TEST_F(PenTest, DottedPenShowsGapsAndFillsThemOnlyWhenOpaque) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(screen, pen);
  SetBkMode(screen, TRANSPARENT);
  MoveToEx(screen, 0, 5, nullptr);
  LineTo(screen, 40, 5);
  int black = 0, white = 0;
  // The conditional picks which counter to increment. Whatever is not black counts as a gap.
  for (int x = 0; x < 40; ++x) (GetPixel(screen, x, 5) == RGB(0, 0, 0) ? black : white)++;
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(GetPixel(screen, 0, 5), RGB(0, 0, 0)) << "a style starts with a dash";

  SetBkMode(screen, OPAQUE);
  SetBkColor(screen, RGB(255, 0, 0));
  MoveToEx(screen, 0, 8, nullptr);
  LineTo(screen, 40, 8);
  for (int x = 0; x < 40; ++x) {
    COLORREF p = GetPixel(screen, x, 8);
    EXPECT_TRUE(p == RGB(0, 0, 0) || p == RGB(255, 0, 0)) << x;
    // Both lines start at x = 0 after a MoveToEx, so their dashes must fall on the same columns.
    // The background mode changes the gaps, not the pattern.
    EXPECT_EQ(p == RGB(0, 0, 0), GetPixel(screen, x, 5) == RGB(0, 0, 0)) << x;
  }
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST_F(PenTest, NullPenDrawsNoLine) {
  SelectObject(screen, GetStockObject(NULL_PEN));
  MoveToEx(screen, 0, 5, nullptr);
  LineTo(screen, 40, 5);
  expect_pixels(kArea, [](int, int) { return false; }, 0, RGB(255, 255, 255));
}

TEST_F(PenTest, EllipseStaysWithinItsBoxAndFillsItsMiddle) {
  SelectObject(screen, GetStockObject(BLACK_BRUSH));
  // The box holds columns 10 to 39 and rows 10 to 29, so column 40 and row 30 are the first ones
  // outside.
  Ellipse(screen, 10, 10, 40, 30);
  EXPECT_EQ(GetPixel(screen, 25, 20), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 10, 10), RGB(255, 255, 255)) << "corners of the box stay";
  EXPECT_EQ(GetPixel(screen, 39, 29), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen, 25, 10), RGB(0, 0, 0)) << "the top of the outline touches the box";
  EXPECT_EQ(GetPixel(screen, 25, 30), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen, 10, 20), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 40, 20), RGB(255, 255, 255));
}

size_t differences(const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
  size_t n = 0;
  // Stops at the shorter list. The callers compare snapshots of one screen, whose sizes agree.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST_F(PenTest, WideRectangleOutlineIsTheClosedPolylineAlongItsCentreLines) {
  // Drawn over each other in R2_XORPEN, the two leave the screen as it was
  // only if they cover the same pixels.
  const RECT kBoxes[] = {{10, 10, 30, 25}, {5, 8, 7, 9}, {20, 20, 21, 40}, {40, 30, 12, 6}, {-4, -3, 25, 15}, {30, 30, 31, 45}};
  // XOR also reveals a pixel covered twice within one shape, for instance where two segments join:
  // it would cancel itself and be missing from the outline.
  SetROP2(screen, R2_XORPEN);
  for (int width = 2; width <= 12; ++width) {
    HPEN pen = CreatePen(PS_SOLID, width, RGB(0x12, 0x34, 0x56));
    SelectObject(screen, pen);
    for (const RECT& r : kBoxes) {
      const std::vector<DWORD> before = snapshot();
      Rectangle(screen, r.left, r.top, r.right, r.bottom);
      // Without this check, two calls that both drew nothing would pass as equal.
      EXPECT_GT(differences(snapshot(), before), 0u) << "width " << width;
      // Boxes may be given with their corners swapped, and the path needs them in order, with the
      // exclusive edges pulled in by one. {40, 30, 12, 6} becomes columns 12 to 39 and rows 6 to
      // 29.
      const LONG l = std::min(r.left, r.right), t = std::min(r.top, r.bottom);
      const LONG rt = std::max(r.left, r.right) - 1, b = std::max(r.top, r.bottom) - 1;
      const POINT path[] = {{l, t}, {rt, t}, {rt, b}, {l, b}, {l, t}};
      Polyline(screen, path, 5);
      EXPECT_EQ(differences(snapshot(), before), 0u)
          << "width " << width << ", box " << r.left << " " << r.top << " " << r.right << " " << r.bottom;
    }
    SelectObject(screen, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
  // The raster operation stays in the DC until it is changed, so the default is put back after the
  // loop.
  SetROP2(screen, R2_COPYPEN);
}

// A drag draws one outline at many places in turn: wherever it lies, even
// partly off the screen, it covers the pixels of the same outline drawn anew.
TEST_F(PenTest, OneOutlineDrawnAtPlaceAfterPlaceKeepsItsPixels) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  // The list returns to an earlier place and also crosses the screen's edges: at (w - 50, h - 20)
  // the 56 by 24 box hangs over by 6 columns and 4 rows.
  const POINT kPlaces[] = {{100, 100}, {108, 100}, {100, 100}, {3, 40}, {-20, -10}, {w - 50, h - 20}, {w - 60, 200},
                           {500, h - 30}, {400, 300}, {10, 2}};
  SetROP2(screen, R2_XORPEN);
  for (int width : {2, 3, 7}) {
    HPEN pen = CreatePen(PS_SOLID, width, RGB(0x12, 0x34, 0x56));
    SelectObject(screen, pen);
    for (const POINT& at : kPlaces) {
      const std::vector<DWORD> before = snapshot();
      Rectangle(screen, at.x, at.y, at.x + 56, at.y + 24);
      EXPECT_GT(differences(snapshot(), before), 0u) << "width " << width << " at " << at.x << " " << at.y;
      // The far sides lie at 56 - 1 = 55 and 24 - 1 = 23, since Rectangle leaves out its right and
      // bottom coordinates.
      const POINT path[] = {{at.x, at.y}, {at.x + 55, at.y}, {at.x + 55, at.y + 23}, {at.x, at.y + 23}, {at.x, at.y}};
      Polyline(screen, path, 5);
      EXPECT_EQ(differences(snapshot(), before), 0u) << "width " << width << " at " << at.x << " " << at.y;
    }
    SelectObject(screen, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
  SetROP2(screen, R2_COPYPEN);
}

// An outline inverted onto white shows the pixels of the same outline
// stored, whatever its width and however its rows lie against the vector
// groups and cache lines of the screen.
TEST_F(PenTest, InvertedOutlineCoversThePixelsOfTheStoredOne) {
  const auto pixels = [&](const RECT& area) {
    std::vector<COLORREF> out;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) out.push_back(GetPixel(screen, x, y));
    return out;
  };
  for (int pen_width : {2, 3, 7}) {
    HPEN pen = CreatePen(PS_SOLID, pen_width, RGB(0, 0, 0));
    SelectObject(screen, pen);
    for (int width = 1; width <= 40; width += 3) {
      // Seventeen starts in a row put the left edge at every offset within a group of 16 pixels.
      for (int x = 20; x < 37; ++x) {
        // The widest pen reaches 3 pixels beyond the box, so a margin of 8 leaves room to see
        // strays.
        const RECT box{x, 20, x + width, 32}, area{x - 8, 12, x + width + 8, 40};
        const auto draw = [&](int mode) {
          fill(area, RGB(255, 255, 255));
          SetROP2(screen, mode);
          Rectangle(screen, box.left, box.top, box.right, box.bottom);
          return pixels(area);
        };
        const std::vector<COLORREF> stored = draw(R2_COPYPEN);
        // Black under R2_NOTXORPEN inverts what it meets, so white turns black like the stored
        // outline. A pixel covered twice would turn white again and differ.
        EXPECT_EQ(draw(R2_NOTXORPEN), stored) << "pen " << pen_width << ", width " << width << " at " << x;
      }
    }
    SetROP2(screen, R2_COPYPEN);
    SelectObject(screen, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

// Each call draws with what the DC holds at that moment, however often the
// same shape was drawn with what it held before.
struct ChangeCase {
  const char* name;
  void (*before)(HDC);  // after a 3-px red pen, the white brush and R2_COPYPEN are selected
  void (*change)(HDC);
  // The colours expected after the change, read at (10, 15) on the left side of the outline and at
  // (20, 17) in the interior.
  COLORREF outline, inside;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PenChange : public PenTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PenChange, TheNextShapeDrawsWithWhatTheDcHoldsNow) {
  const ChangeCase c = GetParam();
  // The saved level is kept by number, so the restore at the end also drops any level a case has
  // saved on top of it.
  const int saved = SaveDC(screen);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  SelectObject(screen, pen);
  SelectObject(screen, GetStockObject(WHITE_BRUSH));
  SetROP2(screen, R2_COPYPEN);
  c.before(screen);
  // The shape is drawn twice before the change, so the third call has the same arguments and
  // differs only in the state of the DC.
  for (int i = 0; i < 2; ++i) Rectangle(screen, 10, 10, 30, 25);
  // Painting over the earlier drawings makes sure the colours read below come from the last call.
  fill(kArea, RGB(255, 255, 255));
  c.change(screen);
  Rectangle(screen, 10, 10, 30, 25);
  EXPECT_EQ(GetPixel(screen, 10, 15), c.outline);
  EXPECT_EQ(GetPixel(screen, 20, 17), c.inside);
  // Restoring the DC also takes the red pen out of it, which has to happen before the pen is
  // deleted.
  RestoreDC(screen, saved);
  DeleteObject(pen);
}

// R2_NOTCOPYPEN stores the inverse of pen and brush, so red gives cyan and the white brush gives
// black.
INSTANTIATE_TEST_SUITE_P(
    Changes, PenChange,
    ::testing::Values(
        ChangeCase{"AnotherPen", [](HDC) {}, [](HDC dc) { SelectObject(dc, GetStockObject(BLACK_PEN)); },
                   RGB(0, 0, 0), RGB(255, 255, 255)},
        ChangeCase{"AnotherBrush", [](HDC) {}, [](HDC dc) { SelectObject(dc, GetStockObject(BLACK_BRUSH)); },
                   RGB(255, 0, 0), RGB(0, 0, 0)},
        ChangeCase{"AnotherMode", [](HDC) {}, [](HDC dc) { SetROP2(dc, R2_NOTCOPYPEN); }, RGB(0, 255, 255),
                   RGB(0, 0, 0)},
        ChangeCase{"DcPenColour",
                   [](HDC dc) {
                     // The stock DC pen stays selected throughout this case. Only its colour
                     // changes, so comparing pen handles would not notice the change.
                     SelectObject(dc, GetStockObject(DC_PEN));
                     SetDCPenColor(dc, RGB(255, 0, 0));
                   },
                   [](HDC dc) { SetDCPenColor(dc, RGB(0, 0, 255)); }, RGB(0, 0, 255), RGB(255, 255, 255)},
        // White changes nothing under R2_NOTXORPEN, black inverts.
        ChangeCase{"DcBrushColour",
                   [](HDC dc) {
                     SelectObject(dc, GetStockObject(DC_BRUSH));
                     SetDCBrushColor(dc, RGB(255, 255, 255));
                     // On a white screen this mode leaves the pen's own colour, so the outline is
                     // still expected to be red.
                     SetROP2(dc, R2_NOTXORPEN);
                   },
                   [](HDC dc) { SetDCBrushColor(dc, RGB(0, 0, 0)); }, RGB(255, 0, 0), RGB(0, 0, 0)},
        ChangeCase{"RestoredState",
                   [](HDC dc) {
                     // The red pen and white brush are saved here, then replaced by black ones for
                     // the first drawings. The change restores them without a SelectObject call.
                     SaveDC(dc);
                     SelectObject(dc, GetStockObject(BLACK_PEN));
                     SelectObject(dc, GetStockObject(BLACK_BRUSH));
                   },
                   [](HDC dc) { RestoreDC(dc, -1); }, RGB(255, 0, 0), RGB(255, 255, 255)}),
    [](const ::testing::TestParamInfo<ChangeCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(PenTest, HugeCoordinatesAreClippedNotOverflowed) {
  HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 0, 0));
  SelectObject(screen, pen);
  // The ends are 4,000,000,000 apart, more than a signed 32-bit number holds, yet the visible part
  // must still be drawn on row 5.
  MoveToEx(screen, -2000000000, 5, nullptr);
  LineTo(screen, 2000000000, 5);
  EXPECT_EQ(GetPixel(screen, 30, 5), RGB(0, 0, 0));
  // No pixels are read after these shapes: they only have to return, with sides 4,294,967,295
  // long.
  Rectangle(screen, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  Ellipse(screen, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  HPEN thin = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(screen, thin);
  // Walked pixel by pixel from its start, this dotted diagonal would take over four billion steps,
  // nearly all of them off the screen.
  MoveToEx(screen, INT32_MIN, INT32_MIN, nullptr);
  LineTo(screen, INT32_MAX, INT32_MAX);
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(thin);
}

}  // namespace
