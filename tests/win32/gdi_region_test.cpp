// HRGN objects: creating, combining, asking and filling.
#include "gdi_screen_fixture.h"

namespace {

class RegionTest : public ScreenTest {};

TEST_F(RegionTest, CombineModes) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
  // `in` is a point the combined region must contain, `out` one it must not.
  struct Case {
    int mode, type;
    POINT in, out;
  };
  // The squares share 5 to 9 on both axes: (7, 7) lies in both, (2, 2) only in a, (12, 12) only in
  // b and (2, 12) in neither. OR, XOR and DIFF leave shapes that are no single rectangle, hence
  // COMPLEXREGION.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},
      {RGN_OR, COMPLEXREGION, {2, 2}, {2, 12}},
      {RGN_XOR, COMPLEXREGION, {12, 12}, {7, 7}},
      {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}},
      {RGN_COPY, SIMPLEREGION, {7, 7}, {12, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
    EXPECT_TRUE(PtInRegion(out, c.in.x, c.in.y)) << c.mode;
    EXPECT_FALSE(PtInRegion(out, c.out.x, c.out.y)) << c.mode;
  }
  // AND needs a second source region, and 99 is not a combine mode; both calls must report
  // failure.
  EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(out);
}

// However an empty region came about, it equals every other empty one.
TEST_F(RegionTest, EmptyRegionsAreEqualWhereverTheyCameFrom) {
  HRGN a = CreateRectRgn(10, 10, 20, 20), b = CreateRectRgn(30, 30, 40, 40);
  // The third route to an empty region: left equals right, so it has height but no width.
  HRGN difference = CreateRectRgn(0, 0, 0, 0), overlap = CreateRectRgn(0, 0, 0, 0), made = CreateRectRgn(5, 5, 5, 9);
  EXPECT_EQ(CombineRgn(difference, a, a, RGN_DIFF), NULLREGION);
  EXPECT_EQ(CombineRgn(overlap, a, b, RGN_AND), NULLREGION);
  EXPECT_TRUE(EqualRgn(difference, made));
  EXPECT_TRUE(EqualRgn(overlap, difference));
  EXPECT_FALSE(EqualRgn(difference, a));
  EXPECT_FALSE(EqualRgn(a, overlap));
  for (HRGN h : {a, b, difference, overlap, made}) DeleteObject(h);
}

TEST_F(RegionTest, BoxesOffsetsAndEquality) {
  RECT r{30, 40, 10, 20};  // given backwards
  // The corners are put in order on creation: 30, 40, 10, 20 becomes 10, 20, 30, 40.
  HRGN a = CreateRectRgnIndirect(&r), b = CreateRectRgn(0, 0, 1, 1);
  RECT box;
  EXPECT_EQ(GetRgnBox(a, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 40);
  EXPECT_TRUE(SetRectRgn(b, 0, 0, 20, 20));
  // Moves 0, 0, 20, 20 to 10, 20, 30, 40, which is exactly a.
  EXPECT_EQ(OffsetRgn(b, 10, 20), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(a, b));
  // Right and bottom are exclusive, so the probe reaches only to pixel (10, 20), the single one it
  // shares with a.
  RECT probe{0, 0, 11, 21};
  EXPECT_TRUE(RectInRegion(a, &probe));
  SetRectRgn(b, 5, 5, 5, 9);
  EXPECT_EQ(GetRgnBox(b, &box), NULLREGION);
  EXPECT_EQ(OffsetRgn(a, INT32_MAX, 0), ERROR) << "refused rather than overflowed";
  DeleteObject(a);
  DeleteObject(b);
}

TEST_F(RegionTest, FillAndInvertRegion) {
  fill(RECT{0, 0, 30, 30}, RGB(255, 255, 255));
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(20, 20, 25, 25);
  // The destination is also a source here, so the result must not be built over a while it is
  // still being read.
  CombineRgn(a, a, b, RGN_OR);
  EXPECT_TRUE(FillRgn(screen, a, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 22, 22), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 15, 15), RGB(255, 255, 255));
  // b still holds only the second square, so just that one turns from black back to white.
  EXPECT_TRUE(InvertRgn(screen, b));
  EXPECT_EQ(GetPixel(screen, 22, 22), RGB(255, 255, 255));
  DeleteObject(a);
  DeleteObject(b);
}

TEST_F(RegionTest, BadRegionHandles) {
  // A made-up handle value. Functions that return a region type must answer ERROR, the others
  // FALSE.
  HRGN junk = reinterpret_cast<HRGN>(static_cast<uintptr_t>(0x45001234));
  RECT r;
  EXPECT_EQ(GetRgnBox(junk, &r), ERROR);
  EXPECT_FALSE(PtInRegion(junk, 0, 0));
  EXPECT_FALSE(SetRectRgn(junk, 0, 0, 1, 1));
  EXPECT_FALSE(FillRgn(screen, junk, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(SelectClipRgn(screen, junk), ERROR);
}

}  // namespace
