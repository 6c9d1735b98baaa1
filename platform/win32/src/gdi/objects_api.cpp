// Making, asking about and deleting pens, brushes and the rest.
#include <algorithm>
#include <cstring>

#include "common/platform.h"
#include "gdi/dc.h"
#include "gdi/font_face.h"

using namespace w32::gdi;

namespace {

// A null pv asks for the size needed. A buffer that is too small gets nothing and 0 is returned,
// so no partial structure is written.
template <class T>
int copy_out(const T& value, int c, LPVOID pv) {
  if (!pv) return static_cast<int>(sizeof(T));
  if (c < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(pv, &value, sizeof(T));
  return static_cast<int>(sizeof(T));
}

int bitmap_object(Bitmap& b, int c, LPVOID pv) {
  BITMAP bm{};
  bm.bmWidth = b.width;
  bm.bmHeight = b.height;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(b.bits_pixel);
  // Rows of a 1-bit bitmap are reported padded to 16 bits: a width of 16 gives 2 bytes, 17 gives
  // (32 / 16) * 2 = 4. At 32 bits a pixel takes 4 bytes.
  bm.bmWidthBytes = b.bits_pixel == 1 ? ((b.width + 15) / 16) * 2 : b.width * 4;
  bm.bmBits = b.dib ? b.bits() : nullptr;
  // A DIB section fills the larger structure only when the buffer has room for it. With a smaller
  // buffer or a null pv the call falls through to the plain BITMAP and its size.
  if (b.dib && pv && c >= static_cast<int>(sizeof(DIBSECTION))) {
    DIBSECTION ds{};
    ds.dsBm = bm;
    ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
    ds.dsBmih.biWidth = b.width;
    // In a BITMAPINFOHEADER a positive height means the bottom row comes first, a negative one the
    // top row.
    ds.dsBmih.biHeight = b.bottom_up ? b.height : -b.height;
    ds.dsBmih.biPlanes = 1;
    ds.dsBmih.biBitCount = 32;
    ds.dsBmih.biCompression = BI_RGB;
    ds.dsBmih.biSizeImage = static_cast<DWORD>(b.width) * static_cast<DWORD>(b.height) * 4;
    return copy_out(ds, c, pv);
  }
  return copy_out(bm, c, pv);
}

HBRUSH new_brush(int style, COLORREF color, std::shared_ptr<const Pattern> pattern, HBITMAP source) {
  w32::ensure_booted();
  auto brush = std::make_unique<Brush>();
  brush->style = style;
  // Drops the top byte of the COLORREF, leaving blue, green and red at 8 bits each.
  brush->color = color & 0x00FFFFFFu;
  brush->pattern = std::move(pattern);
  brush->pattern_source = source;
  return add_brush(std::move(brush));
}

}  // namespace

HGDIOBJ WINAPI GetStockObject(int i) {
  w32::ensure_booted();
  return stock_object(i);
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  Object* object = find_object(ho);
  if (!object) return FALSE;
  // Reports success although nothing is freed, so a program may pass stock objects here.
  if (object->permanent) return TRUE;
  // A region is never selected: SelectClipRgn copies it.
  if (kind_of(ho) != Kind::region && object_in_use(ho)) return FALSE;
  return remove_object(ho) ? TRUE : FALSE;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  if (Dc* dc = find_dc(static_cast<HDC>(h))) return dc->memory ? OBJ_MEMDC : OBJ_DC;
  if (!find_object(h)) return 0;
  switch (kind_of(h)) {
    case Kind::pen: return OBJ_PEN;
    case Kind::brush: return OBJ_BRUSH;
    case Kind::bitmap: return OBJ_BITMAP;
    case Kind::font: return OBJ_FONT;
    case Kind::region: return OBJ_REGION;
    default: return 0;
  }
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  if (c < 0) return 0;
  if (Pen* pen = find_pen(h)) {
    LOGPEN lp{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color};
    return copy_out(lp, c, pv);
  }
  if (Brush* brush = find_brush(h)) {
    LOGBRUSH lb{static_cast<UINT>(brush->style), brush->color, reinterpret_cast<ULONG_PTR>(brush->pattern_source)};
    return copy_out(lb, c, pv);
  }
  if (Bitmap* bitmap = find_bitmap(h)) return bitmap_object(*bitmap, c, pv);
  if (Font* font = find_font(h)) return copy_out(font->log, c, pv);
  return 0;
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  // Goes through the indirect form so that both ways of making a pen share its checks and
  // clamping.
  LOGPEN lp{static_cast<UINT>(iStyle), POINT{cWidth, 0}, color};
  return CreatePenIndirect(&lp);
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
  w32::ensure_booted();
  if (!plpen) return nullptr;
  // The mask drops the end cap, join and type bits. Styles past PS_INSIDEFRAME, such as
  // PS_USERSTYLE, are refused.
  int style = static_cast<int>(plpen->lopnStyle & PS_STYLE_MASK);
  if (style > PS_INSIDEFRAME) return nullptr;
  auto pen = std::make_unique<Pen>();
  pen->style = style;
  // A width beyond any screen draws the same as one as wide as the screen.
  pen->width = std::clamp<LONG>(plpen->lopnWidth.x, 0, 16384);
  pen->color = plpen->lopnColor & 0x00FFFFFFu;
  return add_pen(std::move(pen));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return new_brush(BS_SOLID, color, nullptr, nullptr); }

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
  w32::ensure_booted();
  Bitmap* b = find_bitmap(hbm);
  if (!b) return nullptr;
  // The brush keeps its own copy: the bitmap may be deleted or drawn on afterwards.
  auto pattern = std::make_shared<Pattern>();
  pattern->width = b->width;
  pattern->height = b->height;
  pattern->mono = b->bits_pixel == 1;
  // Widened before multiplying, so the product is not worked out in int.
  pattern->pixels.resize(static_cast<size_t>(b->width) * static_cast<size_t>(b->height));
  Surface s = b->surface();
  for (int y = 0; y < b->height; ++y) {
    const uint32_t* row = s.row(y);
    for (int x = 0; x < b->width; ++x) {
      uint32_t p = row[x];
      // Any nonzero value in a 1-bit bitmap becomes exactly 1, so a mono pattern holds only 0 and
      // 1.
      pattern->pixels[static_cast<size_t>(y) * b->width + x] = pattern->mono ? (p ? 1u : 0u) : p;
    }
  }
  return new_brush(BS_PATTERN, 0, std::move(pattern), hbm);
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (!plbrush) return nullptr;
  switch (plbrush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL: return new_brush(BS_NULL, 0, nullptr, nullptr);
    // For this style lbHatch carries the bitmap's handle, as GetObjectA reports it. A LOGBRUSH
    // read from a pattern brush therefore makes another one only while that bitmap still exists.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    default: return nullptr;
  }
}
