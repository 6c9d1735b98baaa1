// GDI objects: stock objects, counting, deleting, asking about them, bad handles.
#include <cstring>

#include "gdi_screen_fixture.h"

namespace {

// Follows GDI objects from creation to deletion, using handles, type queries and the host's live
// counters. An object stays alive while a DC has it selected or a saved state refers to it, so
// DeleteObject is refused until it is replaced there, and succeeds once. Stock and system objects
// outlive deletion, and bad handles or sizes give failure values without leaving objects behind.
class ObjectsTest : public ScreenTest {};

// A snapshot of the live counters. It holds only ints and so has no padding, which lets two
// snapshots be compared with memcmp.
struct Counts {
  int pens, brushes, bitmaps, fonts, regions, all, dcs;
  static Counts now() {
    // The values are matched to the fields by position, so this order must follow the declaration.
    return Counts{Win32HostCount(WIN32_COUNT_PENS),    Win32HostCount(WIN32_COUNT_BRUSHES),
                  Win32HostCount(WIN32_COUNT_BITMAPS), Win32HostCount(WIN32_COUNT_FONTS),
                  Win32HostCount(WIN32_COUNT_REGIONS), Win32HostCount(WIN32_COUNT_GDI_OBJECTS),
                  Win32HostCount(WIN32_COUNT_DCS)};
  }
};

TEST_F(ObjectsTest, CreatingAndDeletingBringsTheCountersBack) {
  // Counts are compared with a starting snapshot, because objects may already exist before the
  // test.
  const Counts before = Counts::now();
  HPEN pen = CreatePen(PS_SOLID, 3, 0);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
  HBRUSH pattern = CreatePatternBrush(bitmap);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HRGN region = CreateRectRgn(0, 0, 5, 5);
  HDC mem = CreateCompatibleDC(screen);
  Counts during = Counts::now();
  EXPECT_EQ(during.pens, before.pens + 1);
  // Two brushes, solid and pattern, while the bitmap count rises by one: the pattern's own copy is
  // not counted.
  EXPECT_EQ(during.brushes, before.brushes + 2);
  EXPECT_EQ(during.bitmaps, before.bitmaps + 1);
  EXPECT_EQ(during.fonts, before.fonts + 1);
  EXPECT_EQ(during.regions, before.regions + 1);
  // One pen, two brushes, a bitmap, a font and a region make 6; the memory DC is counted apart.
  EXPECT_EQ(during.all, before.all + 6);
  EXPECT_EQ(during.dcs, before.dcs + 1);
  // The casts give the list a single element type. The bitmap is deleted before the pattern brush
  // made from it, which is allowed.
  for (HGDIOBJ h : {static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(bitmap),
                    static_cast<HGDIOBJ>(pattern), static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(region)})
    EXPECT_TRUE(DeleteObject(h));
  EXPECT_TRUE(DeleteDC(mem));
  Counts after = Counts::now();
  EXPECT_EQ(std::memcmp(&after, &before, sizeof(Counts)), 0);
}

TEST_F(ObjectsTest, StockAndSystemColourObjectsSurviveDeleteObject) {
  const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                       BLACK_PEN,   NULL_PEN,     SYSTEM_FONT, DEFAULT_GUI_FONT, DC_BRUSH, DC_PEN};
  for (int i : stock) {
    HGDIOBJ h = GetStockObject(i);
    ASSERT_NE(h, nullptr) << i;
    DeleteObject(h);
    // The same handle must come back after the delete, and the next check shows that it still
    // names an object.
    EXPECT_EQ(GetStockObject(i), h);
    EXPECT_NE(GetObjectType(h), 0u) << i;
  }
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  DeleteObject(face);
  EXPECT_EQ(GetObjectType(face), static_cast<DWORD>(OBJ_BRUSH));
  LOGBRUSH lb{};
  // Reading the colour back shows that the brush kept its contents, not just its type.
  EXPECT_EQ(GetObjectA(face, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
  // Numbers without an object give null: 9 for stock objects, -1 for system colours.
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetSysColorBrush(-1), nullptr);
}

TEST_F(ObjectsTest, AnObjectSelectedIntoADcIsNotDestroyed) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(screen, pen);
  // The refused delete leaves the pen fully usable, as the red line drawn below shows.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  MoveToEx(screen, 0, 0, nullptr);
  LineTo(screen, 5, 0);
  EXPECT_EQ(GetPixel(screen, 2, 0), RGB(255, 0, 0));
  // SelectObject returns what it replaced, so this both frees the pen and confirms that it was
  // still selected.
  EXPECT_EQ(SelectObject(screen, old), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "a second delete is harmless";
  EXPECT_EQ(GetObjectType(pen), 0u);
}

TEST_F(ObjectsTest, SavedStateHoldsItsObjectsToo) {
  HBRUSH brush = CreateSolidBrush(RGB(5, 5, 5));
  SelectObject(screen, brush);
  int saved = SaveDC(screen);
  // The brush is no longer current but the saved state still refers to it, so the delete below
  // must fail.
  SelectObject(screen, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_TRUE(RestoreDC(screen, saved));
  EXPECT_EQ(GetCurrentObject(screen, OBJ_BRUSH), brush);
  // After the restore the brush is current again and nothing is saved; replacing it removes the
  // last hold.
  SelectObject(screen, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(ObjectsTest, GetObjectDescribesEachKind) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(lp.lopnWidth.x, 1);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  // With no buffer the call returns the size needed.
  EXPECT_EQ(GetObjectA(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
  EXPECT_EQ(GetObjectA(pen, 2, &lp), 0) << "too small a buffer";

  HBITMAP mono = CreateBitmap(17, 3, 1, 1, nullptr);
  BITMAP bm{};
  EXPECT_EQ(GetObjectA(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 17);
  EXPECT_EQ(bm.bmHeight, 3);
  // 17 bits need 3 bytes, rounded up to 4.
  EXPECT_EQ(bm.bmWidthBytes, 4) << "rows are word-aligned";
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetObjectType(mono), static_cast<DWORD>(OBJ_BITMAP));

  LOGFONTA lf{};
  EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  // A negative height measures the characters themselves, not the whole line cell.
  EXPECT_EQ(lf.lfHeight, -11);

  HRGN rgn = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(GetObjectType(rgn), static_cast<DWORD>(OBJ_REGION));
  EXPECT_EQ(GetObjectType(screen), static_cast<DWORD>(OBJ_DC));
  HDC mem = CreateCompatibleDC(screen);
  EXPECT_EQ(GetObjectType(mem), static_cast<DWORD>(OBJ_MEMDC));
  DeleteDC(mem);
  DeleteObject(rgn);
  DeleteObject(mono);
  DeleteObject(pen);
}

TEST_F(ObjectsTest, BadHandlesFailQuietly) {
  // Made-up values that were never handed out as handles; the calls must look them up and fail,
  // not follow them as pointers.
  HGDIOBJ junk = reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(0x41FF1234));
  HDC bad_dc = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x7FFFFFFF));
  EXPECT_EQ(SelectObject(screen, junk), nullptr);
  EXPECT_EQ(SelectObject(bad_dc, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_FALSE(DeleteObject(junk));
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_EQ(GetObjectType(junk), 0u);
  EXPECT_EQ(GetObjectA(junk, 0, nullptr), 0);
  EXPECT_FALSE(Rectangle(bad_dc, 0, 0, 5, 5));
  EXPECT_FALSE(LineTo(bad_dc, 5, 5));
  EXPECT_EQ(GetPixel(bad_dc, 0, 0), CLR_INVALID);
  // The failure value depends on the call: null, FALSE, 0 or CLR_INVALID, so callers cannot test
  // them all alike.
  EXPECT_EQ(SetROP2(bad_dc, R2_XORPEN), 0);
  EXPECT_EQ(GetTextColor(bad_dc), CLR_INVALID);
  EXPECT_FALSE(DeleteDC(bad_dc));
  EXPECT_FALSE(DeleteDC(screen)) << "a screen DC goes back with ReleaseDC";
  EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
  // Raster modes run from 1 to 16. The values just outside are refused, and the current mode stays
  // as it was.
  EXPECT_EQ(SetROP2(screen, 0), 0);
  EXPECT_EQ(SetROP2(screen, 17), 0);
  EXPECT_EQ(GetROP2(screen), R2_COPYPEN);
}

TEST_F(ObjectsTest, AbsurdBitmapsAreRefused) {
  const int before = Win32HostCount(WIN32_COUNT_BITMAPS);
  // The size would be 2^62 bytes, which becomes 0 in 32-bit arithmetic, so it must be checked
  // before it is narrowed.
  EXPECT_EQ(CreateBitmap(1 << 30, 1 << 30, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(-5, 10, 1, 1, nullptr), nullptr);
  // Even at one bit a pixel this is 12500 bytes a row, 1.25 billion in all.
  EXPECT_EQ(CreateBitmap(100000, 100000, 1, 1, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(10, 10, 1, 8, nullptr), nullptr) << "only 1 and 32 bits per pixel";
  EXPECT_EQ(CreateCompatibleBitmap(screen, 70000, 70000), nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 1 << 20;
  // A negative height means top-down, but INT32_MIN has no positive counterpart, so simply
  // negating it overflows.
  bi.bmiHeader.biHeight = INT32_MIN;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  // Starts non-null so that the check below proves the failed call cleared it.
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_BITMAPS), before);
}

TEST_F(ObjectsTest, ABitmapLivesInOneMemoryDcAtATime) {
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  HDC a = CreateCompatibleDC(screen), b = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(a, bitmap);
  EXPECT_NE(old, nullptr);
  // The bitmap is still in a, so b refuses it and returns null.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_EQ(SelectObject(screen, bitmap), nullptr) << "a screen DC holds no bitmap";
  EXPECT_FALSE(DeleteObject(bitmap));
  DeleteDC(a);
  EXPECT_TRUE(DeleteObject(bitmap)) << "deleting the DC let the bitmap go";
  DeleteDC(b);
}

// Needs no screen, so it is a plain TEST. Pixel checks elsewhere rely on these values, such as the
// desktop colour and the button face.
TEST(SysColors, ClassicScheme) {
  EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(0, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
}

}  // namespace
