// Raster output on a 32-bit memory bitmap: every ROP2 mode, pens of several
// widths around a Rectangle, a monochrome pattern brush with its origin, and
// MaskBlt with several pairs of operations.
#include "probe.h"

using namespace probe;

namespace {

constexpr int kSize = 40;

// Hashes the bitmap's pixels as GetPixel reads them, so one line stands for a picture.
std::string picture(HDC dc) {
  // An FNV-1a hash that takes in a whole pixel at each step, so the order of the pixels counts as
  // well as their colours. Overflow is meant to wrap; the low 32 bits depend only on low 32 bits,
  // so one mask at the end is enough even where unsigned long is wider.
  unsigned long hash = 2166136261u;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) hash = (hash ^ (GetPixel(dc, x, y) & 0xFFFFFF)) * 16777619u;
  return hex(hash & 0xFFFFFFFFu);
}

void clear(HDC dc, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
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
  // With no initial bits the contents are undefined, which is why each test starts with clear.
  HBITMAP bitmap = CreateBitmap(kSize, kSize, 1, 32, nullptr);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);

  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    clear(dc, RGB(0x12, 0x9C, 0xF0));
    // In the green bytes, 0x9C below and 0x3C in the pen, all four pairings of a bit occur, so
    // each of the sixteen modes gives a different green. R2_XORPEN, for one, gives red 0xB7, green
    // 0xA0, blue 0xFF.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xA5, 0x3C, 0x0F));
    HGDIOBJ old = SelectObject(dc, pen);
    SetROP2(dc, mode);
    MoveToEx(dc, 2, 5, nullptr);
    LineTo(dc, 30, 5);
    // The mode belongs to the DC and would otherwise carry over into the Rectangle tests.
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, old);
    DeleteObject(pen);
    fact("ROP2 " + std::to_string(mode) + " pixel", hex(GetPixel(dc, 10, 5)));
  }

  // With no fill, Rectangle draws only its outline.
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (int width : {0, 1, 2, 3, 4, 5}) {
    clear(dc, RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    // The right and bottom edges are excluded, so the outline of a one-pixel pen spans 20 by 15
    // pixels and covers 2 * 20 + 2 * 13 = 66. Width 0 also means a one-pixel pen.
    Rectangle(dc, 10, 10, 30, 25);
    SelectObject(dc, old);
    DeleteObject(pen);
    fact("Rectangle with a " + std::to_string(width) + "-pixel pen: pixels", pixels_of(dc, RGB(0, 0, 0)));
    fact("Rectangle with a " + std::to_string(width) + "-pixel pen: picture", picture(dc));
  }

  // A 4x4 pattern whose only 1 bit is the top-left pixel, as the grid uses.
  WORD bits[4] = {0x8000, 0, 0, 0};
  // Bitmap rows are read byte by byte, leftmost pixel in the top bit of the first byte, while a
  // WORD is stored low byte first. Swapped, 0x8000 becomes 0x0080 and lies in memory as 80 00.
  for (WORD& row : bits) row = static_cast<WORD>((row >> 8) | (row << 8));
  HBITMAP pattern = CreateBitmap(4, 4, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  for (POINT origin : {POINT{0, 0}, POINT{-1, -1}, POINT{2, 1}}) {
    clear(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(200, 0, 0));
    SetBkColor(dc, RGB(0, 0, 200));
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    const RECT area{1, 1, 21, 21};
    // A monochrome pattern paints its 1 bits in the background colour and its 0 bits in the text
    // colour. Origin (-1, -1) puts dots at 3 and 7 both ways. The 20 by 20 area holds 25 whole
    // patterns, so the text colour covers 400 - 25 = 375 pixels for any origin.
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

  // A source of 16 colours and a mask whose bits follow a diagonal pattern.
  HDC source = CreateCompatibleDC(dc);
  HBITMAP source_bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
  HGDIOBJ old_source = SelectObject(source, source_bitmap);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) SetPixel(source, x, y, RGB(x * 16, y * 16, (x + y) * 8));
  WORD mask_rows[16];
  for (int y = 0; y < 16; ++y) {
    // The shifts bind tighter than the OR: row 0 is 0x8421 | 0x0101 = 0x8521, stored swapped as
    // 0x2185.
    const WORD row = static_cast<WORD>(0x8421u >> (y % 4) | 0x0101u << (y % 8));
    mask_rows[y] = static_cast<WORD>((row >> 8) | (row << 8));
  }
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, mask_rows);
  HBRUSH mask_brush = CreateSolidBrush(RGB(0x40, 0x80, 0xC0));
  HGDIOBJ old_brush = SelectObject(dc, mask_brush);
  const DWORD keep_destination = 0x00AA0029;
  const struct {
    const char* name;
    // MAKEROP4 takes first the operation for mask bits that are 1, then the one for bits that are
    // 0.
    DWORD rop;
  } pairs[] = {{"SRCCOPY over the destination", MAKEROP4(SRCCOPY, keep_destination)},
               {"SRCINVERT and DSTINVERT", MAKEROP4(SRCINVERT, DSTINVERT)},
               {"PATCOPY and SRCAND", MAKEROP4(PATCOPY, SRCAND)}};
  for (const auto& pair : pairs) {
    clear(dc, RGB(0x12, 0x9C, 0xF0));
    // The offsets keep the 12 by 10 block inside both 16 by 16 bitmaps: source columns 2 to 13 and
    // rows 3 to 12, mask columns 1 to 12 and rows 4 to 13.
    const BOOL drawn = MaskBlt(dc, 5, 7, 12, 10, source, 2, 3, mask, 1, 4, pair.rop);
    fact(std::string("MaskBlt ") + pair.name + ": result", drawn ? 1 : 0);
    fact(std::string("MaskBlt ") + pair.name + ": picture", picture(dc));
  }
  clear(dc, RGB(0x12, 0x9C, 0xF0));
  // Without a mask MaskBlt acts as BitBlt with the foreground operation, here a plain SRCCOPY.
  MaskBlt(dc, 5, 7, 12, 10, source, 2, 3, nullptr, 0, 0, MAKEROP4(SRCCOPY, keep_destination));
  fact("MaskBlt without a mask: picture", picture(dc));
  SelectObject(dc, old_brush);
  DeleteObject(mask_brush);
  DeleteObject(mask);
  // A bitmap has to leave its DC before it can be deleted, hence the old one goes back first.
  SelectObject(source, old_source);
  DeleteObject(source_bitmap);
  DeleteDC(source);

  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return 0;
}
