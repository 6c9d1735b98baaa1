// The attributes of a DC: raster mode, colours, background mode, alignment,
// brush origin and viewport origin.
#include <algorithm>

#include "gdi/dc.h"

using namespace w32::gdi;

namespace {

// Sets one attribute and returns the old value, or fail for an invalid DC.
template <class T, class F>
T exchange(HDC hdc, T fail, T value, F&& field) {
  // field returns a reference into the DC's state, so one lookup serves both the read of the old
  // value and the write.
  Dc* dc = find_dc(hdc);
  if (!dc) return fail;
  T& slot = field(dc->state);
  T old = slot;
  slot = value;
  return old;
}

template <class T, class F>
T read(HDC hdc, T fail, F&& field) {
  Dc* dc = find_dc(hdc);
  return dc ? field(dc->state) : fail;
}

// These accessors are passed to both exchange and read, which keeps a setter and its getter on the
// same field.
COLORREF& text_color(DcState& s) { return s.text_color; }
COLORREF& bk_color(DcState& s) { return s.bk_color; }
COLORREF& dc_brush_color(DcState& s) { return s.dc_brush_color; }
COLORREF& dc_pen_color(DcState& s) { return s.dc_pen_color; }
UINT& text_align(DcState& s) { return s.text_align; }

// The member pointer picks the field, so brush origin and viewport share this code. old may be
// null; otherwise it receives the point as it was before the write.
BOOL write_point(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT old) {
  Dc* dc = find_dc(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.*field;
  dc->state.*field = POINT{x, y};
  return TRUE;
}

BOOL read_point(HDC hdc, POINT DcState::*field, LPPOINT out) {
  Dc* dc = find_dc(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

}  // namespace

int WINAPI SetROP2(HDC hdc, int rop2) {
  // Valid modes start at 1, so a return of 0 can only mean a bad mode or a bad DC.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return exchange(hdc, 0, rop2, [](DcState& s) -> int& { return s.rop2; });
}
int WINAPI GetROP2(HDC hdc) {
  return read(hdc, 0, [](const DcState& s) { return s.rop2; });
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  // The top byte is dropped: 0x02123456 is stored as 0x00123456. A stored colour can thus never
  // equal CLR_INVALID, which stays free to signal failure.
  return exchange(hdc, CLR_INVALID, color & 0x00FFFFFFu, text_color);
}
COLORREF WINAPI GetTextColor(HDC hdc) { return read(hdc, CLR_INVALID, text_color); }
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return exchange(hdc, CLR_INVALID, color & 0x00FFFFFFu, bk_color);
}
COLORREF WINAPI GetBkColor(HDC hdc) { return read(hdc, CLR_INVALID, bk_color); }
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  return exchange(hdc, CLR_INVALID, color & 0x00FFFFFFu, dc_brush_color);
}
COLORREF WINAPI GetDCBrushColor(HDC hdc) { return read(hdc, CLR_INVALID, dc_brush_color); }
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  return exchange(hdc, CLR_INVALID, color & 0x00FFFFFFu, dc_pen_color);
}
COLORREF WINAPI GetDCPenColor(HDC hdc) { return read(hdc, CLR_INVALID, dc_pen_color); }

int WINAPI SetBkMode(HDC hdc, int mode) {
  // TRANSPARENT and OPAQUE are both nonzero, so here too 0 is unmistakably a failure.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return exchange(hdc, 0, mode, [](DcState& s) -> int& { return s.bk_mode; });
}
int WINAPI GetBkMode(HDC hdc) {
  return read(hdc, 0, [](const DcState& s) { return s.bk_mode; });
}

// The cast makes fail and align the same type, which exchange needs to deduce a single T. The
// flags are stored unchecked.
UINT WINAPI SetTextAlign(HDC hdc, UINT align) { return exchange(hdc, static_cast<UINT>(GDI_ERROR), align, text_align); }
UINT WINAPI GetTextAlign(HDC hdc) { return read(hdc, static_cast<UINT>(GDI_ERROR), text_align); }

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  // The accepted modes are the unbroken run from BLACKONWHITE, which is 1, to HALFTONE, which is
  // 4.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return exchange(hdc, 0, mode, [](DcState& s) -> int& { return s.stretch_mode; });
}
int WINAPI GetStretchBltMode(HDC hdc) {
  return read(hdc, 0, [](const DcState& s) { return s.stretch_mode; });
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return write_point(hdc, &DcState::brush_origin, x, y, lppt);
}
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) { return read_point(hdc, &DcState::brush_origin, lppt); }
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return write_point(hdc, &DcState::viewport, x, y, lppt);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppt) { return read_point(hdc, &DcState::viewport, lppt); }
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  Dc* dc = find_dc(hdc);
  if (!dc) return FALSE;
  // The move is relative, so the current origin is read first; write_point then reports that same
  // origin through lppt.
  POINT v = dc->state.viewport;
  // The sum is made in 64 bits and held to the int range: 2147483600 moved by 100 gives 2147483647
  // instead of wrapping to a negative origin.
  return write_point(hdc, &DcState::viewport, static_cast<int>(std::clamp<long long>(v.x + static_cast<long long>(x), INT32_MIN, INT32_MAX)),
                     static_cast<int>(std::clamp<long long>(v.y + static_cast<long long>(y), INT32_MIN, INT32_MAX)), lppt);
}
