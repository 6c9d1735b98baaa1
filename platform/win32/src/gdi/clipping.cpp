// The clip region a program sets on a DC, in device pixels, and what the DC
// may draw on as a whole (its visible part within that region).
#include "gdi/dc.h"
#include "gdi/geometry.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// The DC's whole device area in device pixels: where drawing can land at all.
Region device_area(Dc& dc) {
  // The surface's bounds are in surface pixels; shifting them back by the origin gives device
  // pixels, the space state.clip is kept in.
  Region all(surface_of(dc).bounds());
  return all.offset(-dc.origin.x, -dc.origin.y);
}

int combine_clip(HDC hdc, const RECT& logical, bool exclude) {
  Dc* dc = find_dc(hdc);
  if (!dc) return ERROR;
  POINT v = dc->state.viewport;
  // Corners may come in either order. The sums are made in 64 bits, so a coordinate near the int
  // limit is clamped instead of wrapping. Only the viewport is added here; refresh_clip() adds the
  // origin.
  RECT r{clamp_coord(static_cast<long long>(std::min(logical.left, logical.right)) + v.x),
         clamp_coord(static_cast<long long>(std::min(logical.top, logical.bottom)) + v.y),
         clamp_coord(static_cast<long long>(std::max(logical.left, logical.right)) + v.x),
         clamp_coord(static_cast<long long>(std::max(logical.top, logical.bottom)) + v.y)};
  // With no clip set, the whole device area stands in for it, so that an exclusion has something
  // to subtract from.
  Region clip = dc->state.clip ? *dc->state.clip : device_area(*dc);
  if (exclude)
    clip.subtract(r);
  else
    clip.intersect(r);
  dc->state.clip = std::move(clip);
  refresh_clip(*dc);
  return region_type(dc->clip.region);
}

}  // namespace

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lprect) return ERROR;
  const POINT o = logical_offset(*dc);
  const Region& clip = dc->clip.region;
  *lprect = clip.bounds();
  // Surface pixels back to logical ones: with origin 100 and viewport 5, a left edge of 110
  // becomes 5. An empty clip's box is returned unshifted.
  if (!clip.empty()) *lprect = RECT{lprect->left - o.x, lprect->top - o.y, lprect->right - o.x, lprect->bottom - o.y};
  return region_type(clip);
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
  Dc* dc = find_dc(hdc);
  RegionObject* rgn = find_region(hrgn);
  if (!dc || !rgn) return -1;
  // No clip set is 0, distinct from the -1 of a bad handle, and leaves hrgn's region as it was.
  if (!dc->state.clip) return 0;
  rgn->region = *dc->state.clip;
  return 1;
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  Dc* dc = find_dc(hdc);
  if (!dc) return ERROR;
  if (!hrgn) {
    dc->state.clip.reset();
  } else {
    RegionObject* rgn = find_region(hrgn);
    // A bad region handle returns before the DC's clip is touched; a null one, above, removes the
    // clip.
    if (!rgn) return ERROR;
    dc->state.clip = rgn->region;
  }
  refresh_clip(*dc);
  return region_type(dc->clip.region);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return combine_clip(hdc, RECT{left, top, right, bottom}, false);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return combine_clip(hdc, RECT{left, top, right, bottom}, true);
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
  Dc* dc = find_dc(hdc);
  return dc && dc->clip.region.contains(to_surface(*dc, POINT{x, y})) ? TRUE : FALSE;
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* lprect) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lprect) return FALSE;
  RECT r = to_surface(*dc, *lprect);
  // Puts swapped corners in order before the overlap test.
  RECT n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
  return dc->clip.region.overlaps(n) ? TRUE : FALSE;
}
