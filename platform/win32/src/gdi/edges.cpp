// DrawEdge and DrawFocusRect: the classic three-dimensional look.
#include <vector>

#include "gdi/dc.h"

using namespace w32;
using namespace w32::gdi;

namespace {

struct EdgeColors {
  int top_left;
  int bottom_right;
};

// The colours of one of the two borders (outer or inner), or {-1, -1} for none.
EdgeColors border_colors(UINT edge, UINT flags, bool outer) {
  UINT raised = outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER, sunken = outer ? BDR_SUNKENOUTER : BDR_SUNKENINNER;
  if (!(edge & (raised | sunken))) return EdgeColors{-1, -1};
  if (flags & BF_MONO) return outer ? EdgeColors{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME} : EdgeColors{COLOR_WINDOW, COLOR_WINDOW};
  if (flags & BF_FLAT) return outer ? EdgeColors{COLOR_3DSHADOW, COLOR_3DSHADOW} : EdgeColors{COLOR_3DFACE, COLOR_3DFACE};
  bool soft = (flags & BF_SOFT) != 0;
  if (edge & raised)
    return outer ? EdgeColors{soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                 : EdgeColors{soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW};
  return outer ? EdgeColors{soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW, COLOR_3DHILIGHT}
               : EdgeColors{soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

void line(HDC hdc, LONG l, LONG t, LONG r, LONG b, int color) {
  RECT rc{l, t, r, b};
  FillRect(hdc, &rc, GetSysColorBrush(color));
}

// Draws one border one pixel wide around r and shrinks r by it on the flagged sides.
void draw_border(HDC hdc, RECT& r, EdgeColors c, UINT flags) {
  if (c.top_left < 0) return;
  // The bottom and right lines go last and take the two corners they share with the others.
  if (flags & BF_TOP) line(hdc, r.left, r.top, r.right, r.top + 1, c.top_left);
  if (flags & BF_LEFT) line(hdc, r.left, r.top, r.left + 1, r.bottom, c.top_left);
  if (flags & BF_BOTTOM) line(hdc, r.left, r.bottom - 1, r.right, r.bottom, c.bottom_right);
  if (flags & BF_RIGHT) line(hdc, r.right - 1, r.top, r.right, r.bottom, c.bottom_right);
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_BOTTOM) --r.bottom;
  if (flags & BF_RIGHT) --r.right;
}

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  if (!find_dc(hdc) || !qrc) return FALSE;
  if (grfFlags & BF_DIAGONAL) return TRUE;
  RECT r = *qrc;
  draw_border(hdc, r, border_colors(edge, grfFlags, true), grfFlags);
  draw_border(hdc, r, border_colors(edge, grfFlags, false), grfFlags);
  if ((grfFlags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
    FillRect(hdc, &r, GetSysColorBrush(grfFlags & BF_MONO ? COLOR_WINDOW : COLOR_3DFACE));
  if (grfFlags & BF_ADJUST) *qrc = r;
  return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  Dc* dc = find_dc(hDC);
  if (!dc || !lprc) return FALSE;
  RECT r = to_surface(*dc, *lprc);
  if (is_empty(r)) return TRUE;
  RECT within = intersect(r, dc->clip.bounds);
  if (is_empty(within)) return TRUE;
  // Every other pixel of the one-pixel frame, starting at the top-left corner, inverted.
  std::vector<RECT> dots;
  auto dot = [&](LONG x, LONG y) {
    if (((x - r.left) + (y - r.top)) % 2 == 0 && x >= within.left && x < within.right && y >= within.top &&
        y < within.bottom)
      dots.push_back(RECT{x, y, x + 1, y + 1});
  };
  for (LONG x = within.left; x < within.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (LONG y = std::max(r.top + 1, within.top); y < std::min(r.bottom - 1, within.bottom); ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  Paint invert;
  invert.mode = R2_NOT;
  fill_region(surface_of(*dc), dc->clip, Region(dots), invert);
  return TRUE;
}
