// All sixteen ROP2 modes, and the inverted tracking rectangle drawn on the screen.
#include <cstdint>

#include "gdi_screen_fixture.h"

namespace {

struct Rop2Case {
  int mode;
  // Computes on all 32 bits. The operators treat each bit alone, so any channel order works as
  // long as pen and dst share it.
  uint32_t (*expected)(uint32_t pen, uint32_t dst);
};

const Rop2Case kRop2Cases[] = {
    {R2_BLACK, [](uint32_t, uint32_t) { return 0u; }},
    {R2_NOTMERGEPEN, [](uint32_t p, uint32_t d) { return ~(p | d); }},
    {R2_MASKNOTPEN, [](uint32_t p, uint32_t d) { return d & ~p; }},
    {R2_NOTCOPYPEN, [](uint32_t p, uint32_t) { return ~p; }},
    {R2_MASKPENNOT, [](uint32_t p, uint32_t d) { return p & ~d; }},
    {R2_NOT, [](uint32_t, uint32_t d) { return ~d; }},
    {R2_XORPEN, [](uint32_t p, uint32_t d) { return p ^ d; }},
    {R2_NOTMASKPEN, [](uint32_t p, uint32_t d) { return ~(p & d); }},
    {R2_MASKPEN, [](uint32_t p, uint32_t d) { return p & d; }},
    {R2_NOTXORPEN, [](uint32_t p, uint32_t d) { return ~(p ^ d); }},
    {R2_NOP, [](uint32_t, uint32_t d) { return d; }},
    {R2_MERGENOTPEN, [](uint32_t p, uint32_t d) { return d | ~p; }},
    {R2_COPYPEN, [](uint32_t p, uint32_t) { return p; }},
    {R2_MERGEPENNOT, [](uint32_t p, uint32_t d) { return p | ~d; }},
    {R2_MERGEPEN, [](uint32_t p, uint32_t d) { return p | d; }},
    {R2_WHITE, [](uint32_t, uint32_t) { return 0xFFFFFFFFu; }},
};

class Rop2Test : public ScreenTest {};

TEST_F(Rop2Test, EveryModeCombinesPenAndScreenBitwise) {
  const COLORREF pen_color = RGB(0x5A, 0xC3, 0x0F), dst = RGB(0x33, 0x99, 0xF0);
  HPEN pen = CreatePen(PS_SOLID, 1, pen_color);
  HGDIOBJ old = SelectObject(screen, pen);
  SelectObject(screen, GetStockObject(NULL_BRUSH));
  for (const Rop2Case& c : kRop2Cases) {
    // Each mode needs the same starting colour. The mode of the previous round is still set at
    // this point, so the test relies on FillRect ignoring ROP2.
    fill(RECT{0, 0, 20, 20}, dst);
    SetROP2(screen, c.mode);
    MoveToEx(screen, 2, 5, nullptr);
    // Covers x 2 to 11 in row 5; the checks look at both ends and at the first pixel beyond.
    LineTo(screen, 12, 5);
    // The mask drops the top byte, which a COLORREF leaves zero but ~ sets: R2_NOTCOPYPEN turns
    // 0x000FC35A into 0xFFF03CA5, compared as 0xF03CA5.
    EXPECT_EQ(GetPixel(screen, 2, 5), c.expected(pen_color, dst) & 0xFFFFFFu) << "mode " << c.mode;
    EXPECT_EQ(GetPixel(screen, 11, 5), c.expected(pen_color, dst) & 0xFFFFFFu) << "mode " << c.mode;
    EXPECT_EQ(GetPixel(screen, 12, 5), dst) << "LineTo leaves out its last pixel, mode " << c.mode;
  }
  // The pen has to leave the DC before it can be deleted.
  SelectObject(screen, old);
  DeleteObject(pen);
}

TEST_F(Rop2Test, BrushInteriorGoesThroughTheModeToo) {
  const COLORREF brush_color = RGB(0x0F, 0xF0, 0x3C), dst = RGB(0xAA, 0x55, 0x81);
  HBRUSH brush = CreateSolidBrush(brush_color);
  SelectObject(screen, brush);
  SelectObject(screen, GetStockObject(NULL_PEN));
  for (const Rop2Case& c : kRop2Cases) {
    fill(RECT{0, 0, 20, 20}, dst);
    SetROP2(screen, c.mode);
    Rectangle(screen, 2, 2, 10, 10);  // a null pen leaves the bottom and right edges out
    // With no pen the brush fills x and y from 2 to 8, so (5, 5) shows the mode and (9, 9) keeps
    // the background.
    EXPECT_EQ(GetPixel(screen, 5, 5), c.expected(brush_color, dst) & 0xFFFFFFu) << "mode " << c.mode;
    EXPECT_EQ(GetPixel(screen, 9, 9), dst) << "mode " << c.mode;
  }
  // Selecting the stock brush frees the created one for deletion.
  SelectObject(screen, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST(Rop2Bitmap, EveryModeActsOnAll32BitsOfADibSection) {
  // This test has no fixture, so it boots for itself before the first GDI call.
  testing_support::boot_headless();
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 4;
  // A negative height puts the top row first in memory. Four 32-bit pixels need no row padding, so
  // pixel (x, y) is px[y * 4 + x].
  bi.bmiHeader.biHeight = -4;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  auto* px = static_cast<uint32_t*>(bits);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, dib);
  const COLORREF brush_color = RGB(0x5A, 0xC3, 0x0F);
  // A COLORREF keeps red in its lowest byte, a 32-bit DIB pixel in bits 16 to 23, so the brush's
  // 0x000FC35A is stored as 0x005AC30F.
  const uint32_t brush_pixel = 0x005AC30Fu, dst = 0x80112233u;  // the pixel keeps its top byte in memory
  HBRUSH brush = CreateSolidBrush(brush_color);
  HGDIOBJ old_brush = SelectObject(mem, brush);
  SelectObject(mem, GetStockObject(NULL_PEN));
  for (const Rop2Case& c : kRop2Cases) {
    for (int i = 0; i < 16; ++i) px[i] = dst;
    SetROP2(mem, c.mode);
    // Without a pen this fills only x and y 0 and 1, so px[2], the pixel at (2, 0), stays as it
    // was.
    Rectangle(mem, 0, 0, 3, 3);
    // Nothing is masked here, because the top byte has to follow the mode too: R2_NOT turns
    // 0x80112233 into 0x7FEEDDCC.
    EXPECT_EQ(px[0], c.expected(brush_pixel, dst)) << "mode " << c.mode;
    EXPECT_EQ(px[1 * 4 + 1], c.expected(brush_pixel, dst)) << "mode " << c.mode;
    EXPECT_EQ(px[2], dst) << "mode " << c.mode;
  }
  SelectObject(mem, old_brush);
  SelectObject(mem, old);
  DeleteObject(brush);
  DeleteDC(mem);
  // The pixel memory belongs to the section, so bits and px are dangling after this.
  DeleteObject(dib);
}

class TrackingRectangle : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Something to invert: stripes of colour under and around the rectangle.
    for (int i = 0; i < 8; ++i) fill(RECT{i * 6, 0, i * 6 + 6, 40}, RGB(30 * i, 255 - 30 * i, 90));
  }

