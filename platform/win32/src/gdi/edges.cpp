// DrawEdge and DrawFocusRect: the classic three-dimensional look.
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "gdi/dc.h"
#include "gdi/sys_colors.h"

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

// The lines of one DrawEdge on its DC, looked up once; each colour's lines go
// to the raster as one fill.
class EdgePainter {
 public:
  explicit EdgePainter(Dc& dc) : dc_(dc), s_(surface_of(dc)), offset_(logical_offset(dc)) {}

  // Fills up to two rectangles (logical, not overlapping) as a system colour's
  // brush does: the system brushes are solid brushes of the system colours.
  void fill(std::initializer_list<RECT> rects, int color) {
    Paint p;
    p.color = surface_color(s_, sys_color(color));
    std::array<RECT, 2> on_surface;
    size_t n = 0;
    for (const RECT& r : rects) on_surface[n++] = to_surface(offset_, r);
    fill_rects(s_, dc_.clip, std::span<const RECT>(on_surface.data(), n), p);
  }

  // Draws one border one pixel wide around r and shrinks r by it on the flagged sides.
  void border(RECT& r, EdgeColors c, UINT flags) {
    if (c.top_left < 0) return;
    // The bottom and right lines take the two corners they share with the
    // others, so the top and left lines stop short of them.
    const bool top = flags & BF_TOP, left = flags & BF_LEFT, bottom = flags & BF_BOTTOM, right = flags & BF_RIGHT;
    // A side not flagged is an empty rectangle, which fills nothing.
    const RECT none{0, 0, 0, 0};
    fill({top ? RECT{r.left, r.top, right ? r.right - 1 : r.right, r.top + 1} : none,
          left ? RECT{r.left, top ? r.top + 1 : r.top, r.left + 1, bottom ? r.bottom - 1 : r.bottom} : none},
         c.top_left);
    fill({bottom ? RECT{r.left, r.bottom - 1, r.right, r.bottom} : none,
          right ? RECT{r.right - 1, r.top, r.right, bottom ? r.bottom - 1 : r.bottom} : none},
         c.bottom_right);
    if (top) ++r.top;
    if (left) ++r.left;
    if (bottom) --r.bottom;
    if (right) --r.right;
  }

 private:
  Dc& dc_;
  Surface s_;
  POINT offset_;
};

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  Dc* dc = find_dc(hdc);
  if (!dc || !qrc) return FALSE;
  if (grfFlags & BF_DIAGONAL) return TRUE;
  RECT r = *qrc;
  EdgePainter painter(*dc);
  painter.border(r, border_colors(edge, grfFlags, true), grfFlags);
  painter.border(r, border_colors(edge, grfFlags, false), grfFlags);
  if ((grfFlags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
    painter.fill({r}, grfFlags & BF_MONO ? COLOR_WINDOW : COLOR_3DFACE);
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
