// GetPixel and SetPixel: one pixel, within the DC's clip.
#include "gdi/dc.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// The surface pixel of a logical point, or nullptr outside the clip.
uint32_t* pixel_at(Dc& dc, const Surface& s, int x, int y, POINT* where) {
  POINT p = to_surface(dc, POINT{x, y});
  if (!dc.clip.region.contains(p)) return nullptr;
  *where = p;
  return s.row(p.y) + p.x;
}

}  // namespace

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  Dc* dc = find_dc(hdc);
  if (!dc) return CLR_INVALID;
  Surface s = surface_of(*dc);
  POINT p;
  const uint32_t* px = pixel_at(*dc, s, x, y, &p);
  return px ? colorref_of(*px & 0x00FFFFFFu) : CLR_INVALID;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Dc* dc = find_dc(hdc);
  if (!dc) return CLR_INVALID;
  Surface s = surface_of(*dc);
  POINT p;
  uint32_t* px = pixel_at(*dc, s, x, y, &p);
  if (!px) return CLR_INVALID;
  uint32_t v = surface_color(s, color);
  *px = (*px & ~s.keep) | (v & s.keep);
  add_damage(s, RECT{p.x, p.y, p.x + 1, p.y + 1});
  return colorref_of(v & 0x00FFFFFFu);
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}
