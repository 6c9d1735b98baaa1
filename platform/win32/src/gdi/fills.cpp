// Filling with a brush as PatBlt does (ignoring the ROP2 mode): FillRect,
// FrameRect, FillRgn, PatBlt, and the inverting InvertRect and InvertRgn.
#include "gdi/dc.h"
#include "gdi/geometry.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// The ROP2 mode that matches a pattern-only ternary raster operation.
int rop2_of_patblt(DWORD rop) {
  switch (rop) {
    case PATCOPY: return R2_COPYPEN;
    case PATINVERT: return R2_XORPEN;
    case DSTINVERT: return R2_NOT;
    case BLACKNESS: return R2_BLACK;
    case WHITENESS: return R2_WHITE;
    case 0x000F0001: return R2_NOTCOPYPEN;  // PATCOPY inverted
    case 0x00AA0029: return R2_NOP;
    default: return 0;
  }
}

// The paint for filling with hbr in mode; false when the fill cannot be done,
// *draw false when it draws nothing (a null brush).
bool fill_paint(Dc& dc, const Surface& s, HBRUSH hbr, int mode, Paint* p, bool* draw) {
  *draw = true;
  if (mode == R2_NOT || mode == R2_BLACK || mode == R2_WHITE || mode == R2_NOP) {
    p->mode = mode;
    return true;
  }
  if (!find_brush(hbr)) return false;
  *draw = brush_paint(dc, s, hbr, mode, p);
  return true;
}

bool fill_with(HDC hdc, const Region& logical, HBRUSH hbr, int mode) {
  Dc* dc = find_dc(hdc);
  if (!dc) return false;
  Surface s = surface_of(*dc);
  Paint p;
  bool draw;
  if (!fill_paint(*dc, s, hbr, mode, &p, &draw)) return false;
  if (!draw) return true;
  POINT o = logical_offset(*dc);
  Region area = logical;
  fill_region(s, dc->clip, area.offset(o.x, o.y), p);
  return true;
}

// FillRect's path, kept free of region arithmetic for speed.
bool fill_rect_with(HDC hdc, const RECT* r, HBRUSH hbr, int mode) {
  Dc* dc = find_dc(hdc);
  if (!dc || !r) return false;
  Surface s = surface_of(*dc);
  Paint p;
  bool draw;
  if (!fill_paint(*dc, s, hbr, mode, &p, &draw)) return false;
  if (draw) fill_rect(s, dc->clip, to_surface(*dc, *r), p);
  return true;
}

HBRUSH brush_argument(HBRUSH hbr) {
  // As in Win32, a small number names the system colour brush of (number - 1).
  uintptr_t v = reinterpret_cast<uintptr_t>(hbr);
  if (v >= 1 && v <= static_cast<uintptr_t>(COLOR_MENUBAR) + 1) return GetSysColorBrush(static_cast<int>(v - 1));
  return hbr;
}

}  // namespace

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  return fill_rect_with(hDC, lprc, brush_argument(hbr), R2_COPYPEN) ? 1 : 0;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!lprc) return 0;
  const RECT& r = *lprc;
  if (r.right <= r.left || r.bottom <= r.top) return find_dc(hDC) ? 1 : 0;
  Region frame(r);
  frame.subtract(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  return fill_with(hDC, frame, brush_argument(hbr), R2_COPYPEN) ? 1 : 0;
}

BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) { return fill_rect_with(hDC, lprc, nullptr, R2_NOT); }

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  int mode = rop2_of_patblt(rop);
  Dc* dc = find_dc(hdc);
  if (!dc || !mode) return FALSE;
  RECT r = rect_of_extent(x, y, w, h);
  return fill_with(hdc, Region(r), dc->state.brush, mode) ? TRUE : FALSE;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
  RegionObject* rgn = find_region(hrgn);
  return rgn && fill_with(hdc, rgn->region, brush_argument(hbr), R2_COPYPEN) ? TRUE : FALSE;
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn) {
  RegionObject* rgn = find_region(hrgn);
  return rgn && fill_with(hdc, rgn->region, nullptr, R2_NOT) ? TRUE : FALSE;
}
