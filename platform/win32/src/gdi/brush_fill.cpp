/*
 * Draws a span of logical rectangles with one DC look-up and one brush set-up, converting them to
 * surface pixels in batches held on the stack.
 */
#include "gdi/brush_fill.h"

#include <algorithm>
#include <array>

#include "gdi/dc.h"

namespace w32::gdi {

bool fill_rects_with_brush(HDC hdc, std::span<const RECT> rects, HBRUSH brush) {
  Dc* dc = find_dc(hdc);
  if (!dc || !find_brush(brush)) return false;
  const Surface s = surface_of(*dc);
  Paint p;
  if (!brush_paint(*dc, s, brush, R2_COPYPEN, &p)) return true;  // a null brush paints nothing
  std::array<RECT, 16> on_surface;
  while (!rects.empty()) {
    // A span of 40 rectangles goes out as 16, 16 and 8.
    const size_t n = std::min(rects.size(), on_surface.size());
    for (size_t i = 0; i < n; ++i) on_surface[i] = to_surface(*dc, rects[i]);
    fill_rects(s, dc->clip, std::span<const RECT>(on_surface.data(), n), p);
    rects = rects.subspan(n);
  }
  return true;
}

}  // namespace w32::gdi
