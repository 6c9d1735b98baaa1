// DrawEdge and DrawFocusRect: the classic 3D look, pixel by pixel.
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Draws 3D edges and focus rectangles on the screen DC and reads the pixels back to check which
// colour lands where. Set-up paints a patch in a background colour no edge uses, so a pixel still
// holding it was not drawn. Some tests compare against fixed coordinates and colours. Others draw
// the same picture in two ways and compare the results, which lets them sweep sizes, edge types
// and viewport origins without listing the expected pixels.
class EdgeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fill(RECT{0, 0, 40, 40}, RGB(1, 2, 3));
  }
};

// The expected colours are literals, not GetSysColor results, so the tests hold only while the
// system's edge and face colours have these values.
const COLORREF kWhite = RGB(255, 255, 255), kLight = RGB(192, 192, 192), kShadow = RGB(128, 128, 128),
               kDark = RGB(0, 0, 0);

TEST_F(EdgeTest, RaisedEdgeIsLightAboveAndDarkBelow) {
  // Right and bottom are exclusive, so the outer ring lies on columns 10 and 29 and rows 10 and
  // 19, and the inner ring one pixel further in.
  RECT r{10, 10, 30, 20};
  EXPECT_TRUE(DrawEdge(screen, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
  EXPECT_EQ(GetPixel(screen, 15, 10), kLight) << "outer top";
  EXPECT_EQ(GetPixel(screen, 10, 15), kLight) << "outer left";
  EXPECT_EQ(GetPixel(screen, 15, 19), kDark) << "outer bottom";
  EXPECT_EQ(GetPixel(screen, 29, 15), kDark) << "outer right";
  EXPECT_EQ(GetPixel(screen, 29, 10), kDark) << "the top-right corner belongs to the dark side";
  EXPECT_EQ(GetPixel(screen, 10, 19), kDark) << "so does the bottom-left one";
  EXPECT_EQ(GetPixel(screen, 15, 11), kWhite) << "inner top";
  EXPECT_EQ(GetPixel(screen, 15, 18), kShadow) << "inner bottom";
  EXPECT_EQ(GetPixel(screen, 28, 15), kShadow) << "inner right";
  EXPECT_EQ(GetPixel(screen, 15, 15), kLight) << "the middle in the face colour";
  // BF_ADJUST takes both rings off each side: 10 + 2 = 12, 30 - 2 = 28 and 20 - 2 = 18.
  EXPECT_EQ(r.left, 12);
  EXPECT_EQ(r.top, 12);
  EXPECT_EQ(r.right, 28);
  EXPECT_EQ(r.bottom, 18);
}

TEST_F(EdgeTest, SunkenEdgeIsDarkAboveAndLightBelow) {
  RECT r{10, 10, 30, 20};
  DrawEdge(screen, &r, EDGE_SUNKEN, BF_RECT);
  EXPECT_EQ(GetPixel(screen, 15, 10), kShadow);
  EXPECT_EQ(GetPixel(screen, 15, 11), kDark);
  EXPECT_EQ(GetPixel(screen, 15, 19), kWhite);
  EXPECT_EQ(GetPixel(screen, 15, 18), kLight);
  EXPECT_EQ(GetPixel(screen, 15, 15), RGB(1, 2, 3)) << "no BF_MIDDLE, no fill";
  EXPECT_EQ(r.left, 10) << "no BF_ADJUST, no change";
}

// A face filled first and an edge drawn over it leave what the edge with
// BF_MIDDLE leaves alone, at every size down to a single pixel.
TEST_F(EdgeTest, MiddleFillsAllTheEdgeLeavesAsAFaceFillUnderneathWould) {
  const RECT area{0, 0, 12, 12};
  // The three EDGE_ values draw two rings and BDR_RAISEDOUTER just the outer one, so the middle
  // begins at a different depth.
  for (UINT edge : {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, BDR_RAISEDOUTER}) {
    // Width 0 makes an empty rectangle. Below 4 pixels the two-pixel borders of opposite sides
    // meet or overlap and leave no middle.
    for (int width = 0; width <= 7; ++width) {
      for (int height : {1, 2, 3, 4, 9}) {
        RECT r{2, 2, 2 + width, 2 + height};
        fill(area, RGB(1, 2, 3));
        FillRect(screen, &r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(screen, &r, edge, BF_RECT);
        // Row by row, twelve pixels to a row: pixel (3, 2) is entry 2 * 12 + 3 = 27.
        std::vector<COLORREF> under;
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 12; ++x) under.push_back(GetPixel(screen, x, y));
        fill(area, RGB(1, 2, 3));
        DrawEdge(screen, &r, edge, BF_RECT | BF_MIDDLE);
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 12; ++x)
            ASSERT_EQ(GetPixel(screen, x, y), under[static_cast<size_t>(y) * 12 + x])
                << "edge " << edge << ", " << width << " by " << height << ", at " << x << ", " << y;
      }
    }
  }
}

TEST_F(EdgeTest, OnlyTheFlaggedSides) {
  RECT r{10, 10, 30, 20};
  DrawEdge(screen, &r, BDR_RAISEDOUTER, BF_BOTTOM);
  EXPECT_EQ(GetPixel(screen, 15, 19), kDark);
  EXPECT_EQ(GetPixel(screen, 15, 10), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(screen, 10, 15), RGB(1, 2, 3));
}

// Through a viewport origin an edge lands where its rectangle shifted lands
// without one; on a monochrome bitmap each colour becomes black or white as
// the system colour's brush does there.
TEST_F(EdgeTest, EdgesFollowTheViewportAndTheSurface) {
  const struct {
    UINT edge, flags;
  } cases[] = {{EDGE_RAISED, BF_RECT | BF_MIDDLE}, {EDGE_SUNKEN, BF_RECT | BF_SOFT}, {EDGE_ETCHED, BF_TOP | BF_RIGHT},
               {EDGE_BUMP, BF_RECT | BF_FLAT | BF_MIDDLE}, {EDGE_RAISED, BF_RECT | BF_MONO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    fill(RECT{0, 0, 60, 40}, RGB(1, 2, 3));
    // The rectangle below moved by the viewport origin (7, 3): 10 + 7 = 17, 10 + 3 = 13, 40 + 7 =
    // 47, 30 + 3 = 33.
    RECT shifted{17, 13, 47, 33};
    DrawEdge(screen, &shifted, c.edge, c.flags);
    const std::vector<DWORD> plain = snapshot();
    fill(RECT{0, 0, 60, 40}, RGB(1, 2, 3));
    SetViewportOrgEx(screen, 7, 3, nullptr);
    RECT r{10, 10, 40, 30};
    DrawEdge(screen, &r, c.edge, c.flags);
    // The origin goes back to zero before the next case, whose first drawing is the unshifted
    // reference.
    SetViewportOrgEx(screen, 0, 0, nullptr);
    EXPECT_TRUE(snapshot() == plain);
  }

  HDC mono = CreateCompatibleDC(screen);
  HBITMAP bits = CreateBitmap(8, 8, 1, 1, nullptr);
  SelectObject(mono, bits);
  RECT all{0, 0, 8, 8};
  FillRect(mono, &all, GetSysColorBrush(COLOR_3DDKSHADOW));
  const COLORREF dark = GetPixel(mono, 0, 0);
  FillRect(mono, &all, GetSysColorBrush(COLOR_3DLIGHT));
  const COLORREF light = GetPixel(mono, 0, 0);
  // If both brushes gave the same colour here, the side checks below could not tell dark from
  // light.
  ASSERT_NE(dark, light);
  RECT r{0, 0, 8, 8};
  DrawEdge(mono, &r, BDR_SUNKENINNER, BF_RECT);
  const struct {
    int x, y;
    COLORREF want;
  } sides[] = {{3, 0, dark}, {0, 3, dark}, {3, 7, light}, {7, 3, light}};
  for (const auto& side : sides) EXPECT_EQ(GetPixel(mono, side.x, side.y), side.want) << side.x << ", " << side.y;
  // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
  DeleteDC(mono);
  DeleteObject(bits);
}

TEST_F(EdgeTest, FocusRectangleInvertsEveryOtherPixelAndUndoesItself) {
  fill(RECT{0, 0, 40, 40}, kWhite);
  RECT r{5, 5, 15, 10};
  DrawFocusRect(screen, &r);
  // The frame covers columns 5 to 14 and rows 5 to 9. Pixel (5, 5) has the even sum 10 and turns
  // black, while (6, 5) with 11 stays white.
  expect_pixels(RECT{0, 0, 20, 20}, [](int x, int y) {
    bool frame = x >= 5 && x < 15 && y >= 5 && y < 10 && (x == 5 || x == 14 || y == 5 || y == 9);
    return frame && (x + y) % 2 == 0;
  }, kDark, kWhite);
  DrawFocusRect(screen, &r);
  expect_pixels(RECT{0, 0, 20, 20}, [](int, int) { return false; }, kDark, kWhite);
}

}  // namespace
