// Raster output on a 32-bit memory bitmap: every ROP2 mode, pens of several
// widths around a Rectangle, and a monochrome pattern brush with its origin.
#include "probe.h"

using namespace probe;

namespace {

constexpr int kSize = 40;

// Hashes the bitmap's pixels as GetPixel reads them, so one line stands for a picture.
std::string picture(HDC dc) {
  // Each step xors in one 24-bit pixel and multiplies, so the order of the pixels matters as well
  // as their colours. The mask at the end gives the same 32 bits whether unsigned long has 32 bits
  // or more, since the low bits of a product depend on low bits only.
  unsigned long hash = 2166136261u;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) hash = (hash ^ (GetPixel(dc, x, y) & 0xFFFFFF)) * 16777619u;
  return hex(hash & 0xFFFFFFFFu);
}

void clear(HDC dc, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  // FillRect leaves out the right and bottom edges, so this covers exactly pixels 0 to 39 both
  // ways.
  const RECT all{0, 0, kSize, kSize};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
}

int pixels_of(HDC dc, COLORREF colour) {
  int count = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) count += GetPixel(dc, x, y) == colour;
  return count;
}

}  // namespace

int main() {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(kSize, kSize, 1, 32, nullptr);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);

  // The modes are consecutive numbers from R2_BLACK to R2_WHITE. Each one mixes the pen with a
  // freshly cleared background; R2_XORPEN, for one, should give red 0xB7 (0x12 xor 0xA5), green
  // 0xA0 and blue 0xFF.
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    clear(dc, RGB(0x12, 0x9C, 0xF0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xA5, 0x3C, 0x0F));
    HGDIOBJ old = SelectObject(dc, pen);
    SetROP2(dc, mode);
    MoveToEx(dc, 2, 5, nullptr);
    LineTo(dc, 30, 5);
    SetROP2(dc, R2_COPYPEN);
    // A pen has to leave the DC before it is deleted, hence the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
    fact("ROP2 " + std::to_string(mode) + " pixel", hex(GetPixel(dc, 10, 5)));
  }

  // With a null brush Rectangle draws only its outline, so the counts below come from the pen
  // alone.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (int width : {0, 1, 2, 3, 4, 5}) {
    clear(dc, RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    // The box spans 20 by 15 pixels, so a one-pixel outline has 2 * 20 + 2 * 13 = 66 of them.
    Rectangle(dc, 10, 10, 30, 25);
    SelectObject(dc, old);
    DeleteObject(pen);
    fact("Rectangle with a " + std::to_string(width) + "-pixel pen: pixels", pixels_of(dc, RGB(0, 0, 0)));
    fact("Rectangle with a " + std::to_string(width) + "-pixel pen: picture", picture(dc));
  }

  // A 4x4 pattern whose only 1 bit is the top-left pixel, as the grid uses.
  WORD bits[4] = {0x8000, 0, 0, 0};
  // Bitmap rows are read byte by byte, leftmost pixel in the top bit of the first byte, while a
  // WORD is stored low byte first. The swap turns 0x8000 into 0x0080, stored as 80 00, which puts
  // the 1 bit at the left.
  for (WORD& row : bits) row = static_cast<WORD>((row >> 8) | (row << 8));
  HBITMAP pattern = CreateBitmap(4, 4, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  for (POINT origin : {POINT{0, 0}, POINT{-1, -1}, POINT{2, 1}}) {
    clear(dc, RGB(255, 255, 255));
    // In a monochrome pattern brush the 0 bits take the text colour and the 1 bits the background
    // colour, so the dots are blue on red.
    SetTextColor(dc, RGB(200, 0, 0));
    SetBkColor(dc, RGB(0, 0, 200));
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    // Starting at 1 shows that the pattern hangs on the brush origin and not on the rectangle. The
    // 20 by 20 area holds 25 whole tiles, so 25 dots and 375 text-colour pixels are due for any
    // origin.
    const RECT area{1, 1, 21, 21};
    FillRect(dc, &area, brush);
    std::string dots;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (GetPixel(dc, x, y) == RGB(0, 0, 200)) dots += text(POINT{x, y});
    fact("pattern brush with origin " + text(origin) + ": background-colour pixels", dots);
    fact("pattern brush with origin " + text(origin) + ": text-colour pixels", pixels_of(dc, RGB(200, 0, 0)));
  }
  DeleteObject(brush);
  DeleteObject(pattern);
  // The bitmap cannot be deleted while it is selected, so the DC gets its first one back.
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return 0;
}
