/*
 * Supplies the coordinate arithmetic and top-level window access that painting builds on. Sums are
 * formed in 64 bits and then clamped, so extreme coordinates set by a program stick at the limits
 * of LONG instead of wrapping round to the other side.
 */
#include "user/paint_geometry.h"

#include <algorithm>
#include <climits>

namespace w32::paint {

POINT window_origin(const Window& window) {
  const RECT rect = window_rect_on_screen(window);
  return POINT{rect.left, rect.top};
}

bool is_top_level(const Window& window) { return !window.parent; }

const Siblings& top_level_windows() { return desktop_window()->children; }

namespace {

// Regions hold a quarter of the 32-bit range; shifting by more says nothing new.
constexpr long long kShiftLimit = INT_MAX / 4;

LONG saturate(long long value) { return static_cast<LONG>(std::clamp<long long>(value, LONG_MIN, LONG_MAX)); }

}  // namespace

RECT offset_rect(const RECT& r, POINT by) {
  return RECT{saturate(0LL + r.left + by.x), saturate(0LL + r.top + by.y), saturate(0LL + r.right + by.x),
              saturate(0LL + r.bottom + by.y)};
}

// Widening comes before the minus sign because -LONG_MIN does not fit in a LONG; it saturates to
// LONG_MAX.
POINT negated(POINT p) { return POINT{saturate(-static_cast<long long>(p.x)), saturate(-static_cast<long long>(p.y))}; }

Region shifted(Region region, POINT by) {
  region.offset(static_cast<int>(std::clamp<long long>(by.x, -kShiftLimit, kShiftLimit)),
                static_cast<int>(std::clamp<long long>(by.y, -kShiftLimit, kShiftLimit)));
  return region;
}

// A rectangle from LONG_MIN to LONG_MAX is wider than a LONG can hold, so its width becomes
// LONG_MAX.
RECT box_of(const RECT& r) { return RECT{0, 0, saturate(0LL + r.right - r.left), saturate(0LL + r.bottom - r.top)}; }

// Edges are half-open: 0..10 and 10..20 only touch and do not overlap. The last four tests reject
// empty rectangles, which could otherwise pass when lying inside the other one.
bool rects_overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && a.left < a.right &&
         a.top < a.bottom && b.left < b.right && b.top < b.bottom;
}

}  // namespace w32::paint
