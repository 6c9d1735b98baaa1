// MaskBlt, and BitBlt from another surface read in place: the source pixels
// behind each destination pixel, clipping, and what the mask chooses.
#include <cstdint>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Checks masked and plain block transfers by working out, for each destination pixel, which source
// pixel and which mask bit stand behind it. A source bitmap with a colour formula and a mask built
// from a predicate let the tests compute the expected picture instead of storing it. This raster
// operation leaves the destination as it is, so used as the background half of MAKEROP4 it shows
// where the mask was clear. The remaining tests compare with BitBlt or look for pixels that must
// not change.
constexpr DWORD keep_destination = 0x00AA0029;

// A 32-bit bitmap selected into a memory DC of its own, pixel (x, y) coloured colour_at(x, y).
struct Source {
  // Up to 8 by 8, red alone tells the column and green the row, so a shifted read shows up. Pixel
  // (1, 2) is RGB(50, 120, 14). In row 7 green is -80, which RGB cuts to the byte 176, still
  // unlike the other rows.
  static COLORREF colour_at(int x, int y) { return RGB(20 + 30 * x, 200 - 40 * y, 7 * x * y); }
  Source(HDC screen, int width, int height) {
    dc = CreateCompatibleDC(screen);
    bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) SetPixel(dc, x, y, colour_at(x, y));
  }
  ~Source() {
    // The bitmap must be out of the DC before it can be deleted, so the old one is selected back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

// A monochrome bitmap whose bit (x, y) is set where on(x, y) holds.
template <class On>
HBITMAP mask_bitmap(int width, int height, On on) {
  // CreateBitmap expects rows padded to 16 bits: 9 pixels take 2 bytes and 17 take 4.
  const int row_bytes = (width + 15) / 16 * 2;
  std::vector<BYTE> bits(static_cast<size_t>(row_bytes) * height);
  // The leftmost pixel is the top bit of its byte, so x = 9 sets 0x40 in the row's second byte.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (on(x, y)) bits[static_cast<size_t>(y) * row_bytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  return CreateBitmap(width, height, 1, 1, bits.data());
}

// True for one pixel in three, moving one column right with each row: (0, 0), (1, 1), (2, 2). A
// mask read one column off gives a different pattern.
bool checker(int x, int y) { return (x + 2 * y) % 3 == 0; }

class MaskBltTest : public ScreenTest {};

TEST_F(MaskBltTest, TheSourceShowsWhereTheMaskIsSetAndTheScreenElsewhere) {
  Source source(screen, 6, 5);
  HBITMAP mask = mask_bitmap(9, 7, checker);
  fill(RECT{0, 0, 60, 60}, RGB(1, 2, 3));
  // A clip leaves out the block's last column; the mask rectangle starts at (2, 1).
  IntersectClipRect(screen, 0, 0, 14, 60);
  ASSERT_TRUE(MaskBlt(screen, 10, 20, 5, 4, source.dc, 1, 1, mask, 2, 1, MAKEROP4(SRCCOPY, keep_destination)));
  // GetPixel returns CLR_INVALID outside the clip region, so the clip comes off before the pixels
  // are read.
  SelectClipRgn(screen, nullptr);
  // The loops reach past the block on each side to catch pixels drawn outside it.
  for (int y = 18; y < 26; ++y)
    for (int x = 8; x < 17; ++x) {
      const bool inside = x >= 10 && x < 14 && y >= 20 && y < 24;
      // For pixel (12, 20) the mask bit is (4, 1), and 4 + 2 = 6 divides by 3, so source pixel (3,
      // 1) shows, RGB(110, 160, 21).
      const bool shown = inside && checker(x - 10 + 2, y - 20 + 1);
      EXPECT_EQ(GetPixel(screen, x, y), shown ? Source::colour_at(x - 10 + 1, y - 20 + 1) : RGB(1, 2, 3))
          << x << ", " << y;
    }
  DeleteObject(mask);
}

TEST_F(MaskBltTest, EachPixelTakesTheForegroundOrTheBackgroundOperation) {
  struct Case {
    DWORD fore, back;
  };
  const Case cases[] = {{SRCCOPY, keep_destination}, {SRCINVERT, DSTINVERT}, {PATCOPY, SRCAND},
                        {BLACKNESS, MERGEPAINT},     {keep_destination, SRCCOPY}};
  Source source(screen, 8, 8);
  HBITMAP mask = mask_bitmap(8, 8, checker);
  HBRUSH brush = CreateSolidBrush(RGB(90, 0, 160));
  // Of the operations listed, PATCOPY alone reads the brush.
  HGDIOBJ old_brush = SelectObject(screen, brush);
  for (const Case& c : cases) {
    // Three copies of one destination, 20 columns apart: one for MaskBlt and one for each operation alone.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 48; ++x) SetPixel(screen, x, y, RGB(x % 20 * 9, y * 17, 100));
    ASSERT_TRUE(MaskBlt(screen, 0, 0, 8, 8, source.dc, 0, 0, mask, 0, 0, MAKEROP4(c.fore, c.back)));
    BitBlt(screen, 20, 0, 8, 8, source.dc, 0, 0, c.fore);
    BitBlt(screen, 40, 0, 8, 8, source.dc, 0, 0, c.back);
    // A set mask bit must match the copy at x + 20, drawn with the foreground operation, and a
    // clear one the copy at x + 40.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(GetPixel(screen, x, y), GetPixel(screen, x + (checker(x, y) ? 20 : 40), y))
            << std::hex << c.fore << "/" << c.back << " at " << std::dec << x << ", " << y;
  }
  SelectObject(screen, old_brush);
  DeleteObject(brush);
  DeleteObject(mask);
}

TEST_F(MaskBltTest, AMissingMaskIsABitBltAndABadOneFails) {
  Source source(screen, 4, 4);
  fill(RECT{0, 0, 40, 40}, RGB(1, 2, 3));
  EXPECT_TRUE(MaskBlt(screen, 0, 0, 4, 4, source.dc, 0, 0, nullptr, 0, 0, MAKEROP4(SRCCOPY, keep_destination)));
  EXPECT_EQ(GetPixel(screen, 3, 2), Source::colour_at(3, 2)) << "the foreground operation everywhere";

  HBITMAP colour_mask = CreateBitmap(4, 4, 1, 32, nullptr);
  HBITMAP small_mask = mask_bitmap(4, 4, [](int, int) { return true; });
  EXPECT_FALSE(MaskBlt(screen, 10, 0, 4, 4, source.dc, 0, 0, colour_mask, 0, 0, MAKEROP4(SRCCOPY, keep_destination)))
      << "a mask that is not monochrome";
  // Four columns starting at mask column 1 would need column 4, and the mask ends at column 3.
  EXPECT_FALSE(MaskBlt(screen, 10, 0, 4, 4, source.dc, 0, 0, small_mask, 1, 0, MAKEROP4(SRCCOPY, keep_destination)))
      << "a mask rectangle that does not cover the source";
  EXPECT_FALSE(MaskBlt(screen, 10, 0, 4, 4, source.dc, 0, 0, small_mask, 0, -1, MAKEROP4(SRCCOPY, keep_destination)));
  for (int y = 0; y < 4; ++y)
    for (int x = 10; x < 14; ++x) EXPECT_EQ(GetPixel(screen, x, y), RGB(1, 2, 3)) << "nothing drawn";
  DeleteObject(colour_mask);
  DeleteObject(small_mask);
}

// BitBlt from a memory bitmap reads it in place: only the pixels whose source
// exists are drawn, top-down and bottom-up bitmaps alike.
TEST_F(MaskBltTest, ABlitFromABitmapDrawsOnlyThePixelsItsSourceHas) {
  Source source(screen, 4, 3);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 3;  // bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bottom_up = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC bottom_up_dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(bottom_up_dc, bottom_up);
  // Copying through the DC gives both bitmaps the same picture, though their rows lie in opposite
  // order in memory.
  BitBlt(bottom_up_dc, 0, 0, 4, 3, source.dc, 0, 0, SRCCOPY);
  for (HDC from : {source.dc, bottom_up_dc}) {
    fill(RECT{0, 0, 40, 40}, RGB(1, 2, 3));
    // The block asks for source columns -2 to 5 and rows -1 to 6. The 4 by 3 bitmap has just the
    // part that lands on columns 12 to 15 and rows 11 to 13.
    ASSERT_TRUE(BitBlt(screen, 10, 10, 8, 8, from, -2, -1, SRCCOPY));
    for (int y = 8; y < 20; ++y)
      for (int x = 8; x < 20; ++x) {
        const int sx = x - 10 - 2, sy = y - 10 - 1;
        const bool has = x >= 10 && y >= 10 && sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
        EXPECT_EQ(GetPixel(screen, x, y), has ? Source::colour_at(sx, sy) : RGB(1, 2, 3)) << x << ", " << y;
      }
  }
  SelectObject(bottom_up_dc, old);
  DeleteDC(bottom_up_dc);
  DeleteObject(bottom_up);
}

}  // namespace
