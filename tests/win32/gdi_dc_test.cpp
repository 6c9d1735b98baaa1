// DCs: saved states, clipping, memory DCs, blits between bitmaps and the screen.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

// Works on the fixture's screen DC, 1024 by 768 pixels, which shows RGB(0, 128, 128) wherever a
// test has not drawn.
class DcTest : public ScreenTest {};

TEST_F(DcTest, SaveAndRestoreStates) {
  SetTextColor(screen, RGB(1, 1, 1));
  SetROP2(screen, R2_XORPEN);
  // Returns the level of the saved state, counted from 1, which RestoreDC accepts later.
  int first = SaveDC(screen);
  EXPECT_EQ(first, 1);
  SetTextColor(screen, RGB(2, 2, 2));
  SetROP2(screen, R2_NOT);
  IntersectClipRect(screen, 0, 0, 10, 10);
  EXPECT_EQ(SaveDC(screen), 2);
  SetTextColor(screen, RGB(3, 3, 3));
  // A negative number counts back from the newest state, so -1 is level 2 and the text colour goes
  // from 3 to 2.
  EXPECT_TRUE(RestoreDC(screen, -1));
  EXPECT_EQ(GetTextColor(screen), RGB(2, 2, 2));
  // A positive number names a level. Restoring it also uses it up, so asking for level 1 again
  // fails below.
  EXPECT_TRUE(RestoreDC(screen, first));
  EXPECT_EQ(GetTextColor(screen), RGB(1, 1, 1));
  EXPECT_EQ(GetROP2(screen), R2_XORPEN);
  RECT box;
  GetClipBox(screen, &box);
  EXPECT_EQ(box.right, 1024) << "the clip went with the state";
  EXPECT_FALSE(RestoreDC(screen, 1)) << "nothing saved any more";
  EXPECT_FALSE(RestoreDC(screen, 0));
}