  // The 3-pixel outline of Rectangle(10, 10, 30, 25): the bands around the
  // lines x 10, 29 and y 10, 24, without the four outermost corners.
  static bool on_outline(int x, int y) {
    // A 3-pixel pen reaches one pixel to either side of its line. Right and bottom are exclusive
    // in Rectangle, so the far lines run at 29 and 24, not 30 and 25.
    bool bx = (x >= 9 && x <= 11) || (x >= 28 && x <= 30), by = (y >= 9 && y <= 11) || (y >= 23 && y <= 25);
    bool inside_x = x >= 9 && x <= 30, inside_y = y >= 9 && y <= 25;
    bool corner = (x == 9 || x == 30) && (y == 9 || y == 25);
    return ((bx && inside_y) || (by && inside_x)) && !corner;
  }

  void draw(HGDIOBJ brush) {
    // The mode gives ~(pen ^ dst). A black pen, 0, yields ~dst and inverts the outline; a white
    // brush yields dst itself and leaves the interior alone, just as a null brush does.
    SetROP2(screen, R2_NOTXORPEN);
    HPEN pen = CreatePen(PS_SOLID, 3, 0);
    HGDIOBJ old_pen = SelectObject(screen, pen);
    // With nullptr the DC keeps the brush it has, and there is nothing to put back afterwards.
    HGDIOBJ old_brush = brush ? SelectObject(screen, brush) : nullptr;
    Rectangle(screen, 10, 10, 30, 25);
    if (old_brush) SelectObject(screen, old_brush);
    SelectObject(screen, old_pen);
    DeleteObject(pen);
  }

  void check_first_then_second(HGDIOBJ brush) {
    std::vector<DWORD> before = snapshot();
    draw(brush);
    std::vector<DWORD> after = snapshot();
    int w = 0;
    // Only the width is needed, as the distance between rows in the snapshots.
    Win32HostScreenPixels(&w, nullptr);
    int changed = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        DWORD expected = on_outline(x, y) ? (~before[i] & 0xFFFFFFu) : before[i];
        EXPECT_EQ(after[i], expected) << "at (" << x << ", " << y << ")";
        changed += after[i] != before[i];
      }
    // The outer box is 22 by 17 = 374 pixels and the untouched inside 16 by 11 = 176. That leaves
    // 198, less the 4 corners.
    EXPECT_EQ(changed, 194);
    draw(brush);
    // Inverting twice gives the old value back. This compares the whole screen, so it also catches
    // stray pixels outside the 60 by 60 area.
    EXPECT_TRUE(snapshot() == before) << "drawing the rectangle again restores the screen";
  }
};

TEST_F(TrackingRectangle, WithTheDefaultWhiteBrushInvertsOnlyTheOutlineAndUndoesItself) {
  check_first_then_second(nullptr);
}

TEST_F(TrackingRectangle, WithANullBrushTheSame) { check_first_then_second(GetStockObject(NULL_BRUSH)); }

}  // namespace