TEST_F(DcTest, GetPixelOutsideTheScreenOrClipIsInvalid) {
  EXPECT_EQ(GetPixel(screen, -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(screen, 1024, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(screen, 0, 768), CLR_INVALID);
  // The extreme coordinates must be refused without overflowing on the way.
  EXPECT_EQ(GetPixel(screen, INT32_MIN, INT32_MAX), CLR_INVALID);
  EXPECT_EQ(GetPixel(screen, 0, 0), RGB(0, 128, 128)) << "an empty desktop shows COLOR_BACKGROUND";
  // The clip applies to reading as well as drawing, so (2, 2) can be neither read nor set until it
  // is lifted.
  ExcludeClipRect(screen, 0, 0, 5, 5);
  EXPECT_EQ(GetPixel(screen, 2, 2), CLR_INVALID);
  EXPECT_EQ(SetPixel(screen, 2, 2, RGB(255, 0, 0)), CLR_INVALID);
  EXPECT_EQ(SetPixel(screen, 6, 6, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(screen, 6, 6), RGB(255, 0, 0));
  SelectClipRgn(screen, nullptr);
  EXPECT_EQ(GetPixel(screen, 2, 2), RGB(0, 128, 128));
}

TEST_F(DcTest, ClipRegionsLimitDrawing) {
  fill(RECT{0, 0, 40, 40}, RGB(255, 255, 255));
  HRGN rgn = CreateRectRgn(10, 10, 20, 20);
  EXPECT_EQ(SelectClipRgn(screen, rgn), SIMPLEREGION);
  DeleteObject(rgn);  // the DC keeps its own copy
  // The hole makes the region complex but lies inside it, so the bounding box stays 10 to 20.
  ExcludeClipRect(screen, 12, 12, 14, 14);
  RECT box;
  EXPECT_EQ(GetClipBox(screen, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 20);
  RECT all{0, 0, 40, 40};
  FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectClipRgn(screen, nullptr);
  // Right and bottom edges are exclusive: the region covers 10 to 19 each way, 100 pixels, less
  // the 4 in the hole.
  expect_pixels(all, [](int x, int y) {
    bool in = x >= 10 && x < 20 && y >= 10 && y < 20, hole = x >= 12 && x < 14 && y >= 12 && y < 14;
    return in && !hole;
  }, RGB(0, 0, 0), RGB(255, 255, 255));
  // GetClipRgn copies into a region that already exists, so an empty one is made to receive it.
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(screen, out), 0) << "no clip region set";
  // The corners are given in reverse and get put in order, which makes the box 20 to 30. With no
  // clip set before, this creates one.
  IntersectClipRect(screen, 30, 30, 20, 20);
  EXPECT_EQ(GetClipRgn(screen, out), 1);
  RECT r;
  GetRgnBox(out, &r);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.right, 30);
  DeleteObject(out);
}

TEST_F(DcTest, MemoryDcDrawsOnItsBitmapAndBlitsToTheScreen) {
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 10, 10);
  // The earlier bitmap is kept so it can be selected back before this one is deleted; a bitmap
  // should not be deleted while a DC holds it.
  HGDIOBJ old = SelectObject(mem, bitmap);
  RECT r{0, 0, 10, 10};
  FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetPixel(mem, 3, 4, RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(mem, 3, 4), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(mem, 10, 0), CLR_INVALID);
  EXPECT_EQ(GetDeviceCaps(mem, BITSPIXEL), 32);
  EXPECT_TRUE(BitBlt(screen, 100, 100, 10, 10, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(screen, 103, 104), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(screen, 100, 100), RGB(255, 255, 255));
  // The first pixel past the corner of the copy, which covers 100 to 109, still shows the desktop.
  EXPECT_EQ(GetPixel(screen, 110, 110), RGB(0, 128, 128));

  // And back, with an inverting operation.
  EXPECT_TRUE(BitBlt(mem, 0, 0, 2, 2, screen, 0, 0, NOTSRCCOPY));
  // Each channel of the desktop colour is inverted: 255 - 0 = 255 and 255 - 128 = 127.
  EXPECT_EQ(GetPixel(mem, 1, 1), RGB(255, 127, 127));
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
}

TEST_F(DcTest, BlitWithinTheScreenReadsBeforeItWrites) {
  for (int x = 0; x < 20; ++x) SetPixel(screen, x, 0, RGB(x * 10, 0, 0));
  // Source and target overlap by 15 pixels. A plain left-to-right copy would overwrite pixel 5
  // before reading it, so pixel 10 would get 0 instead of 50.
  BitBlt(screen, 5, 0, 20, 1, screen, 0, 0, SRCCOPY);
  for (int x = 5; x < 25; ++x) EXPECT_EQ(GetPixel(screen, x, 0), RGB((x - 5) * 10, 0, 0)) << x;
}

TEST_F(DcTest, MonochromeSourceTakesTheDestinationColours) {
  // The low byte comes first in memory and its top bit is the leftmost pixel: 0xA0 is 1010 0000.
  // Each row fills a whole 16-bit word.
  const uint16_t rows[2] = {0x00A0, 0x0000};  // row 0: pixels 0 and 2 set
  HBITMAP mono = CreateBitmap(4, 2, 1, 1, rows);
  HDC mem = CreateCompatibleDC(screen);
  SelectObject(mem, mono);
  // The colours are set on the destination DC, as those are the ones the blit uses for a
  // monochrome source.
  SetTextColor(screen, RGB(0, 0, 255));
  SetBkColor(screen, RGB(0, 255, 0));
  BitBlt(screen, 0, 0, 4, 2, mem, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(screen, 0, 0), RGB(0, 255, 0)) << "1 bits take the background colour";
  EXPECT_EQ(GetPixel(screen, 1, 0), RGB(0, 0, 255)) << "0 bits take the text colour";
  EXPECT_EQ(GetPixel(screen, 2, 0), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(screen, 0, 1), RGB(0, 0, 255));
  // The bitmap is still selected in this DC, so the DC goes first.
  DeleteDC(mem);
  DeleteObject(mono);
}

TEST_F(DcTest, ColourToMonochromeMatchesTheSourceBackground) {
  fill(RECT{0, 0, 4, 1}, RGB(255, 255, 255));
  SetPixel(screen, 1, 0, RGB(10, 10, 10));
  HBITMAP mono = CreateBitmap(4, 1, 1, 1, nullptr);
  HDC mem = CreateCompatibleDC(screen);
  SelectObject(mem, mono);
  // Here the source DC's background colour decides: pixels equal to it become 1 and the others 0.
  SetBkColor(screen, RGB(255, 255, 255));
  BitBlt(mem, 0, 0, 4, 1, screen, 0, 0, SRCCOPY);
  uint16_t bits = 0;
  EXPECT_EQ(GetBitmapBits(mono, sizeof bits, &bits), 2);
  // Pixels 0, 2 and 3 are white, giving 1011 in the top four bits, or 0xB0. The rest of the word
  // is padding, so the second byte is masked off.
  EXPECT_EQ(bits & 0xFF, 0xB0) << "white where the source had its background colour";
  DeleteDC(mem);
  DeleteObject(mono);
}

TEST_F(DcTest, StretchBltScalesAndMirrors) {
  HDC mem = CreateCompatibleDC(screen);
  // Created without initial data, so both pixels are set before anything reads them.
  HBITMAP bitmap = CreateBitmap(2, 1, 1, 32, nullptr);
  SelectObject(mem, bitmap);
  SetPixel(mem, 0, 0, RGB(255, 0, 0));
  SetPixel(mem, 1, 0, RGB(0, 0, 255));
  // Two pixels spread over eight columns, four each, and one row becomes two.
  StretchBlt(screen, 0, 0, 8, 2, mem, 0, 0, 2, 1, SRCCOPY);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(GetPixel(screen, x, 0), x < 4 ? RGB(255, 0, 0) : RGB(0, 0, 255)) << x;
    EXPECT_EQ(GetPixel(screen, x, 1), GetPixel(screen, x, 0));
  }
  // Starting at 8 with a width of -8 covers columns 0 to 7 from right to left.
  StretchBlt(screen, 8, 5, -8, 1, mem, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(GetPixel(screen, 0, 5), RGB(0, 0, 255)) << "a negative width mirrors";
  EXPECT_EQ(GetPixel(screen, 7, 5), RGB(255, 0, 0));
  DeleteDC(mem);
  DeleteObject(bitmap);
}

TEST_F(DcTest, DibSectionBitsAreThePixels) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 3;
  bi.bmiHeader.biHeight = 2;  // bottom-up
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  // The bitmap owns the memory that bits points to, so the pointer is good only until the bitmap
  // is deleted.
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bits, nullptr);
  auto* px = static_cast<uint32_t*>(bits);
  // A pixel in memory is 0x00RRGGBB while a COLORREF is 0x00BBGGRR, so this value is red.
  px[0] = 0x00FF0000;  // first in memory: the bottom row
  HDC mem = CreateCompatibleDC(screen);
  SelectObject(mem, dib);
  EXPECT_EQ(GetPixel(mem, 0, 1), RGB(255, 0, 0));
  SetPixel(mem, 2, 0, RGB(0, 0, 255));
  // The top row is second in memory, so (2, 0) is at 3 pixels of bottom row + 2 = index 5.
  EXPECT_EQ(px[3 + 2], 0x000000FFu);
  DIBSECTION ds{};
  EXPECT_EQ(GetObjectA(dib, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBits, bits);
  EXPECT_EQ(ds.dsBmih.biHeight, 2);
  DeleteDC(mem);
  DeleteObject(dib);
}

TEST_F(DcTest, MonochromeBitmapBitsRoundTrip) {
  // Nine pixels need two bytes, and the ninth is the top bit of the second. In the second row 0x01
  // sets only pixel 7.
  const uint8_t in[4] = {0xC3, 0x80, 0x01, 0x00};  // 9 pixels wide, 2 rows of one word
  HBITMAP mono = CreateBitmap(9, 2, 1, 1, in);
  uint8_t out[4] = {};
  EXPECT_EQ(GetBitmapBits(mono, sizeof out, out), 4);
  EXPECT_EQ(out[0], 0xC3);
  EXPECT_EQ(out[1], 0x80);
  EXPECT_EQ(out[2], 0x01);
  HDC mem = CreateCompatibleDC(screen);
  SelectObject(mem, mono);
  EXPECT_EQ(GetPixel(mem, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mem, 2, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(mem, 8, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mem, 7, 1), RGB(255, 255, 255));
  // The bitmap holds one bit per pixel, so this near-white is stored as white.
  SetPixel(mem, 1, 1, RGB(250, 250, 250));
  EXPECT_EQ(GetPixel(mem, 1, 1), RGB(255, 255, 255)) << "colours become black or white";
  EXPECT_EQ(GetDeviceCaps(mem, BITSPIXEL), 1);
  DeleteDC(mem);
  DeleteObject(mono);
}

TEST_F(DcTest, ViewportOriginMovesLogicalCoordinates) {
  // The origin is added to logical coordinates: (1, 2) becomes device pixel (51, 62). It is set
  // back to 0 so the check reads in plain screen pixels.
  SetViewportOrgEx(screen, 50, 60, nullptr);
  SetPixel(screen, 1, 2, RGB(1, 2, 3));
  SetViewportOrgEx(screen, 0, 0, nullptr);
  EXPECT_EQ(GetPixel(screen, 51, 62), RGB(1, 2, 3));
}

// A DC given back is dead: its handle fails everywhere, even after new DCs are
// opened, and a new DC starts from the default state whatever the last had.
TEST_F(DcTest, GivenBackDcsStayDeadAndNewOnesStartAfresh) {
  HDC window_dc = GetDC(nullptr);
  // Each setting differs from the default, and a saved state is left behind, so anything that
  // survives into a new DC will show.
  SetTextColor(window_dc, RGB(1, 2, 3));
  SetROP2(window_dc, R2_XORPEN);
  SetViewportOrgEx(window_dc, 5, 6, nullptr);
  IntersectClipRect(window_dc, 0, 0, 10, 10);
  SaveDC(window_dc);
  ASSERT_EQ(ReleaseDC(nullptr, window_dc), 1);
  HDC memory_dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  SelectObject(memory_dc, bitmap);
  SaveDC(memory_dc);
  // Deleted with the bitmap still selected, to check further down that this frees the bitmap for
  // deletion.
  ASSERT_TRUE(DeleteDC(memory_dc));

  // Both kinds of DC must fail the same way, including a second attempt to give them back.
  for (HDC dead : {window_dc, memory_dc}) {
    EXPECT_EQ(GetObjectType(dead), 0u);
    EXPECT_EQ(GetTextColor(dead), CLR_INVALID);
    EXPECT_EQ(SetPixel(dead, 1, 1, RGB(255, 0, 0)), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(nullptr, dead), 0);
    EXPECT_FALSE(DeleteDC(dead));
  }
  EXPECT_TRUE(DeleteObject(bitmap)) << "the bitmap left its DC with it";

  // Opened only after the others were given back, when reuse of old handles or state would show.
  HDC opened[] = {GetDC(nullptr), CreateCompatibleDC(screen), GetDC(nullptr)};
  for (HDC dc : opened) {
    EXPECT_NE(dc, window_dc);
    EXPECT_NE(dc, memory_dc);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // Starts at -1 so that a call that wrote nothing could not pass for an origin of 0.
    POINT viewport{-1, -1};
    GetViewportOrgEx(dc, &viewport);
    EXPECT_EQ(viewport.x, 0);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(SaveDC(dc), 1) << "no states saved";
  }
  EXPECT_EQ(GetObjectType(opened[0]), static_cast<DWORD>(OBJ_DC));
  EXPECT_EQ(GetObjectType(opened[1]), static_cast<DWORD>(OBJ_MEMDC));
  RECT box;
  GetClipBox(opened[0], &box);
  EXPECT_EQ(box.right, 1024) << "no clip region";
  EXPECT_EQ(GetDeviceCaps(opened[1], HORZRES), 1) << "a memory DC again holds the one-pixel stock bitmap";
  SetPixel(opened[2], 3, 3, RGB(9, 8, 7));
  EXPECT_EQ(GetPixel(screen, 3, 3), RGB(9, 8, 7)) << "a device DC again draws on the screen";
  // The stock bitmap has only column 0, so column 1 is already outside.
  EXPECT_EQ(GetPixel(opened[1], 1, 0), CLR_INVALID);
  // DCs from GetDC are released and the one from CreateCompatibleDC is deleted.
  ReleaseDC(nullptr, opened[0]);
  DeleteDC(opened[1]);
  ReleaseDC(nullptr, opened[2]);
}

// Many DCs open at once, more than are kept for reuse, each with its own state,
// opened and given back again and again.
TEST_F(DcTest, ManyDcsOpenAtOnceKeepTheirOwnState) {
  std::vector<HDC> given_back;
  for (int round = 0; round < 3; ++round) {
    std::vector<HDC> open;
    for (int i = 0; i < 300; ++i) {
      // Every third DC is a memory DC, 100 of the 300. The closing loop repeats the i % 3 test to
      // give each back by the matching call.
      HDC dc = i % 3 ? GetDC(nullptr) : CreateCompatibleDC(screen);
      ASSERT_NE(dc, nullptr);
      EXPECT_EQ(std::count(given_back.begin(), given_back.end(), dc), 0) << "a handle given back came back";
      // The colour encodes the round and the index, so no two DCs share one: index 299 gives 43
      // and 1, as 299 = 256 + 43.
      SetTextColor(dc, RGB(round, i % 256, i / 256));
      open.push_back(dc);
    }
    // Checked only after all 300 are set; two DCs sharing state would then show the later colour
    // in both.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(GetTextColor(open[i]), RGB(round, i % 256, i / 256));
    for (int i = 0; i < 300; ++i) {
      if (i % 3) EXPECT_EQ(ReleaseDC(nullptr, open[i]), 1);
      else EXPECT_TRUE(DeleteDC(open[i]));
    }
    for (HDC dc : open) EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
    // Handles pile up over the rounds, so the last round is compared with 600 earlier ones.
    given_back.insert(given_back.end(), open.begin(), open.end());
  }
}

// Other tests rely on this size: x = 1024 and y = 768 are the first coordinates off the screen.
TEST_F(DcTest, DeviceCaps) {
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 768);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
}

}  // namespace
